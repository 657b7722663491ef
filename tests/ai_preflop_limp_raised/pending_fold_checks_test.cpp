// The checks that may still rescue a limper's pending fold, each reached through the grid's
// fold.
#include <gtest/gtest.h>

#include "tests/ai_preflop_limp_raised/limp_raised_table.h"

namespace velmora {
namespace {

using LimpRaisedPendingFold = PreflopCaseTest;

// Notes are expected word for word. kSuitedHead becomes a full note once a case appends its hand
// class in parentheses.
const std::string kPairNote =
    "Seat 5: Special post check: Folding hand turned into a call based on small size of raise (or "
    "pot odds), the fact we're paired, and our position (Pocket Pairs, all sizes).";
const std::string kSuitedHead =
    "Seat 5: Special post check: Folding hand turned into a call based on small size of raise, "
    "the fact we're suited, and our position ";

// Medium pairs fold to a raise above 12 big blinds (here 13).
TEST_F(LimpRaisedPendingFold, BigHandsUnderLargeBlinds) {
  // Each case sets the level and seat 5's stack, then the user raises to 1400. That leaves seat 5
  // 1300 more to call over its 100 limp.
  auto large = [](int32_t level, int32_t stack) {
    return [=](Scenario& s) {
      s.event.level = level;
      Seat(s, 5).stack = stack;
      UserRaisesTo(s, 1400);
    };
  };
  const std::string head =
      "Seat 5: Special: The blinds are too large so I can't lay down big hand to any conditions. ";
  // A 1200 stack is short of the 1300 call, so the call is the whole stack. At 1300 the sevens
  // fold. At level 11 the eights fold, although they reraise at level 12.
  RunLimpRaisedCases({
      {"eights at level 12 reraise",
       "8h 8d",
       large(12, 5000),
       {1},
       "Raise",
       4100,
       {head + "Impending fold to a raise (88766)."}},
      {"sevens with 12 big blinds shove",
       "7h 7d",
       large(12, 1200),
       {},
       "Call",
       1200,
       {head + "Impending fold to an All-in (88765)."}},
      {"sevens with 13 big blinds fold", "7h 7d", large(12, 1300), {}, "Fold", 0},
      {"level 11 folds", "8h 8d", large(11, 5000), {}, "Fold", 0},
  });
}

TEST_F(LimpRaisedPendingFold, TheUsersLargeRaises) {
  // One sized open raise totalling 6 big blinds makes the user's average open 6. The raise to 1100
  // is 10 big blinds over the limp, which leaves a call of 1000.
  auto usual = [](int32_t raiseTo) {
    return [raiseTo](Scenario& s) {
      s.human.lngHumanOpenRaisesSized = 1;
      s.human.lngHumanOpenRaiseSizeSumBB = 6;
      UserRaisesTo(s, raiseTo);
    };
  };
  // The extra 50 in the second case makes a raise of 10.5 big blinds, and that turns the A-Q call
  // into a fold.
  RunLimpRaisedCases({
      {"A-Q calls 10 big blinds",
       "Ah Qd",
       usual(1100),
       {},
       "Call",
       1000,
       {"Seat 5: Special post check: Folding hand turned into a call based on the human's average "
        "raise being higher than what we consider normal (with AK/AQ/AJ) (HR:8874)."}},
      {"A-Q folds to 10.5", "Ah Qd", usual(1150), {}, "Fold", 0},
  });
  // Button 5 puts the blinds on seats 6 and 7, so seat 5 sits on the button.
  RunPreflopCases(kLimpRaised, [](const std::string& cards) { return LimpRaised(cards, 5); },
                  {{"nines acting after the user call",
                    "9h 9d",
                    usual(1100),
                    {},
                    "Call",
                    1000,
                    {"Seat 5: Special post check: Folding hand turned into a call based on the "
                     "human's average raise being higher than what we consider normal (with a "
                     "Pair) (HR:8875)."}}});
}

// K-J folds to 5 big blinds from the cut-off; the pot gives the odds.
TEST_F(LimpRaisedPendingFold, TwoBigCardsWithPotOdds) {
  // The raise to 600 leaves a call of 500, and the pot over 500 gives the odds: 2500 is 5.00, 2495
  // is 4.99 and 2000 is 4.00.
  auto odds = [](int32_t pot, const char* gameType) {
    return [=](Scenario& s) {
      UserRaisesTo(s, 600);
      s.pot = pot;
      s.event.gameType = gameType;
    };
  };
  const std::vector<std::string> note = {
      "Seat 5: Calling Raise after limping, based solely on getting good pot odds on my two big "
      "cards, and raise came from late relatively posiiton (23997)."};
  // In a tournament the hand needs the full 5.00 to call, while in the cash game it calls at 4.00.
  RunCutOffRaiseCases({
      {"5.00 in a tournament", "Kh Jd", odds(2500, "Tournament"), {}, "Call", 500, note},
      {"4.99 in a tournament", "Kh Jd", odds(2495, "Tournament"), {}, "Fold", 0},
      {"4.00 in a cash game", "Kh Jd", odds(2000, "Cash Game"), {}, "Call", 500, note},
  });
}

TEST_F(LimpRaisedPendingFold, PocketPairs) {
  // A raise to 700 is 6 big blinds over the limp and leaves a call of 600. Callers adds the
  // callers count to lastWord.
  auto sixBigBlinds = [](int32_t callers) {
    return [callers](Scenario& s) {
      UserRaisesTo(s, 700);
      Callers(s, callers);
    };
  };
  auto cashOdds = [](int32_t pot) {
    return [pot](Scenario& s) {
      UserRaisesTo(s, 700);
      s.event.gameType = "Cash Game";
      s.pot = pot;
    };
  };
  // At 6 big blinds, one caller turns the fives' fold into a call. The cash eights need pot odds
  // above 3: 1806 / 600 is 3.01, while 1800 / 600 is exactly 3.
  RunCutOffRaiseCases({
      {"fives with a caller of 6 big blinds",
       "5h 5d",
       sixBigBlinds(1),
       {},
       "Call",
       600,
       {kPairNote}},
      {"fives without", "5h 5d", sixBigBlinds(0), {}, "Fold", 0},
      {"cash eights on pot odds 3.01", "8h 8d", cashOdds(1806), {}, "Call", 600, {kPairNote}},
      {"cash eights on pot odds 3.00", "8h 8d", cashOdds(1800), {}, "Fold", 0},
  });
}

TEST_F(LimpRaisedPendingFold, SuitedHandsAgainstASmallRaise) {
  // A raise to 300 is 2 big blinds and leaves a call of 200. RaiseFromEarly marks the raise as
  // coming from early position.
  auto early = [](int32_t raiseTo) {
    return [raiseTo](Scenario& s) {
      UserRaisesTo(s, raiseTo);
      RaiseFromEarly(s);
    };
  };
  // 20 big blinds skip the connector blocks and fold in the closing rule.
  auto minRaise = [](Scenario& s) {
    // The raise to 200 is a minimum raise of 100 over the limp, which is also the call.
    UserRaisesTo(s, 200);
    Seat(s, 5).stack = 2000;
  };
  // A-J suited calls 2 big blinds but folds to 2.2 (a raise to 320). A-5 suited folds to the same
  // raise that A-J calls.
  RunCutOffRaiseCases({
      {"A-J suited against an early 2 big blinds",
       "Ah Jh",
       early(300),
       {},
       "Call",
       200,
       {kSuitedHead + "(suited AK/AQ/AJ/AT (with no early raiser))."}},
      {"A-J suited against 2.2", "Ah Jh", early(320), {}, "Fold", 0},
      {"A-5 suited against an early raise", "Ah 5h", early(300), {}, "Fold", 0},
      {"six-five suited against a minimum raise",
       "6h 5h",
       minRaise,
       {},
       "Call",
       100,
       {kSuitedHead + "(1-Gap Suited Connector)."}},
      {"eight-six suited against a minimum raise",
       "8h 6h",
       minRaise,
       {},
       "Call",
       100,
       {kSuitedHead + "(2-Gap Suited Connector)."}},
  });
}

}  // namespace
}  // namespace velmora
