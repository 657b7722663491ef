// The animated deal: a deck in the middle of the table and one flying card per seat, each
// moved by its own timer while the deal pauses, so several cards are in the air at once.
#include <exception>
#include <vector>

#include "core/event_state.h"
#include "core/pauses.h"
#include "core/sound_effects.h"
#include "core/table_state.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"
#include "table/view/dealt_cards.h"
#include "table/view/table_display.h"
#include "table/view/table_picture_keys.h"

namespace velmora {

namespace {

constexpr int32_t kFlightStep = 10;  // pixels per tick on each axis
constexpr int32_t kTickMilliseconds = 10;
// The longest flight takes about 30 ticks; a wait for landings that lasts longer than this
// means the timers are not running (the window is closing) and the deal ends without them.
constexpr double kLandingWaitSeconds = 2.0;

// The deal's deck, flying cards and timers. Whichever way the deal ends, they are removed.
class DealFlights {
 public:
  explicit DealFlights(TableForm& form) : form_(form) {}
  DealFlights(const DealFlights&) = delete;
  DealFlights& operator=(const DealFlights&) = delete;
  ~DealFlights() {
    form_.imgStationaryDeckGraphic.Visible = false;
    for (int32_t seat : cards_) form_.imgFlyingCardGraphic.Unload(seat);
    for (int32_t seat : timers_) form_.timerSeat.Unload(seat);
  }

  void Create(int32_t seat, const std::string& flyingCardKey) {
    form_.imgFlyingCardGraphic.Load(seat);
    cards_.push_back(seat);
    form_.imgFlyingCardGraphic[seat].Picture = flyingCardKey;
    TimerControl& timer = form_.timerSeat.Load(seat);
    timers_.push_back(seat);
    timer.Enabled = false;
    timer.Interval = kTickMilliseconds;
  }

  bool AllLanded() const {
    for (int32_t seat : timers_) {
      if (form_.timerSeat[seat].Enabled) return false;
    }
    return true;
  }

  // Waits until every card in the air has landed, so the dealt pictures are complete.
  void WaitForLandings() const {
    WaitUntil([this] { return AllLanded(); }, Timer() + kLandingWaitSeconds);
  }

 private:
  TableForm& form_;
  std::vector<int32_t> cards_;
  std::vector<int32_t> timers_;
};

void Launch(TableForm& form, int32_t seat) {
  Image& card = form.imgFlyingCardGraphic[seat];
  card.Left = form.imgStationaryDeckGraphic.Left;
  card.Top = form.imgStationaryDeckGraphic.Top;
  card.Visible = true;
  PlaySoundEffect("PLAYERCARDSBEINGDEALT");
  form.timerSeat[seat].Enabled = true;
  PauseSeconds(0.2);
}

// One pass from the seat after the button round to the button. Returns false when Zip cut
// it short.
bool DealPass(TableForm& form, int32_t button) {
  const int32_t seats = udtEvent.lngSeatsPerTable;
  if (button < 1 || button > seats) {
    throw RuntimeError(errSubscriptOutOfRange, "The button is not at a seat of the table");
  }
  int32_t seat = button;
  do {
    if (udtHand.booZipActive) return false;
    seat = seat % seats + 1;
    if (udtSeats.at(static_cast<size_t>(seat)).booInHand) Launch(form, seat);
  } while (seat != button);
  return !udtHand.booZipActive;
}

int32_t StepTowards(int32_t from, int32_t to) {
  if (from > to) return from - kFlightStep < to ? to : from - kFlightStep;
  if (from < to) return from + kFlightStep > to ? to : from + kFlightStep;
  return from;
}

}  // namespace

void AnimateHoleCardDeal() {
  try {
    PauseSeconds(0.5);
    PlaySoundEffect("SHUFFLEDECK");
    TableForm& form = *frmTable;
    const std::string& style = udtEvent.strDeckStyle;
    const int32_t seats = udtEvent.lngSeatsPerTable;
    DealFlights flights(form);
    Image& deck = form.imgStationaryDeckGraphic;
    deck.Picture = DeckGraphicKey(style);
    if (seats == 2) {
      deck.Move(150, 220);
    } else {
      deck.Move(382, 215);
    }
    deck.Visible = true;
    for (int32_t seat = 1; seat <= seats; ++seat) flights.Create(seat, FlyingCardKey(style));

    const int32_t button =
        udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable)).lngButtonSeat;
    udtHand.lngDealAnimCardNo = 0;
    for (int32_t pass = 1; pass <= 2; ++pass) {
      udtHand.lngDealAnimCardNo = pass;
      const bool completed = DealPass(form, button);
      if (completed) PauseSeconds(0.3);
      // A pass's cards land before the next pass relaunches the same flying cards.
      flights.WaitForLandings();
      if (!completed) break;
    }
  } catch (const std::exception&) {
  }
}

void frmTable_timerSeat_Timer(int32_t index) {
  try {
    TableForm& form = *frmTable;
    Image& card = form.imgFlyingCardGraphic[index];
    const Image& target = form.imgDealtCards[index];
    card.Left = StepTowards(card.Left, target.Left);
    card.Top = StepTowards(card.Top, target.Top);
    if (card.Left != target.Left || card.Top != target.Top) return;
    form.timerSeat[index].Enabled = false;
    card.Visible = false;
    const int32_t cardNo = udtHand.lngDealAnimCardNo;
    if (cardNo == 1 || cardNo == 2) ShowSeatDealtCards(index, cardNo);
  } catch (const std::exception&) {
  }
}

}  // namespace velmora
