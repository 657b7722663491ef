/*
 * Builds the Tournament setup dialog on the shared structure form. It lays out five value rows in
 * the values frame, four of them with steppers, then the players frame with the total-players
 * label under it, the rebuy and add-on boxes, two notes and the buttons. The right-click help and
 * the handlers are attached last, after every named control exists, because AttachHelpEntries
 * finds controls by name. The add-on box starts disabled and is opened by the rebuys click
 * handler.
 */
#include "lobby/event_setup/frmTournamentSetup.h"

#include <array>

#include "lobby/event_setup/setup_layout.h"
#include "lobby/event_setup/setup_texts.h"

namespace velmora {

namespace {

// Fourteen entries, each a control name, the text height and the box's left and top. Label35 and
// Label46 are the captions of the tables row and the dead money row defined below.
const std::array<HelpEntry, 14> kHelp{{
    {"chkRebuysAllowed", 188, 255, 305,
     "Sets whether or not players are allowed to make 'Rebuys' during tournament play. A Rebuy is "
     "the option to 'Rebuy' back into the tournament if you are busted out, paying a Rebuy fee "
     "the equivalent of the original buy-in. Rebuys build a prize pool far beyond it's original "
     "starting point, but to the benefit of people who have more money to invest. In most Rebuy "
     "tournaments you may 'Rebuy' any time you have EQUAL TO or LESS THAN your original number of "
     "starting chips. In Velmora, Rebuys are only allowed in multi-table tournaments, and you may "
     "only Rebuy during the first 60 hands of play."},
    {"chkAddOnAllowed", 160, 265, 335,
     "Add-ons are the bed-partner of the Rebuy. An Add-on can be allowed in Rebuy tournaments "
     "only, allowing you to 'Add-on' a number of chips equal to your starting stack size, for a "
     "price equivalent to your starting entry fee. These optional bonus chips are in addition to "
     "any qualified 'Rebuys' the player has purchased up until that point. Add-ons generally "
     "occur once, at the end of the Rebuy period, where all players are asked if they wish to "
     "'Add-on' to their chipstacks before going into the next round of the tournament."},
    {"cmdAcceptChanges", 45, 170, 345, kAcceptHelp},
    {"cmdCancel", 45, 170, 345, kCancelHelp},
    {"fraStructureName", 98, 140, 55,
     "This is the name of the currently assigned blind structure for this event. Click the arrow "
     "to view a drop-down list of other existing structure options. If you can't find a "
     "structure to meet your needs, a new custom structure may be easily created by clicking the "
     "'Create New Blind Structure' button."},
    {"fraNumPlayers", 80, 460, 110,
     "Gives you the option to set the total number of players who will be seated at each table. "
     "This number is important in large tournaments because it determines the total overall "
     "number of players in the tournament (this number multiplied by the total number of "
     "tables)."},
    {"frmStructureDisplay", 45, 165, 15, kStructureDisplayHelp},
    {"Label29", 95, 350, 20, kStructureNameHelp},
    {"Label31", 45, 350, 20, kStructureIDHelp},
    {"Label35", 162, 310, 160,
     "Sets the number of tables in a multi-table tournament. The number of tables multiplied by "
     "the maximum number of players per table determines the total overall number of players "
     "competing in the tournament. This can be set to a maximum of 500 tables, which allows a "
     "maximum of 5000 tournament entrants (assuming 10 player tables). This should be enough to "
     "satisfy even hardcore users. Use the slider bar below for large changes in the number of "
     "desired tables. Use the small arrows to the right for fine changes (if needed)."},
    {"Label46", 155, 310, 240,
     "This is the percentile chance that any one player in the event will be a 'Dead Money' "
     "player (an amateur/novice). Set it very high for an easier event, very low for a tougher "
     "event. For tournaments up to 800 players or so, recommend 100% for beginners, 75-90% for "
     "novices, 60-75% for intermediate players, and 25-50% for advanced players. In larger "
     "events, even advanced players should increase the DM percentile to at least 65% of the "
     "total field to simulate realistic conditions."},
    {"labelEntryFee", 95, 310, 110, kEntryFeeHelp},
    {"labelHandsPerLevel", 289, 310, 200, kHandsPerLevelHelp},
    {"labelStartingChipstacks", 30, 310, 200, kStartingChipsHelp},
}};

}  // namespace

TournamentSetupForm::TournamentSetupForm()
    : StructureSetupForm("frmTournamentSetup", "Current Tournament Blind Structure") {
  DefineDialogWindow(*this, "Tournament Setup");
  // The frame is 250 high so it fits five rows 40 apart, from 20 to 180, plus the check boxes at
  // 222.
  Place(fraValues, {55, 110, 396, 250});
  // The load handler places this slider at fee / 100, so 0 to 100 covers $0 to $10,000, with a
  // large change of 10.
  DefineValueRow({labelEntryFee, sldEntryFee, lblEntryFee, &updEntryFeeUpDownButtons}, fraValues,
                 20, "Event Entry Fee:", 0, 100);
  // At the load divisor of 500, slider positions 1 to 100 stand for 500 to 50,000 chips.
  DefineValueRow({labelStartingChipstacks, sldStartingChipStacks, lblStartingChipStacks,
                  &updStartingChipStacks},
                 fraValues, 60, "Starting Chip Stacks:", 1, 100);
  // A range of 1 to 120 hands gives a large change of 119 / 10 = 11.
  DefineValueRow({labelHandsPerLevel, sldHandsPerBlindLevel, lblHandsPerBlindLevel, &updHPLSlider},
                 fraValues, 100, "Hands per level:", 1, 120);
  DefineValueRow({Label46, sldDeadMoneyPercentile, lblDeadMoneyPercentile, nullptr}, fraValues, 140,
                 "Dead Money %:", 0, 100);
  // The slider covers the usual 2 to 10 tables; the stepper goes on to 500.
  DefineValueRow({Label35, sldNumTableAdjust, lblTotalTables, &updSliderUpDownButtons}, fraValues,
                 180, "Number of Tables:", 2, 10);
  // With a height of 150 the frame ends at 162, which leaves room below it, inside the values
  // frame, for the total-players label at 170.
  DefinePlayersFrame(fraNumPlayers, "Players Per Table", sldNumPlayers, lblNumPlayers, fraValues,
                     {302, 12, 88, 150});
  // Holds the "N total players" text, which the handlers keep equal to seats times tables.
  PlaceIn(lblPlayersPerTable, fraValues, {300, 170, 92, 32});
  lblPlayersPerTable.WordWrap = true;
  lblPlayersPerTable.Alignment = vbCenter;
  chkRebuysAllowed.Caption = "Rebuys Allowed";
  PlaceIn(chkRebuysAllowed, fraValues, {10, 222, 130, 16});
  chkAddOnAllowed.Caption = "Add-on Allowed";
  PlaceIn(chkAddOnAllowed, fraValues, {150, 222, 130, 16});
  // Stays disabled until the rebuys box is ticked; the load handler also leaves it disabled when
  // rebuys are off.
  chkAddOnAllowed.Enabled = false;
  DefineNote(Label2, kSliderNote, {55, 370, 396, 40});
  DefineNote(Label1, kRecommendationNote, {55, 415, 396, 40});
  DefineDialogButtons(cmdCancel, cmdAcceptChanges, 370, 465);
  KeepHelpOnTop();
  AttachHelpEntries(*this, kHelp, ShowTournamentHelpText, HideTournamentHelpText);
  AttachTournamentHandlers(*this);
}

}  // namespace velmora
