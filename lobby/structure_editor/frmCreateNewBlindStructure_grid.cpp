// The editor's level grid: each box corrects itself when the focus leaves it, a small or big
// blind of "0" or "-" ends the structure there, Clear Grid empties it, and the help box.
#include <exception>

#include "lobby/event_setup/setup_values.h"
#include "lobby/structure_editor/frmCreateNewBlindStructure.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

constexpr char kAdvisement[] = "Velmora Advisement";
constexpr char kNone[] = "-";

CreateNewBlindStructureForm& Editor() {
  return *frmCreateNewBlindStructure;
}

std::string WithoutCommas(std::string text) {
  std::erase(text, ',');
  return text;
}

// The box's text without commas, its whole number written as plain digits.
std::string WholeDigits(const std::string& text) {
  return Format(Int(Val(WithoutCommas(text))), "#########");
}

void Advise(const std::string& text) {
  MsgBox(text, vbOKOnly, kAdvisement);
}

// Moves the focus from inside a box's check without checking that box a second time.
void FocusFromCheck(Control& target) {
  const bool validates = target.CausesValidation;
  target.CausesValidation = false;
  try {
    target.SetFocus();
  } catch (const std::exception&) {
    // A hidden window takes no focus; the boxes are corrected all the same.
  }
  target.CausesValidation = validates;
}

void ClearLevels(int32_t first) {
  CreateNewBlindStructureForm& form = Editor();
  for (int32_t level = first; level <= 50; ++level) {
    form.txtAnteIncreaseByRound[level].Text = kNone;
    form.txtSmallBlindRoundIncrease[level].Text = kNone;
    form.txtBigBlindRoundIncrease[level].Text = kNone;
  }
}

// A blind of exactly "0" or "-" ends the structure before its level.
bool EndsStructure(const std::string& text, int32_t level) {
  if (text != "0" && text != kNone) return false;
  ClearLevels(level);
  FocusFromCheck(Editor().cmdSaveNewBlindStructure);
  return true;
}

std::string TwiceAsBig(const TextBox& smallBlind) {
  return Format(Int(Val(smallBlind.Text) * 2), "########0");
}

}  // namespace

void frmCreateNewBlindStructure_GridBox_GotFocus(TextBox& box) {
  box.SelStart = 0;
  box.SelLength = static_cast<int32_t>(box.Text.size());
}

void frmCreateNewBlindStructure_txtAnteIncreaseByRound_Validate(int32_t index, bool&) {
  TextBox& box = Editor().txtAnteIncreaseByRound[index];
  const double whole = Int(Val(WithoutCommas(box.Text)));
  box.Text = whole > 0 ? Format(whole, "#########") : kNone;
  if (Val(box.Text) > 1000000) {
    box.Text = "1000000";
    Advise("The maximum Ante value for tournament play is 1 Meg.");
  }
}

void frmCreateNewBlindStructure_txtSmallBlindRoundIncrease_Validate(int32_t index, bool&) {
  CreateNewBlindStructureForm& form = Editor();
  TextBox& box = form.txtSmallBlindRoundIncrease[index];
  if (EndsStructure(box.Text, index)) return;
  box.Text = WholeDigits(box.Text);
  if (Val(box.Text) < 1) {
    box.Text = "1";
    Advise("The minimum SB value allowed is 1.");
  }
  if (Val(box.Text) > 5000000) {
    box.Text = "5000000";
    Advise("The maximum SB value in tournament play is 5 Meg.");
  }
  form.txtBigBlindRoundIncrease[index].Text = TwiceAsBig(box);
}

void frmCreateNewBlindStructure_txtBigBlindRoundIncrease_Validate(int32_t index, bool&) {
  CreateNewBlindStructureForm& form = Editor();
  TextBox& box = form.txtBigBlindRoundIncrease[index];
  if (EndsStructure(box.Text, index)) return;
  box.Text = WholeDigits(box.Text);
  if (Val(box.Text) < 2) {
    box.Text = "2";
    Advise("The minimum value allowed is 2 (allowing a SB of 1 chip).");
  }
  const TextBox& smallBlind = form.txtSmallBlindRoundIncrease[index];
  if (Val(smallBlind.Text) >= Val(box.Text)) {
    box.Text = TwiceAsBig(smallBlind);
    Advise(
        "In Tournament play the value of the Big Blind should always be larger than the Small "
        "Blind (typically twice the size).");
  }
  if (Val(box.Text) > 10000000) {
    box.Text = "10000000";
    Advise("The maximum BB value for tournament play is 10 Meg.");
  }
}

void frmCreateNewBlindStructure_txtRecommendedHandsPerLevel_Validate(bool&) {
  TextBox& box = Editor().txtRecommendedHandsPerLevel;
  box.Text = Format(Int(Val(WithoutCommas(box.Text))), "##0");
  if (Val(box.Text) > 120) box.Text = "120";
  if (Val(box.Text) <= 0) box.Text = "0";
}

void frmCreateNewBlindStructure_txtRecommendedStartingChipstack_Validate(bool&) {
  TextBox& box = Editor().txtRecommendedStartingChipstack;
  box.Text = Format(Int(Val(WithoutCommas(box.Text))), "########0");
  if (Val(box.Text) > 25000) box.Text = "25000";
  if (Val(box.Text) <= 0) box.Text = "0";
}

void frmCreateNewBlindStructure_cmdEraseGrid_Click() {
  ClearLevels(1);
  try {
    Editor().txtSmallBlindRoundIncrease[1].SetFocus();
  } catch (const std::exception&) {
    // The window cannot take the focus now; the grid is clear all the same.
  }
}

void ShowBlindEditorHelpText(int32_t lngHeight, int32_t lngLeft, int32_t lngTop,
                             const std::string& strText) {
  ShowHelpBox(Editor().help, lngHeight, lngLeft, lngTop, strText);
}

void HideBlindEditorHelpText() {
  HideHelpBox(Editor().help);
}

}  // namespace velmora
