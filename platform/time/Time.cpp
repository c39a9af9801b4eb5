/*
 * Keeps the frame clock: BeginFrame clamps the real delta, scales it by what SetTimeScale last
 * accepted, and adds the result to game time.
 */
#include "platform/time/Time.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace swish {

void Time::BeginFrame(float realDeltaSeconds) {
  // NaN fails this comparison and so becomes 0 too.
  unscaledDeltaTime_ = realDeltaSeconds > 0.0f ? realDeltaSeconds : 0.0f;
  deltaTime_ = unscaledDeltaTime_ * timeScale_;
  gameTime_ += deltaTime_;
  ++frameCount_;
}

void Time::SetTimeScale(float scale) {
  if (!std::isfinite(scale) || scale < 0.0f)
    throw std::invalid_argument("time scale must be finite and at least 0, not " +
                                std::to_string(scale));
  timeScale_ = scale;
}

}  // namespace swish
