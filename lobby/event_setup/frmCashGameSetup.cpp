/*
 * Builds the layout and help of the Cash Game Setup dialog. The constructor places the values
 * frame, five value rows, the players frame, the rake box, a note and the buttons. It then
 * attaches the help entries and sizes the dialog to fit them, and the handlers defined in the
 * handlers file are attached last.
 */
#include "lobby/event_setup/frmCashGameSetup.h"

#include <array>

#include "lobby/event_setup/setup_layout.h"
#include "lobby/event_setup/setup_texts.h"

namespace velmora {

namespace {

// Each entry ties a control's name to three layout numbers and to the text the help box shows for
// that control; the names match the controls declared in the header.
const std::array<HelpEntry, 9> kHelp{{
    {"chkRakeThePot", 122, 350, 315,
     "The Rake is a fee the casino or cardroom takes from most every pot in order to provide the "
     "dealers, and all the surrounding amenities at your disposal. The rake in Velmora (if set to "
     "'on') is 5% of any qualified pot, with a minimum of $1, and a maximum of $3. A 'qualified "
     "pot' must be greater than $10 in size (not including any final bet that drove out all "
     "players), and the table must have seen the flop."},
    {"cmdAcceptChanges", 43, 130, 220, kAcceptHelp},
    {"cmdCancel", 43, 130, 190, kCancelHelp},
    {"fraNumPlayers", 43, 125, 95,
     "Gives you the option to set the total number of players who will be seated at your table "
     "(including you)."},
    {"labelAnte", 82, 340, 145,
     "Antes must be put in the pot at the start of each hand by ALL players. In No-limit hold'em "
     "antes are typically reserved for tournament play (to drive the action). Unless you play in "
     "a regular game that uses antes, set this value to zero for your cash game."},
    {"labelBigBlind", 72, 340, 235,
     "The Big Blind is a forced bet made by the second seat to the left of the dealer button. It "
     "is usually twice the size of the Small Blind. The blinds are fixed in all cash games (never "
     "rising)."},
    {"labelDMPercentile", 230, 340, 190,
     "This is the percentile chance that any one player at your table will be a 'Dead Money' "
     "player (an amateur). Set it very high for an easier game, very low for a tougher game. A "
     "higher DM% will result in more action and entertaining play, while a lower factor will "
     "result in less action and tighter play. A setting of zero will give the toughest play "
     "possible, but like the real world, might become boring for many players. In cash games, "
     "recommend 100% for beginners, 75-90% for novices, 50-75% for intermediate players, and "
     "25-50% for most advanced players (to instill unpredictability, and flying bullets). Poker "
     "students should always have at least some percentage of DM players in the game to present "
     "a more realistic playing atmosphere."},
    {"labelSmallBlind", 72, 340, 190,
     "The Small Blind is a forced bet made by the first seat to the left of the dealer button. It "
     "is typically half the size of the Big Blind. The blinds are fixed in all cash games (never "
     "rising)."},
    {"labelStartingStackSize", 57, 340, 105,
     "This is the amount (in dollars) with which each new player sitting down at the table will "
     "begin the game. It is the maximum buy-in for your No-limit game."},
}};

}  // namespace

CashGameSetupForm::CashGameSetupForm() : Form("frmCashGameSetup") {
  DefineDialogWindow(*this, "Cash Game Setup");
  Place(fraValues, {20, 60, 396, 250});
  // The rows sit 40 apart, from 20 to 180, inside fraValues.
  DefineValueRow({labelStartingStackSize, sldStartingChipStacks, lblStartingChipStacks,
                  &updStartingChipStacks},
                 fraValues, 20, "Cash Buy-in:", 1, 100);
  DefineValueRow({labelAnte, sldAnteSize, lblAnteSize, &updAnteSize}, fraValues, 60, "Ante:", 0,
                 100);
  DefineValueRow({labelSmallBlind, sldSmallBlindSize, lblSmallBlindSize, &updSmallBlindSize},
                 fraValues, 100, "Small Blind:", 1, 100);
  DefineValueRow({labelBigBlind, sldBigBlindSize, lblBigBlindSize, &updBigBlindSize}, fraValues,
                 140, "Big Blind:", 2, 100);
  // The dead-money row has no stepper, so nullptr takes its place.
  DefineValueRow({labelDMPercentile, sldDeadMoneyPercentile, lblDeadMoneyPercentile, nullptr},
                 fraValues, 180, "Dead Money %:", 0, 100);
  DefinePlayersFrame(fraNumPlayers, "Number of Players", sldNumPlayers, lblNumPlayers, fraValues,
                     {302, 12, 88, 150});
  chkRakeThePot.Caption = "Rake the pot.";
  PlaceIn(chkRakeThePot, fraValues, {10, 222, 200, 16});
  // Label1 shows the slider note shared with the other setup dialogs.
  DefineNote(Label1, kSliderNote, {20, 320, 396, 40});
  DefineDialogButtons(cmdCancel, cmdAcceptChanges, 315, 380);
  // Help entries are attached before FitDialogToContents, which is given the same kHelp table
  // along with the help box.
  AttachHelpEntries(*this, kHelp, ShowCashGameHelpText, HideCashGameHelpText);
  FitDialogToContents(*this, help, kHelp);
  // Handlers go on last, once every control exists.
  AttachCashGameHandlers(*this);
}

}  // namespace velmora
