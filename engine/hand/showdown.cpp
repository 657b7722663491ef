/*
 * Settles a showdown pot in layers. Each in-hand seat's maximum win is worked out first, then
 * SettlePots peels pots from the highest maximum down, and each pot goes to the best hand value
 * among the seats that can claim it. FindWinners clears booInHand on every beaten seat, so a seat
 * beaten for an outer pot drops out of every inner pot. Winnings gather in the Showdown record's
 * per-seat array before anything is paid. Narration, card display, the rake, pauses and the result
 * grid run only at table 1, while paying stacks and clearing busted seats run at every table.
 */
#include "engine/hand/showdown.h"

#include <algorithm>
#include <array>
#include <exception>

#include "core/event_state.h"
#include "core/pauses.h"
#include "core/preferences_state.h"
#include "core/sound_effects.h"
#include "core/table_state.h"
#include "engine/between_hands/seat_clearing.h"
#include "engine/hand/action_review.h"
#include "engine/hand/hand_context.h"
#include "engine/hand/rake.h"
#include "engine/hand/seat_labels.h"
#include "engine/hand/showdown_texts.h"
#include "engine/hand/table_pictures.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"
#include "table/view/card_images.h"
#include "table/view/chip_stacks.h"
#include "table/view/dealt_cards.h"
#include "table/view/showdown_highlight.h"

namespace velmora {

namespace {

using SeatLongs = std::array<int32_t, 11>;
using SeatFlags = std::array<bool, 11>;

// The working data of one showdown.
struct Showdown {
  // Fixed once at the start; every display, narration and rake step checks it.
  bool tableOne = false;
  // Sized from the whole pot before settling. TakeRake sets it to 0 when the main pot does not
  // qualify, and the rake line reads that value.
  int32_t rake = 0;
  // Indexed by seat number 1 to 10; element 0 stays 0.
  SeatLongs winnings{};
  int32_t mainWinner = 0;
  std::string gridWinnerText;
};

// One pot being settled.
struct Pot {
  bool main = false;
  int32_t amount = 0;
  SeatFlags eligible{};
  int32_t eligibleCount = 0;
  SeatLongs winners{};  // elements 1 to winnerCount, in seat order
  int32_t winnerCount = 0;
};

int32_t Seats() {
  return udtEvent.lngSeatsPerTable;
}

SeatRecord& SeatAt(int32_t seat) {
  return udtSeats.at(static_cast<size_t>(seat));
}

const std::string& NameOf(int32_t seat) {
  return CurrentTable().strPlayerNames.at(static_cast<size_t>(seat));
}

// A seat can win its own chips plus, from each other seat (folded ones included), no more than its
// own. Example: A put in 100 and B and C 300 each, so A's maximum is 300 and B's and C's are 700.
void WorkOutMaximumWins() {
  for (int32_t seat = 1; seat <= Seats(); ++seat) {
    if (!SeatAt(seat).booInHand) continue;
    const int64_t own = ChipsPutInThisHand(seat);
    int64_t most = own;
    for (int32_t other = 1; other <= Seats(); ++other) {
      if (other != seat) most += std::min(own, ChipsPutInThisHand(other));
    }
    SeatAt(seat).lngMaxWin = ToLong(most);
  }
}

void AppendShowdownLines(int32_t pot) {
  for (int32_t seat = 1; seat <= Seats(); ++seat) {
    const SeatRecord& record = SeatAt(seat);
    if (!record.booInHand) continue;
    std::string line = NameOf(seat) + " shows " +
                       udtCards.at(static_cast<size_t>(record.lngHoleCards[1])).strCardCode +
                       " - " + udtCards.at(static_cast<size_t>(record.lngHoleCards[2])).strCardCode;
    // The eligibility figure is shown only for a seat that cannot win the whole pot.
    if (record.lngMaxWin != pot) line += " (Max elig: " + AmountText(record.lngMaxWin) + ")";
    AppendActionReviewText(line);
  }
}

void ShowUsersCardsSmall() {
  TableForm& form = *frmTable;
  EmptyAndHide(form.imgHumanCardsShown[1]);
  EmptyAndHide(form.imgHumanCardsShown[2]);
  ShowSeatCardsFaceUp(1);
}

void ShowCardsAtShowdown(int32_t seat) {
  TableForm& form = *frmTable;
  form.imgDealtCards[seat].Enabled = false;
  form.imgDealtCards[seat].Visible = false;
  if (form.img1stFaceUpCard[seat].Picture.empty()) ShowSeatCardsFaceUp(seat);
}

// Which in-hand seats can win the chips above the next lower maximum win; returns the pot
// with its amount, or an amount below 1 when nothing is settled in this pass.
Pot NextPot(int64_t& remaining) {
  Pot pot;
  int64_t nextLevel = 0;
  for (int32_t seat = 1; seat <= Seats(); ++seat) {
    const SeatRecord& record = SeatAt(seat);
    if (!record.booInHand) continue;
    // A seat whose maximum equals or exceeds what is left can claim this layer. In the 300/700/700
    // example, remaining 700 makes B and C eligible and A's 300 the next level, giving a 400 side
    // pot. The next pass finds no lower maximum and settles 300 as the main pot.
    if (record.lngMaxWin >= remaining) {
      pot.eligible[static_cast<size_t>(seat)] = true;
      ++pot.eligibleCount;
    } else {
      nextLevel = std::max<int64_t>(nextLevel, record.lngMaxWin);
    }
  }
  if (nextLevel > 0) {
    pot.amount = ToLong(remaining - nextLevel);
    remaining = nextLevel;
  } else {
    pot.main = true;
    pot.amount = ToLong(remaining);
    remaining = 0;
  }
  return pot;
}

double BestValue(const SeatFlags& among) {
  double best = 0;
  for (int32_t seat = 1; seat <= Seats(); ++seat) {
    if (among[static_cast<size_t>(seat)] && SeatAt(seat).booInHand) {
      best = std::max(best, SeatAt(seat).dblHandValue);
    }
  }
  return best;
}

// A pot that no remaining seat can claim (only a folded seat matched it) goes to the best hand
// still in rather than vanishing; nobody is put out of the inner pots by it.
void AwardOrphanPot(Pot& pot) {
  SeatFlags inHand{};
  for (int32_t seat = 1; seat <= Seats(); ++seat) {
    inHand[static_cast<size_t>(seat)] = SeatAt(seat).booInHand;
  }
  const double best = BestValue(inHand);
  for (int32_t seat = 1; seat <= Seats(); ++seat) {
    // Winners are listed in seat order, as in FindWinners, so SplitPot treats them the same way.
    if (inHand[static_cast<size_t>(seat)] && SeatAt(seat).dblHandValue == best) {
      pot.winners[static_cast<size_t>(++pot.winnerCount)] = seat;
    }
  }
}

void FindWinners(const Showdown& sd, Pot& pot) {
  const double best = BestValue(pot.eligible);
  for (int32_t seat = 1; seat <= Seats(); ++seat) {
    if (!pot.eligible[static_cast<size_t>(seat)] || !SeatAt(seat).booInHand) continue;
    // At table 1, side-pot contenders' cards are turned up only when all side-pot action is shown.
    if (sd.tableOne && (pot.main || udtPreferences.booShowAllSidepotAction)) {
      ShowCardsAtShowdown(seat);
    }
    // A tie needs exactly equal hand values.
    if (SeatAt(seat).dblHandValue == best) {
      pot.winners[static_cast<size_t>(++pot.winnerCount)] = seat;
    } else {
      // A seat beaten here is out of every smaller pot after this one, and its cards are mucked
      // after the side-pot wait.
      SeatAt(seat).booInHand = false;
    }
  }
}

PotAnnouncement AnnouncementOf(const Pot& pot) {
  PotAnnouncement a;
  a.mainPot = pot.main;
  a.amount = pot.amount;
  for (int32_t seat = 1; seat <= Seats(); ++seat) {
    if (pot.eligible[static_cast<size_t>(seat)]) a.eligibleNames.push_back(NameOf(seat));
  }
  for (int32_t i = 1; i <= pot.winnerCount; ++i) {
    const int32_t seat = pot.winners[static_cast<size_t>(i)];
    a.winnerNames.push_back(NameOf(seat));
    a.winnerValues.push_back(SeatAt(seat).dblHandValue);
  }
  return a;
}

void ShowOutcomeCaption(const std::string& caption) {
  Label& label = frmTable->lblTextHandOutcome;
  label.Enabled = true;
  label.Caption = caption;
  label.Visible = true;
}

// The user steps through the side pots with the Sidepot button; closing the window or
// quitting ends the wait as well.
void WaitForNextPot(const Pot& pot) {
  TableForm& form = *frmTable;
  form.cmdZip.Enabled = false;
  // When the user is still in but outside this side pot, the corner cards are cleared and seat 1's
  // cards are shown face down.
  if (!pot.eligible[1] && SeatAt(1).booInHand) {
    EmptyAndHide(form.imgHumanCardsShown[1]);
    EmptyAndHide(form.imgHumanCardsShown[2]);
    ShowSeatCardsFaceDown(1, 2);
  }
  CommandButton& sidepot = form.cmdSidepotAcknowledge;
  sidepot.Enabled = true;
  sidepot.Visible = true;
  sidepot.SetFocus();
  // Blocks until the shared decision name reads "Next Pot"; the name is then cleared so the next
  // wait starts fresh.
  WaitUntil([] { return udtAIDecision.strName == "Next Pot"; });
  udtAIDecision.strName.clear();
  TableForm& after = *frmTable;
  after.lblTextHandOutcome.Caption.clear();
  after.cmdSidepotAcknowledge.Visible = false;
  after.cmdSidepotAcknowledge.Enabled = false;
  after.cmdZip.Enabled = true;
  for (int32_t seat = 1; seat <= Seats(); ++seat) {
    // FindWinners cleared booInHand on the seats beaten for this side pot, and their face-up cards
    // are mucked now.
    if (pot.eligible[static_cast<size_t>(seat)] && !SeatAt(seat).booInHand) MuckFaceUpCards(seat);
  }
}

void TakeRake(Showdown& sd, Pot& pot) {
  // The rake is taken only when each winner's share of the main pot exceeds it. Example: pot 12,
  // two winners, rake 1; 6 exceeds 1, so 11 is split, and the review, built afterwards, shows 11.
  if (static_cast<double>(pot.amount) / pot.winnerCount > sd.rake && sd.rake > 0) {
    pot.amount -= sd.rake;
    ShowRakeLabel(sd.rake);
  } else {
    sd.rake = 0;
  }
}

void AnnouncePot(Showdown& sd, Pot& pot) {
  const bool showSidepots = udtPreferences.booShowAllSidepotAction;
  if (pot.main || showSidepots) HighlightWinningCards(pot.winnerCount, pot.winners, pot.eligible);
  if (pot.main) {
    // Winners are in seat order, so a split main pot records its lowest seat, whose hand the
    // result grid describes.
    sd.mainWinner = pot.winners[1];
    sd.gridWinnerText = pot.winnerCount == 1 ? NameOf(sd.mainWinner) : "Split pot";
    TakeRake(sd, pot);
  }
  const PotAnnouncement announcement = AnnouncementOf(pot);
  AppendActionReviewText(PotReviewText(announcement));
  if (pot.main) {
    ShowOutcomeCaption(PotCaptionText(announcement));
  } else if (showSidepots) {
    ShowOutcomeCaption(PotCaptionText(announcement));
    WaitForNextPot(pot);
  }
}

void SplitPot(Showdown& sd, const Pot& pot) {
  // Example: 100 among 3 gives each winner 33, and one winner drawn at random also gets the odd
  // chip, 34 in all; a single winner takes the whole amount.
  const int32_t share = ShareOfPot(pot.amount, pot.winnerCount);
  for (int32_t i = 1; i <= pot.winnerCount; ++i) {
    int32_t& won = sd.winnings[static_cast<size_t>(pot.winners[static_cast<size_t>(i)])];
    won = AddL(won, share);
  }
  if (pot.winnerCount < 2) return;
  const int64_t odd =
      static_cast<int64_t>(pot.amount) - static_cast<int64_t>(pot.winnerCount) * share;
  const auto index = static_cast<size_t>(Int(Rnd() * pot.winnerCount + 1));
  int32_t& lucky = sd.winnings[static_cast<size_t>(pot.winners.at(index))];
  lucky = ToLong(lucky + odd);
}

void SettlePots(Showdown& sd, int32_t lngPot) {
  int64_t remaining = lngPot;
  while (remaining != 0) {
    Pot pot = NextPot(remaining);
    // A pass that settles no chips has still lowered remaining, so the loop goes on to the next
    // layer.
    if (pot.amount < 1) continue;
    // Example: A and B put in 100 each and stay in, and D folds after putting in 500. Both maxima
    // are 300, so the first pass finds 400 with nobody eligible, and it goes unannounced to the
    // best hand still in.
    if (pot.eligibleCount == 0) {
      AwardOrphanPot(pot);
      if (pot.winnerCount > 0) SplitPot(sd, pot);
      continue;
    }
    FindWinners(sd, pot);
    if (sd.tableOne) {
      if (!udtHand.booZipActive) PauseSeconds(1.0);
      AnnouncePot(sd, pot);
      if (!udtHand.booZipActive) PauseSeconds(1.0);
    }
    SplitPot(sd, pot);
  }
}

void AppendRakeLine(const Showdown& sd) {
  if (!IsCashGame()) return;
  if (!RakeIsOn()) {
    AppendActionReviewText(vbCrLf + "There was no rake for this hand (turned off).");
  } else if (sd.rake > 0) {
    AppendActionReviewText(vbCrLf + "The rake for this hand was " +
                           Format(sd.rake, "$###,###,###,##0") + ".");
  } else {
    AppendActionReviewText(vbCrLf + "There was no rake for this hand (non-qualified pot).");
  }
}

void ShowPayouts(const Showdown& sd, int32_t lngPot) {
  ClearChipGraphics(kPotChips);
  for (int32_t seat = 1; seat <= Seats(); ++seat) {
    const int32_t won = sd.winnings[static_cast<size_t>(seat)];
    if (won <= 0) continue;
    DrawSeatChipStack(seat, won);
    BringCornerSeatCardsForward(seat);
  }
  if (!udtHand.booZipActive) PlaySoundEffect("CHIPSPAIDOUT");
  AppendRakeLine(sd);
  Grid& grid = frmTable->flxResultSummaryDisplay;
  // The row goes on top as hand lngHandsDealt + 1, the hand not yet counted, showing the pot as
  // passed, rake included.
  grid.AddItem(Format(udtEvent.lngHandsDealt + 1.0, "#########"), 1);
  grid.TextMatrix(1, 1) = sd.gridWinnerText;
  grid.TextMatrix(1, 2) = Format(lngPot, IsCashGame() ? "$###,###,###,###" : "###,###,###,###");
  if (sd.mainWinner > 0) {
    const SeatRecord& winner = SeatAt(sd.mainWinner);
    grid.TextMatrix(1, 3) = ResultGridHandText(winner.dblHandValue, winner.lngFlushSuit);
  }
}

void PayAndEmptyBustedSeats(const Showdown& sd) {
  TableRecord& table = CurrentTable();
  for (int32_t seat = 1; seat <= Seats(); ++seat) {
    const auto s = static_cast<size_t>(seat);
    if (sd.winnings[s] > 0) table.lngStacks[s] = AddL(table.lngStacks[s], sd.winnings[s]);
    // Busted means no chips now after starting the hand with chips; seats that started empty are
    // skipped.
    if (table.lngStacks[s] != 0 || udtHand.lngStartingStacks[s] <= 0) continue;
    const bool user = sd.tableOne && seat == 1;
    if (!user && udtEvent.strGameType == "Survivor") ++udtEvent.lngAIKillsAtTable;
    // The user's seat is not cleared; the user's place is the number of players still remaining.
    if (user) {
      udtEvent.lngHumanFinishPlace = udtEvent.lngPlayersRemaining;
      continue;
    }
    if (sd.tableOne) {
      // No lower than 1: a cash game's place starts from the field counted at the end of the
      // last Deal, before this Deal's newcomers sat down, and more can bust beside the user.
      if (udtTables.at(1).lngStacks[1] == 0 && udtEvent.lngHumanFinishPlace > 1 &&
          udtHand.lngStartingStacks[s] <= udtHand.lngStartingStacks[1]) {
        --udtEvent.lngHumanFinishPlace;
      }
      if (udtEvent.strGameType == "Survivor" || IsCashGame())
        ReleaseNickname(table.strPlayerNames[s]);
    }
    ClearSeat(table, seat);
  }
}

}  // namespace

void ResolveShowdownAndPots(int32_t& lngPot) {
  try {
    Showdown sd;
    sd.tableOne = AtTableOne();
    // Maximum wins must exist before the show lines print them and before NextPot reads them.
    WorkOutMaximumWins();
    if (sd.tableOne) {
      AppendShowdownLines(lngPot);
      if (udtHand.booZipActive) {
        RefreshSeatLabels();
        GatherChipsIntoPot(lngPot);
      }
      // Only pots above 10 take a rake, sized on the pot before any split.
      if (RakeIsOn() && lngPot > 10) sd.rake = RakeOfPot(lngPot);
      if (SeatAt(1).booInHand) ShowUsersCardsSmall();
    }
    SettlePots(sd, lngPot);
    if (sd.tableOne) ShowPayouts(sd, lngPot);
    PayAndEmptyBustedSeats(sd);
    if (sd.tableOne) RefreshSeatLabels();
  } catch (const std::exception&) {
  }
}

}  // namespace velmora
