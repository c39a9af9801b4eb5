/*
 * Gives the game typed access to its saved progress in the settings store. Single integers go
 * through IntKey entries: ReadInt checks what is stored against the key's range, while the setters
 * write what they are given. Lists of bought ids are read and written whole through int_array.
 * Values are not cached here, so each read goes back to the store; reportedKeys_ only keeps the
 * log from repeating itself.
 */
#include "game/progress/DataManager.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "game/flow/SubLevelCycle.h"
#include "platform/scene/Scene.h"
#include "platform/services/Log.h"
#include "platform/services/SettingsStore.h"

namespace swish {

// An integer key, its answer when missing, and the values the game writes to it.
struct IntKey {
  const char* name;
  int missing;
  int lowest;
  int highest;
};

namespace {

constexpr int kMax = std::numeric_limits<std::int32_t>::max();
using sub_level_cycle::kEnvironmentCount;
using sub_level_cycle::kLastSubLevel;

// The ranges are what the game itself writes: a level from 1, coins and scores never negative,
// ids from 0, flags 0 or 1, the cycle's count and environment within the cycle.
constexpr IntKey kLevel{"Level", 1, 1, kMax};
constexpr IntKey kHighScore{"High Score", 0, 0, kMax};
constexpr IntKey kGems{"Gems", 0, 0, kMax};
constexpr IntKey kVersusMode{"isversusmode", 0, 0, 1};
// Counts from 1, so a stored 0 is out of range and reads as 1.
constexpr IntKey kExteriorIndex{"exteriorindex", 1, 1, kEnvironmentCount};
constexpr IntKey kSubLevelPassedCount{"sublevelpassedcount", 0, 0, kLastSubLevel};
constexpr IntKey kTaptic{"Taptic", 0, 0, 1};  // missing reads as off
constexpr IntKey kCurrentSkinId{"currentskinid", 0, 0, kMax};
constexpr IntKey kCurrentFruitId{"currentfruitid", 0, 0, kMax};
constexpr const char* kSkinIds = "skinids";
constexpr const char* kFruitIds = "fruitids";

}  // namespace

SettingsStore& DataManager::Store() const { return *scene().services().settings; }

// Answers the stored value only if it lies in the key's range, otherwise the key's default. A
// "Level" of 0, for instance, is below the lowest 1, so it is reported and reads as 1. The stored
// value is left as it was.
int DataManager::ReadInt(const IntKey& key) const {
  const SettingsStore& store = Store();
  // A key not yet written is an ordinary case, so it gets the default without a report.
  if (!store.HasKey(key.name)) return key.missing;
  const std::optional<std::int32_t> value = store.FindInt(key.name);
  if (value && *value >= key.lowest && *value <= key.highest) return *value;
  // The insert succeeds only the first time, so repeated reads of a bad key log it once.
  if (reportedKeys_.insert(key.name).second)
    ReportError(scene().services().log,
                std::string("saved progress: \"") + key.name + "\" holds " +
                    (value ? std::to_string(*value) : std::string("no 32-bit integer")) +
                    ", which the game never writes; it reads as " + std::to_string(key.missing));
  return key.missing;
}

// Writes 1 over whatever was stored, so the default of kTaptic matters only to reads made before
// this.
void DataManager::Start() { TurnOnTaptic(); }

void DataManager::Transaction(const std::function<void()>& writes) { Store().Transaction(writes); }

// Like the other plain setters, this checks nothing: the value must lie in the key's range, or
// ReadInt will refuse it. A mode of 2 would be stored and read back as 0.
void DataManager::SetVersusMode(int versusModeValue) {
  Store().SetInt(kVersusMode.name, versusModeValue);
}
int DataManager::GetVersusMode() const { return ReadInt(kVersusMode); }
void DataManager::SetScore(int score) { Store().SetInt(kHighScore.name, score); }
int DataManager::GetScore() const { return ReadInt(kHighScore); }
void DataManager::SetLevel(int lvl) { Store().SetInt(kLevel.name, lvl); }
int DataManager::GetLvl() const { return ReadInt(kLevel); }
void DataManager::SetGemCount(int score) { Store().SetInt(kGems.name, score); }
int DataManager::GetGemCount() const { return ReadInt(kGems); }

// Adds to the balance as ReadInt sees it, so an unreadable one counts as 0. A negative count
// spends, and the balance must cover it, because the lower limit is the 32-bit minimum and not
// zero.
void DataManager::AddGems(int count) {
  // Summed wide, so a balance near the limit stops there rather than wrapping negative.
  const long long sum = static_cast<long long>(GetGemCount()) + count;
  // A balance of 2147483640 plus 100 is stored as 2147483647.
  const long long clamped = std::clamp<long long>(sum, std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max());
  Store().SetInt(kGems.name, static_cast<std::int32_t>(clamped));
}

void DataManager::TurnOnTaptic() { Store().SetInt(kTaptic.name, 1); }
void DataManager::TurnOffTaptic() { Store().SetInt(kTaptic.name, 0); }
bool DataManager::GetTaptic() const {
  // A missing key and any value but 1 read as off; 0 as the default can never be 1.
  return ReadInt(kTaptic) == 1;
}

void DataManager::SetExteriorLoadIndex(int exteriorIndex) {
  Store().SetInt(kExteriorIndex.name, exteriorIndex);
}
int DataManager::GeteExteriorLoadIndex() const { return ReadInt(kExteriorIndex); }
void DataManager::SetSubLevelPassedCount(int subLevelPassedCount) {
  Store().SetInt(kSubLevelPassedCount.name, subLevelPassedCount);
}
int DataManager::GetSublevelPassedCount() const { return ReadInt(kSubLevelPassedCount); }

IntArray DataManager::ReadIds(const char* key) const {
  return int_array::Read(Store(), scene().services().log, key);
}

// Writes the caller's array plus the id over the whole stored list: {0, 2} with 5 stores {0, 2,
// 5}. The array must therefore be the current list, since ids missing from it are lost. Duplicates
// are not filtered here.
void DataManager::AppendId(const char* key, const IntArray& array, int id) {
  IntArray extended = array;
  extended.push_back(id);
  int_array::Write(Store(), key, extended);
}

IntArray DataManager::GetBoughtSkinIds() const { return ReadIds(kSkinIds); }
void DataManager::AddNewIdToBoughtSkinIds(const IntArray& array, int id) {
  AppendId(kSkinIds, array, id);
}
void DataManager::SetBoughtSkinIdArray(const IntArray& array) {
  int_array::Write(Store(), kSkinIds, array);
}
// Writes an empty list rather than removing the key; the current skin id is left alone.
void DataManager::ResetBoughtSkinIdarray() { int_array::Write(Store(), kSkinIds, {}); }
void DataManager::SetCurrentSkinId(int id) { Store().SetInt(kCurrentSkinId.name, id); }
int DataManager::GetCurrentskinId() const { return ReadInt(kCurrentSkinId); }

IntArray DataManager::GetBoughtFruitSkinIds() const { return ReadIds(kFruitIds); }
void DataManager::AddNewIdToBoughtFruitSkinIds(const IntArray& array, int id) {
  AppendId(kFruitIds, array, id);
}
void DataManager::SetBoughtFruitSkinIdArray(const IntArray& array) {
  int_array::Write(Store(), kFruitIds, array);
}
void DataManager::ResetBoughtFruitSkinIdarray() { int_array::Write(Store(), kFruitIds, {}); }
void DataManager::SetCurrentFruitSkinId(int id) { Store().SetInt(kCurrentFruitId.name, id); }
int DataManager::GetCurrentFruitskinId() const { return ReadInt(kCurrentFruitId); }

}  // namespace swish
