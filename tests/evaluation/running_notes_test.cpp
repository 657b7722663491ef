/*
 * Tests AddGMRunningNote and its gate GMRunningNotesWanted. Each note is appended after an empty
 * line with CRLF endings and the caret moves to the end of the text. Notes are dropped outside
 * developer mode, in a zipped hand, at tables other than 1, or while the computer plays seat 1.
 */
#include "core/running_notes.h"

#include <gtest/gtest.h>

#include "tests/evaluation/table_fixture.h"

namespace velmora {
namespace {

using RunningNotesTest = TableFixture;

TEST_F(RunningNotesTest, NotesFollowEachOtherAfterAnEmptyLine) {
  booGMMode = true;
  frmTable->txtGMRunningNotes.Text = "New hand:  1\r\n";
  AddGMRunningNote("Seat 3: first (A:1).");
  AddGMRunningNote("Seat 4: second (B:2).");
  const std::string expected =
      "New hand:  1\r\n\r\nSeat 3: first (A:1).\r\n\r\nSeat 4: second (B:2).\r\n";
  EXPECT_EQ(frmTable->txtGMRunningNotes.Text, expected);
  // SelStart at the text's length puts the caret after the last note.
  EXPECT_EQ(frmTable->txtGMRunningNotes.SelStart, static_cast<int32_t>(expected.size()));
}

TEST_F(RunningNotesTest, NotesAreWrittenOnlyInTheDeveloperModeAtTableOne) {
  struct Case {
    const char* name;
    void (*change)();
  };
  const Case cases[] = {
      {"developer mode off", [] { booGMMode = false; }},
      {"the hand is zipped", [] { udtHand.booZipActive = true; }},
      {"another table", [] { udtEvent.lngCurrentTable = 2; }},
      {"the computer plays seat 1", [] { booUseAILogicForHumanPlay = true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each change alters shared state, so SetUp restores the fixture first.
    SetUp();
    booGMMode = true;
    frmTable->txtGMRunningNotes.Text = "kept";
    c.change();
    EXPECT_FALSE(GMRunningNotesWanted());
    AddGMRunningNote("Seat 3: dropped (X:1).");
    // A dropped note must leave the existing text untouched.
    EXPECT_EQ(frmTable->txtGMRunningNotes.Text, "kept");
  }
}

}  // namespace
}  // namespace velmora
