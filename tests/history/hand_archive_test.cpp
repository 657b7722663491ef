/*
 * Drives the hand archive browser opened over the history screen. Tests fill the "Hand Archive"
 * table directly, load it, step with the previous and next buttons, and mark hands. On Exit they
 * check the deletion question and which DBHandNumber keys remain. Shown and Enabled flatten the
 * form into single strings, so one comparison checks a whole view. The browser form is reset
 * before and after each test, so no window carries over from one test to the next.
 */
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include "history/frmHandArchiveReview.h"
#include "history_fixture.h"

namespace velmora::testing {
namespace {

using KeyList = std::vector<int32_t>;

class HandArchive : public HistoryTest {
 protected:
  void SetUp() override {
    HistoryTest::SetUp();
    frmHandArchiveReview.Reset();
  }
  void TearDown() override {
    frmHandArchiveReview.Reset();
    HistoryTest::TearDown();
  }

  // Archives `count` hands in one go, keyed from `firstKey`; each text names its key.
  void ArchiveHands(int32_t count, int32_t firstKey = 1) {
    // Writes straight to the file, bypassing the form, so tests can seed thousands of rows; the
    // single transaction commits them all together.
    SQLite::Database db(GameDatabasePath().string(), SQLite::OPEN_READWRITE);
    SQLite::Transaction transaction(db);
    SQLite::Statement insert(
        db, "INSERT INTO \"Hand Archive\" (DBHandNumber, HandDataText) VALUES (?, ?)");
    for (int32_t key = firstKey; key < firstKey + count; ++key) {
      insert.bind(1, key);
      insert.bind(2, "Hand " + std::to_string(key) + "\r\n");
      insert.exec();
      // reset lets the same prepared statement be bound and run again for the next key.
      insert.reset();
    }
    transaction.commit();
  }

  // The browser opened over the history screen, as its button opens it but without waiting.
  HandArchiveReviewForm& OpenBrowser() {
    OpenHistory();
    // Modeless, so the test keeps control and clicks the buttons itself.
    frmHandArchiveReview->Show(vbModeless);
    return *frmHandArchiveReview;
  }
  HandArchiveReviewForm& LoadBrowser() {
    HandArchiveReviewForm& form = OpenBrowser();
    // Load must be clickable, since a browser that has just opened has loaded nothing.
    EXPECT_TRUE(Click(form.cmdLoadArchive));
    return form;
  }
  // Position, hand ID, text, the text box's colour and the mark button's caption.
  static std::string Shown(HandArchiveReviewForm& form) {
    return form.lblCurrentHandNum.Caption.str() + "|" + form.lblCurrentHandID.Caption.str() + "|" +
           form.txtHandArchiveReview.Text + "|" +
           (form.txtHandArchiveReview.BackColor == vbWhite ? "white" : "pink") + "|" +
           form.cmdMarkRecordForDelete.Caption;
  }
  static std::string Enabled(HandArchiveReviewForm& form) {
    std::string flags;
    for (CommandButton* button :
         {&form.cmdLastRecord, &form.cmdNextRecord, &form.cmdMarkRecordForDelete,
          &form.cmdLoadArchive, &form.cmdExit}) {
      // One character per button in the order previous, next, mark, load, exit, with 1 for
      // enabled; "00011" means only Load and Exit.
      flags += button->Enabled ? "1" : "0";
    }
    return flags;
  }
};

TEST_F(HandArchive, OpensOverTheHistoryScreenWithNothingLoaded) {
  frmHistory->Left = 1500;
  frmHistory->Top = 300;
  udtPreferences.strCardroomNamePref = "Tahoe Home Game";
  HandArchiveReviewForm& form = OpenBrowser();
  EXPECT_EQ(form.Caption, "Hand Archive Review");
  EXPECT_EQ(form.Left, 1500);
  EXPECT_EQ(form.Top, 300);
  // The picture's name is the cardroom name with its spaces removed.
  EXPECT_EQ(form.Picture, "TahoeHomeGame");
  EXPECT_EQ(form.lblHandArchiveHeader.Caption, "Hand Archive");
  EXPECT_EQ(Enabled(form), "00011");
  // Leaving before loading asks nothing.
  Click(form.cmdExit);
  EXPECT_FALSE(frmHandArchiveReview.Exists());
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(HandArchive, AnEmptyArchiveSaysSoAndCanBeLoadedAgain) {
  HandArchiveReviewForm& form = LoadBrowser();
  EXPECT_EQ(form.lblHandArchiveHeader.Caption, "Hand Archive (no entries)");
  EXPECT_EQ(form.txtHandArchiveReview.Text,
            "*** There are no hands currently saved in your archive.");
  EXPECT_EQ(Enabled(form), "00011");
  // A box says so too, as Delete All does on an empty history.
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].title, "Archive Empty");
  EXPECT_EQ(Boxes()[0].prompt, "There are no hands currently saved in your archive.");
  EXPECT_EQ(Boxes()[0].buttons, vbOKOnly);
  // Load stays enabled after an empty result, so key 7, stored later, shows once Load is clicked
  // again. Load is then disabled, and with one hand neither stepping button is enabled.
  ArchiveHands(1, 7);
  Click(form.cmdLoadArchive);
  EXPECT_EQ(form.lblHandArchiveHeader.Caption, "Hand Archive (Entries: 1)");
  EXPECT_EQ(Shown(form), " 1| 7|Hand 7\r\n|white|Mark for Deletion");
  EXPECT_EQ(Enabled(form), "00101");
  Click(form.cmdExit);
  // Exit with nothing marked adds no box to the one from the empty load.
  EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(HandArchive, PagingThroughManyHands) {
  // Keys run from 11112 to 12344; counts and positions are shown with thousands separators and a
  // leading space.
  ArchiveHands(1233, 11112);
  HandArchiveReviewForm& form = LoadBrowser();
  EXPECT_EQ(form.lblHandArchiveHeader.Caption, "Hand Archive (Entries: 1,233)");
  EXPECT_EQ(Shown(form), " 1| 11112|Hand 11112\r\n|white|Mark for Deletion");
  EXPECT_EQ(Enabled(form), "01101");
  Click(form.cmdNextRecord);
  EXPECT_EQ(Enabled(form), "11101");
  // Steps until Click reports that Next could not be clicked, which happens at the last hand.
  while (Click(form.cmdNextRecord)) {
  }
  EXPECT_EQ(Shown(form), " 1,233| 12344|Hand 12344\r\n|white|Mark for Deletion");
  EXPECT_EQ(Enabled(form), "10101");
  // cmdLastRecord steps back one hand, to position 1,232.
  Click(form.cmdLastRecord);
  EXPECT_EQ(form.lblCurrentHandNum.Caption, " 1,232");
}

TEST_F(HandArchive, MarksShowWhereverTheUserSteps) {
  ArchiveHands(3);
  HandArchiveReviewForm& form = LoadBrowser();
  // Marks position 2, then steps away and back. The pink RGB(255,192,192) and the Remove Deletion
  // caption follow the mark kept for each hand, not the last click.
  Click(form.cmdNextRecord);
  Click(form.cmdMarkRecordForDelete);
  EXPECT_EQ(Shown(form), " 2| 2|Hand 2\r\n|pink|Remove Deletion");
  EXPECT_EQ(form.txtHandArchiveReview.BackColor, RGB(255, 192, 192));
  Click(form.cmdNextRecord);
  EXPECT_EQ(Shown(form), " 3| 3|Hand 3\r\n|white|Mark for Deletion");
  Click(form.cmdLastRecord);
  EXPECT_EQ(Shown(form), " 2| 2|Hand 2\r\n|pink|Remove Deletion");
  // Unmarking again leaves nothing to ask about.
  Click(form.cmdMarkRecordForDelete);
  // Unmarking counts lngMarkedCount down; at zero, Exit asks nothing and deletes nothing.
  EXPECT_EQ(form.lngMarkedCount, 0);
  EXPECT_EQ(Shown(form), " 2| 2|Hand 2\r\n|white|Mark for Deletion");
  Click(form.cmdExit);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(StoredKeys("Hand Archive", "DBHandNumber"), (KeyList{1, 2, 3}));
}

TEST_F(HandArchive, LeavingDeletesTheMarkedHandsWhenTheUserAgrees) {
  for (VbMsgBoxResult answer : {vbYes, vbNo}) {
    SCOPED_TRACE(answer);
    SetUp();
    ArchiveHands(6);
    HandArchiveReviewForm& form = LoadBrowser();
    // Marks positions 2 and 5 (keys 2 and 5) while stepping; the sixth Next click comes at the
    // last hand, where Next is disabled.
    for (int32_t position = 1; position <= 6; ++position) {
      if (position == 2 || position == 5) Click(form.cmdMarkRecordForDelete);
      Click(form.cmdNextRecord);
    }
    // The answer is queued before Exit asks. Yes removes keys 2 and 5, No keeps all six, and
    // either way the window closes after exactly one box.
    Dialogs().Answer(answer);
    Click(form.cmdExit);
    EXPECT_FALSE(frmHandArchiveReview.Exists());
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].title, "Delete Marked Hands");
    EXPECT_EQ(Boxes()[0].prompt,
              "You have one or more archived hands marked for deletion. Okay to delete them now?");
    EXPECT_EQ(Boxes()[0].buttons, vbYesNo);
    EXPECT_EQ(StoredKeys("Hand Archive", "DBHandNumber"),
              answer == vbYes ? (KeyList{1, 3, 4, 6}) : (KeyList{1, 2, 3, 4, 5, 6}));
    TearDown();
  }
}

TEST_F(HandArchive, MarkedHandsAreDeletedByTheirKeys) {
  ArchiveHands(6);
  HandArchiveReviewForm& form = LoadBrowser();
  // Four steps reach position 5, which holds key 5.
  for (int32_t step = 1; step < 5; ++step) Click(form.cmdNextRecord);
  Click(form.cmdMarkRecordForDelete);
  // An earlier hand goes meanwhile: the fifth row is now another hand.
  DeleteKeys("Hand Archive", "DBHandNumber", {2});
  Dialogs().Answer(vbYes);
  Click(form.cmdExit);
  EXPECT_EQ(StoredKeys("Hand Archive", "DBHandNumber"), (KeyList{1, 3, 4, 6}));
}

TEST_F(HandArchive, AnArchiveBeyondTheLimitShowsItsNewestHandsAndSaysSo) {
  // Stores keys 1 to 10,002 against a limit of 10,000. The two oldest, keys 1 and 2, are left out,
  // so position 1 shows key 3.
  ArchiveHands(kMaxArchivedHands + 2);
  HandArchiveReviewForm& form = LoadBrowser();
  EXPECT_EQ(form.lngArchivedHandCount, kMaxArchivedHands);
  EXPECT_EQ(form.lblHandArchiveHeader.Caption, "Hand Archive (Entries: 10,000)");
  EXPECT_EQ(Shown(form), " 1| 3|Hand 3\r\n|white|Mark for Deletion");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].title, "Hand Archive Review");
  EXPECT_EQ(Boxes()[0].prompt,
            "Your archive holds 10,002 hands; the newest 10,000 are shown. Delete some of them to "
            "see the older ones.");
  // The user prunes the oldest hand shown.
  Click(form.cmdMarkRecordForDelete);
  Dialogs().Answer(vbYes);
  Click(form.cmdExit);
  const KeyList keys = StoredKeys("Hand Archive", "DBHandNumber");
  // Deleting key 3 leaves 10,001 of the 10,002 rows; the two unseen hands stay.
  EXPECT_EQ(keys.size(), 10001u);
  EXPECT_EQ(std::count(keys.begin(), keys.end(), 3), 0);
}

TEST_F(HandArchive, FailuresAreToldBeforeTheWindowCloses) {
  ArchiveHands(2);
  {
    HandArchiveReviewForm& form = OpenBrowser();
    // Holding the database open for this scope makes the form's Load fail; the form closes after
    // its failure box.
    Database held = OpenGameDatabase();  // another holder of the file
    Click(form.cmdLoadArchive);
    EXPECT_FALSE(frmHandArchiveReview.Exists());
  }
  {
    HandArchiveReviewForm& form = LoadBrowser();
    Click(form.cmdMarkRecordForDelete);
    Click(form.cmdNextRecord);
    Click(form.cmdMarkRecordForDelete);
    // Both hands are marked and Yes is queued before the file is held, so the marks succeed and
    // only the deletion at Exit fails.
    Dialogs().Answer(vbYes);
    Database held = OpenGameDatabase();
    Click(form.cmdExit);
    EXPECT_FALSE(frmHandArchiveReview.Exists());
  }
  // The three boxes are the load failure, the delete question, and the deletion failure naming
  // what was not done; keys 1 and 2 remain.
  ASSERT_EQ(Boxes().size(), 3u);
  EXPECT_EQ(Boxes()[0].title, "Cardroom Manager");
  EXPECT_EQ(Boxes()[0].prompt, FailureText(DbFailure::InUse));
  EXPECT_EQ(Boxes()[2].title, "Cardroom Manager");
  EXPECT_EQ(Boxes()[2].prompt, FailureText(DbFailure::InUse, "The marked hands were not deleted."));
  EXPECT_EQ(StoredKeys("Hand Archive", "DBHandNumber"), (KeyList{1, 2}));
}

TEST_F(HandArchive, TheHistoryScreensButtonOpensItModally) {
  ArchiveHands(2);
  std::string seen;
  // onEvents runs while the modal browser opened by the history button waits. Inside it the test
  // checks modality, loads, records the header and exits, which lets the Click below return.
  onEvents = [&] {
    if (!frmHandArchiveReview.Exists() || !frmHandArchiveReview->Visible()) return;
    HandArchiveReviewForm& form = *frmHandArchiveReview;
    EXPECT_TRUE(form.IsModal());
    Click(form.cmdLoadArchive);
    seen = form.lblHandArchiveHeader.Caption;
    Click(form.cmdExit);
  };
  HistoryForm& history = OpenHistory();
  ASSERT_TRUE(Click(history.cmdHandArchive));
  EXPECT_EQ(seen, "Hand Archive (Entries: 2)");
  // Once closed, the modal browser is destroyed and the history screen stays visible.
  EXPECT_FALSE(frmHandArchiveReview.Exists());
  EXPECT_TRUE(history.Visible());
}

}  // namespace
}  // namespace velmora::testing
