// Texts the setup dialogs share.
#pragma once

#include <string>

namespace velmora {

// This note says the sliders move coarsely, while the up/down steppers move finely and can pass a
// slider's range, as the StepRule caps allow.
inline constexpr char kSliderNote[] =
    "*** Click and drag slider pins for smooth adjustments. Use the up/down arrow keys for fine "
    "adjustments and to exceed min/max slider values.";
// This refers to the hover tips that ShowChosenStructure writes on lblStartingChipStacks and
// lblHandsPerBlindLevel. A recommendation of zero leaves those tips empty.
inline constexpr char kRecommendationNote[] =
    "*** Put your cursor over the value box for 'Starting Chip Stacks' and 'Hands-Per-Level' to "
    "see the structure author's recommendations for this particular blind structure.";

// These are the help texts of the two dialog buttons, which DefineDialogButtons places with Cancel
// above Accept.
inline constexpr char kAcceptHelp[] =
    "Accepts any actions taken on this screen and updates your personal preferences "
    "accordingly.";
inline constexpr char kCancelHelp[] =
    "Cancels most actions taken on this screen and moves control back to the Main Sign-up "
    "screen.";
// The next three texts explain the structure panel: the levels grid, the locked ID box and the
// drop-down list of stored structures.
inline constexpr char kStructureDisplayHelp[] =
    "This display grid allows you to view the currently active blind structure for the "
    "currently selected game type.";
inline constexpr char kStructureIDHelp[] =
    "This is the numeral ID for the currently assigned blind structure (for easy reference "
    "only).";
inline constexpr char kStructureNameHelp[] =
    "This is the name of the currently assigned blind structure for this event. Click the arrow "
    "to view a drop-down list of other existing structure options. If you can't find a structure "
    "to meet your needs a new structure may be custom created by clicking the 'Create New "
    "Structure' button beneath the structure grid.";
// The next three texts explain value rows: starting chips, entry fee and hands per level.
inline constexpr char kStartingChipsHelp[] =
    "The amount of chips with which each player will start this event.";
inline constexpr char kEntryFeeHelp[] =
    "Allows you to set an entry fee for the next event played. Your designated entry fee will "
    "determine the amount of prize money distributed to those players who make the money. If you "
    "lose, your entry fee will count against your running bankroll records for this game type.";
// The text equates one hand with about one minute. So at 60 hands an hour, a hands-per-level of 15
// raises the blinds about every 15 minutes, and 60 gives hourly levels.
inline constexpr char kHandsPerLevelHelp[] =
    "In a real-world or online tournament a clock determines when to implement ante/blind "
    "increases (for example, every 15 minutes), but in the real world you are expected to sit in "
    "your seat until you are knocked out. Since Velmora has no need to impose such strict time "
    "guidelines on you, we use a 'hands-per-level' clock to determine when blind increases should "
    "be implemented. Online poker deals approximately 60 hands per hour, therefore we can "
    "simulate time by saying 1 hand equals approximately 1 minute of real time. After playing "
    "approximately 60 hands you have been playing the equivalent of 1 hour's time. This means if "
    "you wish to have the blinds increase every 15 minutes, you would set the 'hands-per-level' to "
    "raise the blinds at every 15 hands. This system allows you to answer the door, empty the "
    "trash, or get something to drink at any time during your tournament, while still "
    "maintaining an accurate real-life tournament time structure.";

// The "Software Error" box a window shows when its opening or its Accept fails; some windows
// advise restarting first.
void ShowSetupSoftwareError(bool adviseRestart = true);

}  // namespace velmora
