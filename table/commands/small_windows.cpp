/*
 * Fills and opens the small modal windows over the table. A double-click on a table label closes
 * the options menu and the preference panel, then shows the window modally. Each window's load
 * handler places it at a fixed offset from the table and fills it from udtEvent, udtHand and
 * udtHumanProfile. An exception while filling unloads it. AttachSmallWindows registers build hooks
 * so that every instance of these forms gets its load, exit and Escape handlers.
 */
#include "table/commands/small_windows.h"

#include <array>
#include <exception>
#include <string>

#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "payouts/payouts.h"
#include "platform/runtime.h"
#include "table/commands/command_steps.h"
#include "table/model/frmActionReview.h"
#include "table/model/frmBlindStructureView.h"
#include "table/model/frmDisplayHandRankings.h"
#include "table/model/frmDisplayPrizePool.h"
#include "table/model/frmTable.h"
#include "table/model/table_definition.h"

namespace velmora {

namespace {

// The background of the current blind level's three amount cells.
constexpr int32_t kCurrentLevelYellow = RGB(255, 255, 65);

// The caption and fixed-row colour for one game type's structure window.
struct StructureLook {
  const char* gameType;
  const char* caption;
  int32_t fixedColour;
};

// A game type not listed here, such as "Cash Game", leaves the form's caption and colour as they
// were.
constexpr std::array<StructureLook, 3> kStructureLooks{{
    {"Tournament", "Current 'Tournament' Blind Structure", RGB(192, 192, 255)},
    {"Sit and Go", "Current 'Sit and Go' Blind Structure", RGB(255, 224, 192)},
    {"Survivor", "Current 'Survivor' Blind Structure", RGB(255, 192, 192)},
}};

// Opens a window modally over the table, once the table's own boxes are closed.
void OpenOverTable(Form& window) {
  // Any exception, including one from the modal window, is swallowed here.
  try {
    TableForm& table = *frmTable;
    table.flxResultSummaryDisplay.SetFocus();
    CloseOptionsMenu(table);
    ClosePreferencePanel(table);
    window.Show(vbModal);
  } catch (const std::exception&) {
  }
}

// Loads a window with `fill`; a failure closes it at once.
template <class Fill>
void LoadOrClose(Form& window, Fill fill) {
  // The fill runs inside the form's load, so unloading on failure closes the window instead of
  // showing it half filled.
  try {
    fill();
  } catch (const std::exception&) {
    window.Unload();
  }
}

// Escape closes the window; other keys are left alone.
void CloseOnEscape(Form& window, int32_t keyAscii) {
  if (keyAscii == vbKeyEscape) window.Unload();
}

// Always lists levels 1 to 50, whatever the event uses.
void FillStructure(BlindStructureViewForm& form) {
  PlaceBesideTable(form, 3690, 730);
  Grid& grid = form.flexBlindStructure;
  for (const StructureLook& look : kStructureLooks) {
    if (udtEvent.strGameType != look.gameType) continue;
    form.Caption = look.caption;
    grid.BackColorFixed = look.fixedColour;
  }
  grid.Clear();
  // One header row remains, so each added level lands at the row equal to its number; level 3 is
  // row 3.
  grid.SetRows(1);
  grid.SetFormatString("^Level |^Ante          |^Small Blind     |^Big Blind           ");
  for (int32_t level = 1; level <= 50; ++level) {
    const auto l = static_cast<size_t>(level);
    grid.AddItem(Format(level, "##") + "\t" + Format(udtEvent.lngLevelAntes[l], "###,###,##0") +
                 "\t" + Format(udtEvent.lngLevelSmallBlinds[l], "###,###,###,##0") + "\t" +
                 Format(udtEvent.lngLevelBigBlinds[l], "###,###,###,##0"));
    // Only the row of the current blind level is highlighted. Column 0, the level number, keeps
    // its normal colour.
    if (level != udtEvent.lngBlindLevel) continue;
    grid.SetRow(level);
    for (int32_t col = 1; col <= 3; ++col) {
      grid.SetCol(col);
      grid.SetCellBackColor(kCurrentLevelYellow);
    }
  }
  // The trailing space keeps the name off the label's edge.
  form.lblStructureName.Caption = udtEvent.strBlindStructureName + " ";
}

// The rebuy and add-on rows are shown or hidden as one group.
void ShowRebuyRows(DisplayPrizePoolForm& form, bool shown) {
  for (Label* label :
       {&form.labelNumRebuys, &form.lblNumRebuys, &form.labelNumAddons, &form.lblNumAddons}) {
    label->Enabled = shown;
    label->Visible = shown;
  }
}

// Fills the prize pool window. The pool is formatted and read back with Val, so the total and
// every place's prize use the same rounded figure.
void FillPrizePool(DisplayPrizePoolForm& form) {
  const EventRecord& e = udtEvent;
  const HumanProfileRecord& h = udtHumanProfile;
  PlaceBesideTable(form, 3690, 330);
  const double pool = Val(Format(EventPrizePool(), "#########.#0"));
  form.Caption = e.strGameType == "Tournament"   ? "Tournament Prize Pool"
                 : e.strGameType == "Sit and Go" ? "'Sit and Go' Prize Pool"
                                                 : "Event Prize Pool";
  // A buy-in below 1 is a freeroll; the total and the entry fee then show text instead of amounts.
  const bool freeroll = e.lngBuyIn < 1;
  form.lblTotalPrizePool.Caption = freeroll ? "Freeroll" : Format(pool, "$###,###,###,##0");
  form.lblEntryFee.Caption = freeroll ? "n/a" : Format(e.lngBuyIn, "$###,###,###,##0");
  form.lblNumPlayers.Caption = Format(e.lngTotalPlayers, "###,###");
  form.lblNumPlayersRemaining.Caption = Format(e.lngPlayersRemaining, "###,###");
  form.lblNumPlacesPaid.Caption = Format(e.lngPlacesPaid, "###,##0");
  if (e.booRebuysAllowed) {
    form.ScaleHeight = PrizePoolClientHeight(kPrizePoolHeightWithRebuys);
    ShowRebuyRows(form, true);
    // The human's and the AI's counts are added as doubles, so the sum cannot overflow a 32-bit
    // integer.
    form.lblNumRebuys.Caption =
        Format(static_cast<double>(h.lngHumanRebuys) + e.lngAIRebuys, "#####0");
    form.lblNumRebuys.ToolTipText =
        "You've made (" + Format(h.lngHumanRebuys, "###0") + ") Rebuy(s).";
    form.lblNumAddons.Caption =
        Format(static_cast<double>(h.lngHumanAddOns) + e.lngAIAddOns, "###0");
    form.lblNumAddons.ToolTipText = h.lngHumanAddOns < 1 ? "You have not purchased an Add-on."
                                                         : "You have purchased an Add-on.";
  } else {
    form.ScaleHeight = PrizePoolClientHeight(kPrizePoolHeightWithoutRebuys);
    ShowRebuyRows(form, false);
    form.lblNumRebuys.Caption.clear();
    form.lblNumAddons.Caption.clear();
  }
  // The exit button is kept 35 units above the bottom of the new height.
  form.cmdExit.Top = form.ScaleHeight - 35;
  Grid& grid = form.flxPrizeBreakdown;
  grid.Clear();
  grid.SetRows(1);
  grid.SetFormatString("^Place           |<Prize Money                     ");
  // Payout fractions are read from index 1 with .at. If places paid exceeds the table, the lookup
  // throws and LoadOrClose unloads the window.
  for (int32_t place = 1; place <= e.lngPlacesPaid; ++place) {
    grid.AddItem(
        Format(place, "###") + "\t" +
        Format(pool * e.dblPayoutFractions.at(static_cast<size_t>(place)), "$###,###,###,##0.00"));
  }
}

}  // namespace

// Offsets are relative to the table window's position at the moment of the call.
void PlaceBesideTable(Form& window, int32_t leftOffset, int32_t topOffset) {
  const TableForm& table = *frmTable;
  window.Left = table.Left + leftOffset;
  window.Top = table.Top + topOffset;
}

void frmTable_lblStructureView_DblClick() {
  OpenOverTable(*frmBlindStructureView);
}

void frmTable_lblDisplayPrizePool_DblClick() {
  OpenOverTable(*frmDisplayPrizePool);
}

void frmTable_lblHandRankings_DblClick() {
  OpenOverTable(*frmDisplayHandRankings);
}

void frmActionReview_Form_Load() {
  ActionReviewForm& form = *frmActionReview;
  LoadOrClose(form, [&form] {
    PlaceBesideTable(form, 3600, 1200);
    form.txtActionReview.Text = udtHand.strActionReviewText;
  });
}

void frmActionReview_cmdExit_Click() {
  frmActionReview->Unload();
}

void frmBlindStructureView_Form_Load() {
  BlindStructureViewForm& form = *frmBlindStructureView;
  LoadOrClose(form, [&form] { FillStructure(form); });
}

void frmBlindStructureView_cmdExit_Click() {
  frmBlindStructureView->Unload();
}

void frmDisplayPrizePool_Form_Load() {
  DisplayPrizePoolForm& form = *frmDisplayPrizePool;
  LoadOrClose(form, [&form] { FillPrizePool(form); });
}

void frmDisplayPrizePool_cmdExit_Click() {
  frmDisplayPrizePool->Unload();
}

void frmDisplayHandRankings_Form_Load() {
  DisplayHandRankingsForm& form = *frmDisplayHandRankings;
  LoadOrClose(form, [&form] { PlaceBesideTable(form, 2880, 600); });
}

// The static flag keeps a second call from adding duplicate hooks. The action review gets no
// Escape handler, and the hand rankings get no exit-button handler.
void AttachSmallWindows() {
  static bool attached = false;
  if (attached) return;
  attached = true;
  frmActionReview.AddBuildHook([](ActionReviewForm& form) {
    form.Form_Load = frmActionReview_Form_Load;
    form.cmdExit.Click = frmActionReview_cmdExit_Click;
  });
  frmBlindStructureView.AddBuildHook([](BlindStructureViewForm& form) {
    form.Form_Load = frmBlindStructureView_Form_Load;
    form.cmdExit.Click = frmBlindStructureView_cmdExit_Click;
    form.Form_KeyPress = [&form](int32_t& key) { CloseOnEscape(form, key); };
  });
  frmDisplayPrizePool.AddBuildHook([](DisplayPrizePoolForm& form) {
    form.Form_Load = frmDisplayPrizePool_Form_Load;
    form.cmdExit.Click = frmDisplayPrizePool_cmdExit_Click;
    form.Form_KeyPress = [&form](int32_t& key) { CloseOnEscape(form, key); };
  });
  frmDisplayHandRankings.AddBuildHook([](DisplayHandRankingsForm& form) {
    form.Form_Load = frmDisplayHandRankings_Form_Load;
    form.Form_KeyPress = [&form](int32_t& key) { CloseOnEscape(form, key); };
  });
}

}  // namespace velmora
