/*
 * Update hands the scene's frame time to Simulate, which moves and ages the particles, drops the
 * expired ones, then emits new ones. Bursts and the steady rate both go through Emit, which holds
 * the count under maxParticles. emitting_ gates new particles, while playing_ outlasts it until a
 * finished effect's last particle is gone. SizeOf and ColorOf work out the look from age on
 * demand.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/GameObject.h"

namespace swish {

namespace {
constexpr float kGravity = 9.81f;  // m/s^2, the world's default
}

void ParticleSystem::Awake() {
  // Seeded from the name by FNV-1a rather than std::hash, whose value each standard library
  // picks for itself: an effect looks the same on every platform.
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (const char c : gameObject().name()) {
    // Where char is signed, a non-ASCII byte would sign-extend without the cast and give another
    // seed.
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ull;
  }
  random_.Seed(hash);
}

void ParticleSystem::OnEnable() {
  RenderComponent::OnEnable();
  if (setup.playOnAwake) {
    // Stop comes first because Play returns early while emitting_ is set, which would skip the new
    // cycle and its burst.
    Stop();
    Clear();
    Play();
  }
}

void ParticleSystem::OnDisable() {
  RenderComponent::OnDisable();
  Stop();
  Clear();
}

void ParticleSystem::Play() {
  playing_ = true;
  if (emitting_) return;
  emitting_ = true;
  cycleTime_ = 0.0f;
  pendingEmission_ = 0.0f;
  Emit(setup.burstCount);
}

void ParticleSystem::Stop() {
  emitting_ = false;
  playing_ = false;
}

void ParticleSystem::Clear() {
  particles_.clear();
  if (!emitting_) playing_ = false;
}

void ParticleSystem::Update() { Simulate(scene().time().DeltaTime()); }

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0.0f) return;  // frozen game time
  const Vec3 gravity(0.0f, -kGravity * setup.gravityModifier, 0.0f);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (emitting_) {
    cycleTime_ += dt;
    float emitTime = dt;
    if (cycleTime_ >= setup.duration) {
      if (setup.looping && setup.duration > 0.0f) {
        cycleTime_ = std::fmod(cycleTime_, setup.duration);
        Emit(setup.burstCount);
      } else {
        // With duration 1, a 0.05 step that reaches 1.02 emits for 0.03 only.
        emitTime -= cycleTime_ - setup.duration;  // emit only up to the end of the cycle
        emitting_ = false;
      }
    }
    pendingEmission_ += setup.ratePerSecond * std::max(0.0f, emitTime);
    // The fraction carries over: 10 per second over 0.25 s owes 2.5, so 2 go out and 0.5 waits.
    const int count = static_cast<int>(pendingEmission_);
    pendingEmission_ -= static_cast<float>(count);
    Emit(count);
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Emit(int count) {
  const auto unit = [this] { return random_.Range(0.0f, 1.0f); };
  const Vec3 origin = transform().Position();
  const Quat rotation = transform().Rotation();
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < setup.maxParticles; ++i) {
    const float around = 2.0f * std::numbers::pi_v<float> * unit();
    Vec3 direction, offset;
    if (setup.shape == ParticleShape::Cone) {
      // The square root keeps directions from crowding the axis; below, it spreads the starting
      // points evenly over the disc.
      const float tilt = glm::radians(setup.coneAngle) * std::sqrt(unit());
      direction = Vec3(std::sin(tilt) * std::cos(around), std::cos(tilt),
                       std::sin(tilt) * std::sin(around));
      offset = Vec3(std::cos(around), 0.0f, std::sin(around)) * setup.radius * std::sqrt(unit());
    } else {
      // A uniform z gives directions spread evenly over the sphere, and the cube root fills the
      // ball evenly by volume.
      const float z = 2.0f * unit() - 1.0f, ring = std::sqrt(1.0f - z * z);
      direction = Vec3(ring * std::cos(around), z, ring * std::sin(around));
      offset = direction * setup.radius * std::cbrt(unit());
    }
    const float speed = setup.startSpeedMin + (setup.startSpeedMax - setup.startSpeedMin) * unit();
    // The floor on lifetime keeps the age / lifetime divisions in SizeOf and ColorOf finite.
    particles_.push_back({origin + rotation * offset, rotation * direction * speed, 0.0f,
                          std::max(setup.lifetime, 1e-3f)});
  }
}

float ParticleSystem::SizeOf(const Particle& particle) const {
  const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
  return setup.startSize + (setup.endSize - setup.startSize) * t;
}

Vec4 ParticleSystem::ColorOf(const Particle& particle) const {
  const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
  return glm::mix(setup.startColor.ToLinear(), setup.endColor.ToLinear(), t);
}

}  // namespace swish
