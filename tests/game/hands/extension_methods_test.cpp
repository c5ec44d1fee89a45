// The vector and collection helpers of the hands.
#include "game/hands/extension_methods.h"

#include <array>
#include <set>
#include <string>
#include <vector>

#include "tests/game/hands/hands_fixture.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Calls the vector and collection helpers directly and compares the results with values worked out
// by hand. Each geometry table holds one input that has no answer, for which the helper must still
// return and log its message. The collection tests check the order of what is left and that random
// picks stay inside their source.
class ExtensionMethodsTest : public engine::testing::EngineTest {};

// expected is the vector less its part along the normal: for (2, 0, 0) and the normal (1, 1, 0),
// the dot product 2 over the squared length 2 takes away one whole normal and leaves (1, -1, 0).
struct ProjectionCase {
  Vector3 vector;
  Vector3 planeNormal;
  Vector3 expected;
};

TEST_F(ExtensionMethodsTest, VectorProjectionOnPlane) {
  const ProjectionCase cases[] = {
      {{1, 2, 3}, {0, 1, 0}, {1, 0, 3}},
      {{1, 2, 3}, {0, 4, 0}, {1, 0, 3}},  // the normal's length does not matter
      {{2, 0, 0}, {1, 1, 0}, {1, -1, 0}},
      {{0, 0, 5}, {0, 0, -1}, {0, 0, 0}},
      {{1, 2, 3}, {0, 0, 0}, {0, 0, 0}},  // no plane: an error
  };
  for (const ProjectionCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "normal (" << c.planeNormal.x << ", " << c.planeNormal.y << ", "
                                      << c.planeNormal.z << ")");
    EXPECT_TRUE(Near(ExtensionMethods::VectorProjectionOnPlane(c.vector, c.planeNormal), c.expected, 1e-6f));
  }
  // One zero normal stands in the table, so a count of 1 also shows that the four other cases log
  // nothing.
  EXPECT_EQ(log.Count("Plane normal magnitude can't be equal to 0"), 1);
}

// The answer is origin + t * direction, with t of either sign: from z = 5 with a direction of -2,
// the plane z = 1 is met at t = 2.
struct IntersectionCase {
  Vector3 origin;
  Vector3 direction;
  Vector3 planeNormal;
  Vector3 planePoint;
  Vector3 expected;
};

TEST_F(ExtensionMethodsTest, IntersectionVectorPlane) {
  const IntersectionCase cases[] = {
      {{0, 0, 5}, {0, 0, -2}, {0, 0, 1}, {3, 4, 1}, {0, 0, 1}},
      {{1, 1, 1}, {1, 0, 0}, {-2, 0, 0}, {4, 9, 9}, {4, 1, 1}},
      {{0, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, -3, 0}, {-3, -3, 0}},  // behind the origin: the line, not a ray
      {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 0, 0}},  // parallel: an error
  };
  for (const IntersectionCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "direction (" << c.direction.x << ", " << c.direction.y << ", "
                                      << c.direction.z << ")");
    EXPECT_TRUE(Near(ExtensionMethods::IntersectionVectorPlane(c.origin, c.direction, c.planeNormal, c.planePoint),
                     c.expected, 1e-6f));
  }
  EXPECT_EQ(log.Count("No point found, vector is parallel to plane"), 1);
}

TEST_F(ExtensionMethodsTest, RemoveAtKeepsTheOthersInOrder) {
  const std::array<int, 4> values{10, 20, 30, 40};
  EXPECT_EQ(ExtensionMethods::RemoveAt<int>(values, 0), (std::vector<int>{20, 30, 40}));
  EXPECT_EQ(ExtensionMethods::RemoveAt<int>(values, 2), (std::vector<int>{10, 20, 40}));
  EXPECT_EQ(ExtensionMethods::RemoveAt<int>(values, 3), (std::vector<int>{10, 20, 30}));
  EXPECT_TRUE(ExtensionMethods::RemoveAt<int>(std::array<int, 1>{7}, 0).empty());
}

// Even picks would miss one of the three words in 200 draws with a chance of about 3 * (2/3)^200,
// so a failure points at the helper and not at bad luck.
TEST_F(ExtensionMethodsTest, RandomPicksReachEveryElementAndNothingElse) {
  const std::vector<std::string> list{"cat", "dog", "owl"};
  std::set<std::string> picked;
  for (int i = 0; i < 200; ++i) picked.insert(ExtensionMethods::PickRandomElementInList(list));
  EXPECT_EQ(picked, (std::set<std::string>{"cat", "dog", "owl"}));

  const std::array<int, 2> array{4, 5};
  std::set<int> drawn;
  for (int i = 0; i < 100; ++i) drawn.insert(ExtensionMethods::PickRandomElementInArray<int>(array));
  EXPECT_EQ(drawn, (std::set<int>{4, 5}));
  EXPECT_EQ(ExtensionMethods::PickRandomElementInList(std::vector<int>{9}), 9);
}

}  // namespace
}  // namespace game::testing
