/*
 * Checks the startup splash form and the screen-resolution advice window against the shared lobby
 * fixture. The hint table is checked against a list of expected titles. The splash is then opened
 * the way startup opens it: nicknames stored, the last profile loaded, the form shown modeless.
 * Its self-erase timer is driven by hand through Tick, so each step of the countdown, the pause
 * toggled by label clicks and the hand-over to the sign-up form can be checked between ticks. A
 * scripted random sequence decides which hint appears.
 */
#include "lobby/startup/splash_screen.h"

#include "lobby/startup/splash_hints.h"
#include "lobby_fixture.h"

namespace velmora {
namespace {

// Expected title of each of the first 92 hints, by zero-based slot. The entry split over two lines
// is one string through literal concatenation, so the array still holds exactly 92 entries.
// Repeated titles such as "Cash Games" are expected as they stand.
constexpr const char* kTitles[92] = {
    "In-Game Help",
    "Evaluating Your Game",
    "Screen Resolution",
    "The Windows Desktop Taskbar",
    "You're viewing a 'Splash Screen' (while the program loads)",
    "AI Integrity",
    "Velmora's Goal",
    "Setting The Difficulty Level",
    "Improving the Software",
    "Windows Colors",
    "The 2nd Preflop Raise",
    "Raise Sizes",
    "Play Good Starting Hands",
    "Pearls of Wisdom",
    "Playing Small Pocket Pairs",
    "Chasing Cards",
    "Fancy Play Syndrome",
    "Moving All-in",
    "Calling over Raising",
    "Limping",
    "There Are Always Exceptions",
    "Calling an All-in Bet",
    "Pot Odds",
    "Top Pair/Top Kicker (TPTK)",
    "After the 1st Preflop Raise",
    "Calling With a Weak Draw",
    "Maniacs",
    "Ego",
    "Play GOOD starting hands",
    "The Steal",
    "Calling Stations",
    "Female Players",
    "Am I Beat? When facing a big bet",
    "Damn! I Knew It! No-limit Hold'em",
    "Your Bankroll",
    "Play Good Starting Cards",
    "Raise It Up",
    "Aggression",
    "Blind Stealing",
    "Shortstacks",
    "Multiple Ways to Win",
    "No Fear",
    "A Complicated Game",
    "Learning by Stages",
    "Playing Tight/Aggressive",
    "Leave Your Ego at Home",
    "The Starting Hand Guide",
    "Recall Practice",
    "The Board Observer",
    "Pot Odds/Pot size",
    "Hand Decision Timer",
    "AI Player personalities",
    "Difficulty Level",
    "The Rabbit Cam",
    "Zipping Your Hand",
    "Turbo Blinds",
    "Animations and AI Realism",
    "The Office Magician",
    "Older Sound Cards",
    "Sit and Go's",
    "Survivor",
    "Blind Structures",
    "Cut and Paste",
    "Event Prize Pools",
    "Event Leader Board",
    "The Dealer Button",
    "Heads-up Play",
    "Multi-table Tournaments",
    "Cash Games",
    "The Gambler",
    "Poker Wisdom",
    "Shortcuts",
    "DOMINATION",
    "Pot Odds",
    "Position",
    "OUTS",
    "Common Velmora Abbreviations",
    "Abrasive Opponents",
    "Cheating",
    "Cash Games",
    "Laying Down The Best Hand",
    "Transitioning from Limit Play",
    "Television Poker",
    "Dead Money Presence",
    "Additional Event Data",
    "For the Visually Impaired",
    "Taking Screenshots",
    "The 'Running Action Review' text for any given hand can be copied",
    "Using the keyboard "
    "shortcuts",
    "Pearls of Wisdom",
    "The Hand Archive",
    "Cash Games"};

// Slots past the 92nd must be empty strings. Failures print the one-based hint number.
TEST(SplashHints, NinetyTwoHintsEachBeginningWithItsTitleThenEmptySlots) {
  const auto& hints = SplashHints();
  for (size_t slot = 0; slot < hints.size(); ++slot) {
    if (slot >= 92) {
      EXPECT_TRUE(hints[slot].empty()) << slot + 1;
      continue;
    }
    const std::string_view title = kTitles[slot];
    EXPECT_EQ(hints[slot].substr(0, title.size()), title) << slot + 1;
    // These three hints run their title straight into the text, so only the other slots must have
    // ": " right after the title.
    const bool titleIsText = slot == 32 || slot == 33 || slot == 87;
    if (!titleIsText) {
      EXPECT_EQ(hints[slot].substr(title.size(), 2), ": ") << slot + 1;
    }
  }
  // The first hint is checked word for word, since it is the one shown when the random draw is 0.
  EXPECT_EQ(hints[0],
            "In-Game Help: Use the in-game HELP system when confused about an option or command "
            "button. There is a 'Help' tip for nearly every aspect of Velmora. Right-click most "
            "topics/options/buttons to bring up the blue underlying help screen for that object.");
}

class SplashScreen : public LobbyTest {
 protected:
  // Stores the nickname roster and loads the last active profile before showing the form, so the
  // splash has the profile state it reads on load.
  SplashscreenForm& OpenSplash() {
    StoreNicknameRoster();
    LoadLastActiveProfile();
    frmSplashscreen->Show(vbModeless);
    return *frmSplashscreen;
  }
};

TEST_F(SplashScreen, CountsDownInFourTicksThenShowsTheMainScreenAndCloses) {
  // A first draw of 0.0 selects slot 0, which the caption check below relies on.
  ScriptRnd({0.0});
  SplashscreenForm& splash = OpenSplash();
  EXPECT_EQ(splash.Top, 0);
  EXPECT_EQ(splash.Left, 0);
  EXPECT_EQ(Text(splash.lblVersion.Caption), "V1.0.1");
  EXPECT_EQ(Text(splash.lblHelpfulHintText.Caption), std::string(SplashHints()[0]));
  // The countdown runs in 2000 ms ticks. Each of the first three ticks adds one dot to the loading
  // line, from four dots to six, and the sign-up form must stay hidden until then.
  EXPECT_EQ(splash.timerSplashscreenSelfErase.Interval, 2000);
  const char* lines[] = {"Loading Velmora ....", "Loading Velmora .....", "Loading Velmora ......"};
  for (const char* line : lines) {
    ASSERT_TRUE(Tick(splash.timerSplashscreenSelfErase));
    EXPECT_EQ(Text(splash.lblLoadingAdvisement.Caption), line);
    EXPECT_FALSE(frmMainSignUp.Exists() && frmMainSignUp->Visible());
  }
  // The fourth tick shows the main sign-up form and unloads the splash.
  ASSERT_TRUE(Tick(splash.timerSplashscreenSelfErase));
  EXPECT_TRUE(frmMainSignUp->Visible());
  EXPECT_TRUE(splash.WasUnloaded());
}

TEST_F(SplashScreen, PausingKeepsTheDotsAndTheHintCanChangeWhilePaused) {
  SplashscreenForm& splash = OpenSplash();
  // Two ticks leave five dots, which the paused caption keeps.
  Tick(splash.timerSplashscreenSelfErase);
  Tick(splash.timerSplashscreenSelfErase);
  // Clicking the hint heading pauses the countdown: the caption changes, the heading turns yellow
  // and the disabled timer no longer fires, so Tick returns false.
  ASSERT_TRUE(Click(splash.labelHelpfulHint));
  EXPECT_EQ(Text(splash.lblLoadingAdvisement.Caption), "Loading paused .....");
  EXPECT_EQ(splash.labelHelpfulHint.ForeColor, RGB(255, 255, 0));
  EXPECT_FALSE(Tick(splash.timerSplashscreenSelfErase));

  // The draws are scaled to 110 slots. 0.999 lands in the last, empty slot, so a second draw is
  // taken; 12.5 lands in one-based slot 13, which is zero-based entry 12.
  ScriptRnd({0.999, 12.5 / 110});  // slot 110 is empty, so a second draw: slot 13
  // A new hint chosen while paused must not restart the timer.
  ASSERT_TRUE(Click(splash.lblHelpfulHintText));
  EXPECT_EQ(Text(splash.lblHelpfulHintText.Caption), std::string(SplashHints()[12]));
  EXPECT_FALSE(splash.timerSplashscreenSelfErase.Enabled);

  // Clicks on the loading line and on the version label neither resume the countdown nor change
  // the hint.
  const std::string before = Text(splash.lblHelpfulHintText.Caption);
  Click(splash.lblLoadingAdvisement);
  Click(splash.lblVersion);
  EXPECT_FALSE(splash.timerSplashscreenSelfErase.Enabled);
  EXPECT_EQ(Text(splash.lblHelpfulHintText.Caption), before);

  // A click on the form itself resumes: the dots come back, the heading returns to grey, and two
  // more ticks finish the four-tick countdown.
  splash.Form_Click();
  EXPECT_EQ(Text(splash.lblLoadingAdvisement.Caption), "Loading Velmora .....");
  EXPECT_EQ(splash.labelHelpfulHint.ForeColor, RGB(192, 192, 192));
  Tick(splash.timerSplashscreenSelfErase);
  Tick(splash.timerSplashscreenSelfErase);
  EXPECT_TRUE(frmMainSignUp->Visible());
}

// Screen sizes are in twips at 15 per pixel, here 1024 by 768.
TEST_F(LobbyTest, AdviceWindowSitsAcrossTheMiddleAThirdDownAndExitCloses) {
  Screen.Width = 1024 * 15;
  Screen.Height = 768 * 15;
  // Runs while the modal window waits, so Show(vbModal) returns once Exit is clicked.
  onEvents = [] { Click(frmScreenResolutionAdvisement->cmdExit); };
  ScreenResolutionAdvisementForm& advice = *frmScreenResolutionAdvisement;
  advice.Show(vbModal);
  // Centred across and a third of the way down: (1024 - 794) * 15 / 2 = 1725 twips and (768 - 568)
  // * 15 / 3 = 1000 twips.
  EXPECT_EQ(advice.Left, (1024 - 794) * 15 / 2);
  EXPECT_EQ(advice.Top, (768 - 568) * 15 / 3);
  EXPECT_TRUE(advice.WasUnloaded());
}

}  // namespace
}  // namespace velmora
