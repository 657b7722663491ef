// The last blocks of the limper's grid: king-queen, king-jack, the connectors, and the closing
// rule every seat reaches when no block decided, which lets only suited hands call.
#include <array>

#include "ai/common/computer_player_frame.h"
#include "ai/preflop/limp_raised/limp_raised_rules.h"
#include "core/event_state.h"

namespace velmora::preflop::limp_raised {

namespace {

// Works through a fixed order of checks: the all-in user, the 8.5 big-blind size cut, the branch
// without the user, "Dead Money", then position and profiling against the user. A std::nullopt
// result leaves the seat to the closing rule, which calls only with suited hands.
Decision KingQueen(P f) {
  // Calls a user's all-in unless the raise is above 10 big blinds and also above 0.12 of the stack
  // in big blinds.
  if (CallsAllInUser(f, 10, 0.12)) return Call(f);
  if (f.raiseBB > 8.5) return Fold();
  if (!f.humanInHand) {
    // Without the user in the hand, odds above 200 hundredths call. Otherwise only a raise of at
    // most 3.1 big blinds calls, so 3.0 BB at 1.8 odds calls and 3.5 BB at the same odds folds.
    if (f.potOddsHundredths > Odds(2.0)) return Call(f);
    return f.raiseBB > 3.1 ? Fold() : Call(f);
  }
  if (Is(f, "Dead Money")) {
    // Only raises from 7.5 to 8.5 big blinds at odds below 2.0 get past this call. The cut on the
    // line above has already folded anything bigger.
    if (f.potOddsHundredths >= Odds(2.0) || f.raiseBB <= 7.5) return Call(f);
    return std::nullopt;
  }
  // From here the user is in the hand and the seat is not "Dead Money".
  if (f.raiseBB > 6.6) return Fold();
  // Against an early raise, any one of these folds: a "Tough" raiser, more than 2.6 big blinds,
  // odds under 165 hundredths, or more than one early limper.
  if (RaiseFromEarly() && (RaiserPersonality() == "Tough" || f.raiseBB > 2.6 ||
                           f.potOddsHundredths < Odds(1.65) || udtHand.lngEarlyLimpers > 1)) {
    return Fold();
  }
  if (RaiserPositionIn(4, 5)) return Fold();
  // Needs a profiled, loose user and a seat whose position code is above the raiser's.
  if (LooseUserToReraise(f, 0.25, 0.35)) {
    return WithNote(Raise2(f),
                    ": Intra-code response (not Special) to SA human. We're reraising with a "
                    "calling hand since we will be out of position after the flop (62109). Was "
                    "it warranted here?");
  }
  if (f.cashGame) {
    if (f.potOddsHundredths >= Odds(2.0)) return Call(f);
    return f.raiseBB > 3.6 ? Fold() : Call(f);
  }
  // In a tournament where someone other than the user raised, a raise of up to 3.1 BB calls, and
  // larger raises need odds above 2.1.
  if (!f.humanIsRaiser) {
    if (f.raiseBB <= 3.1) return Call(f);
    return f.potOddsHundredths > Odds(2.1) ? Call(f) : Fold();
  }
  // Roll() must not exceed the seat's gene, so a higher gene makes the disguise more likely.
  if (CanDisguiseAsBigPair(f) && Roll() <= f.gene) {
    return WithNote(RaiseCallers(f),
                    ": Trying to look like I limped with big pair (AA/KK), and now reraising "
                    "human who raised behind me (76612).");
  }
  if (Is(f, "Aggressive") && f.raiseBB <= 6.1 && ActsAfterRaiser(f)) {
    return WithNote(Raise2Wide(f), ": Aggro player making a Wexley reraise with KQ (54231).");
  }
  // A gene of at least 50 reraises when the seat sits above the raiser and the user does not
  // rarely raise limpers.
  if (f.gene >= 50 && f.position > RaiserPosition() && !f.humanRarelyRaisesLimpers) {
    return Raise2(f);
  }
  if (f.potOddsHundredths >= Odds(2.0)) return Call(f);
  // At odds below 2.0 a raise above 3.1 big blinds goes on, and a smaller one calls.
  return f.raiseBB > 3.1 ? std::nullopt : Call(f);
}

Decision KingJack(P f) {
  if (CallsAllInUser(f, 10, 0.12)) return Call(f);
  if (f.raiseBB > 6.5) return Fold();
  if (!f.humanInHand) {
    if (f.potOddsHundredths > Odds(2.0)) return Call(f);
    return f.raiseBB > 2.6 ? Fold() : Call(f);
  }
  if (Is(f, "Dead Money")) {
    if (f.potOddsHundredths >= Odds(2.0) || f.raiseBB <= 5.5) return Call(f);
    return std::nullopt;
  }
  // Passes needsUser as false, which is enough because this line is reached only with the user in
  // the hand.
  if (f.raiseBB > 4.6 || FoldsToEarlyRaise(f, false) || RaiserPositionIn(3, 5)) return Fold();
  // Unlike KingQueen, this reraise also needs a gene of at least 35.
  if (f.gene >= 35 && LooseUserToReraise(f, 0.26, 0.35)) {
    return WithNote(Raise2(f),
                    ": Intra-code response (not Special) to SA human. We're reraising with a "
                    "calling hand since we will be out of position after the flop (31109). This "
                    "was on Aggro Gene (with AT). Was it warranted here?");
  }
  if (f.cashGame) {
    // In a cash game a suited hand calls up to 2.6 big blinds. Any other hand needs odds of at
    // least 250 hundredths.
    if (f.suited && f.raiseBB <= 2.6) return Call(f);
    return f.potOddsHundredths < Odds(2.5) ? Fold() : Call(f);
  }
  if (!f.humanIsRaiser) {
    if (f.raiseBB <= 2.6) return Call(f);
    return f.potOddsHundredths > Odds(2.4) ? Call(f) : Fold();
  }
  // Needs a gene of at least 80, where KingQueen needs 50.
  if (f.gene >= 80 && f.position > RaiserPosition() && !f.humanRarelyRaisesLimpers) {
    return Raise2(f);
  }
  if (f.potOddsHundredths >= Odds(2.0)) return Call(f);
  return f.raiseBB > 3.1 ? std::nullopt : Call(f);
}

// The hand test takes the first key always, and the second key only when the raise did not come
// from early. The seat test takes an unblinded seat at position code 6 or higher, or position code
// 1.
bool ReraisesSuitedBroadway(P f) {
  const bool hand = f.handKey == HV(11.1) || (f.handKey == HV(12.11) && !RaiseFromEarly());
  const bool seat = (f.blindMarker.empty() && f.position >= 6) || f.position == 1;
  return f.suited && f.raiseBB <= 4.1 && hand && seat;
}

Decision BigConnectors(P f) {
  // The early-raise check and the missing user fold here, before the "Dead Money" branch.
  if (f.raiseBB > 4.6 || FoldsToEarlyRaise(f, true) || !f.humanInHand) return Fold();
  if (Is(f, "Dead Money")) {
    if (f.potOddsHundredths >= Odds(2.0) || f.raiseBB <= 3.6) return Call(f);
    return std::nullopt;
  }
  // This reraise is checked before the 3.6 big-blind fold below, so it still fires on raises from
  // 3.6 to 4.1 big blinds.
  if (ReraisesSuitedBroadway(f)) {
    return WithNote(Raise2Fixed(f),
                    ": Special: Tough player making a reraise after limping with suited QJ/JT "
                    "from button or to represent early strength position (53221).");
  }
  if (f.raiseBB > 3.6 || RaiserPositionIn(3, 5)) return Fold();
  if (f.cashGame) {
    if (f.potOddsHundredths >= Odds(3.0)) return Call(f);
    return f.raiseBB > 1.6 ? Fold() : Call(f);
  }
  // In a tournament, a raise that did not come from the user folds outright.
  if (!f.humanIsRaiser) return Fold();
  // Any one of these calls: four or fewer players dealt in, a suited hand, the HV(11.1) key, or
  // odds of at least 300 hundredths.
  if (udtHand.lngPlayersDealtIn <= 4 || f.suited || f.handKey == HV(11.1) ||
      f.potOddsHundredths >= Odds(3.0)) {
    return Call(f);
  }
  return f.raiseBB > 2.6 ? std::nullopt : Call(f);
}

// The medium and small connectors: the raise a "Dead Money" seat calls, suited and offsuit, and
// the pot odds a deep seat calls on.
struct ConnectorRow {
  const char* handClass;
  double deadMoneySuitedRaise;
  // This and the two odds fields below are Odds() keys, compared with potOddsHundredths.
  int64_t deadMoneyOffsuitOdds;
  double deadMoneyOffsuitRaise;
  // Used only by seats that are not "Dead Money" and hold at least 24 big blinds.
  int64_t suitedOdds;
  int64_t offsuitOdds;
};

// Searched in order by KingAndConnectorBlock through handClass. For example, an offsuit small
// connector that is not "Dead Money" needs odds of 400 hundredths to call.
const std::array<ConnectorRow, 2> kConnectorRows = {{
    {"Medium connectors", 3.1, Odds(3.0), 2.5, Odds(3.0), Odds(3.2)},
    {"Small connectors", 2.6, Odds(3.0), 2.1, Odds(3.5), Odds(4.0)},
}};

Decision Connectors(P f, const ConnectorRow& row) {
  if (!f.humanInHand) return Fold();
  if (Is(f, "Dead Money")) {
    if (f.suited) {
      if (f.raiseBB <= row.deadMoneySuitedRaise) return Call(f);
      // A suited "Dead Money" hand above the row's raise cut still calls at odds of 250 hundredths
      // or more.
      if (f.potOddsHundredths >= Odds(2.5)) return Call(f);
    } else if (f.potOddsHundredths >= row.deadMoneyOffsuitOdds ||
               f.raiseBB <= row.deadMoneyOffsuitRaise) {
      return Call(f);
    }
    return std::nullopt;
  }
  // A stack under 24 big blinds goes on to the closing rule.
  if (f.stack < 24 * f.bigBlind) return std::nullopt;
  // Medium connectors at 310 hundredths: the suited hand calls because 310 is at least 300, and
  // the offsuit hand goes on because 310 is below 320.
  if (f.potOddsHundredths >= (f.suited ? row.suitedOdds : row.offsuitOdds)) return Call(f);
  return std::nullopt;
}

}  // namespace

// Tries KQ, KJ, big connectors, then each connector row. A hand in none of these classes returns
// std::nullopt.
Decision KingAndConnectorBlock(P f) {
  if (IsClass(f, "KQ")) return KingQueen(f);
  if (IsClass(f, "KJ")) return KingJack(f);
  if (IsClass(f, "Big connectors")) return BigConnectors(f);
  for (const ConnectorRow& row : kConnectorRows) {
    if (IsClass(f, row.handClass)) return Connectors(f, row);
  }
  return std::nullopt;
}

Decision ClosingRule(P f) {
  // Offsuit hands fold, and so does any hand played without the user in.
  if (!f.suited || !f.humanInHand) return Fold();
  if (Is(f, "Dead Money")) {
    // "Dead Money" calls only at table one: up to 2.1 big blinds, or above that with odds of at
    // least 350 hundredths.
    if (!f.tableOne) return Fold();
    if (f.raiseBB <= 2.1) return Call(f);
    return f.potOddsHundredths < Odds(3.5) ? Fold() : Call(f);
  }
  // Every other seat needs at least 40 big blinds and odds of at least 400 hundredths.
  if (f.stack < 40 * f.bigBlind) return Fold();
  return f.potOddsHundredths < Odds(4.0) ? Fold() : Call(f);
}

}  // namespace velmora::preflop::limp_raised
