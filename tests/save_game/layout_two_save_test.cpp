// A game saved by the version before the event counted the chips it put into play (layout 2)
// is still the user's game: it resumes, plays on exactly as the same save of today's layout,
// and is saved again in today's layout, and its hand-history file goes on at its end as any
// resumed event's does.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "core/saved_chip_checks.h"
#include "core/saved_session_state.h"
#include "core/saved_session_store.h"
#include "engine/between_hands/hand_history_file.h"
#include "platform/forms/user_actions.h"
#include "tests/save_game/save_fixture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

struct LayoutTwoCase {
  const char* name;
  int32_t option;  // the main screen's game type
  std::function<void(PreferencesRecord&)> profile;
  uint64_t seed;
};

void PrintTo(const LayoutTwoCase& c, std::ostream* os) {
  *os << c.name;
}

class LayoutTwoSaveTest : public SaveGameTest, public ::testing::WithParamInterface<LayoutTwoCase> {
 protected:
  static constexpr int32_t kSavedAt = 6;
  static constexpr int32_t kPlayedOn = 20;
};

TEST_P(LayoutTwoSaveTest, ResumesPlaysAsTodaysSaveAndIsSavedAgainInTodaysLayout) {
  const LayoutTwoCase& c = GetParam();
  setUpProfile = c.profile;
  ASSERT_NO_FATAL_FAILURE(StartProgram(c.seed));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(c.option));
  Play(kSavedAt);
  ASSERT_EQ(udtEvent.lngHandsDealt, kSavedAt);
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbNo));

  // The save as it is written today, played on.
  ASSERT_NO_FATAL_FAILURE(RestartProgram(c.seed + 1));
  ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
  const std::vector<std::string> today = Play(kSavedAt + kPlayedOn);
  ASSERT_EQ(today.size(), static_cast<size_t>(kPlayedOn)) << "the event ended too soon";

  // The same save as layout 2 wrote it.
  ASSERT_NO_FATAL_FAILURE(RestartProgram(c.seed + 2));
  ASSERT_NO_FATAL_FAILURE(RewriteAsLayoutTwo());
  ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
  EXPECT_EQ(udtEvent.lngHandsDealt, kSavedAt);
  EXPECT_EQ(udtEvent.lngChipsPutInPlay, ChipsOnTables(udtTables));
  EXPECT_EQ(Play(kSavedAt + kPlayedOn), today);

  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbNo));
  const auto saved = ReadSavedSessionSummary(udtPreferences.strHumanPlayerName);
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->lngLayoutVersion, kSavedSessionLayout);
  EXPECT_EQ(saved->lngHandsDealt, kSavedAt + kPlayedOn);
  ASSERT_NO_FATAL_FAILURE(RestartProgram(c.seed + 3));
  ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
  EXPECT_EQ(Play(kSavedAt + kPlayedOn + 1).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(EveryGameType, LayoutTwoSaveTest,
                         ::testing::Values(LayoutTwoCase{"Tournament", 0, SmallTournament, 61},
                                           LayoutTwoCase{"RebuyTournament", 0,
                                                         [](PreferencesRecord& p) {
                                                           p.booTournamentRebuysAllowed = true;
                                                           p.lngTournamentNumberOfTables = 2;
                                                         },
                                                         62},
                                           LayoutTwoCase{"SitAndGo", 1, nullptr, 63},
                                           LayoutTwoCase{"Survivor", 2, nullptr, 64},
                                           LayoutTwoCase{"CashGame", 3, nullptr, 65}),
                         [](const ::testing::TestParamInfo<LayoutTwoCase>& info) {
                           return std::string(info.param.name);
                         });

class LayoutTwoHandHistoryTest : public RecordingSaveTest {};

// The length of the file the save kept is not read: the hands played after the save and
// abandoned stay where they are, and the hands played from the resume follow them.
TEST_F(LayoutTwoHandHistoryTest, TheFileIsLeftWholeAndTheGameGoesOnAtItsEnd) {
  ASSERT_NO_FATAL_FAILURE(StartProgram(71));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(kTournament));
  Play(5);
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
  Play(9);
  ASSERT_FALSE(EventOver());
  const fs::path file = EventHandHistoryFile();
  const std::string name = udtEvent.strHandHistoryFile;
  const std::string abandoned = ReadWholeFile(file);
  ASSERT_NE(abandoned.find("Velmora Hand #9:"), std::string::npos) << abandoned;

  ASSERT_NO_FATAL_FAILURE(Restart(72));
  ASSERT_NO_FATAL_FAILURE(RewriteAsLayoutTwo());
  ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
  EXPECT_EQ(ReadWholeFile(file), abandoned);
  Play(7);
  EXPECT_EQ(udtEvent.strHandHistoryFile, name);
  const std::string after = ReadWholeFile(file);
  ASSERT_EQ(after.substr(0, abandoned.size()), abandoned);
  const std::string goesOn = after.substr(abandoned.size());
  EXPECT_EQ(goesOn.rfind("Resumed: the game saved after hand 5 ", 0), 0u) << goesOn;
  EXPECT_NE(goesOn.find("Velmora Hand #6:"), std::string::npos) << goesOn;
  EXPECT_NE(goesOn.find("Velmora Hand #7:"), std::string::npos) << goesOn;
  EXPECT_EQ(goesOn.find("Velmora Hand #5:"), std::string::npos) << goesOn;
}

struct LayoutTwoDamage {
  const char* name;
  void (*change)(SavedItems&);
  const char* reason;
};

void PrintTo(const LayoutTwoDamage& d, std::ostream* os) {
  *os << d.name;
}

class RefusedLayoutTwoSaveTest : public SaveGameTest,
                                 public ::testing::WithParamInterface<LayoutTwoDamage> {};

TEST_P(RefusedLayoutTwoSaveTest, IsRefusedWithItsReason) {
  ASSERT_NO_FATAL_FAILURE(StartProgram(41));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(1));
  Play(4);
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbNo));
  ASSERT_NO_FATAL_FAILURE(RestartProgram(42));
  ASSERT_NO_FATAL_FAILURE(RewriteAsLayoutTwo(GetParam().change));
  dialogs_->Answer(vbNo);
  ASSERT_TRUE(Click(frmMainSignUp->cmdResumeSavedGame));
  const std::string& refusal = Boxes().back().prompt;
  EXPECT_NE(refusal.find("cannot be resumed: "), std::string::npos) << refusal;
  EXPECT_NE(refusal.find(GetParam().reason), std::string::npos) << refusal;
  EXPECT_FALSE(frmTable.Exists() && frmTable->Loaded());
}

INSTANTIATE_TEST_SUITE_P(
    WhatLayoutTwoDidNotWrite, RefusedLayoutTwoSaveTest,
    ::testing::Values(
        // What a layout-2 save holds is read as that layout; a count of its own would not be
        // the chips on its tables.
        LayoutTwoDamage{
            "ChipsPutInPlay",
            [](SavedItems& items) { items.emplace_back("Event.lngChipsPutInPlay", "999999"); },
            "The item Event.lngChipsPutInPlay is not one its layout holds."},
        LayoutTwoDamage{"HandHistoryHash",
                        [](SavedItems& items) {
                          items.emplace_back("Event.strHandHistoryHash", "0123456789abcdef");
                        },
                        "The item Event.strHandHistoryHash is not one its layout holds."},
        // The hands its file lacks came with a later layout.
        LayoutTwoDamage{"MissedHands",
                        [](SavedItems& items) {
                          items.emplace_back("Event.lngHandHistoryMissedFrom.Count", "0");
                        },
                        "The item Event.lngHandHistoryMissedFrom.Count is not one its layout "
                        "holds."},
        LayoutTwoDamage{"UnreadableCreditedChips",
                        [](SavedItems& items) {
                          for (auto& [name, value] : items) {
                            if (name == "Human.lngHumanCreditedChips") value = "many";
                          }
                        },
                        "The item Human.lngHumanCreditedChips holds \"many\""}),
    [](const ::testing::TestParamInfo<LayoutTwoDamage>& info) {
      return std::string(info.param.name);
    });

}  // namespace
}  // namespace velmora
