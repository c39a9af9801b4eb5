#pragma once
// Haptics: short vibration pulses. The desktop pulses a connected controller's rumble where
// there is one; RecordingHaptics counts pulses for tests.
namespace swish {

class Haptics {
 public:
  virtual ~Haptics() = default;
  // The light impact pulse of a collected coin.
  virtual void LightImpact() = 0;
};

class NoHaptics : public Haptics {
 public:
  void LightImpact() override {}
};

class RecordingHaptics : public Haptics {
 public:
  void LightImpact() override { ++lightImpacts; }
  int lightImpacts = 0;
};

}  // namespace swish
