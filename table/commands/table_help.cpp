/*
 * Attaches right-button help to the table's controls. kHelpTexts gives each single control a box
 * size, position and text. kSeatHelpTexts gives each seat label array one text, placed at a fixed
 * left. Pressing the right button shows the box through ShowHelpForRightButton, and releasing it
 * hides the box. A few controls do their own thing on the right button instead: the decision
 * timer's text is built when pressed, the rake has its own box, the pot labels show a magnified
 * copy and the board observer shows its legend.
 */
#include "table/commands/table_help.h"

#include <array>
#include <string>

#include "core/preferences_state.h"
#include "platform/runtime.h"
#include "table/commands/command_steps.h"
#include "table/view/help_text_box.h"

namespace velmora {

namespace {

// control returns the member of a given form, so one constant table serves any table instance.
// height, left and top go to ShowHelpForRightButton unchanged.
struct HelpText {
  Control& (*control)(TableForm&);
  int32_t height;
  int32_t left;
  int32_t top;
  const char* text;
};

// A capture-free lambda, so it converts to the plain function pointer that HelpText holds.
#define TABLE_CONTROL(name) [](TableForm& f) -> Control& { return f.name; }

const std::array kHelpTexts{
    // The options menu and the buttons beside the table.
    HelpText{TABLE_CONTROL(cmdShowGameOptions), 71, 25, 355,
             "Gives you access to an options menu containing commands to quit the game, cash "
             "out, rebuy, archive a hand, etc. (you can also use the ESC key). It may only be "
             "accessed between hands."},
    HelpText{TABLE_CONTROL(cmdCancel), 35, 250, 230,
             "Cancels any impending action and removes the menu from the screen."},
    HelpText{TABLE_CONTROL(cmdCashout), 30, 250, 115,
             "Allows you to 'cash out' of a cash game without having to wait until you go "
             "bust."},
    HelpText{TABLE_CONTROL(cmdQuit), 30, 250, 55,
             "Allows you to quit the current game without having it recorded to your history "
             "archives."},
    HelpText{TABLE_CONTROL(cmdSaveSession), 80, 250, 155,
             "Saves your current session to disk so you may finish it at a later date. Each "
             "profile keeps one saved game; 'Resume Saved Game' on the main screen brings it "
             "back right where you left off."},
    HelpText{TABLE_CONTROL(cmdOfficeMagician), 97, 95, 285,
             "This button spurns the Office Magician into action, magically removing the gaming "
             "screen from view to reveal the Windows Desktop (or other application running "
             "beneath the game), and leaving no trace of the game on your desktop or task bar "
             "except a small retrieval button in the lower right hand corner."},
    HelpText{TABLE_CONTROL(cmdChangePreferences), 30, 250, 85,
             "Allows you to alter most personal preferences during the course of an event."},
    HelpText{TABLE_CONTROL(cmdRebuy), 70, 250, 105,
             "Allows you buy more chips in a cash game (you can also use F3 to reload), or to "
             "'rebuy' back into a tournament for the original tournament fee (assuming your "
             "preferences allow it), after you have been busted out."},
    HelpText{TABLE_CONTROL(cmdArchiveHand), 160, 250, 45,
             "While only hardcore players might be interested in archiving every hand they ever "
             "played, many students of the game might be interested in saving specific hands "
             "for later review. This feature allows you to save the hand that just ended into "
             "your personal Hand Archive (you can also use F4 on keyboard), removing the need "
             "to 'cut and paste' the hand into a text program in the middle of your session. "
             "These 'Archived' hands may then be accessed from your personal history screen at "
             "your convenience."},
    HelpText{TABLE_CONTROL(cmdReview), 70, 460, 340,
             "This button allows review of a running text description of the hand as it "
             "unfolds. It also allows review of the starting cards of all players (if that "
             "preference has been checked), once the hand is over."},
    // The table itself, its status labels and the betting aids.
    HelpText{TABLE_CONTROL(imgDealerButton), 130, 250, 130,
             "The Dealer Button. It circulates the table in a clockwise manner and will appear "
             "on the left side of the player designated as the current dealer. The blinds are "
             "the first two seats to the left of the dealer, and the third chair from the dealer "
             "button is the first to act after the deal. The exception is during heads-up play, "
             "when the blinds will be reversed. When in doubt, hold your cursor over the button "
             "to see the current player dealer name."},
    HelpText{TABLE_CONTROL(labelBlindLevelCountdown), 70, 270, 423,
             "Displays the hand number (of 'Hands Dealt') where the antes/blinds will achieve "
             "their next scheduled level increase in Tournaments, Sit and Go's, and Survivor. "
             "The antes/blinds in Cash Games are always FIXED."},
    HelpText{TABLE_CONTROL(labelCurrentStanding), 43, 270, 437,
             "Displays your current overall standing in a multi-table Tournament, or your "
             "current table standing in a single table event."},
    HelpText{TABLE_CONTROL(labelDMPercentile), 40, 248, 145,
             "Once set, the DM Percentile for a given event or session cannot be changed."},
    HelpText{TABLE_CONTROL(labelFoldedBestHand), 262, 130, 230,
             "Displays the frequency with which you have laid down the best hand (postflop) due "
             "to a show of strength by another player. Every fold is counted that would have "
             "won the pot had you stayed to the showdown. A few of these are the price of "
             "disciplined play, but when this number keeps climbing the other players have "
             "learned that you can be pushed off a hand. Loosen up a little: call down more "
             "often with a reasonable made hand, and answer a lone bet on a dry board with a "
             "raise of your own now and then. Players who attack every sign of weakness stop "
             "doing so once they learn you will fight back."},
    HelpText{TABLE_CONTROL(labelPlayersRemaining), 32, 270, 430,
             "Displays the total number of players remaining in the current event."},
    HelpText{TABLE_CONTROL(labelTotalHands), 32, 270, 415,
             "Displays the total number of hands dealt to this point in the current event."},
    HelpText{TABLE_CONTROL(labelUserAggroPercentile), 162, 130, 300,
             "Displays the frequency at which you have chosen to bet, raise, or reraise over "
             "passively checking or calling when facing certain key conditions. Winning players "
             "take the lead in the pots they enter: a bet or raise can win the pot at once, "
             "while a call only wins when you hold the best hand at the end. The higher the "
             "better."},
    HelpText{TABLE_CONTROL(labelUserHandsPlayed), 190, 130, 260,
             "Displays the frequency with which you make an unforced investment in your "
             "starting hand (does not include limping on the BB). At a full table a novice "
             "does well to play no more than 15% to 20% of hands; experienced players may "
             "open up to 25% or so, playing more hands from late position and fewer from the "
             "early seats. As the table gets shorthanded every player must widen these "
             "ranges."},
    HelpText{TABLE_CONTROL(labelUserLimpPercentile), 185, 130, 290,
             "Displays the frequency you have passively entered a pot without raising "
             "(preflop). Limping invites the blinds and everyone behind you into the pot "
             "cheaply and announces a hand you are not proud of. When a hand is good enough to "
             "play it is usually good enough to raise; with hands that are not, folding is "
             "cheaper than limping. The lower this number, the better."},
    HelpText{TABLE_CONTROL(lblDisplayPrizePool), 47, 425, 440,
             "Double-click this label to see a break-down of the prize pool for the event you "
             "are currently playing."},
    HelpText{TABLE_CONTROL(lblHandRankings), 37, 465, 440,
             "Double-click this label to see a break-down of poker hand rankings."},
    HelpText{TABLE_CONTROL(lblStructureView), 47, 450, 440,
             "Double-click this label to see a break-down of the blind structure for the event "
             "you are currently playing."},
    HelpText{TABLE_CONTROL(sldSliderBet), 172, 480, 205,
             "This is your betting slider bar. It can be brought into view by passing your mouse "
             "over the area where it is located (during your turn only). It is used to set the "
             "size of your proposed bet when none of the command buttons seem appropriate. If "
             "responding to a bet by another player (or preflop blinds) it's minimum value will "
             "typically default to the minimum 'raise' allowed (since you could otherwise use "
             "the 'Call' button). If no bet has yet been made in the round it will default to "
             "the minimum bet allowed, which is the current amount of the Big Blind."},
    HelpText{TABLE_CONTROL(updSliderUpDownBBTicks), 82, 465, 295,
             "This pair of arrows adjusts your proposed bet up or down by exactly one BB per "
             "click. It is sometimes necessary when you have a large stack (related to the "
             "blinds), as the betting slider bar might have difficulty allowing you to make "
             "small changes in your bet size."},
    HelpText{TABLE_CONTROL(updSliderUpDownSingleTicks), 68, 480, 295,
             "This pair of arrows can be used to make single chip adjustments to your bet size, "
             "allowing you to fine tune your bets when your chipstack is very large, or where "
             "you feel it is necessary to be very precise in your bet size."},
    HelpText{TABLE_CONTROL(updSliderUpDownSmallTicks), 82, 480, 295,
             "This pair of arrows can be used to make minor adjustments in your bet size, "
             "typically down to approximately 1/10 the current size of the Big Blind. It's "
             "actual value rises in tandem with the rising blinds (in all games where the blinds "
             "increase over time)."},
};

#undef TABLE_CONTROL

// Every seat's label of an array shows the same text at the same place.
struct SeatHelpText {
  // Returns the whole array, so one handler covers every seat's label.
  ControlArrayBase& (*labels)(TableForm&);
  int32_t height;
  const char* text;
  // Only the top varies; the left is fixed at 248 when attaching.
  int32_t top;
};

#define TABLE_ARRAY(name) [](TableForm& f) -> ControlArrayBase& { return f.name; }

const std::array kSeatHelpTexts{
    SeatHelpText{TABLE_ARRAY(lblPlayerName), 30,
                 "Displays the name of the player currently occupying each seat.", 145},
    SeatHelpText{TABLE_ARRAY(lblStackSize), 30,
                 "Displays the size of the player's current chipstack.", 145},
    SeatHelpText{TABLE_ARRAY(lblPlayerPersonality), 197,
                 "Displays each AI player's personality type, which is directly related to that "
                 "player's basic style of play. 'Tough' players are solid and hard to push "
                 "around, 'Aggressive' players bet and raise at every chance, 'Dead Money' "
                 "players call too often and give away their chips, and a 'Rock' plays only "
                 "premium hands. Learning to read a style from the way a player bets is one of "
                 "the most valuable skills in the game. If you don't wish for this label to be "
                 "permanently displayed you must change your personal preferences on the Main "
                 "Sign-up screen.",
                 115},
};

#undef TABLE_ARRAY

// Built on each press, so the text shows the limit as it stands, including a change just made in
// the preference panel.
std::string DecisionTimerHelp() {
  return "This is the hand decision timer. It will countdown from right to left. When it runs "
         "out of blue, your hand will be auto-folded. The timer limit is currently set at " +
         Format(udtPreferences.lngDecisionTimerValue, "###") + " seconds.";
}

// The rake text is placed and sized here instead of through ShowHelpForRightButton, and it is
// hidden by HideTableHelpText. With a box height of 111, the text area is 93 and the background is
// 101.
void ShowRakeHelp(TableForm& form) {
  PictureBox& box = form.picHelpTextBox;
  box.Enabled = true;
  box.Move(330, 435);
  box.Height = 111;
  form.txtHelpText.Height = box.Height - 18;
  // The blue panel fills the box inside its 5-pixel frame.
  form.lblHelpTextBackground.Height = box.Height - 10;
  form.txtHelpText.Text =
      "This label displays the amount of 'rake' the cardroom is taking from each hand in your "
      "cash game (to simulate real cardroom or casino fees). If you don't want an active rake "
      "on your table hit the ESC key and click the 'Change Preferences' button.";
  box.Visible = true;
}

// Both pot labels magnified, pot size first, whichever of them was pressed.
void ShowMagnifiedPot(TableForm& form) {
  form.txtMagnifiedPotData.Enabled = true;
  form.lblMagnifiedPotData.Caption =
      std::string(form.lblTotalPot.Caption) + vbCrLf + std::string(form.lblPotOdds.Caption);
  form.txtMagnifiedPotData.Width = form.lblMagnifiedPotData.Width + 22;
  form.txtMagnifiedPotData.Move(475, 290);
  form.txtMagnifiedPotData.Visible = true;
}

// The caption is cleared along with the hide, so the next press builds it from the current pot
// labels.
void HideMagnifiedPot(TableForm& form) {
  form.txtMagnifiedPotData.Visible = false;
  form.lblMagnifiedPotData.Caption.clear();
  form.txtMagnifiedPotData.Enabled = false;
}

// The legend's size and position are set on every press.
void ShowBoardObserverLegend(TableForm& form) {
  PictureBox& legend = form.picBoardObsHelpBox;
  legend.Enabled = true;
  legend.Height = 155;
  legend.Width = 405;
  legend.Move(200, 10);
  legend.Visible = true;
}

void HideBoardObserverLegend(TableForm& form) {
  form.picBoardObsHelpBox.Enabled = false;
  form.picBoardObsHelpBox.Visible = false;
}

// A right-button pair whose press and release run the given steps on the table.
void OnRightButton(Control& control, void (*press)(TableForm&), void (*release)(TableForm&)) {
  // Only the right button acts, and the table form is looked up when the event fires, not when it
  // is attached.
  control.MouseDown = [press](int32_t button, int32_t, float, float) {
    if (button == vbRightButton) press(*frmTable);
  };
  // The release is paired the same way; a release by another button leaves the box showing.
  control.MouseUp = [release](int32_t button, int32_t, float, float) {
    if (button == vbRightButton) release(*frmTable);
  };
}

// Adapts HideTableHelpText to the signature OnRightButton takes.
void HideHelp(TableForm&) {
  HideTableHelpText();
}

}  // namespace

// Each handler captures its entry by value. Assigning MouseDown and MouseUp replaces any handler
// these controls already had.
void AttachTableHelp(TableForm& form) {
  for (const HelpText& help : kHelpTexts) {
    Control& control = help.control(form);
    control.MouseDown = [help](int32_t button, int32_t, float, float) {
      ShowHelpForRightButton(button, help.height, help.left, help.top, help.text);
    };
    control.MouseUp = [](int32_t button, int32_t, float, float) { HideHelpForRightButton(button); };
  }
  for (const SeatHelpText& help : kSeatHelpTexts) {
    ControlArrayBase& labels = help.labels(form);
    // Control array events pass the index first, and it is ignored: every seat shows the same
    // text.
    labels.MouseDown = [help](int32_t, int32_t button, int32_t, float, float) {
      ShowHelpForRightButton(button, help.height, 248, help.top, help.text);
    };
    labels.MouseUp = [](int32_t, int32_t button, int32_t, float, float) {
      HideHelpForRightButton(button);
    };
  }
  // The decision timer's help text is built at press time, unlike the constant entries.
  form.prbDecisionTimer.MouseDown = [](int32_t button, int32_t, float, float) {
    ShowHelpForRightButton(button, 57, 100, 440, DecisionTimerHelp());
  };
  form.prbDecisionTimer.MouseUp = [](int32_t button, int32_t, float, float) {
    HideHelpForRightButton(button);
  };
  // The rake's box has no size or place entry in kHelpTexts; ShowRakeHelp sets them itself.
  OnRightButton(form.lblRake, ShowRakeHelp, HideHelp);
  // Both pot labels show the same magnified pair, pot size first.
  OnRightButton(form.lblTotalPot, ShowMagnifiedPot, HideMagnifiedPot);
  OnRightButton(form.lblPotOdds, ShowMagnifiedPot, HideMagnifiedPot);
  OnRightButton(form.imgBoardObsHelpBox, ShowBoardObserverLegend, HideBoardObserverLegend);
}

}  // namespace velmora
