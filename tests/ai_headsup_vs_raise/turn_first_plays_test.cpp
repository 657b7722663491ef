/*
 * Tests the turn special plays on their own. ExpectSpecialPlays wraps the computed terms and the
 * draft in a RaisePlay and runs only TurnSpecialPlays, so a fold with an empty note means no
 * special play fired. Stack and Pot build spots that differ in a single amount, with an optional
 * checked flop. Further scenarios set the personality, the table and the user's profile counts,
 * showing when each play fires and when it is skipped.
 */
#include <gtest/gtest.h>

#include "ai/headsup/turn_vs_raise/turn_vs_raise_rules.h"
#include "core/developer_flags.h"
#include "tests/ai_headsup_vs_raise/vs_raise_fixture.h"

namespace velmora {
namespace {

using TurnSpecialPlaysTest = HeadsUpVsRaiseTest;

// The special plays alone: when none acts, the draft stays empty and the frame folds.
void ExpectSpecialPlays(const SeatThreeCase& c, const char* cards, const char* board) {
  ExpectRules(c, cards, board, [](const HeadsUpRaiseTerms& t, DraftDecision& d) {
    RaisePlay play(t, d);
    TurnSpecialPlays(play);
  });
}

// Sets the stack of seats[1]. In the pushing rows the expected amount equals this stack, for
// example 800 for Stack(800).
auto Stack(int32_t stack, bool flopChecked = false) {
  return [stack, flopChecked](Scenario& s) {
    s.seats[1].stack = stack;
    if (flopChecked) FlopCheckedAround(s);
  };
}

// Keeps the call at 6 big blinds and changes only the pot, so the pot alone sets the pot odds:
// 2400 gives 4, 2000 gives 3.33, and 1600 gives 2.67.
auto Pot(int32_t pot, bool flopChecked = false) {
  return [pot, flopChecked](Scenario& s) {
    Facing(s, 600, pot);
    if (flopChecked) FlopCheckedAround(s);
  };
}

TEST_F(TurnSpecialPlaysTest, ShortStackPushes) {
  // Tens push all 8 big blinds, while 9 big blinds fold at 254. The short-stack cutoff for this
  // pair therefore lies between 800 and 900 chips.
  ExpectSpecialPlays({"tens with 8 big blinds", Stack(800), {}, "Raise", "", nullptr, 800}, "Ts Td",
                     "9c 5h 2s 3d");
  ExpectSpecialPlays({"with 9", Stack(900), {}, "Fold", ""}, "Ts Td", "9c 5h 2s 3d");
  // 9s 8d pairs the board's nine under a king. With 6.5 big blinds (650) it pushes only after a
  // checked flop; a bet flop or 7.5 big blinds folds.
  ExpectSpecialPlays(
      {"a pair with 6 after a checked flop", Stack(650, true), {}, "Raise", "", nullptr, 650},
      "9s 8d", "Kc 9h 2s 3d");
  ExpectSpecialPlays({"not after a bet flop", Stack(650), {}, "Fold", ""}, "9s 8d", "Kc 9h 2s 3d");
  ExpectSpecialPlays({"nor with 7", Stack(750, true), {}, "Fold", ""}, "9s 8d", "Kc 9h 2s 3d");
}

TEST_F(TurnSpecialPlaysTest, FlushAndStraightDrawTogether) {
  // Qh Jh on Th 9h holds a flush draw plus an open-ended straight draw (K or 8). A pot of 24 big
  // blinds, pot odds 4, sends it all in.
  ExpectSpecialPlays(
      {"a pot of 24 big blinds",
       Pot(2400),
       {},
       "Raise",
       ": Special semi-bluffing all-in with BOTH a FLUSH AND STRAIGHT DRAW, since we have a "
       "large pot-we're going for it (HU:B42877)."},
      "Qh Jh", "Th 9h 2c 3d");
  // The cards are the same, but the pot is 16 big blinds, so the two overcards to the ten lead to
  // a sized raise instead of a push.
  ExpectSpecialPlays(
      {"two overcards raise",
       Pot(1600),
       {kSize},
       "Raise",
       ": Special semi-bluffing raise with BOTH a FLUSH AND STRAIGHT DRAW, and piece of the "
       "board, since we have a large pot-we're going for it (HU:B817)."},
      "Qh Jh", "Th 9h 2c 3d");
  // 8h 7h has the same two draws (J or 6) but nothing above the ten, so the play is a smooth call.
  ExpectSpecialPlays(
      {"no overcard calls",
       Pot(1600),
       {},
       "Call",
       ": Smooth calling with BOTH a FLUSH AND STRAIGHT DRAW after human/AI raised my "
       "initial bet (HU:B2368)."},
      "8h 7h", "Th 9h 2c 3d");
  // Only the table changes; the spot is otherwise the default. The same cards then fold, which
  // pins that this play applies only at the user's table.
  ExpectSpecialPlays({"only against the user", [](Scenario& s) { s.table = 2; }, {}, "Fold", ""},
                     "8h 7h", "Th 9h 2c 3d");
}

// The nut flush draw with one overcard in a pot of 20 big blinds (pot odds 3.33).
TEST_F(TurnSpecialPlaysTest, SemiBluffsAgainstTheUser) {
  const char* cards = "Ah 5h";
  const char* board = "Kh 7h 2c 9d";
  // The pair of rows shows a cutoff at a roll of 50: 50 raises here, and at 301 a roll of 51 after
  // a bet flop calls instead.
  ExpectSpecialPlays({"covering him, a roll within the gene",
                      Pot(2000),
                      {50},
                      "Raise",
                      ": Special semi-bluffing human only with a GOOD draw (HU:B12322)."},
                     cards, board);
  ExpectSpecialPlays({"after a bet flop the call",
                      Pot(2000),
                      {51, 1, 12},
                      "Call",
                      ": Smooth calling human raise with a good draw (HU:B96829)."},
                     cards, board);
  // The rolls match the call row, and the flop is checked around. The rows differ in the kSize
  // roll and the expected raise, and the label calls that chance a quarter of the gene.
  ExpectSpecialPlays({"after a checked flop a quarter of the gene raises",
                      Pot(2000, true),
                      {51, 1, 12, kSize},
                      "Raise",
                      ": Coming over the top of human with a good draw based on his tricky raising "
                      "frequency (HU:B44569)."},
                     cards, board);
  // Ah Kh on Qh 7h holds the nut flush draw with both cards above the queen. Giving seats[0] 20000
  // chips means the seat no longer covers him, and a roll of 51 still leads to a sized raise.
  ExpectSpecialPlays(
      {"two overcards raise on a roll above the gene",
       [](Scenario& s) {
         s.seats[0].stack = 20000;  // not covered
         Facing(s, 600, 2400);
       },
       {51, kSize},
       "Raise",
       ": Coming over the top of human with a good draw and a piece of the board (or "
       "overcards)(HU:B729)."},
      "Ah Kh", "Qh 7h 2c 3d");
  // Dead Money calls 6 big blinds into 20 with the ace-high flush draw, and at 335 a pot of 24
  // turns this into a push.
  ExpectSpecialPlays(
      {"Dead Money calls with an overcard",
       [](Scenario& s) {
         Personality(s, "Dead Money");
         Facing(s, 600, 2000);
       },
       {},
       "Call",
       ": Special: DM player calling with a big draw when the human raised him (HU:B45)."},
      cards, board);
  ExpectSpecialPlays({"and pushes a pot of 24 big blinds",
                      [](Scenario& s) {
                        Personality(s, "Dead Money");
                        Facing(s, 600, 2400);
                      },
                      {},
                      "Raise",
                      ": Special: Rare DM player semi-bluff with a big draw (HU:B699)."},
                     cards, board);
}

TEST_F(TurnSpecialPlaysTest, RockLayDowns) {
  // The note in these rows calls this Tough seat, set up with a 0 argument, a rock.
  const auto rock = [](bool flopChecked) {
    return [flopChecked](Scenario& s) {
      Personality(s, "Tough", 0);
      if (flopChecked) FlopCheckedAround(s);
    };
  };
  const char* note =
      ": Special: Rock player folding any low pair, third pair, etc., even 2nd pair if it is not "
      "high (if flop was also bet), to any raise (HU:B399).";
  // Js 8d is second pair, jacks under the board's king. After a bet flop the rock lays it down
  // with the note.
  ExpectSpecialPlays({"jacks under a king after a bet flop", rock(false), {}, "Fold", note},
                     "Js 8d", "Kc Jh 2s 3d");
  // After a checked flop the special play does not fire. The fold with an empty note is the
  // frame's default, not the rock's lay-down.
  ExpectSpecialPlays({"kept after a checked flop", rock(true), {}, "Fold", ""}, "Js 8d",
                     "Kc Jh 2s 3d");
  // Top pair of kings is not covered by this lay-down, so it too reaches the empty-draft fold.
  ExpectSpecialPlays({"top pair is kept", rock(false), {}, "Fold", ""}, "Ks 8d", "Kc Jh 2s 3d");
}

// A user who raises flop stabs with nothing 6 of 20 times (30 %).
TEST_F(TurnSpecialPlaysTest, ReadsOfAUserWhoRaisesStabs) {
  // Sets 6 flop raises with no pair against 19 flop bets faced, checks the flop around, and lets
  // the pot vary. Rows therefore differ only in pot size, rolls and board.
  const auto stabRaiser = [](int32_t pot) {
    return [pot](Scenario& s) {
      s.human.lngHumanFlopRaisesNoPair = 6;
      s.human.lngHumanFlopBetsFaced = 19;
      FlopCheckedAround(s);
      Facing(s, 600, pot);
    };
  };
  // Ah Kd has two overcards to 9-7-3-2 and no draw. With the user covered and a pot of 24 big
  // blinds, it pushes.
  ExpectSpecialPlays(
      {"two overcards push a big pot covering him",
       stabRaiser(2400),
       {},
       "Raise",
       ": Special semi-bluffing all-in with a 2 OVERCARDS or 1 OVERCARD and a GUTSHOT "
       "against human stabber who also often raises my stabs with BS, and it's a tourney "
       "and we have him covered (HU:B5590)."},
      "Ah Kd", "9c 7h 2s 3d");
  // With a pot of 16 the push is off. A roll of 31 re-raises as a bluff and 32 folds at 389, which
  // pins the cutoff for the stab read.
  ExpectSpecialPlays({"a roll of 31 bluffs",
                      stabRaiser(1600),
                      {31, kSize},
                      "Raise",
                      ": Pure bluff reraise against prevalent human stabber based on his stabbing "
                      "frequency (HU:B7219)."},
                     "Ah Kd", "9c 7h 2s 3d");
  ExpectSpecialPlays({"32 does not", stabRaiser(1600), {32}, "Fold", ""}, "Ah Kd", "9c 7h 2s 3d");
  // With four clubs on board and no club in hand, the same reads and pot lead to a fold.
  ExpectSpecialPlays(
      {"four of a suit on the board keeps the reads out", stabRaiser(1600), {}, "Fold", ""},
      "Ad Kd", "9c 7c 2c 3c");
  // This reuses the push spot of a 24 big blind pot, then sets the global profiling switch through
  // After. The fold shows that the reads depend on that switch.
  ExpectSpecialPlays({"the profiler off keeps them out",
                      [stabRaiser](Scenario& s) {
                        stabRaiser(2400)(s);
                        After(s, [] { booDeactivateHumanProfiling = true; });
                      },
                      {},
                      "Fold",
                      ""},
                     "Ah Kd", "9c 7h 2s 3d");
}

}  // namespace
}  // namespace velmora
