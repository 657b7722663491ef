/*
 * Tests the bookkeeping that UpdateEndOfHandStats does after a hand. It counts the hand and the
 * blind-level countdown, puts the starting hands at the head of the review text, and keeps hands
 * the user played. It also ranks players for the standing and leaderboard, flags tables for
 * rebalancing, closes rebuys, and fills the user's stat labels and tooltips. HandsPlayedVerdict
 * and UpdateAggressionStat are also checked on their own. Each test seats tables through the
 * fixture, sets counters in the event and human-profile state, makes the call, and reads the
 * form's captions and tooltips.
 */
#include "engine/between_hands/end_of_hand_stats.h"

#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/preferences_state.h"
#include "core/recorded_hands.h"
#include "engine/between_hands/habit_verdicts.h"
#include "table/model/frmTable.h"
#include "tests/engine_events/events_fixture.h"

namespace velmora {
namespace {

class EndOfHandStatsTest : public EventsTest {};

TEST_F(EndOfHandStatsTest, TheHandIsCountedAndTheStartingHandsLeadTheReview) {
  udtEvent.strGameType = "Tournament";
  // Zero stacks make seats 4 and 6 empty chairs.
  SeatTable({1000, 900, 800, 0, 700, 0});
  udtEvent.lngHandsToNextBlindLevel = 5;
  udtEvent.lngHandsDealt = 26;
  // An empty name marks an empty chair, and those seats get card 0. Index 0 is unused because
  // seats count from 1.
  const char* names[] = {"", "P1", "P2", "P3", "", "P5", ""};
  for (int32_t seat = 1; seat <= 6; ++seat) {
    const auto s = static_cast<size_t>(seat);
    udtHand.strStartingPlayerNames[s] = names[s];
    udtHand.lngDealtFirstCards[s] = names[s][0] ? 4 * seat + 4 : 0;
    udtHand.lngDealtSecondCards[s] = names[s][0] ? seat : 0;
  }
  // The existing review text ends up after the starting-hand block and two blank lines.
  udtHand.strActionReviewText = "Hand 27:\r\n";
  UpdateEndOfHandStats();
  EXPECT_EQ(udtEvent.lngHandsDealt, 27);
  EXPECT_EQ(frmTable->lblTotalHands.Caption, "27");
  // The countdown goes from 5 to 4 as the hand is counted.
  EXPECT_EQ(udtEvent.lngHandsToNextBlindLevel, 4);
  EXPECT_EQ(udtHand.strActionReviewText,
            "Starting hands:\r\n\r\n"
            "Seat 1:  3s - 2c\t(P1)\r\n"
            "Seat 2:  4s - 2d\t(P2)\r\n"
            "Seat 3:  5s - 2h\t(P3)\r\n"
            "Seat 4:  (Empty chair)\r\n"
            "Seat 5:  7s - 3c\t(P5)\r\n"
            "Seat 6:  (Empty chair)\r\n"
            "\r\n\r\nHand 27:\r\n");
  EXPECT_EQ(lngRecordedHandCount, 0);  // the user put no chips in

  // With blind rises turned off, the countdown is not moved and stays at 4.
  udtPreferences.booNeverIncreaseAntesBlinds = true;
  UpdateEndOfHandStats();
  EXPECT_EQ(udtEvent.lngHandsToNextBlindLevel, 4);
}

TEST_F(EndOfHandStatsTest, HandsTheUserPlayedAreKeptAndTheListGrows) {
  SeatTable({1000, 1000});
  // There are 201 slots with 199 hands recorded. This hand fills slot 200, the last, and the list
  // grows by 100 to 301.
  strRecordedHands.assign(201, "");
  lngRecordedHandCount = 199;
  udtHand.booHumanPlayedHand = true;
  UpdateEndOfHandStats();
  EXPECT_EQ(lngRecordedHandCount, 200);
  EXPECT_EQ(strRecordedHands.size(), 301u);
  EXPECT_EQ(strRecordedHands[200].substr(0, 15), "Starting hands:");
}

TEST_F(EndOfHandStatsTest, StandingLeaderboardAndPlayersLeft) {
  struct Case {
    std::vector<int32_t> stacks;
    const char* standing;
    const char* first;
    const char* second;
    const char* third;
  };
  // The user is seat 1. Ties read with a -t suffix, and the third-place labels stay blank when
  // only two players hold chips.
  const Case cases[] = {
      {{1000, 1000, 0}, "1st-t", "P1", "P2", ""},
      {{500, 1000, 2000}, "3rd", "P3", "P2", "P1"},
      {{1000, 0, 0}, "1st", "P1", "", ""},
      {{100, 200, 300, 400}, "4th", "P4", "P3", "P2"},
  };
  for (const Case& c : cases) {
    udtEvent.strGameType = "Tournament";
    udtEvent.lngNumTables = 1;
    SeatTable(c.stacks);
    UpdateEndOfHandStats();
    const TableForm& form = *frmTable;
    EXPECT_EQ(form.lblCurrentStanding.Caption, c.standing);
    EXPECT_EQ(form.lblFirstPlaceName.Caption, c.first);
    EXPECT_EQ(form.lblSecondPlaceName.Caption, c.second);
    EXPECT_EQ(form.lblThirdPlaceName.Caption, c.third);
    EXPECT_EQ(form.lblLeaderboard3rd.Caption, c.third[0] ? "3rd" : "");
  }
  // With 25 players ahead of the user the standing has no suffix.
  SeatTable({1, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 1);
  for (int32_t table = 2; table <= 4; ++table) {
    SeatTable({5, 5, 5, 5, 5, 5, 0, 0, 0, 0}, table);
  }
  // The Cash Game type still gives the standing and the player count.
  udtEvent.strGameType = "Cash Game";
  UpdateEndOfHandStats();
  EXPECT_EQ(frmTable->lblCurrentStanding.Caption, "28");
  EXPECT_EQ(udtEvent.lngPlayersRemaining, 28);
  EXPECT_EQ(frmTable->lblPlayersRemaining.Caption, "28");
  // Equal stacks: the lower table, then the lower seat, comes first.
  EXPECT_EQ(frmTable->lblFirstPlaceName.Caption, "T2-1");
  // The first-place tooltip shows the personality that SeatTable gives every player.
  EXPECT_EQ(frmTable->lblFirstPlaceName.ToolTipText, "Tough");
  EXPECT_EQ(frmTable->lblFirstPlaceChipstack.Caption, "$5");
}

TEST_F(EndOfHandStatsTest, TablesAreFlaggedForRebalancing) {
  struct Case {
    std::vector<int32_t> tableOne;
    std::vector<int32_t> tableTwo;
    bool flagged;
  };
  // The cases: 4 players against 9 is flagged, 5 against 2 is not, and 5 against 1 is flagged.
  const Case cases[] = {
      {{9, 9, 9, 9, 0, 0, 0, 0, 0}, {9, 9, 9, 9, 9, 9, 9, 9, 9}, true},
      {{9, 9, 9, 9, 9, 0, 0, 0, 0}, {9, 9, 0, 0, 0, 0, 0, 0, 0}, false},
      {{9, 9, 9, 9, 9, 0, 0, 0, 0}, {9, 0, 0, 0, 0, 0, 0, 0, 0}, true},
  };
  for (const Case& c : cases) {
    // Reset before each case so a flag from the previous case cannot pass for this one's.
    udtEvent.booRebalanceTables = false;
    SeatTable(c.tableOne, 1);
    SeatTable(c.tableTwo, 2);
    UpdateEndOfHandStats();
    EXPECT_EQ(udtEvent.booRebalanceTables, c.flagged);
  }
}

TEST_F(EndOfHandStatsTest, TheRebuyButtonClosesAfterTheSixtyFirstHand) {
  for (const char* type : {"Tournament", "Cash Game"}) {
    for (const int32_t hand : {59, 60, 61}) {
      frmTable.Reset();
      udtEvent.strGameType = type;
      udtEvent.booRebuysAllowed = true;
      SeatTable({1000, 1000});
      frmTable->cmdRebuy.Enabled = true;
      udtEvent.lngHandsDealt = hand;  // counted up to hand + 1 by the call
      UpdateEndOfHandStats();
      // Only a tournament call that counts hand 61 closes the button. At 60 and 62 it is left as
      // set, and cash games do not close it.
      const bool closed = hand == 60 && std::string(type) == "Tournament";
      EXPECT_EQ(frmTable->cmdRebuy.Enabled, !closed) << type << " " << hand;
      EXPECT_EQ(frmTable->cmdRebuy.ToolTipText,
                closed ? "Rebuys are only permitted during the first 60 hands of play." : "");
    }
  }
}

TEST_F(EndOfHandStatsTest, HandsPlayedVerdictsBySeats) {
  struct Case {
    int32_t seats;
    double share;
    const char* verdict;
  };
  // Each verdict begins with a space so it can follow the tooltip sentence. The cases pin the
  // edges: 6 seats take 0.20 as Good but 0.21 as too loose, and 10 seats switch between 0.125 and
  // 0.126 and between 0.5 and 0.51.
  const Case cases[] = {
      {2, 0.44, " Loosen up a bit (headsup)."},
      {2, 0.76, " Tighten up a bit (headsup)."},
      {3, 0.5, " Good (3 Handed)."},
      {6, 0.16, " Good (6 Handed)."},
      {6, 0.20, " Good (6 Handed)."},
      {6, 0.21, " Tighten up a bit (6 Handed)."},
      {9, 0.13, " Loosen up a bit (8/9 Handed)."},
      {10, 0.08, " Too tight, or running badly (10 Handed)."},
      {10, 0.125, " Tight/Solid; Outstanding (10 Handed)."},
      {10, 0.126, " Excellent patience (10 Handed)."},
      {10, 0.5, " If a novice, FAR too many hands (10 Handed)."},
      {10, 0.51, " If a novice, you're likely Dead Money (10 Handed)."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HandsPlayedVerdict(c.seats, c.share), c.verdict) << c.seats << " " << c.share;
  }
}

TEST_F(EndOfHandStatsTest, TheHandsPlayedTooltipGetsItsVerdictFromHandSixty) {
  SeatTable({1000, 1000, 1000, 1000, 1000, 1000});
  udtHumanProfile.lngHumanHandsPlayed = 12;
  // Hand 58 is counted to 59, so 12 of 59 shows as 20% with no verdict yet. The next call counts
  // hand 60 and adds the verdict, since 12 of 60 is 0.20, Good for 6 seats.
  udtEvent.lngHandsDealt = 58;
  UpdateEndOfHandStats();
  EXPECT_EQ(frmTable->lblUserHandsPlayed.Caption, "20%");
  EXPECT_EQ(frmTable->labelUserHandsPlayed.ToolTipText, "You've played 12 of 59 hand(s) dealt.");
  UpdateEndOfHandStats();
  EXPECT_EQ(frmTable->labelUserHandsPlayed.ToolTipText,
            "You've played 12 of 60 hand(s) dealt. Good (6 Handed).");
}

TEST_F(EndOfHandStatsTest, FoldedBestHandTooltips) {
  struct Case {
    int32_t seats;
    int32_t handsBefore;
    int32_t folded;
    int32_t flops;
    const char* tip;
  };
  // Before hand 60, or with five seats, the tooltip just counts folds. From hand 60 with six
  // seats, no folds gives a verdict by flops seen (24, 25, 500), and folds give a share of flops:
  // 3 of 20 and 9 of 60 are both 15.0% yet get different verdicts.
  const Case cases[] = {
      {6, 58, 2, 30, "You've given up the best hand 2 time(s)."},
      {5, 80, 2, 30, "You've given up the best hand 2 time(s)."},
      {6, 59, 0, 24, "You've never laid down the best hand."},
      {6, 59, 0, 25, "You've never given up the best hand. Nice playing."},
      {6, 59, 0, 500, "You've never given up the best hand. Unbelievable."},
      {6, 59, 3, 20,
       " Approximately 15.0% of the 20 flops seen. Hopefully, you'll improve over the long "
       "run."},
      {6, 59, 9, 60, " Approximately 15.0% of the 60 flops seen. Your instincts need sharpening."},
      {6, 59, 1, 100, " Approximately 1.0% of the 100 flops seen. Amazing instincts."},
      {6, 59, 30, 100,
       " Approximately 30.0% of the 100 flops seen. Dreadful. You must be more aggressive!"},
  };
  for (const Case& c : cases) {
    SeatTable(std::vector<int32_t>(static_cast<size_t>(c.seats), 1000));
    udtEvent.lngHandsDealt = c.handsBefore;
    udtHumanProfile.lngHumanFoldedBestHand = c.folded;
    udtHumanProfile.lngHumanFlopsSeen = c.flops;
    UpdateEndOfHandStats();
    EXPECT_EQ(frmTable->labelFoldedBestHand.ToolTipText, c.tip);
  }
}

TEST_F(EndOfHandStatsTest, AggressionShareAndVerdict) {
  struct Case {
    int32_t hands;
    int32_t actions;
    int32_t chances;
    const char* verdict;
  };
  // Hand 60 brings a verdict by share: 90% and 89% read as aggressive, 20% as passive, and 10% as
  // a calling station. At hand 59 there is none.
  const Case cases[] = {
      {60, 9, 10, " Killer instinct."},
      {60, 89, 100, " Power Poker."},
      {60, 2, 10, " Passive (a 4-letter word)."},
      {60, 1, 10, " Calling Station."},
      {59, 9, 10, ""},
  };
  for (const Case& c : cases) {
    SeatTable({1000, 1000});
    udtEvent.lngHandsDealt = c.hands;
    udtHumanProfile.lngHumanAggressiveActions = c.actions;
    udtHumanProfile.lngHumanAggressionChances = c.chances;
    UpdateAggressionStat();
    EXPECT_EQ(frmTable->labelUserAggroPercentile.ToolTipText,
              "You've bet/raised (over passive checks/calls) in " + std::to_string(c.actions) +
                  " of " + std::to_string(c.chances) + " key spots." + c.verdict);
  }
  // The caption is set even without a verdict: the last case, 9 of 10, shows 90%.
  EXPECT_EQ(frmTable->lblUserAggroPercentile.Caption, "90%");
}

}  // namespace
}  // namespace velmora
