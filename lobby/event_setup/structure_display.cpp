/*
 * Lays out the structure panel at fixed places on its form and fills it from the stored structure
 * the list names. The constructor builds the name frame, with the list and a locked, bold, blue ID
 * box, and a disabled four-column grid. ShowChosenStructure reads the row named by the list's
 * text. It then writes the ID, the two recommendation tips and the grid: a heading followed by one
 * row per level. Any exception during that work ends in the "Corrupted Data" box.
 */
#include "lobby/event_setup/structure_display.h"

#include <exception>

#include "core/blind_structures.h"
#include "core/database_messages.h"
#include "platform/runtime.h"
#include "table/model/table_definition.h"

namespace velmora {

namespace {

// This is the heading row the grid gets after each clear: Level, Ante, Small Blind and Big Blind,
// separated by bars.
constexpr char kGridFormat[] = "^Level |^Ante          |^Small Blind     |^Big Blind           ";

const std::string kChangeStructureError =
    "There was an error when you attempted to change the structure, possibly resulting in" +
    vbCrLf +
    "corrupted data. Try backing out of this screen, then come back and try again. If that" +
    vbCrLf +
    "doesn't work it may be necessary to reboot your computer, then restart Velmora in order to" +
    vbCrLf + "resync all variables (assuming you haven't tampered with the Velmora files).";

// A recommendation of zero or less clears the tip instead of showing it.
std::string RecommendationTip(int32_t value, const char* pattern) {
  return value > 0 ? "Structure author recommends " + Format(value, pattern) + "." : "";
}

// A zero amount is shown as a dash; for example, an ante of 0 reads "-".
std::string AmountCell(int32_t amount) {
  return amount != 0 ? Format(amount, "#########") : "-";
}

}  // namespace

StructurePanelControls::StructurePanelControls(Form& form, const char* frameCaption)
    : fraStructureName(form, "fraStructureName"),
      Label29(form, "Label29"),
      cboStructuresList(form, "cboStructuresList"),
      Label31(form, "Label31"),
      txtStructureID(form, "txtStructureID"),
      frmStructureDisplay(form, "frmStructureDisplay"),
      flexBlindStructure(form, "flexBlindStructure") {
  Place(fraStructureName, {20, 15, 336, 81});
  Label29.Caption = std::string("Structure Name:");
  PlaceIn(Label29, fraStructureName, {10, 20, 90, 16});
  PlaceIn(cboStructuresList, fraStructureName, {100, 16, 225, 21});
  cboStructuresList.Style = vbComboDropdownList;
  Label31.Caption = std::string("Structure ID:");
  PlaceIn(Label31, fraStructureName, {10, 50, 90, 16});
  PlaceIn(txtStructureID, fraStructureName, {100, 46, 50, 21});
  txtStructureID.Locked = true;
  txtStructureID.ForeColor = vbBlue;
  txtStructureID.Font.Bold = true;

  frmStructureDisplay.Caption = frameCaption;
  Place(frmStructureDisplay, {475, 15, 302, 506});
  PlaceIn(flexBlindStructure, frmStructureDisplay, {16, 24, 269, 470});
  // The grid is disabled, with four columns and none fixed, to match the four headings that
  // ShowChosenStructure sets.
  flexBlindStructure.Enabled = false;
  flexBlindStructure.SetCols(4);
  flexBlindStructure.SetFixedCols(0);
}

void ShowChosenStructure(const StructureReaderTargets& targets) {
  StructurePanelControls& panel = targets.panel;
  try {
    const auto stored = ReadBlindStructure(panel.cboStructuresList.Text);
    // When no stored row matches the list's text, the ID, the tips and the grid all keep what they
    // already showed.
    if (!stored) return;
    panel.txtStructureID.Text = Format(stored->id, "###");
    targets.lblStartingChipStacks.ToolTipText =
        RecommendationTip(stored->recommendedChips, "#########");
    targets.lblHandsPerBlindLevel.ToolTipText = RecommendationTip(stored->recommendedHands, "##0");
    Grid& grid = panel.flexBlindStructure;
    // The grid is emptied down to one row before the heading is set, so the levels are added below
    // it. Width and height are set back to the size the constructor gave.
    grid.Clear();
    grid.SetRows(1);
    grid.SetFormatString(kGridFormat);
    grid.Width = 269;
    grid.Height = 470;
    const BlindLevels& levels = stored->levels;
    // Levels are read from index 1 through kBlindLevels, so index 0 of each stored array is never
    // shown.
    for (int32_t n = 1; n <= kBlindLevels; ++n) {
      const auto i = static_cast<size_t>(n);
      grid.AddItem(Format(n, "##") + "\t" + AmountCell(levels.antes[i]) + "\t" +
                   AmountCell(levels.smallBlinds[i]) + "\t" + AmountCell(levels.bigBlinds[i]));
    }
  } catch (const std::exception&) {
    ShowFailure("Corrupted Data", kChangeStructureError, "");
  }
}

}  // namespace velmora
