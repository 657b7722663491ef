/*
 * Checks seat 3's turn answer to a street raised twice: special plays, no pair, overpairs, top
 * pair and lower pairs, each as a table of rows run by ExpectTurnRows on the shared spot. Local
 * helpers combine fixture changes. Several rows come in pairs one step apart in pot, raise or flop
 * chips, to pin where a rule starts or stops. Repeated expected notes are kept in constants, so
 * rows that must reach the same rule compare against one text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime.h"
#include "tests/ai_vs_multi_raise/multi_raise_fixture.h"

namespace velmora {
namespace {

class TurnMultiRaiseTest : public MultiRaiseTest {};

constexpr const char* kWheel =
    ": The board is 2-3-4-5, and I'm worried about opponent holding an ace. Giving it up to "
    "raise (63290).";
constexpr const char* kBigActionOnFlop =
    ": Big Bet Action Protection, my bet is now being raised after big action on flop (OA:8812).";

// Order matters: the user takes the 1,400 top bet before seats 5 and 6 are folded.
void AloneWithLeadingUser(Scenario& s) {
  UserLeads(s);
  HeadsUpWithUser(s);
}

// Seat 3 holds 6,000 of its 7,000 in the pot.
void DeeplyCommitted(Scenario& s) {
  // seats[2] is seat 3 only while all six seats are listed; 6,000 of 7,000 is about 86 % in.
  s.seats[2].stack = 1000;
  s.seats[2].earlierBets = 6000;
}

TEST_F(TurnMultiRaiseTest, SpecialPlays) {
  ExpectTurnRows({
      {"Kc Kd", "2c 3d 4h 5s", {"a pair on 2-3-4-5", [](Scenario&) {}, {}, "Fold", kWheel}},
      {"6c 9d",
       "2c 3d 4h 5s",
       {"a straight on 2-3-4-5 with less than 65 % in", [](Scenario&) {}, {}, "Fold", kWheel}},
      {"6c 9d",
       "2c 3d 4h 5s",
       {"the same with 80 % in goes on: below the board's best straight, it calls",
        MostChipsIn,
        {},
        "Call",
        ": I have a MADE Straight at a rank of 6 on a board where the "
        "maximum straight size is a rank of  7 (93014).",
        nullptr,
        1400}},
      {"Jh Th",
       "9h 8h 2c 3d",
       {"both GOOD draws",
        [](Scenario&) {},
        {},
        "Raise",
        ": Special semi-bluffing all-in with BOTH a FLUSH AND STRAIGHT DRAW amind a myriad of "
        "raises (34256)."}},
      {"Qs Qd",
       "Kc 7d 2h 3s",
       {"a rock below top pair",
        [](Scenario& s) { s.seats[2].gene = 0; },
        {},
        "Fold",
        ": Special: Rock player folding less than top pair to any bet into us (67117)."}},
      {"Qs Qd",
       "Kc 7d 2h 3s",
       {"an aggressive rock",
        [](Scenario& s) {
          // Gene 0 alone folds with the rock note, and adding Aggressive still folds but with no
          // rule's note.
          s.seats[2].gene = 0;
          Personality(s, "Aggressive");
        },
        {},
        "Fold",
        ""}},
      {"Qs Qd", "Kh 7h 2h 3h", {"four dealt in, four hearts", FourDealtIn, {}, "Fold", ""}},
      {"Ks Kd",
       "Qc 7d 2h 3s",
       {"four dealt in, committed with a gutshot against the user",
        [](Scenario& s) {
          // SeatOf keeps the later helpers on seat 3 even though FourDealtIn has shifted the
          // indexes.
          FourDealtIn(s);
          UserLeads(s);
          MostChipsIn(s);
          Gutshot(s);
        },
        {},
        "Raise",
        ": I'm pot-committed on this hand, so going for it against human lead with a draw to "
        "back me up (E76111)."}},
      {"Ks Kd",
       "Qc 7d 2h 3s",
       {"four dealt in, an overpair alone with the user",
        [](Scenario& s) {
          FourDealtIn(s);
          HeadsUpWithUser(s);
        },
        {},
        "Raise",
        "",
        nullptr,
        10000}},
      {"Ks Kd",
       "Qc 7d 2h 3s",
       {"the same at pot odds 1.4",
        [](Scenario& s) {
          FourDealtIn(s);
          HeadsUpWithUser(s);
          // A pot of 1,960 against 1,400 to call is odds of 1.4, which turns the all-in raise of
          // the row above into a fold.
          s.pot = 1960;
        },
        {},
        "Fold",
        ": Laying down big hand (Z0170)."}},
      {"Kc Qs",
       "Kd 7h 2c 3s",
       {"four dealt in, top pair with a queen alone with the user",
        [](Scenario& s) {
          // The plan expected afterwards is the one the river's uneasy-call row sets on seat 3
          // before it decides.
          FourDealtIn(s);
          HeadsUpWithUser(s);
        },
        {},
        "Call",
        "",
        "CheckAndCallMaxPercentile105"}},
  });
}

TEST_F(TurnMultiRaiseTest, NoPair) {
  ExpectTurnRows({
      {"Ah Qh",
       "Jh 7h 2c 3d",
       {"deeply committed with a GOOD draw against the user alone",
        [](Scenario& s) {
          // The expected amount of 1,000 is all seat 3 has left after DeeplyCommitted.
          AloneWithLeadingUser(s);
          DeeplyCommitted(s);
        },
        {},
        "Call",
        ": The vast majority of my chips were already in the middle, so we're pushing all-in on "
        "any decent draw (PC789).",
        nullptr,
        1000}},
      {"Ah Qh",
       "Jh 7h 2c 3d",
       {"not committed, 12 big blinds in on the flop",
        [](Scenario& s) {
          AloneWithLeadingUser(s);
          // 1,200 on the flop brings the big-action note, while the next row with 1,100 folds
          // without it.
          FlopChips(s, 1200);
        },
        {},
        "Fold",
        kBigActionOnFlop}},
      {"Ah Qh",
       "Jh 7h 2c 3d",
       {"the same with 11",
        [](Scenario& s) {
          AloneWithLeadingUser(s);
          FlopChips(s, 1100);
        },
        {},
        "Fold",
        ""}},
      {"Ah Qh",
       "Jh 7h 2c 3d",
       {"Dead Money on a GOOD draw at 2.43 against the user's lead",
        [](Scenario& s) {
          Personality(s, "Dead Money");
          AloneWithLeadingUser(s);
        },
        {},
        "Call",
        ""}},
      {"Ah Qh",
       "Jh 7h 2c 3d",
       {"Dead Money always folds in a cash game",
        [](Scenario& s) {
          Personality(s, "Dead Money");
          AloneWithLeadingUser(s);
          // The same spot as the call above with only the game type changed, so the game type
          // alone turns the call into a fold.
          s.event.gameType = "Cash Game";
        },
        {},
        "Fold",
        ""}},
      {"Ah Qh",
       "Jh 7h 2c 3d",
       {"the user's seat played by the computer",
        [](Scenario& s) {
          // With the user's seat personality, the deeply committed draw folds where the first row
          // of this test calls.
          Personality(s, "Human Player (you)");
          AloneWithLeadingUser(s);
          DeeplyCommitted(s);
        },
        {},
        "Fold",
        ""}},
  });
}

TEST_F(TurnMultiRaiseTest, Overpair) {
  // Alone with a user who leads and raises light now and then.
  const auto aloneFacing = [](int32_t raise) {
    return [raise](Scenario& s) {
      AloneWithLeadingUser(s);
      PutInThisRound(s);
      s.lastRaiseSize = raise;
      // Records one light raise by the user; PutInThisRound gives seat 3 200 in this round.
      s.human.lngHumanRaisesBelowTopPair = 1;
    };
  };
  ExpectTurnRows({
      {"Ks Kd",
       "Jc Jd 7h 7s",
       {"two pair of jacks on the board", [](Scenario&) {}, {}, "Fold", ""}},
      {"Ks Kd",
       "Qc 7d 2h 3s",
       {"committed with the user in",
        MostChipsIn,
        {},
        "Raise",
        ": I'm pot-committed on this hand, so going for it against human lead with a draw to "
        "back me up (E5661)."}},
      {"Ks Kd",
       "Qc 7d 2h 3s",
       {"an overbet of 21 at 1.93",
        [](Scenario& s) { Facing(s, 2700, 2100); },
        {},
        "Fold",
        ": Laying down big hand (H7732)."}},
      {"Ks Kd",
       "Qc 7d 2h 3s",
       {"three raises",
        [](Scenario& s) { s.postflopRaises = 3; },
        {},
        "Fold",
        ": Laying down big hand (Z0164)."}},
      {"Ks Kd",
       "Qc 7d 2h 3s",
       {"18 on the flop, a raise of 19",
        [](Scenario& s) {
          FlopChips(s, 1800);
          // 1,800 on the flop with a raise of 1,900 expects the big-action note instead of a
          // lay-down note.
          s.lastRaiseSize = 1900;
        },
        {},
        "Fold",
        kBigActionOnFlop}},
      {"9s 9d",
       "8c 7d 2h 3s",
       {"nines after two raises",
        [](Scenario&) {},
        {},
        "Fold",
        ": Laying down a small overpair to multi raises, worried about a higher overpair "
        "(98772)."}},
      {"Ks Kd",
       "Qc 7d 2h 3s",
       {"a raise of 19 with nothing in",
        [](Scenario& s) { s.lastRaiseSize = 1900; },
        {},
        "Fold",
        ": Laying down big hand (Z0165)."}},
      {"As Ad",
       "Qc Qd 7h 3s",
       {"a board pair of queens",
        [](Scenario& s) { SetOwnValue(s, 114); },
        {},
        "Fold",
        ": Laying down an overpair, worried about a high set on board (88879)."}},
      {"Ks Kd",
       "Qc 7d 2h 3s",
       {"in a crowd", [](Scenario&) {}, {}, "Fold", ": Laying down big hand (Z0173)."}},
      {"Ks Kd",
       "Qc 7d 2h 3s",
       {"alone, the user still to act",
        [](Scenario& s) { HeadsUpWithUser(s); },
        {},
        "Fold",
        ": Laying down big hand (Z0170)."}},
      {"Qs Qd",
       "Jc 7d 2h 3s",
       {"queens after a bet flop",
        aloneFacing(800),
        {},
        "Fold",
        ": Laying down big hand (Z0191)."}},
      {"Ks Kd", "Qc 7d 2h 3s", {"kings after a bet flop", aloneFacing(800), {}, "Call", ""}},
      {"Ks Kd",
       "Qh 7h 2h 3s",
       {"kings on three hearts facing 23 after a checked flop",
        [aloneFacing](Scenario& s) {
          // On three hearts after a checked flop, kings call 2,300 and fold to 2,400 in the next
          // row, so the limit lies between.
          aloneFacing(2300)(s);
          FlopCheckedAround(s);
        },
        {},
        "Call",
        ""}},
      {"Ks Kd",
       "Qh 7h 2h 3s",
       {"the same facing 24 after a checked flop",
        [aloneFacing](Scenario& s) {
          aloneFacing(2400)(s);
          FlopCheckedAround(s);
        },
        {},
        "Fold",
        ": Laying down big hand (Z0197)."}},
      {"Qs Qd",
       "Jc 7d 2h 3s",
       {"Dead Money queens facing 31 at 1.93 (12 + 18 below)",
        [](Scenario& s) {
          Personality(s, "Dead Money");
          // 2,700 / 1,400 gives odds of 1.93; the label's 12 + 18 = 30 sits one big blind below
          // the raise of 31, so the row folds.
          Facing(s, 2700, 3100);
        },
        {},
        "Fold",
        ""}},
      {"Ks Kd",
       "Qc 7d 2h 3s",
       {"Dead Money kings, roll at the gene",
        [](Scenario& s) { Personality(s, "Dead Money"); },
        {50},
        "Raise",
        "",
        nullptr,
        10000}},
      {"Ks Kd",
       "Qc 7d 2h 3s",
       {"Dead Money kings, roll above the gene",
        [](Scenario& s) { Personality(s, "Dead Money"); },
        {51},
        "Call",
        "",
        "CheckAndCallScary"}},
  });
}

TEST_F(TurnMultiRaiseTest, TopPair) {
  const auto alone = [](Scenario& s) {
    AloneWithLeadingUser(s);
    PutInThisRound(s);
  };
  // Dead Money with no outs: the call limit is the tolerance plus Round(gene / 10).
  const auto deadMoney = [](int32_t gene, int32_t raise) {
    // The labels need halves rounded to even: gene 25 adds 2, gene 35 adds 4 and gene 50 adds 5,
    // so queens with a five kicker allow 14 + 2 + 5 + 5 = 26, calling 2,600 and folding to 2,700.
    return [gene, raise](Scenario& s) {
      Personality(s, "Dead Money");
      s.seats[2].gene = gene;
      s.lastRaiseSize = raise;
      Outs(s, 0);
    };
  };
  ExpectTurnRows({
      {"Kc Qs",
       "Kd 7h 2c 3s",
       {"an overbet of 20 over a tolerance of 19 at 1.93",
        [](Scenario& s) { Facing(s, 2700, 2000); },
        {},
        "Fold",
        ": Overbet protection: I'm folding Top Pair (K7897)."}},
      {"Kc Qs", "Kh 7h 2h 3h", {"four hearts", [](Scenario&) {}, {}, "Fold", ""}},
      {"Kc Qs",
       "Kd 7h 2c 3s",
       {"in a crowd",
        [](Scenario&) {},
        {},
        "Fold",
        ": Laying down top pair to dangerous conditions (AI:9669)."}},
      {"Kc Qs",
       "Kd 7h 2c 3s",
       {"alone, 14 in on the flop, a raise of 13",
        [alone](Scenario& s) {
          alone(s);
          // Alone after a bet flop, 1,400 flop chips and a raise of 1,300 expect the big-action
          // note.
          FlopChips(s, 1400);
          s.lastRaiseSize = 1300;
        },
        {},
        "Fold",
        kBigActionOnFlop}},
      {"Tc 9s",
       "Td 7h 2c 3s",
       {"tens alone",
        alone,
        {},
        "Fold",
        ": Laying down a small top pair to a large bet, worried about a higher overpair "
        "(94443)."}},
      {"Kc Qs",
       "Kd 7h 2c 3s",
       {"alone with nothing in this round",
        AloneWithLeadingUser,
        {},
        "Fold",
        ": Laying down big hand (Z0165)."}},
      {"Kc Qs",
       "Kd 7h 2c 3s",
       {"alone after a bet flop", alone, {}, "Fold", ": Laying down big hand (Z0201)."}},
      {"Kc Qs",
       "Kd 7h 2c 3s",
       {"alone after a checked flop",
        [alone](Scenario& s) {
          alone(s);
          // Only the checked flop separates this call from the lay-down of the row above.
          FlopCheckedAround(s);
        },
        {},
        "Call",
        ""}},
      {"Kc Qs",
       "Kd 7h 2c 3s",
       {"the user's seat played by the computer",
        [](Scenario& s) { Personality(s, "Human Player (you)"); },
        {},
        "Fold",
        ""}},
      {"Kc Qs",
       "Kd 7h 2c 3s",
       {"Dead Money, gene 25, within 19 + 2", deadMoney(25, 2100), {}, "Call", ""}},
      {"Kc Qs",
       "Kd 7h 2c 3s",
       {"Dead Money, gene 25, above it", deadMoney(25, 2200), {}, "Fold", ""}},
      {"Kc Qs",
       "Kd 7h 2c 3s",
       {"Dead Money, gene 35, within 19 + 4", deadMoney(35, 2300), {}, "Call", ""}},
      {"Qc 5s",
       "Qd 7h 2c 3s",
       {"Dead Money queens, kicker five: 14 + 2 + 5, gene 50",
        deadMoney(50, 2600),
        {},
        "Call",
        ""}},
      {"Qc 5s", "Qd 7h 2c 3s", {"the same facing 27", deadMoney(50, 2700), {}, "Fold", ""}},
  });
}

TEST_F(TurnMultiRaiseTest, LowerPair) {
  const auto lightRaiser = [](Scenario& s) {
    UserLeads(s);
    // Both user counts are set to 1, and a roll of 51 is expected to fold.
    s.human.lngHumanRaisesBelowTopPair = 1;
    s.human.lngHumanBetsFacedBelowTopPair = 1;
  };
  const auto aloneWithOuts = [](const char* personality, int32_t pot) {
    return [personality, pot](Scenario& s) {
      Personality(s, personality);
      HeadsUpWithUser(s);
      // Nine outs, and the pot sets the odds: 6,440 / 1,400 = 4.6 calls, while 6,426 / 1,400 =
      // 4.59 folds for Tough.
      Outs(s, 9);
      s.pot = pot;
    };
  };
  ExpectTurnRows({
      {"Qs Qd", "Kc 7d 2h 3s", {"a roll above his light raises", lightRaiser, {51}, "Fold", ""}},
      {"Qs Qd",
       "Kc 7d 2h 3s",
       {"15 in on the flop",
        [](Scenario& s) { FlopChips(s, 1500); },
        {},
        "Fold",
        kBigActionOnFlop}},
      {"Qs Qd", "Kc Jc Td 3s", {"three high cards", [](Scenario&) {}, {}, "Fold", ""}},
      {"Qs Qd", "Kc 7d 2h 3s", {"in a crowd", [](Scenario&) {}, {}, "Fold", ""}},
      {"Qs Qd",
       "Kc 7d 2h 3s",
       {"alone, 9 outs at 4.6", aloneWithOuts("Tough", 6440), {}, "Call", ""}},
      {"Qs Qd",
       "Kc 7d 2h 3s",
       {"alone, 9 outs at 4.59", aloneWithOuts("Tough", 6426), {}, "Fold", ""}},
      {"Qs Qd",
       "Kc 7d 2h 3s",
       {"Dead Money queens after a bet flop", aloneWithOuts("Dead Money", 6440), {}, "Fold", ""}},
      {"Ks Kd",
       "Ac 7d 2h 3s",
       {"Dead Money kings, 9 outs at 4.6", aloneWithOuts("Dead Money", 6440), {}, "Call", ""}},
  });
}

}  // namespace
}  // namespace velmora
