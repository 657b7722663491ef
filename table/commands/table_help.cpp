#include "table/commands/table_help.h"

#include <array>
#include <string>

#include "table/commands/command_steps.h"

namespace velmora {

namespace {

struct HelpText {
  Control& (*control)(TableForm&);
  int32_t height;
  int32_t left;
  int32_t top;
  const char* text;
};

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
             "Saves your current session to disk so you may finish it at a later date. Saving "
             "sessions is not available in this version; to keep a record of a finished cash "
             "game use 'Cash Out', and to keep a hand use 'Archive Hand'."},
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
};

#undef TABLE_CONTROL

}  // namespace

void AttachTableHelp(TableForm& form) {
  for (const HelpText& help : kHelpTexts) {
    Control& control = help.control(form);
    control.MouseDown = [help](int32_t button, int32_t, float, float) {
      ShowHelpForRightButton(button, help.height, help.left, help.top, help.text);
    };
    control.MouseUp = [](int32_t button, int32_t, float, float) { HideHelpForRightButton(button); };
  }
}

}  // namespace velmora
