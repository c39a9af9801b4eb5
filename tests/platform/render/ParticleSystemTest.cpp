/*
 * Runs a particle effect in a test scene and counts its living particles at chosen moments. The
 * fixture sets up one short effect that does not loop; some tests adjust that setup before they
 * start the scene and move its time on. Expected counts follow from the burst of 12, the 30 per
 * second and the half-second lifetime.
 */
#include <gtest/gtest.h>

#include "platform/render/ParticleSystem.h"
#include "tests/platform/scene/SceneFixture.h"

namespace swish::testing {
namespace {

struct ParticleFixture : ::testing::Test {
  ParticleFixture() : effect(fx.scene.CreateGameObject("sparks").AddComponent<ParticleSystem>()) {
    effect.setup.burstCount = 12;
    effect.setup.ratePerSecond = 30.0f;
    effect.setup.lifetime = 0.5f;
    effect.setup.duration = 1.0f;
    effect.setup.looping = false;
    effect.setup.startSpeedMin = effect.setup.startSpeedMax = 2.0f;
  }
  std::size_t Count() const { return effect.particles().size(); }
  // Must stay declared before effect: members are initialised in this order, and the constructor
  // makes the component in this scene.
  SceneFixture fx;
  ParticleSystem& effect;
};

TEST_F(ParticleFixture, BurstsThenEmitsAtItsRateAndParticlesDieAtTheirLifetime) {
  fx.scene.Start();
  EXPECT_TRUE(effect.IsPlaying());
  EXPECT_EQ(Count(), 12u) << "the burst comes when the effect starts";
  fx.Advance(0.4);  // 24 frames: the burst still lives, 12 more from the rate
  EXPECT_NEAR(static_cast<double>(Count()), 24.0, 1.0);
  fx.Advance(0.2);  // the burst has died; the rate keeps 15 alive
  EXPECT_NEAR(static_cast<double>(Count()), 15.0, 1.0);
  for (const Particle& p : effect.particles()) EXPECT_LT(p.age, 0.5f);
  fx.Advance(0.5);  // the cycle is over
  EXPECT_FALSE(effect.IsEmitting());
  // 1.6 seconds in: emission ended at 1.0 and the last particles died by 1.5.
  fx.Advance(0.5);
  EXPECT_EQ(Count(), 0u);
  EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(ParticleFixture, TimeScaleZeroFreezesItAndOneResumesIt) {
  effect.setup.looping = true;
  effect.setup.gravityModifier = 1.0f;
  fx.scene.Start();
  fx.Advance(0.2);
  // A copy, since the component's own list changes as the effect runs on.
  const std::vector<Particle> before = effect.particles();
  fx.scene.time().SetTimeScale(0.0f);
  // Sixty frames are a second, twice the lifetime, so any time leaking through would show in the
  // ages and the count.
  fx.Step(60);
  ASSERT_EQ(Count(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(effect.particles()[i].position, before[i].position);
    EXPECT_EQ(effect.particles()[i].age, before[i].age);
  }
  fx.scene.time().SetTimeScale(1.0f);
  fx.Step(2);
  EXPECT_NE(effect.particles()[0].position, before[0].position);
  EXPECT_GT(Count(), before.size() - 2);
  EXPECT_LT(effect.particles()[0].velocity.y, before[0].velocity.y) << "gravity pulls them down";
}

TEST_F(ParticleFixture, ReactivationRestartsAnEffectThatPlaysOnAwake) {
  fx.scene.Start();
  // The 1 second cycle plus the 0.5 second lifetime of the last particle.
  fx.Advance(1.5);
  EXPECT_FALSE(effect.IsPlaying());
  effect.gameObject().transform().SetPosition(Vec3(0, 0, 30));
  effect.gameObject().SetActive(false);
  EXPECT_EQ(Count(), 0u);
  effect.gameObject().SetActive(true);
  EXPECT_TRUE(effect.IsPlaying());
  ASSERT_EQ(Count(), 12u);
  EXPECT_NEAR(effect.particles()[0].position.z, 30.0f, 0.2f) << "emitted at the new place";
}

TEST_F(ParticleFixture, StopLetsParticlesDieOutAndClearRemovesThem) {
  effect.setup.playOnAwake = false;
  fx.scene.Start();
  EXPECT_FALSE(effect.IsPlaying());
  EXPECT_EQ(Count(), 0u);
  effect.Play();
  effect.Play();  // playing already: no second burst
  EXPECT_EQ(Count(), 12u);
  effect.Stop();
  EXPECT_FALSE(effect.IsPlaying());
  fx.Advance(0.2);
  EXPECT_EQ(Count(), 12u) << "no new particles, the old ones still fly";
  effect.Clear();
  EXPECT_EQ(Count(), 0u);
}

TEST_F(ParticleFixture, SizeAndColourChangeOverLife) {
  effect.setup.startSize = 0.2f;
  effect.setup.endSize = 0.0f;
  effect.setup.startColor = {255, 0, 0, 255};
  effect.setup.endColor = {0, 0, 255, 0};
  Particle halfway;
  halfway.age = 0.25f;
  halfway.lifetime = 0.5f;
  // Age 0.25 of 0.5 is halfway: size 0.2 to 0 gives 0.1, and red to transparent blue gives half of
  // each with half the alpha.
  EXPECT_FLOAT_EQ(effect.SizeOf(halfway), 0.1f);
  EXPECT_EQ(effect.ColorOf(halfway), Vec4(0.5f, 0.0f, 0.5f, 0.5f));
}

}  // namespace
}  // namespace swish::testing
