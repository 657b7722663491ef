#include <algorithm>
#include <string>

#include "core/game_state.h"
#include "core/nickname_roster.h"
#include "engine/hand/deal_driver.h"
#include "engine/hand/decision_dispatch.h"
#include "payouts/payouts.h"
#include "table/model/frmTable.h"
#include "tests/engine_events/events_fixture.h"

namespace velmora {
namespace {

// Whole events with the computer on every seat, seat 1 included, played Deal after Deal
// through the steps between hands until the user's event is over: chips are conserved after
// every Deal, the hands are counted once, and the end writes one history row.
class WholeEventsTest : public EventsTest {
 protected:
  void SetUp() override {
    EventsTest::SetUp();
    SetComputerDecider({});
    answerRule = [](const MsgBoxCall& box) {
      if (box.title == "Cashier, set me up!") return vbNo;  // a cash game ends at a bust
      return FirstButtonOf(box.buttons);
    };
  }

  void SeatEvent(const std::string& type, int32_t tables, int32_t seats, int32_t chips) {
    ResetGameState();
    frmTable.Reset();
    booUseAILogicForHumanPlay = true;
    udtPreferences.strHumanPlayerName = "P1";
    udtPreferences.lngCashGameRakeThePot = type == "Cash Game" ? -1 : 0;
    EventRecord& e = udtEvent;
    e.strGameType = type;
    e.strDeckStyle = "Purple Haze";
    e.lngStartingChips = chips;
    e.lngBuyIn = type == "Cash Game" ? chips : 10;
    e.lngNumTables = tables;
    e.lngSeatsPerTable = seats;
    e.lngTotalPlayers = tables * seats;
    e.lngPlayersRemaining = tables * seats;
    e.dblDeadMoneyPercentile = 0.1;
    for (int32_t s = 1; s <= 10; ++s) e.lngSeatChairs[static_cast<size_t>(s)] = s;
    // Twelve levels of ten hands (five with turbo blinds); a cash game keeps level 1.
    for (int32_t level = 1; level <= 12; ++level) {
      const auto l = static_cast<size_t>(level);
      e.lngLevelAntes[l] = level > 4 ? level * 5 : 0;
      e.lngLevelSmallBlinds[l] = level * 10;
      e.lngLevelBigBlinds[l] = level * 20;
    }
    e.lngBlindLevel = 1;
    e.lngAnte = 0;
    e.lngSmallBlind = 10;
    e.lngBigBlind = 20;
    e.lngHandsPerBlindLevel = 10;
    e.booTurboBlinds = type == "Survivor";
    e.lngHandsToNextBlindLevel = e.booTurboBlinds ? 5 : 10;
    if (type == "Tournament" || type == "Sit and Go") BuildPayoutSchedule();
    strRecordedHands.assign(201, "");
    udtTables.assign(static_cast<size_t>(tables) + 1, TableRecord{});
    for (int32_t t = 1; t <= tables; ++t) {
      TableRecord& table = udtTables[static_cast<size_t>(t)];
      table.lngButtonSeat = 1 + t % seats;
      for (int32_t s = 1; s <= seats; ++s) {
        const auto i = static_cast<size_t>(s);
        table.strPersonalities[i] = s % 4 == 0 ? "Dead Money" : s % 3 == 0 ? "Aggressive" : "Tough";
        table.strPlayerNames[i] =
            t == 1 && s == 1 ? "P1" : DrawRosterNickname(table.strPersonalities[i] == "Dead Money");
        table.lngStacks[i] = chips;
        table.lngAggroGenes[i] = 50;
      }
    }
  }

  static int64_t ChipsOnEveryTable() {
    int64_t chips = 0;
    for (size_t t = 1; t < udtTables.size(); ++t) {
      for (int32_t stack : udtTables[t].lngStacks) chips += stack;
    }
    return chips;
  }
  // Chips bought into the event: the field's stacks, every rebuy and add-on.
  static int64_t ChipsBought() {
    const int64_t purchases = static_cast<int64_t>(udtEvent.lngAIRebuys) + udtEvent.lngAIAddOns +
                              udtHumanProfile.lngHumanRebuys + udtHumanProfile.lngHumanAddOns;
    return (udtEvent.lngTotalPlayers + purchases) * udtEvent.lngStartingChips;
  }
  static int64_t ChipsAtTheDeal() {
    int64_t chips = 0;
    for (int32_t stack : udtHand.lngStartingStacks) chips += stack;
    return chips;
  }

  // Plays the event to the user's end; returns the Deals played.
  int32_t PlayToTheEnd(int32_t mostDeals) {
    const bool tournamentChips =
        udtEvent.strGameType == "Tournament" || udtEvent.strGameType == "Sit and Go";
    int32_t deals = 0;
    while (!udtEvent.booLeaveTable && deals < mostDeals && !HasFailure()) {
      const int32_t buyIn = udtEvent.lngBuyIn;
      frmTable_cmdDeal_Click();
      ++deals;
      EXPECT_EQ(udtEvent.lngHandsDealt, deals);
      if (tournamentChips) {
        EXPECT_EQ(ChipsOnEveryTable(), ChipsBought()) << "hand " << deals;
        // A broken table is left empty.
        for (size_t t = static_cast<size_t>(udtEvent.lngNumTables) + 1; t < udtTables.size(); ++t) {
          for (int32_t stack : udtTables[t].lngStacks) EXPECT_EQ(stack, 0) << "table " << t;
        }
      } else {
        // Chairs fill and empty between hands; the hand itself keeps its chips less the rake.
        const int64_t lost = ChipsAtTheDeal() - (ChipsOnEveryTable() - (udtEvent.lngBuyIn - buyIn));
        EXPECT_TRUE(lost >= 0 && lost <= 3) << "hand " << deals << " lost " << lost;
      }
      for (const MsgBoxCall& box : Shown()) EXPECT_NE(box.title, "Corrupted Data") << box.prompt;
    }
    EXPECT_TRUE(udtEvent.booLeaveTable) << udtEvent.strGameType;
    return deals;
  }

  static int32_t PlayersWithChips() {
    int32_t players = 0;
    for (size_t t = 1; t < udtTables.size(); ++t) {
      for (int32_t stack : udtTables[t].lngStacks) players += stack > 0 ? 1 : 0;
    }
    return players;
  }

  // A prize event ends with the user the one winner, or busted in a place below the players
  // still holding chips; either way with one history row.
  void ExpectPrizeEventEnd(const std::string& historyTable, int32_t rowsBefore, int32_t& wins) {
    EXPECT_EQ(HistoryRows(historyTable), rowsBefore + 1);
    const int32_t finish = udtEvent.lngHumanFinishPlace;
    EXPECT_EQ(LastHistoryField(historyTable, "Finish"), std::to_string(finish));
    EXPECT_EQ(LastHistoryField(historyTable, "LengthInHands"),
              std::to_string(udtEvent.lngHandsDealt));
    if (finish == 1) {
      ++wins;
      EXPECT_EQ(PlayersWithChips(), 1);
      EXPECT_GT(Stack(1), 0);
    } else {
      EXPECT_EQ(Stack(1), 0);
      // Players busted in the same hand share the places below those still holding chips.
      EXPECT_GT(finish, PlayersWithChips());
    }
  }
};

TEST_F(WholeEventsTest, SitAndGosEndWithTheUsersFinishAndOneRow) {
  int32_t wins = 0;
  // Forty events at least, and on until the user has won one: with the computer players'
  // real play the user's wins come seldom and at no fixed seed.
  for (uint64_t seed = 1; seed <= 200 && (seed <= 40 || wins == 0) && !HasFailure(); ++seed) {
    SeatEvent("Sit and Go", 1, 10, 1500);
    Randomize(seed);
    const int32_t rows = HistoryRows("History-SitAndGo");
    PlayToTheEnd(3000);
    ExpectPrizeEventEnd("History-SitAndGo", rows, wins);
  }
  EXPECT_GT(wins, 0);
  EXPECT_GT(chequesShown_, 0);
}

TEST_F(WholeEventsTest, TournamentsBreakTablesDownToTheUsersFinish) {
  int32_t wins = 0;
  int32_t fewestTables = 4;
  // The user wins about one event in 24 and the field rarely reaches the final table, so the
  // seeds run until both have been seen rather than over a fixed few.
  for (uint64_t seed = 1; seed <= 200 && !(wins > 0 && fewestTables == 1) && !HasFailure();
       ++seed) {
    SeatEvent("Tournament", 4, 6, 1000);
    Randomize(seed);
    const int32_t rows = HistoryRows("History-Tournament");
    PlayToTheEnd(5000);
    ExpectPrizeEventEnd("History-Tournament", rows, wins);
    fewestTables = std::min(fewestTables, udtEvent.lngNumTables);
  }
  EXPECT_GT(wins, 0);
  EXPECT_EQ(fewestTables, 1);  // some events reached the final table
}

TEST_F(WholeEventsTest, RebuyTournamentsCountEveryPurchaseInTheChips) {
  int32_t wins = 0;
  int32_t rebuyEvents = 0;
  for (uint64_t seed = 1; seed <= 20 && !HasFailure(); ++seed) {
    SeatEvent("Tournament", 2, 8, 1000);
    udtEvent.booRebuysAllowed = true;
    udtEvent.booAddOnAllowed = true;
    Randomize(seed);
    const int32_t rows = HistoryRows("History-Tournament");
    PlayToTheEnd(5000);
    ExpectPrizeEventEnd("History-Tournament", rows, wins);
    if (udtEvent.lngAIRebuys > 0) ++rebuyEvents;
    if (udtEvent.lngHandsDealt > 60) {
      EXPECT_EQ(LastHistoryField("History-Tournament", "Addon"),
                udtHumanProfile.lngHumanAddOns > 0 ? "-1" : "0");  // flags are stored as -1
    }
  }
  EXPECT_GT(rebuyEvents, 0);
}

TEST_F(WholeEventsTest, SurvivorRunsUntilTheUserIsKnockedOut) {
  for (uint64_t seed = 1; seed <= 10 && !HasFailure(); ++seed) {
    SeatEvent("Survivor", 1, 8, 1000);
    Randomize(seed);
    const int32_t rows = HistoryRows("History-Survivor");
    PlayToTheEnd(5000);
    EXPECT_EQ(HistoryRows("History-Survivor"), rows + 1);
    EXPECT_EQ(LastHistoryField("History-Survivor", "TotalHandsSurvived"),
              std::to_string(udtEvent.lngHandsDealt));
  }
}

TEST_F(WholeEventsTest, CashGamesEndAtABustWithoutBuyBack) {
  for (uint64_t seed = 1; seed <= 10 && !HasFailure(); ++seed) {
    SeatEvent("Cash Game", 1, 6, 400);
    Randomize(seed);
    const int32_t rows = HistoryRows("History-CashGame");
    // Fresh players take the empty chairs, so a well-played seat 1 can last thousands of hands.
    PlayToTheEnd(20000);
    EXPECT_EQ(HistoryRows("History-CashGame"), rows + 1);
    EXPECT_EQ(LastHistoryField("History-CashGame", "Cashout"), "0");
  }
}

}  // namespace
}  // namespace velmora
