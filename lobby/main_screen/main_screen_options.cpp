// The preference boxes of the main screen: what each stores, and the rules by which some of
// them exclude each other or are refused for a game type.
#include <string>

#include "core/preferences_state.h"
#include "lobby/main_screen/frmMainSignUp.h"
#include "lobby/main_screen/main_screen.h"
#include "lobby/main_screen/main_screen_boxes.h"
#include "platform/runtime.h"
#include "table/commands/preference_advice.h"

namespace velmora {

namespace {

// Shown when Turbo Blinds is checked in a Cash Game; the box is then unchecked again and the
// preference is left as it was.
const std::string kTurboInCashGame =
    "The currently active game type is 'Cash Game', which has static blinds.";

void Advise(const std::string& text) {
  MsgBox(text, vbOKOnly, "Player Advisement");
}

// Any box value other than vbChecked reads as off.
bool Checked(const CheckBox& box) {
  return box.Value() == vbChecked;
}

const std::string& GameType() {
  return udtPreferences.strCurrentGameType;
}

}  // namespace

// boxIndex is the table position captured by AttachBoxes, so it must stay within
// PreferenceBoxes(). FieldValueFor turns the box's value into whatever the named preferences
// member stores.
void frmMainSignUp_PlainBox_Click(int32_t boxIndex) {
  const PreferenceBox& entry = PreferenceBoxes()[static_cast<size_t>(boxIndex)];
  udtPreferences.*entry.field = FieldValueFor(entry, (frmMainSignUp.Get().*entry.box).Value());
}

void frmMainSignUp_DeveloperBox_Click(int32_t developerIndex) {
  const DeveloperBox& entry = DeveloperBoxes()[static_cast<size_t>(developerIndex)];
  *entry.flag = Checked(frmMainSignUp.Get().*entry.box);
}

// The two AI personality boxes exclude each other. Checking one unchecks the other box and clears
// its preference. Unchecking one only clears its own preference.
void frmMainSignUp_chkAllowAIPersonalityPeeking_Click() {
  MainSignUpForm& form = *frmMainSignUp;
  if (!Checked(form.chkAllowAIPersonalityPeeking)) {
    udtPreferences.booAllowAIPersonalityPeeking = false;
    return;
  }
  udtPreferences.booAllowAIPersonalityPeeking = true;
  form.chkAlwaysDisplayAIPersonalities.SetValue(vbUnchecked);
  udtPreferences.booAlwaysDisplayAIPersonality = false;
}

void frmMainSignUp_chkAlwaysDisplayAIPersonalities_Click() {
  MainSignUpForm& form = *frmMainSignUp;
  if (!Checked(form.chkAlwaysDisplayAIPersonalities)) {
    udtPreferences.booAlwaysDisplayAIPersonality = false;
    return;
  }
  udtPreferences.booAlwaysDisplayAIPersonality = true;
  form.chkAllowAIPersonalityPeeking.SetValue(vbUnchecked);
  udtPreferences.booAllowAIPersonalityPeeking = false;
}

// Never Go Broke is refused in Survivor. The advice is shown, the box is unchecked, and the
// preference keeps its previous value.
void frmMainSignUp_chkNeverGoBroke_Click() {
  MainSignUpForm& form = *frmMainSignUp;
  if (!Checked(form.chkNeverGoBroke)) {
    udtPreferences.booNeverGoBroke = false;
  } else if (GameType() != "Survivor") {
    udtPreferences.booNeverGoBroke = true;
  } else {
    Advise(kNeverGoBrokeInSurvivor);
    form.chkNeverGoBroke.SetValue(vbUnchecked);
  }
}

// Static blinds are refused in Survivor and Cash Game. In the other game types they exclude Turbo
// Blinds. lblStaticBlinds is only rewritten outside Cash Game and Survivor, where it belongs to
// this box.
void frmMainSignUp_chkNeverIncreaseAntesBlinds_Click() {
  MainSignUpForm& form = *frmMainSignUp;
  if (!Checked(form.chkNeverIncreaseAntesBlinds)) {
    if (GameType() != "Cash Game" && GameType() != "Survivor") {
      form.lblStaticBlinds.Caption = std::string("No");
    }
    udtPreferences.booNeverIncreaseAntesBlinds = false;
  } else if (GameType() == "Survivor") {
    Advise(kStaticBlindsInSurvivor);
    form.chkNeverIncreaseAntesBlinds.SetValue(vbUnchecked);
  } else if (GameType() != "Cash Game") {
    // Turbo is cleared when either the stored preference or the box is on, so neither is left set
    // while static blinds are on.
    if (udtPreferences.booTurboBlindsPref || Checked(form.chkTurboBlinds)) {
      udtPreferences.booTurboBlindsPref = false;
      form.chkTurboBlinds.SetValue(vbUnchecked);
    }
    form.lblStaticBlinds.Caption = std::string("Yes");
    udtPreferences.booNeverIncreaseAntesBlinds = true;
  } else {
    Advise(kStaticBlindsInCashGame);
    form.chkNeverIncreaseAntesBlinds.SetValue(vbUnchecked);
  }
}

// This mirrors the static-blinds box, but Turbo Blinds is refused only in Cash Game, so it can be
// turned on in Survivor.
void frmMainSignUp_chkTurboBlinds_Click() {
  MainSignUpForm& form = *frmMainSignUp;
  if (!Checked(form.chkTurboBlinds)) {
    udtPreferences.booTurboBlindsPref = false;
  } else if (GameType() != "Cash Game") {
    if (udtPreferences.booNeverIncreaseAntesBlinds || Checked(form.chkNeverIncreaseAntesBlinds)) {
      udtPreferences.booNeverIncreaseAntesBlinds = false;
      form.chkNeverIncreaseAntesBlinds.SetValue(vbUnchecked);
    }
    udtPreferences.booTurboBlindsPref = true;
  } else {
    Advise(kTurboInCashGame);
    form.chkTurboBlinds.SetValue(vbUnchecked);
  }
}

void frmMainSignUp_chkUseDecisionTimerOnHand_Click() {
  MainSignUpForm& form = *frmMainSignUp;
  const bool on = Checked(form.chkUseDecisionTimerOnHand);
  udtPreferences.booUseDecisionTimer = on;
  // The timer's text box can be edited only while the decision timer is in use.
  form.txtUserSetDecisionTimer.Enabled = on;
}

}  // namespace velmora
