#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "tests/platform/scene/SceneFixture.h"

namespace swish::testing {
namespace {

// Counts runs of its two call targets.
class Caller : public Component {
 public:
  Caller() {
    RegisterCall("InvokeThrow", [this] { ++throws; });
    RegisterCall("InvokeTick", [this] { ++ticks; });
    RegisterCall("InvokeAgain", [this] {
      ++agains;
      Invoke("InvokeAgain", 0.0f);
    });
  }
  int throws = 0;
  int ticks = 0;
  int agains = 0;
};

struct DelayedCallFixture : ::testing::Test {
  DelayedCallFixture()
      : a(fx.scene.CreateGameObject("a").AddComponent<Caller>()),
        b(fx.scene.CreateGameObject("b").AddComponent<Caller>()) {
    fx.scene.Start();
  }
  SceneFixture fx;
  Caller& a;
  Caller& b;
};

TEST_F(DelayedCallFixture, RunsOnceWhenItsGameTimeHasComeAndNotBefore) {
  a.Invoke("InvokeThrow", 0.5f);
  fx.Advance(0.45);
  EXPECT_EQ(a.throws, 0);
  fx.Advance(0.06);
  EXPECT_EQ(a.throws, 1);
  fx.Advance(2.0);
  EXPECT_EQ(a.throws, 1);
}

TEST_F(DelayedCallFixture, SeveralPendingCallsOfOneNameEachRunOnce) {
  a.Invoke("InvokeThrow", 0.1f);
  a.Invoke("InvokeThrow", 0.2f);
  a.Invoke("InvokeThrow", 0.2f);
  EXPECT_TRUE(a.IsInvoking("InvokeThrow"));
  fx.Advance(0.5);
  EXPECT_EQ(a.throws, 3);
  EXPECT_FALSE(a.IsInvoking("InvokeThrow"));
}

TEST_F(DelayedCallFixture, CancelTouchesOnlyThatComponentsCallsOfThatName) {
  a.Invoke("InvokeThrow", 0.1f);
  a.Invoke("InvokeThrow", 0.3f);
  a.Invoke("InvokeTick", 0.1f);
  b.Invoke("InvokeThrow", 0.1f);
  a.CancelInvoke("InvokeThrow");
  fx.Advance(1.0);
  EXPECT_EQ(a.throws, 0);
  EXPECT_EQ(a.ticks, 1);
  EXPECT_EQ(b.throws, 1);
}

TEST_F(DelayedCallFixture, RepeatingCallRunsEveryPeriodUntilCancelled) {
  a.InvokeRepeating("InvokeTick", 0.5f, 0.25f);
  fx.Advance(1.01);  // due at 0.5, 0.75, 1.0
  EXPECT_EQ(a.ticks, 3);
  a.CancelInvoke("InvokeTick");
  fx.Advance(1.0);
  EXPECT_EQ(a.ticks, 3);
}

TEST_F(DelayedCallFixture, TimeScaleZeroFreezesPendingCalls) {
  a.Invoke("InvokeThrow", 0.2f);
  fx.scene.time().SetTimeScale(0.0f);
  fx.Step(600);
  EXPECT_EQ(a.throws, 0);
  EXPECT_EQ(fx.scene.time().DeltaTime(), 0.0f);
  fx.scene.time().SetTimeScale(1.0f);
  fx.Advance(0.25);
  EXPECT_EQ(a.throws, 1);
}

TEST_F(DelayedCallFixture, CallsOfADestroyedComponentAreDropped) {
  a.Invoke("InvokeThrow", 0.1f);
  a.InvokeRepeating("InvokeTick", 0.1f, 0.1f);
  fx.scene.Destroy(a.gameObject());
  fx.Advance(1.0);  // would crash under the sanitizers if a call outlived its component
  EXPECT_EQ(fx.scene.scheduler().PendingCount(), 0u);
}

TEST_F(DelayedCallFixture, ZeroDelayCallWaitsWhileTimeIsFrozen) {
  fx.scene.time().SetTimeScale(0.0f);
  fx.Step();
  a.Invoke("InvokeThrow", 0.0f);
  fx.Step(10);
  EXPECT_EQ(a.throws, 0);
  fx.scene.time().SetTimeScale(1.0f);
  fx.Step();
  EXPECT_EQ(a.throws, 1);
}

TEST_F(DelayedCallFixture, ACallThatSchedulesItselfWithNoDelayRunsOncePerFrame) {
  a.Invoke("InvokeAgain", 0.0f);
  fx.Step(3);
  EXPECT_EQ(a.agains, 3);
}

TEST_F(DelayedCallFixture, UnknownNameAndImpossibleTimesFailLoudly) {
  EXPECT_THROW(a.Invoke("InvokeNothing", 1.0f), std::logic_error);
  EXPECT_THROW(a.InvokeRepeating("Reset", 1.0f, 1.0f), std::logic_error);
  EXPECT_THROW(a.Invoke("InvokeThrow", std::nanf("")), std::invalid_argument);
  EXPECT_THROW(a.Invoke("InvokeThrow", INFINITY), std::invalid_argument);
  EXPECT_THROW(a.InvokeRepeating("InvokeTick", 0.0f, 0.0f), std::invalid_argument);
  // A bad call leaves the good ones running.
  a.Invoke("InvokeThrow", 0.1f);
  fx.Advance(0.2);
  EXPECT_EQ(a.throws, 1);
}

}  // namespace
}  // namespace swish::testing
