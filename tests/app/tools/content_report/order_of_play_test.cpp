// The order of play: the figures as the bot's run met them, each at its first
// play, then the ones the run never reached round by round (every subject's
// first figure, then every one's second), the packs by the stars that
// unlock them; results of other content are refused.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/tools/content_report/order_of_play.h"
#include "game/content/shadow_animal.h"
#include "game/content/shadow_figure.h"
#include "game/content/shadow_pack.h"

namespace tools {
namespace {

using Result = game::scenes::AutoplayBot::FigureResult;

// Makes a bot's result for a figure named subject, underscore, number: "cat_1" gives the subject
// "cat". An unsolved figure gets a rate of 0.5; fields not set here keep their defaults.
Result Played(const std::string& figure, double seconds, bool solved) {
  Result result;
  result.figure = figure;
  result.subject = figure.substr(0, figure.find('_'));
  result.rate = solved ? 1.0f : 0.5f;
  result.seconds = seconds;
  result.solved = solved;
  return result;
}

// Two packs, the one unlocked later listed first: "wild" (owl_1) needs 4
// stars, "garden" (dog_1; cat_1, cat_2, cat_3) none.
class OrderOfPlayTest : public ::testing::Test {
 protected:
  OrderOfPlayTest() {
    game::ShadowPack& wild = AddPack("wild", 4);
    game::ShadowPack& garden = AddPack("garden", 0);
    AddSubject(wild, "owl", 1);
    AddSubject(garden, "dog", 1);
    AddSubject(garden, "cat", 3);
  }

  std::vector<std::string> Names(const std::vector<PlayedFigure>& order) const {
    std::vector<std::string> names;
    for (const PlayedFigure& played : order) names.push_back(played.figure->name());
    return names;
  }

  // The store owns the pack and `packs` only points to it. Each pack is allocated on its own, so
  // the reference returned stays valid when the store grows, as the constructor needs when it adds
  // the second pack before filling the first.
  game::ShadowPack& AddPack(const std::string& id, int starsToUnlock) {
    auto& pack = *packStore_.emplace_back(std::make_unique<game::ShadowPack>(id));
    pack.id = id;
    pack.starsToUnlock = starsToUnlock;
    packs.push_back(&pack);
    return pack;
  }

  // Links both ways, pack to subject to figures and back, and numbers the figures from 1: "cat"
  // with 3 gives cat_1, cat_2 and cat_3.
  void AddSubject(game::ShadowPack& pack, const std::string& name, int figures) {
    auto& subject = *subjects_.emplace_back(std::make_unique<game::ShadowAnimal>(name));
    subject.pack = &pack;
    pack.animals.push_back(&subject);
    for (int i = 1; i <= figures; ++i) {
      auto& figure = *figures_.emplace_back(std::make_unique<game::ShadowFigure>(name + "_" + std::to_string(i)));
      figure.animal = &subject;
      subject.figures.push_back(&figure);
    }
  }

  // In the order added, not by stars, so a test can tell sorting from plain list order.
  std::vector<game::ShadowPack*> packs;

 private:
  std::vector<std::unique_ptr<game::ShadowPack>> packStore_;
  std::vector<std::unique_ptr<game::ShadowAnimal>> subjects_;
  std::vector<std::unique_ptr<game::ShadowFigure>> figures_;
};

// owl_1 keeps its second place although it was not solved and its pack needs 4 stars. Of the rest,
// dog_1 is a first figure, cat_2 a second and cat_3 a third, which gives their order.
TEST_F(OrderOfPlayTest, TheBotsFiguresComeFirstThenTheUnplayedRoundByRound) {
  const std::vector<Result> results = {
      Played("cat_1", 2.0, true),
      Played("owl_1", 9.0, false),
  };
  std::vector<engine::DataError> errors;
  const std::vector<PlayedFigure> order = OrderOfPlay(packs, results, "autoplay.tsv", errors);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(Names(order), (std::vector<std::string>{"cat_1", "owl_1", "dog_1", "cat_2", "cat_3"}));
  ASSERT_TRUE(order[1].result);
  EXPECT_FALSE(order[1].result->solved);
  EXPECT_EQ(order[1].pack->id, "wild");
  EXPECT_EQ(order[2].pack->id, "garden");
  // A figure the bot never played carries no result, which sets it apart from one played and not
  // solved.
  EXPECT_FALSE(order[2].result);
}

// The first round takes garden's dog_1 and cat_1 at 0 stars, then wild's owl_1 at 4. Only the cat
// has more figures, so cat_2 and cat_3 fill the later rounds.
TEST_F(OrderOfPlayTest, WithoutResultsThePacksComeByTheStarsThatUnlockThem) {
  std::vector<engine::DataError> errors;
  EXPECT_EQ(Names(OrderOfPlay(packs, {}, "autoplay.tsv", errors)),
            (std::vector<std::string>{"dog_1", "cat_1", "owl_1", "cat_2", "cat_3"}));
}

TEST_F(OrderOfPlayTest, AFigurePlayedAgainKeepsItsFirstPlaceAndResult) {
  const std::vector<Result> results = {
      Played("dog_1", 3.0, true),
      Played("cat_1", 2.0, true),
      Played("dog_1", 7.0, true),
  };
  std::vector<engine::DataError> errors;
  const std::vector<PlayedFigure> order = OrderOfPlay(packs, results, "autoplay.tsv", errors);
  EXPECT_EQ(Names(order), (std::vector<std::string>{"dog_1", "cat_1", "owl_1", "cat_2", "cat_3"}));
  // The seconds tell the two plays of dog_1 apart: 3 from the first, 7 from the second.
  EXPECT_EQ(order[0].result->seconds, 3.0);
}

TEST_F(OrderOfPlayTest, AResultOfAFigureTheContentDoesNotHaveIsAProblem) {
  const std::vector<Result> results = {
      Played("cat_1", 2.0, true),
      Played("fox_1", 2.0, true),
  };
  std::vector<engine::DataError> errors;
  OrderOfPlay(packs, results, "autoplay.tsv", errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].ToString(),
            "autoplay.tsv: line 2: expected a figure of the content, found \"fox_1\": the results are of other "
            "content");
}

}  // namespace
}  // namespace tools
