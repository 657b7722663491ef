/*
 * Drives seat 3's first action on the river through scripted cases: special plans carried from
 * earlier streets, board textures, roll-gated bluffs, short-handed tables and high-card play. Each
 * call to RunRiverCases gives hole cards, a five-card board and a list of cases. Each case holds a
 * name, a setup lambda that edits the Scenario and Story, the values the case names call rolls,
 * the expected action and chips, the expected note lines, and sometimes the plan expected to stay
 * on the seat. A trailing 4 passes the count of seats dealt in. The last tests ask the engine
 * dispatch which procedures it picks.
 */
#include <gtest/gtest.h>

#include "core/game_state.h"
#include "engine/hand/decision_dispatch.h"
#include "platform/runtime.h"
#include "tests/ai_river_first_action/river_fixture.h"

namespace velmora {
namespace {

// Resets the runtime on both sides of every test, and the game state after it, so the result of a
// case does not depend on which test ran before it.
class RiverPlansAndBluffsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRuntime(); }
  void TearDown() override {
    ResetRuntime();
    ResetGameState();
  }
};

// Note shared by every Five-Flush case that ends in a check, so one wording change covers all of
// them.
const char* kFiveFlushCheck =
    "Seat 3: Checking into the 5-Flush on board if Aggro Gene doesn't incite me to bluff at it "
    "(5F:650).";
// The test names call this board dry: it has no pair, only two cards of one suit, and no four
// ranks inside one straight's span.
const char* kDryBoard = "Kc 9d 6h 3s 2c";

TEST_F(RiverPlansAndBluffsTest, FiveFlushBoard) {
  // Shared by the 50 and 51 cases below, so the roll is the only difference between them. With
  // R(50) the seat bets 500, and with R(51) it checks. That makes 50 the highest roll that reaches
  // the default gene.
  auto headsUpAfterCheckedTurn = [](Scenario& s, Story& story) {
    HeadsUp(s);
    story.turnChecked = true;
  };
  // With Ac Qd in hand, the all-heart board is seat 3's best hand. With three players in by
  // default, the seat checks; heads-up, the board-flush bluff is gated by roll and betting
  // history. The plan case lists CheckAndCallAll as the expected plan, so the check leaves the
  // plan on the seat.
  RunRiverCases(
      "Ac Qd", "2h 5h 9h Jh Kh",
      {
          {"three in the hand check", [](Scenario&, Story&) {}, {}, "Check", 0, {kFiveFlushCheck}},
          {"a check-and-call plan is neither used nor cleared",
           [](Scenario& s, Story&) { Me(s).plan = "CheckAndCallAll"; },
           {},
           "Check",
           0,
           {kFiveFlushCheck},
           "CheckAndCallAll"},
          {"heads-up after a checked turn, the roll reaching the gene",
           headsUpAfterCheckedTurn,
           {R(50), 0.0},
           "Bet",
           500,
           {"Seat 3: Bluffing the 5-Flush on board against a single opponent since the Turn was "
            "checked around (5F:511)."}},
          {"a roll above the gene after a bet flop checks",
           headsUpAfterCheckedTurn,
           {R(51)},
           "Check",
           0,
           {kFiveFlushCheck}},
          {"a roll above the gene after a checked flop still bluffs",
           [](Scenario& s, Story& story) {
             // The case named for a bet flop sets only turnChecked; BothChecked also marks the
             // flop as checked. With both streets checked, a roll of 51 still leads to the 500
             // bet, so the roll gate only matters after a bet flop.
             HeadsUp(s);
             BothChecked(story);
           },
           {R(51), 0.0},
           "Bet",
           500,
           {"Seat 3: Bluffing the 5-Flush on board against a single opponent since the Turn was "
            "checked around (5F:511)."}},
          {"two postflop raises check",
           [](Scenario& s, Story& story) {
             // Even heads-up after a checked turn, two postflop raises hold the seat to a check,
             // with no roll scripted.
             HeadsUp(s);
             story.turnChecked = true;
             s.postflopRaises = 2;
           },
           {},
           "Check",
           0,
           {kFiveFlushCheck}},
      });
}

TEST_F(RiverPlansAndBluffsTest, PlansOfEarlierStreets) {
  // Qd 4c is queen high on this board, below the top pair a king would make. The cases that leave
  // out the final plan field are the ones whose names say the plan is cleared.
  RunRiverCases(
      "Qd 4c", kDryBoard,
      {
          {"a check-and-call plan below top pair is cancelled and the seat plays on",
           [](Scenario& s, Story&) { Me(s).plan = "CheckAndCallAll"; },
           {},
           "Check",
           0,
           {"Seat 3: I was using Special play 'Check and call (all kinds)', but have fallen below "
            "Top Pair in strength, so I'm cancelling the 'Check and Call' mode so we don't keep "
            "calling big bets with weak hands (44502). Is that okay under circumstances?"}},
          {"a forced bet heads-up with the user",
           [](Scenario& s, Story&) {
             // Heads-up, the forced-bet plan fires without a roll and bets 700. The case expects
             // no remaining plan.
             Me(s).plan = "BetOutOnRiver";
             HeadsUp(s);
           },
           {0.0},
           "Bet",
           700,
           {"Seat 3: Making a forced bet on River. Special play 'BetOutOnRiver' (1129)."}},
          {"a forced bet waits for more than two in the hand",
           [](Scenario& s, Story&) { Me(s).plan = "BetOutOnRiver"; },
           {},
           "Check",
           0,
           {},
           "BetOutOnRiver"},
          {"a bet if the user checks fires once he checked",
           [](Scenario& s, Story&) {
             // UserCheckedFirst makes the user act before seat 3 and check. The conditional plan
             // then bets with the same note as the plain BetOutOnRiver plan.
             Me(s).plan = "BetOutOnRiverIfHumanChecks";
             HeadsUp(s);
             UserCheckedFirst(s);
           },
           {0.0},
           "Bet",
           700,
           {"Seat 3: Making a forced bet on River. Special play 'BetOutOnRiver' (1129)."}},
          // With the user behind, the plan stays and the lone-user bluff of a dry board decides.
          {"a bet if the user checks stays while he is behind",
           [](Scenario& s, Story&) {
             // R(50) is used by the lone-user bluff, which bets 700 with its own note while the
             // conditional plan stays on the seat.
             Me(s).plan = "BetOutOnRiverIfHumanChecks";
             HeadsUp(s);
           },
           {R(50), 0.0},
           "Bet",
           700,
           {"Seat 3: All draws missed at River and I have nothing! Since no postflop raises and "
            "turn was checked, bet into him (88765)!"},
           "BetOutOnRiverIfHumanChecks"},
          {"the rare bluff in the user's face at 50 of 400 with gene 50",
           [](Scenario& s, Story&) {
             // At the default gene of 50, a draw of 50 on the 400 scale bets 700 and keeps the
             // plan. The case at 141 shows a draw of 51 clearing it, so a draw above the gene
             // fails. Seat 1 is the seat HighCard folds as the user.
             Me(s).plan = "BluffingTheCallRiver";
             s.lastAggressor = 1;
           },
           {Roll400(50), 0.0},
           "Bet",
           700,
           {"Seat 3: Special play 'Bluffing the Call'. This is a rare River bluff in the human's "
            "face after bluiffing the call on the Turn (64524)."},
           "BluffingTheCallRiver"},
          {"51 of 400 clears the plan and plays on",
           [](Scenario& s, Story&) {
             Me(s).plan = "BluffingTheCallRiver";
             s.lastAggressor = 1;
           },
           {Roll400(51)},
           "Check",
           0,
           {}},
          {"the major bluff after the user checked",
           [](Scenario& s, Story&) {
             // Once the user has checked, the plan bets 800 with no roll scripted. This is larger
             // than the 700 rare bluff, and the plan stays.
             Me(s).plan = "BluffingTheCallRiver";
             s.lastAggressor = 1;
             UserCheckedFirst(s);
           },
           {0.0},
           "Bet",
           800,
           {"Seat 3: Special play 'Bluffing the Call'. This is a major bluff after human has "
            "checked on the end (45221)."},
           "BluffingTheCallRiver"},
          {"a turn plan is cleared when the user checked",
           [](Scenario& s, Story&) {
             // A plan left over from the turn does not fire on the river. With the user checked,
             // it is cleared and the seat checks without a note.
             Me(s).plan = "BluffingTheCallTurn";
             s.lastAggressor = 1;
             UserCheckedFirst(s);
           },
           {},
           "Check",
           0,
           {}},
          {"no bluff against an all-in user; the plan stays",
           [](Scenario& s, Story& story) {
             // An all-in user stops the bluff before any roll is drawn. The seat checks and keeps
             // BluffingTheCallRiver.
             Me(s).plan = "BluffingTheCallRiver";
             s.lastAggressor = 1;
             story.humanAllIn = true;
           },
           {},
           "Check",
           0,
           {},
           "BluffingTheCallRiver"},
      });
  // Kd 7c pairs the board's king for top pair. The check-and-call plan holds, and the seat checks
  // with its note.
  RunRiverCases("Kd 7c", kDryBoard,
                {{"top pair checks and keeps a check-and-call plan",
                  [](Scenario& s, Story&) { Me(s).plan = "CheckAndCallNoRaises"; },
                  {},
                  "Check",
                  0,
                  {"Seat 3: Special play 'Check and call (any kind)', could be to human or another "
                   "AI player (83341)."},
                  "CheckAndCallNoRaises"}});
  // The 9s and 9c with the board's 9d make a set. The plan stays on the seat, yet the bet of 700
  // comes from the later rules.
  RunRiverCases("9c 9s", kDryBoard,
                {{"a set keeps the plan and bets by the later rules",
                  [](Scenario& s, Story&) { Me(s).plan = "CheckAndCallAll"; },
                  {0.0},
                  "Bet",
                  700,
                  {},
                  "CheckAndCallAll"}});
}

// An ace completes the 2-3-4-5 on this board, which is the case the slowdown note names.
TEST_F(RiverPlansAndBluffsTest, LowStraightBoard) {
  const char* note =
      "Seat 3: The board has 2-3-4-5, and I'm worried about opponent holding an ace. Slowing "
      "down with at least one player yet to act behind me (63289).";
  const char* board = "2c 3d 4h 5s 9c";
  RunRiverCases(
      "9d Kh", board,
      {{"one pair checks without a plan", [](Scenario&, Story&) {}, {}, "Check", 0, {note}}});
  // No plan is set in the setup, yet CheckAndCallNoRaises is expected afterwards, so the
  // low-straight rule installs it for two pair.
  RunRiverCases("9d 5d", board,
                {{"two pair checks to call without raises",
                  [](Scenario&, Story&) {},
                  {},
                  "Check",
                  0,
                  {note},
                  "CheckAndCallNoRaises"}});
  // With the user checked first, nobody acts behind seat 3. The slowdown does not apply, the
  // forced-bet plan is cleared, and the seat still bets 700 without a note.
  RunRiverCases("9d 5d", board,
                {{"two pair with nobody behind clears the plan and plays on",
                  [](Scenario& s, Story&) {
                    UserCheckedFirst(s);
                    Me(s).plan = "BetOutOnRiver";
                  },
                  {0.0},
                  "Bet",
                  700,
                  {}}});
}

// Heads-up with the user in a hand dealt to five, queen high.
void LoneUser(Scenario& s, Story&) {
  HeadsUp(s);
}

TEST_F(RiverPlansAndBluffsTest, BluffsOnADryBoard) {
  RunRiverCases(
      "Qd 4c", kDryBoard,
      {
          {"15 big blinds on the flop give up the bluff",
           [](Scenario& s, Story& story) {
             HeadsUp(s);
             // The names treat 100 chips as a big blind. 1500 on the flop reaches 15 blinds and
             // gives up the bluff with the over-action note; 1499 at 249 stays below and goes on
             // to the roll.
             story.flopChips = 1500;
           },
           {},
           "Check",
           0,
           {"Seat 3: Over-Action on this hand. Giving up my bluff (OA:1945)."}},
          {"14.99 big blinds bluff on",
           [](Scenario& s, Story& story) {
             HeadsUp(s);
             story.flopChips = 1499;
           },
           {R(51)},
           "Check",
           0,
           {}},
          {"a reraised pot after a bet street checks silently",
           [](Scenario& s, Story& story) {
             // Two preflop raises with seat 4 as the raiser check silently, with nothing drawn.
             HeadsUp(s);
             s.preflopRaises = 2;
             story.preflopRaiserSeat = 4;
           },
           {},
           "Check",
           0,
           {}},
          {"both streets checked after one preflop raise steal",
           [](Scenario& s, Story& story) {
             // A single preflop raise and two checked streets turn into a 700 steal with no roll
             // scripted.
             HeadsUp(s);
             BothChecked(story);
             s.preflopRaises = 1;
           },
           {0.0},
           "Bet",
           700,
           {"Seat 3: Both the flop and turn were checked, betting out to steal with nothing "
            "(52091)."}},
          {"the user checked: a roll of 65",
           [](Scenario& s, Story&) {
             // This case and the one at 289 fix the edge of the roll after the user checks: 65
             // bets 700, while 66 checks with no further value drawn.
             HeadsUp(s);
             UserCheckedFirst(s);
           },
           {R(65), 0.0},
           "Bet",
           700,
           {"Seat 3: All draws missed at River and I have nothing! Because human showed weakness "
            "by checking to me (52211). BAM!"}},
          {"the user checked: a roll of 66 after a bet turn goes to the grid",
           [](Scenario& s, Story&) {
             HeadsUp(s);
             UserCheckedFirst(s);
           },
           {R(66)},
           "Check",
           0,
           {}},
          {"the user behind: the gene roll fails, the checked turn still bets",
           [](Scenario& s, Story& story) {
             // The gene roll of 51 fails, but the checked turn still reaches the lone-user bet,
             // which uses the 0.0 that follows.
             LoneUser(s, story);
             story.turnChecked = true;
           },
           {R(51), 0.0},
           "Bet",
           700,
           {"Seat 3: All draws missed at River and I have nothing! Since no postflop raises and "
            "turn was checked, bet into him (88765)!"}},
          {"at another table the section is skipped",
           [](Scenario& s, Story&) {
             // Setting table 2 skips the whole bluff section, and the seat checks without drawing
             // anything.
             HeadsUp(s);
             s.table = 2;
           },
           {},
           "Check",
           0,
           {}},
      });
}

TEST_F(RiverPlansAndBluffsTest, BluffsOnFourSomethingBoards) {
  // Four hearts on the board make it four-something. Qd 4c holds no heart, so any bet here is a
  // bluff.
  const char* board = "Kh 9h 6h 3h 2c";
  RunRiverCases(
      "Qd 4c", board,
      {
          {"the user behind after a checked turn, gene reached",
           [](Scenario& s, Story& story) {
             HeadsUp(s);
             story.turnChecked = true;
           },
           {R(50), 0.0},
           "Bet",
           700,
           {"Seat 3: Nasty 4-something on board at River and I have nothing! Since no postflop "
            "raises and turn was checked, bet into him (54395)!"}},
          {"the user behind after a bet turn checks without a roll", LoneUser, {}, "Check", 0, {}},
          {"the user checked: a roll of 65",
           [](Scenario& s, Story&) {
             // This case and the one at 346 use the same 65/66 edge as the dry board, but with the
             // four-something note.
             HeadsUp(s);
             UserCheckedFirst(s);
           },
           {R(65), 0.0},
           "Bet",
           700,
           {"Seat 3: Nasty 4-something on board at River and I have nothing! Because human "
            "showed weakness by checking to me (55678), he couldn't have THE big hand. BAM!"}},
          {"the user checked: a roll of 66 checks",
           [](Scenario& s, Story&) {
             HeadsUp(s);
             UserCheckedFirst(s);
           },
           {R(66)},
           "Check",
           0,
           {}},
      });
}

TEST_F(RiverPlansAndBluffsTest, BluffsAfterChecks) {
  // An ace on top: not dry, not four-something, not mildly scary.
  const char* plain = "Ac 9d 6h 3s 2c";
  // Rolls of 90 and 91 mark the pure-bluff edge. At 91 the pure bluff fails, and a second roll of
  // 35 leads to a later 700 bet that logs no note.
  RunRiverCases(
      "Kd 5c", plain,
      {
          {"both streets checked: a roll of 90 bluffs",
           [](Scenario& s, Story& story) {
             HeadsUp(s);
             BothChecked(story);
           },
           {R(90), 0.0},
           "Bet",
           700,
           {"Seat 3: I have nothing, my only real chance to win is to bet out in a pure bluff "
            "(43567). Both the Flop/Turn were checked. Was my bet large enough?"}},
          {"91 with the user behind falls to the low river card",
           [](Scenario& s, Story& story) {
             HeadsUp(s);
             BothChecked(story);
           },
           {R(91), R(35), 0.0},
           "Bet",
           700,
           {}},
          {"Aggressive after a checked turn",
           [](Scenario& s, Story& story) {
             // An Aggressive seat after a checked turn bets 800 with nothing but the 0.0 drawn,
             // more than the 700 pure bluff.
             HeadsUp(s);
             story.turnChecked = true;
             Me(s).personality = "Aggressive";
           },
           {0.0},
           "Bet",
           800,
           {"Seat 3: Aggro player only, Turn was checked. We're taking a shot, regardless of "
            "board conditions (24689)."}},
          {"nobody behind: a roll of 65",
           [](Scenario& s, Story& story) {
             // With nobody behind and the turn checked, a roll of 65 bets 700 without a note.
             HeadsUp(s);
             UserCheckedFirst(s);
             story.turnChecked = true;
           },
           {R(65), 0.0},
           "Bet",
           700,
           {}},
      });
  // With queen high, the first roll of 66 misses and the second roll of 50 reaches the pure bluff.
  // Its note differs from the 43567 wording because the user checked here.
  RunRiverCases("Qd 5c", plain,
                {{"queen high: a roll of 66, then a pure bluff on a roll of 50",
                  [](Scenario& s, Story& story) {
                    HeadsUp(s);
                    UserCheckedFirst(s);
                    story.turnChecked = true;
                  },
                  {R(66), R(50), 0.0},
                  "Bet",
                  700,
                  {"Seat 3: I have nothing, my only real chance to win is to bet out in a pure "
                   "bluff (32444). The Turn was checked, and human has checked to me here. Was my "
                   "bet large enough?"}}});
  // With jack high, the weakness shot fires without any roll.
  RunRiverCases("Jd 5c", plain,
                {{"jack high after the user checked a checked turn",
                  [](Scenario& s, Story& story) {
                    HeadsUp(s);
                    UserCheckedFirst(s);
                    story.turnChecked = true;
                  },
                  {0.0},
                  "Bet",
                  700,
                  {"Seat 3: Sensing weakness, Turn was checked, human is checking to me again. "
                   "We're taking a shot, regardless of board conditions (25229)."}}});
  // The river 2c is the third club. A skilled user (skill 2) checking leads, after rolls of 66 and
  // 90, to the 800 bet representing the flush.
  RunRiverCases("Kd 5d", "Ac 9c 6h 3s 2c",
                {{"a skilled user checked to the third flush card",
                  [](Scenario& s, Story& story) {
                    HeadsUp(s);
                    UserCheckedFirst(s);
                    story.turnChecked = true;
                    story.skill = 2;
                  },
                  {R(66), R(90), 0.0},
                  "Bet",
                  800,
                  {"Seat 3: Bluffing to represent the Third flush card that just hit River "
                   "(37903)."}}});
  // Sevens and fives on the board: the full-house bluff, likelier the lower the gene.
  auto fullHouseBluff = [](Scenario& s, Story& story) {
    // A 2000 pot gives a 1600 bet, four fifths of the pot. With the default gene of 50, the line
    // is 100 minus 50, so R(50) bets and R(51) checks. With gene 100 the line falls to 0, and even
    // R(1) fails. The first value, R(36), is drawn before that gate.
    HeadsUp(s);
    story.turnChecked = true;
    s.pot = 2000;
  };
  RunRiverCases(
      "Kd Qh", "7c 7d 5h 5s 2c",
      {
          {"representing the full house",
           fullHouseBluff,
           {R(36), R(50), 0.0},
           "Bet",
           1600,
           {"Seat 3: Major bluff representing FH with the two small/medium pair on board (66210)? "
            "Does it work"}},
          {"a roll above 100 less the gene goes on",
           fullHouseBluff,
           {R(36), R(51)},
           "Check",
           0,
           {}},
          {"gene 100 never makes it",
           [fullHouseBluff](Scenario& s, Story& story) {
             fullHouseBluff(s, story);
             Me(s).gene = 100;
           },
           {R(36), R(1)},
           "Check",
           0,
           {}},
          {"not in a cash game",
           [fullHouseBluff](Scenario& s, Story& story) {
             // A cash game stops the full-house bluff after only R(36) is drawn.
             fullHouseBluff(s, story);
             s.event.gameType = "Cash Game";
           },
           {R(36)},
           "Check",
           0,
           {}},
      });
}

TEST_F(RiverPlansAndBluffsTest, BluffsOnMildlyScaryBoards) {
  const char* board = "Ac Qd Th 4s 2c";
  // Shared by the Jd 5c and Kd 5c cases. The 50/51 pair below shows the gene edge for the mildly
  // scary shot with the user behind.
  auto afterCheckedTurn = [](Scenario& s, Story& story) {
    HeadsUp(s);
    story.turnChecked = true;
  };
  RunRiverCases("Jd 5c", board,
                {
                    {"the user behind, gene reached",
                     afterCheckedTurn,
                     {R(50), 0.0},
                     "Bet",
                     700,
                     {"Seat 3: MILDLY scary board, Turn was checked, human is yet to act, but "
                      "we're going to take an occasional shot at it here (11982)."}},
                    {"the user behind, gene missed", afterCheckedTurn, {R(51)}, "Check", 0, {}},
                });
  RunRiverCases("Kd 5c", board,
                {
                    {"the user checked: a roll of 65",
                     [afterCheckedTurn](Scenario& s, Story& story) {
                       // The user checking is added on top of the checked turn, and a roll of 65
                       // takes the shot.
                       afterCheckedTurn(s, story);
                       UserCheckedFirst(s);
                     },
                     {R(65), 0.0},
                     "Bet",
                     700,
                     {"Seat 3: MILDLY scary board, Turn was checked, human is checking to me "
                      "again. We're taking a shot (11030)."}},
                    {"king high behind the user checks: no roll below 12",
                     afterCheckedTurn,
                     {},
                     "Check",
                     0,
                     {}},
                });
}

// Four dealt in: seats 1, 3 and 4 in the hand, seat 3 first to act.
TEST_F(RiverPlansAndBluffsTest, ShortHandedPlay) {
  // A do-nothing setup for cases that keep the four-seat default, three players in with seat 3
  // first to act.
  auto none = [](Scenario&, Story&) {};
  // On this board, eights bet after two checked streets while sevens at 545 check, so the
  // short-handed pair rules separate those two ranks. A checked turn alone bets 500 with eights.
  RunRiverCases("8d 8h", kDryBoard,
                {{"both streets checked: eights bet",
                  [](Scenario&, Story& story) { BothChecked(story); },
                  {0.0},
                  "Bet",
                  700,
                  {}},
                 {"two raises below kings check",
                  [](Scenario& s, Story&) { s.postflopRaises = 2; },
                  {},
                  "Check",
                  0,
                  {}},
                 {"a checked turn with eights",
                  [](Scenario&, Story& story) { story.turnChecked = true; },
                  {0.0},
                  "Bet",
                  500,
                  {}}},
                4);
  RunRiverCases("7d 7h", kDryBoard,
                {{"both streets checked: sevens check",
                  [](Scenario&, Story& story) { BothChecked(story); },
                  {},
                  "Check",
                  0,
                  {}},
                 {"a checked turn with sevens checks",
                  [](Scenario&, Story& story) { story.turnChecked = true; },
                  {},
                  "Check",
                  0,
                  {}}},
                4);
  // Top pair bets 700 with three in the hand and 600 heads-up.
  RunRiverCases("Kd 7h", kDryBoard,
                {{"top pair bets more with more players", none, {0.0}, "Bet", 700, {}},
                 {"heads-up", [](Scenario& s, Story&) { HeadsUp(s); }, {0.0}, "Bet", 600, {}}},
                4);
  // With nothing in hand: a checked turn bets 500, the user checking first brings in the gene roll
  // and a 600 bet, and any players behind bring a check.
  RunRiverCases("Qd 4c", kDryBoard,
                {{"nothing after a checked turn bets",
                  [](Scenario&, Story& story) { story.turnChecked = true; },
                  {0.0},
                  "Bet",
                  500,
                  {}},
                 {"nothing with nobody behind: the gene decides",
                  [](Scenario& s, Story&) { UserCheckedFirst(s); },
                  {R(50), 0.0},
                  "Bet",
                  600,
                  {}},
                 {"nothing with players behind checks", none, {}, "Check", 0, {}}},
                4);
  // With two pair on the board and three in the hand, the seat checks. Heads-up after a checked
  // turn, it represents the board and bets 700.
  RunRiverCases(
      "Kd Qh", "8c 8d 5h 5s 2c",
      {{"two pair on the board with three in the hand checks", none, {}, "Check", 0, {}},
       {"representing it heads-up after a checked turn",
        [](Scenario& s, Story& story) {
          HeadsUp(s);
          story.turnChecked = true;
        },
        {0.0},
        "Bet",
        700,
        {"Seat 3: Shorthanded play ... I have little hand, and there has been 1 raise or less "
         "since flop and I'm representing the two pair on the board since the turn was checked "
         "(67788)."}},
       {"the betting lead with gene 91",
        [](Scenario& s, Story&) {
          // lastAggressor 3 gives seat 3 the betting lead. Gene 91 is the lowest value that clears
          // the note's >90 condition, and the bet needs no roll.
          HeadsUp(s);
          s.lastAggressor = 3;
          Me(s).gene = 91;
        },
        {0.0},
        "Bet",
        700,
        {"Seat 3: Shorthanded play ... I have the betting lead so I'm expected to bet out, doing "
         "so here, regardless of hand, but only if aggro gene >90, just to keep human guessing "
         "(79871)."}}},
      4);
  // The river 2h is the fourth heart. A roll of 50 reaches the 800 bet. With gene 76, a first roll
  // of 77 misses and a second roll of 10 makes the huge bluff, while 11 at 626 checks.
  RunRiverCases(
      "Qd 4c", "Kh 9h 6h 3s 2h",
      {{"the fourth flush card heads-up, gene reached",
        [](Scenario& s, Story&) { HeadsUp(s); },
        {R(50), 0.0},
        "Bet",
        800,
        {"Seat 3: Shorthanded play ... Representing the 4th flush card that just hit the River "
         "(34491)."}},
       {"the huge bluff on a roll of 10 with gene 76",
        [](Scenario& s, Story&) {
          HeadsUp(s);
          Me(s).gene = 76;
        },
        {R(77), R(10), 0.0},
        "Bet",
        800,
        {"Seat 3: Shorthanded play ... Making a huge bluff on the 4 flush cards, perhaps even "
         "taking a second shot at it (31291). Was this ill-advised under conditions? "}},
       {"a roll of 11 checks",
        [](Scenario& s, Story&) {
          HeadsUp(s);
          Me(s).gene = 76;
        },
        {R(77), R(11)},
        "Check",
        0,
        {}}},
      4);
  // The river Kc is the board's top card. After the user checks, a roll of 50 leads to the 700
  // push.
  RunRiverCases("Qd 4c", "9d 6h 3s 2c Kc",
                {{"the river's top card after the user checked",
                  [](Scenario& s, Story&) {
                    HeadsUp(s);
                    UserCheckedFirst(s);
                  },
                  {R(50), 0.0},
                  "Bet",
                  700,
                  {"Seat 3: Shorthanded play ... There has been 1 raise or less since flop and "
                   "human has checked to me on Turn. I have little hand, but will often see if I "
                   "can push him off his with large bets (32443)."}}},
                4);
}

TEST_F(RiverPlansAndBluffsTest, HighCard) {
  // Folds seat 1 and keeps seat 5 in the hand, then marks both streets checked. Shared by the
  // 50/51 cases and the Dead Money check.
  auto userFolded = [](Scenario& s, Story& story) {
    Fold(s, 1);
    SeatOf(s, 5).folded = false;
    BothChecked(story);
  };
  RunRiverCases("Qd 4c", kDryBoard,
                {
                    {"the user out, both streets checked: a roll of 50",
                     userFolded,
                     {R(50), 0.0},
                     "Bet",
                     700,
                     {}},
                    {"a roll of 51 checks", userFolded, {R(51)}, "Check", 0, {}},
                    {"15 big blinds on the turn",
                     [](Scenario&, Story& story) { story.turnChips = 1500; },
                     {},
                     "Check",
                     0,
                     {"Seat 3: Over-Action on this hand. Giving up my bluff (OA:1946)."}},
                    {"Dead Money with the user out checks",
                     [userFolded](Scenario& s, Story& story) {
                       userFolded(s, story);
                       Me(s).personality = "Dead Money";
                     },
                     {},
                     "Check",
                     0,
                     {}},
                    {"Dead Money after two checked streets, gene 25",
                     [](Scenario& s, Story& story) {
                       // Dead Money bets 400 at gene 25 with no roll drawn. At gene 24 a roll of
                       // 25 is scripted before the same 400 bet.
                       Me(s).personality = "Dead Money";
                       Me(s).gene = 25;
                       BothChecked(story);
                     },
                     {0.0},
                     "Bet",
                     400,
                     {}},
                    {"Dead Money gene 24 rolls 25 with a second card below ten",
                     [](Scenario& s, Story& story) {
                       Me(s).personality = "Dead Money";
                       Me(s).gene = 24;
                       BothChecked(story);
                     },
                     {R(25), 0.0},
                     "Bet",
                     400,
                     {}},
                });
}

// The engine's dispatch, not the postflop frame, picks the procedure: after the postflop
// special checks, a river with nothing to call in a hand dealt to three or more.
TEST_F(RiverPlansAndBluffsTest, TheDispatchAsksTheRiverFirstAction) {
  SetUpScenario(River("Qd 4c", kDryBoard));
  // EXPECT_STREQ compares the reported names as C strings, so the exact procedure names the
  // dispatch returns are pinned.
  EXPECT_STREQ(SpecialChecksForActingSeat().name, "RunPostflopSpecialChecks");
  EXPECT_STREQ(SituationDeciderForActingSeat().name, "DecideRiverFirstAction");
}

// The pure bluff's roll only stops a seat that is not Aggressive; an Aggressive seat draws it
// all the same.
TEST_F(RiverPlansAndBluffsTest, AnAggressiveSeatDrawsTheBluffRollItIgnores) {
  // This uses the same hand, board and roll-free setup as the roll-90 case in BluffsAfterChecks.
  // Here 95, above the 90 that bets there, still gives the same 43567 bet. The values list shows
  // the roll is drawn before the 0.0.
  RunRiverCases("Kd 5c", "Ac 9d 6h 3s 2c",
                {{"a roll of 95 with the user behind",
                  [](Scenario& s, Story& story) {
                    HeadsUp(s);
                    BothChecked(story);
                    Me(s).personality = "Aggressive";
                  },
                  {R(95), 0.0},
                  "Bet",
                  700,
                  {"Seat 3: I have nothing, my only real chance to win is to bet out in a pure "
                   "bluff (43567). Both the Flop/Turn were checked. Was my bet large enough?"}}});
}

}  // namespace
}  // namespace velmora
