/*
 * Tests what AnalyzeBoard works out from the board cards alone. It checks the encoded board value,
 * the run, suit and gutshot fields, the stable sort of the board, the running notes at table 1,
 * clearing after a bad card, and the observer frames with their help box. Each case builds the
 * table with the fixture's Deal and Board helpers and reads the results straight from udtHand and
 * the frmTable model. SetUp puts the user at seat 1 and a computer player at seat 2 with the
 * observer on, because frames appear only while the user can still bet.
 */
#include "core/board_analysis.h"

#include <gtest/gtest.h>

#include "tests/evaluation/table_fixture.h"

namespace velmora {
namespace {

class BoardAnalysisTest : public TableFixture {
 protected:
  // The user and one computer player in the hand at table 1, with the observer on.
  void SetUp() override {
    TableFixture::SetUp();
    Deal(1, "Ac Kd");
    Deal(2, "Qc Jd");
    udtPreferences.booActivateBoardObserver = true;
  }
  // Board also sets the betting round from the card count, so AnalyzeBoard always sees a round
  // that matches the cards shown.
  static void Analyze(const std::string& board) {
    Board(board);
    AnalyzeBoard();
  }
};

// One expected row. In the value the hundreds give the category and the rest of the whole part
// gives the top rank; each later pair of decimals is a further rank, so Kh 9c 4d reads 13.0904 and
// 8h 8c 5d 2s reads 108.0502.
struct BoardCase {
  const char* board;
  double value;
  int32_t longestRun;
  int32_t maxSuitCount;
  int32_t maxSuit;
  bool twoSuitedPairs;
  bool twoHighCards;
  bool threeHighCards;
  int32_t gutshotRank;
};

TEST_F(BoardAnalysisTest, WhatTheBoardMakesOnItsOwn) {
  // Four-card boards carry no digits for the missing fifth card: Qh Qc 7d 7s is 212.07, and adding
  // 3h makes it 212.0703. Ah 5c 4d 3s has a run of three and a gutshot at rank 5, while adding 2h
  // makes the straight 405. With clubs and hearts both at two, Kc 9h 5c 2h reports suit 1.
  const BoardCase cases[] = {
      {"Kh 9c 4d", 13.0904, 1, 1, 1, false, true, false, 0},
      {"8h 8c 5d 2s", 108.0502, 1, 1, 1, false, false, false, 0},
      {"Qh Qc 7d 7s 3h", 212.0703, 1, 2, 3, false, false, false, 0},
      {"Qh Qc 7d 7s", 212.07, 1, 1, 1, false, false, false, 0},
      {"Kh Kc Kd", 313, 1, 1, 1, false, false, false, 0},
      {"9h 9c 9d 9s", 709, 1, 1, 1, false, false, false, 0},
      {"9h 9c 9d 9s Kh", 709.13, 1, 2, 3, false, false, false, 0},
      {"6h 6c 6d 4s 4h", 606.04, 1, 2, 3, false, false, false, 0},
      {"9h 8h 7h 6h 5h", 809, 5, 5, 3, false, false, false, 0},
      {"Ah Jh 9h 6h 3h", 514.11090603, 1, 5, 3, false, false, false, 0},
      {"Ah 5c 4d 3s", 14.050403, 3, 1, 1, false, false, false, 5},
      {"Ah 5c 4d 3s 2h", 405, 5, 2, 3, false, false, false, 0},
      {"Kc 9h 5c 2h", 13.090502, 1, 2, 1, true, true, false, 0},
      {"Qh Jc 9d 4s", 12.110904, 2, 1, 1, false, true, true, 0},
      {"9h 8c 6d 5s", 9.080605, 2, 1, 1, false, false, false, 9},
      {"Ah Kc Qd 3s 2h", 14.13120302, 3, 2, 3, false, true, true, 0},
      {"Th 9c 8d 7s 3h", 10.09080703, 4, 2, 3, false, true, false, 0},
  };
  for (const BoardCase& c : cases) {
    SCOPED_TRACE(c.board);
    Analyze(c.board);
    EXPECT_EQ(udtHand.dblBoardValue, c.value);
    EXPECT_EQ(udtHand.lngBoardLongestRun, c.longestRun);
    EXPECT_EQ(udtHand.lngBoardMaxSuitCount, c.maxSuitCount);
    EXPECT_EQ(udtHand.lngBoardMaxSuit, c.maxSuit);
    EXPECT_EQ(udtHand.booBoardTwoSuitedPairs, c.twoSuitedPairs);
    EXPECT_EQ(udtHand.booBoardTwoHighCards, c.twoHighCards);
    EXPECT_EQ(udtHand.booBoardThreeHighCards, c.threeHighCards);
    EXPECT_EQ(udtHand.lngBoardGutshotRank, c.gutshotRank);
  }
}

TEST_F(BoardAnalysisTest, EqualRanksKeepTheirDealOrderWhenSorted) {
  // 8h sorts before 8c only because it was dealt first; slot 0 is unused and must stay 0.
  Analyze("5d 8h 2s 8c Kh");
  const std::vector<int32_t> expected = CardNos("Kh 8h 8c 5d 2s");
  for (int32_t i = 1; i <= 5; ++i) EXPECT_EQ(udtHand.lngSortedBoardCards[i], expected[i - 1]);
  EXPECT_EQ(udtHand.lngSortedBoardCards[0], 0);
  // Coming after a five-card board, this three-card board must leave sorted slot 4 at 0, so stale
  // slots from the earlier analysis are cleared.
  Analyze("5d 8h 8c");
  EXPECT_EQ(udtHand.lngSortedBoardCards[3], CardNo("5d"));
  EXPECT_EQ(udtHand.lngSortedBoardCards[4], 0);
}

TEST_F(BoardAnalysisTest, NotesNarrateTheBoardAtTableOne) {
  struct Case {
    const char* board;
    const char* notes;
  };
  // Each note starts with an empty line, and a gutshot board writes its gutshot note before the
  // high-card note.
  const Case cases[] = {
      {"Kh 9c 4d",
       "\r\nBoard Calc: Displaying a HIGH CARD only board, with the top card a rank of 13.\r\n"},
      {"9h 8c 6d 5s",
       "\r\nBoard Calc: Displaying Gutshot, with high card at rank of 9.\r\n"
       "\r\nBoard Calc: Displaying a HIGH CARD only board, with the top card a rank of 9.\r\n"},
      {"8h 8c 5d 2s", "\r\nBoard Calc: Displaying ONE PAIR, at a rank of 8.\r\n"},
      {"Qh Qc 7d 7s 3h", "\r\nBoard Calc: Displaying TWO PAIR, at ranks of 12 and 7.\r\n"},
      {"Kh Kc Kd", "\r\nBoard Calc: Displaying a SET of rank 13.\r\n"},
      {"Ah 5c 4d 3s 2h", "\r\nBoard Calc: Displaying STRAIGHT, with high card at rank of 5.\r\n"},
      {"Ah Jh 9h 6h 3h", "\r\nBoard Calc: Displaying FLUSH.\r\n"},
      {"6h 6c 6d 4s 4h", "\r\nBoard Calc: Displaying FULL HOUSE, with UPPER SET rank of 6.\r\n"},
      {"9h 9c 9d 9s Kh", "\r\nBoard Calc: Displaying QUADS.\r\n"},
      {"9h 8h 7h 6h 5h", "\r\nBoard Calc: Displaying STRAIGHT FLUSH, with top card rank of 9.\r\n"},
  };
  booGMMode = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.board);
    // Cleared per case so each comparison sees only the notes of that board.
    frmTable->txtGMRunningNotes.Text.clear();
    Analyze(c.board);
    EXPECT_EQ(frmTable->txtGMRunningNotes.Text, c.notes);
  }
  // Other tables are analysed silently.
  frmTable->txtGMRunningNotes.Text.clear();
  // At another table no note is written, yet the board value is still computed.
  udtEvent.lngCurrentTable = 2;
  Analyze("Kh 9c 4d");
  EXPECT_EQ(frmTable->txtGMRunningNotes.Text, "");
  EXPECT_EQ(udtHand.dblBoardValue, 13.0904);
}

TEST_F(BoardAnalysisTest, AFailureLeavesTheFieldsNotYetComputedCleared) {
  Analyze("Qh Qc 7d 7s 3h");
  // Card numbers run 1 to 52, so 60 makes the analysis fail part-way. Sorted slot 1 keeps Qh,
  // while slot 4, the value, the run and the suit count read 0 instead of the previous board's
  // results.
  udtHand.lngBoardCards[4] = 60;  // no such card
  AnalyzeBoard();
  EXPECT_EQ(udtHand.lngSortedBoardCards[1], CardNo("Qh"));
  EXPECT_EQ(udtHand.lngSortedBoardCards[4], 0);
  EXPECT_EQ(udtHand.dblBoardValue, 0);
  EXPECT_EQ(udtHand.lngBoardLongestRun, 0);
  EXPECT_EQ(udtHand.lngBoardMaxSuitCount, 0);
}

// kHidden marks an invisible frame and is no border style; the other three are border styles.
constexpr int32_t kHidden = -1;
constexpr int32_t kSolid = 1;
constexpr int32_t kDashed = 2;
constexpr int32_t kDotted = 3;

struct Frames {
  int32_t paired;
  int32_t flush;
  int32_t straight;
};

Frames ShownFrames() {
  // A hidden shape's border style is ignored, so leftover styles cannot pass for a shown frame.
  const auto style = [](const Shape& shape) { return shape.Visible ? shape.BorderStyle : kHidden; };
  return {style(frmTable->shpObserverPairedBoard), style(frmTable->shpObserverFlushDanger),
          style(frmTable->shpObserverStraightDanger)};
}

void ExpectFrames(Frames expected) {
  const Frames shown = ShownFrames();
  EXPECT_EQ(shown.paired, expected.paired);
  EXPECT_EQ(shown.flush, expected.flush);
  EXPECT_EQ(shown.straight, expected.straight);
  // The help box must be visible and enabled exactly when at least one frame is expected.
  const bool any =
      expected.paired != kHidden || expected.flush != kHidden || expected.straight != kHidden;
  EXPECT_EQ(frmTable->imgBoardObsHelpBox.Visible, any);
  EXPECT_EQ(frmTable->imgBoardObsHelpBox.Enabled, any);
}

TEST_F(BoardAnalysisTest, TheObserverFramesTheBoardsDangers) {
  struct Case {
    const char* board;
    Frames frames;
  };
  // A pair of eights gets a dotted frame and a pair of nines or queens a solid one, while trips
  // raise none. Two suited pairs on the flop or turn raise dotted flush and straight frames, which
  // a fresh river board does not.
  const Case cases[] = {
      {"8h 8c 5d 2s", {kDotted, kHidden, kHidden}}, {"Qh Qc 7d 7s 3h", {kSolid, kHidden, kHidden}},
      {"9h 9c 5d 2s", {kSolid, kHidden, kHidden}},  {"8h 8c 3d 3s 2c", {kDotted, kHidden, kHidden}},
      {"Kh Kc Kd", {kHidden, kHidden, kHidden}},    {"Ah Jh 9h 6h 3h", {kHidden, kSolid, kHidden}},
      {"Kc 9h 5c 2h", {kHidden, kDotted, kDotted}}, {"Kc 9h 5c 2h 3d", {kHidden, kHidden, kHidden}},
      {"Kc 9h 5c", {kHidden, kDotted, kDotted}},    {"Qh Jc 9d 4s", {kHidden, kHidden, kSolid}},
      {"9h 8c 6d 5s", {kHidden, kHidden, kDashed}}, {"Kh 9c 4d 2s 3h", {kHidden, kHidden, kHidden}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.board);
    // Reset per case because a shown frame stays for the rest of the hand, as the next test shows.
    frmTable.Reset();
    Analyze(c.board);
    ExpectFrames(c.frames);
  }
}

TEST_F(BoardAnalysisTest, AFrameShownStaysForTheRestOfTheHand) {
  Analyze("Kc 9h 5c 2h");
  ExpectFrames({kHidden, kDotted, kDotted});
  // On its own this river board shows no frame, yet the frames raised on the turn remain.
  Analyze("Kc 9h 5c 2h 3d");
  ExpectFrames({kHidden, kDotted, kDotted});
}

TEST_F(BoardAnalysisTest, TheObserverStaysDarkUnlessTheUserCanStillBet) {
  struct Case {
    const char* name;
    void (*change)();
  };
  const Case cases[] = {
      {"the user folded", [] { udtSeats[1].booInHand = false; }},
      {"the user is all-in", [] { udtHand.booHumanAllIn = true; }},
      {"fewer than two can bet", [] { udtHand.lngPlayersAllIn = 1; }},
      {"another table", [] { udtEvent.lngCurrentTable = 2; }},
      {"the observer is off", [] { udtPreferences.booActivateBoardObserver = false; }},
      {"the computer plays seat 1", [] { booUseAILogicForHumanPlay = true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every change alters shared state, so SetUp restores the fixture before the next case.
    SetUp();
    frmTable.Reset();
    c.change();
    Analyze("Qh Qc 7d 7s 3h");
    ExpectFrames({kHidden, kHidden, kHidden});
    // The board is still analysed even while the observer stays dark.
    EXPECT_EQ(udtHand.dblBoardValue, 212.0703);
  }
}

}  // namespace
}  // namespace velmora
