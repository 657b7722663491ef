#include "engine/between_hands/end_of_hand_stats.h"

#include <array>
#include <exception>
#include <string>

#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/preferences_state.h"
#include "core/recorded_hands.h"
#include "core/table_state.h"
#include "engine/between_hands/habit_verdicts.h"
#include "engine/between_hands/hand_history_file.h"
#include "engine/hand/deal_driver.h"
#include "engine/hand/review_lines.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"

namespace velmora {

namespace {

constexpr int32_t kVerdictHands = 60;
constexpr int32_t kRebuyButtonClosesAt = 61;
constexpr int32_t kFoldedVerdictSeats = 6;
constexpr size_t kRecordedHandsGrowth = 100;

struct Place {
  int32_t stack = 0;
  std::string name;
  std::string personality;
};

struct FieldScan {
  int32_t players = 0;
  int32_t standing = 1;
  bool tie = false;
  std::array<Place, 3> top{};
};

// The cards each seat was dealt at table 1, from the deal's copies.
std::string StartingHandsOfHand() {
  const auto code = [](int32_t card) { return udtCards.at(static_cast<size_t>(card)).strCardCode; };
  std::string lines;
  for (int32_t seat = 1; seat <= udtEvent.lngSeatsPerTable; ++seat) {
    const auto s = static_cast<size_t>(seat);
    const std::string& name = udtHand.strStartingPlayerNames.at(s);
    lines += name.empty() ? StartingHandLine(seat, name, "", "")
                          : StartingHandLine(seat, name, code(udtHand.lngDealtFirstCards.at(s)),
                                             code(udtHand.lngDealtSecondCards.at(s)));
  }
  return StartingHandsBlock(lines);
}

// The event's list keeps the hands the user entered by choice.
void KeepHandPlayed() {
  if (!udtHand.booHumanPlayedHand) return;
  lngRecordedHandCount = AddL(lngRecordedHandCount, 1);
  const auto count = static_cast<size_t>(lngRecordedHandCount);
  if (strRecordedHands.size() <= count) strRecordedHands.resize(count + 1);
  strRecordedHands[count] = udtHand.strActionReviewText;
  if (count == strRecordedHands.size() - 1) {
    strRecordedHands.resize(strRecordedHands.size() + kRecordedHandsGrowth);
  }
}

// A larger stack moves ahead; an equal one stays behind the player found first.
void RankAmongTopThree(FieldScan& scan, const Place& place) {
  auto& top = scan.top;
  if (place.stack > top[0].stack) {
    top[2] = top[1];
    top[1] = top[0];
    top[0] = place;
  } else if (place.stack > top[1].stack) {
    top[2] = top[1];
    top[1] = place;
  } else if (place.stack > top[2].stack) {
    top[2] = place;
  }
}

FieldScan ScanField() {
  FieldScan scan;
  const int32_t userStack = udtTables.at(1).lngStacks.at(1);
  const int32_t seats = udtEvent.lngSeatsPerTable;
  for (int32_t t = 1; t <= udtEvent.lngNumTables; ++t) {
    const TableRecord& table = udtTables.at(static_cast<size_t>(t));
    int32_t atTable = 0;
    for (int32_t seat = 1; seat <= seats; ++seat) {
      const auto s = static_cast<size_t>(seat);
      const int32_t stack = table.lngStacks.at(s);
      if (stack <= 0) continue;
      ++scan.players;
      ++atTable;
      if (stack > userStack) ++scan.standing;
      if (stack == userStack && table.strPlayerNames[s] != udtPreferences.strHumanPlayerName) {
        scan.tie = true;
      }
      RankAmongTopThree(scan, {stack, table.strPlayerNames[s], table.strPersonalities[s]});
    }
    // Table 1 is rebalanced once it is half empty; another table once one player is left.
    if (t == 1 ? seats / 2 >= atTable : atTable == 1) udtEvent.booRebalanceTables = true;
  }
  return scan;
}

std::string StandingText(const FieldScan& scan) {
  // A user the showdown just knocked out stands at the finishing place it gave him: counting
  // the stacks left would rank him above a bigger stack that went out in the same hand.
  const bool knockedOut = udtTables.at(1).lngStacks.at(1) <= 0 && udtEvent.lngHumanFinishPlace > 0;
  const int32_t n = knockedOut ? udtEvent.lngHumanFinishPlace : scan.standing;
  const bool tie = scan.tie && !knockedOut;
  const char* suffix = n == 1 ? "st" : n == 2 ? "nd" : n == 3 ? "rd" : n <= 20 ? "th" : "";
  return Format(n, "######0") + suffix + (tie ? "-t" : "");
}

void ShowLeaderboard(TableForm& form, const FieldScan& scan) {
  struct PlaceLabels {
    Label& place;
    Label& name;
    Label& chips;
    const char* caption;
  };
  const std::array<PlaceLabels, 3> labels{{
      {form.lblLeaderboard1st, form.lblFirstPlaceName, form.lblFirstPlaceChipstack, "1st"},
      {form.lblLeaderboard2nd, form.lblSecondPlaceName, form.lblSecondPlaceChipstack, "2nd"},
      {form.lblLeaderboard3rd, form.lblThirdPlaceName, form.lblThirdPlaceChipstack, "3rd"},
  }};
  const char* chipsPattern =
      udtEvent.strGameType == "Cash Game" ? "$###,###,###,###" : "###,###,###,###";
  for (size_t p = 0; p < labels.size(); ++p) {
    const Place& place = scan.top[p];
    const PlaceLabels& row = labels[p];
    if (place.stack < 1) {
      row.place.Caption.clear();
      row.name.Caption.clear();
      row.chips.Caption.clear();
      row.name.ToolTipText.clear();
      continue;
    }
    row.place.Caption = row.caption;
    row.name.Caption = place.name;
    if (p < 2) row.name.ToolTipText = place.personality;
    row.chips.Caption = Format(place.stack, chipsPattern);
  }
}

void ShowHandsPlayed(TableForm& form) {
  const int32_t played = udtHumanProfile.lngHumanHandsPlayed;
  const int32_t dealt = udtEvent.lngHandsDealt;
  const double share = static_cast<double>(played) / dealt;
  form.lblUserHandsPlayed.Caption = Format(share, "##0%");
  std::string tip = "You've played " + Format(played, "###,##0") + " of " +
                    Format(dealt, "###,##0") + " hand(s) dealt.";
  if (played > 0 && dealt >= kVerdictHands) {
    tip += HandsPlayedVerdict(udtEvent.lngSeatsPerTable, share);
  }
  form.labelUserHandsPlayed.ToolTipText = tip;
}

void ShowFoldedBestHand(TableForm& form) {
  const int32_t folded = udtHumanProfile.lngHumanFoldedBestHand;
  if (udtEvent.lngHandsDealt < kVerdictHands || udtEvent.lngSeatsPerTable < kFoldedVerdictSeats) {
    form.labelFoldedBestHand.ToolTipText =
        "You've given up the best hand " + Format(folded, "###,###,##0") + " time(s).";
    return;
  }
  form.labelFoldedBestHand.ToolTipText =
      FoldedBestHandTip(folded, udtHumanProfile.lngHumanFlopsSeen);
}

}  // namespace

void UpdateEndOfHandStats() {
  try {
    TableForm& form = *frmTable;
    udtEvent.lngHandsDealt = AddL(udtEvent.lngHandsDealt, 1);
    form.lblTotalHands.Caption = Format(udtEvent.lngHandsDealt, "########0");
    if (!udtPreferences.booNeverIncreaseAntesBlinds) {
      udtEvent.lngHandsToNextBlindLevel = SubL(udtEvent.lngHandsToNextBlindLevel, 1);
    }
    udtHand.strActionReviewText = StartingHandsOfHand() + udtHand.strActionReviewText;
    KeepHandPlayed();
    // The file keeps every hand the user was dealt: table 1 dealt one with chips in his seat.
    // The hand record now holds the last table's hand, so table 1's own is asked.
    const TableOneHandRecord* tableOne = CountedTableOneHand();
    if (tableOne && tableOne->booDealt && tableOne->lngHumanStartingStack > 0) {
      RecordHandInHistoryFile(udtHand.strActionReviewText);
    }

    const FieldScan scan = ScanField();
    udtEvent.lngPlayersRemaining = scan.players;
    form.lblPlayersRemaining.Caption = Format(scan.players, "######");
    form.lblCurrentStanding.Caption = StandingText(scan);
    ShowLeaderboard(form, scan);

    if (udtEvent.strGameType != "Cash Game" && udtEvent.lngHandsDealt == kRebuyButtonClosesAt) {
      form.cmdRebuy.Enabled = false;
      if (udtEvent.booRebuysAllowed) {
        form.cmdRebuy.ToolTipText = "Rebuys are only permitted during the first 60 hands of play.";
      }
    }
    ShowHandsPlayed(form);
    ShowFoldedBestHand(form);
  } catch (const std::exception&) {
    // What was written so far stays; the figures are rewritten after the next hand.
  }
}

void ShowEventStandings() {
  TableForm& form = *frmTable;
  // The scan would flag a rebalance that the hand just played has already decided.
  const bool rebalance = udtEvent.booRebalanceTables;
  const FieldScan scan = ScanField();
  udtEvent.booRebalanceTables = rebalance;
  form.lblPlayersRemaining.Caption = Format(scan.players, "######");
  form.lblCurrentStanding.Caption = StandingText(scan);
  ShowLeaderboard(form, scan);
  if (udtEvent.lngHandsDealt < 1) return;
  ShowHandsPlayed(form);
  ShowFoldedBestHand(form);
  // The count appears with the first best hand the user folds; until then the dash the
  // window opened with at the event's start stays.
  if (udtHumanProfile.lngHumanFoldedBestHand < 1) form.lblFoldedBestHand.Caption = "---";
  if (udtHumanProfile.lngHumanAggressionChances > 0) UpdateAggressionStat();
}

void UpdateAggressionStat() {
  const int32_t actions = udtHumanProfile.lngHumanAggressiveActions;
  const int32_t chances = udtHumanProfile.lngHumanAggressionChances;
  const double share = static_cast<double>(actions) / chances;
  TableForm& form = *frmTable;
  form.lblUserAggroPercentile.Caption = Format(share, "##0%");
  std::string tip = "You've bet/raised (over passive checks/calls) in " +
                    Format(actions, "###,###,##0") + " of " + Format(chances, "###,###,##0") +
                    " key spots.";
  if (udtEvent.lngHandsDealt >= kVerdictHands) tip += AggressionVerdict(share);
  form.labelUserAggroPercentile.ToolTipText = tip;
}

}  // namespace velmora
