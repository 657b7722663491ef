// Attaches the main screen's handlers to a freshly built window.
#include "lobby/main_screen/frmMainSignUp.h"
#include "lobby/main_screen/main_screen.h"
#include "lobby/main_screen/main_screen_boxes.h"
#include "lobby/main_screen/main_screen_help.h"

namespace velmora {

namespace {

// The boxes whose rules go beyond storing their state.
struct RuledBox {
  // A pointer to the member of MainSignUpForm that holds the box, applied to whichever form is
  // being wired.
  CheckBox MainSignUpForm::*box;
  void (*handler)();
};

// These six boxes use the handlers that check the game type or other boxes, instead of only
// storing their own state.
constexpr RuledBox kRuledBoxes[] = {
    {&MainSignUpForm::chkAllowAIPersonalityPeeking,
     frmMainSignUp_chkAllowAIPersonalityPeeking_Click},
    {&MainSignUpForm::chkAlwaysDisplayAIPersonalities,
     frmMainSignUp_chkAlwaysDisplayAIPersonalities_Click},
    {&MainSignUpForm::chkNeverGoBroke, frmMainSignUp_chkNeverGoBroke_Click},
    {&MainSignUpForm::chkNeverIncreaseAntesBlinds, frmMainSignUp_chkNeverIncreaseAntesBlinds_Click},
    {&MainSignUpForm::chkTurboBlinds, frmMainSignUp_chkTurboBlinds_Click},
    {&MainSignUpForm::chkUseDecisionTimerOnHand, frmMainSignUp_chkUseDecisionTimerOnHand_Click},
};

void AttachBoxes(MainSignUpForm& form) {
  const auto boxes = PreferenceBoxes();
  for (size_t i = 0; i < boxes.size(); ++i) {
    // The index is captured by value and later used to look up PreferenceBoxes() again, so the
    // table's order must be the same when a box is clicked as when it was wired.
    const auto index = static_cast<int32_t>(i);
    (form.*boxes[i].box).Click = [index] { frmMainSignUp_PlainBox_Click(index); };
  }
  // Ruled handlers are assigned after the plain ones, and developer handlers after both. So a box
  // listed in more than one table ends up with the last handler assigned.
  for (const RuledBox& ruled : kRuledBoxes) (form.*ruled.box).Click = ruled.handler;
  const auto developer = DeveloperBoxes();
  for (size_t i = 0; i < developer.size(); ++i) {
    const auto index = static_cast<int32_t>(i);
    (form.*developer[i].box).Click = [index] { frmMainSignUp_DeveloperBox_Click(index); };
  }
}

}  // namespace

// Each assignment replaces whatever handler that event held before. The box tables and the help
// handlers are attached last.
void AttachMainScreenHandlers(MainSignUpForm& form) {
  form.Form_Load = frmMainSignUp_Form_Load;
  form.Form_Activate = frmMainSignUp_Form_Activate;
  form.Form_KeyDown = frmMainSignUp_Form_KeyDown;
  form.Form_QueryUnload = frmMainSignUp_Form_QueryUnload;
  form.cboHumanPlayerNames.Click = frmMainSignUp_cboHumanPlayerNames_Click;
  form.optGameType.Click = frmMainSignUp_optGameType_Click;
  form.optPlayerSkillLevel.Click = frmMainSignUp_optPlayerSkillLevel_Click;
  form.cboCardRoomName.Click = frmMainSignUp_cboCardRoomName_Click;
  form.cboTableColor.Click = frmMainSignUp_cboTableColor_Click;
  form.cboDeckStyle.Click = frmMainSignUp_cboDeckStyle_Click;
  form.txtAIDelay.Validate = frmMainSignUp_txtAIDelay_Validate;
  form.txtUserSetDecisionTimer.Validate = frmMainSignUp_txtUserSetDecisionTimer_Validate;
  form.cmdPlayEvent.Click = frmMainSignUp_cmdPlayEvent_Click;
  form.cmdResumeSavedGame.Click = frmMainSignUp_cmdResumeSavedGame_Click;
  form.cmdViewHistory.Click = frmMainSignUp_cmdViewHistory_Click;
  form.cmdCreateNewStructure.Click = frmMainSignUp_cmdCreateNewStructure_Click;
  form.cmdSaveProfile.Click = frmMainSignUp_cmdSaveProfile_Click;
  form.cmdExit.Click = frmMainSignUp_cmdExit_Click;
  form.cmdSetupStructure.Click = frmMainSignUp_cmdSetupStructure_Click;
  form.cmdAddPlayerProfile.Click = frmMainSignUp_cmdAddPlayerProfile_Click;
  form.cmdDeletePlayerProfile.Click = frmMainSignUp_cmdDeletePlayerProfile_Click;
  // Both calls work through the same form reference, so every handler lands on this window's
  // controls.
  AttachBoxes(form);
  AttachMainScreenHelp(form);
}

}  // namespace velmora
