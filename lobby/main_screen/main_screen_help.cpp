// The main screen's help box: shown while the right mouse button is held on a control, with a
// place, a height and a text of the control's own.
#include "lobby/main_screen/main_screen_help.h"

#include <array>

#include "lobby/main_screen/frmMainSignUp.h"
#include "table/view/help_text_box.h"

namespace velmora {

namespace {

// Texts of several paragraphs separate them by an empty line.
const auto kHelp = std::to_array<MainScreenHelp>({
    {"cmdPlayEvent", -1, 20, 150, 45,
     "Starts a new game based on which game type is highlighted in the 'Game type' box."},
    {"cmdResumeSavedGame", -1, 60, 150, 80,
     "Resumes your last saved session, right where you left off. When no game has been saved, the "
     "Cardroom Manager will tell you so."},
    {"cmdViewHistory", -1, 100, 150, 38,
     "Allows you to view and edit your personal history archives."},
    {"cmdCreateNewStructure", -1, 140, 150, 48,
     "Allows you to easily modify or create your own customized blind structures of up to 50 "
     "levels of antes and blinds. The 'Velmora Default' structure can always be chosen, but it can "
     "never be changed or deleted."},
    {"cmdSaveProfile", -1, 180, 150, 250,
     "Aside from the moment of creation, your current profile preferences are automatically stored "
     "with the start of any new event, or when you exit Velmora completely. This allows you to "
     "diddle-daddle with your preferences on the Sign-up screen without constantly saving them. "
     "Once you click the 'Play' or 'Exit' button, all current preferences will be saved. You may "
     "override that system by clicking the 'Save Active Profile' button, which will immediately "
     "save all current preferences for the active profile. For example, you might do this if you "
     "have entered and customized a new profile for another family member who is not going to "
     "immediately play. You would then click this button to save their new preferences before "
     "changing to another profile. You do not need to click this button every time you adjust your "
     "own preferences."},
    {"cmdExit", -1, 220, 150, 38,
     "Exits the game, saving all of the active player's most recent preferences."},
    {"cmdSetupStructure", -1, 215, 220, 82,
     "This button allows you to change the size of buy-ins, starting chipstacks, table size, blind "
     "structures, etc., for the current game. Each time you begin a new game your most current "
     "preferences will be recorded to your personal preferences file."},
    {"cmdAddPlayerProfile", -1, 20, 220, 42,
     "Used to add a new player screen name to your player database. The new player begins with the "
     "default preferences, which may then be changed and saved."},
    {"cmdDeletePlayerProfile", -1, 20, 220, 57,
     "Used to delete the currently active player's name from your player database, together with "
     "that player's preferences. The last remaining player can not be deleted."},
    {"optGameType", 0, 100, 220, 187,
     "Multi-table Tournaments can be played with anywhere from 2 tables (simulating a large Sit & "
     "Go/Satellite) to a maximum of 500 tables (a massive tournament). Each table in your "
     "tournament can host from 2 players (pure heads-up format), to as many as 10 players (a "
     "typical big tourney format). Tournaments are played until you, the human player, have either "
     "won the whole thing, or are knocked out by another player. Large tournaments typically "
     "reward the top 10-12% of finishers with a share of the prize money. Your event finishes, as "
     "well as any resulting prize money, will be archived to your personal history."},
    {"optGameType", 1, 100, 220, 197,
     "Sit & Go's (also called Satellites, One-table Tournaments, etc.) are a single table "
     "tournament where you're objective is to be the last player standing. Your S&G table can be "
     "adjusted to begin with anywhere from 2-10 players, with a typical format hosting 6-9-10 "
     "players. Sit & Go's are played until you, the human player, have either won the whole thing, "
     "or are knocked out by another player. A 6-Seated S&G typically rewards only the winner, or "
     "sometimes the top two players. A 10-seated S&G typically rewards 1st-3rd place with prize "
     "money. Your S&G finishes, as well as any resulting prize money, will be archived to your "
     "personal history."},
    {"optGameType", 2, 100, 220, 227,
     "Survivor is the same game you play as with a S&G, but instead of trying to win first place, "
     "you're trying to 'survive' for as long as possible against relentlessly rising antes/blinds, "
     "and an infinite number of potential opponents (players are immediately replaced each time "
     "they are busted). It is meant as a device to help you develop patience, stamina and staying "
     "power under pressuring tournament conditions. Since you always play for as many hands as "
     "possible you will face more high-blind situations than you would expect to see in a normal "
     "S&G, forcing you to adjust your play to changing conditions. It is highly recommended you "
     "use the same blind structure you would be facing in your regular tournament play."},
    {"optGameType", 3, 100, 220, 147,
     "Cash Games are played at a single table, typically against familiar players, where you "
     "buy-in just as you would in the real world and cash out whenever you feel like quitting. You "
     "can set your table up with anywhere from 2-10 players (including yourself). Antes and blinds "
     "are always fixed (and can be set pregame). As opponents go broke, they will be replaced by "
     "new players aimed at taking your money. The results of your cash games will be tracked and "
     "archived into your personal history."},
    {"chkStartingHandGuide", -1, 5, 265, 500,
     "This option allows you to left-click your cards for tips on how to play a PREFLOP hand under "
     "very specific conditions the first time it is your turn to act. It is a novice's GUIDE to "
     "preflop play of the hand, but not the only way to play a particular hand. The main hurdle to "
     "most novice players is in playing too many hands. The SHG can not only help you decide which "
     "hands to play and which to toss, but will often give the precise reason's as to why, "
     "pointing out attributes of the unfolding hand you may not have immediately noticed. This "
     "guide is HIGHLY recommended for new, unsure, novice, rusty, or inexperienced "
     "players.\r\n\r\nShorthanded tables (2-5 players): The SHG is not available in shorthanded "
     "games due to the need to substantially loosen your starting hand requirements. Similar "
     "conditions exist as the blinds grow larger in tournament style events. During tournaments, "
     "the guide will no longer attempt to analyze table conditions once the Big Blind reaches "
     "approximately the 10th structure level.\r\n\r\nThough GENERALLY applicable to Cash Games "
     "(Cash Games generally call for tighter play), the SHG is ideally suited for use at full "
     "tables during the early stages of tournament events. For a purely educational environment "
     "try a multi-table tournament with the 'Never Increase Blinds' option checked. In Cash Games "
     "ignore comments regarding such concerns as stack size, rising blinds, having your opponent "
     "covered, etc., which were designed for tournaments. With regard to blind stealing, add ~1bb "
     "to the suggested raise amount if antes are in effect."},
    {"chkAllowReviewOfStartingHands", -1, 15, 265, 110,
     "When a hand is over, this option allows you to go back and view the starting hands of all "
     "players (typically, to see where you went wrong). It is incorporated into the same button "
     "you use to read a running text review of the hand. When activated, click once to see all "
     "starting hands, click again to read the running text review of the hand."},
    {"chkHideHumanCards", -1, 15, 265, 85,
     "Deals your cards face down. You must right-click them to get a peek and releasing the mouse "
     "button hides them from view again. This option can be used to practice for brick and mortar "
     "play, where your cards are face down on the table and recall plays a role."},
    {"chkActivateBoardObserver", -1, 0, 265, 515,
     "The Board Observer keeps an eye on the board during the Flop, Turn, and River, and warns you "
     "of dangerous conditions by wrapping colored boxes around the board cards. These colored "
     "warnings are as follows:\r\n\r\nDotted purple: The board is paired at a rank of 9 or lower "
     "(not as dangerous as a higher pair).\r\n\r\nSolid purple: The board is paired at a rank of "
     "10 or higher (very dangerous since most players tend to play high cards).\r\n\r\nDotted "
     "blue: Two flush cards on board. Any opponent could have a Flush DRAW (if they hold two "
     "matching suited cards).\r\n\r\nSolid blue: Three flush cards on board. You should be "
     "concerned about a MADE Flush.\r\n\r\nDotted yellow: There are two cards to a HIGH Straight "
     "on board (8 or higher). Any player could have a Straight DRAW. While lower Straight Draws "
     "are important to notice they are much less dangerous than high Straight Draws.\r\n\r\nBroken "
     "yellow: There is a Gutshot on board, meaning any other player only needs 1 card to make a "
     "Straight. While lower Gutshots hold less danger than higher ones, you must be aware of all "
     "present due to many player's tendency to play Ace-Small.\r\n\r\nSolid yellow: There are at "
     "LEAST three cards to a HIGH Straight on board (8 or higher). Any player at the table could "
     "already have a Straight. While lower Straights are a definite concern, they are much less "
     "dangerous."},
    {"chkDisplayPotOdds", -1, 15, 265, 352,
     "If the amount to call (ATC) is greater than zero when it is your turn to act, the total "
     "amount of money in the pot and the current pot odds will be displayed just to the right of "
     "your cards for easy reference.\r\n\r\n'Pot odds' is a term used to describe the return you "
     "can expect on your chip investment. For example, if the amount to call is 100, and there are "
     "currently 300 chips in the pot, you are receiving pot odds of 3-1 on your money (if you win, "
     "you will receive 300 chips for the 100 you put at risk).\r\n\r\nAdvanced players use pot "
     "odds to determine if a play is profitable or not over the long run. For example, when "
     "holding four hearts on the flop, there are nine remaining hearts in the deck. With 47 unseen "
     "cards you have about a 4-1 chance of catching a heart on the next card. Simply speaking, "
     "since you're only getting 3-1 odds on your money at risk, calling under these circumstances "
     "say one thousand times in a row would be viewed as unprofitable since in the long run you "
     "will lose more than you will win (without considering another advanced concept known as "
     "'Implied odds')."},
    {"chkShowAllWinningHands", -1, 15, 265, 68,
     "When the hand has ended, the winner's hand will be turned face up even if the hand did not "
     "go to a showdown. This allows you to see a victorious AI player's holding even if you didn't "
     "pay to do so."},
    {"chkUseDecisionTimerOnHand", -1, 15, 265, 120,
     "This option activates the decision timer. When it is your turn to act the timer begins to "
     "count down. If you have not yet acted when the timer expires, your hand will be folded. This "
     "can be used to simulate online play, where timers are used to push game-play along. To "
     "customize the timer to suit your personal needs simply input your desired time-limit in the "
     "'Decision Timer' box (lower left corner)."},
    {"chkAIRealismDelay", -1, 15, 265, 79,
     "Realism actions include such AI activity as pausing a moment to 'think' on tough decisions, "
     "as real players do. Check this box to turn them off; the AI players will then act at the "
     "steady pace set in the 'AI Action Delay' box."},
    {"chkRecordSessionHands", -1, 15, 265, 125,
     "Check this box if you would like each hand you play during an event to be recorded for "
     "review. Any single hand can also be kept for good with 'Archive Hand' at the table."},
    {"chkAllowAIPersonalityPeeking", -1, 210, 265, 188,
     "This option allows you to view an AI player's personality type by moving your cursor over "
     "their name label. In time, by observing the actions of players around you (both AI and "
     "human) their playing style will become evident. You will learn to pick up small attributes "
     "such as how a player likes to open with a big pair, how often they play garbage as though "
     "they were holding a monster, or how he/she responds when the table is checked around on the "
     "flop. These little types of attributes add up to become a player's 'style', and this "
     "information can be critical when making a tough call."},
    {"chkAlwaysDisplayAIPersonalities", -1, 210, 265, 70,
     "Instead of giving yourself the ability to peek at an AI player's personality type, this "
     "option shows every AI player's personality beside his name at all times. It can not be "
     "combined with personality peeking."},
    {"chkAllowPeekingAtAICards", -1, 210, 265, 120,
     "This option gives you the ability to peek at your opponent's cards by right-clicking on "
     "them. Used properly, it can be a valuable learning tool to confirm your suspicions or to "
     "verify your reading of an opponent's hand. To get the most long-term benefit discipline "
     "yourself to make a decision on folding your own hand BEFORE exposing your opponent's hand."},
    {"chkActivateRabbitCam", -1, 210, 265, 99,
     "Often-times when folding, players will ask the dealer to see what the next card off the deck "
     "would have been. Among veteran players this is known as 'Rabbit Hunting'. Checking this "
     "option gives you the ability to do exactly that, peek at the next card to be dealt (the Turn "
     "or River card)."},
    {"chkNeverIncreaseAntesBlinds", -1, 210, 265, 70,
     "This option suppresses the blinds, keeping them at their starting level for the duration of "
     "a Tournament or Sit & Go, regardless of how long it lasts (not needed for Cash games, not "
     "allowed for Survivor games)."},
    {"chkNeverGoBroke", -1, 210, 265, 83,
     "Enabling the Never-Go-Broke option means there are always more chips waiting for you when "
     "playing in a game other than Survivor. If your current chipstack is lost, you will receive "
     "another stack appropriate for the type of game, and stage, at which you're playing."},
    {"chkSoundTurnOffCardsBeingDealt", -1, 365, 265, 45,
     "Enables/Disables the sound of each card being dealt when the deal animation is enabled."},
    {"chkSoundTurnOffBoardCardsBeingDealt", -1, 365, 265, 35,
     "Enables/Disables the sound of each board card being dealt (flop, turn, river)."},
    {"chkSoundTurnOffHandsBeingFolded", -1, 365, 265, 35,
     "Enables/Disables the sound of player hands being folded."},
    {"chkSoundTurnOffChipSounds", -1, 365, 265, 35,
     "Enables/Disables all chip sounds, whether betting, gathering or pushing the pot."},
    {"chkSoundTurnOffRaiseAndReraise", -1, 365, 265, 85,
     "There are differences in the chip sounds of calls, raises, and reraises, but this option "
     "enables/disables a verbal declaration of any raises/reraises/all-ins in addition to the chip "
     "sounds for anyone who has a hard time distinguishing the subtle differences."},
    {"chkSoundTurnOffRisingBlindChimes", -1, 365, 265, 70,
     "Enables/Disables the sound of warning chimes anytime the blinds have risen to the next "
     "level. This sound effect is separate from the visual text warning of rising blinds (a "
     "different preference)."},
    {"chkSoundTurnOffBackgroundAmbienceSounds", -1, 365, 265, 55,
     "Enables/Disables ambient background sounds based on your cardroom setting that are meant to "
     "add to your playing enjoyment (ie. nature sounds when playing outdoors)."},
    {"chkZipToEndWhenFolded", -1, 245, 220, 84,
     "Typically, when you fold your hand play will continue between AI players until the hand has "
     "ended just as if you were sitting at a real table. Enabling this option will auto-zip you to "
     "the end of the hand the moment you fold (instead of manually clicking 'Zip')."},
    {"chkWarnOnZippingBigHands", -1, 275, 220, 71,
     "This option provides you a warning box when 'zipping' through starting hands to prevent you "
     "accidentally folding a big starting hand such as AK, a large pair, or perhaps AQ/AJ and "
     "smaller pairs under the right circumstances."},
    {"chkAdviseWhenEmptySeatsFilled", -1, 280, 220, 45,
     "Instructs the dealer to let you know when empty seats at your table are being filled by new "
     "players (or when players leave)."},
    {"chkAdviseWhenBlindsGoUp", -1, 285, 220, 43,
     "Instructs the dealer to let you know when the blinds go up in any format with constantly "
     "rising blinds."},
    {"chkAdviseOnNPCChipPurchases", -1, 240, 220, 93,
     "In cash games, instructs the dealer to let you know when an AI player has purchased more "
     "chips. In No-limit Hold'em it is always most advantageous for good players to be in "
     "possession of as many chips as possible, since you never know when that big opportunity will "
     "come along."},
    {"chkShowDealAnimation", -1, 250, 345, 85,
     "This option allows you to turn on/off the animation displaying flying cards as they are "
     "being dealt to all active players. If turned off, freshly dealt cards will just instantly "
     "appear in front of active players at the start of each new hand (speeding up the process a "
     "bit)."},
    {"chkShowAllSidepotAction", -1, 250, 345, 84,
     "The dealer must often make pot refunds to players, divide split-pots, and track side-pots. "
     "This option instructs the dealer to let you observe each one of these transactions as they "
     "occur. If cleared, you will only be bothered with the outcome of the main pot."},
    {"chkEnableOfficeMagician", -1, 190, 345, 149,
     "Provides an easy-access button near your cards that can be used to make the Velmora table "
     "quickly disappear from your screen (poof!), revealing the Window's Desktop (and no trace of "
     "Velmora on the Windows task bar). When the coast is clear, a small button in the lower right "
     "corner of your screen can be used to return to your game. Not that I would condone playing "
     "poker at your workplace or without the permission of a controlling spouse, but ...\r\nit's "
     "here for you if you need it."},
    {"chkDisableHistoryTracking", -1, 240, 345, 95,
     "This option allows you to disable history tracking for all players. This means no entry will "
     "be made into your personal history archives at the conclusion of each game. Any current "
     "history entries will remain unaffected, and history tracking may be toggled back on at any "
     "time."},
    {"chkTurboBlinds", -1, 240, 345, 94,
     "Allows you to play a 'Turbo' version of your current blind structure, meaning the blinds "
     "will rise 50% faster than normal. Many online cardrooms have this option in play for players "
     "who get bored quickly. It forces the action and brings a quick conclusion to most game "
     "structures."},
    {"chkDealAllCardsFaceup", -1, 250, 260, 185,
     "This option instructs the dealer to deal all hands face up, revealing the cards of your "
     "opponents from start to finish. Regardless of their exposed cards, your AI opponents will "
     "still play their hand as if their secrets were safe. This option can be used to observe the "
     "play of AI players, if desired, but a word of caution is in order--If you're going to study "
     "the play of any AI opponent, it is highly recommended you stick with the 'Tough' guys. Both "
     "Aggressive and Dead Money players can be erratic and volatile, oftentimes exhibiting "
     "behavior that can result in you adopting dangerous habits."},
    {"fraActivePlayerName", -1, 20, 220, 97,
     "This box holds the name of the currently active player. Choose another name from the list to "
     "switch players; each player keeps his own preferences and history. Use 'Add' to create a new "
     "player, and the button beside it to delete the active one."},
    {"fraGameType", -1, 100, 220, 72,
     "This box allows you to choose which game you wish to play. Right-click any game for a "
     "description, and use 'Change Structure' to set the chosen game up."},
    {"fraCardroomLocation", -1, 275, 220, 97,
     "This box holds the name of the current cardroom. Each cardroom has its own scenery, and some "
     "have background sounds of their own. Below it you may choose the color of the table and the "
     "style of the cards."},
    {"Label16", -1, 325, 220, 42,
     "Displays your preferred table color for the active cardroom. Choose another from the list at "
     "any time."},
    {"Label15", -1, 375, 220, 97,
     "This box holds the name of the color/style of playing cards currently in use. Choose the "
     "deck whose backs are easiest on your eyes; the faces of the cards are the same in every "
     "style."},
    {"labelUserSetDecisionTimer", -1, 350, 220, 123,
     "If you wish to use the timer to limit your decision-making time on a hand, enable that "
     "preference on the right, then use this box to enter a customized time-limit to suit your "
     "personal needs. Enter your desired time-limit in 'seconds' ranging anywhere from 10 to 180 "
     "(max 3 minutes). If the set limit is 20 seconds or greater you will hear a warning sound "
     "with 10 seconds remaining in countdown."},
    {"Label17", -1, 255, 220, 237,
     "If you have disabled 'AI Realism Actions' this box allows you to customize the game's AI "
     "playing speed in increments of 1/10 sec (from .1 to 5 seconds). You should find a delay "
     "level that is comfortable for your particular style of play. The primary speed consideration "
     "is how quickly each AI player will either make a play on his hand, or fold. If too fast, "
     "novice players will lose track of the action that has occurred before it is suddenly their "
     "turn to act. If too slow, over a long session you will find yourself growing bored waiting "
     "for your turn from hand to hand. It is recommended that as your experience increases to "
     "lower the AI Delay time until you find just the right delay to satisfy your personality. "
     "Even then, it's very important never to rush your decision just because it's your turn to "
     "act."},
    {"fraUserSkillLevel", -1, 60, 220, 210,
     "Your personal level of playing skill. Choose the level that honestly describes your "
     "experience. The AI players take it into account when they size up your play, so an honest "
     "choice gives you the most realistic opponents. Move it up as your game improves."},
    {"fraGameStudyOptions", -1, 15, 265, 57,
     "This section of options provides you with tools to enhance further study of the game. "
     "Right-click any option for the details."},
    {"fraHandicappingOptions", -1, 210, 265, 57,
     "This section of options allows you to gain special advantages over AI players. Use them "
     "while you learn, then play without them."},
    {"fraGeneralPreferences", -1, 230, 220, 97,
     "This section provides miscellaneous options to make your play more pleasant, to set the pace "
     "of the game, and to choose which notices the dealer gives you and whether your results are "
     "tracked."},
    {"fraSoundControls", -1, 305, 265, 157,
     "This section provides miscellaneous sound options. A checked box means the sound plays; "
     "clear a box to silence that group of sounds. Right-click each box to read what it covers."},
    {"Label2", -1, 400, 150, 80,
     "You're looking at a blue 'Help' window. Hold the right mouse button down on almost any "
     "option, button or box of this screen to read about it; the help disappears as soon as you "
     "let go."},
});

}  // namespace

// Returns a view of the whole help table in its written order. The span points at static storage,
// so it can be kept past the call. Callers get every row: the single controls, the four
// optGameType rows told apart by their index, and the frame and label rows, such as
// fraSoundControls or Label17, that describe a group or a box beside them rather than one check
// box. The rows are read-only, and their numbers and texts are exactly what the show path passes
// on when the right button goes down.
std::span<const MainScreenHelp> MainScreenHelpBoxes() {
  return kHelp;
}

// Forwards one help row to the shared help box routine, adding only this form's three pieces of
// the box. The integers arrive by const reference and reach ShowHelpTextBox in the order height,
// left, top, followed by the text. Every value is a plain int32_t, so a caller that swaps height
// and left still compiles and simply moves or resizes the box; the order has to be kept by hand.
// The text, paragraph breaks included, is passed on untouched.
void ShowMainScreenHelpText(const int32_t& lngHeight, const int32_t& lngLeft, const int32_t& lngTop,
                            const std::string& strText) {
  // The form is reached through the global pointer on every call rather than through a reference
  // kept from attach time, so the box lands on whichever form frmMainSignUp names when the button
  // is pressed. This sets a precondition: the pointer must name a live form whenever the right
  // button can go down on one of its controls, because nothing here checks it for null.
  MainSignUpForm& form = *frmMainSignUp;
  // The picture box, the background label and the text box make up the help window on this form,
  // and all three go to ShowHelpTextBox along with the row's sizes, so the same routine can serve
  // any form that owns such pieces. Nothing is computed here: height, left and top are used
  // exactly as the row gives them. A text that outgrows its box therefore needs its row's numbers
  // changed, not this call.
  ShowHelpTextBox(form.picHelpTextBox, form.lblHelpTextBackground, form.txtHelpText, lngHeight,
                  lngLeft, lngTop, strText);
}

// This is the release half of the pair attached to each control, the counterpart of the show call,
// so help stays up only while the right button is held. It takes no row, because each form has one
// help box and hiding it needs neither a size nor a text.
void HideMainScreenHelpText() {
  // As in ShowMainScreenHelpText, the form is found through the global pointer at the moment of
  // the call, so the same precondition holds: the pointer must name a live form.
  MainSignUpForm& form = *frmMainSignUp;
  // HideHelpTextBox receives only the picture box and the text box, not the background label that
  // the show call also takes.
  HideHelpTextBox(form.picHelpTextBox, form.txtHelpText);
}

// Links each help row to every control of the given form that has the same name and index, so
// right-button help works on those controls. The function must run once the form's controls exist,
// because it walks form.Controls() as they stand at the call; a control created later gets no
// help. A row with no matching control is skipped without any notice, so a renamed control, or a
// row whose name is misspelt, silently loses its help text.
void AttachMainScreenHelp(MainSignUpForm& form) {
  // The outer loop runs over the rows and the inner loop over the controls, so the cost is rows
  // times controls. Each row is bound by const reference to an element of kHelp, and the lambda
  // below relies on that.
  for (const MainScreenHelp& help : kHelp) {
    // Each control is tested against each row, and matching does not stop at the first hit. If two
    // controls ever shared a name and an index, both would get the same help.
    for (Control* control : form.Controls()) {
      // A match needs both the name and the index to be equal. Rows for single controls carry -1,
      // so they match only a control whose Index is -1. The four optGameType rows carry 0 to 3, so
      // the button with index 2 matches only the Survivor row, the rows with 0, 1 and 3 fail the
      // index test, and each game type shows its own text. The frame fraGameType carries -1 and
      // gets the general text.
      if (control->Name != help.control || control->Index != help.index) continue;
      // The show lambda captures the row by reference. That reference stays valid after this
      // function returns because kHelp has static storage duration; a row copied into a local here
      // and captured by reference would dangle once the loop moved on. HideMainScreenHelpText is
      // passed as it is, since hiding needs nothing from the row. Each press therefore reads the
      // row afresh and shows it through ShowMainScreenHelpText.
      AttachRightButtonHelp(
          *control,
          [&help] { ShowMainScreenHelpText(help.height, help.left, help.top, help.text); },
          HideMainScreenHelpText);
    }
  }
}

}  // namespace velmora
