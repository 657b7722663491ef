/*
 * Builds the text that goes into the hand-history file: each hand's header and body, the file
 * header, the continuation and resume lines, the lines naming hands the file lacks, and the
 * event's closing line. Most functions read the shared event, preferences and table state rather
 * than taking arguments, so their text reflects that state at the moment of the call. Numbers pass
 * through `Format` patterns, and hand text passes through `WithLineFeeds` so that carriage-return
 * pairs become single line feeds. Hand, header, resume and missed-hands text ends in a blank line;
 * the continuation and closing lines end in one line feed.
 */
#include "engine/between_hands/hand_history_text.h"

#include <vector>

#include "core/event_state.h"
#include "core/preferences_state.h"
#include "core/recorded_hands.h"
#include "core/table_state.h"
#include "engine/between_hands/hand_history_causes.h"
#include "engine/hand/deal_driver.h"
#include "engine/hand/hand_context.h"

namespace velmora {

namespace {

// Money uses a dollar sign with thousands separators, counts use separators, and hand numbers use
// none, so "#1234" stays unbroken.
constexpr char kCashPattern[] = "$###,###,###,##0";
constexpr char kCountPattern[] = "###,###,###,##0";
constexpr char kNumberPattern[] = "###########0";

// A hand is stamped with the moment table 1 dealt it, not the later moment it is written; a
// hand text written outside a Deal has only the moment now.
DateValue WhenDealt() {
  const TableOneHandRecord* hand = CountedTableOneHand();
  return hand && hand->booDealt ? hand->dtmDealt : Now();
}

// ", Level 3 (Ante 10, Blinds 50/100)"; a cash game has no levels, and no ante is left out.
std::string StakesText(const HandStakes& at) {
  // A zero ante is left out rather than shown as "Ante 0"; a cash game gets just " (Blinds 1/2)"
  // with no level.
  std::string stakes = at.ante > 0 ? "Ante " + AmountText(at.ante) + ", " : "";
  stakes += "Blinds " + AmountText(at.smallBlind) + "/" + AmountText(at.bigBlind);
  if (IsCashGame()) return " (" + stakes + ")";
  return ", Level " + Format(at.level, "#0") + " (" + stakes + ")";
}

std::string CashGameEnd(const std::string& name, int32_t stack) {
  // A stack of zero or below reads as busting out. Otherwise profit is the stack minus the buy-in,
  // computed in double; a stack of 1,500 on a 1,000 buy-in shows a profit of $500.
  const std::string boughtIn = "having bought in for " + Format(udtEvent.lngBuyIn, kCashPattern);
  if (stack <= 0) return name + " busted out, " + boughtIn + ".";
  const double profit = static_cast<double>(stack) - udtEvent.lngBuyIn;
  return name + " cashed out with " + Format(stack, kCashPattern) + ", " + boughtIn +
         " (session profit: " + Format(profit, kCashPattern) + ").";
}

std::string PrizeEventEnd(const std::string& name, int32_t stack) {
  const EventRecord& e = udtEvent;
  const std::string field = " of " + Format(e.lngTotalPlayers, kCountPattern);
  const std::string prize = e.dblHumanPrizeMoney > 0
                                ? ", prize " + Format(e.dblHumanPrizeMoney, "$###,###,###,##0.00")
                                : ", no prize";
  // A positive stack when a prize event ends means the user won, so 1st place is written instead
  // of reading `lngHumanFinishPlace`.
  if (stack > 0) return name + " won the " + e.strGameType + ", 1st" + field + prize + ".";
  return name + " busted out in " + Ordinal(e.lngHumanFinishPlace) + " place" + field + prize + ".";
}

std::string HandNumber(int32_t hand) {
  return "#" + Format(hand, kNumberPattern);
}

// A run with no flag stored, because the flag vector is shorter, counts as not having reached the
// limit.
bool IsLimitReached(size_t run) {
  const std::vector<bool>& reached = udtEvent.booHandHistoryMissedLimitReached;
  return run < reached.size() && reached[run];
}

std::string MissedCause(size_t run, bool oneHand) {
  const EventRecord& e = udtEvent;
  return HandHistoryMissedCause(e.lngHandHistoryMissedErrors[run], IsLimitReached(run), oneHand);
}

// One line for the runs [first, last) of the missed hands, which share a cause.
std::string MissedHandsLineText(size_t first, size_t last, bool ofResumedGame) {
  const EventRecord& e = udtEvent;
  std::vector<HandRun> runs;
  for (size_t run = first; run < last; ++run) {
    runs.push_back({e.lngHandHistoryMissedFrom[run], e.lngHandHistoryMissedTo[run]});
  }
  // "Hand"/"is" only when a single run covers a single hand. The cause is taken from the first run
  // because the caller passes only runs that share one.
  const bool one = runs.size() == 1 && runs[0].to == runs[0].from;
  return (one ? "Hand " : "Hands ") + HandRunsNamed(runs, HandNumber) +
         (ofResumedGame ? " of the resumed game" : "") +
         (one ? " is not in this file: " : " are not in this file: ") + MissedCause(first, one) +
         ".\n\n";
}

// "Velmora Hand #16: Tournament, Hold'em No Limit" and the stakes, then when it was dealt.
std::string HandHeaderLine(int32_t hand, const std::string& stakes) {
  return "Velmora Hand #" + Format(hand, kNumberPattern) + ": " + udtEvent.strGameType +
         ", Hold'em No Limit" + stakes + " - " + HandHistoryMoment(WhenDealt()) + "\n\n";
}

}  // namespace

std::string HandRunsNamed(const std::vector<HandRun>& runs, std::string (*number)(int32_t)) {
  std::vector<std::string> named;
  for (const HandRun& run : runs) {
    named.push_back(number(run.from));
    // A run of two names both hands and longer runs use "to". Runs {3,3}, {5,7} and {9,10} give
    // "#3, #5 to #7, #9 and #10", where only the last join is " and ".
    if (run.to == run.from + 1) named.push_back(number(run.to));
    if (run.to > run.from + 1) named.back() += " to " + number(run.to);
  }
  std::string text;
  for (size_t n = 0; n < named.size(); ++n) {
    if (n > 0) text += n + 1 == named.size() ? " and " : ", ";
    text += named[n];
  }
  return text;
}

std::string HandHistoryMoment(const DateValue& when) {
  return HandHistoryDate(when) + " " + HandHistoryTime(when, ':');
}

std::string HandHistoryDate(const DateValue& when) {
  return Format(when.year, "0000") + "-" + Format(when.month, "00") + "-" + Format(when.day, "00");
}

std::string HandHistoryTime(const DateValue& when, char separator) {
  const std::string part(1, separator);
  return Format(when.hour, "00") + part + Format(when.minute, "00") + part +
         Format(when.second, "00");
}

std::string WithLineFeeds(std::string text) {
  size_t to = 0;
  for (size_t from = 0; from < text.size(); ++from) {
    // Compacts in place, with the write index `to` never ahead of `from`. Only the \r of a CR LF
    // pair is dropped; a lone \r is kept.
    if (text[from] == '\r' && from + 1 < text.size() && text[from + 1] == '\n') continue;
    text[to++] = text[from];
  }
  text.resize(to);
  return text;
}

std::string HandHistoryLettersLine() {
  return "Letters after the players' names: (H) you, the human player; (T) Tough, (A) "
         "Aggressive and (D) Dead Money, the computer players' personalities.";
}

// `continues` is empty for a new event's file, or a continuation line placed between the session
// header and the letters line.
std::string HandHistoryFileHeader(const std::string& continues) {
  return WithLineFeeds(strSessionHeader) + continues + HandHistoryLettersLine() + "\n\n";
}

std::string HandHistoryContinuesLine(const std::string& file, bool closingLineFirst) {
  // The hand number is `lngHandsDealt` at the call; `closingLineFirst` picks "after hand" over
  // "from hand".
  return "Continues: " + file + (closingLineFirst ? ", after hand " : ", from hand ") +
         Format(udtEvent.lngHandsDealt, kNumberPattern) + "\n";
}

// "Velmora Hand #" does not begin it, so that a count of the hands in the file is not thrown.
std::string HandHistoryResumeLine(int32_t savedAfterHand, const std::string& savedOn,
                                  bool eventAbove) {
  // A save made after zero or fewer hands reads "before its first hand".
  const std::string saved = savedAfterHand > 0
                                ? "after hand " + Format(savedAfterHand, kNumberPattern)
                                : std::string("before its first hand");
  const std::string resumed =
      "Resumed: the game saved " + saved + " (" + savedOn + ") was resumed here";
  // Without `eventAbove` the line names only the resume. With it, the line also says that the
  // hands above were played before the resume.
  if (!eventAbove) return resumed + ".\n\n";
  const std::string played = savedAfterHand > 0
                                 ? "hands after #" + Format(savedAfterHand, kNumberPattern)
                                 : std::string("hands");
  return resumed + "; " + played +
         " above this line were played before the resume and are not part of the game as it "
         "goes on.\n\n";
}

std::vector<MissedHandsLine> HandHistoryMissedHandsLines(bool ofResumedGame) {
  const size_t runs = udtEvent.lngHandHistoryMissedFrom.size();
  std::vector<MissedHandsLine> lines;
  size_t first = 0;
  // Groups consecutive runs with the same cause into one line; looping up to `runs` inclusive
  // flushes the last group. Causes A, A, B give lines covering 2 runs and 1 run. With no runs the
  // result is empty.
  for (size_t run = 1; run <= runs; ++run) {
    if (run < runs && MissedCause(run, false) == MissedCause(first, false)) continue;
    lines.push_back({MissedHandsLineText(first, run, ofResumedGame), run - first});
    first = run;
  }
  return lines;
}

std::string Ordinal(int32_t n) {
  // 11 to 13 in the last two digits always take "th": 112 becomes "112th", while 21 becomes "21st"
  // and 102 becomes "102nd".
  const int32_t tens = n % 100;
  const int32_t units = n % 10;
  const char* suffix = "th";
  if (tens < 11 || tens > 13) {
    if (units == 1) suffix = "st";
    if (units == 2) suffix = "nd";
    if (units == 3) suffix = "rd";
  }
  return Format(n, "#########0") + suffix;
}

HandStakes StakesInPlay() {
  const EventRecord& e = udtEvent;
  return {e.lngBlindLevel, e.lngAnte, e.lngSmallBlind, e.lngBigBlind};
}

std::string HandHistoryEntry(const std::string& handText) {
  // Uses the current dealt count and stakes, so it must run before the next hand changes them.
  return HandHistoryEntryOf(udtEvent.lngHandsDealt, StakesInPlay(), handText);
}

std::string HandHistoryEntryOf(int32_t hand, const HandStakes& stakes,
                               const std::string& handText) {
  return HandHeaderLine(hand, StakesText(stakes)) + WithLineFeeds(handText) + "\n\n";
}

std::string HandHistoryClosingLine(ResultInHistory result) {
  const std::string& name = udtPreferences.strHumanPlayerName;
  // Seat 1 at table 1 is read as the user's stack.
  const int32_t stack = udtTables.at(1).lngStacks.at(1);
  std::string end;
  if (IsCashGame()) {
    end = CashGameEnd(name, stack);
  } else if (udtEvent.strGameType == "Survivor") {
    end = name + " busted out after " + Format(udtEvent.lngHandsDealt, kCountPattern) +
          " hand(s), having outlasted " + Format(udtEvent.lngAIKillsAtTable, kCountPattern) +
          " player(s).";
  } else {
    end = PrizeEventEnd(name, stack);
  }
  // `kRecorded` appends nothing; the two let-go results add a sentence saying whether the result
  // reached the history.
  if (result == ResultInHistory::kLetGo) {
    end += " This result is not in the history: the game database refused it.";
  } else if (result == ResultInHistory::kLetGoUnsettled) {
    end += " This result may not be in the history: the game database could not be read to tell.";
  }
  // Stamped with the current time, whereas hand headers use the moment the hand was dealt.
  return "Event over, " + HandHistoryMoment(Now()) + ": " + end + "\n";
}

}  // namespace velmora
