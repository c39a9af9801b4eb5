#include "game/progress/DataManager.h"

#include <algorithm>
#include <limits>

#include "platform/scene/Scene.h"
#include "platform/services/SettingsStore.h"

namespace swish {

namespace {

constexpr const char* kLevel = "Level";
constexpr const char* kHighScore = "High Score";
constexpr const char* kGems = "Gems";
constexpr const char* kVersusMode = "isversusmode";
constexpr const char* kExteriorIndex = "exteriorindex";
constexpr const char* kSubLevelPassedCount = "sublevelpassedcount";
constexpr const char* kTaptic = "Taptic";
constexpr const char* kSkinIds = "skinids";
constexpr const char* kCurrentSkinId = "currentskinid";
constexpr const char* kFruitIds = "fruitids";
constexpr const char* kCurrentFruitId = "currentfruitid";

}  // namespace

SettingsStore& DataManager::Store() const { return *scene().services().settings; }

void DataManager::Start() { TurnOnTaptic(); }

void DataManager::Transaction(const std::function<void()>& writes) { Store().Transaction(writes); }

void DataManager::SetVersusMode(int versusModeValue) {
  Store().SetInt(kVersusMode, versusModeValue);
}
int DataManager::GetVersusMode() const { return Store().GetInt(kVersusMode, 0); }
void DataManager::SetScore(int score) { Store().SetInt(kHighScore, score); }
int DataManager::GetScore() const { return Store().GetInt(kHighScore, 0); }
void DataManager::SetLevel(int lvl) { Store().SetInt(kLevel, lvl); }
int DataManager::GetLvl() const { return Store().GetInt(kLevel, 1); }
void DataManager::SetGemCount(int score) { Store().SetInt(kGems, score); }
int DataManager::GetGemCount() const { return Store().GetInt(kGems, 0); }

void DataManager::AddGems(int count) {
  // Summed wide, so a balance near the limit stops there rather than wrapping negative.
  const long long sum = static_cast<long long>(GetGemCount()) + count;
  const long long clamped = std::clamp<long long>(sum, std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max());
  Store().SetInt(kGems, static_cast<std::int32_t>(clamped));
}

void DataManager::TurnOnTaptic() { Store().SetInt(kTaptic, 1); }
void DataManager::TurnOffTaptic() { Store().SetInt(kTaptic, 0); }
bool DataManager::GetTaptic() const {
  // A missing key and any value but 1 read as off; 0 as the default can never be 1.
  return Store().GetInt(kTaptic, 0) == 1;
}

void DataManager::SetExteriorLoadIndex(int exteriorIndex) {
  Store().SetInt(kExteriorIndex, exteriorIndex);
}
int DataManager::GeteExteriorLoadIndex() const { return Store().GetInt(kExteriorIndex, 1); }
void DataManager::SetSubLevelPassedCount(int subLevelPassedCount) {
  Store().SetInt(kSubLevelPassedCount, subLevelPassedCount);
}
int DataManager::GetSublevelPassedCount() const { return Store().GetInt(kSubLevelPassedCount, 0); }

IntArray DataManager::ReadIds(const char* key) const {
  return int_array::Read(Store(), scene().services().log, key);
}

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
void DataManager::ResetBoughtSkinIdarray() { int_array::Write(Store(), kSkinIds, {}); }
void DataManager::SetCurrentSkinId(int id) { Store().SetInt(kCurrentSkinId, id); }
int DataManager::GetCurrentskinId() const { return Store().GetInt(kCurrentSkinId, 0); }

IntArray DataManager::GetBoughtFruitSkinIds() const { return ReadIds(kFruitIds); }
void DataManager::AddNewIdToBoughtFruitSkinIds(const IntArray& array, int id) {
  AppendId(kFruitIds, array, id);
}
void DataManager::SetBoughtFruitSkinIdArray(const IntArray& array) {
  int_array::Write(Store(), kFruitIds, array);
}
void DataManager::ResetBoughtFruitSkinIdarray() { int_array::Write(Store(), kFruitIds, {}); }
void DataManager::SetCurrentFruitSkinId(int id) { Store().SetInt(kCurrentFruitId, id); }
int DataManager::GetCurrentFruitskinId() const { return Store().GetInt(kCurrentFruitId, 0); }

}  // namespace swish
