#include "platform/time/Time.h"

namespace swish {

void Time::BeginFrame(float realDeltaSeconds) {
  unscaledDeltaTime_ = realDeltaSeconds > 0.0f ? realDeltaSeconds : 0.0f;
  deltaTime_ = unscaledDeltaTime_ * timeScale_;
  gameTime_ += deltaTime_;
  ++frameCount_;
}

}  // namespace swish
