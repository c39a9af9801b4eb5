#pragma once
// Frame time. Game time is real frame time multiplied by the time scale; with a time scale of 0
// game time stands still, and so do physics, animation and every pending delayed call.
#include <cstdint>

namespace swish {

class Time {
 public:
  // Hosts play a longer real frame (a breakpoint, a dragged window, a slow machine) as this
  // much, so the game does not leap ahead.
  static constexpr float kLongestFrame = 0.1f;

  // Starts a new frame that took `realDeltaSeconds` of real time.
  void BeginFrame(float realDeltaSeconds);

  // Game seconds since the previous frame.
  float DeltaTime() const { return deltaTime_; }
  float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
  // Game seconds since the scene started.
  double GameTime() const { return gameTime_; }
  std::uint64_t FrameCount() const { return frameCount_; }

  float TimeScale() const { return timeScale_; }
  // Takes effect from the next frame on. A negative or non-finite scale throws
  // std::invalid_argument: game time would run backwards or turn NaN for good.
  void SetTimeScale(float scale);

  // Frames per second the host aims for; 0 means as fast as it can.
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

 private:
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  float timeScale_ = 1.0f;
  double gameTime_ = 0.0;
  std::uint64_t frameCount_ = 0;
  int targetFrameRate_ = 60;
};

}  // namespace swish
