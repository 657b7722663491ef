/*
 * Checks how chip amounts are split into stacks and drawn: each per-denomination stack is one
 * image of a seat's or the pot's control group, keyed like "6-Chip-25" for six chips of 25, with
 * the amount as a padded, comma-grouped tool tip. kStackCases gives the images expected at seat 1
 * and, where listed, in the pot after gathering. The other tests cover the upper bound, cash
 * games, chair anchors, clearing and the gather sound.
 */
#include "table/view/chip_stacks.h"

#include <gtest/gtest.h>

#include <vector>

#include "table_fixture.h"

namespace velmora {
namespace {

struct Placed {
  std::string key;
  int32_t left, top;
};

// Within a row a stack's Top rises 3 pixels per extra chip (one chip at 305, seven at 287). Rows
// hold up to four stacks 24 pixels apart, largest denomination first, and earlier rows sit 18
// pixels above later ones. So 2615 gives 2×1000, 6×100 and 3×5 at Left 359, 383 and 407.
struct StackCase {
  int32_t amount;
  std::vector<Placed> atSeat;  // a seat at chair 1, anchor 383, 305
  std::vector<Placed> asPot;   // empty: not checked
};

// clang-format off
const std::vector<StackCase> kStackCases = {
    {0, {}, {}},
    {1, {{"1-Chip-1", 383, 305}}, {{"1-Chip-1", 368, 244}}},
    {7, {{"7-Chip-1", 383, 287}}, {}},
    {100, {{"1-Chip-100", 383, 305}}, {}},
    {150, {{"6-Chip-25", 383, 290}}, {}},
    {1500, {{"3-Chip-500", 383, 299}}, {}},
    {2500, {{"2-Chip-1000", 371, 302}, {"1-Chip-500", 395, 305}}, {}},
    {2615, {{"2-Chip-1000", 359, 302}, {"6-Chip-100", 383, 290}, {"3-Chip-5", 407, 299}}, {}},
    {12345, {{"2-Chip-5000", 347, 284}, {"2-Chip-1000", 371, 284}, {"3-Chip-100", 395, 281},
             {"4-Chip-10", 419, 278}, {"1-Chip-5", 359, 305}}, {}},
    {1261261,
     {{"2-Chip-500000", 347, 266}, {"2-Chip-100000", 371, 266}, {"2-Chip-25000", 395, 266},
      {"2-Chip-5000", 419, 266}, {"2-Chip-500", 359, 284}, {"2-Chip-100", 383, 284},
      {"2-Chip-25", 407, 284}, {"2-Chip-5", 431, 284}, {"1-Chip-1", 371, 305}},
     {{"2-Chip-500000", 332, 241}, {"2-Chip-100000", 356, 241}, {"2-Chip-25000", 380, 241},
      {"2-Chip-5000", 404, 241}, {"2-Chip-500", 344, 259}, {"2-Chip-100", 368, 259},
      {"2-Chip-25", 392, 259}, {"2-Chip-5", 416, 259}, {"1-Chip-1", 356, 280}}},
    {1000000000, {{"10-Chip-100000000", 383, 278}}, {}},
    {1100000000, {}, {}},
};
// clang-format on

class ChipStacks : public TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    SeatEvent(10);
    LoadTable();
  }

  // The stacks a group shows, in element order; every shown stack carries `toolTip`.
  static std::vector<Placed> Shown(ControlArray<Image>& group, const std::string& toolTip) {
    std::vector<Placed> shown;
    // Element 0 is left out; the layout tests treat it as the seat's chip anchor, not a stack.
    for (int32_t element = 1; element <= 16; ++element) {
      Image& image = group[element];
      if (!image.Visible) continue;
      EXPECT_EQ(image.ToolTipText, toolTip);
      shown.push_back({image.Picture, image.Left, image.Top});
    }
    return shown;
  }
};

void ExpectStacks(const std::vector<Placed>& shown, const std::vector<Placed>& expected) {
  // The sizes are asserted first, so a wrong count stops before either vector is indexed past its
  // end.
  ASSERT_EQ(shown.size(), expected.size());
  for (size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i].key, expected[i].key) << "stack " << i + 1;
    EXPECT_EQ(shown[i].left, expected[i].left) << shown[i].key;
    EXPECT_EQ(shown[i].top, expected[i].top) << shown[i].key;
  }
}

TEST_F(ChipStacks, AmountsAreSplitAndPlacedInRowsAtTheSeatAndInThePot) {
  TableForm& form = *frmTable;
  for (const StackCase& c : kStackCases) {
    SCOPED_TRACE(c.amount);
    // For 2615 this gives "  2,615  ", with two spaces on each side of the comma-grouped amount.
    const std::string toolTip = "  " + Format(c.amount, "###,###,###,##0") + "  ";
    DrawSeatChipStack(1, 25);  // something to replace
    DrawSeatChipStack(1, c.amount);
    ExpectStacks(Shown(form.imgSeat1ChipGraphics, toolTip), c.atSeat);
    if (c.asPot.empty()) continue;
    DrawSeatChipStack(4, 500);
    GatherChipsIntoPot(c.amount);
    ExpectStacks(Shown(form.imgPotChipGraphics, toolTip), c.asPot);
    EXPECT_TRUE(Shown(form.imgSeat4ChipGraphics, "").empty()) << "gathering clears the seats";
  }
  ExpectOnlyKnownPictures();
}

TEST_F(ChipStacks, TheLargestAmountsSplitIntoElevenStacksAtMost) {
  // 221261261 adds 2×100000000 and 2×10000000 to the nine stacks of 1261261, giving 11; at the
  // int32_t maximum the first stack is 21 chips of 100000000.
  EXPECT_EQ(SplitIntoChipStacks(221261261).size(), 11u);
  EXPECT_EQ(SplitIntoChipStacks(2147483647).front(), (ChipStack{100000000, 21}));
}

TEST_F(ChipStacks, ACashGameShowsDollarsInTheToolTip) {
  udtEvent.strGameType = "Cash Game";
  DrawSeatChipStack(1, 1500);
  EXPECT_EQ(frmTable->imgSeat1ChipGraphics[1].ToolTipText, "  $1,500  ");
}

TEST_F(ChipStacks, ASeatDrawsAtItsChairsAnchor) {
  frmTable.Reset();
  SeatEvent(2);
  LoadTable();
  DrawSeatChipStack(2, 1);  // seat 2 sits at chair 6, anchor 388, 130
  EXPECT_EQ(frmTable->imgSeat2ChipGraphics[1].Left, 388);
  EXPECT_EQ(frmTable->imgSeat2ChipGraphics[1].Top, 130);
  // Seats 11 and 0 lie outside 1 to 10; these calls only have to return without failing the test.
  DrawSeatChipStack(11, 100);
  DrawSeatChipStack(0, 100);
}

TEST_F(ChipStacks, ClearingTakesOneSeatAllSeatsThePotOrNothing) {
  struct ClearCase {
    int32_t which;
    std::vector<int32_t> seatsCleared;
    bool potCleared;
  };
  // 99 clears the pot alone, 0 clears every seat but not the pot, and 11 and -1 clear nothing.
  const std::vector<ClearCase> cases = {{5, {5}, false},
                                        {0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, false},
                                        {99, {}, true},
                                        {11, {}, false},
                                        {-1, {}, false}};
  TableForm& form = *frmTable;
  for (const ClearCase& c : cases) {
    SCOPED_TRACE(c.which);
    // Draw, gather (which hides the seat stacks), then draw again, so the pot and every seat show
    // a stack before clearing.
    for (int32_t seat = 1; seat <= 10; ++seat) DrawSeatChipStack(seat, 5);
    GatherChipsIntoPot(5);
    for (int32_t seat = 1; seat <= 10; ++seat) DrawSeatChipStack(seat, 5);
    ClearChipGraphics(c.which);
    for (int32_t seat = 1; seat <= 10; ++seat) {
      const bool cleared =
          std::find(c.seatsCleared.begin(), c.seatsCleared.end(), seat) != c.seatsCleared.end();
      Image& stack = form.SeatChipGraphics(seat)[1];
      EXPECT_EQ(stack.Visible, !cleared) << "seat " << seat;
      // A cleared stack also loses its picture and tool tip, not only its visibility.
      EXPECT_EQ(stack.Picture.empty(), cleared) << "seat " << seat;
      EXPECT_EQ(stack.ToolTipText.empty(), cleared) << "seat " << seat;
    }
    EXPECT_EQ(form.imgPotChipGraphics[1].Visible, !c.potCleared);
  }
}

TEST_F(ChipStacks, GatheringPlaysItsSoundUnlessTheDrawingFails) {
  // Gathering an amount of 0 still plays the sound.
  GatherChipsIntoPot(0);
  EXPECT_EQ(sounds_->Played(), std::vector<std::string>{"CHIPSGATHERINTOPOT"});
  sounds_->Clear();
  DrawSeatChipStack(3, 40);
  // This amount makes the drawing fail: no sound plays, and both seat 3's stack and the pot are
  // left hidden.
  GatherChipsIntoPot(1100000000);
  EXPECT_TRUE(sounds_->Played().empty());
  EXPECT_FALSE(frmTable->imgSeat3ChipGraphics[1].Visible);
  EXPECT_FALSE(frmTable->imgPotChipGraphics[1].Visible);
}

}  // namespace
}  // namespace velmora
