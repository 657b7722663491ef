// The main sign-up screen's behaviour: loading, redrawing from the profile, choosing a
// profile, game type, skill level and cardroom, the two delay boxes, the panel's commands and
// the developer keys.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// The developer keys of the main screen: Ctrl+Shift+G switches the developer mode ("GM Mode")
// on and off, Ctrl+Shift+A switches "AI Seat 1" while it is on.
inline constexpr int32_t kDeveloperModeKey = 'G';
inline constexpr int32_t kAISeatOneKey = 'A';

void frmMainSignUp_Form_Load();
void frmMainSignUp_Form_Activate();
void frmMainSignUp_Form_KeyDown(int32_t& keyCode, int32_t shift);
void RefreshMainScreen();
void frmMainSignUp_cboHumanPlayerNames_Click();
void frmMainSignUp_optGameType_Click(int32_t index);
void frmMainSignUp_optPlayerSkillLevel_Click(int32_t index);
void frmMainSignUp_cboCardRoomName_Click();
void frmMainSignUp_cboTableColor_Click();
void frmMainSignUp_cboDeckStyle_Click();
void frmMainSignUp_txtAIDelay_Validate(bool& cancel);
void frmMainSignUp_txtUserSetDecisionTimer_Validate(bool& cancel);
void frmMainSignUp_cmdSaveProfile_Click();
// What a window over the main screen advises when a save of the profile that it makes of its
// own accord (a preferred structure replaced) is refused: Save Active Profile, once back.
std::string SaveActiveProfileLater();
void frmMainSignUp_cmdExit_Click();
// The window's close box is Exit: the preferences are kept and the program ends.
void frmMainSignUp_Form_QueryUnload(bool& cancel, int32_t unloadMode);
void frmMainSignUp_cmdSetupStructure_Click();
void frmMainSignUp_cmdCreateNewStructure_Click();
void frmMainSignUp_cmdViewHistory_Click();
void frmMainSignUp_cmdAddPlayerProfile_Click();
void frmMainSignUp_cmdDeletePlayerProfile_Click();
void frmMainSignUp_cmdResumeSavedGame_Click();

// The preference boxes (main_screen_options.cpp): the plain rule for a box without rules of
// its own, and the boxes whose rules refuse or exclude.
void frmMainSignUp_PlainBox_Click(int32_t boxIndex);
void frmMainSignUp_chkAllowAIPersonalityPeeking_Click();
void frmMainSignUp_chkAlwaysDisplayAIPersonalities_Click();
void frmMainSignUp_chkNeverGoBroke_Click();
void frmMainSignUp_chkNeverIncreaseAntesBlinds_Click();
void frmMainSignUp_chkTurboBlinds_Click();
void frmMainSignUp_chkUseDecisionTimerOnHand_Click();
void frmMainSignUp_DeveloperBox_Click(int32_t developerIndex);

// The event launch (event_launch.cpp).
void frmMainSignUp_cmdPlayEvent_Click();

}  // namespace velmora
