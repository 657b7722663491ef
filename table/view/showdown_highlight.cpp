/*
 * Marks the first winner's best five cards at showdown. BestFive decodes dblHandValue into a
 * category and ranks, and SevenCards picks the matching cards from the seven.
 * HighlightWinningCards then resets the board, lifts the board cards in the best five and shades
 * the rest. It shades the winner's unused hole cards, and in a split pot the other winners' cards
 * of ranks the first winner does not play. It also shades the cards of eligible seats no longer in
 * the hand.
 */
#include "table/view/showdown_highlight.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <vector>

#include "core/event_state.h"
#include "core/table_state.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"
#include "table/view/table_picture_keys.h"

namespace velmora {

namespace {

constexpr int32_t kBoardRestingTop = 181;
constexpr int32_t kLift = 15;

// Uses .at, so an out-of-range card number throws.
const CardRecord& Card(int32_t card) {
  return udtCards.at(static_cast<size_t>(card));
}

// The first winner's seven cards sorted by rank, highest first; equal ranks keep their
// order (hole cards before the board, the board in deal order), which settles every tie.
class SevenCards {
 public:
  // Hole cards go first and the board follows in deal order. The stable sort keeps that order
  // among equal ranks.
  explicit SevenCards(const SeatRecord& seat) {
    cards_ = {seat.lngHoleCards[1], seat.lngHoleCards[2]};
    for (int32_t board = 1; board <= 5; ++board) {
      cards_.push_back(udtHand.lngBoardCards[static_cast<size_t>(board)]);
    }
    std::stable_sort(cards_.begin(), cards_.end(),
                     [](int32_t a, int32_t b) { return Card(a).lngRank > Card(b).lngRank; });
    used_.assign(cards_.size(), false);
  }

  // Takes unused cards from the top that `wanted` accepts until `upTo` cards are chosen.
  void Take(const std::function<bool(const CardRecord&)>& wanted, size_t upTo) {
    // upTo counts every card chosen so far, not just this call's. For one pair, Take(rank, 2) then
    // Fill adds the three highest kickers up to five.
    for (size_t i = 0; i < cards_.size() && best_.size() < upTo; ++i) {
      if (used_[i] || !wanted(Card(cards_[i]))) continue;
      used_[i] = true;
      best_.push_back(cards_[i]);
    }
  }
  void Fill() {
    Take([](const CardRecord&) { return true; }, 5);
  }
  // Five cards of consecutive ranks down from `top` (the ace low under a five-high top),
  // one per rank, optionally of one suit.
  void TakeStraight(int32_t top, int32_t suit) {
    // Sized 15 so ranks up to 14 (the ace) index it. Only one card per rank enters a straight.
    std::vector<bool> rankTaken(15, false);
    Take(
        [&](const CardRecord& card) {
          // With top 5 the run covers ranks 1 to 5 plus the ace at 14, giving the wheel 5-4-3-2-A.
          const bool inRun =
              (card.lngRank >= top - 4 && card.lngRank <= top) || (card.lngRank == 14 && top == 5);
          if (!inRun || rankTaken.at(static_cast<size_t>(card.lngRank))) return false;
          // An off-suit card is rejected before its rank is marked, so a suited card of that rank
          // can still be taken.
          if (suit != 0 && card.lngSuit != suit) return false;
          rankTaken[static_cast<size_t>(card.lngRank)] = true;
          return true;
        },
        5);
  }

  bool InBest(int32_t card) const {
    return std::find(best_.begin(), best_.end(), card) != best_.end();
  }

 private:
  std::vector<int32_t> cards_;
  std::vector<bool> used_;
  std::vector<int32_t> best_;
};

auto OfRank(int32_t rank) {
  return [rank](const CardRecord& card) { return card.lngRank == rank; };
}
auto OfRanks(int32_t first, int32_t second) {
  return [first, second](const CardRecord& card) {
    return card.lngRank == first || card.lngRank == second;
  };
}

// The five cards of the seat's best hand, read from its hand value.
SevenCards BestFive(const SeatRecord& seat) {
  SevenCards seven(seat);
  const double value = seat.dblHandValue;
  // Example 612.09: category 6, main rank 12, and Round(0.09, 2) × 100 gives second rank 9, queens
  // full of nines. Rounding to two places first removes the floating-point error of the
  // subtraction.
  const int32_t category = static_cast<int32_t>(Int(value / 100));
  const double afterCategory = value - category * 100;
  const int32_t mainRank = static_cast<int32_t>(Int(afterCategory));
  // The second rank of two pair and of a full house is the value's hundredths.
  const int32_t secondRank = static_cast<int32_t>(Round(Round(afterCategory - mainRank, 2) * 100));
  switch (category) {
    case 0:
      seven.Fill();
      break;
    case 1:
      seven.Take(OfRank(mainRank), 2);
      seven.Fill();
      break;
    case 2:
      // Two pair takes both pairs' four cards, then the highest other card.
      seven.Take(OfRanks(mainRank, secondRank), 4);
      seven.Fill();
      break;
    case 3:
      seven.Take(OfRank(mainRank), 3);
      seven.Fill();
      break;
    case 4:
      seven.TakeStraight(seat.lngTopRank, 0);
      break;
    case 5:
      // A flush takes the five highest cards of lngFlushSuit.
      seven.Take([&](const CardRecord& card) { return card.lngSuit == seat.lngFlushSuit; }, 5);
      break;
    case 6:
      seven.Take(OfRanks(mainRank, secondRank), 5);
      break;
    case 7:
      seven.Take(OfRank(mainRank), 4);
      seven.Fill();
      break;
    case 8:
      seven.TakeStraight(seat.lngTopRank, seat.lngFlushSuit);
      break;
    default:
      // An unknown category throws before any image changes, and the catch below leaves the table
      // as it was.
      throw RuntimeError(errInvalidProcedureCall, "Not a hand value");
  }
  return seven;
}

void Shade(Image& image, int32_t card) {
  image.Picture = ShadedCardKey(card);
}

void ShadeAndShow(Image& image, int32_t card) {
  Shade(image, card);
  image.Enabled = true;
  image.Visible = true;
}

Image& HoleCardImage(TableForm& form, int32_t seat, int32_t hole) {
  return hole == 1 ? form.img1stFaceUpCard[seat] : form.img2ndFaceUpCard[seat];
}

}  // namespace

void HighlightWinningCards(int32_t lngWinnerCount, const std::array<int32_t, 11>& winners,
                           const std::array<bool, 11>& eligible) {
  try {
    TableForm& form = *frmTable;
    // Element 0 of winners is unused; the first winner sits at 1.
    const int32_t first = winners.at(1);
    const SeatRecord& firstSeat = udtSeats.at(static_cast<size_t>(first));
    const SevenCards seven = BestFive(firstSeat);

    // Every board card first gets back its plain picture, resting top and back z-order. Without
    // this, a previous highlight's lift or shading would carry into this one.
    for (int32_t board = 1; board <= 5; ++board) {
      const int32_t card = udtHand.lngBoardCards[static_cast<size_t>(board)];
      Image& image = form.imgBoardCards[board];
      image.Picture = LittleCardKey(card);
      image.ZOrder(vbSendToBack);
      image.Top = kBoardRestingTop;
    }
    for (int32_t board = 1; board <= 5; ++board) {
      const int32_t card = udtHand.lngBoardCards[static_cast<size_t>(board)];
      Image& image = form.imgBoardCards[board];
      if (seven.InBest(card)) {
        // A lifted card ends at 181 - 15 = 166.
        image.Top -= kLift;
      } else {
        Shade(image, card);
        image.ZOrder(vbSendToBack);
      }
    }

    std::vector<int32_t> usedHoleRanks;
    for (int32_t hole = 1; hole <= 2; ++hole) {
      const int32_t card = firstSeat.lngHoleCards[static_cast<size_t>(hole)];
      // Hole cards in the best five keep their current picture; only unused ones are shaded and
      // shown.
      if (seven.InBest(card)) {
        usedHoleRanks.push_back(Card(card).lngRank);
      } else {
        ShadeAndShow(HoleCardImage(form, first, hole), card);
      }
    }

    // A split pot: the other winners' cards of the ranks the first winner plays stay plain.
    if (lngWinnerCount >= 2 && !usedHoleRanks.empty()) {
      for (int32_t other = 2; other <= lngWinnerCount; ++other) {
        const int32_t seat = winners.at(static_cast<size_t>(other));
        const SeatRecord& record = udtSeats.at(static_cast<size_t>(seat));
        for (int32_t hole = 1; hole <= 2; ++hole) {
          const int32_t card = record.lngHoleCards[static_cast<size_t>(hole)];
          const int32_t rank = Card(card).lngRank;
          if (std::find(usedHoleRanks.begin(), usedHoleRanks.end(), rank) == usedHoleRanks.end()) {
            ShadeAndShow(HoleCardImage(form, seat, hole), card);
          }
        }
      }
    }

    for (int32_t seat = 1; seat <= udtEvent.lngSeatsPerTable; ++seat) {
      const SeatRecord& record = udtSeats.at(static_cast<size_t>(seat));
      // These seats only get shaded pictures. Their images are neither enabled nor made visible
      // here.
      if (!eligible.at(static_cast<size_t>(seat)) || record.booInHand) continue;
      Shade(form.img1stFaceUpCard[seat], record.lngHoleCards[1]);
      Shade(form.img2ndFaceUpCard[seat], record.lngHoleCards[2]);
    }
  } catch (const std::exception&) {
  }
}

}  // namespace velmora
