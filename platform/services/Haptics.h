#pragma once
// Haptics: short vibration pulses, one kind for each moment of play that is felt. The desktop
// pulses a connected controller's rumble where there is one; RecordingHaptics keeps the pulses
// for tests.
#include <algorithm>
#include <vector>

namespace swish {

enum class HapticPulse {
  LightImpact,  // a coin collected: a tap
  Score,        // a clean shot through the net: a firm knock
  RimScore,     // a shot in off the rim: a duller, longer rattle
  LevelLost,    // a lost race or duel: a long, heavy buzz
};

class Haptics {
 public:
  virtual ~Haptics() = default;
  virtual void Pulse(HapticPulse pulse) = 0;
};

class NoHaptics : public Haptics {
 public:
  void Pulse(HapticPulse) override {}
};

class RecordingHaptics : public Haptics {
 public:
  void Pulse(HapticPulse pulse) override { pulses.push_back(pulse); }
  int Count(HapticPulse pulse) const {
    return static_cast<int>(std::count(pulses.begin(), pulses.end(), pulse));
  }
  std::vector<HapticPulse> pulses;
};

}  // namespace swish
