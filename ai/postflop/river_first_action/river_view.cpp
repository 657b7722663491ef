#include "ai/postflop/river_first_action/river_view.h"

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "core/game_state.h"

namespace velmora {

namespace {

constexpr size_t kRiverCard = 5;

}  // namespace

RiverView ReadRiver(const PostflopContext& context) {
  RiverView v;
  static_cast<FirstActionView&>(v) = ReadFirstAction(context);
  v.pairRank = static_cast<int32_t>(Int(v.ownHandValue - 100));
  const CardRecord& river = udtCards.at(static_cast<size_t>(udtHand.lngBoardCards.at(kRiverCard)));
  v.riverRank = river.lngRank;
  v.flushCardRiver = river.lngSuit == udtHand.lngBoardMaxSuit;
  v.gutshot = udtHand.lngBoardGutshotRank;
  v.flopChecked = udtHand.booFlopCheckedAround;
  v.turnChecked = udtHand.booTurnCheckedAround;
  v.raises = udtHand.lngPostflopRaises;
  v.flopChips = v.Seat().lngRoundBets.at(2);
  v.turnChips = v.Seat().lngRoundBets.at(3);
  v.handChips = v.Seat().lngHandTotalBet;
  v.toughOrAggressive = v.aggressive || context.personality == "Tough";
  v.playersDealtIn = udtHand.lngPlayersDealtIn;
  v.humanAllIn = udtHand.booHumanAllIn;
  v.humanPostflopCalls = udtHand.lngHumanPostflopCalls;
  v.skill = udtPreferences.lngHumanPlayerSkillLevel;
  v.pot = udtHand.lngPot;
  return v;
}

namespace river {

bool Check() {
  SetCheck();
  return true;
}

bool CheckPlan(const char* plan) {
  CheckWithPlan(plan);
  return true;
}

bool Bet(int32_t low, int32_t high) {
  BetBetween(low, high);
  return true;
}

bool CheckWithNote(const char* note) {
  SetCheck();
  WriteColonNote(note);
  return true;
}

bool BetWithNote(int32_t low, int32_t high, const char* note) {
  BetBetween(low, high);
  WriteColonNote(note);
  return true;
}

bool BetByPot(const RiverView& v, const PotLadder& l) {
  if (v.PotBelowBigBlinds(l.firstBigBlinds)) return Bet(l.firstLow, l.firstHigh);
  if (v.PotBelowBigBlinds(l.secondBigBlinds)) return Bet(l.secondLow, l.secondHigh);
  return Bet(l.lastLow, l.lastHigh);
}

}  // namespace river

}  // namespace velmora
