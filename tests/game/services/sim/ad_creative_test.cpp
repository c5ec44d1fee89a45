// The adverts' emblems: each drawing covers its landmarks and leaves the
// rest of its square clear.
#include "game/services/sim/ad_creative.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/sprite_coverage.h"

namespace game::sim {
namespace {

using engine::testing::ExpectCoverage;

const AdCreative& Advert(AdCreative::Emblem emblem) {
  for (const AdCreative& creative : AdCreative::All())
    if (creative.emblem == emblem) return creative;
  throw std::logic_error("no advert has this emblem");
}

TEST(AdCreativeTest, EachEmblemCoversWhereItShouldAndNothingElse) {
  ExpectCoverage({
      {"marble", Advert(AdCreative::Emblem::Marble).EmblemSprite(64),
       {{0.5f, 0.54f, true} /* the marble */, {0.22f, 0.21f, true} /* the track */, {0.5f, 0.05f, false},
        {0.06f, 0.94f, false}}},
      {"paper boat", Advert(AdCreative::Emblem::PaperBoat).EmblemSprite(64),
       {{0.5f, 0.275f, true} /* the hull */, {0.59f, 0.56f, true} /* the main sail */,
        {0.5f, 0.625f, false} /* between the sails */, {0.17f, 0.0875f, true} /* a wave */, {0.94f, 0.94f, false}}},
      {"lamp", Advert(AdCreative::Emblem::Lamp).EmblemSprite(64),
       {{0.5f, 0.6f, true} /* the bulb */, {0.5f, 0.29f, true} /* its neck */,
        {0.5f, 0.88f, false} /* between the bulb and its top ray */, {0.5f, 0.97f, true} /* the top ray */,
        {0.06f, 0.06f, false}}},
      {"soda can", Advert(AdCreative::Emblem::SodaCan).EmblemSprite(64),
       {{0.44f, 0.25f, true} /* the can */, {0.28f, 0.49f, true} /* its label */, {0.8f, 0.66f, true} /* a bubble */,
        {0.9f, 0.1f, false}}},
  });
}

}  // namespace
}  // namespace game::sim
