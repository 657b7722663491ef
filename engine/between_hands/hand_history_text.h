// The hand-history file's layout, as players read such files back: the event's header with
// the seat letters explained, each hand under a header line of its own, and a closing line
// that says how the event ended. Lines end in LF; the hands' own narration is kept as it is.
#pragma once

#include <string>
#include <vector>

#include "core/event_state.h"
#include "platform/runtime.h"

namespace velmora {

// "2026-12-13", and the time with its fields parted by `separator` ("08:51:07").
std::string HandHistoryDate(const DateValue& when);
std::string HandHistoryTime(const DateValue& when, char separator);

// The date and time as the file gives them: "2026-12-13 08:51:07".
std::string HandHistoryMoment(const DateValue& when);

// The text with each CR LF made a LF.
std::string WithLineFeeds(std::string text);

// The top of a new file: the session header, then `continues` (a continuation's line, or
// nothing), then what the letters after the names mean, in the line below, which ends it.
std::string HandHistoryFileHeader(const std::string& continues = "");
std::string HandHistoryLettersLine();

// A continuation's line: the file it goes on from and where, "from hand 17" when a hand comes
// first, "after hand 17" when the event's closing line does.
std::string HandHistoryContinuesLine(const std::string& file, bool closingLineFirst);

// The line a resumed event writes before the first hand (or closing line) it records: which
// save was resumed there; and, after what its file holds of the event (`eventAbove`), that the
// hands after the save recorded above the line are not part of the game as it goes on. A file
// begun at the resume holds none of them, and its line speaks of no hands above it. `savedOn`
// is the moment of the save as HandHistoryMoment gives it.
std::string HandHistoryResumeLine(int32_t savedAfterHand, const std::string& savedOn,
                                  bool eventAbove);

// A line naming hands the file lacks, and how many of udtEvent's runs of missed hands it names.
struct MissedHandsLine {
  std::string text;
  size_t runs = 0;
};

// The lines that name the hands the event's file lacks (udtEvent's runs of missed hands), one
// line to each cause in a row: "Hands #14 to #17 are not in this file: there was no room for
// them on the disk."; none when none is missing. Below a "Resumed:" line (`ofResumedGame`) they
// say whose hands they are, as hands of the same numbers played before the resume may stand
// above: "Hands #14 to #17 of the resumed game are not in this file: ...".
std::vector<MissedHandsLine> HandHistoryMissedHandsLines(bool ofResumedGame);

// A place as the file and the boxes name it: 1st, 2nd, 3rd, 4th ... 11th, 12th, 13th ... 21st.
std::string Ordinal(int32_t n);

// Runs of hands, each hand named by `number`: "#5", "#5 and #6", "#5, #9 to #11 and #14" (a run
// of two is named as its two hands).
std::string HandRunsNamed(const std::vector<HandRun>& runs, std::string (*number)(int32_t));

// A blind level's stakes, as a hand's header line names them.
struct HandStakes {
  int32_t level = 0;
  int32_t ante = 0;
  int32_t smallBlind = 0;
  int32_t bigBlind = 0;
};

// The event's level and stakes now.
HandStakes StakesInPlay();

// One hand of table 1, at its end: its header line (number, game type, level, ante and
// blinds, the date and time it was dealt), then the hand's text, then two blank lines before
// the next.
std::string HandHistoryEntry(const std::string& handText);

// The entry of hand `hand` at `stakes`, dealt at the moment of the hand in play.
std::string HandHistoryEntryOf(int32_t hand, const HandStakes& stakes, const std::string& handText);

// Whether an ended event's result is in the history: recorded (or none kept), let go by the user
// after the game database refused it, or let go while it could not be told whether it went in.
enum class ResultInHistory { kRecorded, kLetGo, kLetGoUnsettled };

// How the user's event ended: won, busted (in which place, with what prize), or cashed out;
// for a result let go, whether it is in the history.
std::string HandHistoryClosingLine(ResultInHistory result = ResultInHistory::kRecorded);

}  // namespace velmora
