#pragma once
// ParticleSystem: a particle effect simulated in game time, so a time scale of 0 freezes it.
// Particles live in world space: they stay where they were emitted when the emitter moves.
//
// Play starts emitting: a burst of `burstCount` at once, then `ratePerSecond`, for `duration`
// seconds (over and over when looping, with a burst at every cycle). Stop ends emitting and lets
// the live particles die out; Clear removes them. With `playOnAwake` the effect starts afresh
// every time it goes live, which is how deactivating and reactivating the object restarts it.
#include <cstdint>
#include <vector>

#include "platform/render/RenderWorld.h"
#include "platform/scene/Math.h"
#include "platform/services/RandomStream.h"

namespace swish {

enum class ParticleShape {
  Cone,    // around the object's up axis, from a disc of `radius`
  Sphere,  // out in every direction from a ball of `radius`
};

struct Particle {
  Vec3 position;
  Vec3 velocity;
  float age = 0.0f;  // seconds
  float lifetime = 1.0f;
};

class ParticleSystem : public RenderComponent<ParticleSystem> {
 public:
  struct Setup {
    bool playOnAwake = true;
    bool looping = true;
    float duration = 1.0f;  // seconds of one emission cycle
    int burstCount = 0;     // particles at the start of each cycle
    float ratePerSecond = 10.0f;
    float lifetime = 1.0f;                             // seconds
    float startSpeedMin = 1.0f, startSpeedMax = 2.0f;  // scene units per second
    float startSize = 0.2f, endSize = 0.2f;            // diameter, scene units, over life
    Color32 startColor, endColor{255, 255, 255, 0};    // over life
    float gravityModifier = 0.0f;                      // times the world's 9.81 m/s^2 down
    ParticleShape shape = ParticleShape::Cone;
    float coneAngle = 25.0f;  // degrees from the axis
    float radius = 0.1f;      // scene units
    int maxParticles = 500;
  };
  Setup setup;

  void Play();
  void Stop();
  void Clear();
  // From Play until Stop, or until a one-shot effect's cycle is over and its last particle died;
  // particles left by Stop still fly and fade, but the effect no longer counts as playing.
  bool IsPlaying() const { return playing_; }
  bool IsEmitting() const { return emitting_; }

  const std::vector<Particle>& particles() const { return particles_; }
  float SizeOf(const Particle& particle) const;
  Vec4 ColorOf(const Particle& particle) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Simulate(float dt);
  void Emit(int count);

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  float cycleTime_ = 0.0f;
  float pendingEmission_ = 0.0f;  // fractional particles owed by the rate
  // Its own generator: effects never shift the game's shared random sequence.
  RandomStream random_{0};
};

}  // namespace swish
