// The deck, seat, table and pending-action records of the shared game state.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

// One card of the deck; card n = 4 x (rank - 2) + suit, card 0 is the blank card.
struct CardRecord {
  std::string strCardName;
  std::string strRankName;
  std::string strSuit;
  int32_t lngSuit = 0;
  std::string strCardCode;
  int32_t lngRank = 0;
  bool booDealt = false;
};

// Per-hand state of one seat of the table being played; cleared at every table's hand.
struct SeatRecord {
  std::array<int32_t, 3> lngHoleCards{};  // 1 = the higher-ranked card, 2 = the other
  bool booSuited = false;
  std::string strStartingHandClass;
  bool booInHand = false;
  std::array<int32_t, 5> lngRoundBets{};  // by betting round 1 (preflop) to 4 (river)
  int32_t lngHandTotalBet = 0;
  int32_t lngMaxWin = 0;
  std::string strAIPlan;
  int32_t lngPositionCode = 0;
  std::string strBlindMarker;
  bool booOpenedBetting = false;
  bool booStealRaise = false;
  bool booRaisedThisRound = false;
  bool booEnteredPot = false;
  double dblHandValue = 0.0;
  double dblOwnHandValue = 0.0;
  int32_t lngKickerRank = 0;
  int32_t lngHoleCardsUsed = 0;
  int32_t lngOvercards = 0;
  int32_t lngOuts = 0;
  bool booGoodStraightDraw = false;
  bool booGutshotDraw = false;
  int32_t lngTopRank = 0;
  int32_t lngDrawHoleCards = 0;
  bool booGoodFlushDraw = false;
  int32_t lngFlushDrawRank = 0;
  int32_t lngFlushSuit = 0;
};

// The players seated at one table of the event, indexed by seat 1 to 10, and the button.
struct TableRecord {
  std::array<std::string, 11> strPlayerNames{};
  std::array<std::string, 11> strPersonalities{};
  std::array<int32_t, 11> lngStacks{};
  std::array<int32_t, 11> lngAggroGenes{};
  std::array<int32_t, 11> lngUnusedSeatValues{};
  int32_t lngButtonSeat = 0;
};

// A name with an amount: the pending action word and its chips, or a chip value.
struct NamedAmountRecord {
  std::string strName;
  int32_t lngAmount = 0;
};

}  // namespace velmora
