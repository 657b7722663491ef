// A structure edited by hand in the file is played only when every level the event can reach
// is legal; otherwise the launch refuses it, naming the level.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/blind_structures.h"
#include "lobby/event_launch/event_launch.h"
#include "tests/core_db/db_fixture.h"

namespace velmora::testing {
namespace {

// Compared verbatim after the line naming the level, with CRLF line breaks.
const std::string kAdvice =
    "The blinds for any type of event, cash game or tournament, must meet the\r\n"
    "minimum values allowed (for chip denominations). Antes may be valued at\r\n"
    "zero, but the SB and BB must be a minimum of 1 & 2 chips respectively.\r\n"
    "For cash games, reset your preferences on the cash game screen. For all\r\n"
    "tournament style events try choosing a different blind structure. If all\r\n"
    "else fails, reinstall the application, and make every effort not to tamper\r\n"
    "with the application files outside the confines of the program (Note: If you\r\n"
    "have not tampered with the data files, and the problem persists, please send\r\n"
    "me an e-mail detailing the problem-thank you).";

// what labels the case in the trace, edit changes the built-in levels, and refusedLevel is the
// level the refusal must name.
struct HandEdit {
  const char* what;
  std::function<void(BlindLevels&)> edit;
  int32_t refusedLevel;  // 0: played
};

class StructureRefusal : public GameDatabaseTest {
 protected:
  // On a fresh file, stores the built-in schedule with the edit applied as the Tournament's
  // structure and runs the launch's blind loading.
  bool LaunchWith(const HandEdit& change) {
    // Each case starts from a newly built file, so no earlier case's edited row remains.
    std::filesystem::remove(DbPath());
    EnsureGameDatabase();
    BlindLevels levels = BuiltInBlindLevels();
    change.edit(levels);
    Database db = OpenGameDatabase();
    Recordset rs = db.OpenRecordset("Blind Structures");
    rs.AddNew();
    // Writes the edited levels under the name selected below; 1500 and 10 are passed as they
    // stand.
    WriteBlindStructureRow(rs, "Hand Edited", 1500, 10, levels);
    rs.Update();
    rs.Close();
    db.Close();
    udtPreferences.strCurrentGameType = "Tournament";
    udtPreferences.strTournamentBlindStructureName = "Hand Edited";
    // True when the blinds loaded and the event may be played.
    return LoadEventBlinds();
  }
};

TEST_F(StructureRefusal, EveryLevelTheEventCanReachMustBeLegal) {
  // A small blind equal to the big blind is accepted; small and big blinds of 1 are refused
  // because the big blind is below 2.
  const HandEdit cases[] = {
      {"as built", [](BlindLevels&) {}, 0},
      {"small blind above the big blind at level 3", [](BlindLevels& l) { l.smallBlinds[3] = 50; },
       3},
      {"small blind above the big blind at level 1", [](BlindLevels& l) { l.smallBlinds[1] = 11; },
       1},
      {"negative ante at level 1", [](BlindLevels& l) { l.antes[1] = -1; }, 1},
      {"negative ante at the last level", [](BlindLevels& l) { l.antes[40] = -200; }, 40},
      {"negative small blind at level 12", [](BlindLevels& l) { l.smallBlinds[12] = -5; }, 12},
      {"big blind below 2 at level 2",
       [](BlindLevels& l) { l.smallBlinds[2] = l.bigBlinds[2] = 1; }, 2},
      {"equal blinds", [](BlindLevels& l) { l.smallBlinds[5] = l.bigBlinds[5]; }, 0},
      // Levels after the first small blind of 0 are never played.
      {"nonsense past the end",
       [](BlindLevels& l) {
         // Entries past level 40, the last level, are never checked.
         l.antes[41] = -1;
         l.smallBlinds[42] = 9;
         l.bigBlinds[42] = 3;
       },
       0},
      {"end after level 5, nonsense after it",
       [](BlindLevels& l) {
         // A small blind of 0 at level 6 ends the schedule after level 5, so the ante of -10 at
         // level 7 is not checked.
         l.smallBlinds[6] = 0;
         l.antes[7] = -10;
       },
       0},
  };
  for (const HandEdit& change : cases) {
    SCOPED_TRACE(change.what);
    const bool played = LaunchWith(change);
    // Collects the message boxes the launch showed; a played event shows none.
    const std::vector<Box> boxes = TakeBoxes();
    if (change.refusedLevel == 0) {
      EXPECT_TRUE(played);
      EXPECT_TRUE(boxes.empty());
      continue;
    }
    EXPECT_FALSE(played);
    EXPECT_EQ(boxes.size(), 1u);
    // Stops before indexing when the count check has already failed.
    if (boxes.empty()) continue;
    EXPECT_EQ(boxes[0].title, "Corrupt Structure Data");
    // The first illegal level reached is named, then CRLF, then the advice.
    EXPECT_EQ(boxes[0].text, "The level " + std::to_string(change.refusedLevel) +
                                 " blinds for your current structure do not contain legal "
                                 "values.\r\n" +
                                 kAdvice);
  }
}

}  // namespace
}  // namespace velmora::testing
