/*
 * Tests the Archive Hand command. It asks for a note in an input box, then stores the session
 * header, the note and the hand's action text as one row of the Hand Archive table in the
 * fixture's database. The tests read the rows straight back from the file. They cover an empty
 * answer, a note of any text, the F4 key and a missing database. They also cover a note refused
 * while another connection holds the file, which is offered again only for the same hand and
 * event.
 */
#include "table/commands/hand_archive.h"

#include <gmock/gmock.h>

#include "platform/db/database.h"
#include "tests/table_commands/commands_fixture.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;

class HandArchive : public TableCommandsTest {
 protected:
  void SetUp() override {
    TableCommandsTest::SetUp();
    // A fixed header and action text, so that a stored row can be compared with a literal text.
    strSessionHeader =
        "Software: 'Velmora'\r\nEvent Type: Sit and Go\r\nHuman Player: Hero\r\nSession Date: "
        "12/12/2026\r\nSession Time: 22:15\r\n";
    udtHand.strActionReviewText = "Hand #7\r\nHero folds.\r\n";
  }
  std::vector<std::string> StoredTexts() {
    Database db = OpenDatabase(DbPath());
    Recordset rows = db.OpenRecordset("Hand Archive");
    std::vector<std::string> texts;
    // The ElementsAre checks below expect the rows in the order they were stored.
    for (; !rows.Eof(); rows.MoveNext()) texts.push_back(rows.Field("HandDataText").AsString());
    return texts;
  }
  // The default text of every note box shown so far.
  std::vector<std::string> NotesOffered() const {
    std::vector<std::string> offered;
    // Collects the default text of every input box the scripted dialogs have recorded since they
    // were last recreated.
    for (const InputBoxCall& asked : dialogs_->InputsShown()) offered.push_back(asked.defaultText);
    return offered;
  }
};

// The layout of a stored row: header, a blank line, the note line, a blank line, the action text,
// a blank line, then 42 asterisks.
const char* const kArchivedWithDefaultNote =
    "Software: 'Velmora'\r\nEvent Type: Sit and Go\r\nHuman Player: Hero\r\nSession Date: "
    "12/12/2026\r\nSession Time: 22:15\r\n"
    "\r\n"
    "Hand Notes: (No notes)\r\n"
    "\r\n"
    "Hand #7\r\nHero folds.\r\n"
    "\r\n"
    "******************************************\r\n";

TEST_F(HandArchive, StoresTheTextByteForByteOncePerAsking) {
  TableForm& form = SeatEvent(6, "Sit and Go");
  form.cmdShowGameOptions.RaiseClick();
  // Two answers for two clicks: every click asks again and stores a new row, even for the same
  // hand.
  dialogs_->AnswerInput("(No notes)").AnswerInput("(No notes)");
  form.cmdArchiveHand.RaiseClick();
  form.cmdArchiveHand.RaiseClick();  // no deal between: the same narration again
  ASSERT_EQ(dialogs_->InputsShown().size(), 2u);
  const InputBoxCall& asked = dialogs_->InputsShown()[0];
  EXPECT_EQ(asked.title, "Hand Notes");
  EXPECT_EQ(asked.defaultText, "(No notes)");
  EXPECT_EQ(asked.prompt,
            "If you wish to attach any relevant notes to this hand you may type them in below:");
  EXPECT_EQ(StoredTexts(), (std::vector<std::string>(2, kArchivedWithDefaultNote)));
  EXPECT_FALSE(form.picGameOptionsBox.Visible);
}

TEST_F(HandArchive, ACancelledOrEmptiedNoteStoresNothing) {
  TableForm& form = SeatEvent(6);
  // An empty answer stands for both Cancel and an emptied box: nothing is stored and no box is
  // shown.
  dialogs_->AnswerInput("");
  form.cmdArchiveHand.RaiseClick();
  EXPECT_TRUE(StoredTexts().empty());
  EXPECT_TRUE(dialogs_->Shown().empty());
}

TEST_F(HandArchive, ANoteIsStoredAsTypedWhateverItHolds) {
  TableForm& form = SeatEvent(6);
  // Quotes, a semicolon, a question mark and a printf specifier, all of which must reach the row
  // unchanged.
  const std::string note = "Robert'); DROP TABLE \"Hand Archive\";-- ? %s";
  dialogs_->AnswerInput(note);
  form.cmdArchiveHand.RaiseClick();
  const auto texts = StoredTexts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], ArchivedHandText(note));
  EXPECT_THAT(texts[0], ::testing::HasSubstr("\r\nHand Notes: " + note + "\r\n\r\n"));
}

TEST_F(HandArchive, F4ArchivesBetweenHandsOnceAHandWasDealt) {
  TableForm& form = SeatEvent(6);
  dialogs_->AnswerInput("F4 note");
  form.RouteKeyDown(vbKeyF4, 0);
  EXPECT_EQ(StoredTexts().size(), 1u);
  // A disabled options button marks a deal in progress; F4 then opens no input box.
  form.cmdShowGameOptions.Enabled = false;  // a deal is running
  form.RouteKeyDown(vbKeyF4, 0);
  EXPECT_EQ(dialogs_->InputsShown().size(), 1u);
}

TEST_F(HandArchive, AFailureIsReportedAndTheMenuStaysClosed) {
  TableForm& form = SeatEvent(6);
  // With the file deleted the store must fail, and the failure must not create the file again.
  std::filesystem::remove(DbPath());
  form.cmdShowGameOptions.RaiseClick();
  dialogs_->AnswerInput("lost");
  form.cmdArchiveHand.RaiseClick();
  const auto boxes = TakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "Software Error");
  EXPECT_EQ(boxes[0].prompt,
            "There was an error when attempting to perform the desired action. If this problem "
            "persists, or the software fails to perform properly, you may need to reinstall the "
            "application.");
  EXPECT_FALSE(form.picGameOptionsBox.Visible);
  EXPECT_FALSE(std::filesystem::exists(DbPath()));
}

// A note the database refused is offered by the next Archive Hand of the same hand, however
// that try ends (cancelled, refused again with the note changed), until the hand is archived;
// the box then starts from "(No notes)" again.
TEST_F(HandArchive, ARefusedNoteIsOfferedAgainUntilTheHandIsArchived) {
  TableForm& form = SeatEvent(6);
  {
    // While this connection is open the stores are expected to be refused, which the error boxes
    // counted below confirm.
    Database held = OpenGameDatabase();  // another holder of the file
    dialogs_->AnswerInput("Slowplayed the set").AnswerInput("").AnswerInput("Slowplayed it");
    // Three tries: a refused note, a cancel (empty answer) and a changed note refused again. Each
    // box after a refusal offers the latest refused note, and a cancel keeps that note.
    for (int i = 0; i < 3; ++i) form.cmdArchiveHand.RaiseClick();
  }
  // Two error boxes, one for each refused store; the cancel shows none.
  EXPECT_EQ(dialogs_->Shown().size(), 2u);
  EXPECT_TRUE(StoredTexts().empty());
  dialogs_->AnswerInput("Slowplayed it").AnswerInput("(No notes)");
  form.cmdArchiveHand.RaiseClick();
  form.cmdArchiveHand.RaiseClick();
  EXPECT_THAT(NotesOffered(), ElementsAre("(No notes)", "Slowplayed the set", "Slowplayed the set",
                                          "Slowplayed it", "(No notes)"));
  EXPECT_THAT(StoredTexts(),
              ElementsAre(ArchivedHandText("Slowplayed it"), ArchivedHandText("(No notes)")));
}

// The refused note belongs to the hand it was written for: another hand dealt, or another
// event, and the box starts from "(No notes)".
TEST_F(HandArchive, ARefusedNoteIsOfferedOnlyForItsOwnHand) {
  struct Case {
    const char* between;
    std::function<void()> change;
    const char* offered;
  };
  const Case cases[] = {
      {"nothing", [] {}, "Bluffed the turn"},
      {"another hand dealt", [] { udtHand.strActionReviewText = "Hand #8\r\nHero folds.\r\n"; },
       "(No notes)"},
      {"another event",
       [] { strSessionHeader = "Software: 'Velmora'\r\nEvent Type: Survivor\r\n"; }, "(No notes)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.between);
    // Calling TearDown and SetUp directly gives each case a fresh folder, database and runtime.
    TearDown();
    SetUp();
    TableForm& form = SeatEvent(6);
    {
      Database held = OpenGameDatabase();
      dialogs_->AnswerInput("Bluffed the turn");
      form.cmdArchiveHand.RaiseClick();
    }
    // A new action text stands for a new hand and a new header for a new event; either one stops
    // the refused note from being offered.
    c.change();
    dialogs_->AnswerInput("");
    form.cmdArchiveHand.RaiseClick();
    EXPECT_THAT(NotesOffered(), ElementsAre("(No notes)", c.offered));
  }
}

}  // namespace
}  // namespace velmora
