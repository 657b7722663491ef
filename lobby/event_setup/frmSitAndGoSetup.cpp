/*
 * Builds the Sit and Go Setup dialog on top of the shared structure setup form, whose structure
 * panel it captions with the current Sit and Go blind structure. The constructor lays out four
 * value rows, the players frame, two notes and the buttons. It keeps the help box on top and then
 * attaches the help entries and the handlers.
 */
#include "lobby/event_setup/frmSitAndGoSetup.h"

#include <array>

#include "lobby/event_setup/setup_layout.h"
#include "lobby/event_setup/setup_texts.h"

namespace velmora {

namespace {

// Label29, Label31 and frmStructureDisplay are not declared in this dialog's header, and their
// help texts come from setup_texts.
const std::array<HelpEntry, 10> kHelp{{
    {"cmdAcceptChanges", 45, 170, 340, kAcceptHelp},
    {"cmdCancel", 45, 170, 340, kCancelHelp},
    {"fraNumPlayers", 43, 450, 120,
     "Gives you the option to set the total number of players who will be involved in the "
     "contest (including you)."},
    {"Label29", 95, 350, 20, kStructureNameHelp},
    {"Label31", 43, 350, 20, kStructureIDHelp},
    {"frmStructureDisplay", 45, 165, 15, kStructureDisplayHelp},
    {"Label46", 167, 305, 210,
     "This is the percentile chance that any one player at your table will be a 'Dead Money' "
     "player (an amateur/novice). Set it very high for an easier event, very low for a tougher "
     "event. In Sit&Go play, recommend 100% for beginners, 75-90% for novices, 50-75% for "
     "intermediate players, and 25-50% for advanced players (to instill unpredictability, and "
     "flying bullets). Poker students should always have at least some percentage of DM players in "
     "the game to present a more realistic playing atmosphere."},
    {"labelEntryFee", 95, 305, 130, kEntryFeeHelp},
    {"labelHandsPerLevel", 290, 305, 170, kHandsPerLevelHelp},
    {"labelStartingChipstacks", 30, 305, 155, kStartingChipsHelp},
}};

}  // namespace

SitAndGoSetupForm::SitAndGoSetupForm()
    : StructureSetupForm("frmSitAndGoSetup", "Current 'Sit and Go' Blind Structure") {
  DefineDialogWindow(*this, "'Sit and Go' Setup");
  Place(fraValues, {55, 110, 396, 211});
  DefineValueRow({labelEntryFee, sldEntryFee, lblEntryFee, &updEntryFeeUpDownButtons}, fraValues,
                 20, "Event Entry Fee:", 1, 100);
  DefineValueRow({labelStartingChipstacks, sldStartingChipStacks, lblStartingChipStacks,
                  &updStartingChipStacks},
                 fraValues, 65, "Starting Chip Stacks:", 1, 100);
  DefineValueRow({labelHandsPerLevel, sldHandsPerBlindLevel, lblHandsPerBlindLevel, &updHPLSlider},
                 fraValues, 110, "Hands per level:", 1, 120);
  // The dead-money row has no stepper, and its caption label is Label46.
  DefineValueRow({Label46, sldDeadMoneyPercentile, lblDeadMoneyPercentile, nullptr}, fraValues, 155,
                 "Dead Money %:", 0, 100);
  DefinePlayersFrame(fraNumPlayers, "Number of Players", sldNumPlayers, lblNumPlayers, fraValues,
                     {302, 12, 88, 190});
  DefineNote(Label2, kSliderNote, {55, 330, 396, 40});
  DefineNote(Label1, kRecommendationNote, {55, 375, 396, 40});
  DefineDialogButtons(cmdCancel, cmdAcceptChanges, 370, 465);
  // Unlike the cash dialog, this one makes no FitDialogToContents call; the help box is kept on
  // top instead.
  KeepHelpOnTop();
  AttachHelpEntries(*this, kHelp, ShowSitAndGoHelpText, HideSitAndGoHelpText);
  AttachSitAndGoHandlers(*this);
}

}  // namespace velmora
