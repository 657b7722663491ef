/*
 * Covers the checks that can turn a settled fold into a call or a raise: blinds too large for the
 * stack, the user's oversized raises, two big cards at good pot odds, and pairs and suited hands
 * against small raises. Most helpers build a hand that its own block folds, then vary one input so
 * Check sees the rule both fire and stay off. The inputs varied are stack, level, raise size, pot,
 * raiser or folded seats. Seat 8 posts no blind, so its calls equal the full raise.
 */
#include <gtest/gtest.h>

#include "tests/ai_preflop_single_raised/single_raised_spot.h"

namespace velmora {
namespace {

using PendingFoldChecksTest = SingleRaisedTest;

// Seat 8 (code 3) holds a pair that goes on from its block against a raise to 1100 and would
// fold.
Scenario LargeRaise(const char* cards, int32_t stack, int32_t level) {
  // Seat 8 posted nothing, so its to-call is the full 1100.
  Scenario s = Raised({.acting = 8, .cards = cards, .raiseTo = 1100});
  // seats is zero-based, so index 7 holds seat 8's stack.
  s.seats[7].stack = stack;
  // The blinds-too-large check fires at level 12 in the cases below and stays off at 11.
  s.event.level = level;
  return s;
}

TEST_F(PendingFoldChecksTest, BlindsTooLarge) {
  const std::string shove =
      "Seat 8: Special: The blinds are too large so I can't lay down big hand to any conditions. "
      "Impending fold to an All-in (88763).";
  const std::string raise =
      "Seat 8: Special: The blinds are too large so I can't lay down big hand to any conditions. "
      "Impending fold to a raise (88764).";
  // With 1200 chips against a raise to 1100, the note names an all-in and the whole 1200 goes in.
  Check({"queens with 12 big blinds shove",
         LargeRaise("Qh Qd", 1200, 12),
         {},
         "Raise",
         1200,
         {shove}});
  // With 13 or 14 big blinds the check reraises; only the exit's all-in threshold makes it the
  // whole stack.
  Check({"queens with 13 big blinds reraise",
         LargeRaise("Qh Qd", 1300, 12),
         {0.0},
         "Raise",
         1300,
         {raise}});
  // Fives at 14 big blinds still reraise with the whole 1400, under the raise note.
  Check({"fives with 14 big blinds reraise",
         LargeRaise("5h 5d", 1400, 12),
         {0.0},
         "Raise",
         1400,
         {raise}});
  // At 15 big blinds the check no longer fires, and the fives' fold stands.
  Check({"fives with 15 big blinds fold", LargeRaise("5h 5d", 1500, 12), {}, "Fold", 0});
  // Level 11 keeps the check off even for queens with 13 big blinds.
  Check({"queens at level 11 fold", LargeRaise("Qh Qd", 1300, 11), {}, "Fold", 0});
  // With 8000 chips at level 12 the check fires, but the reraise is three times 1100, which is
  // 3300, not the stack.
  Scenario deep = Raised({.acting = 8, .cards = "Qh Qd", .raiseTo = 1100});
  deep.seats[7].stack = 8000;
  deep.event.level = 12;
  Check({"a raise small against the stack stays a raise", deep, {0.0}, "Raise", 3300, {raise}});
}

// The user raised from the button to `raiseTo`; his two sized open raises average 6 big blinds.
Scenario UsersRaise(const char* cards, int32_t raiseTo, int32_t sized = 2) {
  // Seat 8 is not a blind, so its call equals raiseTo.
  Scenario s = Raised({.acting = 8, .cards = cards, .raiser = 1, .raiseTo = raiseTo});
  s.human.lngHumanOpenRaisesSized = sized;
  // The sum over the count gives an average of 6 big blinds. A count of 0 gives no average, and
  // the last case shows the fold standing.
  s.human.lngHumanOpenRaiseSizeSumBB = 6 * sized;
  return s;
}

TEST_F(PendingFoldChecksTest, TheUsersBigRaises) {
  // 800 is 7 big blinds over the blind, above the user's average of 6, and A-Q calls the whole
  // 800.
  Check({"A-Q calls 7 big blinds",
         UsersRaise("Ah Qd", 800),
         {},
         "Call",
         800,
         {"Seat 8: Special post check: Folding hand turned into a call based on the human's "
          "average raise being higher than what we consider normal (with AK/AQ) (HR:8872)."}});
  // Button on seat 7: the user raised from code 7 and seat 5 (code 3) acts after him.
  Scenario pair = Raised({.acting = 5, .cards = "5h 5d", .raiser = 1, .raiseTo = 800, .button = 7});
  pair.human.lngHumanOpenRaisesSized = 2;
  pair.human.lngHumanOpenRaiseSizeSumBB = 12;
  Check({"fives acting after the user call 7 big blinds",
         pair,
         {},
         "Call",
         800,
         {"Seat 5: Special post check: Folding hand turned into a call based on the human's "
          "average raise being higher than what we consider normal (with a Pair) (HR:8873)."}});
  // 950 is 8.5 big blinds, and A-Q folds, so the call stops somewhere above 7 big blinds.
  Check({"A-Q folds to 8.5 big blinds", UsersRaise("Ah Qd", 950), {}, "Fold", 0});
  Check({"no sized raise", UsersRaise("Ah Qd", 800, 0), {}, "Fold", 0});
}

// Seat 8 folds K-J offsuit to a raise of 2 big blinds; the pot is set for the odds.
Scenario Odds(int32_t pot, int32_t raiser = 6) {
  // Seat 8 calls the full 300, so pot odds here are pot / 300.
  Scenario s = Raised({.acting = 8, .cards = "Kh Jd", .raiser = raiser});
  s.pot = pot;
  return s;
}

TEST_F(PendingFoldChecksTest, TwoBigCardsAndPotOdds) {
  const std::vector<std::string> note = {
      "Seat 8: Calling Raise based solely on getting good pot odds on my two big cards, and the "
      "raiser was not from EARLY (22374)."};
  // 1500 / 300 = 5.00 meets the bound.
  Check({"5.00 calls", Odds(1500), {}, "Call", 300, note});
  // 1497 / 300 = 4.99 falls short.
  Check({"4.99 folds", Odds(1497), {}, "Fold", 0});
  // Seat 5 raising counts as early and blocks the call even at 5.00.
  Check({"never against an early raiser", Odds(1500, 5), {}, "Fold", 0});
  // At nine seats the small blind has code 9: its raise counts as early here.
  Check({"nor against the small blind", Odds(1500, 2), {}, "Fold", 0});
  // 1200 / 300 = 4.00 already calls once the game type is a cash game.
  Scenario cash = Odds(1200);
  cash.event.gameType = "Cash Game";
  Check({"4.00 calls in a cash game", cash, {}, "Call", 300, note});
}

// Seat 5 (code 6) has fours behind an early limper (seat 4) and folds them in its block.
Scenario Fours(int32_t raiseTo) {
  // Seat 4 limped before seat 6 raised, so seat 5 faces the raise behind a limper, and its call
  // equals raiseTo.
  return Raised({.acting = 5, .cards = "4h 4d", .raiseTo = raiseTo, .limpers = {4}});
}

TEST_F(PendingFoldChecksTest, PocketPairs) {
  // 250 is 1.5 big blinds over the blind, and the fours call.
  Check({"1.5 big blinds call",
         Fours(250),
         {},
         "Call",
         250,
         {"Seat 5: Special post check: Folding hand turned into a call based on small size of "
          "raise (or pot odds), the fact we're paired, and our position (Pocket Pairs, all sizes) "
          "(7444)."}});
  // 550 is 4.5 big blinds, and the fold stands.
  Check({"4.5 big blinds fold", Fours(550), {}, "Fold", 0});
}

TEST_F(PendingFoldChecksTest, SuitedHandsAgainstSmallRaises) {
  // A raise to 200 is one big blind over, so the big blind adds only 100.
  Check({"a suited ace in the big blind calls a minimum raise",
         Raised({.acting = 3, .cards = "Ah 5h", .raiseTo = 200}),
         {},
         "Call",
         100,
         {"Seat 3: Special post check: Folding hand turned into a call based on small size of "
          "raise, the fact we're suited, and our position (Suited Ace, all sizes) (21665)."}});
  // Seat 5's early raise keeps the ace-five fold even at that minimum.
  Check({"not against an early raise",
         Raised({.acting = 3, .cards = "Ah 5h", .raiser = 5, .raiseTo = 200}),
         {},
         "Fold",
         0});
  // Suited A-J calls the early raise of 1.5 big blinds that ace-five could not.
  Check({"suited ace-jack against an early raise",
         Raised({.acting = 3, .cards = "Ah Jh", .raiser = 5, .raiseTo = 250}),
         {},
         "Call",
         150,
         {"Seat 3: Special post check: Folding hand turned into a call based on small size of "
          "raise, the fact we're suited, and our position (suited AK/AQ/AJ/AT (with no early "
          "raiser)) (89807)."}});
  // Seat 8 adds the full 200, having posted nothing.
  Check({"a suited connector against a minimum raise",
         Raised({.acting = 8, .cards = "Th 9h", .raiseTo = 200}),
         {},
         "Call",
         200,
         {"Seat 8: Special post check: Folding hand turned into a call based on small size of "
          "raise, the fact we're suited, and our position (1-Gap Suited Connector) (75532)."}});
  Check({"a suited one-gapper against a minimum raise",
         Raised({.acting = 8, .cards = "Th 8h", .raiseTo = 200}),
         {},
         "Call",
         200,
         {"Seat 8: Special post check: Folding hand turned into a call based on small size of "
          "raise, the fact we're suited, and our position (2-Gap Suited Connector) (88712)."}});
  // With seat 1, the user, folded, the one-gapper call does not fire, so that call needs the user
  // still in the hand.
  Check({"a one-gapper with the user gone",
         Raised({.acting = 8, .cards = "Th 8h", .raiseTo = 200, .folded = {1}}),
         {},
         "Fold",
         0});
}

}  // namespace
}  // namespace velmora
