/*
 * Exercises the data manager over a preference store backed by a file, from three sides: what its
 * setters put under which key, what its getters make of stored values, and what it logs. Tests
 * either write through the manager and look in the store, or plant a value behind its back and
 * read it through the manager. Integers of the wrong kind or out of range fall back to a default,
 * and unreadable id lists read as empty, with one log line in both cases. Id lists are kept as
 * Base64 text, a kind byte of 1 followed by four bytes per id, lowest byte first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "game/progress/DataManager.h"
#include "platform/scene/Scene.h"
#include "tests/game/GameServices.h"
#include "tests/game/StoredPrefs.h"
#include "tests/platform/scene/SceneFixture.h"

namespace swish {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DataManagerTest : public ::testing::Test {
 protected:
  // The scene is not started here, so tests see the store as it was before any start-up code wrote
  // to it; the taptic test starts the scene itself.
  DataManager& Make() {
    GameObject& holder = fixture.scene.CreateGameObject("DataManager");
    holder.SetTag("datamanager");
    return holder.AddComponent<DataManager>();
  }

  // Declaration order matters: the scene fixture is built from the services, and Make() needs the
  // fixture's scene.
  testing::GameServices services;
  testing::SceneFixture fixture{services.services()};
  DataManager& data = Make();
};

TEST_F(DataManagerTest, AFreshInstallAnswersTheDefaultsAndLogsNothing) {
  struct Default {
    const char* getter;
    // Takes a pointer to a const getter, called on the manager passed in, as well as a lambda, so
    // one loop can run over getters of different keys.
    std::function<int(const DataManager&)> read;
    int expected;
  };
  const std::vector<Default> defaults = {
      {"GetLvl", &DataManager::GetLvl, 1},
      {"GeteExteriorLoadIndex", &DataManager::GeteExteriorLoadIndex, 1},
      {"GetScore", &DataManager::GetScore, 0},
      {"GetGemCount", &DataManager::GetGemCount, 0},
      {"GetVersusMode", &DataManager::GetVersusMode, 0},
      {"GetSublevelPassedCount", &DataManager::GetSublevelPassedCount, 0},
      {"GetCurrentskinId", &DataManager::GetCurrentskinId, 0},
      {"GetCurrentFruitskinId", &DataManager::GetCurrentFruitskinId, 0},
  };
  for (const Default& d : defaults) EXPECT_EQ(d.read(data), d.expected) << d.getter;
  EXPECT_THAT(data.GetBoughtSkinIds(), IsEmpty());
  EXPECT_THAT(data.GetBoughtFruitSkinIds(), IsEmpty());
  EXPECT_FALSE(services.store->HasKey("skinids")) << "reading writes nothing";
  EXPECT_THAT(services.lines.lines, IsEmpty());
}

TEST_F(DataManagerTest, SceneStartTurnsTapticOnInTheFile) {
  EXPECT_FALSE(data.GetTaptic());
  fixture.scene.Start();
  fixture.Step();
  EXPECT_TRUE(data.GetTaptic());
  // Read from the file by its path rather than through the manager, so a value that never got
  // written would fail here.
  EXPECT_EQ(testing::StoredPref(services.StorePath(), "Taptic"), "1");

  data.TurnOffTaptic();
  EXPECT_FALSE(data.GetTaptic());
  services.store->SetInt("Taptic", 2);
  EXPECT_FALSE(data.GetTaptic()) << "only exactly 1 is on";
}

TEST_F(DataManagerTest, GettersReadTheStoreAtEveryCall) {
  data.SetLevel(7);
  EXPECT_EQ(data.GetLvl(), 7);
  // A getter that remembered the 7 from its last read or from SetLevel would fail on the next
  // line.
  services.store->SetInt("Level", 12);  // behind the data manager's back
  EXPECT_EQ(data.GetLvl(), 12);
  data.SetScore(450);
  data.SetVersusMode(1);
  data.SetExteriorLoadIndex(5);
  data.SetSubLevelPassedCount(2);
  data.SetCurrentSkinId(4);
  data.SetCurrentFruitSkinId(9);
  data.SetGemCount(30);
  // The keys are spelled out because several differ from the method names. Renaming one would make
  // progress saved under the old key read as the default.
  EXPECT_EQ(services.store->GetInt("High Score"), 450);
  EXPECT_EQ(services.store->GetInt("isversusmode"), 1);
  EXPECT_EQ(services.store->GetInt("exteriorindex"), 5);
  EXPECT_EQ(services.store->GetInt("sublevelpassedcount"), 2);
  EXPECT_EQ(services.store->GetInt("currentskinid"), 4);
  EXPECT_EQ(services.store->GetInt("currentfruitid"), 9);
  EXPECT_EQ(services.store->GetInt("Gems"), 30);
}

// Values the game never writes, put in the file by hand or by another program.
TEST_F(DataManagerTest, AValueOfTheWrongKindOrOutOfRangeReadsAsTheDefaultWithOneLine) {
  struct Bad {
    const char* key;
    // Raw SQL can plant what the integer setters cannot: text, fractions, blobs and numbers wider
    // than 32 bits.
    const char* sql;  // the stored value, as SQL
    std::function<int(const DataManager&)> read;
    int expected;
  };
  // The ranges tested are level from 1, gems, score and skin ids from 0, versus mode 0 to 1,
  // exterior 1 to 5 and sublevels 0 to 3. Some rows would give the expected number even if
  // misread: 4294967296 is 2^32 and cut to 32 bits becomes 0, the default. For those it is the log
  // line that proves the value was refused.
  const std::vector<Bad> bad = {
      {"Gems", "'300'", &DataManager::GetGemCount, 0},
      {"Gems", "-5", &DataManager::GetGemCount, 0},
      {"Gems", "4294967296", &DataManager::GetGemCount, 0},
      {"Gems", "2.5", &DataManager::GetGemCount, 0},
      {"Gems", "x'01'", &DataManager::GetGemCount, 0},
      {"Level", "0", &DataManager::GetLvl, 1},
      {"Level", "-2147483648", &DataManager::GetLvl, 1},
      {"Level", "'12'", &DataManager::GetLvl, 1},
      {"High Score", "-1", &DataManager::GetScore, 0},
      {"isversusmode", "2", &DataManager::GetVersusMode, 0},
      {"exteriorindex", "6", &DataManager::GeteExteriorLoadIndex, 1},
      {"exteriorindex", "0", &DataManager::GeteExteriorLoadIndex, 1},
      {"sublevelpassedcount", "4", &DataManager::GetSublevelPassedCount, 0},
      {"sublevelpassedcount", "-1", &DataManager::GetSublevelPassedCount, 0},
      {"currentskinid", "-3", &DataManager::GetCurrentskinId, 0},
      {"currentfruitid", "'1'", &DataManager::GetCurrentFruitskinId, 0},
      {"Taptic", "'1'", [](const DataManager& d) { return d.GetTaptic() ? 1 : 0; }, 0},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(std::string(b.key) + " = " + b.sql);
    // New services for every row, because the log lines are counted and a row must not see those
    // of the row before.
    testing::GameServices fresh;
    testing::SceneFixture scene{fresh.services()};
    DataManager& d = scene.scene.CreateGameObject("DataManager").AddComponent<DataManager>();
    d.SetLevel(3);  // the file exists with its table
    testing::SetStoredPref(fresh.StorePath(), b.key, b.sql);
    EXPECT_EQ(b.read(d), b.expected);
    // The second read must give the same answer without adding a second line.
    EXPECT_EQ(b.read(d), b.expected);
    ASSERT_EQ(fresh.lines.lines.size(), 1u) << "one line, however often it is read";
    EXPECT_NE(fresh.lines.lines[0].text.find(std::string("\"") + b.key + "\""), std::string::npos)
        << fresh.lines.lines[0].text;
  }
}

// The upper ends of the ranges, one below the values 6, 4 and 2 that the test above expects to be
// refused. The empty log shows that they were read and not replaced by a default.
TEST_F(DataManagerTest, TheHighestValuesOfEachRangeReadAsStored) {
  data.SetLevel(INT_MAX);
  data.SetGemCount(INT_MAX);
  data.SetExteriorLoadIndex(5);
  data.SetSubLevelPassedCount(3);
  data.SetVersusMode(1);
  EXPECT_EQ(data.GetLvl(), INT_MAX);
  EXPECT_EQ(data.GetGemCount(), INT_MAX);
  EXPECT_EQ(data.GeteExteriorLoadIndex(), 5);
  EXPECT_EQ(data.GetSublevelPassedCount(), 3);
  EXPECT_EQ(data.GetVersusMode(), 1);
  EXPECT_THAT(services.lines.lines, IsEmpty());
}

TEST_F(DataManagerTest, AddGemsSumsWithTheStoredBalanceAndStopsAtTheLimit) {
  data.AddGems(1);
  EXPECT_EQ(data.GetGemCount(), 1);
  data.AddGems(100);
  EXPECT_EQ(data.GetGemCount(), 101);

  // The plain sum would pass INT_MAX by 50, and signed overflow is undefined in C++, so the limit
  // has to be applied without first computing that sum in an int.
  data.SetGemCount(INT_MAX - 50);
  data.AddGems(100);
  EXPECT_EQ(data.GetGemCount(), INT_MAX);
}

struct Encoding {
  IntArray list;
  std::string stored;
};

class IntArrayEncodingTest : public DataManagerTest,
                             public ::testing::WithParamInterface<Encoding> {};

// The same list goes through both keys, which pins skins and fruit skins to one encoding.
TEST_P(IntArrayEncodingTest, StoresTheListAsBase64AndReadsItBack) {
  data.SetBoughtSkinIdArray(GetParam().list);
  EXPECT_EQ(services.store->GetString("skinids"), GetParam().stored);
  EXPECT_EQ(data.GetBoughtSkinIds(), GetParam().list);

  data.SetBoughtFruitSkinIdArray(GetParam().list);
  EXPECT_EQ(services.store->GetString("fruitids"), GetParam().stored);
  EXPECT_EQ(data.GetBoughtFruitSkinIds(), GetParam().list);
  EXPECT_THAT(services.lines.lines, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Lists, IntArrayEncodingTest,
                         ::testing::Values(Encoding{{}, "AQ=="}, Encoding{{0}, "AQAAAAA="},
                                           // 13 bytes: 01 | 00 00 00 00 | 03 00 00 00 | FE FF FF FF
                                           Encoding{{0, 3, -2}, "AQAAAAADAAAA/v///w=="},
                                           Encoding{{INT_MIN, INT_MAX, 10, 1000},
                                                    "AQAAAID///9/CgAAAOgDAAA="}));

// A stored text that cannot be read as an id list; what also becomes part of the test's name, and
// line is the full log text expected.
struct Unreadable {
  const char* what;
  std::string stored;
  std::string line;
};

class UnreadableIntArrayTest : public DataManagerTest,
                               public ::testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableIntArrayTest, ReadsAsEmptyWithOneErrorLineAndKeepsTheValue) {
  // Written straight to the store, since the manager's own setter would encode a proper list.
  services.store->SetString("skinids", GetParam().stored);
  EXPECT_THAT(data.GetBoughtSkinIds(), IsEmpty());
  ASSERT_EQ(services.lines.lines.size(), 1u);
  EXPECT_EQ(services.lines.lines[0].level, LogLevel::Error);
  EXPECT_EQ(services.lines.lines[0].text, GetParam().line);
  // A failed read must not write an empty list over the stored text.
  EXPECT_EQ(services.store->GetString("skinids"), GetParam().stored);
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique, so
// "5 bytes, kind 0" becomes "5_bytes__kind_0". Two descriptions that differ in punctuation alone
// would clash. The cast is there because isalnum is undefined for negative char values.
std::string CaseName(const ::testing::TestParamInfo<Unreadable>& param) {
  std::string name = param.param.what;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

const std::string kCorrupt = "Corrupt preference file for skinids";
const std::string kWrongKind = "skinids is not a Int32 array";

// A list takes 1 + 4n bytes, so 2, 3 and 4 bytes are corrupt, while 5 bytes with another kind byte
// are well formed but of the wrong kind. The Base64 must be strict: a lenient decoder would ignore
// the leftover bits in "AR==" and take it for "AQ==", a valid empty list, and only the missing log
// line would tell.
INSTANTIATE_TEST_SUITE_P(StoredTexts, UnreadableIntArrayTest,
                         ::testing::Values(Unreadable{"empty text, 0 bytes", "", kCorrupt},
                                           Unreadable{"2 bytes", "AQA=", kCorrupt},
                                           Unreadable{"3 bytes", "AQAA", kCorrupt},
                                           Unreadable{"4 bytes", "AQAAAA==", kCorrupt},
                                           Unreadable{"not Base64", "not base64!", kCorrupt},
                                           Unreadable{"missing padding", "AQ", kCorrupt},
                                           Unreadable{"padding inside", "AQ==AQ==", kCorrupt},
                                           Unreadable{"leftover bits set", "AR==", kCorrupt},
                                           Unreadable{"line break", "AQAA\nAAA=", kCorrupt},
                                           Unreadable{"5 bytes, kind 0", "AAAAAAA=", kWrongKind},
                                           Unreadable{"5 bytes, kind 2", "AgAAAAA=", kWrongKind}),
                         CaseName);

TEST_F(DataManagerTest, AddingAnIdStoresTheLongerListAndLeavesTheCallersList) {
  const IntArray owned = {0, 3};
  // Nothing was stored for fruit skins yet, so the 0 and 3 read back come from the list passed in.
  // The call stores that list plus the new id, so callers need to pass the current list, as the
  // skin calls below do.
  data.AddNewIdToBoughtFruitSkinIds(owned, 5);
  EXPECT_THAT(data.GetBoughtFruitSkinIds(), ElementsAre(0, 3, 5));
  EXPECT_THAT(owned, ElementsAre(0, 3));

  data.AddNewIdToBoughtSkinIds(data.GetBoughtSkinIds(), 2);
  data.AddNewIdToBoughtSkinIds(data.GetBoughtSkinIds(), 2);
  EXPECT_THAT(data.GetBoughtSkinIds(), ElementsAre(2, 2)) << "duplicates are kept";

  data.ResetBoughtSkinIdarray();
  data.ResetBoughtFruitSkinIdarray();
  // A reset stores an encoded empty list, not empty text, which would read as corrupt.
  EXPECT_EQ(services.store->GetString("skinids"), "AQ==");
  EXPECT_EQ(services.store->GetString("fruitids"), "AQ==");
  EXPECT_THAT(data.GetBoughtSkinIds(), IsEmpty());
  EXPECT_THAT(services.lines.lines, IsEmpty());
}

}  // namespace
}  // namespace swish
