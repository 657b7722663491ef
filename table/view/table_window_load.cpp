// Loading the table window: background, seats, caption, labels and buttons for the event.
#include <string>

#include "core/developer_flags.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/preferences_state.h"
#include "core/table_state.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"
#include "table/view/event_caption.h"
#include "table/view/personality_word.h"
#include "table/view/seat_layout.h"
#include "table/view/table_picture_keys.h"
#include "table/view/table_window.h"

namespace velmora {

namespace {

// Each pot and seat chip graphic array gets elements 1 to this number.
constexpr int32_t kStackElements = 16;

void ShowIf(Control& control, bool shown) {
  control.Enabled = shown;
  control.Visible = shown;
}

// The window's icon by game type; another game type keeps the icon it has.
std::string EventIcon() {
  // Each icon name matches one of the bare icon keys listed by TableViewPictureKeys.
  const std::string& type = udtEvent.strGameType;
  if (type == "Tournament") return "Earth";
  if (type == "Sit and Go") return "Globe";
  if (type == "Survivor") return "Bullseye";
  if (type == "Cash Game") return "Spade";
  return frmTable->Icon;
}

void ShowSeatLabels(TableForm& form) {
  const TableRecord& table = udtTables.at(1);
  const bool cash = udtEvent.strGameType == "Cash Game";
  for (int32_t seat = 1; seat <= udtEvent.lngSeatsPerTable; ++seat) {
    const auto s = static_cast<size_t>(seat);
    // Seats with an empty name are skipped and keep their labels' earlier state.
    if (table.strPlayerNames.at(s).empty()) continue;
    ShowIf(form.lblPlayerName[seat], true);
    form.lblPlayerName[seat].Caption = table.strPlayerNames[s];
    ShowIf(form.lblStackSize[seat], true);
    form.lblStackSize[seat].Caption =
        Format(table.lngStacks[s], cash ? "$###,###,###,##0" : "###,###,###,##0");
    const std::string word =
        PersonalityDisplayWord(table.strPersonalities[s], table.lngAggroGenes[s]);
    // Seat 1 gets no personality label changes.
    if (seat != 1) {
      Label& personality = form.lblPlayerPersonality[seat];
      if (udtPreferences.booAlwaysDisplayAIPersonality) {
        personality.Enabled = true;
        personality.Caption = word;
        if (booGMMode)
          personality.ToolTipText = "Aggro Gene: " + Format(table.lngAggroGenes[s], "##0");
        personality.Visible = true;
      } else {
        personality.Visible = false;
        personality.Caption.clear();
        personality.ToolTipText.clear();
        personality.Enabled = false;
      }
    }
    // The personality word goes into the name tooltip only when peeking is allowed and the word is
    // not already shown; otherwise the tooltip is cleared.
    const bool peeking = udtPreferences.booAllowAIPersonalityPeeking &&
                         !udtPreferences.booAlwaysDisplayAIPersonality;
    form.lblPlayerName[seat].ToolTipText = peeking ? word : "";
  }
}

void SetUpButtons(TableForm& form) {
  const std::string& type = udtEvent.strGameType;
  form.cmdDeal.Enabled = false;
  if (type == "Cash Game") {
    form.cmdRebuy.Enabled = true;
    form.cmdRebuy.Caption = "Get More Chips";
    form.cmdCashout.Enabled = true;
  } else {
    form.cmdCashout.Enabled = false;
    // Outside cash games, Rebuy is enabled only when rebuys are allowed; otherwise it reads
    // "Rebuy/Buy Chips" and stays disabled.
    form.cmdRebuy.Enabled = udtEvent.booRebuysAllowed;
    form.cmdRebuy.Caption = udtEvent.booRebuysAllowed ? "Rebuy" : "Rebuy/Buy Chips";
  }
  ShowIf(form.cmdOfficeMagician, udtPreferences.booEnableOfficeMagician);
  ShowIf(form.lblDisplayPrizePool, type == "Sit and Go" || type == "Tournament");
  ShowIf(form.lblStructureView, type != "Cash Game");
  ShowIf(form.cmdShowGMNotes, booGMMode);
  ShowIf(form.lblTestingTotalPlayers, booGMMode);
  ShowIf(form.lblTestingTotalChips, booGMMode);
  // The timer bar's range is set only when the decision timer is on; its Max is the preference
  // value.
  if (udtPreferences.booUseDecisionTimer) {
    form.prbDecisionTimer.Min = 0;
    form.prbDecisionTimer.Max = udtPreferences.lngDecisionTimerValue;
  }
}

std::string Ratio(int32_t part, int32_t whole) {
  // A whole below 1 gives "---" rather than dividing by zero; 3 of 12 gives "25%".
  return whole < 1 ? "---" : Format(static_cast<double>(part) / whole, "##0%");
}

void ShowStatistics(TableForm& form) {
  const int32_t hands = udtEvent.lngHandsDealt;
  const HumanProfileRecord& human = udtHumanProfile;
  // Before the first hand, the ratios and the folded-best-hand count show "---".
  const bool started = hands >= 1;
  form.lblUserHandsPlayed.Caption = started ? Ratio(human.lngHumanHandsPlayed, hands) : "---";
  form.lblUserAggroPercentile.Caption =
      started ? Ratio(human.lngHumanAggressiveActions, human.lngHumanAggressionChances) : "---";
  form.lblUserLimpPercentile.Caption =
      started ? Ratio(human.lngHumanLimps, human.lngHumanLimpChances) : "---";
  form.lblFoldedBestHand.Caption = started ? Format(human.lngHumanFoldedBestHand, "#####0") : "---";
  form.lblTotalHands.Caption = Format(hands, "########0");
  form.lblPlayersRemaining.Caption = Format(udtEvent.lngPlayersRemaining, "#####0");
  form.lblCurrentStanding.Caption = started ? "Upd" : "1st-t";
  form.lblBlindLevelCountdown.Caption = BlindLevelCountdownCaption();
  if (udtEvent.booTurboBlinds) {
    ShowIf(form.lblTurboBlindsInUse, true);
  } else {
    ShowIf(form.lblTurboBlindsInUse, false);
    // With antes and blinds never increasing and no turbo, the countdown reads "n/a" and turbo is
    // switched off in both the preferences and the event.
    if (udtPreferences.booNeverIncreaseAntesBlinds) {
      form.lblBlindLevelCountdown.Caption = "n/a";
      udtPreferences.booTurboBlindsPref = false;
      udtEvent.booTurboBlinds = false;
    }
  }
}

}  // namespace

void frmTable_Form_Load() {
  TableForm& form = *frmTable;
  // Restores the position saved when the table was last left.
  form.Top = udtEvent.lngWindowTop;
  form.Left = udtEvent.lngWindowLeft;
  form.Picture = TableBackgroundKey(udtEvent.strTableColor, udtEvent.strCardroomName);
  LayoutSeatsForTableSize();
  for (int32_t seat = 1; seat <= udtEvent.lngSeatsPerTable; ++seat) {
    // The folded picture is keyed by the seat's chair, not by the seat number.
    form.imgFoldedCards[seat].Picture =
        FoldedCardsKey(udtEvent.strDeckStyle, udtEvent.lngSeatChairs.at(static_cast<size_t>(seat)));
  }
  const std::string caption = EventCaption();
  // An empty caption keeps the window's existing one.
  if (!caption.empty()) form.Caption = caption;
  form.Icon = EventIcon();
  ShowSeatLabels(form);
  SetUpButtons(form);
  ShowStatistics(form);
  for (int32_t element = 1; element <= kStackElements; ++element) {
    form.imgPotChipGraphics.Load(element);
    // Chip graphics are loaded for all 10 seats, whatever the number of seats per table.
    for (int32_t seat = 1; seat <= 10; ++seat) form.SeatChipGraphics(seat).Load(element);
  }
  ShowIf(form.cmdStartGame, true);
  // Start is shown with the game type, for example "Start Cash Game".
  form.cmdStartGame.Caption = "Start " + udtEvent.strGameType;
}

}  // namespace velmora
