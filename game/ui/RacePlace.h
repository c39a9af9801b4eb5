#pragma once
// RacePlace: the player's place among the five racers, shown beside the score during a race as
// "1st" to "5th". Racers rank by baskets scored; of two with as many, the one who got there first
// is ahead; at a start nobody has scored and the player is first. It watches the counts every
// frame, so it needs no call from the shots.
#include <array>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

namespace swish {

class GameManager;
class Text;

class RacePlace : public Component {
 public:
  static constexpr int kRivals = 4;

  struct Setup {
    Ref<GameManager> gameManager;  // its player and its first four opponents race
    Ref<Text> label;
    Color32 leadingColor{255, 200, 60, 255};  // the label while the player is first
    Color32 otherColor{255, 255, 255, 255};
  };
  Setup setup;

  void LateUpdate() override;

  // 1 to 5, as of the last frame.
  int Place() const { return place_; }
  // "1st", "2nd", "3rd", "4th", "5th".
  static std::string PlaceText(int place);

 private:
  struct Racer {
    int baskets = 0;
    long long reachedAt = 0;  // when its count last rose, in order of the rises seen
  };
  void See(Racer& racer, int baskets);

  Racer player_;
  std::array<Racer, kRivals> rivals_{};
  long long rises_ = 0;
  int place_ = 1;
  int shown_ = 0;  // the place the label reads; 0 before the first frame
};

}  // namespace swish
