/*
 * Lays out the prize cheque in the constructor and wires its two handlers. The load handler fills
 * date, payee, memo and amount from udtEvent and udtPreferences each time the form is loaded, and
 * OK unloads it.
 */
#include "engine/frmInTheMoneyCheck.h"

#include "core/game_state.h"
#include "core/sound_effects.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

constexpr int32_t kChequePaper = RGB(232, 244, 228);
constexpr int32_t kInk = RGB(16, 32, 96);
// Prizes above this amount are drawn at font size 10 instead of 12.
constexpr double kLargePrize = 9999999.99;

void Ink(Label& label) {
  label.ForeColor = kInk;
  label.BackStyle = vbTransparent;
}

}  // namespace

InTheMoneyCheckForm::InTheMoneyCheckForm() : Form("frmInTheMoneyCheck") {
  Caption = "In The Money";
  ScaleWidth = 480;
  ScaleHeight = 220;
  BackColor = kChequePaper;

  lblCheckDate.Move(340, 16, 120, 20);
  labelPayTo.Move(16, 56, 150, 20);
  labelPayTo.Caption = "Pay to the order of:";
  lblPayee.Move(170, 56, 290, 20);
  lblPayee.Font.Bold = true;
  lblCheckAmount.Move(300, 90, 160, 24);
  lblCheckAmount.Font.Bold = true;
  lblCheckMemo.Move(16, 130, 444, 40);
  lblCheckMemo.WordWrap = true;
  // All five labels get the same ink and a transparent back, so the cheque colour shows behind the
  // text.
  for (Label* label : {&lblCheckDate, &labelPayTo, &lblPayee, &lblCheckAmount, &lblCheckMemo}) {
    Ink(*label);
  }
  cmdCashCheck.Move(380, 180, 80, 28);
  cmdCashCheck.Caption = "OK";

  // Nothing is filled here; the texts come from the load handler, so they reflect udtEvent at the
  // moment the form loads.
  Form_Load = frmInTheMoneyCheck_Form_Load;
  cmdCashCheck.Click = frmInTheMoneyCheck_cmdCashCheck_Click;
}

void frmInTheMoneyCheck_Form_Load() {
  InTheMoneyCheckForm& form = *frmInTheMoneyCheck;
  const EventRecord& e = udtEvent;
  PlaySoundEffect("LETSPLAYGAMEBEEP");
  form.lblCheckDate.Caption = Format(Now(), "Short Date");
  form.lblPayee.Caption = udtPreferences.strHumanPlayerName;
  // First place names the game type. Any other place is numbered, so place 3 gives "*** For
  // finishing in the money at #3 overall."
  form.lblCheckMemo.Caption = e.lngHumanFinishPlace == 1
                                  ? "*** For placing 1st overall in '" + e.strGameType + "' play."
                                  : "*** For finishing in the money at #" +
                                        Format(e.lngHumanFinishPlace, "###0") + " overall.";
  // A buy-in below 1 shows "Freeroll" in place of any amount, yet the font size below still
  // follows the prize.
  if (e.lngBuyIn < 1) {
    form.lblCheckAmount.Caption = "Freeroll";
  } else {
    form.lblCheckAmount.Caption = Format(e.dblHumanPrizeMoney, "$###,###,###,##0.00");
  }
  form.lblCheckAmount.Font.Size = e.dblHumanPrizeMoney > kLargePrize ? 10 : 12;
}

void frmInTheMoneyCheck_cmdCashCheck_Click() {
  frmInTheMoneyCheck->Unload();
}

}  // namespace velmora
