/*
 * Tests how decision notes are built. SeatNote puts "Seat N" in front of the text unchanged,
 * WriteNote and WriteColonNote use the acting seat set in SetUp, and NoteCapture collects each
 * note written while it exists. frmTable is reset before and after every test, since the GM-mode
 * case writes into its running-notes box.
 */
#include "ai/common/decision_notes.h"

#include <gtest/gtest.h>

#include "core/game_state.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"

namespace velmora {
namespace {

class DecisionNotesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    frmTable.Reset();
    udtEvent.lngCurrentTable = 1;
    udtHand.lngActingSeat = 4;
  }
  void TearDown() override { frmTable.Reset(); }
};

TEST_F(DecisionNotesTest, NotesAreTheSeatAndTheTextByteForByte) {
  EXPECT_EQ(SeatNote(4, ": 'Rock' code firing in preflop 'Should I Open'(23231)."),
            "Seat 4: 'Rock' code firing in preflop 'Should I Open'(23231).");
  // This text starts with a space rather than a colon, and it is kept byte for byte.
  EXPECT_EQ(SeatNote(10, " felt 'pot committed' so Bluffed at pot in Postflop_AI-1 (3245)"),
            "Seat 10 felt 'pot committed' so Bluffed at pot in Postflop_AI-1 (3245)");
  NoteCapture capture;
  WriteNote(": Limping  in (77).");
  // WriteColonNote supplies the ": " after the seat itself.
  WriteColonNote("Big Bet Action Protection (OA:9822).");
  ASSERT_EQ(capture.Notes().size(), 2u);
  EXPECT_EQ(capture.Notes()[0], "Seat 4: Limping  in (77).");
  EXPECT_EQ(capture.Notes()[1], "Seat 4: Big Bet Action Protection (OA:9822).");
}

TEST_F(DecisionNotesTest, NotesAreBuiltWhetherOrNotTheBoxShowsThem) {
  NoteCapture capture;
  const std::string box = frmTable->txtGMRunningNotes.Text;
  booGMMode = false;
  WriteNote(": hidden (1).");
  EXPECT_EQ(frmTable->txtGMRunningNotes.Text, box);
  booGMMode = true;
  WriteNote(": shown (2).");
  // In GM mode the note is appended to the box between two vbCrLf. With GM mode off the box is
  // left alone, yet the capture still holds both notes.
  EXPECT_EQ(frmTable->txtGMRunningNotes.Text, box + vbCrLf + "Seat 4: shown (2)." + vbCrLf);
  EXPECT_EQ(capture.Notes().size(), 2u);
}

}  // namespace
}  // namespace velmora
