/*
 * Checks the heads-up river first action, where every case expects either a check or a bet. Each
 * test passes kRiver and a list of cases to RunHeadsUpCases. A case gives a spot (cards, board,
 * stack, plan, personality, raises, checked streets), the Rnd values to script, and the expected
 * action, amount, notes, number of values drawn and the plan left afterwards. The helpers below
 * return or run hooks that the spots chain through `more` with AndThen. They set the pot, the
 * user's skill, the last aggressor and a pocket pair's full house before the decision is made.
 */
#include <gtest/gtest.h>

#include "tests/ai_headsup_postflop/first_action_scenarios.h"

namespace velmora {
namespace {

using RiverFirstActionTest = HeadsUpVsBetTest;

// This is the procedure name every case list in this file is run against.
const char* const kRiver = "DecideHeadsUpRiverFirstAction";
// A five-card river with no pair and no three cards of one suit. Most cases use it so that the
// hole cards, the plan and the betting history decide the action rather than the board's texture.
const char* const kDryRiver = "Kd 9h 6c 3d 2s";

// Records seat 1 as the last aggressor; in every helper here the computer's seat is seat 2. The
// bluff cases combine it with a button or big-blind position for a user who led the betting
// earlier.
void UserLeadsTheBetting() {
  udtHand.lngLastAggressorSeat = 1;
}
// The evaluator leaves a pocket pair under board trips to the board; these cases credit the
// full house to the seat to reach its rule.
void PairPlaysWithBoardTrips() {
  // Takes a reference so the two edits land in the seat record the decision reads, not in a copy.
  SeatRecord& seat = udtSeats.at(2);
  // Copies the full hand value into the seat's own value, so the full house counts as the seat's
  // hand. With this, the two GridFromTrips cases under board trips reach the full-house rule and
  // bet 600 and 900.
  seat.dblOwnHandValue = seat.dblHandValue;
  seat.lngHoleCardsUsed = 1;
}
// Returns a hook rather than setting the pot at once. The lambda copies chips, so it can still set
// the pot when the scenario runs it after Pot has returned. Pot(2400) gives the 24 big blind pot
// the Dead Money set pushes into.
std::function<void()> Pot(int32_t chips) {
  return [chips] { udtHand.lngPot = chips; };
}
// Follows the same hook pattern for the user's skill level. The cases use 3 for the third-heart
// bluff into a skilled user and 2 for the fourth-heart bluff made with a lower pair.
std::function<void()> UserSkill(int32_t level) {
  return [level] { udtPreferences.lngHumanPlayerSkillLevel = level; };
}

// Plans from earlier streets, the short-stack push and the bluffs, in their order.
TEST_F(RiverFirstActionTest, PlansAndBluffs) {
  // clang-format off
  RunHeadsUpCases(kRiver, {
      {"a pair with 8 big blinds pushes without a note",
       {.cards = "Kc Td", .board = kDryRiver, .stack = 800}, {}, {"Bet", 800}},
      {"a check-and-call plan with top pair checks and stays",
       {.cards = "Kc Td", .board = kDryRiver, .plan = "CheckAndCallMaxPercentile110"},
       {}, {"Check", 0, {Note(": Special play 'Check and call (any kind)', could be to human or "
                              "another AI player (HU:3341).")}, 0,
            "CheckAndCallMaxPercentile110"}},
      {"below top pair the plan is cancelled and the rules go on",
       {.cards = "9c 8d", .board = kDryRiver, .plan = "CheckAndCallMaxPercentile110"},
       {}, {"Check", 0, {Note(": I was using Special play 'Check and call (all kinds)', but have "
            "fallen below Top Pair in strength, so I'm cancelling the 'Check and Call' mode so we "
            "don't keep calling big bets with weak hands (HU:44502). Is that okay under "
            "circumstances?")}}},
      {"on the button the plan from the turn bluffs after the user checked",
       {.cards = "Jc 8d", .board = kDryRiver, .plan = "BluffingTheCallRiver",
        .more = UserLeadsTheBetting},
       {kLowestShare}, {"Bet", 700, {Note(": Special play 'Bluffing the Call'. This is a major "
            "bluff after human has checked on the end (HU:5221).")}, 1, "BluffingTheCallRiver"}},
      {"first to act, a plan left on the flop bluffs on a roll at most the gene",
       {.cards = "Jc 8d", .board = kDryRiver, .plan = "BluffingTheCallTurn",
        .more = AndThen(ComputerInBigBlind, UserLeadsTheBetting)},
       Draws({50}, {kLowestShare}), {"Bet", 700, {Note(": Special play 'Bluffing the Call'. This "
            "is a rare River bluff in the human's face after bluiffing the call on the Turn "
            "(HU:524).")}, 2, "BluffingTheCallTurn"}},
      {"above the gene the plan is cleared and high card checks",
       {.cards = "Jc 8d", .board = kDryRiver, .plan = "BluffingTheCallRiver",
        .more = AndThen(ComputerInBigBlind, UserLeadsTheBetting)},
       Rolls({51}), {"Check", 0, {}, 1}},
      {"an Aggressive seat bluffs the fourth heart on the river whatever the roll",
       {.cards = "Jc 9d", .board = "Kh 8h 2h 4d 6h", .personality = "Aggressive"},
       Draws({100}, {kLowestShare}), {"Bet", 700, {Note(": Bluffing to represent the 4th flush "
            "card hitting the River (HU:38902).")}, 2}},
      {"on the button a board of two pairs is bluffed on a roll of 65",
       {.cards = "Jc 8d", .board = "Kd Kh 6c 6d 2s"},
       Draws({65}, {kLowestShare}), {"Bet", 800, {Note(": Bluffing the two pair on board "
            "(HU:8902).")}, 2}},
      {"on the button after a bet turn without raises a dry board is bluffed",
       {.cards = "Jc 8d", .board = kDryRiver},
       {kLowestShare}, {"Bet", 500, {Note(": Bluffing after human checked river, and there have "
            "been no postflop raises, and board looks like he might have missed draw "
            "(HU:67892).")}, 1}},
      {"first to act, the third heart on the river bluffs a skilled user on half the gene",
       {.cards = "Jc 8d", .board = "Kh 9h 6c 3d 2h",
        .more = AndThen(ComputerInBigBlind, UserSkill(3))},
       Draws({25}, {kLowestShare}), {"Bet", 700, {Note(": Bluffing into a good human player to "
            "represent the third flush card that just hit River (HU:7903).")}, 2}},
      {"after a third raise preflop a seat without a hand checks at once",
       {.cards = "Jc 8d", .board = "Kh 8h 2h 4d 6h", .personality = "Aggressive",
        .preflopRaises = 3}, {}, {"Check", 0}},
      {"both earlier streets checked around: a bet without a roll",
       {.cards = "Jc 8d", .board = kDryRiver, .flopChecked = true, .turnChecked = true},
       {kLowestShare}, {"Bet", 700, {}, 1}},
      {"a Dead Money seat with a gene of 25 does not bet two checked streets",
       {.cards = "Jc 8d", .board = kDryRiver, .personality = "Dead Money", .gene = 25,
        .flopChecked = true, .turnChecked = true},
       Rolls({26, 16}), {"Check", 0, {}, 2}},
  });
  // clang-format on
}

// High card, pairs and two pair.
TEST_F(RiverFirstActionTest, GridToTwoPair) {
  // clang-format off
  RunHeadsUpCases(kRiver, {
      {"top pair after three raises checks to call up to 70 %",
       {.cards = "Kc Td", .board = kDryRiver, .postflopRaises = 3},
       {}, {"Check", 0, {}, 0, "CheckAndCallMaxPercentile070"}},
      {"top queens after two raises: the 75 % plan",
       {.cards = "Qc Td", .board = "Qd 9h 6c 3d 2s", .postflopRaises = 2},
       {}, {"Check", 0, {}, 0, "CheckAndCallMaxPercentile075"}},
      {"top kings after two raises go on: a safe board bets on 100 - 70",
       {.cards = "Kc Td", .board = kDryRiver, .postflopRaises = 2},
       Draws({30}, {kLowestShare}), {"Bet", 500, {}, 2}},
      {"a lower pair bluffs the fourth heart into a user of some skill",
       {.cards = "8c 7d", .board = "Kh 8h 2h 4d 6h", .more = UserSkill(2)},
       Draws({50}, {kLowestShare}), {"Bet", 700, {Note(": Making a dangerous bluff into human "
            "when the 4th suited card hit the River (HU:2220).")}, 2}},
      {"first to act, a second pair on an unpaired board bets after a checked turn",
       {.cards = "9c 8d", .board = kDryRiver, .turnChecked = true, .more = ComputerInBigBlind},
       {kLowestShare}, {"Bet", 500, {}, 1}},
      {"two pair with the top card in the first hole card tolerates two raises",
       {.cards = "Kc 9d", .board = kDryRiver, .postflopRaises = 2},
       Draws({51, 100}, {kLowestShare}), {"Bet", 500, {}, 3}},
      {"the other two pair checks after two raises",
       {.cards = "9c 6d", .board = kDryRiver, .postflopRaises = 2}, {}, {"Check", 0}},
      {"at another table a lower pair checks",
       {.cards = "9c 8d", .board = kDryRiver, .table = 2, .flopChecked = true},
       {}, {"Check", 0}},
  });
  // clang-format on
}

// Three of a kind and better, with the board-straight top, the board-trips fraction and the
// quads kicker read exactly.
TEST_F(RiverFirstActionTest, GridFromTrips) {
  // clang-format off
  RunHeadsUpCases(kRiver, {
      {"a Dead Money set pushes a pot of 24 big blinds after three raises",
       {.cards = "7c 7d", .board = "7h Kd 9c 4s 2h", .personality = "Dead Money",
        .postflopRaises = 3, .more = Pot(2400)},
       {}, {"Bet", 5000}},
      {"a set on a four-flush river after two raises checks",
       {.cards = "7c 7d", .board = "7h Kh 9h 4s 2h", .postflopRaises = 2}, {}, {"Check", 0}},
      {"the same set on a dry board first to act bets 50 to 85 %",
       {.cards = "7c 7d", .board = "7h Kd 9c 4s 2h", .postflopRaises = 2,
        .more = ComputerInBigBlind},
       {kLowestShare}, {"Bet", 500, {}, 1}},
      {"away from the user's bluffs, board quads with the ace kicker bet 45 to 60 %",
       {.cards = "Ac 3d", .board = "9c 9d 9h 9s 2h", .table = 2, .postflopRaises = 2},
       {0.99}, {"Bet", 600, {}, 1}},
      {"T-J-Q-K-A on the board: the seat's ace-high straight is the board's best, so it bets",
       {.cards = "2c 3d", .board = "Tc Jd Qh Ks Ad"},
       {kLowestShare}, {"Bet", 700, {}, 1}},
      {"a full house below board trips with a ten kicker: the board's fraction of .10 counts",
       {.cards = "3c 3d", .board = "7c 7d 7h Td 2s",
        .more = AndThen(ComputerInBigBlind, PairPlaysWithBoardTrips)},
       {0.99}, {"Bet", 600, {}, 1}},
      {"board trips with an eight kicker: the full house bets by position",
       {.cards = "3c 3d", .board = "7c 7d 7h 8d 2s", .more = AndThen(ComputerInBigBlind, PairPlaysWithBoardTrips)},
       {0.99}, {"Bet", 900, {}, 1}},
  });
  // clang-format on
}

// "Human Player (you)" at a seat the computer plays takes no branch of the grid and checks.
TEST_F(RiverFirstActionTest, UserPersonalityChecksItsTopPair) {
  // clang-format off
  RunHeadsUpCases(kRiver, {
      {"the user's personality",
       {.cards = "Kc Td", .board = kDryRiver, .personality = "Human Player (you)", .table = 2},
       {}, {"Check", 0}},
  });
  // clang-format on
}

}  // namespace
}  // namespace velmora
