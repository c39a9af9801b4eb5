#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "tests/platform/scene/SceneFixture.h"

namespace swish::testing {
namespace {

// Counts runs of its calls.
class Caller : public Component {
 public:
  int throws = 0;
  int ticks = 0;
  int agains = 0;
  DelayedCall invokeThrow{*this, "InvokeThrow", [this] { ++throws; }};
  DelayedCall invokeTick{*this, "InvokeTick", [this] { ++ticks; }};
  // Schedules itself again with no delay each time it runs.
  DelayedCall invokeAgain{*this, "InvokeAgain", [this] {
                            ++agains;
                            invokeAgain.After(0.0f);
                          }};
};

// Scheduling goes through a handle only: no operation of a component takes a call's name.
template <class C>
concept InvokesByName = requires(C c, const char* name) {
  c.Invoke(name, 1.0f);
};
template <class C>
concept RepeatsByName = requires(C c, const char* name) {
  c.InvokeRepeating(name, 1.0f, 1.0f);
};
template <class C>
concept CancelsByName = requires(C c, const char* name) {
  c.CancelInvoke(name);
};
template <class C>
concept AsksByName = requires(C c, const char* name) {
  c.IsInvoking(name);
};
static_assert(!InvokesByName<Caller> && !RepeatsByName<Caller> && !CancelsByName<Caller> &&
              !AsksByName<Caller>);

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
  a.invokeThrow.After(0.5f);
  fx.Advance(0.45);
  EXPECT_EQ(a.throws, 0);
  fx.Advance(0.06);
  EXPECT_EQ(a.throws, 1);
  fx.Advance(2.0);
  EXPECT_EQ(a.throws, 1);
}

TEST_F(DelayedCallFixture, SeveralPendingCallsOfOneNameEachRunOnce) {
  a.invokeThrow.After(0.1f);
  a.invokeThrow.After(0.2f);
  a.invokeThrow.After(0.2f);
  EXPECT_TRUE(a.invokeThrow.Pending());
  fx.Advance(0.5);
  EXPECT_EQ(a.throws, 3);
  EXPECT_FALSE(a.invokeThrow.Pending());
}

TEST_F(DelayedCallFixture, CancelTouchesOnlyThatComponentsCallsOfThatName) {
  a.invokeThrow.After(0.1f);
  a.invokeThrow.After(0.3f);
  a.invokeTick.After(0.1f);
  b.invokeThrow.After(0.1f);
  a.invokeThrow.Cancel();
  fx.Advance(1.0);
  EXPECT_EQ(a.throws, 0);
  EXPECT_EQ(a.ticks, 1);
  EXPECT_EQ(b.throws, 1);
}

TEST_F(DelayedCallFixture, RepeatingCallRunsEveryPeriodUntilCancelled) {
  a.invokeTick.Repeat(0.5f, 0.25f);
  fx.Advance(1.01);  // due at 0.5, 0.75, 1.0
  EXPECT_EQ(a.ticks, 3);
  a.invokeTick.Cancel();
  fx.Advance(1.0);
  EXPECT_EQ(a.ticks, 3);
}

TEST_F(DelayedCallFixture, CancelledCallsDoNotPileUpInTheQueue) {
  b.invokeThrow.After(0.5f);
  b.invokeTick.Repeat(0.25f, 0.25f);
  // A timeout pushed back every frame, as a component does while the player keeps aiming.
  for (int frame = 0; frame < 2000; ++frame) {
    a.invokeThrow.Cancel();
    a.invokeThrow.After(60.0f);
    if (frame % 2 == 0) fx.Step();
  }
  EXPECT_EQ(fx.scene.scheduler().PendingCount(), 2u);  // a's timeout and b's tick
  EXPECT_LE(fx.scene.scheduler().QueueSize(), 4u);
  EXPECT_TRUE(a.invokeThrow.Pending());
  EXPECT_EQ(b.throws, 1) << "the other calls survive the clean-ups";
  EXPECT_EQ(b.ticks, 66);  // 1000 frames = 16.67 s, a tick every 0.25 s from 0.25 s
  fx.Advance(60.0);
  EXPECT_EQ(a.throws, 1);
}

TEST_F(DelayedCallFixture, TimeScaleZeroFreezesPendingCalls) {
  a.invokeThrow.After(0.2f);
  fx.scene.time().SetTimeScale(0.0f);
  fx.Step(600);
  EXPECT_EQ(a.throws, 0);
  EXPECT_EQ(fx.scene.time().DeltaTime(), 0.0f);
  fx.scene.time().SetTimeScale(1.0f);
  fx.Advance(0.25);
  EXPECT_EQ(a.throws, 1);
}

TEST_F(DelayedCallFixture, CallsOfADestroyedComponentAreDropped) {
  a.invokeThrow.After(0.1f);
  a.invokeTick.Repeat(0.1f, 0.1f);
  fx.scene.Destroy(a.gameObject());
  fx.Advance(1.0);  // would crash under the sanitizers if a call outlived its component
  EXPECT_EQ(fx.scene.scheduler().PendingCount(), 0u);
}

TEST_F(DelayedCallFixture, ImpossibleTimeScalesAreRefusedAndTimeGoesOn) {
  a.invokeThrow.After(0.2f);
  fx.scene.time().SetTimeScale(0.5f);
  for (float scale : {std::nanf(""), INFINITY, -INFINITY, -1.0f, -1e-9f}) {
    EXPECT_THROW(fx.scene.time().SetTimeScale(scale), std::invalid_argument) << scale;
    EXPECT_EQ(fx.scene.time().TimeScale(), 0.5f);
  }
  fx.Advance(0.25);
  EXPECT_EQ(a.throws, 1);
}

// On its OnDestroy, schedules a call on another component that is being destroyed with it.
class LateScheduler : public Component {
 public:
  Caller* other = nullptr;
  void OnDestroy() override { other->invokeThrow.After(0.0f); }
};

TEST_F(DelayedCallFixture, ACallScheduledOnADoomedComponentAfterItsOnDestroyIsDropped) {
  auto& late = fx.scene.CreateGameObject("late").AddComponent<LateScheduler>();
  late.other = &a;
  fx.scene.Destroy(a.gameObject());  // a hears its hooks first, then late schedules on it
  fx.scene.Destroy(late.gameObject());
  fx.Step(3);  // the sanitizers would catch a call that outlived its component
  EXPECT_EQ(fx.scene.scheduler().PendingCount(), 0u);
}

TEST_F(DelayedCallFixture, ZeroDelayCallWaitsWhileTimeIsFrozen) {
  fx.scene.time().SetTimeScale(0.0f);
  fx.Step();
  a.invokeThrow.After(0.0f);
  fx.Step(10);
  EXPECT_EQ(a.throws, 0);
  fx.scene.time().SetTimeScale(1.0f);
  fx.Step();
  EXPECT_EQ(a.throws, 1);
}

TEST_F(DelayedCallFixture, ACallThatSchedulesItselfWithNoDelayRunsOncePerFrame) {
  a.invokeAgain.After(0.0f);
  fx.Step(3);
  EXPECT_EQ(a.agains, 3);
}

TEST_F(DelayedCallFixture, CancelInvokeDropsEveryCallOfThatComponentOnly) {
  a.invokeThrow.After(0.1f);
  a.invokeTick.Repeat(0.1f, 0.1f);
  b.invokeThrow.After(0.1f);
  a.CancelInvoke();
  EXPECT_FALSE(a.invokeThrow.Pending());
  EXPECT_FALSE(a.invokeTick.Pending());
  fx.Advance(0.5);
  EXPECT_EQ(a.throws + a.ticks, 0);
  EXPECT_EQ(b.throws, 1);
}

// Two handles that would share a cancel key.
class TwinCaller : public Component {
 public:
  DelayedCall first{*this, "InvokeThrow", [] {}};
  DelayedCall second{*this, "InvokeThrow", [] {}};
};

TEST_F(DelayedCallFixture, ASharedNameAndImpossibleTimesFailLoudly) {
  EXPECT_THROW(fx.scene.CreateGameObject("twins").AddComponent<TwinCaller>(), std::logic_error);
  EXPECT_THROW(a.invokeThrow.After(std::nanf("")), std::invalid_argument);
  EXPECT_THROW(a.invokeThrow.After(INFINITY), std::invalid_argument);
  EXPECT_THROW(a.invokeTick.Repeat(0.0f, 0.0f), std::invalid_argument);
  EXPECT_THROW(a.invokeTick.Repeat(0.0f, 1e-6f), std::invalid_argument);
  EXPECT_THROW(a.invokeTick.Repeat(NAN, 1.0f), std::invalid_argument);
  // A bad call leaves the good ones running.
  a.invokeThrow.After(0.1f);
  fx.Advance(0.2);
  EXPECT_EQ(a.throws, 1);
  EXPECT_EQ(a.ticks, 0);
}

}  // namespace
}  // namespace swish::testing
