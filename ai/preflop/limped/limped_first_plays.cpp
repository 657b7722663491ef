// The limped pot's plays tried before the position grids: the rock, the limper assault, the
// aggressive moves on limpers, the defence against a loose user and the dead-money short stack.
#include "ai/common/computer_player_frame.h"
#include "ai/preflop/limped/limped_rules.h"
#include "core/event_state.h"
#include "core/table_state.h"

namespace velmora::preflop {

namespace {

// Index of the user's seat record, the same index UserPosition reads.
constexpr int32_t kHumanSeat = 1;

// Strictly above HV(107), so HV(107) itself misses, unlike the >= HV(107) tests elsewhere.
bool RockRaiseHand(P f) {
  return f.handKey > HV(107) || (f.handKey >= HV(14.12) && f.handKey <= HV(14.13));
}

bool SuitedConnector(P f) {
  return f.suited && Gap(f) <= 1;
}

// Takes the seat's stored dblOwnHandValue through PreflopKey instead of f.handKey.
int64_t OwnValueKey(P f) {
  return PreflopKey(udtSeats.at(static_cast<size_t>(f.seat)).dblOwnHandValue);
}

// Stored on the seat record; both moves that call this set it only after choosing their raise.
void PlanToBetOut(P f) {
  udtSeats.at(static_cast<size_t>(f.seat)).strAIPlan = "BetOutOnFlop";
}

Decision MoveOnLimpingUser(P f) {
  // The user must limp more than half the time, have limped this hand with no early limpers, and
  // this seat's position number must be smaller than the user's.
  if (!(LimpRatio() > 0.5 && udtHand.booHumanLimped && EarlyLimpers() == 0 &&
        f.position < UserPosition())) {
    return std::nullopt;
  }
  if (!(f.gene == 100 || SuitedConnector(f) || OwnValueKey(f) >= HV(12.08) ||
        BothAtLeast(f, 10, 9) || (Entered() == 1 && f.position <= 2))) {
    return std::nullopt;
  }
  Decision d = RaiseOverLimpers(f, 2, 3);
  WriteNote(
      ": Since I'm Aggro player, making move on human who limps more than 50% of the time, with "
      "no early limpers (70650).");
  if (Roll() < f.gene) PlanToBetOut(f);
  return d;
}

Decision MoveFromPosition(P f) {
  // Gene 100 always passes this gate; any other gene needs no early limpers and position 2 or
  // less.
  if (f.gene != 100 && !(EarlyLimpers() == 0 && f.position <= 2)) return std::nullopt;
  if (!(SuitedConnector(f) || OwnValueKey(f) >= HV(13.08) || BothAtLeast(f, 10, 9) ||
        (Entered() == 1 && f.position == 1))) {
    return std::nullopt;
  }
  Decision d = RaiseOverLimpers(f, 2, 2);
  WriteNote(
      ": Since I'm Aggro player, making move on limpers from position, human or not (98150).");
  return d;
}

Decision MoveAtThePot(P f) {
  if (f.gene != 100 && EarlyLimpers() != 0) return std::nullopt;
  // Outside the blinds beyond position 2, only suited connectors go on.
  if (f.blindMarker.empty() && f.position > 2 && !SuitedConnector(f)) return std::nullopt;
  const int32_t rollC = Roll();
  // Backs off when the roll is at or under DM() and four times the roll reaches gene, never at
  // gene 100. With DM 50 and gene 60, a roll of 20 backs off (80 >= 60) and a roll of 10 raises.
  if (rollC <= DM() && rollC * 4 >= f.gene && f.gene != 100) return std::nullopt;
  Decision d = RaiseOverLimpers(f, 2, 3);
  WriteNote(
      ": Since I'm Aggro player, making move at the pot from Button/CO against only limpers "
      "(46606).");
  const int32_t rollD = Roll();
  // A second roll with factor 2 decides the plan: with DM 50 and gene 60, a roll of 40 skips it
  // and a roll of 20 sets it.
  if (!(rollD <= DM() && rollD * 2 >= f.gene && f.gene != 100)) PlanToBetOut(f);
  return d;
}

}  // namespace

Decision LimpedRockRule(const PreflopFrame& f) {
  if (!IsRockPlayer(f)) return std::nullopt;
  WriteNote(RockNote(f.procedure));
  // Every branch returns a decision, so a rock seat never reaches the later rules; in the big
  // blind, other hands check.
  if (f.blindMarker == "BB") return RockRaiseHand(f) ? RaiseOverLimpers(f, 2, 1) : Check();
  if (f.blindMarker == "SB") {
    if (RockRaiseHand(f)) return RaiseOverLimpers(f, 2, 1);
    return f.handKey >= HV(13) || BothAtLeast(f, 10, 10) ? Call(f) : Fold();
  }
  if (RockRaiseHand(f)) return RaiseOverLimpers(f, 2, 2);
  // Outside the blinds, non-raising hands call only from position 2 or less at HV(14.1) and up;
  // everything else folds.
  if (f.position <= 2 && f.handKey >= HV(14.1)) return Call(f);
  return Fold();
}

Decision LimperAssault(const PreflopFrame& f) {
  if (!f.humanInHand || SkillLevel() <= 1) return std::nullopt;
  const bool inBlind = !f.blindMarker.empty();
  // Once these "Tough" conditions hold, a failed hand test returns nullopt without trying the
  // "Aggressive" branch.
  if (Is(f, "Tough") && (inBlind || f.position == 1) && Entered() >= 3 && EarlyLimpers() == 0 &&
      f.stackBB > 24) {
    const bool roundBetIsBigBlind =
        udtSeats.at(static_cast<size_t>(f.seat)).lngRoundBets.at(1) == f.bigBlind;
    if ((f.handKey >= HV(107) && f.handKey <= HV(112)) ||
        (f.handKey >= HV(14.08) && f.handKey < HV(15)) ||
        (roundBetIsBigBlind && f.handKey > HV(112))) {
      Decision d = RaiseOverLimpers(f, 2, 3);
      WriteNote(": Tough player making a Limper Assault (99232).");
      return d;
    }
    return std::nullopt;
  }
  if (Is(f, "Aggressive") && (inBlind || f.position <= 2) && Entered() >= 3 &&
      f.stack >= 18 * f.bigBlind) {
    // Gene 100 assaults with any hand.
    if (f.gene == 100 || f.handKey >= HV(13.1) || BothAtLeast(f, 11, 10)) {
      Decision d = RaiseOverLimpers(f, 2, 3);
      WriteNote(": Aggro player making a Limper Assault (54812).");
      return d;
    }
  }
  return std::nullopt;
}

Decision AggressiveLimpedMoves(const PreflopFrame& f) {
  if (!Is(f, "Aggressive") || !f.humanInHand || f.stackBB <= 14) return std::nullopt;
  const int32_t rollA = Roll();
  // The roll can stop the moves only when fewer than six were dealt in.
  if (rollA >= f.gene && udtHand.lngPlayersDealtIn < 6) return std::nullopt;
  // The moves are tried in order, and the first that returns a decision wins.
  if (Decision d = MoveOnLimpingUser(f)) return d;
  if (Decision d = MoveFromPosition(f)) return d;
  return MoveAtThePot(f);
}

Decision LooseUserDefence(const PreflopFrame& f) {
  const SeatRecord& user = udtSeats.at(kHumanSeat);
  // Needs a single entrant, the user outside the big blind having matched the current bet, and a
  // play ratio above 0.25.
  if (Is(f, "Dead Money") || !f.humanInHand || !ProfilingOn() || !ManyHandsDealt() ||
      udtHand.lngPlayersDealtIn < 6 || user.strBlindMarker == "BB" ||
      user.lngRoundBets.at(1) != udtHand.lngCurrentBet || PlayRatio() <= 0.25 || Entered() != 1) {
    return std::nullopt;
  }
  if (f.handKey >= HV(107) || (f.handKey >= HV(13.11) && f.handKey < HV(14)) ||
      (f.handKey >= HV(14.08) && f.handKey < HV(15))) {
    Decision d = Raise(f, 2, 4);
    WriteNote(
        ": Human SA DEFENSE-Increasing size of opening bet from normal because human playing too "
        "many hands (2683)");
    return d;
  }
  return std::nullopt;
}

Decision LimpedDeadMoneyShortStack(const PreflopFrame& f) {
  if (!Is(f, "Dead Money") || !f.tableOne || f.cashGame || f.stackBB > 4) return std::nullopt;
  // Exact keys HV(11.1) and HV(12.11) shove, along with any key from HV(13.1) up.
  if (f.handKey == HV(11.1) || f.handKey == HV(12.11) || f.handKey >= HV(13.1)) {
    return AllInWithNote(f, ": Dead Money Shortstack Defense (SP: 23689).");
  }
  return std::nullopt;
}

}  // namespace velmora::preflop
