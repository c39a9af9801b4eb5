#include "platform/services/WebHaptics.h"

#include <array>

// Defined in WebHaptics.js: runs the motor for the first length, pauses for the second, and so
// on, for `count` lengths in milliseconds.
extern "C" void swishline_vibrate(const int* milliseconds, int count);

namespace swish {

namespace {

struct Rhythm {
  std::array<int, 3> milliseconds;
  int count;
};

Rhythm RhythmOf(HapticPulse pulse) {
  switch (pulse) {
    case HapticPulse::LightImpact:
      return {{15}, 1};  // a tick: a motor barely turns in less
    case HapticPulse::Score:
      return {{40}, 1};  // a knock
    case HapticPulse::RimScore:
      return {{25, 40, 25}, 3};  // a rattle: two short knocks
    case HapticPulse::LevelLost:
      return {{350}, 1};
  }
  return {{}, 0};
}

}  // namespace

void WebHaptics::Pulse(HapticPulse pulse) {
  const Rhythm rhythm = RhythmOf(pulse);
  if (rhythm.count > 0) swishline_vibrate(rhythm.milliseconds.data(), rhythm.count);
}

}  // namespace swish
