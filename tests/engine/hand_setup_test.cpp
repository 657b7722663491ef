/*
 * Tests the hand-setup step of the engine. ResetHandAndMoveButton moves the button and gives out
 * position codes, StartHand posts antes and blinds, and DealHoleCards and DealBoardCards draw the
 * cards. Each test seats a table through the fixture's SeatTable, calls the engine, and then reads
 * back the shared globals udtTables, udtSeats, udtHand and udtCards. Card draws are fixed by
 * scripting Rnd values with ScriptRnd, so exact cards can be checked.
 */
#include "engine/hand/hand_setup.h"

#include <set>

#include "core/event_state.h"
#include "platform/runtime.h"
#include "tests/engine/engine_fixture.h"

namespace velmora {
namespace {

class HandSetupTest : public EngineTest {};

// handsDealt is written to udtEvent before the reset, buttonAfter is the expected button and first
// acting seat, and codes holds the expected position code of each seat from seat 1.
struct PositionCase {
  std::vector<int32_t> stacks;
  int32_t button;
  int32_t handsDealt;
  int32_t buttonAfter;
  std::vector<int32_t> codes;  // by seat; 0 = not dealt in
};

TEST_F(HandSetupTest, ButtonAndPositionCodes) {
  // With ten full seats and handsDealt 0, the button stays at 5: seat 5 gets code 1, seat 4 code
  // 2, down to seat 6 with code 10. With handsDealt 3, the button moves from 4 to 5 and the codes
  // are the same. Heads-up with handsDealt 7, it moves from 1 to 2, so seat 2 gets code 1 and seat
  // 1 code 2.
  const std::vector<PositionCase> cases = {
      {std::vector<int32_t>(10, 1000), 5, 0, 5, {5, 4, 3, 2, 1, 10, 9, 8, 7, 6}},
      {std::vector<int32_t>(10, 1000), 4, 3, 5, {5, 4, 3, 2, 1, 10, 9, 8, 7, 6}},
      {{1000, 1000}, 1, 0, 1, {1, 2}},
      {{1000, 1000}, 1, 7, 2, {2, 1}},
      // Empty and busted seats are skipped, and the button wraps from the last seat to seat 1.
      {{1000, 0, 1000, 0, 1000, 1000}, 6, 1, 1, {1, 0, 4, 0, 3, 2}},
      {{1000, 0, 1000, 0, 1000, 1000}, 3, 1, 5, {3, 0, 2, 0, 1, 4}},
      // A first hand whose button chair is empty: the button goes on to the next seat dealt in.
      {{0, 1000, 1000, 1000}, 1, 0, 2, {0, 1, 3, 2}},
      {{1000, 0, 1000}, 2, 0, 3, {2, 0, 1}},
  };
  for (const auto& c : cases) {
    SeatTable(c.stacks, c.button);
    // A value of 0 means the first hand, where the button stays on its seated chair unless that
    // chair is empty.
    udtEvent.lngHandsDealt = c.handsDealt;
    ResetHandAndMoveButton();
    EXPECT_EQ(udtTables[1].lngButtonSeat, c.buttonAfter);
    EXPECT_EQ(udtHand.lngActingSeat, c.buttonAfter);
    for (size_t i = 0; i < c.codes.size(); ++i) {
      EXPECT_EQ(udtSeats[i + 1].lngPositionCode, c.codes[i]) << "seat " << i + 1;
      EXPECT_EQ(udtSeats[i + 1].booInHand, c.codes[i] > 0);
    }
    // The seats with a code above 0 are the seats dealt in. That count is expected for players
    // dealt in, players in the hand and preflop seats to pass alike.
    const auto dealt = static_cast<int32_t>(
        std::count_if(c.codes.begin(), c.codes.end(), [](int32_t code) { return code > 0; }));
    EXPECT_EQ(udtHand.lngPlayersDealtIn, dealt);
    EXPECT_EQ(udtHand.lngPlayersInHand, dealt);
    EXPECT_EQ(udtHand.lngPreflopSeatsToPass, dealt);
    EXPECT_EQ(udtHand.lngBettingRound, 1);
  }
}

// Covers every table size from 2 to 10 and every button seat. For 4 seats with the button on seat
// 1 and k = 1, the formula gives (1 - 1 - 1 + 4) % 4 + 1 = 4, so seat 4 must hold code 2.
TEST_F(HandSetupTest, PositionsCountDownFromTheButtonAtEveryTableSize) {
  for (int32_t seats = 2; seats <= 10; ++seats) {
    for (int32_t button = 1; button <= seats; ++button) {
      SeatTable(std::vector<int32_t>(static_cast<size_t>(seats), 1000), button);
      StartHand();
      for (int32_t k = 0; k < seats; ++k) {
        // The seat k places before the button in the playing direction has code k + 1.
        const int32_t seat = (button - 1 - k + seats) % seats + 1;
        EXPECT_EQ(udtSeats[static_cast<size_t>(seat)].lngPositionCode, k + 1)
            << seats << " seats, button " << button;
      }
      const auto code = [](int32_t seat) {
        return udtSeats[static_cast<size_t>(seat)].lngPositionCode;
      };
      // With three or more seats, the small blind sits just after the button and holds the last
      // code, and the big blind holds the one before it. Heads-up, the button is the small blind
      // with code 1.
      EXPECT_EQ(code(udtHand.lngSmallBlindSeat), seats == 2 ? 1 : seats);
      EXPECT_EQ(code(udtHand.lngBigBlindSeat), seats == 2 ? 2 : seats - 1);
    }
  }
}

// Resetting table 2 must leave the narration and dealt-card copies belonging to table 1 untouched,
// while the pot is still cleared.
TEST_F(HandSetupTest, OtherTablesKeepTableOnesNarrationAndCopies) {
  SeatTable({1000, 1000, 1000}, 1, 2);
  udtHand.strActionReviewText = "table 1 story";
  udtHand.lngDealtFirstCards[2] = 17;
  udtHand.lngPot = 700;
  ResetHandAndMoveButton();
  EXPECT_EQ(udtHand.strActionReviewText, "table 1 story");
  EXPECT_EQ(udtHand.lngDealtFirstCards[2], 17);
  EXPECT_EQ(udtHand.lngPot, 0);
}

// Heads-up with the button on seat 2, seat 2 posts the small blind, and seat 1 posts the big blind
// and is the acting seat; the pot is 50 + 100 = 150. In the second table, seat 2 is empty, so from
// button 4 the small blind wraps to seat 1 and the big blind skips to seat 3, whose 1000 drops to
// 900.
TEST_F(HandSetupTest, BlindsHeadsUpAndMultiWay) {
  SeatTable({1000, 1000}, 2);
  StartHand();
  EXPECT_EQ(udtHand.lngSmallBlindSeat, 2);
  EXPECT_EQ(udtHand.lngBigBlindSeat, 1);
  EXPECT_EQ(udtSeats[2].strBlindMarker, "SB");
  EXPECT_EQ(udtSeats[1].strBlindMarker, "BB");
  EXPECT_EQ(udtHand.lngActingSeat, 1);
  EXPECT_EQ(udtHand.lngPot, 150);

  SeatTable({1000, 0, 1000, 1000}, 4);
  StartHand();
  EXPECT_EQ(udtHand.lngSmallBlindSeat, 1);
  EXPECT_EQ(udtHand.lngBigBlindSeat, 3);
  EXPECT_EQ(udtSeats[1].lngRoundBets[1], 50);
  EXPECT_EQ(udtSeats[3].lngRoundBets[1], 100);
  EXPECT_EQ(Stack(3), 900);
  EXPECT_EQ(udtHand.lngCurrentBet, 100);
  EXPECT_EQ(udtHand.lngLastRaiseSize, 100);
  EXPECT_EQ(udtHand.strActionReviewText,
            "P1 posts Small Blind of 50.\r\nP3 posts Big Blind of 100.\r\n");
}

// With an ante of 25 from all four seats, 100 goes in before the blinds, which is
// lngPotAtRoundStart. Seat 2 has nothing left for the small blind and posts 0. Seat 3 has 85 - 25
// = 60 for the big blind. The pot is 100 + 0 + 60 = 160, while the bet to call stays at the full
// 100.
TEST_F(HandSetupTest, AllInOnTheAnteAndShortBlinds) {
  // Seat 2 (small blind) holds exactly the ante; seat 3 (big blind) is short of the big blind.
  SeatTable({1000, 25, 85, 1000}, 1);
  udtEvent.lngAnte = 25;
  StartHand();
  EXPECT_EQ(Stack(2), 0);
  EXPECT_EQ(Stack(3), 0);
  EXPECT_EQ(udtSeats[2].lngHandTotalBet, 25);
  EXPECT_EQ(udtSeats[2].lngRoundBets[1], 0);
  EXPECT_EQ(udtSeats[3].lngRoundBets[1], 60);
  EXPECT_EQ(udtHand.lngPlayersAllIn, 2);  // the ante all-in is not counted again
  EXPECT_EQ(udtHand.lngPot, 160);
  EXPECT_EQ(udtHand.lngPotAtRoundStart, 100);
  EXPECT_EQ(udtHand.lngCurrentBet, 100);
  EXPECT_EQ(udtHand.strActionReviewText,
            "Antes of 25 posted by all players.\r\n"
            "\t-P2 is all-in (25).\r\n"
            "P2 is all-in on the Small Blind (0).\r\n"
            "P3 is all-in on the Big Blind (60).\r\n");
}

// Ten seats take 20 hole cards and the board takes 5, so 25 different card numbers with no 0 must
// appear in each of the 200 deals.
TEST_F(HandSetupTest, CardsAreNeverDealtTwiceAndSlotOneHoldsTheHigherRank) {
  for (int hand = 0; hand < 200; ++hand) {
    SeatTable(std::vector<int32_t>(10, 1000), 1);
    StartHand();
    // Clears every card's dealt flag so that each deal draws from a full deck.
    for (auto& card : udtCards) card.booDealt = false;
    DealHoleCards();
    DealBoardCards();
    std::set<int32_t> seen;
    for (int32_t s = 1; s <= 10; ++s) {
      const auto& seat = udtSeats[static_cast<size_t>(s)];
      EXPECT_GE(udtCards[seat.lngHoleCards[1]].lngRank, udtCards[seat.lngHoleCards[2]].lngRank);
      EXPECT_EQ(seat.booSuited,
                udtCards[seat.lngHoleCards[1]].lngSuit == udtCards[seat.lngHoleCards[2]].lngSuit);
      seen.insert(seat.lngHoleCards[1]);
      seen.insert(seat.lngHoleCards[2]);
    }
    for (int32_t i = 1; i <= 5; ++i)
      seen.insert(udtHand.lngDrawnBoardCards[static_cast<size_t>(i)]);
    EXPECT_EQ(seen.size(), 25u);
    EXPECT_EQ(seen.count(0), 0u);
  }
}

TEST_F(HandSetupTest, HoleCardPlacementFollowsTheDraws) {
  SeatTable({1000, 1000}, 1);
  StartHand();
  // Card number n maps to (n - 1) / 52, the lower edge of its 1/52 slice of Rnd. The added 1e-9
  // keeps the value just inside that slice.
  auto draw = [](const std::string& code) { return (CardNo(code) - 1) / 52.0 + 1e-9; };
  // Seat 1: a pair, the first drawn stays in slot 1; seat 2: low card first, high card second.
  ScriptRnd({draw("7h"), draw("7c"), draw("4d"), draw("Qs")});
  DealHoleCards();
  // Seat 1 takes the first two draws and seat 2 the next two. Seat 2's Q outranks its 4, so the
  // two cards swap and Qs lands in slot 1.
  EXPECT_EQ(udtSeats[1].lngHoleCards[1], CardNo("7h"));
  EXPECT_EQ(udtSeats[1].lngHoleCards[2], CardNo("7c"));
  EXPECT_EQ(udtSeats[2].lngHoleCards[1], CardNo("Qs"));
  EXPECT_EQ(udtSeats[2].lngHoleCards[2], CardNo("4d"));
}

// At table 1, round 1 shows only the flop, round 2 adds the turn and round 3 the river. With zip
// active, the river comes without a sound.
TEST_F(HandSetupTest, BoardShownThreeOneOneAtTableOne) {
  SeatTable({1000, 1000, 1000}, 1);
  StartHand();
  DealBoardCards();
  EXPECT_NE(udtHand.lngBoardCards[3], 0);
  EXPECT_EQ(udtHand.lngBoardCards[4], 0);
  udtHand.lngBettingRound = 2;
  DealBoardCards();
  EXPECT_EQ(udtHand.lngBoardCards[4], udtHand.lngDrawnBoardCards[4]);
  EXPECT_EQ(udtHand.lngBoardCards[5], 0);
  udtHand.lngBettingRound = 3;
  udtHand.booZipActive = true;
  sounds_->Clear();
  DealBoardCards();
  EXPECT_EQ(udtHand.lngBoardCards[5], udtHand.lngDrawnBoardCards[5]);
  EXPECT_TRUE(sounds_->Played().empty());
}

}  // namespace
}  // namespace velmora
