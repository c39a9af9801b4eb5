/*
 * Follows each watched ball down through the rim's height, waits, then takes an unchanged score
 * count as a miss. Update runs Judge on each flight and drops those it has decided; a miss goes to
 * Show. All flights share one word and one label, so a later miss replaces the word on show and
 * restarts its time.
 */
#include "game/player/MissHint.h"

#include <algorithm>
#include <cmath>

#include "game/audio/CuePlayer.h"
#include "game/flow/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/ui/Callout.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"

namespace swish {

namespace {
constexpr float kLandedHeight = 0.5f;  // a ball this low has come down on the track
}  // namespace

void MissHint::Watch(GameObject& ball) {
  // A ball of the pool thrown again starts a new flight.
  std::erase_if(flights_, [&](const Flight& f) { return f.ball.get() == &ball || !f.ball; });
  Flight flight;
  flight.ball = RefTo(ball);
  flight.previousY = ball.transform().Position().y;
  flight.scoresBefore = setup.player ? setup.player->SuccessfullThrowCount() : 0;
  flights_.push_back(flight);
}

bool MissHint::NearestHoop(float z, Vec3& hoop) {
  const auto& hoops = GameManager::currentBasketPositions;
  if (hoops.empty()) return false;
  // Only the distance along the track counts; sideways offset and height are left out.
  hoop = *std::min_element(hoops.begin(), hoops.end(), [z](const Vec3& a, const Vec3& b) {
    return std::abs(a.z - z) < std::abs(b.z - z);
  });
  return true;
}

// Follows one flight; true once it is decided (shown or scored).
bool MissHint::Judge(Flight& flight, float dt) {
  GameObject* ball = flight.ball.get();
  if (!ball) return true;
  const Vec3 at = ball->transform().Position();
  const float y = at.y;
  if (!flight.crossed) {
    // Only a fall counts as the crossing: with the rim at 3.0, heights of 3.1 then 2.9 cross it,
    // while a rising ball going from 2.9 to 3.1 does not.
    if (flight.previousY >= setup.rimHeight && y < setup.rimHeight) {
      flight.crossed = NearestHoop(at.z, flight.hoop);
      if (!flight.crossed) return true;
      // Taken now, because the ball moves on during the wait for the verdict.
      flight.dz = at.z - flight.hoop.z;
    } else if (y < kLandedHeight) {
      // It never came down through the rim's height: far too short.
      Vec3 hoop;
      if (NearestHoop(at.z, hoop)) Show("SHORT", hoop);
      return true;
    }
    flight.previousY = y;
    return false;
  }
  flight.sinceCrossing += dt;
  if (flight.sinceCrossing < setup.verdictDelay) return false;
  const bool scored = setup.player && setup.player->SuccessfullThrowCount() != flight.scoresBefore;
  // A ball crossing at z 41.2 by a hoop at z 40 has dz 1.2 and reads LONG; exactly 0 reads SHORT.
  // Once the match is no longer running, the flight ends without a word.
  if (!scored && GameManager::gameStarted) Show(flight.dz > 0.0f ? "LONG" : "SHORT", flight.hoop);
  return true;
}

void MissHint::Show(const char* word, const Vec3& hoop) {
  shown_ = word;
  shownFor_ = 0.0f;
  shownAt_ = hoop + setup.labelOffset;
  PlayCue(*this, Cue::Miss);
  if (Text* label = setup.label.get()) {
    label->gameObject().SetActive(true);
    label->SetText(word);
    SetOpacity(*label, setup.fill, setup.outline, 1.0f);
    PlaceOver(*label, shownAt_);
  }
}

void MissHint::Update() {
  const float dt = scene().time().DeltaTime();
  std::erase_if(flights_, [&](Flight& f) { return Judge(f, dt); });
  if (*shown_ == '\0') return;
  shownFor_ += dt;
  // 0 during the hold, then rising to 1: with 1.6 s held and 0.4 s of fade, 1.8 s gives 0.5, which
  // is half opacity, and 2.0 s hides the label.
  const float fading = std::clamp((shownFor_ - setup.holdSeconds) / setup.fadeSeconds, 0.0f, 1.0f);
  Text* label = setup.label.get();
  if (label) SetOpacity(*label, setup.fill, setup.outline, 1.0f - fading);
  if (fading >= 1.0f) {
    shown_ = "";
    if (label) label->gameObject().SetActive(false);
  }
}

void MissHint::LateUpdate() {
  if (*shown_ == '\0') return;
  if (Text* label = setup.label.get()) PlaceOver(*label, shownAt_);
}

}  // namespace swish
