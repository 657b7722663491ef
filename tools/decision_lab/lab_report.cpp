/*
 * Tallies each decision report passed in through LabTally::Count and then prints three tables from
 * those tallies: per procedure, the share of each action and the error tails and illegal words
 * caught; per game type, the hands, events and chip conservation; and per personality, the chips
 * and big blinds won per 100 seat-hands.
 */
#include "tools/decision_lab/lab_report.h"

#include <cstdio>
#include <string>

namespace velmora {

namespace {

// The order of these tests matters: an empty word counts as a fold, and any call, bet or raise
// whose amount reaches the stack counts as all-in. For example, a Call of 500 from a stack of 500
// is tallied as all-in.
LabAction ActionOf(const DecisionReport& report) {
  const std::string& word = report.action.strName;
  if (word == "Check") return kLabCheck;
  if (word == "Fold" || word.empty()) return kLabFold;
  if (report.action.lngAmount >= report.stack) return kLabAllIn;
  if (word == "Call") return kLabCall;
  return word == "Bet" ? kLabBet : kLabRaise;
}

// snprintf truncates anything longer than 255 characters, so a very long procedure name is cut
// short.
std::string Line(const char* format, auto... values) {
  char text[256];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

// Returns a percentage, or 0 when nothing was counted, so an empty row prints 0.0% rather than
// dividing by zero.
double Share(int64_t part, int64_t whole) {
  return whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

}  // namespace

// Special checks are counted each time they are asked; their answers only when they decided.
void LabTally::Count(const DecisionReport& report) {
  if (report.specialChecks.decide != nullptr) {
    ProcedureTally& special = procedures[report.specialChecks.name];
    ++special.dispatched;
    special.errorTails += report.specialErrorTail ? 1 : 0;
    if (report.procedure.specialChecks) ++special.actions[ActionOf(report)];
  }
  // A decision made by the special checks was already counted above, so it is not counted again
  // under the procedure it was dispatched to.
  if (report.procedure.specialChecks) return;
  ProcedureTally& t = procedures[report.procedure.name];
  ++t.dispatched;
  ++t.actions[ActionOf(report)];
  t.errorTails += report.errorTail ? 1 : 0;
  t.madeLegal += report.madeLegal ? 1 : 0;
  t.invariantsBroken += report.invariantsBroken;
}

void PrintLabReport(std::ostream& out, const LabTally& tally) {
  out << Line("%-38s %11s %6s %6s %6s %6s %6s %6s %6s %7s\n", "procedure", "dispatched", "fold",
              "check", "call", "bet", "raise", "all-in", "errors", "illegal");
  ProcedureTally total;
  for (const auto& [name, t] : tally.procedures) {
    out << Line("%-38s %11lld", name.c_str(), static_cast<long long>(t.dispatched));
    // In special-check rows, the shares can add up to less than 100%.
    for (int64_t count : t.actions) out << Line(" %5.1f%%", Share(count, t.dispatched));
    out << Line(" %6lld %7lld\n", static_cast<long long>(t.errorTails),
                static_cast<long long>(t.madeLegal));
    // Summing action counts rather than the dispatched counts keeps special checks that were asked
    // but left no decision out of the total.
    for (int64_t count : t.actions) total.dispatched += count;  // each decision once
    total.errorTails += t.errorTails;
    total.madeLegal += t.madeLegal;
    total.invariantsBroken += t.invariantsBroken;
    for (int a = 0; a < kLabActions; ++a) total.actions[a] += t.actions[a];
  }
  out << Line("%-38s %11lld", "all decisions", static_cast<long long>(total.dispatched));
  for (int64_t count : total.actions) out << Line(" %5.1f%%", Share(count, total.dispatched));
  out << Line(" %6lld %7lld\n", static_cast<long long>(total.errorTails),
              static_cast<long long>(total.madeLegal));
  out << "Special checks count every time they are asked; the shares not shown are the times "
         "they left no decision.\n";
  out << Line("engine promises broken at the dispatch: %lld (checked in debug builds only)\n\n",
              static_cast<long long>(total.invariantsBroken));

  out << Line("%-12s %10s %8s %s\n", "game type", "hands", "events", "chips conserved");
  for (const auto& [name, g] : tally.gameTypes) {
    const std::string conserved =
        g.chipsNotConserved == 0
            ? "yes"
            : "NO, " + std::to_string(g.chipsNotConserved) + " hands; first " + g.firstBreak;
    out << Line("%-12s %10lld %8lld %s\n", name.c_str(), static_cast<long long>(g.hands),
                static_cast<long long>(g.events), conserved.c_str());
  }
  out << '\n'
      << Line("%-20s %12s %16s %14s\n", "personality", "seat-hands", "chips/100 hands",
              "BB/100 hands");
  for (const auto& [name, p] : tally.personalities) {
    const double hands = static_cast<double>(p.seatHands);
    // For example, 300 chips won over 200 seat-hands prints +150.0.
    out << Line("%-20s %12lld %+16.1f %+14.2f\n", name.c_str(), static_cast<long long>(p.seatHands),
                hands == 0 ? 0.0 : 100.0 * static_cast<double>(p.chips) / hands,
                hands == 0 ? 0.0 : 100.0 * p.bigBlinds / hands);
  }
}

}  // namespace velmora
