// What the Cash Game dialog does: opening from the profile, the sliders and steppers, Accept
// with its checks of the stakes against each other, Cancel, and its help box.
#include <array>
#include <exception>

#include "core/preferences_state.h"
#include "lobby/event_setup/frmCashGameSetup.h"
#include "lobby/event_setup/setup_step_rules.h"
#include "lobby/event_setup/setup_texts.h"
#include "lobby/event_setup/setup_values.h"

namespace velmora {

namespace {

using F = CashGameSetupForm;

// This dollar format is shared by the buy-in label and the stake labels, both in their slider rows
// and in their stepper rows.
constexpr char kDollars[] = "$###,###,##0";
constexpr int32_t kMillion = 1000000;
constexpr char kMillionText[] = "$1 Million";

// The buy-in label reads "$1 Million" at exactly 1000000 instead of "$1,000,000", so BuyInNumber
// has to map that caption back; every other caption goes through LabelNumber.
std::string BuyInText(int32_t dollars) {
  return dollars == kMillion ? kMillionText : Format(dollars, kDollars);
}

double BuyInNumber(const std::string& caption) {
  return caption == kMillionText ? kMillion : LabelNumber(caption);
}

// The buy-in slider counts hundreds of dollars, just as Form_Load places it at the stack divided
// by 100, so its row carries 100 where the other rows carry 1.
const std::array<SliderRow<F>, 6> kSliders{{
    {&F::sldStartingChipStacks, &F::lblStartingChipStacks, 100, kDollars, BuyInText},
    {&F::sldNumPlayers, &F::lblNumPlayers, 1, "##"},
    {&F::sldDeadMoneyPercentile, &F::lblDeadMoneyPercentile, 1, "##0"},
    {&F::sldAnteSize, &F::lblAnteSize, 1, kDollars},
    {&F::sldSmallBlindSize, &F::lblSmallBlindSize, 1, kDollars},
    {&F::sldBigBlindSize, &F::lblBigBlindSize, 1, kDollars},
}};

// Dead money and players have no stepper. Only the buy-in stepper needs the custom text and
// parser, which handle the million caption.
const std::array<StepperRow<F>, 4> kSteppers{{
    {&F::updStartingChipStacks, &F::lblStartingChipStacks, &kBuyInSteps, kDollars, BuyInText,
     BuyInNumber},
    {&F::updAnteSize, &F::lblAnteSize, &kAnteSteps, kDollars},
    {&F::updSmallBlindSize, &F::lblSmallBlindSize, &kSmallBlindSteps, kDollars},
    {&F::updBigBlindSize, &F::lblBigBlindSize, &kBigBlindSteps, kDollars},
}};

const std::string kBigBlindsOverStack =
    "Your starting chipstack must be at least the size of one Big Blind.";
const std::string kSmallBlindNotSmaller =
    "In No-limit play the value of the Big Blind should always" + vbCrLf +
    "be larger than the value of the Small Blind (typically double" + vbCrLf +
    "the Small Blind). That's why they call it the 'Big' blind.";
const std::string kAnteAdvice =
    "While you are free to set the Ante value at anything you wish, Antes are typically smaller" +
    vbCrLf +
    "than either blind, normally set at around 1/10 the size of the Big Blind. The purpose of" +
    vbCrLf +
    "Antes is to encourage inactive players to get more involved in the game. A nice side effect" +
    vbCrLf +
    "is in building a more attractive starting pot, but this is the primary duty of the blinds.";
const std::string kStakesAdvice =
    "In No-limit play the value of the Blinds are what drive the action. Using a blind size that" +
    vbCrLf +
    "is too large results, out of necessity, in players playing less than solid poker (much like" +
    vbCrLf +
    "advanced tournament play). Blinds that are too small slow the action (in the human world)." +
    vbCrLf +
    "Ideally, set the size of your Blinds, then set your chipstack at approximately 100x's the" +
    vbCrLf +
    "size of the Big Blind (or more). For example, if you wish to play with blinds of $5 and $10," +
    vbCrLf +
    "around $1000 would be an appropriate buy-in (with antes of around 1/10th the size of the" +
    vbCrLf +
    "BB, if desired). In a typical No-limit Hold'em game, the table stakes will already be set." +
    vbCrLf +
    "These stakes will determine the maximum buy-in allowed (since money equals power in NL" +
    vbCrLf +
    "poker). The maximum buy-in will usually be around 100x the Big Blind (hence the reason" +
    vbCrLf + "to practice this way), and you should ALWAYS buy-in for the maximum chips allowed.";

// The values the labels hold, read whole before anything is checked or stored.
struct CashValues {
  // These are whole-dollar amounts taken from the captions.
  int32_t buyIn, ante, smallBlind, bigBlind;
};

// Whether the stakes may be stored: the two refusals correct a label and stop, the two pieces
// of advice let the user go back.
bool StakesAccepted(F& form, const CashValues& v) {
  // This refusal fires when the big blind is larger than the buy-in: a $20 big blind with a $10
  // buy-in sets the buy-in label to $20.
  if (v.bigBlind > v.buyIn) {
    MsgBox(kBigBlindsOverStack, vbOKOnly, "Stack Size");
    form.lblStartingChipStacks.Caption = Format(v.bigBlind, "$###,###,###");
    return false;
  }
  // Equal blinds are refused as well, and the small-blind label is set to half the big blind, for
  // example $10 for a $20 big blind.
  if (v.smallBlind >= v.bigBlind) {
    MsgBox(kSmallBlindNotSmaller, vbOKOnly, "Blind Size");
    form.lblSmallBlindSize.Caption = Format(v.bigBlind / 2.0, "$###,###,###");
    return false;
  }
  // The ante advice appears only when the ante is at least the small blind; OK goes on and Cancel
  // stops.
  if (v.ante >= v.smallBlind && MsgBox(kAnteAdvice, vbOKCancel, "Blind Structure") == vbCancel) {
    return false;
  }
  // The big blind is widened to 64 bits so that 200 times it cannot overflow. The advice appears
  // when the buy-in falls outside 50 to 200 big blinds; $1000 with a $10 big blind is 100 big
  // blinds and passes without a message.
  const int64_t big = v.bigBlind;
  if ((v.buyIn < 50 * big || v.buyIn > 200 * big) &&
      MsgBox(kStakesAdvice, vbOKCancel, "Blind Structure") == vbCancel) {
    return false;
  }
  return true;
}

}  // namespace

void ShowCashGameSetup() {
  frmCashGameSetup->Show(vbModal);
}

void frmCashGameSetup_Form_Load() {
  F& form = *frmCashGameSetup;
  const PreferencesRecord& p = udtPreferences;
  try {
    PlaceAtMainScreen(form);
    // The buy-in slider is placed in hundreds, and the dead-money share is shown as a whole
    // percentage, so 0.75 appears as 75.
    form.lblStartingChipStacks.Caption = BuyInText(p.lngCashGameStartingChipStacks);
    PlaceSlider(form.sldStartingChipStacks, Int(p.lngCashGameStartingChipStacks / 100.0));
    PlaceSlider(form.sldNumPlayers, p.lngCashGameMaxPlayersPerTable);
    form.lblNumPlayers.Caption = Format(p.lngCashGameMaxPlayersPerTable, "##");
    form.lblDeadMoneyPercentile.Caption = Format(p.dblCashGameDeadMoneyPercentile * 100, "##0");
    PlaceSlider(form.sldDeadMoneyPercentile, Int(p.dblCashGameDeadMoneyPercentile * 100));
    form.lblBigBlindSize.Caption = Format(p.lngCashGameBigBlindSize, kDollars);
    PlaceSlider(form.sldBigBlindSize, p.lngCashGameBigBlindSize);
    form.lblSmallBlindSize.Caption = Format(p.lngCashGameSmallBlindSize, kDollars);
    PlaceSlider(form.sldSmallBlindSize, p.lngCashGameSmallBlindSize);
    form.lblAnteSize.Caption = Format(p.lngCashGameAnteSize, kDollars);
    PlaceSlider(form.sldAnteSize, p.lngCashGameAnteSize);
    // The profile stores the rake as -1 for on; any other value shows as off.
    form.chkRakeThePot.SetValue(p.lngCashGameRakeThePot == -1 ? vbChecked : vbUnchecked);
  } catch (const std::exception&) {
    // A failure part-way through leaves the controls set so far with their new values.
    ShowSetupSoftwareError();
  }
}

void frmCashGameSetup_cmdAcceptChanges_Click() {
  F& form = *frmCashGameSetup;
  CashValues v{};
  // Changes are made on a copy of the profile, so a refusal or an unreadable label leaves
  // udtPreferences untouched.
  PreferencesRecord accepted = udtPreferences;
  try {
    // All labels are read before anything is checked; a caption that cannot be parsed throws, and
    // nothing is stored.
    v = {CLng(BuyInNumber(form.lblStartingChipStacks.Caption)),
         LabelWhole(form.lblAnteSize.Caption), LabelWhole(form.lblSmallBlindSize.Caption),
         LabelWhole(form.lblBigBlindSize.Caption)};
    // The percentage is stored as a fraction, so 75 becomes 0.75.
    accepted.dblCashGameDeadMoneyPercentile =
        LabelNumber(form.lblDeadMoneyPercentile.Caption) / 100;
  } catch (const std::exception&) {
    ShowSetupSoftwareError();
    return;
  }
  // After a refusal or a Cancel the dialog stays open, and the next Accept reads whatever
  // correction StakesAccepted wrote into a label.
  if (!StakesAccepted(form, v)) return;
  accepted.lngCashGameStartingChipStacks = v.buyIn;
  // The player count comes from the slider, not from a label.
  accepted.lngCashGameMaxPlayersPerTable = form.sldNumPlayers.Value;
  accepted.lngCashGameBigBlindSize = v.bigBlind;
  accepted.lngCashGameSmallBlindSize = v.smallBlind;
  accepted.lngCashGameAnteSize = v.ante;
  accepted.lngCashGameRakeThePot = form.chkRakeThePot.Value() == vbChecked ? -1 : 0;
  // The whole record is swapped in at once, and then the dialog closes.
  udtPreferences = accepted;
  form.Unload();
}

void frmCashGameSetup_cmdCancel_Click() {
  frmCashGameSetup->Unload();
}

void ShowCashGameHelpText(int32_t lngHeight, int32_t lngLeft, int32_t lngTop,
                          const std::string& strText) {
  ShowHelpBox(frmCashGameSetup->help, lngHeight, lngLeft, lngTop, strText);
}

void HideCashGameHelpText() {
  HideHelpBox(frmCashGameSetup->help);
}

// Sets the load, Accept and Cancel handlers and wires up every slider and stepper row from the two
// tables above.
void AttachCashGameHandlers(F& form) {
  form.Form_Load = frmCashGameSetup_Form_Load;
  form.cmdAcceptChanges.Click = frmCashGameSetup_cmdAcceptChanges_Click;
  form.cmdCancel.Click = frmCashGameSetup_cmdCancel_Click;
  AttachSliderRows<F>(form, kSliders);
  AttachStepperRows<F>(form, kSteppers);
}

}  // namespace velmora
