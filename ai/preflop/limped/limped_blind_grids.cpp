// The limped pot from the blinds: the big blind checks or raises, the small blind completes,
// raises or folds.
#include "ai/common/computer_player_frame.h"
#include "ai/preflop/limped/limped_rules.h"
#include "core/event_state.h"
#include "core/table_state.h"

namespace velmora::preflop {

namespace {

// A closed range, so unlike the half-open ace tests elsewhere it also admits HV(15) itself.
bool AnAce(P f) {
  return f.handKey >= HV(14) && f.handKey <= HV(15);
}

// Each row pairs a hand test with three decisions; the last row's test is always true. A nullopt
// that reaches DecidePreflopVsLimpers falls back to CommonDefault, which for the big blind checks
// when nothing is owed and folds otherwise.
const GridRow kBigBlindRows[] = {
    {[](P f) { return f.handKey >= HV(110); },
     [](P f) -> Decision {
       // RaiseOverLimpers adds Entered() to its last argument: with the user in and three entered
       // this is Raise(f, 3, 6), while two entered and no user gives Raise(f, 1, 4).
       if (f.humanInHand && Entered() >= 3) return RaiseOverLimpers(f, 3, 3);
       return RaiseOverLimpers(f, 1, 2);
     },
     AsTough, [](P f) -> Decision { return Raise(f, 4, 2); }},
    {[](P f) { return IsPair(f) && f.handKey < HV(110); },
     [](P f) -> Decision {
       // With the user in and more than three entered, the second amount stays fixed at 2 instead
       // of growing with the limpers.
       if (f.humanInHand && Entered() > 3) return Raise(f, 0, 2);
       // Small and medium pairs mostly check; only a roll of 5 or less raises.
       return Roll() > 5 ? Check() : RaiseOverLimpers(f, 2, 2);
     },
     AsTough, [](P f) -> Decision { return Roll() > f.gene ? Check() : Raise(f, 1, 2); }},
    {[](P f) { return IsClass(f, "AK"); },
     [](P f) -> Decision { return Roll() > 98 ? Check() : RaiseOverLimpers(f, 2, 2); }, AsTough,
     [](P f) -> Decision { return Raise(f, 2, 2); }},
    {[](P f) { return IsClass(f, "AQ"); },
     [](P f) -> Decision {
       // Any early limper makes AQ check, whatever the roll.
       return Roll() > 99 || EarlyLimpers() > 0 ? Check() : RaiseOverLimpers(f, 2, 2);
     },
     AsTough, [](P f) -> Decision { return RaiseOverLimpers(f, 1, 2); }},
    {[](P f) { return IsClass(f, "AJ"); },
     [](P f) -> Decision {
       // It checks only below level 6 with early limpers and at most two entered; otherwise it is
       // Raise(f, 2, Entered() + 3).
       if (f.level < 6 && EarlyLimpers() > 0 && Entered() <= 2) return Check();
       return RaiseOverLimpers(f, 2, 3);
     },
     [](P f) -> Decision { return RaiseOverLimpers(f, 2, 2); },
     [](P f) -> Decision { return Roll() > f.gene ? Check() : Raise(f, 2, 1); }},
    {[](P f) { return IsClass(f, "AT"); },
     [](P f) -> Decision {
       const int32_t roll = Roll();
       // Example: gene 40, roll 70, level 4 checks; the same roll at level 6 raises.
       return roll > f.gene && f.level < 6 ? Check() : RaiseOverLimpers(f, 2, 2);
     },
     [](P f) -> Decision { return RaiseOverLimpers(f, 1, 4); },
     [](P f) -> Decision {
       // Suited AT always raises; offsuit AT raises on a roll at or under gene and otherwise
       // yields nullopt.
       if (Roll() <= f.gene || f.suited) return Raise(f, 1, 1);
       return std::nullopt;
     }},
    {[](P f) { return AnAce(f) && f.suited; },
     [](P f) -> Decision {
       // Cash games check before the level test; in tournaments level 8 and up raises, no early
       // limpers checks, and early limpers below level 8 give nullopt.
       if (f.cashGame) return Check();
       if (f.level >= 8) return RaiseOverLimpers(f, 2, 2);
       if (EarlyLimpers() == 0) return Check();
       return std::nullopt;
     },
     AsTough, [](P) { return Check(); }},
    {AnAce, [](P) { return Check(); },
     [](P f) -> Decision {
       // A raise needs table one, exactly one entrant and a roll of 70 or less.
       if (f.tableOne && Entered() == 1 && Roll() <= 70) return Raise(f, 2, 4);
       return Check();
     },
     [](P) { return Check(); }},
    {[](P f) { return IsClass(f, "KQ"); },
     [](P f) -> Decision {
       const int32_t roll = Roll();
       // The check needs all three conditions, so a single entrant always raises, as Raise(f, 1,
       // 4).
       return roll > f.gene && Entered() != 1 && f.level < 6 ? Check() : RaiseOverLimpers(f, 1, 3);
     },
     [](P f) -> Decision { return Roll() > 90 ? Check() : RaiseOverLimpers(f, 2, 2); },
     [](P f) -> Decision {
       if (Roll() <= f.gene) return Raise(f, 1, 1);
       return std::nullopt;
     }},
    {[](P f) { return IsClass(f, "KJ"); },
     [](P f) -> Decision {
       if (f.cashGame) return Check();
       const int32_t roll = Roll();
       // In tournaments KJ checks on a roll above 10 unless there is a single entrant or the level
       // is 6 or more.
       return roll > 10 && Entered() != 1 && f.level < 6 ? Check() : RaiseOverLimpers(f, 1, 3);
     },
     [](P f) -> Decision {
       const int32_t roll = Roll();
       // Suited KJ never checks in this column.
       return roll > f.gene && !f.suited && Entered() != 1 && f.level < 6
                  ? Check()
                  : RaiseOverLimpers(f, 1, 3);
     },
     [](P f) -> Decision {
       // A raise on a roll of 25 or less; any other roll gives nullopt.
       if (Roll() <= 25) return Raise(f, 1, 1);
       return std::nullopt;
     }},
    {[](P f) { return IsClass(f, "Big connectors"); },
     [](P f) -> Decision {
       // Big connectors raise only in a tournament with the user in and exactly one entrant.
       if (f.cashGame || !f.humanInHand || Entered() != 1) return Check();
       return RaiseOverLimpers(f, 1, 3);
     },
     [](P f) -> Decision {
       // A gene above 80 raises whatever the entrants.
       if ((f.humanInHand && Entered() == 1) || f.gene > 80) return RaiseOverLimpers(f, 1, 3);
       return Check();
     },
     [](P f) -> Decision { return f.gene > 90 ? Raise(f, 1, 1) : Check(); }},
    {[](P) { return true; }, [](P) { return Check(); },
     [](P f) -> Decision {
       // With the user in and exactly three entered, the raise uses a fixed 6 rather than scaling;
       // four or more entered raise over the limpers without any gene test.
       if (f.humanInHand && Entered() == 3) return f.gene > 80 ? Raise(f, 1, 6) : Check();
       if (f.humanInHand && Entered() >= 4) return RaiseOverLimpers(f, 1, 3);
       return Check();
     },
     [](P) { return Check(); }},
};

// Reads the big blind seat's personality from the current table's list.
bool BigBlindIsDeadMoney() {
  return udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable))
             .strPersonalities.at(static_cast<size_t>(udtHand.lngBigBlindSeat)) == "Dead Money";
}

// The cash-game case of "KJ" and "Big connectors" against a "Dead Money" big blind: it decides
// completely.
Decision CashAgainstDeadMoneyBigBlind(P f) {
  // Never returns nullopt, so these rows always decide here: suited calls, and offsuit folds with
  // fewer than two entered and calls otherwise.
  if (f.suited) return Call(f);
  if (Entered() < 2) return Fold();
  return Call(f);
}

// The medium-pair line from its roll on: roll > DM% / 1.5, that is 3 x roll > 2 x DM%.
Decision MediumPairByRoll(P f) {
  // Integer form of the comparison: with DM() at 60 the bar is 40, so a roll of 41 gives 123 > 120
  // and raises, while 40 gives 120 and does not.
  if (Roll() * 3 > DM() * 2) return Raise(f, 2, 2);
  // From level 8 on, a failed roll raises anyway, so the roll only matters below level 8.
  if (f.level < 8) return Call(f);
  return Raise(f, 2, 2);
}

Decision AceCompletes(P f, int32_t raiseLevel) {
  // Offsuit aces always give nullopt; suited ones call in cash games, raise from raiseLevel up,
  // and otherwise call only without early limpers.
  if (f.cashGame && f.suited) return Call(f);
  if (f.suited && f.level >= raiseLevel) return RaiseOverLimpers(f, 2, 2);
  if (f.suited && EarlyLimpers() == 0) return Call(f);
  return std::nullopt;
}

Decision ConnectorsAtTableOne(P f, int32_t suitedAbove, int32_t offsuitAbove) {
  // Table one and at least 24 big blinds are required before the entrant counts matter.
  if (!f.tableOne || f.stackBB < 24) return std::nullopt;
  // With suitedAbove 1 and offsuitAbove 2, suited hands call with two or more entered and offsuit
  // hands need three.
  if ((f.suited && Entered() > suitedAbove) || (!f.suited && Entered() > offsuitAbove)) {
    return Call(f);
  }
  return std::nullopt;
}

Decision CallAtTableOneWithEntered(P f, bool fires) {
  // The condition is evaluated by the caller before this runs; off table one the result is always
  // nullopt.
  if (f.tableOne && fires) return Call(f);
  return std::nullopt;
}

const GridRow kSmallBlindRows[] = {
    {[](P f) { return IsClass(f, "KK") || IsClass(f, "AA"); },
     [](P f) -> Decision {
       // Same sizing as the big blind's top row: Raise(f, 3, Entered() + 3) with the user in and
       // three or more entered.
       if (f.humanInHand && Entered() >= 3) return RaiseOverLimpers(f, 3, 3);
       return RaiseOverLimpers(f, 2, 2);
     },
     AsTough, [](P f) -> Decision { return Raise(f, 3, 2); }},
    {[](P f) { return IsClass(f, "JJ") || IsClass(f, "QQ") || IsClass(f, "TT"); },
     [](P f) -> Decision { return RaiseOverLimpers(f, 2, 3); }, AsTough,
     [](P f) -> Decision { return Raise(f, 5, 2); }},
    {[](P f) { return IsClass(f, "Medium pair"); },
     [](P f) -> Decision {
       // With the user in and more than three entered, the size is fixed at Raise(f, 2, 2).
       if (f.humanInHand && Entered() > 3) return Raise(f, 2, 2);
       return MediumPairByRoll(f);
     },
     AsTough, [](P f) -> Decision { return Roll() > 80 ? Call(f) : Raise(f, 2, 2); }},
    {[](P f) { return IsClass(f, "Small pair"); },
     [](P f) -> Decision {
       if (f.humanInHand && Entered() > 3) return Raise(f, 1, 2);
       return MediumPairByRoll(f);
     },
     AsTough, [](P f) -> Decision { return Roll() > f.gene ? Call(f) : Raise(f, 1, 2); }},
    {[](P f) { return IsClass(f, "AK"); },
     [](P f) -> Decision { return Roll() > 98 ? Call(f) : RaiseOverLimpers(f, 2, 2); }, AsTough,
     [](P f) -> Decision { return Raise(f, 3, 2); }},
    {[](P f) { return IsClass(f, "AQ"); },
     [](P f) -> Decision {
       // As in the big blind grid, an early limper turns the raise into a call.
       return Roll() > 98 || EarlyLimpers() > 0 ? Call(f) : RaiseOverLimpers(f, 2, 2);
     },
     AsTough, [](P f) -> Decision { return RaiseOverLimpers(f, 2, 1); }},
    {[](P f) { return IsClass(f, "AJ"); },
     [](P f) -> Decision {
       // Here the call needs a level below 5, not 6, and does not depend on the number entered.
       if (f.level < 5 && EarlyLimpers() > 0) return Call(f);
       return RaiseOverLimpers(f, 1, 3);
     },
     [](P f) -> Decision { return RaiseOverLimpers(f, 2, 2); },
     [](P f) -> Decision { return Roll() > f.gene ? Call(f) : Raise(f, 2, 1); }},
    {[](P f) { return IsClass(f, "AT"); },
     [](P f) -> Decision {
       const int32_t roll = Roll();
       return roll > f.gene && f.level < 6 ? Call(f) : RaiseOverLimpers(f, 2, 2);
     },
     AsTough,
     [](P f) -> Decision {
       const int32_t roll = Roll();
       // Offsuit AT always calls; suited AT reraises only when the roll is at or under gene.
       return roll > f.gene || !f.suited ? Call(f) : Raise(f, 2, 1);
     }},
    {[](P f) { return IsClass(f, "A9") || IsClass(f, "A8"); },
     [](P f) { return AceCompletes(f, 8); },
     [](P f) -> Decision { return RaiseOverLimpers(f, 2, 2); }, [](P f) { return Call(f); }},
    {[](P f) { return IsClass(f, "Ace small"); }, [](P f) { return AceCompletes(f, 8); }, AsTough,
     [](P f) -> Decision {
       // Outside table one this column returns nullopt.
       if (f.tableOne) return Call(f);
       return std::nullopt;
     }},
    {[](P f) { return IsClass(f, "KQ"); },
     [](P f) -> Decision {
       const int32_t roll = Roll();
       return roll > f.gene && f.level < 6 ? Call(f) : RaiseOverLimpers(f, 1, 2);
     },
     AsTough, [](P f) -> Decision { return Roll() > f.gene ? Call(f) : Raise(f, 1, 1); }},
    {[](P f) { return IsClass(f, "KJ"); },
     [](P f) -> Decision {
       // In cash games against a "Dead Money" big blind, no roll is drawn.
       if (f.cashGame && BigBlindIsDeadMoney()) return CashAgainstDeadMoneyBigBlind(f);
       const int32_t roll = Roll();
       // Calls on a roll above 15 below level 6; otherwise Raise(f, 1, Entered() + 3).
       return roll > 15 && f.level < 6 ? Call(f) : RaiseOverLimpers(f, 1, 3);
     },
     [](P f) -> Decision {
       const int32_t roll = Roll();
       return roll > f.gene && !f.suited && f.level < 6 ? Call(f) : RaiseOverLimpers(f, 1, 3);
     },
     [](P f) -> Decision { return Roll() > 15 ? Call(f) : Raise(f, 1, 1); }},
    {[](P f) { return IsClass(f, "Big connectors"); },
     [](P f) -> Decision {
       if (f.cashGame && BigBlindIsDeadMoney()) return CashAgainstDeadMoneyBigBlind(f);
       // Calls when suited with two or more entered, or at level 8 and up; otherwise nullopt.
       if ((f.suited && Entered() >= 2) || f.level >= 8) return Call(f);
       return std::nullopt;
     },
     [](P f) -> Decision {
       // Cash games always call; with the user out there is no action; otherwise a roll above 25
       // below level 6 calls, and anything else raises.
       if (f.cashGame) return Call(f);
       if (!f.humanInHand) return std::nullopt;
       const int32_t roll = Roll();
       return roll > 25 && f.level < 6 ? Call(f) : RaiseOverLimpers(f, 1, 3);
     },
     [](P f) -> Decision { return f.gene <= 80 ? Call(f) : Raise(f, 1, 1); }},
    {[](P f) { return IsClass(f, "Medium connectors"); },
     [](P f) { return ConnectorsAtTableOne(f, 1, 2); },
     [](P f) { return ConnectorsAtTableOne(f, 0, 0); },
     [](P f) { return CallAtTableOneWithEntered(f, true); }},
    {[](P f) { return IsClass(f, "Small connectors"); },
     [](P f) { return ConnectorsAtTableOne(f, 1, 2); },
     [](P f) { return ConnectorsAtTableOne(f, 0, 0); },
     [](P f) { return CallAtTableOneWithEntered(f, f.suited); }},
    {[](P f) { return f.suited; }, [](P f) { return CallAtTableOneWithEntered(f, Entered() >= 4); },
     [](P f) { return CallAtTableOneWithEntered(f, Entered() >= 3); },
     [](P f) { return CallAtTableOneWithEntered(f, Entered() >= 3); }},
    {[](P f) { return Gap(f) <= 3; },
     [](P f) {
       // Suited hands need three entered and offsuit hands need four.
       return CallAtTableOneWithEntered(
           f, (f.suited && Entered() >= 3) || (!f.suited && Entered() >= 4));
     },
     [](P f) {
       // Each threshold is one entrant lower than in the column before it.
       return CallAtTableOneWithEntered(
           f, (f.suited && Entered() >= 2) || (!f.suited && Entered() >= 3));
     },
     [](P f) { return CallAtTableOneWithEntered(f, f.suited); }},
    {[](P f) { return Gap(f) <= 4; },
     [](P f) {
       // The wider gap needs one entrant more than the Gap(f) <= 3 row at every threshold.
       return CallAtTableOneWithEntered(
           f, (f.suited && Entered() >= 4) || (!f.suited && Entered() >= 5));
     },
     [](P f) {
       return CallAtTableOneWithEntered(
           f, (f.suited && Entered() >= 3) || (!f.suited && Entered() >= 4));
     },
     [](P f) { return CallAtTableOneWithEntered(f, f.suited); }},
    {[](P f) { return BothAtLeast(f, 10, 10); },
     [](P f) -> Decision {
       // The pot-odds bar is 2.5 in cash games and 3 in tournaments, so pot odds of 2.75 call only
       // in cash.
       const int64_t needed = f.cashGame ? InHundredths(Dec("2.5")) : InHundredths(Dec("3"));
       if (f.potOddsHundredths >= needed) return Call(f);
       return std::nullopt;
     },
     AsTough, AsTough},
    {[](P) { return true; },
     [](P f) -> Decision {
       // The always-true row calls with any hand at pot odds of 10 or more.
       if (f.potOddsHundredths >= InHundredths(Dec("10"))) return Call(f);
       return std::nullopt;
     },
     AsTough, AsTough},
};

}  // namespace

Decision DecideLimpedBigBlind(const PreflopFrame& f) {
  return RunGrid(kBigBlindRows, f);
}

Decision DecideLimpedSmallBlind(const PreflopFrame& f) {
  return RunGrid(kSmallBlindRows, f);
}

}  // namespace velmora::preflop
