/*
 * These tests cover the table window: what loading writes from the event, the preferences and the
 * human profile, the captions for each game type, the function keys, closing, the timers and the
 * right-button help. Cases that loop reset frmTable and seat a new event first. They set the
 * udtEvent and preference fields before LoadTable, because the checks expect the load to have read
 * them. Behaviour is watched through the fixture's scripted dialogs and sound recorder, and
 * through hooks set with SetTableWindowHooks and SetDealHandler that count calls instead of
 * acting.
 */
#include "table/view/table_window.h"

#include <gtest/gtest.h>

#include "table/view/chip_stacks.h"
#include "table/view/personality_word.h"
#include "table_fixture.h"

namespace velmora {
namespace {

class TableWindow : public TableFixture {};

// The expected captions show the rules the load follows. A buy-in of 0 reads "Freeroll", and other
// buy-ins carry a thousands comma. The players count appears only for tournaments. Add-on wording
// appears only when rebuys are allowed: case four allows an add-on but reads plain "Tournament".
// An unknown game type gets "Tournament Structure" and no icon.
TEST_F(TableWindow, CaptionsByGameType) {
  struct CaptionCase {
    std::string gameType;
    int32_t buyIn;
    bool rebuys, addOn;
    int32_t seats, players;
    std::string caption;
    std::string icon;
  };
  const std::vector<CaptionCase> cases = {
      {"Sit and Go", 100, false, false, 10, 10,
       "$100 Buy-in - Sit and Go - No-limit Hold'em - 10 Seated - Antes/Blinds 0/10/20", "Globe"},
      {"Tournament", 1000, true, true, 10, 100,
       "$1,000 Buy-in - Rebuy Tournament (w/Add-on) - 10 Seated - 100 players - Antes/Blinds "
       "0/10/20",
       "Earth"},
      {"Tournament", 1000, true, false, 9, 90,
       "$1,000 Buy-in - Rebuy Tournament (No Add-on) - 9 Seated - 90 players - Antes/Blinds "
       "0/10/20",
       "Earth"},
      {"Tournament", 1000, false, true, 9, 1800,
       "$1,000 Buy-in - Tournament - 9 Seated - 1,800 players - Antes/Blinds 0/10/20", "Earth"},
      {"Tournament", 0, false, false, 6, 60,
       "Freeroll - Tournament - No-limit Hold'em - 6 Seated - 60 players - Antes/Blinds 0/10/20",
       "Earth"},
      {"Survivor", 0, false, false, 8, 8,
       "Survivor - No-limit Hold'em - 8 Seated - Antes/Blinds 0/10/20", "Bullseye"},
      {"Cash Game", 500, false, false, 2, 2,
       "Cash Game - No-limit Hold'em - 2 Seated - Antes/Blinds 0/10/20", "Spade"},
      {"Something Else", 0, false, false, 2, 2, "Tournament Structure", ""},
  };
  // Each case resets the window and seats a fresh event, so no caption or icon carries over from
  // the case before.
  for (const CaptionCase& c : cases) {
    SCOPED_TRACE(c.caption);
    frmTable.Reset();
    SeatEvent(c.seats, c.gameType);
    udtEvent.lngBuyIn = c.buyIn;
    udtEvent.booRebuysAllowed = c.rebuys;
    udtEvent.booAddOnAllowed = c.addOn;
    udtEvent.lngTotalPlayers = c.players;
    udtEvent.lngSmallBlind = 10;
    udtEvent.lngBigBlind = 20;
    TableForm& form = LoadTable();
    EXPECT_EQ(form.Caption, c.caption);
    EXPECT_EQ(form.Icon, c.icon);
  }
}

// The checks here cover the event's appearance, window position and seats, the command buttons and
// labels, and the growth of the chip-graphic arrays.
TEST_F(TableWindow, LoadingSetsTheTableUpForTheEvent) {
  SeatEvent(6);
  udtEvent.strCardroomName = "Naples Courtyard";
  udtEvent.strTableColor = "Jungle Green";
  udtEvent.lngWindowTop = 1200;
  udtEvent.lngWindowLeft = 2400;
  // Seat 5 gets no name, to check that the load skips a seat without one instead of showing an
  // empty label.
  udtTables[1].strPlayerNames[5] = "";
  TableForm& form = LoadTable();

  // The picture key joins the table colour and the cardroom name, with the cardroom's space
  // removed.
  EXPECT_EQ(form.Picture, "Jungle Green over NaplesCourtyard");
  EXPECT_EQ(form.Top, 1200);
  EXPECT_EQ(form.Left, 2400);
  EXPECT_EQ(form.imgFoldedCards[3].Picture, "Purple Haze-Folded-4");
  EXPECT_EQ(form.lblPlayerName[3].Caption, "Player 3");
  EXPECT_EQ(form.lblStackSize[3].Caption, "1,500");
  EXPECT_TRUE(form.lblStackSize[3].Visible && form.lblStackSize[3].Enabled);
  EXPECT_FALSE(form.lblPlayerName[5].Visible) << "a seat without a name stays as defined";
  EXPECT_FALSE(form.cmdDeal.Enabled);
  EXPECT_FALSE(form.cmdCashout.Enabled);
  EXPECT_FALSE(form.cmdRebuy.Enabled);
  EXPECT_EQ(form.cmdRebuy.Caption, "Rebuy/Buy Chips");
  EXPECT_TRUE(form.lblDisplayPrizePool.Visible);
  EXPECT_TRUE(form.lblStructureView.Visible);
  EXPECT_EQ(form.lblUserHandsPlayed.Caption, "---");
  EXPECT_EQ(form.lblTotalHands.Caption, "0");
  EXPECT_EQ(form.lblCurrentStanding.Caption, "1st-t");
  // Loading grows the chip-graphic control arrays to an upper bound of 16, checked here for the
  // pot and for seat 10.
  EXPECT_EQ(form.imgPotChipGraphics.UBound(), 16);
  EXPECT_EQ(form.imgSeat10ChipGraphics.UBound(), 16);
  EXPECT_TRUE(form.cmdStartGame.Visible && form.cmdStartGame.Enabled);
  EXPECT_EQ(form.cmdStartGame.Caption, "Start Tournament");
  // Every picture the load assigned must be a known key or one already set in the form's
  // definition.
  ExpectOnlyKnownPictures();
}

// A cash game prefixes stacks with "$", enables cashing out and buying chips, and hides the
// tournament-only labels.
TEST_F(TableWindow, ACashGameShowsDollarsAndItsOwnButtons) {
  SeatEvent(6, "Cash Game");
  TableForm& form = LoadTable();
  EXPECT_EQ(form.lblStackSize[1].Caption, "$1,500");
  EXPECT_TRUE(form.cmdCashout.Enabled);
  EXPECT_TRUE(form.cmdRebuy.Enabled);
  EXPECT_EQ(form.cmdRebuy.Caption, "Get More Chips");
  EXPECT_FALSE(form.lblStructureView.Visible);
  EXPECT_FALSE(form.lblDisplayPrizePool.Visible);
}

TEST_F(TableWindow, StatisticsAndBlindLevelAtLoad) {
  struct StatisticsCase {
    int32_t handsDealt;
    bool turbo, neverIncrease;
    std::string handsPlayed, aggression, nextLevel;
    bool turboShown;
  };
  // With 0 hands dealt, the percentages show "---". With 20 dealt, 5 hands played is 25% and 2
  // aggressive actions out of 4 chances is 50%. Never-increase shows "n/a" unless turbo blinds are
  // on: then the countdown shows "10" and the turbo label appears.
  const std::vector<StatisticsCase> cases = {
      {0, false, false, "---", "---", "10", false},
      {0, false, true, "---", "---", "n/a", false},
      {0, true, true, "---", "---", "10", true},
      {20, false, false, "25%", "50%", "30", false},
  };
  for (const StatisticsCase& c : cases) {
    SCOPED_TRACE(c.nextLevel);
    frmTable.Reset();
    SeatEvent(6);
    udtEvent.lngHandsDealt = c.handsDealt;
    udtEvent.lngHandsToNextBlindLevel = 10;
    udtEvent.booTurboBlinds = c.turbo;
    udtPreferences.booNeverIncreaseAntesBlinds = c.neverIncrease;
    udtHumanProfile.lngHumanHandsPlayed = 5;
    udtHumanProfile.lngHumanAggressiveActions = 2;
    udtHumanProfile.lngHumanAggressionChances = 4;
    TableForm& form = LoadTable();
    EXPECT_EQ(form.lblUserHandsPlayed.Caption, c.handsPlayed);
    EXPECT_EQ(form.lblUserAggroPercentile.Caption, c.aggression);
    EXPECT_EQ(form.lblUserLimpPercentile.Caption, "---");
    EXPECT_EQ(form.lblBlindLevelCountdown.Caption, c.nextLevel);
    EXPECT_EQ(form.lblTurboBlindsInUse.Visible, c.turboShown);
  }
}

TEST_F(TableWindow, PersonalityWordsAndWhereTheyShow) {
  struct WordCase {
    std::string personality;
    int32_t trait;
    std::string word;
  };
  // A trait of 100 makes an aggressive player "Super-Aggressive". A trait of 0 makes Tough "Tough
  // Rock" and Dead Money "Rock". The other trait values keep the plain name.
  for (const WordCase& c : std::vector<WordCase>{{"Aggressive", 100, "Super-Aggressive"},
                                                 {"Aggressive", 0, "Aggressive"},
                                                 {"Tough", 0, "Tough Rock"},
                                                 {"Tough", 30, "Tough"},
                                                 {"Dead Money", 0, "Rock"},
                                                 {"Dead Money", 40, "Dead Money"}}) {
    EXPECT_EQ(PersonalityDisplayWord(c.personality, c.trait), c.word);
  }
  SeatEvent(3);
  udtPreferences.booAlwaysDisplayAIPersonality = true;
  udtPreferences.booAllowAIPersonalityPeeking = true;
  // With the permanent display, peeking and GM mode all on, seat 2's personality label is expected
  // to carry the aggression tooltip.
  booGMMode = true;
  TableForm& form = LoadTable();
  EXPECT_EQ(form.lblPlayerPersonality[2].Caption, "Tough");
  EXPECT_EQ(form.lblPlayerPersonality[2].ToolTipText, "Aggro Gene: 50");
  EXPECT_TRUE(form.lblPlayerPersonality[2].Visible);
  EXPECT_EQ(form.lblPlayerName[2].ToolTipText, "") << "the permanent display wins";

  // The same event is loaded again with only the permanent display off. The personality then moves
  // into the name label's tooltip, and the human's seat reads "Human Player (you)".
  frmTable.Reset();
  udtPreferences.booAlwaysDisplayAIPersonality = false;
  TableForm& peeking = LoadTable();
  EXPECT_FALSE(peeking.lblPlayerPersonality[2].Visible);
  EXPECT_EQ(peeking.lblPlayerName[2].ToolTipText, "Tough");
  EXPECT_EQ(peeking.lblPlayerName[1].ToolTipText, "Human Player (you)");
}

TEST_F(TableWindow, TheStartCommandDrawsForTheButton) {
  SeatEvent(3);
  TableForm& form = LoadTable();
  form.Show();
  // Seat 1 draws 2c; seat 2 first hits 2c again and draws As; seat 3 draws Ks.
  ScriptRnd({0.0, 0.0, 51.5 / 52, 47.5 / 52});
  Click(form.cmdStartGame);

  ASSERT_EQ(dialogs_->Shown().size(), 1u);
  EXPECT_EQ(dialogs_->Shown()[0].title, "Dealer");
  EXPECT_EQ(dialogs_->Shown()[0].prompt, "Player 2 wins the button with the Ace of Spades.");
  EXPECT_EQ(udtTables[1].lngButtonSeat, 2);
  EXPECT_EQ(form.imgDealerButton.Left, 310) << "seat 2 of 3 sits at chair 5";
  // The winning card stays marked dealt in udtCards after the draw.
  EXPECT_TRUE(udtCards[static_cast<size_t>(CardNo("As"))].booDealt);
  EXPECT_FALSE(form.img1stFaceUpCard[1].Visible) << "the drawn cards are cleared";
  EXPECT_FALSE(form.cmdStartGame.Visible);
  EXPECT_TRUE(form.Enabled);
  EXPECT_TRUE(form.cmdDeal.Enabled);
  EXPECT_FALSE(form.timerHeroAndroidSittingIn.Enabled);
  // Three sounds play, one per seat, so seat 2's repeated 2c draw adds no sound.
  EXPECT_EQ(std::count(sounds_->Played().begin(), sounds_->Played().end(), "BOARDCARDSBEINGDEALT"),
            3);
}

TEST_F(TableWindow, FunctionKeys) {
  struct KeyCase {
    const char* name;
    std::string gameType;
    bool betweenHands;
    int32_t key, stack, handsDealt;
    int32_t stackAfter, buyInAfter, archives;
  };
  // Each case lists the game type, whether play is between hands, the key, the stack and hands
  // dealt, then the expected stack, buy-in and archive count. F3 tops a short cash stack up to
  // 1,500 and adds the 900 chips to the buy-in: 500 + 900 = 1,400. F4 archives only after at least
  // one hand has been dealt. Both keys do nothing during a hand.
  const std::vector<KeyCase> cases = {
      {"F3 tops a short cash stack up", "Cash Game", true, vbKeyF3, 600, 5, 1500, 1400, 0},
      {"F3 with the full stack", "Cash Game", true, vbKeyF3, 1500, 5, 1500, 500, 0},
      {"F3 in a tournament", "Tournament", true, vbKeyF3, 600, 5, 600, 500, 0},
      {"F3 during a hand", "Cash Game", false, vbKeyF3, 600, 5, 600, 500, 0},
      {"F4 archives the hand", "Tournament", true, vbKeyF4, 600, 5, 600, 500, 1},
      {"F4 before the first hand", "Tournament", true, vbKeyF4, 600, 0, 600, 500, 0},
      {"F4 during a hand", "Tournament", false, vbKeyF4, 600, 5, 600, 500, 0},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    frmTable.Reset();
    SeatEvent(4, c.gameType);
    udtEvent.lngBuyIn = 500;
    udtEvent.lngHandsDealt = c.handsDealt;
    udtTables[1].lngStacks[1] = c.stack;
    int32_t refreshes = 0;
    SetTableWindowHooks({.refreshSeatLabels = [&] { ++refreshes; },
                         .showMainScreen = nullptr,
                         .endProgram = nullptr,
                         .settledBefore = nullptr,
                         .settleBeforeQuit = nullptr});
    TableForm& form = LoadTable();
    int32_t archives = 0;
    form.cmdArchiveHand.Click = [&] { ++archives; };
    // The enabled state of the game-options button is what marks the window as being between
    // hands.
    form.cmdShowGameOptions.Enabled = c.betweenHands;
    PressKey(form, c.key);
    EXPECT_EQ(udtTables[1].lngStacks[1], c.stackAfter);
    EXPECT_EQ(udtEvent.lngBuyIn, c.buyInAfter);
    // The seat labels are refreshed only when the key changed the stack.
    EXPECT_EQ(refreshes, c.stackAfter != c.stack ? 1 : 0);
    EXPECT_EQ(archives, c.archives);
  }
}

TEST_F(TableWindow, ClosingDuringADealIsRefusedAndKeepsTheHandsDisplay) {
  SeatEvent(4);
  TableForm& form = LoadTable();
  form.Show();
  bool closed = true;
  // The handler runs as the deal itself, so CloseWindow is called while the deal is running, with
  // chips and a card just drawn.
  SetDealHandler([&] {
    DrawSeatChipStack(2, 100);
    form.img1stFaceUpCard[3].Picture = "Little-As";
    form.img1stFaceUpCard[3].Visible = true;
    closed = CloseWindow(form);
  });
  form.cmdDeal.Enabled = true;
  Click(form.cmdDeal);

  // The close is refused with one Dealer box that has only an OK button. The window stays loaded
  // with the hand's chips and card still shown, and the deal has finished by the time Click
  // returns.
  EXPECT_FALSE(closed);
  EXPECT_TRUE(form.Loaded());
  ASSERT_EQ(dialogs_->Shown().size(), 1u);
  EXPECT_EQ(dialogs_->Shown()[0].title, "Dealer");
  EXPECT_EQ(dialogs_->Shown()[0].buttons, vbOKOnly);
  EXPECT_TRUE(form.imgSeat2ChipGraphics[1].Visible);
  EXPECT_TRUE(form.img1stFaceUpCard[3].Visible);
  EXPECT_FALSE(DealIsRunning());
}

TEST_F(TableWindow, ClosingBetweenHandsAsksToQuit) {
  for (VbMsgBoxResult answer : {vbYes, vbNo, vbCancel}) {
    SCOPED_TRACE(answer);
    frmTable.Reset();
    // The dialogs are made new for each answer, so Shown() holds only this case's question.
    dialogs_.reset();
    dialogs_.emplace();
    dialogs_->Answer(answer);
    udtEvent.booLeaveTable = false;
    SeatEvent(4);
    int32_t mainScreens = 0;
    SetTableWindowHooks({.refreshSeatLabels = nullptr,
                         .showMainScreen = [&] { ++mainScreens; },
                         .endProgram = nullptr,
                         .settledBefore = nullptr,
                         .settleBeforeQuit = nullptr});
    TableForm& form = LoadTable();
    form.Show();
    form.Top = 3000;
    form.Left = 4500;
    // Chips are drawn before closing so the check can see the table was cleared before the quit
    // question.
    DrawSeatChipStack(2, 100);
    const bool closed = CloseWindow(form);

    ASSERT_EQ(dialogs_->Shown().size(), 1u);
    EXPECT_EQ(dialogs_->Shown()[0].title, "Confirm Quit");
    EXPECT_EQ(dialogs_->Shown()[0].buttons, vbYesNoCancel);
    EXPECT_FALSE(form.imgSeat2ChipGraphics[1].Visible) << "the table is cleared first";
    // Only Yes closes the window. It also sets booLeaveTable, shows the main screen once and
    // stores the window's position in the event.
    EXPECT_EQ(closed, answer == vbYes);
    EXPECT_EQ(udtEvent.booLeaveTable, answer == vbYes);
    EXPECT_EQ(mainScreens, answer == vbYes ? 1 : 0);
    if (answer == vbYes) {
      EXPECT_EQ(udtEvent.lngWindowTop, 3000);
      EXPECT_EQ(udtEvent.lngWindowLeft, 4500);
    }
  }
}

TEST_F(TableWindow, TimersDealOnlyBetweenHandsAndSpaceTheAmbience) {
  SeatEvent(4);
  TableForm& form = LoadTable();
  int32_t deals = 0;
  SetDealHandler([&] { ++deals; });
  form.timerHeroAndroidSittingIn.Enabled = true;
  // The first tick finds the deal button disabled from load, so it must not deal. Only the second
  // tick, with the button enabled, deals.
  Tick(form.timerHeroAndroidSittingIn);
  form.cmdDeal.Enabled = true;
  Tick(form.timerHeroAndroidSittingIn);
  EXPECT_EQ(deals, 1);

  form.timerNatureCalls.Enabled = true;
  // Two second rolls are tried, the lowest and very nearly the highest. Each time, the next
  // interval must fall between 15,000 and 29,999 ms.
  for (double roll : {0.0, 0.99999999}) {
    ScriptRnd({0.5, roll});  // the first roll picks the bird
    Tick(form.timerNatureCalls);
    EXPECT_GE(form.timerNatureCalls.Interval, 15000);
    EXPECT_LE(form.timerNatureCalls.Interval, 29999);
  }
  // The loop's last roll, 0.99999999, is expected to give exactly the top of the range.
  EXPECT_EQ(form.timerNatureCalls.Interval, 29999);
}

TEST_F(TableWindow, TheStartButtonsHelpShowsWhileTheRightButtonIsHeld) {
  SeatEvent(4);
  TableForm& form = LoadTable();
  form.Show();
  // Holding the right button shows the help box at a fixed spot, with the box, text and background
  // heights sized for the start button's help.
  MouseDown(form.cmdStartGame, vbRightButton);
  EXPECT_TRUE(form.picHelpTextBox.Visible);
  EXPECT_EQ(form.picHelpTextBox.Left, 250);
  EXPECT_EQ(form.picHelpTextBox.Top, 255);
  EXPECT_EQ(form.picHelpTextBox.Height, 82);
  EXPECT_EQ(form.txtHelpText.Height, 47);
  EXPECT_EQ(form.lblHelpTextBackground.Height, 66);
  // Releasing the right button hides the box and empties its text, so no old help shows next time.
  MouseUp(form.cmdStartGame, vbRightButton);
  EXPECT_FALSE(form.picHelpTextBox.Visible);
  EXPECT_EQ(form.txtHelpText.Text, "");
}

}  // namespace
}  // namespace velmora
