#include "ai/headsup/preflop_frame/preflop_terms.h"

#include "ai/common/computer_player_frame.h"
#include "core/game_state.h"

namespace velmora {

namespace {

constexpr size_t kHumanSeat = 1;

HeadsUpHand ReadHand() {
  const SeatRecord& seat = udtSeats.at(static_cast<size_t>(udtHand.lngActingSeat));
  HeadsUpHand hand;
  hand.key = PreflopKey(seat.dblHandValue);
  hand.first = udtCards.at(static_cast<size_t>(seat.lngHoleCards.at(1))).lngRank;
  hand.second = udtCards.at(static_cast<size_t>(seat.lngHoleCards.at(2))).lngRank;
  hand.suited = seat.booSuited;
  return hand;
}

int64_t MRatio(int32_t stack) {
  const int64_t orbit = static_cast<int64_t>(udtHand.lngPlayersDealtIn) * udtEvent.lngAnte +
                        udtEvent.lngSmallBlind + udtEvent.lngBigBlind;
  return static_cast<int64_t>(Round(static_cast<double>(stack) / static_cast<double>(orbit)));
}

}  // namespace

bool Clears(const HeadsUpHand& hand, const HandBar& bar) {
  return hand.key >= bar.minKey || (hand.first >= bar.minFirst && hand.second >= bar.minSecond);
}

HeadsUpPreflopTerms ReadHeadsUpPreflopTerms(CoverStack cover) {
  const TableRecord& table = udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable));
  const auto seat = static_cast<size_t>(udtHand.lngActingSeat);
  HeadsUpPreflopTerms t;
  t.toCall = ToCallCappedAtStack();
  t.stack = ActingStack();
  t.stackBigBlinds = StackInBigBlinds(t.stack, udtEvent.lngBigBlind);
  t.mRatio = MRatio(t.stack);
  t.personality = table.strPersonalities.at(seat);
  t.gene = table.lngAggroGenes.at(seat);
  t.humanInHand = HumanInHand();
  t.coversHuman = CoversTheHuman(cover, CoverGames::kTournamentLike);
  t.humanStack = table.lngStacks.at(kHumanSeat);  // read only where the seat covers the user
  t.handsPlayedRatio = PlayRatio();
  t.limpRatio = HabitRatio(udtHumanProfile.lngHumanLimps, udtHumanProfile.lngHumanLimpChances);
  t.hand = ReadHand();
  return t;
}

}  // namespace velmora
