// A save changed with its item count and checksum made to match still holds only values the
// program itself writes: a count or amount the event would run on out of range (and stick, or
// move chips the wrong way) is refused with its reason, and nothing is resumed.
#include <ostream>
#include <string>

#include "core/hand_history_owed.h"
#include "core/saved_session_state.h"
#include "core/saved_session_store.h"
#include "platform/forms/user_actions.h"
#include "tests/save_game/save_fixture.h"

namespace velmora {
namespace {

// Runs one parameterized check per damaged save: each RangeDamage case names the event type to
// launch, a function that edits the program's global running state, and text the refusal must
// contain. The test starts the program, launches that event, plays three hands and saves from the
// menu answering yes. It then applies the case's edit and writes the save with WriteUncheckedSave,
// so the file carries the edited values. After a restart it clicks resume with a No queued, then
// checks the message box text, that the queued answer was used, that no table form is loaded, and
// that the session items are unchanged.
struct RangeDamage {
  // Used both as the printed parameter and as the generated test name, so each must be unique and
  // made only of letters, digits and underscores, as gtest requires of test names.
  const char* name;
  int32_t option;      // the main screen's game type
  // A captureless lambda converts to this plain function pointer; it runs after the menu save and
  // before WriteUncheckedSave, so its edit is what reaches the file.
  void (*change)();    // the running state, saved with its count and checksum
  // Matched as a substring of the prompt, so it may be just the part of the sentence that differs
  // between cases.
  const char* reason;  // in the refusal
};

// gtest finds this overload for RangeDamage parameters, so failure output shows the case's name
// instead of a byte dump of the struct.
void PrintTo(const RangeDamage& d, std::ostream* os) {
  *os << d.name;
}

// Joins the save fixture's program driving with gtest's parameter access and adds no members of
// its own.
class OutOfRangeSaveTest : public SaveGameTest,
                           public ::testing::WithParamInterface<RangeDamage> {};

TEST_P(OutOfRangeSaveTest, IsRefusedWithItsReason) {
  const RangeDamage& d = GetParam();
  // Steps whose failure would make the later steps meaningless are wrapped, so a fatal failure
  // inside a fixture helper ends the test at that step.
  ASSERT_NO_FATAL_FAILURE(StartProgram(53));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(d.option));
  Play(3);
  // The menu save with Yes writes a genuine state first; the edit below changes the globals as
  // they stood at that save.
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
  d.change();
  // Writing straight after the edit makes the one changed field the case's only difference from
  // the state the program just saved.
  WriteUncheckedSave();
  ASSERT_NO_FATAL_FAILURE(RestartProgram(59));
  // Taken after the restart, so the snapshot is of the freshly started program; a refused resume
  // must leave every item as it was.
  const SavedItems stateBefore = CaptureSessionItems();

  dialogs_->Answer(vbNo);  // keep it after the refusal
  // The click itself must succeed; the refusal shows up only as a message box that the fixture
  // records and Boxes() reads back.
  ASSERT_TRUE(Click(frmMainSignUp->cmdResumeSavedGame));
  // Only the last box is checked, so boxes shown earlier during the click do not affect the
  // result.
  const MsgBoxCall& refusal = Boxes().back();
  EXPECT_EQ(refusal.title, "Cardroom Manager");
  EXPECT_NE(refusal.prompt.find("cannot be resumed: "), std::string::npos) << refusal.prompt;
  // Both prompt checks print the whole prompt on failure, so a wrong or missing reason can be read
  // straight from the output.
  EXPECT_NE(refusal.prompt.find(d.reason), std::string::npos) << refusal.prompt;
  // The No queued above must have been taken by a question during the refusal; an unused answer
  // means no box asked one.
  EXPECT_EQ(dialogs_->AnswersLeft(), 0u);
  // Either no table form at all or one that is not loaded counts as not resumed.
  EXPECT_FALSE(frmTable.Exists() && frmTable->Loaded());
  EXPECT_EQ(CaptureSessionItems(), stateBefore);
}

// Each Values entry becomes one test; the lambda at the end turns the case's name field into the
// test's name.
INSTANTIATE_TEST_SUITE_P(
    EveryCountTheEventRunsOn, OutOfRangeSaveTest,
    ::testing::Values(
        // A bust in an unlisted paid place would throw inside the outcome step.
        RangeDamage{"PlacesPaidBeyondThePayoutList", kSitAndGo,
                    [] {
                      // A places-paid count equal to the payout list's size must already be
                      // refused, so the accepted range ends below the list's size.
                      udtEvent.lngPlacesPaid =
                          static_cast<int32_t>(udtEvent.dblPayoutFractions.size());
                    },
                    "The saved game pays other places than its payout list holds."},
        RangeDamage{"PayoutShareAboveTheWhole", kSitAndGo,
                    [] { udtEvent.dblPayoutFractions.at(1) = 2.5; },
                    "has a payout share out of range"},
        // The blinds rise when the countdown reaches exactly 0.
        RangeDamage{"NoHandsPerLevel", kSitAndGo, [] { udtEvent.lngHandsPerBlindLevel = 0; },
                    "has a number of hands per blind level out of range"},
        RangeDamage{"NegativeCountdown", kSitAndGo, [] { udtEvent.lngHandsToNextBlindLevel = -1; },
                    "has a countdown to the next blind level out of range"},
        RangeDamage{"CountdownLongerThanALevel", kSitAndGo,
                    [] { udtEvent.lngHandsToNextBlindLevel = udtEvent.lngHandsPerBlindLevel + 1; },
                    "has a countdown to the next blind level out of range"},
        RangeDamage{"NegativeBlindOfTheLevelPlayed", kSitAndGo,
                    [] {
                      // The level's table entry and the current small blind are changed together,
                      // so the save still agrees with its level and the refusal comes from the
                      // negative value, not from a mismatch.
                      udtEvent.lngLevelSmallBlinds.at(static_cast<size_t>(udtEvent.lngBlindLevel)) =
                          -10;
                      udtEvent.lngSmallBlind = -10;
                    },
                    "has illegal blinds at level 1"},
        RangeDamage{"BlindsOtherThanTheLevels", kSitAndGo, [] { udtEvent.lngBigBlind += 1; },
                    "has other blinds than its level's"},
        RangeDamage{"LevelBeyondTheStructure", kSitAndGo,
                    [] {
                      // Only the level number is out of range: the current ante and blinds are
                      // copied from that level's entries, so they still match it.
                      udtEvent.lngBlindLevel = 49;
                      // The unchecked [] reads below need each level array to hold at least 50
                      // entries.
                      const size_t level = 49;
                      udtEvent.lngAnte = udtEvent.lngLevelAntes[level];
                      udtEvent.lngSmallBlind = udtEvent.lngLevelSmallBlinds[level];
                      udtEvent.lngBigBlind = udtEvent.lngLevelBigBlinds[level];
                    },
                    "plays a blind level beyond the end of its structure"},
        // A buy-back of no chips would bust the user again at every Deal.
        RangeDamage{"CashGameBuyBackOfNoChips", kCashGame, [] { udtEvent.lngStartingChips = 0; },
                    "has a starting stack out of range"},
        RangeDamage{"DeadMoneyAboveTheWhole", kSitAndGo,
                    [] { udtEvent.dblDeadMoneyPercentile = 1.5; },
                    "has a dead-money share out of range"},
        RangeDamage{"AggressionAboveAHundred", kSitAndGo,
                    [] { udtTables.at(1).lngAggroGenes[4] = 101; },
                    "has a player's aggression out of range at table 1"},
        RangeDamage{"DealtCardThatIsNoCard", kSitAndGo, [] { udtHand.lngDealtFirstCards[2] = 53; },
                    "has a dealt card that is no card"},
        RangeDamage{"NegativeHabitCount", kSitAndGo,
                    [] { udtHumanProfile.lngHumanLimpChances = -3; },
                    "has a negative count of the user's (lngHumanLimpChances)"},
        // Survivor's chips only change hands; a credit would fail the chip check later.
        RangeDamage{"SurvivorWithNeverGoBroke", kSurvivor,
                    [] { udtPreferences.booNeverGoBroke = true; },
                    "plays Survivor with Never-Go-Broke"},
        RangeDamage{"SurvivorWithStaticBlinds", kSurvivor,
                    [] { udtPreferences.booNeverIncreaseAntesBlinds = true; },
                    "keeps the blinds of a Survivor from rising"},
        // A negative blind would move chips from the pot to a stack.
        RangeDamage{"CashGameNegativeSmallBlind", kCashGame, [] { udtEvent.lngSmallBlind = -5; },
                    "has stakes that no game can post"},
        RangeDamage{"CashGameSmallBlindAboveTheBig", kCashGame,
                    [] { udtEvent.lngSmallBlind = udtEvent.lngBigBlind + 1; },
                    "has stakes that no game can post"},
        RangeDamage{"CashGameLevelClock", kCashGame,
                    [] {
                      // Both clock fields are set to agree, 5 hands left of a 10-hand level, so
                      // the only fault is that a cash game has a clock at all.
                      udtEvent.lngHandsPerBlindLevel = 10;
                      udtEvent.lngHandsToNextBlindLevel = 5;
                    },
                    "has a blind level clock, which a cash game does not"},
        RangeDamage{"CashGameTurboBlinds", kCashGame, [] { udtEvent.booTurboBlinds = true; },
                    "has turbo blinds where the blinds do not rise"},
        RangeDamage{"RakeSettingNeitherOnNorOff", kCashGame,
                    [] { udtPreferences.lngCashGameRakeThePot = 7; },
                    "has a rake setting out of range"},
        // The file's line would name hands the event never dealt.
        RangeDamage{"MissedHandNotYetDealt", kCashGame,
                    [] {
                      // All four missed-hand lists are given one run so their lengths agree; only
                      // the run's end, one past lngHandsDealt, is wrong.
                      udtEvent.lngHandHistoryMissedFrom = {2};
                      udtEvent.lngHandHistoryMissedTo = {udtEvent.lngHandsDealt + 1};
                      udtEvent.lngHandHistoryMissedErrors = {28};
                      udtEvent.booHandHistoryMissedLimitReached = {false};
                    },
                    "lists hands missing from its hand-history file that it did not deal"},
        RangeDamage{"MissedHandsOutOfOrder", kCashGame,
                    [] {
                      // Each run alone is a single valid hand; they fail only because the second
                      // starts below the first.
                      udtEvent.lngHandHistoryMissedFrom = {3, 1};
                      udtEvent.lngHandHistoryMissedTo = {3, 1};
                      udtEvent.lngHandHistoryMissedErrors = {28, 28};
                      udtEvent.booHandHistoryMissedLimitReached = {false, false};
                    },
                    "lists hands missing from its hand-history file that it did not deal"},
        RangeDamage{"MissedHandsWithoutTheirCause", kCashGame,
                    [] {
                      // From and To hold one run while the error list is emptied, so the lists no
                      // longer have equal lengths.
                      udtEvent.lngHandHistoryMissedFrom = {2};
                      udtEvent.lngHandHistoryMissedTo = {2};
                      udtEvent.lngHandHistoryMissedErrors.clear();
                    },
                    "lists hands missing from its hand-history file without their ends or "
                    "causes"},
        RangeDamage{"MissedHandsWithoutTheirLimitMark", kCashGame,
                    [] {
                      // Here the limit-mark list is the one emptied while the other three hold one
                      // run.
                      udtEvent.lngHandHistoryMissedFrom = {2};
                      udtEvent.lngHandHistoryMissedTo = {2};
                      udtEvent.lngHandHistoryMissedErrors = {27};
                      udtEvent.booHandHistoryMissedLimitReached.clear();
                    },
                    "lists hands missing from its hand-history file without their ends or "
                    "causes"},
        // Only the file-size limit (EFBIG) can have been reached.
        RangeDamage{"LimitReachedOnAFullDisk", kCashGame,
                    [] {
                      // A single run that would pass on its own, except that the limit mark is set
                      // alongside the error value 28.
                      udtEvent.lngHandHistoryMissedFrom = {2};
                      udtEvent.lngHandHistoryMissedTo = {2};
                      udtEvent.lngHandHistoryMissedErrors = {28};
                      udtEvent.booHandHistoryMissedLimitReached = {true};
                    },
                    "at a file-size limit that did not keep them out"},
        // The "Resumed:" lines the file lacks: in the order of the saves, each of a hand dealt,
        // each with the moment of its save.
        RangeDamage{
            "ResumesOutOfOrder", kCashGame,
            [] {
              // The two moments rise, so only the hand order, 3 before 1, breaks the rule.
              udtEvent.lngHandHistoryResumedAfter = {3, 1};
              udtEvent.strHandHistoryResumedOn = {"2026-12-13 08:51:07", "2026-12-13 08:52:07"};
            },
            "lists resumes its hand-history file lacks of saves it could not have made"},
        RangeDamage{"ResumeOfAHandNotYetDealt", kCashGame,
                    [] {
                      // One past the hands dealt, the same bound the missed-hand case above tests.
                      udtEvent.lngHandHistoryResumedAfter = {udtEvent.lngHandsDealt + 1};
                      udtEvent.strHandHistoryResumedOn = {"2026-12-13 08:51:07"};
                    },
                    "lists resumes its hand-history file lacks of saves it could not have made"},
        RangeDamage{"ResumeOfANegativeHand", kCashGame,
                    [] {
                      // A negative hand number is refused even as the list's only entry.
                      udtEvent.lngHandHistoryResumedAfter = {-1};
                      udtEvent.strHandHistoryResumedOn = {"2026-12-13 08:51:07"};
                    },
                    "lists resumes its hand-history file lacks of saves it could not have made"},
        RangeDamage{"ResumeWithoutItsMoment", kCashGame,
                    [] {
                      // Two hands but one moment: the lists differ in length, so one resume has no
                      // moment.
                      udtEvent.lngHandHistoryResumedAfter = {1, 2};
                      udtEvent.strHandHistoryResumedOn = {"2026-12-13 08:51:07"};
                    },
                    "lists resumes its hand-history file lacks without when they were saved"},
        RangeDamage{"ResumeMomentNotADate", kCashGame,
                    [] {
                      udtEvent.lngHandHistoryResumedAfter = {1};
                      // The text has the expected shape but names a day its month does not have,
                      // so the check tests the calendar, not only where the digits sit.
                      udtEvent.strHandHistoryResumedOn = {"2026-02-30 08:51:07"};
                    },
                    "lists a resume its hand-history file lacks with no moment it was saved"},
        RangeDamage{"ResumeMomentOfAnotherShape", kCashGame,
                    [] {
                      udtEvent.lngHandHistoryResumedAfter = {1};
                      // A one-digit hour and a trailing newline: the moment must match its exact
                      // shape, not merely parse as a time.
                      udtEvent.strHandHistoryResumedOn = {"2026-12-13 8:51:07\n"};
                    },
                    "lists a resume its hand-history file lacks with no moment it was saved"},
        // Longer owed lists than play keeps: writing them would hold up the first Deal.
        RangeDamage{"MoreResumesOwedThanPlayKeeps", kCashGame,
                    [] {
                      // Both lists are filled to one more than kMostOwedResumeLines with equal
                      // lengths and a well-formed moment, so the count is the fault the reason
                      // names.
                      udtEvent.lngHandHistoryResumedAfter.assign(kMostOwedResumeLines + 1, 1);
                      udtEvent.strHandHistoryResumedOn.assign(kMostOwedResumeLines + 1,
                                                              "2026-12-13 08:51:07");
                    },
                    "lists more resumes its hand-history file lacks than play keeps"},
        RangeDamage{"MoreMissedRunsThanPlayKeeps", kCashGame,
                    [] {
                      EventRecord& e = udtEvent;
                      // With kMostMissedHandRuns at N, the loop makes N+1 single-hand runs on the
                      // odd hands 1, 3, …, 2N+1, with a gap between runs so none merge;
                      // lngHandsDealt of 2N+2 keeps every run among the hands dealt. For N=2: runs
                      // 1, 3, 5 and 6 hands dealt.
                      e.lngHandsDealt = static_cast<int32_t>(kMostMissedHandRuns) * 2 + 2;
                      for (size_t run = 0; run <= kMostMissedHandRuns; ++run) {
                        const auto hand = static_cast<int32_t>(run) * 2 + 1;
                        e.lngHandHistoryMissedFrom.push_back(hand);
                        e.lngHandHistoryMissedTo.push_back(hand);
                        // Every list gets one entry per run, so the four stay of equal length and
                        // only the run count is out of range.
                        e.lngHandHistoryMissedErrors.push_back(28);
                        e.booHandHistoryMissedLimitReached.push_back(false);
                      }
                    },
                    "lists more runs of hands missing from its hand-history file than play "
                    "keeps"},
        RangeDamage{"HandHistoryLengthBelowUnknown", kCashGame,
                    [] { udtEvent.lngHandHistoryLengthAtSave = -2; },
                    "has a length of its hand-history file out of range"},
        RangeDamage{"ContinuationOfItself", kCashGame,
                    [] { udtEvent.strHandHistoryContinuesFrom = udtEvent.strHandHistoryFile; },
                    "names a hand-history file its own goes on from that is not the event's"},
        RangeDamage{"ContinuationOfAFileOutsideItsFolder", kCashGame,
                    [] { udtEvent.strHandHistoryContinuesFrom = "../VelmoraDB.MDB"; },
                    "names a hand-history file its own goes on from that is not the event's"}),
    [](const ::testing::TestParamInfo<RangeDamage>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
