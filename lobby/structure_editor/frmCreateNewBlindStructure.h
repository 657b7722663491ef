// The blind-structure editor "Create New Blind Structure" as a form model: the active
// structure's data and the save and delete commands on the left, the grid of 50 levels of
// ante, small blind and big blind on the right, and the help box.
#pragma once

#include <string>

#include "lobby/event_setup/setup_help.h"
#include "platform/forms/forms.h"

namespace velmora {

class CreateNewBlindStructureForm : public Form {
 public:
  CreateNewBlindStructureForm();

  Frame fraActiveStructureName{*this, "fraActiveStructureName"};
  ComboBox cboStructuresList{*this, "cboStructuresList"};
  Label Label1{*this, "Label1"};
  TextBox txtStructureID{*this, "txtStructureID"};
  CommandButton cmdDeleteStructure{*this, "cmdDeleteStructure"};
  OptionButton optUpdateActiveStructure{*this, "optUpdateActiveStructure"};
  OptionButton optCreateANewStructure{*this, "optCreateANewStructure"};
  Label Label2{*this, "Label2"};
  TextBox txtNewOrUpdatedStructureName{*this, "txtNewOrUpdatedStructureName"};
  CommandButton cmdSaveNewBlindStructure{*this, "cmdSaveNewBlindStructure"};
  Label Label3{*this, "Label3"};
  TextBox txtRecommendedHandsPerLevel{*this, "txtRecommendedHandsPerLevel"};
  Label Label4{*this, "Label4"};
  TextBox txtRecommendedStartingChipstack{*this, "txtRecommendedStartingChipstack"};
  Label Label5{*this, "Label5"};

  Frame fraStructureBreakdown{*this, "fraStructureBreakdown"};
  // Index 0 heads the levels 1 to 25, index 1 the levels 26 to 50.
  ControlArray<Label> lblLevel{*this, "lblLevel", 0, 1};
  ControlArray<Label> lblAnte{*this, "lblAnte", 0, 1};
  ControlArray<Label> lblSmallBlind{*this, "lblSmallBlind", 0, 1};
  ControlArray<Label> lblBigBlind{*this, "lblBigBlind", 0, 1};
  // Indexed by level, 1 to 50.
  ControlArray<Label> lblLevelNumber{*this, "lblLevelNumber", 1, 50};
  ControlArray<TextBox> txtAnteIncreaseByRound{*this, "txtAnteIncreaseByRound", 1, 50};
  ControlArray<TextBox> txtSmallBlindRoundIncrease{*this, "txtSmallBlindRoundIncrease", 1, 50};
  ControlArray<TextBox> txtBigBlindRoundIncrease{*this, "txtBigBlindRoundIncrease", 1, 50};

  CommandButton cmdEraseGrid{*this, "cmdEraseGrid"};
  CommandButton cmdCancel{*this, "cmdCancel"};
  Label Label59{*this, "Label59"};
  Image imgNewStructureCreationInstructions{*this, "imgNewStructureCreationInstructions"};

  HelpBoxControls help{*this};

 private:
  void DefineActiveStructureData();
  void DefineLevelGrid();
};

inline FormInstance<CreateNewBlindStructureForm> frmCreateNewBlindStructure;

// Shows the editor modally at the main screen's corner; returns when it closes.
void ShowCreateNewBlindStructure();

// The level grid and its boxes (frmCreateNewBlindStructure_grid.cpp).
void frmCreateNewBlindStructure_GridBox_GotFocus(TextBox& box);
void frmCreateNewBlindStructure_txtAnteIncreaseByRound_Validate(int32_t index, bool& cancel);
void frmCreateNewBlindStructure_txtSmallBlindRoundIncrease_Validate(int32_t index, bool& cancel);
void frmCreateNewBlindStructure_txtBigBlindRoundIncrease_Validate(int32_t index, bool& cancel);
void frmCreateNewBlindStructure_txtRecommendedHandsPerLevel_Validate(bool& cancel);
void frmCreateNewBlindStructure_txtRecommendedStartingChipstack_Validate(bool& cancel);
void frmCreateNewBlindStructure_cmdEraseGrid_Click();
void ShowBlindEditorHelpText(int32_t lngHeight, int32_t lngLeft, int32_t lngTop,
                             const std::string& strText);
void HideBlindEditorHelpText();

// Loading, choosing, saving and deleting structures (frmCreateNewBlindStructure_store.cpp).
void frmCreateNewBlindStructure_Form_Load();
void frmCreateNewBlindStructure_cboStructuresList_Click();
void frmCreateNewBlindStructure_optCreateANewStructure_Click();
void frmCreateNewBlindStructure_optUpdateActiveStructure_Click();
void frmCreateNewBlindStructure_cmdSaveNewBlindStructure_Click();
void frmCreateNewBlindStructure_cmdDeleteStructure_Click();
void frmCreateNewBlindStructure_cmdCancel_Click();

// Attaches the handlers to a freshly built editor.
void AttachBlindEditorHandlers(CreateNewBlindStructureForm& form);

}  // namespace velmora
