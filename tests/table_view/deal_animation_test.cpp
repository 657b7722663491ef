/*
 * Tests the animated deal of hole cards. Deal seats the players, gives each two cards and sets
 * onEvents, which on each run notes every flying card newly at the deck as a launch. It then calls
 * afterEvents, through which single tests watch or interfere mid-deal. After AnimateHoleCardDeal
 * the tests check the launch order and the pictures left on dealt, face-up and large cards. They
 * also check that the deck and the extra flying cards and seat timers are gone.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "table/view/table_display.h"
#include "table_fixture.h"

namespace velmora {
namespace {

class DealAnimation : public TableFixture {
 protected:
  // `seats` seats, the button at `button`, every seat in the hand with two cards.
  TableForm& Deal(int32_t seats, int32_t button) {
    SeatEvent(seats);
    udtTables[1].lngButtonSeat = button;
    for (int32_t seat = 1; seat <= seats; ++seat) {
      SeatRecord& record = udtSeats[static_cast<size_t>(seat)];
      // Seat n gets cards 4n+1 and 4n+2, so seat 1 holds 5 and 6; element 0 is unused.
      record.lngHoleCards = {0, 4 * seat - 3 + 4, 4 * seat - 2 + 4};
      record.booInHand = true;
    }
    TableForm& form = LoadTable();
    // Every launch shows a flying card at the deck: note whose, in order.
    onEvents = [this, &form] {
      for (Image* card : form.imgFlyingCardGraphic.Elements()) {
        const bool atDeck = card->Visible && card->Left == form.imgStationaryDeckGraphic.Left &&
                            card->Top == form.imgStationaryDeckGraphic.Top;
        // Comparing with the last run's state makes a card that stays at the deck count as one
        // launch.
        if (atDeck && !atDeckBefore[card->Index]) {
          launches.push_back(card->Index);
          deckAt = {form.imgStationaryDeckGraphic.Left, form.imgStationaryDeckGraphic.Top};
        }
        atDeckBefore[card->Index] = atDeck;
      }
      // It runs after detection, so a test reading launches.size() sees this run's launches.
      if (afterEvents) afterEvents(form);
    };
    return form;
  }

  void ExpectTornDown(TableForm& form) {
    EXPECT_EQ(form.imgFlyingCardGraphic.Count(), 1);
    EXPECT_EQ(form.timerSeat.Count(), 1);
    EXPECT_FALSE(form.imgStationaryDeckGraphic.Visible);
  }

  std::vector<int32_t> launches;
  std::map<int32_t, bool> atDeckBefore;
  std::pair<int32_t, int32_t> deckAt;
  std::function<void(TableForm&)> afterEvents;
};

TEST_F(DealAnimation, TwoPassesFromLeftOfTheButtonLeaveEveryPictureAndNoFlight) {
  TableForm& form = Deal(6, 3);
  AnimateHoleCardDeal();

  // Six seats with the button at 3: dealing starts at seat 4 and wraps, and two passes give 12
  // launches.
  EXPECT_EQ(launches, (std::vector<int32_t>{4, 5, 6, 1, 2, 3, 4, 5, 6, 1, 2, 3}));
  EXPECT_EQ(deckAt, (std::pair<int32_t, int32_t>{382, 215}));
  EXPECT_EQ(udtHand.lngDealAnimCardNo, 2);
  // Seat 1 is the user, whose cards show large in imgHumanCardsShown rather than in imgDealtCards,
  // so the loop starts at seat 2.
  for (int32_t seat = 2; seat <= 6; ++seat) {
    const int32_t chair = udtEvent.lngSeatChairs[static_cast<size_t>(seat)];
    EXPECT_EQ(form.imgDealtCards[seat].Picture, DealtCardsKey("Purple Haze", 2, chair));
    EXPECT_TRUE(form.imgDealtCards[seat].Visible && form.imgDealtCards[seat].Enabled);
  }
  EXPECT_EQ(form.imgHumanCardsShown[1].Picture, BigCardKey(udtSeats[1].lngHoleCards[1]));
  EXPECT_EQ(form.imgHumanCardsShown[2].Picture, BigCardKey(udtSeats[1].lngHoleCards[2]));
  EXPECT_TRUE(form.imgHumanCardsShown[2].Visible);
  EXPECT_FALSE(form.imgDealtCards[1].Visible);
  ExpectTornDown(form);
  EXPECT_EQ(sounds_->Played().front(), "SHUFFLEDECK");
  EXPECT_EQ(sounds_->Played().size(), 13u);
  ExpectOnlyKnownPictures();
}

TEST_F(DealAnimation, ASeatOutOfTheHandGetsNoCardThoughItsFlightExistsDuringTheDeal) {
  TableForm& form = Deal(2, 2);
  udtSeats[2].booInHand = false;
  bool seatTwoFlightExisted = false;
  afterEvents = [&](TableForm& f) {
    // Or-ing keeps the flag once it has been seen, since the timer may be gone by later runs.
    seatTwoFlightExisted = seatTwoFlightExisted || f.timerSeat.Exists(2);
  };
  AnimateHoleCardDeal();
  // Button 2 makes seat 1 first; seat 2 is out of the hand and never launches, so seat 1 launches
  // once per pass.
  EXPECT_EQ(launches, (std::vector<int32_t>{1, 1}));
  EXPECT_EQ(deckAt, (std::pair<int32_t, int32_t>{150, 220}));
  EXPECT_TRUE(seatTwoFlightExisted);
  EXPECT_EQ(form.imgDealtCards[2].Picture, "");
  ExpectTornDown(form);
}

TEST_F(DealAnimation, TheUsersCardsFaceDownShowOneBackThenTwo) {
  udtPreferences.booHideHumanCards = true;
  TableForm& form = Deal(3, 1);
  std::string afterFirstPass;
  afterEvents = [&](TableForm& f) {
    if (udtHand.lngDealAnimCardNo == 2 && afterFirstPass.empty()) {
      afterFirstPass = f.imgDealtCards[1].Picture;
    }
  };
  AnimateHoleCardDeal();
  // The key reads deck name, number of backs, then chair; with three seats, seat 1 sits at chair
  // 1.
  EXPECT_EQ(afterFirstPass, "Purple Haze-1 Dealt-Seat 1");
  EXPECT_EQ(form.imgDealtCards[1].Picture, "Purple Haze-2 Dealt-Seat 1");
  EXPECT_FALSE(form.imgHumanCardsShown[1].Visible);
}

TEST_F(DealAnimation, AllCardsFaceUpShowsTheComputerPlayersCardsFromTheFirstLanding) {
  booDealAllCardsFaceup = true;
  TableForm& form = Deal(3, 3);
  std::string afterFirstPass;
  afterEvents = [&](TableForm& f) {
    if (udtHand.lngDealAnimCardNo == 2 && afterFirstPass.empty()) {
      afterFirstPass = f.img2ndFaceUpCard[2].Picture;
    }
  };
  AnimateHoleCardDeal();
  EXPECT_EQ(afterFirstPass, LittleCardKey(udtSeats[2].lngHoleCards[2]));
  EXPECT_EQ(form.img1stFaceUpCard[3].Picture, LittleCardKey(udtSeats[3].lngHoleCards[1]));
  // Computer seats show little face-up cards instead, so their dealt-cards picture stays empty.
  EXPECT_EQ(form.imgDealtCards[2].Picture, "");
}

TEST_F(DealAnimation, ZipDuringTheFirstPassLaunchesNoMoreCardsButLandsThoseInTheAir) {
  TableForm& form = Deal(6, 6);
  afterEvents = [&](TableForm&) {
    if (launches.size() == 2) udtHand.booZipActive = true;
  };
  AnimateHoleCardDeal();
  // Zip starts once two cards have launched.
  EXPECT_EQ(launches, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(form.imgHumanCardsShown[1].Picture, BigCardKey(udtSeats[1].lngHoleCards[1]));
  // With six seats, seat 2 sits at chair 3, so its single back is keyed to chair 3; seat 3 never
  // launched.
  EXPECT_EQ(form.imgDealtCards[2].Picture, DealtCardsKey("Purple Haze", 1, 3));
  EXPECT_EQ(form.imgDealtCards[3].Picture, "");
  ExpectTornDown(form);
}

TEST_F(DealAnimation, AFailureStillRemovesTheDeckFlyingCardsAndTimers) {
  for (const char* failure : {"a button off the table", "an error while a card flies"}) {
    SCOPED_TRACE(failure);
    frmTable.Reset();
    launches.clear();
    afterEvents = nullptr;
    TableForm& form = Deal(4, 2);
    if (std::string(failure) == "a button off the table") {
      udtTables[1].lngButtonSeat = 7;
    } else {
      afterEvents = [&](TableForm&) {
        // Throwing from the hook fails the deal partway, after three launches.
        if (launches.size() == 3) throw RuntimeError(errInvalidProcedureCall, "failed");
      };
    }
    AnimateHoleCardDeal();
    ExpectTornDown(form);
  }
}

TEST_F(DealAnimation, AFlyingCardMovesTenPixelsPerAxisThenStraight) {
  TableForm& form = Deal(2, 1);
  form.imgFlyingCardGraphic.Load(2);
  form.timerSeat.Load(2).Interval = 10;
  form.timerSeat[2].Enabled = true;
  Image& card = form.imgFlyingCardGraphic[2];
  card.Move(150, 220);
  const Image& target = form.imgDealtCards[2];  // seat 2 at chair 6: 385, 115
  udtHand.lngDealAnimCardNo = 0;
  std::vector<std::pair<int32_t, int32_t>> path;
  while (form.timerSeat[2].Enabled) {
    // Each tick moves Left and Top 10 pixels toward the target, clamping at it. Top reaches 115 on
    // tick 11 at (260, 115), then Left needs 13 more ticks to reach 385, 24 in all. The loop ends
    // when the timer disables itself on landing.
    frmTable_timerSeat_Timer(2);
    path.emplace_back(card.Left, card.Top);
  }
  EXPECT_EQ(path.front(), (std::pair<int32_t, int32_t>{160, 210}));
  EXPECT_EQ(path[10], (std::pair<int32_t, int32_t>{260, 115})) << "straight once Top is reached";
  EXPECT_EQ(path.back(), (std::pair<int32_t, int32_t>{target.Left, target.Top}));
  EXPECT_EQ(path.size(), 24u);
  EXPECT_FALSE(card.Visible);
  EXPECT_EQ(form.imgDealtCards[2].Picture, "") << "a landing outside a pass only stops the flight";
}

}  // namespace
}  // namespace velmora
