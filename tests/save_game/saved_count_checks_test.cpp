// A save that passes its checks can be played on: a save changed with its item count and
// checksum made to match is refused, with its reason, when a count is more than its hands could
// have counted or leaves no room for the next hand, when its payout shares add up to more than
// the pool, or when its entrants are not the players it seated; a change within what the event
// could have written plays on, Deal after Deal, as far as its hand count lets it.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "core/saved_session_state.h"
#include "core/saved_session_store.h"
#include "platform/forms/user_actions.h"
#include "tests/save_game/save_fixture.h"

namespace velmora {
namespace {

constexpr int32_t kMostLong = std::numeric_limits<int32_t>::max();
constexpr int32_t kSavedAt = 6;
constexpr int32_t kDealsAfterResume = 20;

struct CountChange {
  const char* name;
  int32_t option;      // the main screen's game type
  void (*change)();    // the running state, saved with its count and checksum
  const char* reason;  // in the refusal; none for a save that plays on
};

void PrintTo(const CountChange& c, std::ostream* os) {
  *os << c.name;
}

class ChangedCountSaveTest : public SaveGameTest,
                             public ::testing::WithParamInterface<CountChange> {};

TEST_P(ChangedCountSaveTest, IsRefusedWithItsReasonOrPlaysOn) {
  const CountChange& c = GetParam();
  setUpProfile = SmallTournament;
  ASSERT_NO_FATAL_FAILURE(StartProgram(83));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(c.option));
  Play(kSavedAt);
  ASSERT_EQ(udtEvent.lngHandsDealt, kSavedAt);
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbNo));
  ASSERT_NO_FATAL_FAILURE(RestartProgram(84));
  ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
  c.change();
  WriteUncheckedSave();
  const int32_t hands = udtEvent.lngHandsDealt;
  ASSERT_NO_FATAL_FAILURE(RestartProgram(85));

  if (c.reason) {
    dialogs_->Answer(vbNo);  // keep it after the refusal
    ASSERT_TRUE(Click(frmMainSignUp->cmdResumeSavedGame));
    const std::string& refusal = Boxes().back().prompt;
    EXPECT_NE(refusal.find("cannot be resumed: "), std::string::npos) << refusal;
    EXPECT_NE(refusal.find(c.reason), std::string::npos) << refusal;
    EXPECT_FALSE(frmTable.Exists() && frmTable->Loaded());
    return;
  }
  ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
  // A hand count near a Long's top leaves room for the Deals up to it only.
  const auto deals =
      static_cast<int32_t>(std::min<int64_t>(kDealsAfterResume, int64_t{kMostLong} - hands));
  EXPECT_EQ(Play(hands + deals).size(), static_cast<size_t>(deals));
  for (const MsgBoxCall& box : Boxes()) EXPECT_NE(box.title, "Corrupted Data") << box.prompt;
}

HumanProfileRecord& Habits() {
  return udtHumanProfile;
}

int32_t Hands() {
  return udtEvent.lngHandsDealt;
}

INSTANTIATE_TEST_SUITE_P(
    HabitCounts, ChangedCountSaveTest,
    ::testing::Values(
        // Counted once a hand, by a Deal that adds one to it without overflowing.
        CountChange{"FlopsSeenAtTheTopOfALong", kCashGame,
                    [] { Habits().lngHumanFlopsSeen = kMostLong; },
                    "has a count of the user's beyond its hands (lngHumanFlopsSeen)"},
        CountChange{"HandsPlayedAtTheTopOfALong", kTournament,
                    [] { Habits().lngHumanHandsPlayed = kMostLong; },
                    "has a count of the user's beyond its hands (lngHumanHandsPlayed)"},
        CountChange{"LimpChancesAtTheTopOfALong", kSitAndGo,
                    [] { Habits().lngHumanLimpChances = kMostLong; },
                    "has a count of the user's beyond its hands (lngHumanLimpChances)"},
        CountChange{"HandsPlayedBeyondTheHandsDealt", kCashGame,
                    [] { Habits().lngHumanHandsPlayed = Hands() + 1; },
                    "has a count of the user's beyond its hands (lngHumanHandsPlayed)"},
        CountChange{"StabChancesBeyondThreeAHand", kCashGame,
                    [] { Habits().lngHumanStabChances = 3 * Hands() + 1; },
                    "has a count of the user's beyond its hands (lngHumanStabChances)"},
        CountChange{"AddOnsBeyondOne", kTournament, [] { Habits().lngHumanAddOns = 2; },
                    "has a count of the user's beyond its hands (lngHumanAddOns)"},
        // Counted at every turn of a kind, as often as raises come: room for the next hand.
        CountChange{"AggressiveActionsWithNoRoomForAHand", kCashGame,
                    [] {
                      HumanProfileRecord& h = Habits();
                      h.lngHumanAggressiveActions = kMostLong - 5;
                      h.lngHumanPassiveCalls = h.lngHumanPassiveChecks = 0;
                      h.lngHumanAggressionChances = h.lngHumanAggressiveActions;
                    },
                    "the next hand could overflow (lngHumanAggressiveActions)"},
        CountChange{"AggressionChancesNotItsParts", kCashGame,
                    [] { ++Habits().lngHumanAggressionChances; },
                    "its parts do not add up to (lngHumanAggressionChances)"},
        CountChange{"OpenRaiseSizesWithNoRoomForARaise", kCashGame,
                    [] { Habits().lngHumanOpenRaiseSizeSumBB = kMostLong - 10; },
                    "the next hand could overflow (lngHumanOpenRaiseSizeSumBB)"},
        // Far up, yet with room for many hands: they play on.
        CountChange{"TurnCountsFarUp", kCashGame,
                    [] {
                      HumanProfileRecord& h = Habits();
                      h.lngHumanPassiveCalls = 2000000000;
                      h.lngHumanPassiveChecks = h.lngHumanAggressiveActions = 0;
                      h.lngHumanAggressionChances = h.lngHumanPassiveCalls;
                      h.lngHumanBigRaisesNoPair = 2000000000;
                      h.lngHumanOpenRaiseSizeSumBB = 2000000000;
                    },
                    nullptr},
        CountChange{"OnceAHandCountsAtTheirHands", kCashGame,
                    [] {
                      HumanProfileRecord& h = Habits();
                      h.lngHumanHandsPlayed = h.lngHumanFlopsSeen = h.lngHumanLimpChances =
                          h.lngHumanLimps = h.lngComputerStealRaises = Hands();
                      h.lngHumanStabChances = h.lngHumanStabs = 3 * Hands();
                    },
                    nullptr}),
    [](const ::testing::TestParamInfo<CountChange>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    EventCounts, ChangedCountSaveTest,
    ::testing::Values(
        // The next Deal adds one to it.
        CountChange{"HandsDealtAtTheTopOfALong", kCashGame,
                    [] { udtEvent.lngHandsDealt = kMostLong; }, "has a hand count out of range"},
        CountChange{"HandsDealtFarUp", kCashGame, [] { udtEvent.lngHandsDealt = 2000000000; },
                    nullptr},
        // The table opens on the hand the blinds rise at, past a Long's top, and deals up to it.
        CountChange{"HandsDealtAtTheLimitAWholeLevelBeforeTheRise", kTournament,
                    [] {
                      udtEvent.lngHandsDealt = kMostLong - 1;
                      udtEvent.lngHandsToNextBlindLevel = udtEvent.lngHandsPerBlindLevel;
                    },
                    nullptr},
        CountChange{"HandsDealtJustUnderTheLimitAWholeLevelBeforeTheRise", kSitAndGo,
                    [] {
                      udtEvent.lngHandsDealt = kMostLong - 2;
                      udtEvent.lngHandsToNextBlindLevel = udtEvent.lngHandsPerBlindLevel;
                    },
                    nullptr},
        // The countdown loses one a hand from where the launch or the last rise set it, so it
        // is never further below 0 than the hands dealt; the next Deal takes one more off it.
        CountChange{"CountdownBelowItsHands", kCashGame,
                    [] { udtEvent.lngHandsToNextBlindLevel = -Hands() - 1; },
                    "has a countdown to the next blind level out of range"},
        CountChange{"CountdownAtTheBottomOfALong", kCashGame,
                    [] { udtEvent.lngHandsToNextBlindLevel = std::numeric_limits<int32_t>::min(); },
                    "has a countdown to the next blind level out of range"},
        // Each share passes alone; together they pay the pool out many times over.
        CountChange{"EveryPayoutShareTheWholePool", kTournament,
                    [] {
                      for (size_t place = 1; place < udtEvent.dblPayoutFractions.size(); ++place) {
                        udtEvent.dblPayoutFractions[place] = 1.0;
                      }
                    },
                    "pays out more than its prize pool"},
        // The payout table's own shares for 100 places paid add up to 1.005.
        CountChange{"PayoutSharesALittleOverTheWhole", kTournament,
                    [] {
                      std::vector<double>& shares = udtEvent.dblPayoutFractions;
                      shares.at(1) += 1.005 - std::accumulate(shares.begin(), shares.end(), 0.0);
                    },
                    nullptr},
        CountChange{"EntrantsBeyondTheSeats", kSitAndGo, [] { udtEvent.lngTotalPlayers += 10; },
                    "entrants where"},
        CountChange{"EntrantsBelowTheSeats", kTournament, [] { udtEvent.lngTotalPlayers -= 1; },
                    "entrants where"},
        CountChange{"SurvivorKillsBeyondItsHands", kSurvivor,
                    [] { udtEvent.lngAIKillsAtTable = kMostLong; },
                    "counts more players knocked out than its hands could have"},
        CountChange{"ComputerAddOnsBeyondTheEntrants", kTournament,
                    [] { udtEvent.lngAIAddOns = udtEvent.lngTotalPlayers + 1; },
                    "counts more rebuys or add-ons than its entrants could have made"}),
    [](const ::testing::TestParamInfo<CountChange>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
