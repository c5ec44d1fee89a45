// Values bound to stored-settings keys.
#include <string>
#include <vector>

#include "engine/settings/stored_settings.h"
#include "game/persistence/bool_to_int_extensions.h"
#include "game/persistence/persistent_bool.h"
#include "game/persistence/persistent_enum.h"
#include "game/persistence/persistent_int.h"
#include "game/persistence/persistent_list_string.h"
#include "game/persistence/persistent_string.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::StoredSettings;
using Items = std::vector<std::string>;
using PersistentValueTest = engine::testing::EngineTest;

// The first read of value() loads the key and later reads skip the store, which is why the 9
// written directly goes unseen. Assigning through the object updates cache and key together, so 5
// replaces that 9.
TEST_F(PersistentValueTest, ReadsOnceThenServesTheCache) {
  StoredSettings::SetInt("level", 4);
  PersistentInt level("level", 1);
  EXPECT_EQ(level.value(), 4);
  StoredSettings::SetInt("level", 9);  // behind the value's back
  EXPECT_EQ(level.value(), 4);
  level.value(5);
  EXPECT_EQ(StoredSettings::GetInt("level"), 5);
  EXPECT_EQ(static_cast<int>(level), 5);
}

TEST_F(PersistentValueTest, ResetRemovesTheKeyButKeepsThisObjectsValue) {
  PersistentString name("name", "nobody");
  EXPECT_EQ(name.value(), "nobody");
  name.value("Ada");
  // Only the stored key goes. This object still answers from its cache, while a new object on the
  // same key finds nothing and falls back to its own default.
  name.Reset();
  EXPECT_FALSE(StoredSettings::HasKey("name"));
  EXPECT_EQ(name.value(), "Ada");
  EXPECT_EQ(PersistentString("name", "nobody").value(), "nobody");
}

TEST_F(PersistentValueTest, BoolsAreStoredAsOneOrZero) {
  PersistentBool sound("sound", true);
  EXPECT_TRUE(sound.value()) << "the initial value when nothing is stored";
  sound.value(false);
  // The -1 default tells a stored 0 apart from a key that was never written.
  EXPECT_EQ(StoredSettings::GetInt("sound", -1), 0);
  StoredSettings::SetInt("vibration", 7);
  EXPECT_TRUE(PersistentBool("vibration").value()) << "any positive integer reads true";
  StoredSettings::SetString("wrong", "yes");
  EXPECT_FALSE(PersistentBool("wrong", false).value()) << "another type reads as the default";
}

// The gap between 0 and 3 matters: storing an enumerator's position would give 1, not 3.
enum class Mode { Classic = 0, OneByOne = 3 };

TEST_F(PersistentValueTest, EnumsAreStoredAsTheirInteger) {
  PersistentEnum<Mode> mode("mode", Mode::Classic);
  EXPECT_EQ(mode.value(), Mode::Classic);
  mode.value(Mode::OneByOne);
  EXPECT_EQ(StoredSettings::GetInt("mode"), 3);
  EXPECT_EQ(PersistentEnum<Mode>("mode").value(), Mode::OneByOne);
}

TEST_F(PersistentValueTest, ListsDropEmptyPiecesAndStoreNoTrailingSeparator) {
  StoredSettings::SetString("list", "a;;b;");
  PersistentListString list("list");
  EXPECT_EQ(list.value(), (Items{"a", "b"}));
  // Writing the list back unchanged shows the cleaning: "a;;b;" was read as two items, and joining
  // them gives "a;b".
  list.value(list.value());
  EXPECT_EQ(StoredSettings::GetString("list"), "a;b");

  // From a, b the list grows to a, b, c, then loses a. Removing an item that is not there changes
  // nothing.
  list.Add("c");
  list.Remove("a");
  list.Remove("missing");
  EXPECT_EQ(StoredSettings::GetString("list"), "b;c");

  // Items are joined without escaping, so a new object reads four items where three were added.
  list.Add("x;y");  // an item holding the separator comes back split
  EXPECT_EQ(PersistentListString("list").value(), (Items{"b", "c", "x", "y"}));
  EXPECT_EQ(PersistentListString("absent", Items{"d"}).value(), (Items{"d"}));
}

TEST_F(PersistentValueTest, BoolToIntReadsPositiveAsTrue) {
  struct Case {
    float asFloat;
    int asInt;
    bool expected;
  };
  // The middle case pairs 0.5f with 1 because truncating 0.5f to an integer first would give 0 and
  // read false. The last case shows that the test is for positive, not for non-zero.
  for (const Case c : {Case{0.0f, 0, false}, Case{0.5f, 1, true}, Case{-1.0f, -1, false}}) {
    EXPECT_EQ(BoolToIntExtensions::ToBool(c.asFloat), c.expected) << c.asFloat;
    EXPECT_EQ(BoolToIntExtensions::ToBool(c.asInt), c.expected) << c.asInt;
  }
  EXPECT_EQ(BoolToIntExtensions::ToInt(true), 1);
  EXPECT_EQ(BoolToIntExtensions::ToInt(false), 0);
}

}  // namespace
}  // namespace game
