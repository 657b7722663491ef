/*
 * Tests HighlightWinningCards, which after a showdown lifts the board cards in the winning five
 * and lowers and shades the rest. It also shades the hole cards that winners leave unused and that
 * eligible losers hold. Each HighlightCase seats players with given cards, sets the first winner's
 * hand value, top rank and flush suit, and leaves every board card at the lifted Top of 166. The
 * test then expects exactly the listed lifts and shades, with every other card showing its plain
 * little face.
 */
#include "table/view/showdown_highlight.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "table_fixture.h"

namespace velmora {
namespace {

// In "pair, one hole card unused", Ks pairs Kh and the kickers Qc 8s 5d all come from the board,
// so four board cards lift and 3d is shaded. When the board alone makes the best five, both hole
// cards are shaded.
struct HighlightCase {
  const char* name;
  std::map<int32_t, std::string> holeCards;  // seat -> "As 7d"
  std::string board;
  double handValue;  // the first winner's
  int32_t topRank;
  int32_t flushSuit;
  std::vector<int32_t> winners;
  std::vector<int32_t> losers;  // eligible seats that lost (out of the hand)
  std::string lifted;           // board cards lifted; the others are shaded
  std::string shadedHoleCards;  // every other hole card keeps its plain face
};

// clang-format off
const std::vector<HighlightCase> kHighlightCases = {
    {"pair", {{1, "As 7d"}}, "Ah Kc 9s 4d 2c", 114.1309, 0, 0, {1}, {},
     "Ah Kc 9s", ""},
    {"pair, one hole card unused", {{1, "Ks 3d"}}, "Kh Qc 8s 5d 2c", 113.1208, 0, 0, {1}, {},
     "Kh Qc 8s 5d", "3d"},
    {"straight with a paired rank", {{1, "9s 2d"}}, "9h 8c 7d 6s 5c", 409, 9, 0, {1}, {},
     "8c 7d 6s 5c", "2d"},
    {"wheel", {{1, "As 2d"}}, "3c 4h 5s Kd Qc", 405, 5, 0, {1}, {},
     "3c 4h 5s", ""},
    {"two pair and the kicker on the board", {{1, "7s 3d"}}, "Kh Kc Qd Qs Ac", 213.1214, 0, 0,
     {1}, {}, "Kh Kc Qd Qs Ac", "7s 3d"},
    {"kicker tie between hole and board", {{1, "Js Td"}}, "Kh Kc Jd Th 4c", 213.1110, 0, 0,
     {1}, {}, "Kh Kc Jd", ""},
    {"four of a kind, the earlier king kicks", {{1, "8s 8d"}}, "8h 8c Kd Ks 2c", 708.13, 0, 0,
     {1}, {}, "8h 8c Kd", ""},
    {"flush of six cards", {{1, "Ah 3h"}}, "Kh 9h 7h 2h Qs", 514.1309, 0, 3, {1}, {},
     "Kh 9h 7h", ""},
    {"full house from trips and two pairs", {{1, "Qs Qd"}}, "Qh Kc Kd 4s 4c", 612.13, 0, 0,
     {1}, {}, "Qh Kc Kd", ""},
    {"straight flush", {{1, "9h 2d"}}, "8h 7h 6h 5h 9c", 809, 9, 3, {1}, {},
     "8h 7h 6h 5h", "2d"},
    {"split pot with the same hole ranks", {{1, "As Td"}, {2, "Ad Tc"}}, "Kh Qc Jd 4s 2c",
     414, 14, 0, {1, 2}, {}, "Kh Qc Jd", ""},
    {"split pot where the board plays", {{1, "7s 3d"}, {2, "6h 2d"}}, "Kh Kc Qd Qs Ac",
     213.1214, 0, 0, {1, 2}, {}, "Kh Kc Qd Qs Ac", "7s 3d"},
    {"three winners, one hole card used", {{1, "Ks 3d"}, {2, "Kd 4h"}, {3, "Kc 3h"}},
     "Kh Qc 8s 5d 2c", 113.1208, 0, 0, {1, 2, 3}, {}, "Kh Qc 8s 5d", "3d 4h 3h"},
    {"losers are shaded, bystanders are not", {{1, "As 7d"}, {2, "Qd Jd"}, {4, "Tc 9c"}},
     "Ah Kc 9s 4d 2c", 114.1309, 0, 0, {1}, {2}, "Ah Kc 9s", "Qd Jd"},
};
// clang-format on

class ShowdownHighlight : public TableFixture {};

TEST_F(ShowdownHighlight, LiftsTheWinningFiveAndShadesEveryOtherCard) {
  for (const HighlightCase& c : kHighlightCases) {
    SCOPED_TRACE(c.name);
    frmTable.Reset();
    udtSeats = {};
    SeatEvent(6);
    TableForm& form = LoadTable();
    // Both arrays are indexed from 1: winners[1..n] name the winning seats, and eligible is
    // indexed by seat.
    std::array<int32_t, 11> winners{};
    std::array<bool, 11> eligible{};
    for (size_t i = 0; i < c.winners.size(); ++i) winners[i + 1] = c.winners[i];
    for (const auto& [seat, cards] : c.holeCards) {
      SeatRecord& record = udtSeats[static_cast<size_t>(seat)];
      const std::vector<std::string> codes = Words(cards);
      record.lngHoleCards = {0, CardNo(codes[0]), CardNo(codes[1])};
      const bool won = std::count(c.winners.begin(), c.winners.end(), seat) != 0;
      const bool lost = std::count(c.losers.begin(), c.losers.end(), seat) != 0;
      // Only winners stay in the hand; a loser is out of it yet still eligible, and a seat in
      // neither list is a bystander.
      record.booInHand = won;
      eligible[static_cast<size_t>(seat)] = won || lost;
      form.img1stFaceUpCard[seat].Picture = LittleCardKey(record.lngHoleCards[1]);
      form.img2ndFaceUpCard[seat].Picture = LittleCardKey(record.lngHoleCards[2]);
      // A loser's cards keep their visible state, whatever it is.
      form.img2ndFaceUpCard[seat].Visible = !lost;
    }
    // Only the first winner's hand fields are set; udtSeats was reset above, so other seats keep
    // default values.
    SeatRecord& first = udtSeats[static_cast<size_t>(c.winners[0])];
    first.dblHandValue = c.handValue;
    first.lngTopRank = c.topRank;
    first.lngFlushSuit = c.flushSuit;
    const std::vector<std::string> board = Words(c.board);
    for (int32_t i = 1; i <= 5; ++i) {
      udtHand.lngBoardCards[static_cast<size_t>(i)] = CardNo(board[static_cast<size_t>(i - 1)]);
      form.imgBoardCards[i].Top = 166;  // as an earlier pot's highlight left it
    }

    HighlightWinningCards(static_cast<int32_t>(c.winners.size()), winners, eligible);

    const std::vector<std::string> lifted = Words(c.lifted);
    for (int32_t i = 1; i <= 5; ++i) {
      const std::string& code = board[static_cast<size_t>(i - 1)];
      const int32_t card = CardNo(code);
      const bool up = std::count(lifted.begin(), lifted.end(), code) != 0;
      // A lifted card stays at 166 with its little face; the others drop to 181 and take the
      // shaded face.
      EXPECT_EQ(form.imgBoardCards[i].Top, up ? 166 : 181) << code;
      EXPECT_EQ(form.imgBoardCards[i].Picture, up ? LittleCardKey(card) : ShadedCardKey(card))
          << code;
    }
    const std::vector<std::string> shaded = Words(c.shadedHoleCards);
    for (const auto& [seat, cards] : c.holeCards) {
      const std::vector<std::string> codes = Words(cards);
      for (int32_t hole = 1; hole <= 2; ++hole) {
        const std::string& code = codes[static_cast<size_t>(hole - 1)];
        Image& image = hole == 1 ? form.img1stFaceUpCard[seat] : form.img2ndFaceUpCard[seat];
        const bool isShaded = std::count(shaded.begin(), shaded.end(), code) != 0;
        EXPECT_EQ(image.Picture,
                  isShaded ? ShadedCardKey(CardNo(code)) : LittleCardKey(CardNo(code)))
            << "seat " << seat << " " << code;
        const bool lost = std::count(c.losers.begin(), c.losers.end(), seat) != 0;
        // Only the second card's visibility was hidden for losers above, so only it is checked.
        if (lost && hole == 2) {
          EXPECT_FALSE(image.Visible) << "a loser's card stays hidden";
        }
        // A winner's shaded card has to stay on show and enabled.
        if (isShaded && !lost) {
          EXPECT_TRUE(image.Visible && image.Enabled) << code;
        }
      }
    }
    ExpectOnlyKnownPictures();
  }
}

TEST_F(ShowdownHighlight, ASidePotWinnerWhoLosesTheMainPotIsShadedThere) {
  SeatEvent(3);
  TableForm& form = LoadTable();
  const std::vector<std::string> board = Words("Ah Kc 9s 4d 2c");
  for (int32_t i = 1; i <= 5; ++i) {
    udtHand.lngBoardCards[static_cast<size_t>(i)] = CardNo(board[static_cast<size_t>(i - 1)]);
  }
  udtSeats[1].lngHoleCards = {0, CardNo("As"), CardNo("7d")};
  udtSeats[1].dblHandValue = 114.1309;
  udtSeats[2].lngHoleCards = {0, CardNo("Kd"), CardNo("Qd")};
  udtSeats[2].dblHandValue = 113.1412;
  udtSeats[1].booInHand = true;
  udtSeats[2].booInHand = true;
  // The side pot between seats 1 and 2 went to seat 1; the main pot, with seat 3, too.
  udtSeats[2].booInHand = false;
  // Element 1 of {0, 1} names seat 1 as the sole winner; eligible is indexed by seat, so seats 1
  // and 2 are eligible and seat 3 is not.
  HighlightWinningCards(1, {0, 1}, {false, true, true, false});
  EXPECT_EQ(form.img1stFaceUpCard[2].Picture, ShadedCardKey(CardNo("Kd")));
  EXPECT_EQ(form.img2ndFaceUpCard[2].Picture, ShadedCardKey(CardNo("Qd")));
}

}  // namespace
}  // namespace velmora
