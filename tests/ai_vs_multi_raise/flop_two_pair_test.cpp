/*
 * Checks the flop decision against several raises for two pair, with top pair and with two lower
 * pair, using the same row format as the other multi-raise tests. Each class has a tolerance in
 * big blinds, noted above its test, and rows probe just above and below it. Other rows cover the
 * twelve-out override, pot-committed raises against the user's lead and the wider margin of the
 * Dead Money personality. AloneFacing and the deadMoney lambdas build setup closures from chip
 * values so rows differ only in those numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/event_state.h"
#include "platform/runtime.h"
#include "tests/ai_vs_multi_raise/multi_raise_fixture.h"

namespace velmora {
namespace {

// Adds nothing to MultiRaiseTest; it only groups these tests under one name.
class FlopMultiRaiseTwoPairTest : public MultiRaiseTest {};

// Seat 3 and the user alone, seat 3 with 200 in this round, facing a raise of `raise`.
std::function<void(Scenario&)> AloneFacing(int32_t raise) {
  // Captures raise by value, since the closure is stored in a row and runs after AloneFacing has
  // returned.
  return [raise](Scenario& s) {
    HeadsUpWithUser(s);
    PutInThisRound(s);
    s.lastRaiseSize = raise;
  };
}

// Expected notes compared exactly; the three strings differ only in their codes, which keeps each
// fold path distinct.
constexpr const char* kLayingDown = ": Laying down big hand (Z0164).";
constexpr const char* kLayingDownMultiway = ": Laying down big hand (Z3065).";
constexpr const char* kNothingIn = ": Laying down big hand (Z0165).";

// Kings and sevens: the tolerance is 35 + 2 x 3 = 41 big blinds.
TEST_F(FlopMultiRaiseTwoPairTest, WithTopPair) {
  // Twelve outs facing 4,200 exceed the 41-big-blind tolerance and raise by the override. Facing
  // 4,100, they fold with the multiway note. With 1,100 behind, the hand calls 1,100. With 50
  // behind, the whole 50 goes in. Kings up with nothing changed call 1,400.
  ExpectFlopRows({
      {"Kc 7s",
       "Kd 7d 2h",
       {"override: twelve outs facing 42",
        [](Scenario& s) {
          Outs(s, 12);
          s.lastRaiseSize = 4200;
        },
        {},
        "Raise",
        ": Tolerance OVERRIDE ... I Have two pair (with top pair), AND I have a GOOD "
        "Flush/Straight DRAW (58452), so I couldn't fold it to tolerance."}},
      {"Kc 7s",
       "Kd 7d 2h",
       {"the same facing 41",
        [](Scenario& s) {
          Outs(s, 12);
          s.lastRaiseSize = 4100;
        },
        {},
        "Fold",
        kLayingDownMultiway}},
      {"Kc 7s",
       "Kd 7d 2h",
       {"pot-committed against the user's lead",
        [](Scenario& s) {
          MostChipsIn(s);
          UserLeads(s);
        },
        {},
        "Raise",
        ": I'm pot-committed on this hand, so going for it against human lead with a draw to "
        "back me up (E0606)."}},
      {"Kc 7s",
       "Kd 7d 2h",
       {"an overbet of 42 at 1.93 without a preflop raise",
        [](Scenario& s) {
          // Without a preflop raise the overbet folds with an empty note. The next row, with the
          // raise, folds with the multiway note.
          s.preflopRaises = 0;
          Facing(s, 2700, 4200);
        },
        {},
        "Fold",
        ""}},
      {"Kc 7s",
       "Kd 7d 2h",
       {"the same after a preflop raise (the exception)",
        [](Scenario& s) { Facing(s, 2700, 4200); },
        {},
        "Fold",
        kLayingDownMultiway}},
      {"Kc 7s",
       "Kd 7d 2h",
       {"three raises", [](Scenario& s) { s.postflopRaises = 3; }, {}, "Fold", kLayingDown}},
      {"Kc 7s",
       "Kd 7d 2h",
       {"alone with nothing in, facing 21",
        [](Scenario& s) {
          HeadsUpWithUser(s);
          s.lastRaiseSize = 2100;
        },
        {},
        "Fold",
        kNothingIn}},
      {"Kc 7s",
       "Kd 7d 2h",
       {"facing 19 with two to act again",
        [](Scenario& s) { s.lastRaiseSize = 1900; },
        {},
        "Fold",
        ""}},
      {"Kc 7s",
       "Kd 7d 2d",
       {"three diamonds and three opponents", [](Scenario&) {}, {}, "Fold", ""}},
      {"Kc 7s",
       "Kd 7d 2h",
       {"eleven big blinds behind",
        [](Scenario& s) { s.seats[2].stack = 1100; },
        {},
        "Call",
        "",
        nullptr,
        1100}},
      {"Kc 7s",
       "Kd 7d 2h",
       {"half a big blind behind: committed, all-in",
        [](Scenario& s) { s.seats[2].stack = 50; },
        {},
        "Call",
        "",
        nullptr,
        50}},
      {"Jc 7s",
       "Jd 7d 2h",
       {"jacks up with the user in and a pot of 24",
        [](Scenario& s) { s.pot = 2400; },
        {},
        "Raise",
        "",
        nullptr,
        10000}},
      {"Kc 7s", "Kd 7d 2h", {"kings up", [](Scenario&) {}, {}, "Call", "", nullptr, 1400}},
      {"Kc 7s",
       "Kd 7d 2h",
       {"the user's seat played by the computer",
        [](Scenario& s) { Personality(s, "Human Player (you)"); },
        {},
        "Fold",
        ""}},
  });
}

TEST_F(FlopMultiRaiseTwoPairTest, WithTopPairDeadMoney) {
  // Returns a setup for a Dead Money seat facing the given pot and raise.
  const auto deadMoney = [](int32_t pot, int32_t raise) {
    return [pot, raise](Scenario& s) {
      Personality(s, "Dead Money");
      Facing(s, pot, raise);
    };
  };
  // Dead Money adds 8 to the 41-big-blind tolerance, so 4,900 calls. 5,000 still calls on a quiet
  // board but folds once a preflop raise has been called.
  ExpectFlopRows({
      {"Kc 7s",
       "Kd 7d 2h",
       {"pot-committed with a gutshot against the user's lead",
        [](Scenario& s) {
          Personality(s, "Dead Money");
          MostChipsIn(s);
          UserLeads(s);
          Gutshot(s);
        },
        {},
        "Raise",
        ": I'm pot-committed on this hand, so going for it against human lead with a draw to "
        "back me up (E51431)."}},
      {"Kc 7s", "Kd 7d 2h", {"within 41 + 8", deadMoney(2700, 4900), {}, "Call", ""}},
      {"Kc 7s",
       "Kd 7d 2h",
       {"above it after a called preflop raise",
        [deadMoney](Scenario& s) {
          deadMoney(2700, 5000)(s);
          // Setting one caller of the preflop raise in udtHand is the only change from the
          // quiet-board row, and it turns the call into a fold.
          After(s, [] { udtHand.lngPreflopRaiseCallers = 1; });
        },
        {},
        "Fold",
        ""}},
      {"Kc 7s", "Kd 7d 2h", {"above it on a quiet board", deadMoney(2700, 5000), {}, "Call", ""}},
  });
}

// Queens and sevens under a king: the tolerance is 28 big blinds.
TEST_F(FlopMultiRaiseTwoPairTest, TwoLowerPair) {
  // The tolerance is 28 big blinds, so twelve outs facing 2,900 raise by the override. Facing
  // 1,300 with nothing in folds with kNothingIn. Alone, facing 850 with nothing in folds silently,
  // while facing 800 with 200 in calls. Nines and sevens under a ten raise 10,000 instead.
  ExpectFlopRows({
      {"Qc 7s",
       "Kd Qd 7h",
       {"override: twelve outs facing 29",
        [](Scenario& s) {
          Outs(s, 12);
          s.lastRaiseSize = 2900;
        },
        {},
        "Raise",
        ": Tolerance OVERRIDE ... I Have two pair (two lower pair), AND I have a GOOD "
        "Flush/Straight DRAW (56781), so I couldn't fold it to tolerance."}},
      {"Qc 7s",
       "Kd Qd 7h",
       {"pot-committed with a gutshot",
        [](Scenario& s) {
          MostChipsIn(s);
          UserLeads(s);
          Gutshot(s);
        },
        {},
        "Raise",
        ": I'm pot-committed on this hand, so going for it against human lead with a draw to "
        "back me up (E0871)."}},
      {"Qc 7s",
       "Kd Qd 7h",
       {"an overbet of 29 at 1.93 without a preflop raise",
        [](Scenario& s) {
          s.preflopRaises = 0;
          Facing(s, 2700, 2900);
        },
        {},
        "Fold",
        ""}},
      {"Qc 7s",
       "Kd Qd 7h",
       {"three raises", [](Scenario& s) { s.postflopRaises = 3; }, {}, "Fold", kLayingDown}},
      {"Qc 7s",
       "Kd Qd 7h",
       {"nothing in, facing 13",
        [](Scenario& s) { s.lastRaiseSize = 1300; },
        {},
        "Fold",
        kNothingIn}},
      {"Qc 7s", "Kd Qd 7h", {"in a crowd", [](Scenario&) {}, {}, "Fold", kLayingDownMultiway}},
      {"Qc 7s",
       "Kd Qd 7h",
       {"alone, nothing in, facing 8.5",
        [](Scenario& s) {
          HeadsUpWithUser(s);
          s.lastRaiseSize = 850;
        },
        {},
        "Fold",
        ""}},
      {"Qc 7s",
       "Kd Qd 7d",
       {"alone on three diamonds facing 29", AloneFacing(2900), {}, "Fold", ""}},
      {"Qc Js",
       "Kd Qd Jh",
       {"alone on three high cards facing 33",
        [](Scenario& s) {
          AloneFacing(3300)(s);
          // Replaces the pot with 8,000 after AloneFacing and keeps the raise of 3,300.
          Facing(s, 8000, 3300);
        },
        {},
        "Fold",
        ""}},
      {"9c 7s",
       "Td 9d 7h",
       {"alone under a ten with a pot of 24", AloneFacing(800), {}, "Raise", "", nullptr, 10000}},
      {"Qc 7s", "Kd Qd 7h", {"alone otherwise", AloneFacing(800), {}, "Call", ""}},
  });
}

TEST_F(FlopMultiRaiseTwoPairTest, TwoLowerPairDeadMoney) {
  const auto deadMoney = [](int32_t pot, int32_t raise) {
    return [pot, raise](Scenario& s) {
      Personality(s, "Dead Money");
      Facing(s, pot, raise);
    };
  };
  // Against a 3,100 pot and a 1,900 raise, roll 50 raises 10,000 and roll 51 calls. With a 3,000
  // pot the same roll 50 only calls, so the raise needs both the pot and the roll.
  const auto bigPot = [](Scenario& s) {
    Personality(s, "Dead Money");
    Facing(s, 3100, 1900);
  };
  ExpectFlopRows({
      {"Qc 7s",
       "Kd Qd 7h",
       {"pot-committed with a gutshot",
        [](Scenario& s) {
          Personality(s, "Dead Money");
          MostChipsIn(s);
          UserLeads(s);
          Gutshot(s);
        },
        {},
        "Raise",
        ": I'm pot-committed on this hand, so going for it against human lead with a draw to "
        "back me up (E0991)."}},
      {"Qc 7s",
       "Kd Qd 7h",
       {"above 28 + 6 at 1.93 without a preflop raise",
        [deadMoney](Scenario& s) {
          // Dead Money's margin gives 28 + 6 = 34 big blinds; 3,500 lies above it, and with no
          // preflop raise the hand folds.
          deadMoney(2700, 3500)(s);
          s.preflopRaises = 0;
        },
        {},
        "Fold",
        ""}},
      {"Qc 7s", "Kd Qd 7h", {"a roll above the gene", bigPot, {51}, "Call", ""}},
      {"Qc 7s",
       "Kd Qd 7h",
       {"a roll at the gene, a big pot and raise", bigPot, {50}, "Raise", "", nullptr, 10000}},
      {"Qc 7s", "Kd Qd 7h", {"a pot of 30", deadMoney(3000, 1900), {50}, "Call", ""}},
  });
}

}  // namespace
}  // namespace velmora
