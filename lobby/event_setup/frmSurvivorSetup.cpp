/*
 * Builds the Survivor setup dialog. It fixes the window, lays out three value rows and the
 * adversaries frame inside the values frame, then adds two notes and the Cancel and Accept
 * buttons. The right-click help and the handlers are attached last, because AttachHelpEntries
 * looks controls up by name among those already on the form. Every row passes nullptr for its
 * stepper, so values here change only through the sliders.
 */
#include "lobby/event_setup/frmSurvivorSetup.h"

#include <array>

#include "lobby/event_setup/setup_layout.h"
#include "lobby/event_setup/setup_texts.h"

namespace velmora {

namespace {

// Each entry gives a control name, then the help text's height and the box's left and top. A name
// that matches no control on the form gets no handler.
const std::array<HelpEntry, 9> kHelp{{
    {"cmdAcceptChanges", 45, 170, 340, kAcceptHelp},
    {"cmdCancel", 45, 170, 340, kCancelHelp},
    {"fraNumPlayers", 43, 460, 115,
     "Gives you the option to set the maximum number of players who will be seated at your table "
     "(including you)."},
    {"Label29", 95, 350, 20, kStructureNameHelp},
    {"Label31", 44, 350, 20, kStructureIDHelp},
    {"frmStructureDisplay", 45, 165, 15, kStructureDisplayHelp},
    {"Label46", 167, 305, 155,
     "This is the percentile chance that any one player who joins your table will be a 'Dead "
     "Money' player (an amateur/novice). Set it very high for an easier event, or very low for a "
     "tougher event. In Survivor play, recommend 100% for beginners, 70-90% for novices, 50-70% "
     "for intermediate players, and 30-50% for advanced players (to instill unpredictability, and "
     "flying bullets). Poker students should always have at least some percentage of DM players "
     "in the game to present a more realistic playing atmosphere."},
    {"labelHandsPerLevel", 289, 305, 110, kHandsPerLevelHelp},
    {"labelStartingChipstacks", 30, 305, 110, kStartingChipsHelp},
}};

}  // namespace

SurvivorSetupForm::SurvivorSetupForm()
    : StructureSetupForm("frmSurvivorSetup", "Current 'Survivor' Blind Structure") {
  DefineDialogWindow(*this, "'Survivor' Setup");
  Place(fraValues, {55, 110, 396, 211});
  // The load handler places this slider at chips / 500, so positions 1 to 20 stand for 500 to
  // 10,000 chips, and DefineValueRow gives it a large change of 1.
  DefineValueRow({labelStartingChipstacks, sldStartingChipStacks, lblStartingChipStacks, nullptr},
                 fraValues, 20, "Starting Chip Stacks:", 1, 20);
  // A range of 1 to 60 hands gives a large change and tick spacing of 59 / 10 = 5.
  DefineValueRow({labelHandsPerLevel, sldHandsPerBlindLevel, lblHandsPerBlindLevel, nullptr},
                 fraValues, 65, "Hands per level:", 1, 60);
  // Label46 is this row's caption, so its help entry attaches to it.
  DefineValueRow({Label46, sldDeadMoneyPercentile, lblDeadMoneyPercentile, nullptr}, fraValues, 110,
                 "Dead Money %:", 0, 100);
  // This frame sits at the right of the values frame, and DefinePlayersFrame fixes its slider at 2
  // to 10 seats.
  DefinePlayersFrame(fraNumPlayers, "Total Adversaries", sldNumPlayers, lblNumPlayers, fraValues,
                     {302, 12, 88, 190});
  DefineNote(Label2, "*** Click and drag slider pins for smooth adjustments.", {55, 330, 396, 40});
  DefineNote(Label1, kRecommendationNote, {55, 375, 396, 40});
  DefineDialogButtons(cmdCancel, cmdAcceptChanges, 370, 465);
  KeepHelpOnTop();
  AttachHelpEntries(*this, kHelp, ShowSurvivorHelpText, HideSurvivorHelpText);
  AttachSurvivorHandlers(*this);
}

}  // namespace velmora
