// The readings and mends this procedure is built on, one test each.
#include "tests/ai_river_vs_bet/river_cases.h"

namespace velmora::river_test {
namespace {

constexpr const char* kDry = "Ks Tc 7d 4h 2s";

void Dm(Scenario& s) {
  Me(s).personality = "Dead Money";
}

// Pot odds are whole hundredths rounded half away from zero, with no trip through text; a
// short stack divides by the whole call. Dead Money calls a computer's bet at odds of 5.
TEST_F(RiverVsBetTest, PotOddsInHundredths) {
  RunCases("Th 8d", kDry, {{"2997 / 600 = 4.995 reads 5.00", Dm, {}, "Call", 600}}, 600, 2997);
  RunCases("Th 8d", kDry, {{"2996 / 600 = 4.993 reads 4.99", Dm, {}, "Fold", 0}}, 600, 2996);
  // A stack of 600 facing 1,000 into 4,000: (4000 - 400) / 1000 = 3.60, not 3600 / 600.
  RunCases("Th 8d", kDry,
           {{"a short stack's odds",
             [](Scenario& s) {
               Dm(s);
               Me(s).stack = 600;
             },
             {},
             "Fold",
             0}},
           1000, 4000);
}

// Raises by others before the flop make the seat wary below a pair of kings on the river; a
// user who often re-raises light talks it out of that by a roll.
TEST_F(RiverVsBetTest, DangerousPreflopRaisesByTheRiverValue) {
  const auto raises = [](int32_t count, bool byUser) {
    return [count, byUser](Scenario& s) {
      HeadsUp(s);
      s.preflopRaises = count;
      s.human.lngHumanReraisesBelowKQ = 1;
      s.human.lngHumanReraises = 1;
      if (byUser) Then(s, [] { udtHand.lngPreflopRaiserPosition = 1; });
    };
  };
  RunCases("Th 8d", kDry,
           {{"three raises: tens fold", raises(3, false), {}, "Fold", 0},
            {"the user's re-raise, roll 50: the wariness goes", raises(2, true), {50}, "Call", 500},
            {"roll 51: it stays", raises(2, true), {51}, "Fold", 0}});
  RunCases("Kh Td", kDry, {{"two pair is never wary", raises(3, false), {}, "Raise", 1800, {}, 1}});
}

// The second pair of a board with two pair is read from its decimals exactly: J-J-T-T reads
// ten, so a straight away from table 1 folds 12 big blinds.
TEST_F(RiverVsBetTest, LowBoardPairReadExactly) {
  const char* note =
      "Seat 3: I have a MADE Straight at a rank of 12 on a board where the maximum straight size "
      "is a rank of  13 (93006).";
  RunCases("Qh 8d", "Jc Jd Ts Th 9s",
           {{"table 2", [](Scenario& s) { s.table = 2; }, {}, "Fold", 0, {note}},
            {"table 1 calls", nullptr, {}, "Call", 1200, {note}}},
           1200, 3000);
}

// The overbet fold of a straight on a board paired from 110.09 up, compared exactly.
TEST_F(RiverVsBetTest, StraightOverbetOnAPairedBoard) {
  const auto overbet = [](Scenario& s) { Ratio(s, 1.3); };
  RunCases("Qh Jd", "Tc Td 9s 8h 2s",
           {{"tens with a nine: 110.0908",
             overbet,
             {},
             "Fold",
             0,
             {"Seat 3: I have a MADE Straight at a rank of 12 on a board where the maximum "
              "straight size is a rank of  12 (93006)."}}},
           8100, 14330);
  RunCases("Jh 9d", "Tc Td 8s 7h 2s",
           {{"tens with an eight: 110.0807",
             overbet,
             {},
             "Call",
             8100,
             {"Seat 3: I have a MADE Straight at a rank of 11 on a board where the maximum "
              "straight size is a rank of  11 (93006)."}}},
           8100, 14330);
}

// A flush always holds a hole card of its suit; were it not, the seat would fold after the note.
TEST_F(RiverVsBetTest, FlushWithoutAHoleCardFolds) {
  RunCases("Ah 6h", "Kh 9h 5h 3c 2s",
           {{"no hole card of the suit",
             [](Scenario& s) { Then(s, [] { udtSeats[3].lngFlushDrawRank = 0; }); },
             {},
             "Fold",
             0,
             {"Seat 3: I have a made Flush, which can only be beaten by 11 hidden cards out there "
              "(89116)."}}});
}

// The kicker of board quads comes from the value's decimals, and a stack below one big blind
// counts as committed: neither folds.
TEST_F(RiverVsBetTest, QuadsKickerAndAStackBelowOneBigBlind) {
  RunCases("Ah 7d", "9s 9c 9d 9h Ks",
           {{"the ace to board quads raises the user", nullptr, {}, "Raise", 1600, {}, 1},
            {"and bluffs small without the user", HeadsUp, {}, "Raise", 1500, {}, 1}});
  RunCases(
      "9h 9d", "9s 9c 5d 3h 2s",
      {{"half a big blind goes all-in", [](Scenario& s) { Me(s).stack = 50; }, {}, "Call", 50}});
}

// The pending-fold pass: the user's small bet heads-up draws a roll; a roll above the gene
// raises (the note names a Tough player for every personality), otherwise the pot-odds calls
// follow when the roll's branch set nothing.
TEST_F(RiverVsBetTest, PendingFoldPass) {
  const auto smallUserBet = [](Scenario& s) {
    Dm(s);
    UserBets(s);
    Bettor(s).folded = true;
  };
  RunCases("Ah 5d", "Ks Tc 7d 4h 3s",
           {{"a roll above the gene raises four times the call",
             smallUserBet,
             {51},
             "Raise",
             1200,
             {"Seat 3: Impending fold made into a random 'Raise' by a Tough player due to minimal "
              "bet to call in one on one play. It doesn't matter what hand I have here, high card "
              "even (21995)."}},
            {"else ace high calls at odds of 6 or more", smallUserBet, {50}, "Call", 300}},
           300, 2100);
  RunCases("5h 5d", "As Kc Td 4h 2s",
           {{"a pair calls with the note",
             smallUserBet,
             {50},
             "Call",
             300,
             {"Seat 3: Impending fold made into a 'call' due to my piece of the board and human "
              "screwing around with small bets (I have an underpair) ... (8881)."}}},
           300, 2100);
}

// "Human Player (you)" on the user's seat is no Dead Money: it takes the common rules where a
// Dead Money seat takes its own.
TEST_F(RiverVsBetTest, UserSeatPlayedByTheComputer) {
  const auto seatOne = [](const char* personality) {
    return [personality](Scenario& s) {
      s.seats.erase(s.seats.begin() + 4);
      s.acting = 1;
      User(s).cards = "Kh Qd";
      User(s).personality = personality;
      Me(s).cards = "";
    };
  };
  RunCases("", kDry,
           {{"short-handed top pair raises medium",
             seatOne("Human Player (you)"),
             {},
             "Raise",
             1800,
             {},
             1},
            {"Dead Money raises a small bluff", seatOne("Dead Money"), {}, "Raise", 1500, {}, 1}});
}

}  // namespace
}  // namespace velmora::river_test
