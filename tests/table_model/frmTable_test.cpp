/*
 * Checks the table window exactly as it is built, before any Load: window properties, the full set
 * of named controls and their kinds, control array bounds, positions, captions, containers, and
 * the starting visible and enabled states. The helpers Elements, Find and CaptionOf read controls
 * generically through Controls() by name and index, so the tables of expected values don't depend
 * on typed members. CheckSpots compares a list of Spot rows against the form. Most tests build a
 * local TableForm. Only the last test uses the shared frmTable instance, and it resets that
 * instance before and after.
 */
#include "table/model/frmTable.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/runtime.h"

namespace velmora {
namespace {

using Kind = ControlKind;

// Every element of the form registered under `name`, by Index.
std::map<int32_t, Control*> Elements(const Form& form, const std::string& name) {
  // Elements are keyed by Index, so the map orders them by index and begin and rbegin give an
  // array's bounds. Two controls with the same name and index keep only the later one.
  std::map<int32_t, Control*> found;
  for (Control* c : form.Controls()) {
    if (c->Name == name) found[c->Index] = c;
  }
  return found;
}

// Returns nullptr when no control of that name has that index. The default of -1 is the index the
// tests use for plain, non-array controls.
Control* Find(const Form& form, const std::string& name, int32_t index = -1) {
  auto all = Elements(form, name);
  auto it = all.find(index);
  return it == all.end() ? nullptr : it->second;
}

// Reads the Caption of labels, buttons, check boxes and frames, and the Text of text boxes. Every
// other kind gives an empty string, so Spot rows for images, pictures and similar controls expect
// "".
std::string CaptionOf(const Control& c) {
  if (auto* l = dynamic_cast<const Label*>(&c)) return l->Caption;
  if (auto* b = dynamic_cast<const CommandButton*>(&c)) return b->Caption;
  if (auto* k = dynamic_cast<const CheckBox*>(&c)) return k->Caption;
  if (auto* f = dynamic_cast<const Frame*>(&c)) return f->Caption;
  if (auto* t = dynamic_cast<const TextBox*>(&c)) return t->Text;
  return "";
}

// A newly built form has its definition's properties but is not yet loaded.
TEST(TableForm, WindowDefinition) {
  TableForm form;
  EXPECT_EQ(form.Name, "frmTable");
  EXPECT_EQ(form.Caption, "Tournament Structure");
  EXPECT_EQ(form.BorderStyle, vbFormFixedSingle);
  EXPECT_TRUE(form.KeyPreview);
  EXPECT_EQ(form.BackColor, RGB(224, 224, 224));
  EXPECT_EQ(form.ScaleWidth, 794);
  EXPECT_EQ(form.ScaleHeight, 568);
  EXPECT_FALSE(form.Loaded());
}

// Every control that the window's code reads or writes, by name and kind. The set is
// exact: a control missing, misnamed or of the wrong kind fails here.
TEST(TableForm, HasEveryNamedControlOfItsKind) {
  // clang-format off
  const std::vector<std::pair<Kind, std::vector<std::string>>> byKind = {
      {Kind::Label, {
          "lblPlayerName", "lblStackSize", "lblPlayerPersonality", "lblTextHandOutcome",
          "lblTotalPot", "lblPotOdds", "lblRake", "lblDisplaySlideBettingBar",
          "lblLeaderboard1st", "lblLeaderboard2nd", "lblLeaderboard3rd", "lblFirstPlaceName",
          "lblSecondPlaceName", "lblThirdPlaceName", "lblFirstPlaceChipstack",
          "lblSecondPlaceChipstack", "lblThirdPlaceChipstack", "labelUserHandsPlayed",
          "labelUserAggroPercentile", "labelUserLimpPercentile", "labelFoldedBestHand",
          "lblUserHandsPlayed", "lblUserAggroPercentile", "lblUserLimpPercentile",
          "lblFoldedBestHand", "labelTotalHands", "labelPlayersRemaining", "labelCurrentStanding",
          "labelBlindLevelCountdown", "lblTotalHands", "lblPlayersRemaining",
          "lblCurrentStanding", "lblBlindLevelCountdown", "lblTurboBlindsInUse",
          "lblDisplayPrizePool", "lblStructureView", "lblHandRankings",
          "labelUserSetDecisionTimer", "labelAIDelay", "labelDMPercentile", "lblDMPercentile",
          "label2ndDataSlot", "lbl2ndDataSlot", "label3rdDataSlot", "lbl3rdDataSlot",
          "lblHelpTextBackground", "lblGuideTextLogicDescription", "lblBoardObsLegend",
          "lblMagnifiedPotData", "cmdFirstBetPercentileOfPot", "lblTestingTotalPlayers",
          "lblTestingTotalChips"}},
      {Kind::Image, {
          "imgDealtCards", "imgFoldedCards", "img1stFaceUpCard", "img2ndFaceUpCard",
          "imgCheckmark", "imgSeat1ChipGraphics", "imgSeat2ChipGraphics", "imgSeat3ChipGraphics",
          "imgSeat4ChipGraphics", "imgSeat5ChipGraphics", "imgSeat6ChipGraphics",
          "imgSeat7ChipGraphics", "imgSeat8ChipGraphics", "imgSeat9ChipGraphics",
          "imgSeat10ChipGraphics", "imgHumanCardsShown", "imgBoardCards", "imgPotChipGraphics",
          "imgDealerButton", "imgStationaryDeckGraphic", "imgFlyingCardGraphic",
          "imgRabbitCamCard", "imgBoardObsHelpBox"}},
      {Kind::CommandButton, {
          "cmdSidepotAcknowledge", "cmdStartGame", "cmdShowGameOptions", "cmdZip", "cmdDeal",
          "Command1", "cmdFoldOrCheck", "Command2", "cmdBetOrCall", "cmdRaiseMinimum",
          "cmdBetPot", "cmd8", "cmdAllIn", "cmdReview", "cmdOfficeMagician", "cmdRabbitCam",
          "cmdBetSliderBarAmount", "cmdQuit", "cmdChangePreferences", "cmdCashout", "cmdRebuy",
          "cmdArchiveHand", "cmdSaveSession", "cmdCancel", "cmdUpdatePreferenceChanges",
          "cmdAdviseUserBlindsGoingUp", "cmdShowGMNotes"}},
      {Kind::Shape, {
          "shpObserverFlushDanger", "shpObserverStraightDanger", "shpObserverPairedBoard"}},
      {Kind::PictureBox, {
          "picSliderBet", "picGameOptionsBox", "picHelpTextBox", "picGuideTextLogicDescription",
          "picBoardObsHelpBox", "picInteriorBoardObsHelpBox", "txtMagnifiedPotData"}},
      {Kind::TextBox, {
          "txtSliderBetAmount", "txtLeaderboardData", "txtUserSetDecisionTimer", "txtAIDelay",
          "txtHelpText", "txtGMRunningNotes"}},
      {Kind::UpDown, {
          "updSliderUpDownBBTicks", "updSliderUpDownSmallTicks", "updSliderUpDownSingleTicks"}},
      {Kind::Slider, {
          "sldSliderBet"}},
      {Kind::Frame, {
          "fraLeaderboard", "fraPreferencePanel", "fraGeneralPreferences",
          "fraHandicappingOptions", "fraGameStudyOptions", "fraCashGames", "fraDelayTimes"}},
      {Kind::ProgressBar, {
          "prbDecisionTimer"}},
      {Kind::Grid, {
          "flxResultSummaryDisplay"}},
      {Kind::CheckBox, {
          "chkZipToEndWhenFolded", "chkWarnOnZippingBigHands", "chkAdviseWhenEmptySeatsFilled",
          "chkAdviseWhenBlindsGoUp", "chkAdviseOnNPCChipPurchases", "chkShowDealAnimation",
          "chkShowAllSidepotAction", "chkEnableOfficeMagician", "chkDisableHistoryTracking",
          "chkTurboBlinds", "chkAllowAIPersonalityPeeking", "chkAlwaysDisplayAIPersonalities",
          "chkAllowPeekingAtAICards", "chkActivateRabbitCam", "chkNeverIncreaseAntesBlinds",
          "chkNeverGoBroke", "chkStartingHandGuide", "chkAllowReviewOfStartingHands",
          "chkHideHumanCards", "chkActivateBoardObserver", "chkDisplayPotOdds",
          "chkShowAllWinningHands", "chkUseDecisionTimerOnHand", "chkAIRealismDelay",
          "chkRakeThePot"}},
      {Kind::Timer, {
          "timerSeat", "timerHeroAndroidSittingIn", "timerNatureCalls"}},
  };
  // clang-format on
  std::map<std::string, Kind> expected;
  // The list is turned into a name-to-kind map; a name listed under two kinds would keep the later
  // one. Kinds go by the list and not by the name's prefix: cmdFirstBetPercentileOfPot is a Label
  // and txtMagnifiedPotData is a PictureBox.
  for (const auto& [kind, names] : byKind) {
    for (const std::string& name : names) expected[name] = kind;
  }
  TableForm form;
  std::map<std::string, std::set<Kind>> actual;
  // Kinds are collected into a set per name, so a control array whose elements differ in kind
  // shows more than one kind and fails the equality below.
  for (Control* c : form.Controls()) actual[c->Name].insert(c->Kind());
  for (const auto& [name, kind] : expected) {
    // A missing name stops the test at once, since its kind can't be compared.
    ASSERT_TRUE(actual.count(name)) << name << " is missing";
    EXPECT_EQ(actual[name], std::set<Kind>{kind}) << name;
  }
  // The reverse check: any control on the form that is not in the list fails, which is what makes
  // the set exact.
  for (const auto& [name, kinds] : actual) {
    EXPECT_TRUE(expected.count(name)) << name << " is not expected";
  }
}

// Each array must run from `first` to `last` with no gaps. lblPlayerPersonality starts at 2, so
// seat 1 has no element. Several single controls are arrays with one element at index 0.
TEST(TableForm, ControlArraysHaveTheirBounds) {
  struct Case {
    std::string name;
    int32_t first, last;
  };
  const std::vector<Case> cases = {
      {"lblPlayerName", 1, 10},
      {"lblStackSize", 1, 10},
      {"lblPlayerPersonality", 2, 10},
      {"imgDealtCards", 1, 10},
      {"imgFoldedCards", 1, 10},
      {"img1stFaceUpCard", 1, 10},
      {"img2ndFaceUpCard", 1, 10},
      {"imgCheckmark", 1, 10},
      {"imgHumanCardsShown", 1, 2},
      {"imgBoardCards", 1, 5},
      {"imgPotChipGraphics", 0, 0},
      {"imgFlyingCardGraphic", 0, 0},
      {"imgSeat1ChipGraphics", 0, 0},
      {"imgSeat10ChipGraphics", 0, 0},
      {"timerSeat", 0, 0},
      {"lblBoardObsLegend", 1, 7},
  };
  TableForm form;
  for (const Case& c : cases) {
    auto elements = Elements(form, c.name);
    ASSERT_FALSE(elements.empty()) << c.name;
    EXPECT_EQ(elements.begin()->first, c.first) << c.name;
    EXPECT_EQ(elements.rbegin()->first, c.last) << c.name;
    // With both bounds already checked, the count rules out gaps. For example, indexes 1 to 5 must
    // number exactly 5.
    EXPECT_EQ(static_cast<int32_t>(elements.size()), c.last - c.first + 1) << c.name;
    for (const auto& [index, control] : elements) {
      // Each element, even the sole element of a one-element array, must report that it belongs to
      // an array.
      EXPECT_NE(control->Array(), nullptr) << c.name << "(" << index << ")";
    }
  }
}

// Seats 1 to 10 map to the ten per-seat chip arrays by name. Seats 0, 11 and -1 must throw the
// subscript-out-of-range runtime error. If no error is thrown, ADD_FAILURE records that seat.
TEST(TableForm, SeatChipGraphicsAddressesTheArrayOfEachSeat) {
  TableForm form;
  for (int32_t seat = 1; seat <= 10; ++seat) {
    EXPECT_EQ(form.SeatChipGraphics(seat).Name(),
              "imgSeat" + std::to_string(seat) + "ChipGraphics");
  }
  for (int32_t seat : {0, 11, -1}) {
    try {
      form.SeatChipGraphics(seat);
      ADD_FAILURE() << seat;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), errSubscriptOutOfRange);
    }
  }
}

// One expected control: name, array index (-1 for a plain control), geometry, Visible, Enabled,
// and the text that CaptionOf reads.
struct Spot {
  std::string name;
  int32_t index;
  int32_t left, top, width, height;
  bool visible, enabled;
  std::string caption;
};

// A failed ASSERT here returns from this helper only. A missing control ends the checks of this
// call, but the calling test goes on.
void CheckSpots(const Form& form, const std::vector<Spot>& spots) {
  for (const Spot& s : spots) {
    const std::string where = s.name + "(" + std::to_string(s.index) + ")";
    Control* c = Find(form, s.name, s.index);
    ASSERT_NE(c, nullptr) << where;
    EXPECT_EQ(c->Left, s.left) << where;
    EXPECT_EQ(c->Top, s.top) << where;
    EXPECT_EQ(c->Width, s.width) << where;
    EXPECT_EQ(c->Height, s.height) << where;
    EXPECT_EQ(c->Visible, s.visible) << where;
    EXPECT_EQ(c->Enabled, s.enabled) << where;
    EXPECT_EQ(CaptionOf(*c), s.caption) << where;
  }
}

TEST(TableForm, SeatControlsStandAtTheirChairs) {
  TableForm form;
  // Seat 1 is at the bottom of the table near the command bar, and seat 6 is at the top.
  CheckSpots(form, {
                       {"lblPlayerName", 1, 363, 420, 66, 16, true, true, ""},
                       {"lblStackSize", 1, 363, 435, 66, 16, true, true, ""},
                       {"lblPlayerName", 6, 366, 40, 65, 16, false, false, ""},
                       {"lblStackSize", 9, 715, 329, 65, 16, false, false, ""},
                       {"lblPlayerPersonality", 2, 201, 393, 24, 10, false, false, ""},
                       {"lblPlayerPersonality", 10, 572, 393, 24, 10, false, false, ""},
                       {"imgDealtCards", 1, 378, 331, 34, 22, false, false, ""},
                       {"imgDealtCards", 6, 385, 115, 29, 13, false, false, ""},
                       {"imgFoldedCards", 2, 275, 265, 61, 27, false, true, ""},
                       {"imgFoldedCards", 6, 379, 153, 41, 14, false, true, ""},
                       {"img1stFaceUpCard", 1, 365, 300, 42, 57, false, false, ""},
                       {"img1stFaceUpCard", 2, 203, 275, 42, 59, false, false, ""},
                       {"img2ndFaceUpCard", 10, 542, 276, 42, 59, false, false, ""},
                       {"img2ndFaceUpCard", 9, 677, 236, 42, 57, false, false, ""},
                       {"imgCheckmark", 4, 118, 165, 24, 24, false, false, ""},
                       {"imgSeat1ChipGraphics", 0, 383, 305, 24, 18, false, true, ""},
                       {"imgSeat6ChipGraphics", 0, 388, 130, 24, 18, false, true, ""},
                       {"imgSeat8ChipGraphics", 0, 633, 175, 24, 18, false, true, ""},
                       {"imgSeat10ChipGraphics", 0, 503, 295, 24, 18, false, true, ""},
                       {"imgHumanCardsShown", 1, 348, 330, 66, 89, false, false, ""},
                       {"imgHumanCardsShown", 2, 378, 330, 66, 89, false, false, ""},
                   });
}

// Only the user's name and stack show; every other seat element is hidden, and all but the
// folded cards and chip anchors are disabled too.
TEST(TableForm, OnlyTheUsersSeatLabelsShowBeforeLoading) {
  // Seat 1 is the user's seat: its name is visible and its stack label enabled. Every other seat
  // has both off.
  TableForm form;
  for (int32_t seat = 1; seat <= 10; ++seat) {
    const bool user = seat == 1;
    EXPECT_EQ(form.lblPlayerName[seat].Visible, user) << seat;
    EXPECT_EQ(form.lblStackSize[seat].Enabled, user) << seat;
    for (auto* array : {&form.imgDealtCards, &form.img1stFaceUpCard, &form.img2ndFaceUpCard,
                        &form.imgCheckmark}) {
      EXPECT_FALSE((*array)[seat].Visible) << array->Name() << seat;
      EXPECT_FALSE((*array)[seat].Enabled) << array->Name() << seat;
    }
    EXPECT_FALSE(form.imgFoldedCards[seat].Visible) << seat;
    // Each seat's chip graphic is the sole element, at index 0, of that seat's own array.
    EXPECT_FALSE(form.SeatChipGraphics(seat)[0].Visible) << seat;
  }
}

TEST(TableForm, CentreAndCommandBar) {
  TableForm form;
  // The command bar sits at top 455, and each button overlaps the one before it by one unit. For
  // example, cmdShowGameOptions at 0 with width 26 puts cmdZip at 25, and 25 + 56 - 1 puts cmdDeal
  // at 80. The bar is visible but disabled until the game enables it.
  CheckSpots(form, {
                       {"imgBoardCards", 1, 278, 180, 42, 57, true, true, ""},
                       {"imgBoardCards", 5, 478, 180, 42, 57, true, true, ""},
                       {"imgPotChipGraphics", 0, 368, 244, 24, 18, false, true, ""},
                       {"imgDealerButton", -1, 410, 248, 32, 25, true, true, ""},
                       {"imgStationaryDeckGraphic", -1, 545, 0, 29, 25, false, true, ""},
                       {"imgFlyingCardGraphic", 0, 505, 0, 30, 21, false, true, ""},
                       {"lblTextHandOutcome", -1, 268, 376, 257, 41, false, false,
                        "*** Hand outcome text line ***"},
                       {"lblTotalPot", -1, 449, 396, 121, 12, false, false, ""},
                       {"lblPotOdds", -1, 449, 408, 121, 12, false, false, ""},
                       {"lblRake", -1, 273, 440, 51, 12, false, false, ""},
                       {"cmdSidepotAcknowledge", -1, 358, 270, 76, 25, false, false, "Sidepot"},
                       {"imgRabbitCamCard", -1, 283, 330, 42, 57, false, false, ""},
                       {"imgBoardObsHelpBox", -1, 535, 175, 12, 12, false, false, ""},
                       {"cmdStartGame", -1, 273, 355, 251, 36, false, false, "Start Tournament"},
                       {"cmdShowGameOptions", -1, 0, 455, 26, 29, true, false, "*"},
                       {"cmdZip", -1, 25, 455, 56, 29, true, false, "&Zip"},
                       {"cmdDeal", -1, 80, 455, 56, 29, true, false, "&Deal"},
                       {"Command1", -1, 135, 455, 26, 29, true, false, ""},
                       {"cmdFoldOrCheck", -1, 160, 455, 86, 29, true, false, "Fold/Check"},
                       {"Command2", -1, 245, 455, 26, 29, true, false, ""},
                       {"cmdBetOrCall", -1, 270, 455, 126, 29, true, false, "Call/Bet"},
                       {"cmdRaiseMinimum", -1, 395, 455, 126, 29, true, false, "Raise Minimum"},
                       {"cmdBetPot", -1, 520, 455, 96, 29, true, false, "Bet &Pot"},
                       {"cmd8", -1, 615, 455, 26, 29, true, false, ""},
                       {"cmdAllIn", -1, 640, 455, 66, 29, true, false, "&All-in"},
                       {"cmdReview", -1, 705, 455, 96, 29, true, false, "Review"},
                       {"cmdOfficeMagician", -1, 218, 430, 26, 21, false, false, ""},
                       {"cmdRabbitCam", -1, 243, 430, 26, 21, false, false, ""},
                       {"picSliderBet", -1, 440, 425, 350, 31, false, false, ""},
                       {"lblDisplaySlideBettingBar", -1, 570, 435, 206, 16, true, false,
                        "(Place cursor over this area for Betting Bar)"},
                   });
  // The three board observer marks start hidden.
  for (Shape* s : {&form.shpObserverPairedBoard, &form.shpObserverFlushDanger,
                   &form.shpObserverStraightDanger}) {
    EXPECT_FALSE(s->Visible) << s->Name;
  }
  EXPECT_EQ(form.lblTextHandOutcome.Alignment, vbCenter);
  EXPECT_EQ(form.cmdReview.ToolTipText,
            "Review action brings up textbox of all actison until now.  Review hand shows all "
            "AI hands preflop.");
  EXPECT_EQ(form.cmdReview.Font.Name, "Small Fonts");
  EXPECT_EQ(form.cmdReview.Font.Size, 6.75);
  EXPECT_EQ(form.cmdRabbitCam.ToolTipText, "Rabbit Cam");
  EXPECT_EQ(form.cmdBetSliderBarAmount.Caption, "Bet");
  EXPECT_TRUE(form.txtSliderBetAmount.Locked);
}

TEST(TableForm, InformationPanel) {
  TableForm form;
  // The leaderboard frame and the result grid show at the bottom left and bottom right. The
  // leaderboard text, decision timer and turbo label start hidden and disabled.
  CheckSpots(form, {
                       {"fraLeaderboard", -1, 15, 488, 196, 66, true, true, "Leaderboard"},
                       {"txtLeaderboardData", -1, 5, 345, 150, 107, false, false, ""},
                       {"prbDecisionTimer", -1, 15, 552, 196, 11, false, false, ""},
                       {"lblTurboBlindsInUse", -1, 400, 552, 31, 12, false, false, "(Turbo)"},
                       {"flxResultSummaryDisplay", -1, 480, 491, 305, 64, true, true, ""},
                   });
  // Pairs each statistic's caption label with its value label; both share one row's top.
  struct Statistic {
    Label& caption;
    Label& value;
    int32_t captionLeft, valueLeft, top;
    std::string text;
  };
  // Two columns of four rows, 15 units apart from top 494. Caption lefts are 225 and 351, and
  // value lefts are 318 and 445.
  const std::vector<Statistic> statistics = {
      {form.labelUserHandsPlayed, form.lblUserHandsPlayed, 225, 318, 494, "Hands Played:"},
      {form.labelUserAggroPercentile, form.lblUserAggroPercentile, 225, 318, 509,
       "Aggression Level:"},
      {form.labelUserLimpPercentile, form.lblUserLimpPercentile, 225, 318, 524, "Limp Frequency:"},
      {form.labelFoldedBestHand, form.lblFoldedBestHand, 225, 318, 539, "Folded Best Hand:"},
      {form.labelTotalHands, form.lblTotalHands, 351, 445, 494, "Hands Dealt:"},
      {form.labelPlayersRemaining, form.lblPlayersRemaining, 351, 445, 509, "Players Remaining:"},
      {form.labelCurrentStanding, form.lblCurrentStanding, 351, 445, 524, "Current Standing:"},
      {form.labelBlindLevelCountdown, form.lblBlindLevelCountdown, 351, 445, 539,
       "Next Blind Level:"},
  };
  for (const Statistic& s : statistics) {
    EXPECT_EQ(s.caption.Caption, s.text);
    EXPECT_EQ(s.caption.Left, s.captionLeft) << s.text;
    EXPECT_EQ(s.caption.Top, s.top) << s.text;
    // Every value starts as "---" until the game fills it in.
    EXPECT_EQ(s.value.Caption, "---") << s.text;
    EXPECT_EQ(s.value.Left, s.valueLeft) << s.text;
    EXPECT_EQ(s.value.Top, s.top) << s.text;
  }
  EXPECT_EQ(form.labelFoldedBestHand.ForeColor, RGB(255, 128, 0));

  const Grid& grid = form.flxResultSummaryDisplay;
  EXPECT_EQ(grid.Cols(), 4);
  // Four column headers separated by '|', one per column of the grid.
  EXPECT_EQ(grid.FormatString(),
            "^Hand    |<Winner             |<Pot size        |<Winning hand              ");

  EXPECT_EQ(form.lblDisplayPrizePool.Caption, "Prize Pool");
  // The prize pool link starts hidden, while the hand rankings link starts visible.
  EXPECT_FALSE(form.lblDisplayPrizePool.Visible);
  EXPECT_EQ(form.lblStructureView.Caption, "Structure");
  EXPECT_EQ(form.lblStructureView.Left, 605);
  EXPECT_EQ(form.lblHandRankings.Caption, "Hand Rankings");
  EXPECT_EQ(form.lblHandRankings.Left, 710);
  EXPECT_EQ(form.lblHandRankings.Top, 555);
  EXPECT_TRUE(form.lblHandRankings.Visible);
}

TEST(TableForm, ContainersHoldTheirControls) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"sldSliderBet", "picSliderBet"},
      {"txtSliderBetAmount", "picSliderBet"},
      {"updSliderUpDownBBTicks", "picSliderBet"},
      {"updSliderUpDownSmallTicks", "picSliderBet"},
      {"updSliderUpDownSingleTicks", "picSliderBet"},
      {"cmdBetSliderBarAmount", "picSliderBet"},
      {"lblLeaderboard2nd", "fraLeaderboard"},
      {"lblThirdPlaceName", "fraLeaderboard"},
      {"lblFirstPlaceChipstack", "fraLeaderboard"},
      {"cmdQuit", "picGameOptionsBox"},
      {"cmdCancel", "picGameOptionsBox"},
      {"fraGeneralPreferences", "fraPreferencePanel"},
      {"chkTurboBlinds", "fraGeneralPreferences"},
      {"chkNeverGoBroke", "fraHandicappingOptions"},
      {"chkAIRealismDelay", "fraGameStudyOptions"},
      {"chkRakeThePot", "fraCashGames"},
      {"txtAIDelay", "fraDelayTimes"},
      {"cmdUpdatePreferenceChanges", "fraPreferencePanel"},
      {"lbl3rdDataSlot", "fraPreferencePanel"},
      {"lblHelpTextBackground", "picHelpTextBox"},
      {"txtHelpText", "picHelpTextBox"},
      {"lblGuideTextLogicDescription", "picGuideTextLogicDescription"},
      {"picInteriorBoardObsHelpBox", "picBoardObsHelpBox"},
      {"lblMagnifiedPotData", "txtMagnifiedPotData"},
  };
  TableForm form;
  // Find uses its default index, so every child listed here must be a plain control, not an array
  // element.
  for (const auto& [child, container] : cases) {
    Control* c = Find(form, child);
    ASSERT_NE(c, nullptr) << child;
    ASSERT_NE(c->Container, nullptr) << child;
    EXPECT_EQ(c->Container->Name, container) << child;
  }
  // Each legend line sits in the interior help box, which in turn sits in the board observer help
  // box.
  for (Control* legend : form.lblBoardObsLegend.Elements()) {
    EXPECT_EQ(legend->Container, &form.picInteriorBoardObsHelpBox);
  }
  // A control placed directly on the form has no container.
  EXPECT_EQ(form.cmdDeal.Container, nullptr);
}

// The boxes that commands show are hidden, disabled and off the client area until then.
TEST(TableForm, BoxesWaitOutOfSight) {
  // Each box must be hidden and disabled and start at or beyond the right edge of the client area,
  // so it is out of sight until a command shows it.
  TableForm form;
  for (Control* box : std::initializer_list<Control*>{
           &form.picGameOptionsBox, &form.fraPreferencePanel, &form.picHelpTextBox,
           &form.picGuideTextLogicDescription, &form.picBoardObsHelpBox, &form.txtMagnifiedPotData,
           &form.cmdAdviseUserBlindsGoingUp}) {
    EXPECT_FALSE(box->Visible) << box->Name;
    EXPECT_FALSE(box->Enabled) << box->Name;
    EXPECT_GE(box->Left, form.ScaleWidth) << box->Name;
  }
  EXPECT_EQ(form.picGameOptionsBox.Width, 234);
  EXPECT_EQ(form.picGameOptionsBox.Height, 234);
  EXPECT_EQ(form.fraPreferencePanel.Width, 401);
  EXPECT_EQ(form.fraPreferencePanel.Height, 445);
  EXPECT_EQ(form.fraPreferencePanel.Caption, "");
  EXPECT_EQ(form.cmdAdviseUserBlindsGoingUp.Caption,
            "The Antes/Blinds Are Being Raised To: 0/10/20");

  // The help box keeps the proportions its show procedure gives it: box h + 35, panel h + 19.
  EXPECT_EQ(form.picHelpTextBox.Width, 302);
  EXPECT_EQ(form.picHelpTextBox.Height, form.txtHelpText.Height + 35);
  EXPECT_EQ(form.lblHelpTextBackground.Height, form.txtHelpText.Height + 19);
  // With the panel at 201, the text box is 182 high and the help box 217.
  EXPECT_EQ(form.lblHelpTextBackground.Height, 201);
  EXPECT_EQ(form.txtHelpText.Font.Size, 8.25);
  EXPECT_TRUE(form.txtHelpText.Font.Bold);
  EXPECT_TRUE(form.txtHelpText.Locked);
  EXPECT_TRUE(form.txtHelpText.MultiLine);
  EXPECT_EQ(form.txtHelpText.ForeColor, RGB(255, 255, 192));
}

TEST(TableForm, OptionsMenuButtons) {
  TableForm form;
  // The options buttons stack 30 units apart from top 10, so the last ends at 220, inside the
  // 234-high options box.
  CheckSpots(form,
             {
                 {"cmdQuit", -1, 10, 10, 211, 30, true, true, "Quit Game"},
                 {"cmdChangePreferences", -1, 10, 40, 211, 30, true, true, "Change Preferences"},
                 {"cmdCashout", -1, 10, 70, 211, 30, true, true, "Cash Out"},
                 {"cmdRebuy", -1, 10, 100, 211, 30, true, true, "Rebuy/Buy Chips"},
                 {"cmdArchiveHand", -1, 10, 130, 211, 30, true, true, "Archive Hand"},
                 {"cmdSaveSession", -1, 10, 160, 211, 30, true, true, "Save Game"},
                 {"cmdCancel", -1, 10, 190, 211, 30, true, true, "Return to Table"},
             });
  EXPECT_EQ(form.cmdSaveSession.Font.Name, "Arial");
  EXPECT_EQ(form.cmdSaveSession.Font.Size, 14.25);
}

TEST(TableForm, PreferencePanelBoxes) {
  TableForm form;
  const std::vector<std::pair<CheckBox*, std::string>> boxes = {
      {&form.chkZipToEndWhenFolded, "Zip when my hand is folded"},
      {&form.chkWarnOnZippingBigHands, "Warn on 'zipping' big hands"},
      {&form.chkTurboBlinds, "Turbo blinds (rise 50% faster)"},
      {&form.chkAlwaysDisplayAIPersonalities, "Always display AI personalities"},
      {&form.chkNeverIncreaseAntesBlinds, "Never increase blinds"},
      {&form.chkHideHumanCards, "Deal my cards face down"},
      {&form.chkAIRealismDelay, "Turn off AI realism"},
      {&form.chkRakeThePot, "Rake the pot."},
  };
  for (const auto& [box, caption] : boxes) EXPECT_EQ(box->Caption, caption);
  // Every check box on the form, found by kind, starts unchecked. The cast depends on the kind
  // check just before it.
  for (Control* c : form.Controls()) {
    if (c->Kind() == Kind::CheckBox) {
      EXPECT_EQ(static_cast<CheckBox*>(c)->Value(), vbUnchecked) << c->Name;
    }
  }
  // Boxes of one group stand one under the other, in the group's order.
  EXPECT_LT(form.chkZipToEndWhenFolded.Top, form.chkWarnOnZippingBigHands.Top);
  // The history-tracking box stands above the turbo box, and the turbo box must end within its
  // frame's height.
  EXPECT_LT(form.chkDisableHistoryTracking.Top, form.chkTurboBlinds.Top);
  EXPECT_LE(form.chkTurboBlinds.Top + form.chkTurboBlinds.Height,
            form.fraGeneralPreferences.Height);

  // Both delay fields start with text that fits their three-character limit.
  EXPECT_EQ(form.txtUserSetDecisionTimer.Text, "30");
  EXPECT_EQ(form.txtAIDelay.Text, ".7");
  for (TextBox* t : {&form.txtUserSetDecisionTimer, &form.txtAIDelay}) {
    EXPECT_EQ(t->MaxLength, 3) << t->Name;
    EXPECT_EQ(t->Alignment, vbCenter) << t->Name;
  }
  EXPECT_EQ(form.labelUserSetDecisionTimer.Caption, "Human decision timer (in seconds):");
  EXPECT_EQ(form.labelAIDelay.Caption, "AI Action Delay  (in seconds):");
  EXPECT_EQ(form.cmdUpdatePreferenceChanges.Caption, "Accept Current Options");
  EXPECT_EQ(form.cmdUpdatePreferenceChanges.BackColor, RGB(192, 255, 192));
  EXPECT_EQ(form.labelDMPercentile.Caption, "Dead Money Percentile:");
  EXPECT_TRUE(form.labelDMPercentile.Visible);
  EXPECT_EQ(form.fraPreferencePanel.BackColor, RGB(128, 128, 128));
  EXPECT_EQ(form.fraPreferencePanel.ForeColor, RGB(128, 0, 128));
  // The two spare data slots, with their captions, start hidden and disabled.
  for (Label* l : {&form.label2ndDataSlot, &form.lbl2ndDataSlot, &form.label3rdDataSlot,
                   &form.lbl3rdDataSlot}) {
    EXPECT_FALSE(l->Visible) << l->Name;
    EXPECT_FALSE(l->Enabled) << l->Name;
  }
}

TEST(TableForm, StudyBoxesAndDeveloperControls) {
  TableForm form;
  EXPECT_EQ(form.picGuideTextLogicDescription.Width, 246);
  EXPECT_EQ(form.picGuideTextLogicDescription.Height, 81);
  CheckSpots(form,
             {
                 {"lblGuideTextLogicDescription", -1, 5, 5, 231, 66, true, true, ""},
                 {"picInteriorBoardObsHelpBox", -1, 5, 5, 391, 141, true, true, ""},
                 {"lblBoardObsLegend", 1, 8, 5, 375, 14, true, true,
                  "Dotted purple: The board is paired at a rank of 9 or lower (lesser danger)."},
                 {"lblBoardObsLegend", 7, 8, 115, 375, 14, true, true,
                  "Solid yellow: Three cards to a HIGH Straight on board. Major Straight danger."},
                 {"cmdShowGMNotes", -1, 760, 5, 31, 16, false, false, "GM"},
                 {"lblTestingTotalPlayers", -1, 750, 25, 41, 16, false, false, ""},
                 {"lblTestingTotalChips", -1, 715, 45, 76, 16, false, false, ""},
             });
  EXPECT_EQ(form.lblBoardObsLegend[3].ForeColor, RGB(0, 255, 255));
  EXPECT_EQ(form.txtMagnifiedPotData.Height, 66);
  EXPECT_TRUE(form.lblMagnifiedPotData.AutoSize);
  EXPECT_EQ(form.lblMagnifiedPotData.Font.Size, 12);
  EXPECT_EQ(form.txtGMRunningNotes.Text, "Running GM Notes\r\n");
  EXPECT_FALSE(form.txtGMRunningNotes.Visible);
  EXPECT_EQ(form.cmdFirstBetPercentileOfPot.Caption, "First Bet Pot Percentile: ");
  EXPECT_FALSE(form.cmdFirstBetPercentileOfPot.Enabled);
}

TEST(TableForm, TimersWaitDisabled) {
  TableForm form;
  // timerSeat is a one-element array used through its index 0. All three timers have their
  // intervals set but start disabled.
  const std::vector<std::pair<TimerControl*, int32_t>> timers = {
      {&form.timerSeat[0], 10},
      {&form.timerHeroAndroidSittingIn, 500},
      {&form.timerNatureCalls, 5000},
  };
  for (const auto& [timer, interval] : timers) {
    EXPECT_EQ(timer->Interval, interval) << timer->Name;
    EXPECT_FALSE(timer->Enabled) << timer->Name;
  }
}

// The window's one instance comes back from its definition after an unload.
TEST(TableForm, InstanceIsBuiltAfreshAfterUnload) {
  // The shared instance is reset first, so state from another test can't reach this one.
  frmTable.Reset();
  frmTable->Load();
  frmTable->cmdDeal.Enabled = true;
  frmTable->lblTotalHands.Caption = "12";
  // After Unload, reading through the shared instance must give the definition's values again, not
  // the changes made while loaded.
  ASSERT_TRUE(frmTable->Unload());
  EXPECT_FALSE(frmTable->cmdDeal.Enabled);
  EXPECT_EQ(frmTable->lblTotalHands.Caption, "---");
  // Reset again so later tests start without a loaded shared table.
  frmTable.Reset();
}

}  // namespace
}  // namespace velmora
