/*
 * Tests the clock sources and WaitUntil. Timer reads an installed FakeClock until it goes out of
 * scope, and Now reads a date source until ResetRuntime removes it. WaitUntil returns true as soon
 * as done holds, calls the yield hook between checks, and with a FakeClock jumps the clock to the
 * deadline. It returns false at once while waits are cancelled, raises errInvalidProcedureCall
 * when nothing could ever end a headless wait, and hands the whole wait to an installed wait hook.
 */
#include <gtest/gtest.h>

#include "platform/fake_clock.h"
#include "platform/runtime.h"
#include "runtime_fixture.h"

namespace velmora {
namespace {

using ClockTest = RuntimeTest;
using WaitTest = RuntimeTest;

TEST_F(ClockTest, TimerAndNowReadTheInstalledSources) {
  {
    FakeClock clock(100);
    EXPECT_EQ(Timer(), 100);
    clock.Advance(2.5);
    EXPECT_EQ(Timer(), 102.5);
  }
  const double system = Timer();
  EXPECT_GE(system, 0);
  // Once the fake clock is gone, Timer counts seconds since midnight, so the value lies in [0,
  // 86400).
  EXPECT_LT(system, 86400);

  SetDateSource([] { return DateValue{2026, 12, 5, 9, 7, 30}; });
  EXPECT_EQ(Format(Now(), "Short Date"), "12/5/2026");
  ResetRuntime();
  // ResetRuntime removes the date source, so Now returns to the system date.
  EXPECT_GE(Now().year, 2024);
}

TEST_F(WaitTest, DoneAtOnceReturnsWithoutYielding) {
  int yields = 0;
  // The first hook is called between checks; nullptr leaves the second hook, the one that does the
  // waiting itself, unset.
  SetWaitHooks({[&] { ++yields; }, nullptr});
  EXPECT_TRUE(WaitUntil([] { return true; }));
  EXPECT_EQ(yields, 0);
}

TEST_F(WaitTest, EndsAtTheDeadlineByMovingTheFakeClock) {
  FakeClock clock(50);
  int yields = 0;
  SetWaitHooks({[&] { ++yields; }, nullptr});
  // The wait yields once and then moves the fake clock straight to the deadline of 53.5 instead of
  // spinning.
  EXPECT_FALSE(WaitUntil([] { return false; }, 53.5));
  EXPECT_EQ(clock.Now(), 53.5);
  EXPECT_EQ(yields, 1);
  EXPECT_FALSE(WaitUntil([] { return false; }, 10));  // deadline already past
}

TEST_F(WaitTest, EndsWhenTheDoEventsHookMakesItDone) {
  FakeClock clock(0);
  int presses = 0;
  SetWaitHooks({[&] {
                  ++presses;
                  clock.Advance(1);
                },
                nullptr});
  // Each yield advances the clock by one second, so the third press meets done at time 3, before
  // the deadline of 10.
  EXPECT_TRUE(WaitUntil([&] { return presses == 3; }, 10));
  EXPECT_EQ(clock.Now(), 3);
}

TEST_F(WaitTest, EndsWhenCancelledUntilTheCancelIsReset) {
  FakeClock clock(0);
  SetWaitHooks({[] { CancelWaits(); }, nullptr});
  // The cancel stays in force: later waits return false without moving the clock until
  // ResetWaitCancel, after which the wait runs to its deadline of 5.
  EXPECT_FALSE(WaitUntil([] { return false; }));
  EXPECT_TRUE(WaitsCancelled());
  EXPECT_EQ(clock.Now(), 0);
  SetWaitHooks({});
  EXPECT_FALSE(WaitUntil([] { return false; }, 5));
  EXPECT_EQ(clock.Now(), 0);
  ResetWaitCancel();
  EXPECT_FALSE(WaitsCancelled());
  EXPECT_FALSE(WaitUntil([] { return false; }, 5));
  EXPECT_EQ(clock.Now(), 5);
}

TEST_F(WaitTest, HeadlessWaitThatNothingCanEndRaises) {
  // With no deadline and no hooks, or with a clock that nothing advances, the wait could never
  // end, so it raises instead.
  EXPECT_EQ(ErrorNumberOf([] { WaitUntil([] { return false; }); }), errInvalidProcedureCall);
  SetClock([] { return 10.0; });  // a test clock nobody moves
  EXPECT_EQ(ErrorNumberOf([] { WaitUntil([] { return false; }, 20); }), errInvalidProcedureCall);
}

TEST_F(WaitTest, InstalledWaitHookDoesTheWaiting) {
  double seenDeadline = 0;
  bool flag = false;
  // The installed hook receives the done test and the deadline, and its return value becomes
  // WaitUntil's result.
  SetWaitHooks({nullptr, [&](const std::function<bool()>& done, double deadline) {
                  seenDeadline = deadline;
                  flag = true;
                  return done();
                }});
  EXPECT_TRUE(WaitUntil([&] { return flag; }, 12.5));
  EXPECT_EQ(seenDeadline, 12.5);
  CancelWaits();
  flag = false;
  seenDeadline = 0;
  EXPECT_FALSE(WaitUntil([&] { return flag; }, 20));
  EXPECT_EQ(seenDeadline, 0);  // a cancelled wait does not reach the window system
}

}  // namespace
}  // namespace velmora
