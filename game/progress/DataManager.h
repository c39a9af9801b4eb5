#pragma once
// DataManager: the saved progress, on the scene object tagged "datamanager". A stateless facade
// over the settings store: every getter reads the store when called and every setter writes
// through at once, so nothing here can go stale. Getters of keys never written answer the
// defaults below.
//
//   key                    kind        missing  meaning
//   "Level"                int         1        number of the next level to play
//   "High Score"           int         0        best score of one passed level
//   "Gems"                 int         0        coin balance
//   "isversusmode"         int         0        1: the next level is a duel
//   "exteriorindex"        int         1        environment theme 1..5
//   "sublevelpassedcount"  int         0        levels passed in the theme cycle
//   "Taptic"               int         off      1 on, 0 off; set to 1 at every scene start
//   "skinids", "fruitids"  int array   empty    owned outfits / ball skins, in order bought
//   "currentskinid"        int         0        outfit worn
//   "currentfruitid"       int         0        ball skin in use
// A value the game cannot have written (a string where an integer belongs, or a number out of
// the key's range: a negative balance, level 0, environment 9) reads as the key's default, and
// the first such read of a key logs one line naming it; the next write replaces the value.
// The shops keep their first-open markers "FIRSTTIMEOPENINGKNIFE" and "FIRSTTIMEOPENINGFRUIT"
// (read with the default 1) in the same store themselves.
#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "game/progress/IntArrayPrefs.h"
#include "platform/scene/Component.h"

namespace swish {

class SettingsStore;
struct IntKey;  // an integer key with its default and range, in DataManager.cpp

class DataManager : public Component {
 public:
  void Start() override;

  // Runs `writes` (calls of the setters below) as one change of progress: when it returns, the
  // store holds all of them or, if one could not be saved, none. Nested calls join the outer.
  void Transaction(const std::function<void()>& writes);

  void SetVersusMode(int versusModeValue);
  int GetVersusMode() const;
  // Unconditional: the caller compares with the best so far.
  void SetScore(int score);
  int GetScore() const;
  void SetLevel(int lvl);
  int GetLvl() const;
  void SetGemCount(int score);
  int GetGemCount() const;
  // Saturates at the 32-bit limits instead of wrapping.
  void AddGems(int count);

  void TurnOnTaptic();
  void TurnOffTaptic();
  // True only when "Taptic" exists and holds exactly 1.
  bool GetTaptic() const;

  void SetExteriorLoadIndex(int exteriorIndex);
  int GeteExteriorLoadIndex() const;
  void SetSubLevelPassedCount(int subLevelPassedCount);
  int GetSublevelPassedCount() const;

  IntArray GetBoughtSkinIds() const;
  // Stores `array` followed by `id`; the caller's array is left as it is.
  void AddNewIdToBoughtSkinIds(const IntArray& array, int id);
  void SetBoughtSkinIdArray(const IntArray& array);
  void ResetBoughtSkinIdarray();
  void SetCurrentSkinId(int id);
  int GetCurrentskinId() const;

  IntArray GetBoughtFruitSkinIds() const;
  void AddNewIdToBoughtFruitSkinIds(const IntArray& array, int id);
  void SetBoughtFruitSkinIdArray(const IntArray& array);
  void ResetBoughtFruitSkinIdarray();
  void SetCurrentFruitSkinId(int id);
  int GetCurrentFruitskinId() const;

 private:
  SettingsStore& Store() const;
  int ReadInt(const IntKey& key) const;
  IntArray ReadIds(const char* key) const;
  void AppendId(const char* key, const IntArray& array, int id);

  mutable std::set<std::string, std::less<>> reportedKeys_;  // each bad value is logged once
};

}  // namespace swish
