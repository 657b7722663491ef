/*
 * Checks the outcomes of RunHeadsUpSpecialChecks: good flush and straight draws are noted without
 * a decision, short tournament stacks push, and the user's all-in is called by band. Each case
 * gives a name, a HeadsUpSpot (cards, board, bet, stack, game type, level, table and an optional
 * `more` hook), then the expected action, amount and notes. The expected note texts come from the
 * constants and helpers below, so a note used in several cases has its wording in one place. A
 * change to that wording must be made here as well, or every case that uses it fails.
 */
#include <gtest/gtest.h>

#include "tests/ai_headsup_vs_bet/vs_bet_scenarios.h"

namespace velmora {
namespace {

using SpecialChecksTest = HeadsUpVsBetTest;

// Procedure name passed to RunHeadsUpCases by every test in this file; all cases here run through
// the same entry point.
const char* const kChecks = "RunHeadsUpSpecialChecks";

// Expected note when both hole cards match the board's suit. It carries no count, unlike the
// one-card form, and must match character for character.
const char* const kTwoCardFlushDraw =
    ": I found a 2-card hidden booDoIHaveAGOODFlushDraw (HU:12300).";

// Builds the one-hidden-card flush note from the count of higher cards of the suit still unseen.
// For example, Ah expects 0, and Th on Kh 7h 2h expects 3.
std::string OneCardFlushDraw(int32_t betterCards) {
  // std::to_string gives the plain decimal count, so OneCardFlushDraw(3) embeds "with 3 better".
  return ": I found booDoIHaveAGOODFlushDraw (one card hidden) with " +
         std::to_string(betterCards) +
         " better flush cards out there (same ID top of all logic sections).";
}

// Note for a short-stack push on a flop draw. It is expected both with a Bet of the stack and with
// a Raise of the stack when facing a bet.
const char* const kDrawPush =
    ": Shortstacked, getting all-in only on flop with a decent draw (HU:F120).";
// Note for a short-stack push with a pair on the river. It is also expected with a Call when the
// user is already all-in (userStack 0).
const char* const kPairPush =
    ": Shortstacked, getting all-in with at least a decent pair (HU:F110).";

// The GOOD draws are found and noted on the flop and the turn, whatever the game.
TEST_F(SpecialChecksTest, GoodDrawsAreNotedWithoutDeciding) {
  // clang-format off
  RunHeadsUpCases(kChecks, {
      {"both hole cards of the suit, whatever the count",
       {.cards = "7h 3h", .board = "Kh 9h 2c", .gameType = "Cash Game"},
       {}, {"", 0, {Note(kTwoCardFlushDraw)}}},
      {"the ace of the suit counts no better card",
       {.cards = "Ah 3c", .board = "Kh 7h 2h", .gameType = "Cash Game"},
       {}, {"", 0, {Note(OneCardFlushDraw(0))}}},
      {"four better cards are still good",
       {.cards = "Th 3c", .board = "Kh 7h 2h", .gameType = "Cash Game"},
       {}, {"", 0, {Note(OneCardFlushDraw(3))}}},
      {"a hole seven with no higher card of the suit shown: seven better, not good",
       {.cards = "7h 3c", .board = "5h 2h Kc", .gameType = "Cash Game"},
       {}, {"", 0, {}}},
      {"an open-ended straight draw above the board",
       {.cards = "9c 8d", .board = "7h 6c 2d", .gameType = "Cash Game"},
       {}, {"", 0, {Note(": I found a booDoIHaveAGOODStraightDraw where top card rank is 9 (same "
                         "ID top of all logic sections).")}}},
      {"no straight flag on a board with three of a suit",
       {.cards = "9c 8d", .board = "7h 6h 2h", .gameType = "Cash Game"},
       {}, {"", 0, {}}},
      {"none on the river",
       {.cards = "7h 3h", .board = "Kh 9h 2c 4d 5s", .gameType = "Cash Game"},
       {}, {"", 0, {}}},
  });
  // clang-format on
}

// A tournament stack of at most 6.5 big blinds pushes; cash games never do.
TEST_F(SpecialChecksTest, ShortStackPushes) {
  // clang-format off
  RunHeadsUpCases(kChecks, {
      {"6.9 big blinds, two overcards on the flop",
       {.cards = "Ah Kd", .board = "7c 5s 2h", .stack = 690},
       {}, {"Bet", 690, {Note(kDrawPush)}}},
      {"exactly 7 big blinds pushes nothing",
       {.cards = "Ah Kd", .board = "7c 5s 2h", .stack = 700}, {}, {"", 0}},
      {"not in a cash game",
       {.cards = "Ah Kd", .board = "7c 5s 2h", .stack = 690, .gameType = "Cash Game"},
       {}, {"", 0}},
      {"eight outs on the flop, facing a bet: a raise of the stack",
       {.cards = "9c 8d", .board = "7h 6h 2h", .bet = 200, .stack = 600},
       {}, {"Raise", 600, {Note(kDrawPush)}}},
      {"river, a pair of tens with four of a suit on the board: no push",
       {.cards = "Tc 9c", .board = "Th 5h 2h 8h Kd", .stack = 500}, {}, {"", 0}},
      {"the same pair with three of a suit pushes",
       {.cards = "Tc 9c", .board = "Th 5h 2c 8h Kd", .stack = 500},
       {}, {"Bet", 500, {Note(kPairPush)}}},
      {"a pair of nines does not",
       {.cards = "9c 8c", .board = "9h 5h 2c 7h Kd", .stack = 500}, {}, {"", 0}},
      {"against the user's all-in the push calls the bet",
       {.cards = "Tc 9c", .board = "Th 5h 2c 8h Kd", .bet = 300, .stack = 500, .userStack = 0},
       {}, {"Call", 300, {Note(kPairPush)}}},
  });
  // clang-format on
}

// Builds the note for calling the user's all-in. `band` is the size label ("4bb", "7bb" or
// "10bb"), and `what` is the hand description together with its own tag and final period.
std::string AllInCall(const std::string& band, const std::string& what) {
  // For example, AllInCall("4bb", "any pair (HU:F791).") yields ": Calling human all-in (4bb or
  // less, from Special Checks SUB) with any pair (HU:F791)." with no separator added before
  // `what`.
  return ": Calling human all-in (" + band + " or less, from Special Checks SUB) with " + what;
}

// The user's all-in at table 1 of a tournament is called by the band of the call.
TEST_F(SpecialChecksTest, CallsOfTheUsersAllInByBand) {
  // clang-format off
  RunHeadsUpCases(kChecks, {
      {"4 big blinds: a lone overcard is a draw",
       {.cards = "Ah 3c", .board = "Kd 7s 2c", .bet = 400, .userStack = 0},
       {}, {"Call", 400, {Note(AllInCall("4bb", "any draw (HU:F161)."))}}},
      {"one chip more falls in the 7 big blind band, where it is not",
       {.cards = "Ah 3c", .board = "Kd 7s 2c", .bet = 401, .userStack = 0}, {}, {"", 0}},
      {"blind level 8 still calls the 4 big blind draw",
       {.cards = "Ah 3c", .board = "Kd 7s 2c", .bet = 400, .userStack = 0, .level = 8},
       {}, {"Call", 400, {Note(AllInCall("4bb", "any draw (HU:F161)."))}}},
      {"at level 9 a king kicker calls as ace high",
       {.cards = "Ah 3c", .board = "Kd 7s 2c", .bet = 400, .userStack = 0, .level = 9},
       {}, {"Call", 400, {Note(AllInCall("4bb", "any ace or king high card (HU:F61)."))}}},
      {"any pair",
       {.cards = "3h 2c", .board = "Kd 7s 2d", .bet = 400, .userStack = 0, .level = 9},
       {}, {"Call", 400, {Note(AllInCall("4bb", "any pair (HU:F791)."))}}},
      {"river: no draw call; queen high calls at pot odds of 3.5",
       {.cards = "Qc Jd", .board = "Td 7s 6c 3h 2s", .bet = 400, .userStack = 0},
       {}, {"Call", 400, {Note(AllInCall("4bb", "any ace or king high card (HU:F5461)."))}}},
      {"but not at 2.75",
       {.cards = "Qc Jd", .board = "Td 7s 6c 3h 2s", .bet = 400, .userStack = 0,
        .more = [] { udtHand.lngPot = 1100; }}, {}, {"", 0}},
      {"7 big blinds: two overcards at level 6",
       {.cards = "Ah Kc", .board = "7d 5s 2h", .bet = 500, .userStack = 0, .level = 6},
       {}, {"Call", 500, {Note(AllInCall("7bb", "GOOD draw (HU:F5961)."))}}},
      {"not at level 7",
       {.cards = "Ah Kc", .board = "7d 5s 2h", .bet = 500, .userStack = 0, .level = 7},
       {}, {"", 0}},
      {"a pair of sevens, the band judged on the call capped at the stack",
       {.cards = "7c 3d", .board = "7h Ks 2c 9d", .bet = 1000, .stack = 500, .userStack = 0},
       {}, {"Call", 500, {Note(AllInCall("7bb", "pair of 7's or better (HU:F2261)."))}}},
      {"10 big blinds: a pair of eights",
       {.cards = "8c 3d", .board = "8h Ks 2c Jd", .bet = 1000, .userStack = 0},
       {}, {"Call", 1000, {Note(AllInCall("10bb", "pair of 8's or better (HU:F451)."))}}},
      {"two overcards need a gutshot there",
       {.cards = "Ah Kc", .board = "7d 5s 2h", .bet = 1000, .userStack = 0}, {}, {"", 0}},
      {"an open-ended straight draw calls 10 at level 1",
       {.cards = "9c 8d", .board = "7h 6s 2c", .bet = 1000, .userStack = 0},
       {}, {"Call", 1000, {Note(": I found a booDoIHaveAGOODStraightDraw where top card rank is "
                                "9 (same ID top of all logic sections)."),
                           Note(AllInCall("10bb", "GOOD draw (HU:F8721)."))}}},
      {"above 10 big blinds nothing",
       {.cards = "8c 3d", .board = "8h Ks 2c Jd", .bet = 1001, .userStack = 0}, {}, {"", 0}},
      {"never at table 2",
       {.cards = "Ah 3c", .board = "Kd 7s 2c", .bet = 400, .userStack = 0, .table = 2,
        .more = [] { udtHand.booHumanAllIn = true; }}, {}, {"", 0}},
      {"nor in a cash game",
       {.cards = "Ah 3c", .board = "Kd 7s 2c", .bet = 400, .userStack = 0,
        .gameType = "Cash Game"}, {}, {"", 0}},
  });
  // clang-format on
}

}  // namespace
}  // namespace velmora
