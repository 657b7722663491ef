/*
 * Builds the prize cheque shown when the human finishes in the money. The constructor lays out the
 * labels at fixed places on a 642 by 313 scale, inks them and wires the load and click handlers.
 * On load, the date, player name, placement line and amount are filled from udtEvent and
 * udtPreferences. Accepting unloads the form.
 */
#include "engine/event_end/frmInTheMoneyCheck.h"

#include "core/event_state.h"
#include "core/preferences_state.h"
#include "core/sound_effects.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

constexpr int32_t kChequePaper = RGB(232, 244, 228);
constexpr int32_t kInk = RGB(16, 32, 96);
// Prizes above this are shown in 10-point type instead of 12.
constexpr double kLargePrize = 9999999.99;

// A transparent back lets the cheque-paper colour show behind the ink.
void Ink(Label& label) {
  label.ForeColor = kInk;
  label.BackStyle = vbTransparent;
}

}  // namespace

InTheMoneyCheckForm::InTheMoneyCheckForm() : Form("frmInTheMoneyCheck") {
  Caption = "";
  // Handed over at the table, so it opens over the table's middle.
  StartUpPosition = vbStartUpOwner;
  ScaleWidth = 642;
  ScaleHeight = 313;
  BackColor = kChequePaper;

  lblIssuer.Move(24, 16, 300, 24);
  lblIssuer.Caption = "Velmora Cardroom";
  lblIssuer.Font.Bold = true;
  lblIssuerStreet.Move(24, 40, 300, 18);
  lblIssuerStreet.Caption = "1 Riverboat Landing";
  lblIssuerTown.Move(24, 58, 300, 18);
  lblIssuerTown.Caption = "Velmora Bay";
  lblCheckNumber.Move(540, 16, 80, 18);
  lblCheckNumber.Caption = "No. 1001";
  lblMoneyCheckDate.Move(480, 48, 140, 20);
  lbMoneyCheckPlayerName.Move(24, 110, 420, 24);
  lbMoneyCheckPlayerName.Font.Bold = true;
  lblPayThisAmount.Move(320, 150, 130, 24);
  lblPayThisAmount.Caption = "Pay this amount ...";
  lblMoneyCheckAmount.Move(450, 148, 170, 26);
  lblMoneyCheckAmount.Font.Bold = true;
  lblPlacementAndTourneyDescription.Move(24, 200, 596, 40);
  lblPlacementAndTourneyDescription.WordWrap = true;
  // Every text label on the cheque gets the same ink and transparent back.
  for (Label* label : {&lblIssuer, &lblIssuerStreet, &lblIssuerTown, &lblCheckNumber,
                       &lblMoneyCheckDate, &lbMoneyCheckPlayerName, &lblPayThisAmount,
                       &lblMoneyCheckAmount, &lblPlacementAndTourneyDescription}) {
    Ink(*label);
  }
  cmdAcceptCheck.Move(500, 262, 120, 32);
  cmdAcceptCheck.Caption = "Accept check";
  // The cheque's one answer: Return and Escape both take it.
  cmdAcceptCheck.Default = true;
  cmdAcceptCheck.Cancel = true;

  // The handlers are wired only after the layout, so loading fills labels that are already placed.
  Form_Load = frmInTheMoneyCheck_Form_Load;
  cmdAcceptCheck.Click = frmInTheMoneyCheck_cmdAcceptCheck_Click;
}

void frmInTheMoneyCheck_Form_Load() {
  InTheMoneyCheckForm& form = *frmInTheMoneyCheck;
  const EventRecord& e = udtEvent;
  PlaySoundEffect("LETSPLAYGAMEBEEP");
  form.lblMoneyCheckDate.Caption = Format(Now(), "Short Date");
  form.lbMoneyCheckPlayerName.Caption = udtPreferences.strHumanPlayerName;
  form.lblPlacementAndTourneyDescription.Caption =
      e.lngHumanFinishPlace == 1 ? "*** For placing 1st overall in '" + e.strGameType + "' play."
                                 : "*** For finishing in the money at #" +
                                       Format(e.lngHumanFinishPlace, "###0") + " overall.";
  // A buy-in below 1 shows "Freeroll" instead of a sum, though the font size below still depends
  // on the prize money.
  if (e.lngBuyIn < 1) {
    form.lblMoneyCheckAmount.Caption = "Freeroll";
  } else {
    form.lblMoneyCheckAmount.Caption = Format(e.dblHumanPrizeMoney, "$###,###,###,##0.00");
  }
  form.lblMoneyCheckAmount.Font.Size = e.dblHumanPrizeMoney > kLargePrize ? 10 : 12;
}

void frmInTheMoneyCheck_cmdAcceptCheck_Click() {
  // Unloading is the cheque's only action, reached by the button, Return or Escape.
  frmInTheMoneyCheck->Unload();
}

}  // namespace velmora
