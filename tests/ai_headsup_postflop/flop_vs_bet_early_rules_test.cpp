/*
 * Checks the earliest rules of the heads-up flop decision against a user's bet, run through
 * RunHeadsUpCases with kFlopVsBet. The rules are the short-stack push, a planned check-raise,
 * draws to both a flush and a straight, the ace-of-the-suit bluff, the GOOD-draw semi-bluffs and
 * the rock's fold. Each test builds base HeadsUpSpot values and copies them, changing one field or
 * its .more set-up, so each case differs from its neighbour by one condition. The .more steps are
 * chained with AndThen and write the shared udtHand, udtSeats and udtPreferences globals. A case's
 * trailing number counts the draws it should use.
 */
#include <gtest/gtest.h>

#include "tests/ai_headsup_postflop/flop_vs_bet_scenarios.h"

namespace velmora {
namespace {

using FlopVsBetEarlyRulesTest = HeadsUpVsBetTest;

// The straight-draw note for 9h 8h on 7h 6h 2c, whose top card is 9.
const char* const kStraightDrawNine =
    ": I found a booDoIHaveAGOODStraightDraw where top card rank is 9 (same ID top of all logic "
    "sections).";

// The Vorrel play fires at skill level 2. The novice copy sets 1 and falls through to the
// GOOD-draw push.
void SkilledUser() {
  udtPreferences.lngHumanPlayerSkillLevel = 2;
}

// The short-stack push, the planned check-raise and the draw with both flush and straight.
TEST_F(FlopVsBetEarlyRulesTest, ShortStackPlanAndBothDraws) {
  // Holds the cards, board and bet of 500 for every both-draws case; both() adds each case's user
  // stack and pot.
  const HeadsUpSpot bothDraws{.cards = "9h 8h", .board = "7h 6h 2c", .bet = 500};
  // Returns a changed copy, so bothDraws itself stays as built. both(3000, 2000) leaves the user's
  // 3,000 covered by the seat's 5,000 in a 20-big-blind pot and pushes. both(5000, 2000) is not
  // covered, so a draw decides: 50 raises to 1,500 and 51 calls 500. both(5000, 2800) pushes at 28
  // big blinds either way.
  const auto both = [&bothDraws](int32_t userStack, int32_t pot) {
    HeadsUpSpot s = bothDraws;
    s.userStack = userStack;
    s.more = Pot(pot);
    return s;
  };
  // The two draw notes that lead every both-draws case's expected notes.
  const std::vector<std::string> drawNotes{Note(kTwoCardFlushDraw), Note(kStraightDrawNine)};
  // Copies drawNotes on each call, so the appended note belongs to one case only.
  const auto withNote = [&drawNotes](const char* note) {
    std::vector<std::string> n = drawNotes;
    n.push_back(Note(note));
    return n;
  };
  // clang-format off
  RunHeadsUpCases(kFlopVsBet, {
      {"a pair with 8 big blinds pushes without a note",
       {.cards = "Kc 9d", .board = "Ks 7h 2c", .bet = 500, .stack = 800}, {}, {"Raise", 800}},
      {"half a big blind behind is committed: the pair calls it all",
       {.cards = "Kc 9d", .board = "Ks 7h 2c", .bet = 500, .stack = 50}, {}, {"Call", 50}},
      {"9 big blinds go on to the top pair's roll: above the gene calls",
       {.cards = "Kc 9d", .board = "Ks 7h 2c", .bet = 500, .stack = 900}, Rolls({51}),
       {"Call", 500, {}, 1}},
      {"the planned check-raise clears its plan",
       {.cards = "Qc 8d", .board = "Kh 7s 2c", .bet = 500, .plan = "CheckraiseFlop"}, {0.0},
       {"Raise", 1700, {Note(": Checkraising as a preplanned play (HU:23508).")}, 1}},
      {"both draws, a pot of exactly 28 big blinds and the user's bet: all-in", both(5000, 2800),
       {}, {"Raise", 5000, withNote(": Special semi-bluffing human with BOTH a FLUSH AND STRAIGHT "
                                     "DRAW, could be any game type, we think he has a big preflop "
                                     "hand due to multiple raises (HU:44563).")}},
      {"a pot of 20 big blinds against a covered user: all-in", both(3000, 2000), {},
       {"Raise", 5000, withNote(": Special semi-bluffing human with BOTH a FLUSH AND STRAIGHT "
                                 "DRAW, since we're in tourney and we have him covered "
                                 "(HU:33249).")}},
      {"uncovered: a roll equal to the gene raises", both(5000, 2000), {RndForRoll(50), 0.0},
       {"Raise", 1500, withNote(": Special semi-bluff raising with BOTH a FLUSH AND STRAIGHT DRAW "
                                 "(HU:77512)."), 2}},
      {"a roll above the gene smooth calls", both(5000, 2000), {RndForRoll(51)},
       {"Call", 500, withNote(": Smooth calling with BOTH a FLUSH AND STRAIGHT DRAW (HU:88322)."),
        1}},
  });
  // clang-format on
}

// The ace of the three-suited flop's suit against a skilled user covered in a tournament.
TEST_F(FlopVsBetEarlyRulesTest, VorrelAceFlushBluff) {
  // Ah 3c holds the ace of hearts on a three-heart flop. The user's 3,000 is covered by the seat's
  // 5,000, and SkilledUser sets level 2: together these are the conditions the Vorrel note names.
  const HeadsUpSpot vorrel{.cards = "Ah 3c",
                           .board = "Qh 7h 2h",
                           .bet = 500,
                           .userStack = 3000,
                           .more = AndThen(Pot(2500), SkilledUser)};
  // The case names read 1,250 as 1.25 times the pot. Below, they read 800 as 0.8 and 1,200 as 1.2.
  // Each figure is the bet over 1,000, whatever Pot sets.
  HeadsUpSpot ratio125 = vorrel;
  ratio125.bet = 1250;
  HeadsUpSpot novice = vorrel;
  // Assigning .more replaces vorrel's whole chain, so Pot(2500) is set again alongside the level-1
  // skill.
  novice.more = AndThen(Pot(2500), [] { udtPreferences.lngHumanPlayerSkillLevel = 1; });
  // clang-format off
  RunHeadsUpCases(kFlopVsBet, {
      {"all-in", vorrel, {},
       {"Raise", 5000, {Note(kAceFlushDraw),
                        Note(": Special Vorrel Ace Flush Bluff. I have the Ace of the suit that "
                             "has 3-flush on board, and I have human covered in tourney event, "
                             "putting him to a decision (HU:89442).")}}},
      {"a bet of exactly 1.25 times the pot stops it: the overbet gamble pushes", ratio125, {},
       {"Raise", 5000, {Note(kAceFlushDraw),
                        Note(": Human player has overbet the pot (maybe screwing around), but I "
                             "have a good draw, and have him covered in tourney event. Going to "
                             "gamble (HU:90762).")}}},
      {"not against a novice: the GOOD draw pushes instead", novice, {RndForRoll(99)},
       {"Raise", 5000, {Note(kAceFlushDraw),
                        Note(": Special semi-bluffing live human with a GOOD draw (HU:2337).")},
        1}},
  });
  // clang-format on
}

// The GOOD-draw semi-bluffs, Dead Money's draw, the Aggressive push over a stab and the rock.
TEST_F(FlopVsBetEarlyRulesTest, GoodDrawPlaysAndRock) {
  // T-9 of hearts on two hearts and a king is a flush draw with no pair and no card above the
  // king. The copies below each change one thing: the user stack, the stab record, the bet or the
  // personality.
  const HeadsUpSpot bareDraw{.cards = "Th 9h", .board = "Kh 8h 2c", .bet = 500, .more = Pot(2000)};
  HeadsUpSpot bareDrawCovered = bareDraw;
  bareDrawCovered.userStack = 3000;
  HeadsUpSpot stabbedAt = bareDraw;
  stabbedAt.human = Stabber(5, 9);
  HeadsUpSpot bigBet = bareDraw;
  bigBet.bet = 800;
  // The 5 pairs the board and the ace gives the top flush draw. In this 2,000 pot, below 24 big
  // blinds, it raises. The 2,400 copy pushes on a draw within the gene.
  HeadsUpSpot paired{.cards = "Ah 5h", .board = "5c 8h 2h", .bet = 500, .more = Pot(2000)};
  HeadsUpSpot pairedBigPot = paired;
  pairedBigPot.more = Pot(2400);
  HeadsUpSpot deadMoney = bareDraw;
  deadMoney.personality = "Dead Money";
  // An empty set-up drops the Pot(2000) step, leaving the fixture's own pot.
  deadMoney.more = {};
  // The ace is the overcard the Aggressive note asks for, and a user stack of 3,000 leaves the
  // user covered.
  HeadsUpSpot aggressive{.cards = "Ah 5h",
                         .board = "Kh 8h 2c",
                         .bet = 1200,
                         .userStack = 3000,
                         .personality = "Aggressive",
                         .more = Pot(2600)};
  // Q-8 on K-7-2 holds nothing, and with gene 0 the rock folds before any draw is read.
  HeadsUpSpot rock{.cards = "Qc 8d", .board = "Kh 7s 2c", .bet = 500, .gene = 0};
  // The flush note that opens the expected notes of every GOOD-draw case.
  const std::string flush = Note(kTwoCardFlushDraw);
  // clang-format off
  RunHeadsUpCases(kFlopVsBet, {
      {"covered, a nut flush draw pushes whatever the roll",
       {.cards = "Ah 5h", .board = "Kh 8h 2c", .bet = 500, .userStack = 3000, .more = Pot(2000)},
       {RndForRoll(99)},
       {"Raise", 5000, {flush, Note(": Special semi-bluffing live human with a GOOD draw "
                                    "(HU:2337).")}, 1}},
      {"covered, a ten-high draw holds back on a roll above the gene and smooth calls",
       bareDrawCovered, Rolls({51, 51}),
       {"Call", 500, {flush, Note(": I'm smooth calling human with a GOOD draw (HU:81567), hoping "
                                  "to catch my hand on Turn.")}, 2}},
      {"against a stabbing user the bare draw raises", stabbedAt, {0.0},
       {"Raise", 1500, {flush, Note(": I'm semi-bluffing human over the top with a GOOD draw, "
                                    "since he makes so many stabs at flop (HU:389), to perhaps "
                                    "win it here.")}, 1}},
      {"a roll of 15 raises the bare draw", bareDraw, {RndForRoll(15), 0.0},
       {"Raise", 1500, {flush, Note(": I'm semi-bluffing human with a GOOD draw (HU:2117).")}, 2}},
      {"a bet of 0.8 is too big to call: the section ends and high card folds to a rare stabber",
       bigBet, Rolls({16}), {"Fold", 0, {flush}, 1}},
      {"a pair and a draw in a pot below 24 big blinds raises", paired, {RndForRoll(1), 0.0},
       {"Raise", 1500, {flush,
                        Note(": I'm semi-bluffing human over the top with a GOOD draw and some "
                             "other piece of the board (HU:2650).")}, 2}},
      {"in a pot of 24 big blinds a roll within the gene pushes", pairedBigPot, {RndForRoll(50)},
       {"Raise", 5000, {flush,
                        Note(": Special semi-bluffing live human all-in with a GOOD draw and "
                             "some other piece of the board (HU:3037).")}, 1}},
      {"Dead Money calls its big draw at table 1", deadMoney, {},
       {"Call", 500, {flush, Note(": Special: DM player calling with a big draw at Table 1 with "
                                  "live human (HU:1320).")}}},
      {"Aggressive pushes over a stab of 1.2 times the pot", aggressive, {},
       {"Raise", 5000, {flush, Note(": Special: Aggro player going All-in over the top of human "
                                    "with a big draw, as long as I have a piece of board or at "
                                    "least 1 overcard (HU:53998).")}}},
      {"the rock folds nothing", rock, {},
       {"Fold", 0, {Note(": Special: Rock player folding any hand where they have nothing and a "
                         "bet is made into them (HU:67895).")}}},
  });
  // clang-format on
}

}  // namespace
}  // namespace velmora
