/*
 * Checks how DecidePreflopVsRaise answers a single preflop raise in five situations: the
 * Aggressive personality's reraises, defence against a user who opens weak hands, a user who plays
 * too many hands, Dead Money's short stack and steal call, and short-handed tables. Each helper
 * shapes a Spot through Raised and then edits the Scenario it returns. Check runs that Scenario
 * against the scripted draws and compares action, amount, notes and plan. Amounts read from the
 * acting seat's side: seat 3 is the big blind with 100 in, so calling a raise to 300 shows as 200.
 */
#include <gtest/gtest.h>

#include "core/preferences_state.h"
#include "tests/ai_preflop_single_raised/single_raised_spot.h"

namespace velmora {
namespace {

using RaisingHabitsTest = SingleRaisedTest;

// Builds a raised pot in which the acting seat plays as Aggressive. The caller list is moved into
// the Spot, and raiseTo defaults to 300, three big blinds.
Scenario Aggressive(const char* cards, int32_t acting, int32_t raiser, int32_t raiseTo = 300,
                    std::vector<int32_t> callers = {}) {
  return Raised({.acting = acting,
                 .cards = cards,
                 .raiser = raiser,
                 .raiseTo = raiseTo,
                 .personality = "Aggressive",
                 .callers = std::move(callers)});
}

TEST_F(RaisingHabitsTest, AggressiveReraises) {
  // J-T from seat 8 over seat 6's raise expects a reraise to 1200 with one size draw of 0.0 and
  // the Aggro note.
  Check({"J-T from position over a middle raiser",
         Aggressive("Jh Td", 8, 6),
         {0.0},
         "Raise",
         1200,
         {"Seat 8: Since I'm Aggro player, making reraise at the pot from position, with "
          "AK/AQ/AJ/JT/Pair or Suited Connectors over initial raiser to take the betting lead "
          "(47210)."}});
  // Seat 9 is the cut-off in the Spot layout, so this is the late-raiser line: K-T from the big
  // blind reraises to 1100.
  Check({"K-T over a cut-off raiser",
         Aggressive("Kh Td", 3, 9),
         {0.0},
         "Raise",
         1100,
         {"Seat 3: Since I'm Aggro player, making reraise of a late position (or blinds) raiser "
          "with any decent hand (12040)."}});
  // A raise to 700 called by seats 7 and 8. seats[0] is seat 1 because Raised pushes the seats in
  // order from seat 1.
  Scenario big = Aggressive("8h 8d", 3, 6, 700, {7, 8});
  big.seats[0].stack = 4000;  // the seat covers the user after its call
  // The expected raise of 5000 is the acting seat's whole stack, as Raised gives every seat 5000.
  // A roll of 50 enters the all-in line.
  Check({"eights all-in over a large raise with callers",
         big,
         {R(50)},
         "Raise",
         5000,
         {"Seat 3: Since I'm Aggro player, making SA Reraise at the pot with a big hand and at "
          "least 1 raise caller (21312)."}});
  // A copy of the all-in case with only the game type changed. The expected call of 600 is the 700
  // raise less the 100 the big blind already has in.
  Scenario cash = big;
  cash.event.gameType = "Cash Game";
  Check({"never in a cash game", cash, {R(99)}, "Call", 600});
  const std::string behind =
      "Seat 3: Since I'm Aggro player, making SA Reraise at the pot from behind raiser to take "
      "the betting lead (88711).";
  // All five scripted draws must be consumed, because Check compares the number of draws made with
  // the list's size. The 0.0 among them is the raw draw for the raise size.
  Check({"from behind a raiser in position 3",
         Aggressive("7h 2d", 3, 8),
         {R(99), R(25), R(1), 0.0, R(80)},
         "Raise",
         800,
         {behind},
         "BetOutOnFlop"});
  // Same 7-2 spot as the case above, but with the dead-money share set.
  Scenario allDead = Aggressive("7h 2d", 3, 8);
  // A deadMoney of 1.0 is the share the case calls 100 %. After three rolls the seat folds instead
  // of raising.
  allDead.event.deadMoney = 1.0;
  Check({"a dead-money share of 100 % never raises", allDead, {R(99), R(25), R(100)}, "Fold", 0});
  // Same J-T spot as the first case, with the user's seat folded.
  Scenario away = Aggressive("Jh Td", 8, 6);
  // seats[0] is the user's seat 1. With it folded, no draw is scripted, so the decision must fold
  // without drawing once.
  away.seats[0].folded = true;
  Check({"only with the user in the hand", away, {}, "Fold", 0});
}

// The user opened from the button to 300 without a steal; he opens weak hands w of the time.
Scenario WeakOpens(const char* cards, int32_t weak, int32_t raiseTo = 300) {
  // Seat 1 raises and seat 3 acts. handsDealt 99 and 9 open raises form the user's record, and
  // weak of those 9 were weak opens, so 3 gives the one-third the cases call w 0.3.
  Scenario s = Raised({.acting = 3, .cards = cards, .raiser = 1, .raiseTo = raiseTo});
  s.event.handsDealt = 99;
  s.human.lngHumanWeakOpenRaises = weak;
  s.human.lngHumanOpenRaises = 9;
  return s;
}

TEST_F(RaisingHabitsTest, DefenceAgainstWeakOpens) {
  const std::string note = "Seat 3: Human SA DEFENSE-Raising with BS too often";
  // Nines expect a call of 200 and no draw at all, so the smooth call is taken before any roll.
  Check({"nines smooth call first",
         WeakOpens("9h 9d", 3),
         {},
         "Call",
         200,
         {note + ". We're going to smooth call here with a small pair (32268)"}});
  Check({"queens, w 0.3", WeakOpens("Qh Qd", 3), {0.0}, "Raise", 1100, {note + " (7661)"}});
  // Rolls 25 and 26 bracket the A-T line at w 0.3. A roll of 25 raises and then spends a size draw
  // of 0.0; 26 calls and spends nothing more.
  Check({"A-T, w 0.3, roll 25",
         WeakOpens("Ah Td", 3),
         {R(25), 0.0},
         "Raise",
         800,
         {note + " (5444)"}});
  Check({"A-T, w 0.3, roll 26", WeakOpens("Ah Td", 3), {R(26)}, "Call", 200, {note + " (7768)"}});
  Check({"A-K, w 0.4", WeakOpens("Ah Kd", 4), {0.0}, "Raise", 1100, {note + " (4661)"}});
  // A-8 at w 0.4 is held to a call by a roll of 51.
  Check({"A-8, w 0.4, roll 51", WeakOpens("Ah 8d", 4), {R(51)}, "Call", 200, {note + " (8890)"}});
  Check({"A-J, w 0.5", WeakOpens("Ah Jd", 5), {0.0}, "Raise", 1100, {note + " (7461)"}});
  // Aces at w 0.4 with a roll of 50 still write the defence note.
  Check(
      {"aces, w 0.4, roll 50", WeakOpens("Ah Ad", 4), {R(50)}, "Raise", 1100, {note + " (8778)"}});
  // A roll of 60 takes aces out of the defence rule: no note is expected, and two more draws are
  // spent before the raise to 800.
  Check({"aces, w 0.4, roll 60 leave the rule",
         WeakOpens("Ah Ad", 4),
         {R(60), R(1), 0.0},
         "Raise",
         800});
  // Rolls 75 and 76 bracket K-Q at w 0.5, the same raise-or-call split as A-T at 25 and 26.
  Check({"K-Q, w 0.5, roll 75",
         WeakOpens("Kh Qd", 5),
         {R(75), 0.0},
         "Raise",
         800,
         {note + " (6553)"}});
  Check({"K-Q, w 0.5, roll 76", WeakOpens("Kh Qd", 5), {R(76)}, "Call", 200, {note + " (4326)"}});
  // A raise to 620 is 5.2 big blinds. The case expects no note, so the defence rule does not
  // answer, and the reraise to 1760 arrives without it.
  Check({"a raise of 5.2 big blinds", WeakOpens("Qh Qd", 3, 620), {R(1), 0.0}, "Raise", 1760});
}

// Seat 6 raised to 300 and the user called; he plays p of the hands.
Scenario ManyHands(const char* cards, int32_t played) {
  // The default raiser, seat 6, raised to 300 and seat 1 called. handsDealt 99 is the base, so 30
  // played hands appear in the note as 30%.
  Scenario s = Raised({.acting = 3, .cards = cards, .callers = {1}});
  s.event.handsDealt = 99;
  s.human.lngHumanHandsPlayed = played;
  return s;
}

TEST_F(RaisingHabitsTest, UserPlayingTooManyHands) {
  // Sevens call the 200 and draw nothing.
  Check({"sevens come along",
         ManyHands("7h 7d", 30),
         {},
         "Call",
         200,
         {"Seat 3: HUMAN PLAYING TOO MANY HANDS (30%)-He's passively calling here, and we're going "
          "to come along with our pair to see if we can hit the flop (88011)."}});
  Check({"A-T raises at 30 %",
         ManyHands("Ah Td", 30),
         {0.0},
         "Raise",
         800,
         {"Seat 3: HUMAN PLAYING TOO MANY HANDS (30%)-We're raising with quality hands according "
          "to how often he plays (12111)"}});
  Check({"A-K raises at 75 %",
         ManyHands("Ah Kd", 75),
         {0.0},
         "Raise",
         800,
         {"Seat 3: HUMAN PLAYING TOO MANY HANDS (75%)-We're raising with quality hands according "
          "to how often he plays (12111)"}});
  // A-9 folds even at 75 %, so a higher play rate does not widen the raising hands to A-9.
  Check({"A-9 does not at 75 %", ManyHands("Ah 9d", 75), {}, "Fold", 0});
  // 28 of 99 hands keeps the note out while the call of 200 stays, so the cut lies between 28 and
  // 30.
  Check({"exactly 28 % does not apply", ManyHands("7h 7d", 28), {}, "Call", 200});
}

TEST_F(RaisingHabitsTest, DeadMoneyShortStackAndStealCall) {
  // Seat 3's stack is set through seats[2], the third seat pushed. A stack of 490 is 4.9 big
  // blinds, and the expected raise of 490 is that whole stack.
  auto shortStack = [](int32_t stack) {
    Scenario s = Raised({.acting = 3, .cards = "Kh Td", .personality = "Dead Money"});
    s.seats[2].stack = stack;
    return s;
  };
  Check({"4 big blinds shove K-T",
         shortStack(490),
         {},
         "Raise",
         490,
         {"Seat 3: Dead Money Shortstack Defense (SP: 23690)."}});
  // A stack of 500, five big blinds, is the first the shortstack rule does not take.
  Check({"5 big blinds do not", shortStack(500), {}, "Fold", 0});
  // Also queues the skill level after MarkRaise, so the global preference is set just before the
  // decision. Raiser 9 is the cut-off in the Spot layout.
  auto steal = [](int32_t skill) {
    Scenario s = Raised({.acting = 3, .cards = "Qh 9d", .raiser = 9, .personality = "Dead Money"});
    return Also(s, [skill] { udtPreferences.lngHumanPlayerSkillLevel = skill; });
  };
  Check({"Q-9 calls a late steal",
         steal(1),
         {},
         "Call",
         200,
         {"Seat 3: DM player calling blind steal with any decent hand (BD:78321)."}});
  // Skill level 0 turns the same Q-9 call into a fold.
  Check({"not against a newbie", steal(0), {}, "Fold", 0});
}

// Four dealt in: seat 2 is the small blind, 3 the big blind, 4 the cut-off and raiser.
Scenario FourDealt(const char* cards, const char* personality = "Tough", int32_t gene = 50,
                   int32_t raiseTo = 300, std::vector<int32_t> folded = {}) {
  // dealtIn 4 builds only seats 1 to 4, so the table is short-handed. Gene and the folded list
  // pass straight into the Spot.
  return Raised({.acting = 3,
                 .cards = cards,
                 .raiser = 4,
                 .raiseTo = raiseTo,
                 .personality = personality,
                 .gene = gene,
                 .folded = std::move(folded),
                 .dealtIn = 4});
}

TEST_F(RaisingHabitsTest, ShortHanded) {
  // Nines expect a raise with only the size draw, so no roll holds them back.
  Check({"four in: nines reraise three units", FourDealt("9h 9d"), {0.0}, "Raise", 1100});
  // A roll of 51 holds sevens back to a call, while 50 in the next case lets them raise. The split
  // sits on either side of the gene of 50.
  Check({"four in: sevens held back", FourDealt("7h 7d"), {R(51)}, "Call", 200});
  Check({"four in: sevens raise", FourDealt("7h 7d"), {R(50), 0.0}, "Raise", 800});
  // A raise to 660 is 5.6 big blinds. The case expects a fold with no draw, so nines are not
  // reraised there.
  Check({"5.6 big blinds go to the grid", FourDealt("9h 9d", "Tough", 50, 660), {}, "Fold", 0});
  // With seat 2 folded, three are left. A roll of 6 keeps tens to a call and 5 lets them raise.
  Check({"three in: tens mostly call",
         FourDealt("Th Td", "Tough", 50, 300, {2}),
         {R(6)},
         "Call",
         200});
  Check({"three in: tens raise on 5",
         FourDealt("Th Td", "Tough", 50, 300, {2}),
         {R(5), 0.0},
         "Raise",
         800});
  // Gene 100 still raises on a roll of 100, the highest roll.
  Check({"gene 100 is never held back",
         FourDealt("Ah Kd", "Tough", 100, 300, {2}),
         {R(100), 0.0},
         "Raise",
         800});
  // Dead Money calls 750 as 650, the raise less its own 100. At 760 it already folds.
  Check({"Dead Money K-8 calls 6.5 big blinds",
         FourDealt("Kh 8d", "Dead Money", 50, 750),
         {},
         "Call",
         650});
  Check({"Dead Money K-8 above 6.5 big blinds",
         FourDealt("Kh 8d", "Dead Money", 50, 760),
         {},
         "Fold",
         0});
}

}  // namespace
}  // namespace velmora
