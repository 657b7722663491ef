#include <set>

#include "core/developer_flags.h"
#include "core/event_state.h"
#include "core/preferences_state.h"
#include "engine/event_end/frmInTheMoneyCheck.h"
#include "engine/hand/deal_driver.h"
#include "platform/forms/user_actions.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"
#include "tests/engine/engine_fixture.h"

namespace velmora {
namespace {

// Whole events with the computer on every seat: after every Deal the chips are all still
// there (less the rake), no stack is negative and no card was dealt twice at a table.
class WholeEventTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The prize cheque of a won event is cashed as soon as it is shown.
    SetWaitHooks({.doEvents =
                      [] {
                        if (frmInTheMoneyCheck.Exists() && frmInTheMoneyCheck->Visible()) {
                          Click(frmInTheMoneyCheck->cmdAcceptCheck);
                        }
                      },
                  .waitUntil = nullptr});
  }
  void TearDown() override {
    frmInTheMoneyCheck.Reset();
    EngineTest::TearDown();
  }
  void SetUpEvent(const std::string& gameType, int32_t tables, int32_t seats, int32_t chips) {
    booUseAILogicForHumanPlay = true;
    udtPreferences.booDisableHistoryTracking = true;
    udtEvent.strGameType = gameType;
    udtEvent.lngNumTables = tables;
    udtEvent.lngStartingChips = chips;
    udtEvent.lngTotalPlayers = tables * seats;
    udtEvent.lngPlayersRemaining = tables * seats;
    udtEvent.lngHandsDealt = 0;
    udtEvent.booLeaveTable = false;
    for (int32_t t = tables; t >= 1; --t) {
      SeatTable(std::vector<int32_t>(static_cast<size_t>(seats), chips), 1 + t % seats, t);
    }
    udtEvent.lngNumTables = tables;
  }
  // The chips dealt with at table 1's last hand: a cash game's chairs change between hands.
  static int64_t ChipsAtTheDeal() {
    int64_t chips = 0;
    for (int32_t stack : udtHand.lngStartingStacks) chips += stack;
    return chips;
  }
  int64_t ChipsInPlay() const {
    int64_t chips = 0;
    for (int32_t t = 1; t <= udtEvent.lngNumTables; ++t) {
      for (int32_t s = 1; s <= udtEvent.lngSeatsPerTable; ++s) {
        const int32_t stack = udtTables[static_cast<size_t>(t)].lngStacks[static_cast<size_t>(s)];
        EXPECT_GE(stack, 0);
        chips += stack;
      }
    }
    return chips;
  }
  int32_t PlayersWithChips(int32_t table) const {
    int32_t players = 0;
    for (int32_t s = 1; s <= udtEvent.lngSeatsPerTable; ++s) {
      if (udtTables[static_cast<size_t>(table)].lngStacks[static_cast<size_t>(s)] > 0) ++players;
    }
    return players;
  }
  // One player with chips is left in the event. Two tables down to one player each are not
  // the end: the next Deal breaks one of them and the two play on.
  bool EveryTableDown() const {
    int32_t players = 0;
    for (int32_t t = 1; t <= udtEvent.lngNumTables; ++t) players += PlayersWithChips(t);
    return players <= 1;
  }
  // The cards of table 1's deal and of the last table's hand are all different.
  void ExpectNoCardTwice() {
    std::multiset<int32_t> tableOne, lastTable;
    for (int32_t s = 1; s <= udtEvent.lngSeatsPerTable; ++s) {
      const auto i = static_cast<size_t>(s);
      for (int32_t card : {udtHand.lngDealtFirstCards[i], udtHand.lngDealtSecondCards[i]}) {
        if (card > 0) tableOne.insert(card);
      }
      for (int32_t slot = 1; slot <= 2; ++slot) {
        const int32_t card = udtSeats[i].lngHoleCards[static_cast<size_t>(slot)];
        if (card > 0) lastTable.insert(card);
      }
    }
    // The board shown in the last table's hand (the drawn board is kept from an earlier table
    // when this hand ended before the flop).
    for (int32_t slot = 1; slot <= 5; ++slot) {
      const int32_t card = udtHand.lngBoardCards[static_cast<size_t>(slot)];
      if (card > 0) lastTable.insert(card);
      if (udtEvent.lngNumTables == 1 && card > 0) tableOne.insert(card);
    }
    EXPECT_EQ(std::set<int32_t>(tableOne.begin(), tableOne.end()).size(), tableOne.size());
    EXPECT_EQ(std::set<int32_t>(lastTable.begin(), lastTable.end()).size(), lastTable.size());
  }
  // Plays Deals until the user's event is over or every table is down to one player;
  // returns the Deals played. A cash game brings players and chips to the table between
  // hands, so there the chips are counted from each hand's deal.
  int32_t PlayOut(int32_t mostDeals) {
    const bool cash = udtEvent.strGameType == "Cash Game";
    const int64_t start = ChipsInPlay();
    int64_t raked = 0;
    int32_t deals = 0;
    while (!udtEvent.booLeaveTable && !EveryTableDown() && deals < mostDeals) {
      const int64_t before = cash ? 0 : ChipsInPlay();
      const int32_t buyIn = udtEvent.lngBuyIn;
      frmTable_cmdDeal_Click();
      ++deals;
      EXPECT_EQ(udtEvent.lngHandsDealt, deals);
      // A busted user's buy-back comes after the hand.
      const int64_t after = ChipsInPlay() - (udtEvent.lngBuyIn - buyIn);
      const int64_t lost = (cash ? ChipsAtTheDeal() : before) - after;
      if (lost != 0) {
        EXPECT_TRUE(lost >= 1 && lost <= 3) << "hand " << deals;
        EXPECT_EQ(frmTable->lblRake.Caption, "Rake: $" + std::to_string(lost));
      }
      raked += lost;
      if (!cash) {
        EXPECT_EQ(ChipsInPlay() + raked, start) << "hand " << deals;
      }
      if (!udtEvent.booLeaveTable) {
        EXPECT_TRUE(frmTable->cmdDeal.Enabled) << "hand " << deals;
      }
      ExpectNoCardTwice();
      if (HasFailure()) break;
    }
    for (const MsgBoxCall& box : dialogs_->Shown()) EXPECT_NE(box.title, "Corrupted Data");
    return deals;
  }

  // One event can be short (a seat-1 computer player busts early), so event after event is
  // seated and played out until thousands of hands have been dealt.
  template <class SeatOneEvent>
  void PlayEvents(SeatOneEvent seatEvent, bool downToOne) {
    int32_t hands = 0;
    for (uint64_t seed = 1; hands < 3000 && !HasFailure(); ++seed) {
      Randomize(seed);
      seatEvent();
      hands += PlayOut(5000);
      if (downToOne) {
        EXPECT_TRUE(udtEvent.booLeaveTable) << "seed " << seed;
      }
    }
  }
};

TEST_F(WholeEventTest, SitAndGosOfTenPlayToTheUsersFinish) {
  PlayEvents([this] { SetUpEvent("Sit and Go", 1, 10, 1500); }, true);
}

TEST_F(WholeEventTest, TournamentTablesPlayToTheUsersFinishWithAntes) {
  PlayEvents(
      [this] {
        SetUpEvent("Tournament", 4, 6, 1000);
        udtEvent.lngAnte = 10;
      },
      true);
}

TEST_F(WholeEventTest, RakedCashGamesConserveChipsLessTheRake) {
  PlayEvents(
      [this] {
        SetUpEvent("Cash Game", 1, 6, 400);
        udtEvent.lngSmallBlind = 2;
        udtEvent.lngBigBlind = 4;
        udtPreferences.lngCashGameRakeThePot = -1;
      },
      false);
}

TEST_F(WholeEventTest, ADealThatFailsShowsCorruptedDataAndStaysLocked) {
  SetUpEvent("Tournament", 1, 3, 1000);
  udtTables[1].lngStacks[2] = 2147483600;  // a pot that cannot be held in 32 bits
  udtTables[1].lngStacks[3] = 2147483600;
  ScriptActions({{"Call", 100}, {"Raise", 2147483500}, {"Fold", 0}, {"Call", 2147483450}});
  frmTable_cmdDeal_Click();
  ASSERT_EQ(dialogs_->Shown().size(), 1u);
  EXPECT_EQ(dialogs_->Shown()[0].title, "Corrupted Data");
  EXPECT_EQ(dialogs_->Shown()[0].prompt.substr(0, 82),
            "There has been an error in dealing for the event, almost certainly resulting in \r\n");
  EXPECT_FALSE(frmTable->cmdDeal.Enabled);
}

}  // namespace
}  // namespace velmora
