// The stab at the flop of Tough and Aggressive seats with chips to spare, and the light bets of
// Dead Money seats; both hand a made hand to the grid.
#include "ai/common/computer_player_frame.h"
#include "ai/headsup/flop_first_action/flop_sections.h"
#include "ai/postflop/frame/postflop_actions.h"

namespace velmora {

namespace {

using Condition = bool (*)(const HeadsUpPostflopTerms&);

// The roll a check guard or a stab candidate needs: at most a number, or at most the gene.
constexpr int32_t kGene = -1;
bool RollPasses(int32_t atMost, const HeadsUpPostflopTerms& t) {
  return PercentRoll() <= (atMost == kGene ? t.gene : atMost);
}

struct CheckGuard {
  Condition holds;
  int32_t rollAtMost;
  const char* note;  // nullptr: a silent check
};

// Checks that keep the seat's stabs credible, tried in order; each draws its roll only when
// its conditions hold.
const CheckGuard kCheckGuards[] = {
    {[](const HeadsUpPostflopTerms& t) {
       return t.ownHandValue < 108 && t.humanMultiRaisedPreflop;
     },
     80, nullptr},
    {[](const HeadsUpPostflopTerms& t) { return StabRate() >= 0.65 && t.humanInHand && t.button; },
     90, nullptr},
    {[](const HeadsUpPostflopTerms& t) { return t.threeHigh && t.preflopRaises > 1; }, 90, nullptr},
    {[](const HeadsUpPostflopTerms& t) {
       return t.ownHandValue < 100 && LowUnpairedCards(t) && t.preflopRaises > 0 && !t.HoldsLead();
     },
     90, nullptr},
    {[](const HeadsUpPostflopTerms& t) { return DrawOrGutshot(t) && t.button; }, 35, nullptr},
    {[](const HeadsUpPostflopTerms& t) {
       return !t.Aggressive() && t.blindLevel < 5 && t.preflopRaises == 0;
     },
     35,
     ": Checking to a small pot where there was no preflop raise (not worth bother), to preserve "
     "my stabbing credibility (HU:09091)."},
};

struct StabCandidate {
  Condition holds;
  int32_t rollAtMost;
};

// Every candidate rolls in turn, and any that passes marks the stab.
const StabCandidate kStabCandidates[] = {
    {[](const HeadsUpPostflopTerms& t) { return t.HoldsLead(); }, 70},
    {[](const HeadsUpPostflopTerms& t) {
       return !t.Aggressive() && t.button && t.preflopRaises <= 1;
     },
     kGene},
    {[](const HeadsUpPostflopTerms& t) { return LowUnpairedCards(t) && t.preflopRaises <= 1; }, 90},
    {[](const HeadsUpPostflopTerms& t) { return t.boardValue > 100; }, kGene},
    {[](const HeadsUpPostflopTerms& t) { return t.maxSuitCount == 3; }, kGene},
    {[](const HeadsUpPostflopTerms& t) { return DrawOrGutshot(t); }, kGene},
    {[](const HeadsUpPostflopTerms& t) { return t.outs >= 8; }, kGene},
    {[](const HeadsUpPostflopTerms& t) {
       return StabRate() > 0.65 && t.humanInHand && ActsBeforeHuman(t);
     },
     kGene},
    {[](const HeadsUpPostflopTerms& t) { return t.overcards == 2; }, 50},
    {[](const HeadsUpPostflopTerms& t) { return t.Seat().strStartingHandClass == "AK"; }, 80},
};

bool StabSection(const HeadsUpPostflopTerms& t) {
  if (t.ownHandValue > 109 && t.holeCardsUsed != 0) return false;
  for (const CheckGuard& guard : kCheckGuards) {
    if (!guard.holds(t) || !RollPasses(guard.rollAtMost, t)) continue;
    SetCheck();
    if (guard.note != nullptr) WriteNote(guard.note);
    return true;
  }
  bool stab = false;
  for (const StabCandidate& candidate : kStabCandidates) {
    if (candidate.holds(t) && RollPasses(candidate.rollAtMost, t)) stab = true;
  }
  if (!stab) return false;
  if (t.maxSuitCount >= 2 || t.longestRun >= 2) {
    BetBetween(70, 105);
    WriteNote(": STABBING at FLOP (HU:63298) with a potsize bet due to presence of draw dangers.");
  } else if (t.boardRank[1] >= 8 && t.boardRank[1] <= 12) {
    BetBetween(65, 90);
    WriteNote(": STABBING at FLOP (HU:09861).");
  } else {
    BetBetween(45, 90);
    WriteNote(": STABBING at FLOP (HU:8121).");
  }
  return true;
}

struct DeadMoneyBet {
  Condition holds;
  int32_t rollAtMost;  // 0: no roll
  int32_t p1;
  int32_t p2;
};

// The Dead Money seat's light bets after the button's opening test; the ace-high board's check
// sits between the GOOD-draw bet and the rest.
const DeadMoneyBet kDeadMoneyDrawBet = {[](const HeadsUpPostflopTerms& t) { return t.draws.Any(); },
                                        kGene, 35, 70};
const DeadMoneyBet kDeadMoneyBets[] = {
    {[](const HeadsUpPostflopTerms& t) { return DrawOrGutshot(t) && t.gene > 70; }, 0, 25, 50},
    {[](const HeadsUpPostflopTerms& t) { return t.outs >= 8; }, kGene, 35, 70},
    {[](const HeadsUpPostflopTerms& t) { return t.overcards == 2; }, 50, 35, 60},
    {[](const HeadsUpPostflopTerms& t) { return t.overcards == 1 || t.gutshotDraw; }, kGene, 35,
     70},
    {[](const HeadsUpPostflopTerms& t) { return t.Seat().strStartingHandClass == "AK"; }, 50, 35,
     60},
    {[](const HeadsUpPostflopTerms& t) { return t.preflopRaises <= 1; }, 10, 25, 50},
};

bool TryDeadMoneyBet(const DeadMoneyBet& bet, const HeadsUpPostflopTerms& t) {
  if (!bet.holds(t) || (bet.rollAtMost != 0 && !RollPasses(bet.rollAtMost, t))) return false;
  BetBetween(bet.p1, bet.p2);
  return true;
}

bool DeadMoneySection(const HeadsUpPostflopTerms& t) {
  if (t.ownHandValue >= 100 && t.holeCardsUsed != 0) return false;
  if (t.button) {
    const int32_t r = PercentRoll();
    if (t.gene / 2.0 >= r && t.preflopRaises == 1) {
      BetBetween(25, 60);
      return true;
    }
    if (r <= t.gene + 25 && t.preflopRaises == 0) {
      BetBetween(35, 60);
      return true;
    }
  }
  if (TryDeadMoneyBet(kDeadMoneyDrawBet, t)) return true;
  if (t.boardRank[1] == 14 && PercentRoll() > t.gene) {
    SetCheck();
    return true;
  }
  for (const DeadMoneyBet& bet : kDeadMoneyBets) {
    if (TryDeadMoneyBet(bet, t)) return true;
  }
  return false;
}

}  // namespace

bool StabOrDeadMoneySection(const HeadsUpPostflopTerms& t) {
  if (!t.DeadMoney() && t.stackAbovePot && t.stackInBigBlinds > 14) return StabSection(t);
  if (t.DeadMoney() && t.stackInBigBlinds > 18) return DeadMoneySection(t);
  return false;
}

}  // namespace velmora
