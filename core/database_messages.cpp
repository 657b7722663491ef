#include "core/database_messages.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "core/event_state.h"
#include "core/game_database.h"
#include "core/preferences_state.h"
#include "core/saved_session_state.h"
#include "platform/db/write_limit_vfs.h"
#include "platform/file_size_limit.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

// What happened, then what the user can do and what then; the file's path goes between them.
constexpr std::string_view kRestart = "restart Velmora.";

struct CauseText {
  DbFailure cause;
  std::string_view happened;
  std::string_view remedy;
  std::string_view then;
};

constexpr std::array<CauseText, 4> kCauseTexts{{
    {DbFailure::NoSpace,
     "Velmora could not write to its game database because the disk it is on is full:",
     "Nothing in the file was changed. Free some space on that disk, then ",
     "try again; your\r\nprofiles and history are still there."},
    {DbFailure::InUse,
     "Velmora could not use its game database because another program has it open:",
     "Nothing in the file was changed. Close the other program (or the other copy of\r\n"
     "Velmora) that has the file open, then ",
     "try again."},
    {DbFailure::NoAccess,
     "Velmora is not allowed to write to its game database, or to the folder it is in:",
     "Nothing in the file was changed. Make the file and its folder readable and writable\r\n"
     "for your user account (or ask whoever looks after this computer), then ",
     kRestart},
    {DbFailure::DiskError,
     "The disk reported an error while Velmora was reading or writing its game database:",
     "Check that the drive is connected and working, then ", kRestart},
}};

// The file-size limit: whether the file is at it or a write would pass it, and what the user
// can do. A soft limit can be raised for the running program, up to the hard one; the hard one
// cannot, whether it was set before Velmora started or lowered while it runs, so the box says
// so rather than advise what cannot be done.
constexpr std::string_view kLimitReached =
    "Velmora could not write to its game database because the file has reached the largest\r\n"
    "size this program may write (the file-size limit, ulimit -f):";
constexpr std::string_view kLimitPassed =
    "Velmora could not write to its game database because the file would pass the largest\r\n"
    "size this program may write (the file-size limit, ulimit -f):";
constexpr std::string_view kRaiseLimit =
    "Nothing in the file was changed. Raise or lift the file-size limit for Velmora, then\r\n";
constexpr std::string_view kLimitSetBefore =
    "Nothing in the file was changed. The limit was set before Velmora started and cannot be\r\n"
    "raised while it runs";
constexpr std::string_view kLimitLowered =
    "Nothing in the file was changed. The limit was lowered while Velmora runs and cannot be\r\n"
    "raised again";

// What a command left undone reads otherwise where it cannot be done in this run of Velmora at
// all. A command at the table (`atTheTable`, its caption) holds where the box would advise it:
// a new run cannot do it for this table, and leaving the table has a cost, which the box then
// says.
struct HardLimitConsequence {
  std::string_view undone;
  std::string_view told;
  std::string_view atTheTable = "";
};

constexpr std::array<HardLimitConsequence, 3> kHardLimitConsequences{{
    {"Your game was not saved.",
     "Your game was not saved, and it cannot be saved in this run of Velmora.", "Save Game"},
    {"The hand was not archived.",
     "The hand was not archived, and it cannot be archived in this run of Velmora.",
     "Archive Hand"},
    {"Your preferences were not saved.",
     "Your preferences were not saved, and they cannot be saved in this run of Velmora.",
     "Accept Current Options"},
}};

// What Quit Game loses: the hands since the event's save, or, with none, all of it. The event's
// end still records its result where the profile keeps a history: its row is small, and may go
// in where a whole save cannot, though nothing says it will.
std::string LeavingTheTableLoses() {
  const std::string quit =
      strSavedEventKey.empty()
          ? "Play goes on, but Quit Game loses this whole event: it was never saved."
          : "Play goes on, but Quit Game loses the hands played since your last save.";
  if (udtPreferences.booDisableHistoryTracking) return quit;
  return quit + vbCrLf +
         (udtEvent.strGameType == "Cash Game" ? "Cash Out (or busting out)" : "A bust or a win") +
         " still records your result if the game database takes it.";
}

// How the file-size limit stands to the refused write: the database file's size tells whether it
// is at the limit; where the refused write (to the file or to its journal) would have ended,
// whether raising the soft limit to the hard one lets it pass. A refusal the file layer did not
// see is taken as one byte past the file.
FileSizeLimitStop DatabaseLimitStop() {
  std::error_code error;
  uintmax_t size = std::filesystem::file_size(GameDatabasePath(), error);
  if (error) size = 0;
  return FileSizeLimitStopFor(size, LastRefusedWriteEnd().value_or(size + 1));
}

// `lasting`, where given, says what the user can do under a hard limit in place of the rest.
std::string FileSizeLimitText(std::string_view undone, std::string_view instead,
                              std::string_view lasting = "") {
  const FileSizeLimitStop stop = DatabaseLimitStop();
  const std::string happened = std::string(stop.reached ? kLimitReached : kLimitPassed) + vbCrLf +
                               GameDatabasePath().string() + vbCrLf;
  const std::string tail = undone.empty() ? "" : vbCrLf + std::string(undone);
  if (!stop.hard) {
    return happened + std::string(kRaiseLimit) +
           (instead.empty() ? std::string(kRestart) : std::string(instead)) + tail;
  }
  const std::string fixed = std::string(stop.setBeforeStart ? kLimitSetBefore : kLimitLowered);
  if (!lasting.empty()) return happened + fixed + "." + vbCrLf + std::string(lasting);
  for (const HardLimitConsequence& c : kHardLimitConsequences) {
    if (undone != c.undone) continue;
    if (c.atTheTable.empty()) return happened + fixed + "." + vbCrLf + std::string(c.told);
    if (instead.find(c.atTheTable) == std::string_view::npos) continue;
    return happened + fixed + "." + vbCrLf + std::string(c.told) + vbCrLf + LeavingTheTableLoses();
  }
  return happened + fixed + ": start Velmora without it" +
         (instead.empty() ? "." : ", then " + std::string(instead)) + tail;
}

// What the failed operation leaves undone, by the text its own failure box would show.
struct Consequence {
  std::string_view text;
  std::string_view undone;
};

constexpr std::array<Consequence, 2> kConsequences{{
    {kSavePreferencesErrorText, "Your preferences were not saved."},
    {kSaveBlindStructureErrorText, "Your new blind structure was not saved."},
}};

std::string Undone(std::string_view text) {
  for (const Consequence& c : kConsequences) {
    if (text == c.text) return std::string(c.undone);
  }
  // A note a caller adds below the access text (a result not saved in the history) stays.
  if (text.size() > kDatabaseAccessErrorText.size() && text.starts_with(kDatabaseAccessErrorText)) {
    return std::string(text.substr(kDatabaseAccessErrorText.size() + vbCrLf.size()));
  }
  return "";
}

int32_t& FailuresShown() {
  static int32_t shown = 0;
  return shown;
}

// What happened, the file, what to do and what was left undone; empty for a cause the user
// cannot act on. What the user can do where he is (`instead`) takes the place of a restart,
// which would lose what he has not saved (the hands played at the table) or help nothing.
const CauseText* CauseTextOf(DbFailure cause) {
  for (const CauseText& c : kCauseTexts) {
    if (c.cause == cause) return &c;
  }
  return nullptr;
}

// A cause's box other than the file-size limit's: what happened, the file, the remedy followed
// by `then`, and what was left undone.
std::string CauseBox(const CauseText& c, std::string_view then, std::string_view undone) {
  return std::string(c.happened) + vbCrLf + GameDatabasePath().string() + vbCrLf +
         std::string(c.remedy) + std::string(then) +
         (undone.empty() ? "" : vbCrLf + std::string(undone));
}

std::string TextForCause(DbFailure cause, std::string_view undone, std::string_view instead) {
  if (cause == DbFailure::FileSizeLimit) return FileSizeLimitText(undone, instead);
  const CauseText* c = CauseTextOf(cause);
  if (c == nullptr) return "";
  return CauseBox(*c, c->then == kRestart && !instead.empty() ? instead : c->then, undone);
}

// Why a save of the preferences was left out, up to what the user can do about it.
std::string ProfileNeverLoaded(const std::string& name) {
  const std::string which =
      name.empty() ? std::string("your player profile") : "the profile '" + name + "'";
  return "Your preferences were not saved: " + which + " could not be read from the database," +
         vbCrLf +
         "and saving now would overwrite the stored preferences with ones that were never" +
         vbCrLf + "loaded. ";
}

}  // namespace

std::string ProfileNotSavedText(const std::string& name) {
  return ProfileNeverLoaded(name) +
         "Choose the profile again once the database can be read, or close and" + vbCrLf +
         "restart Velmora.";
}

std::string ProfileNotSavedAtTableText(const std::string& name, std::string_view saveGame) {
  return ProfileNeverLoaded(name) + "Use " + std::string(saveGame) +
         " to keep this game, then choose the profile again on the" + vbCrLf +
         "main screen once the database can be read.";
}

std::string RunAgain(std::string_view caption) {
  std::string named;
  for (const char c : caption) {
    if (c == ' ' && named.ends_with(' ')) continue;
    if (c == '&') continue;  // the mark of the caption's access key is not read
    named += c;
  }
  return named + " again.";
}

std::string DatabaseFailureText(DbFailure cause, std::string_view text, std::string_view instead) {
  return TextForCause(cause, Undone(text), instead);
}

void ShowFailure(std::string_view title, std::string_view text, std::string_view undone,
                 std::string_view instead) {
  const std::string told = TextForCause(CurrentDbFailure(), undone, instead);
  if (!told.empty()) {
    MsgBox(told, vbOKOnly, "Cardroom Manager");
    return;
  }
  MsgBox(std::string(text), vbOKOnly, std::string(title));
}

void ShowCorruptedData(std::string_view text, std::string_view instead, std::string_view undone) {
  ++FailuresShown();
  ShowFailure("Corrupted Data", text, undone.empty() ? Undone(text) : std::string(undone), instead);
}

std::string KeptWorkFailureText(DbFailure cause, std::string_view then, std::string_view undone,
                                std::string_view lasting) {
  if (cause == DbFailure::FileSizeLimit) return FileSizeLimitText(undone, then, lasting);
  const CauseText* c = CauseTextOf(cause);
  return c == nullptr ? "" : CauseBox(*c, then, undone);
}

std::string UnknownOutcomeFailureText(DbFailure cause, std::string_view then,
                                      std::string_view undone, std::string_view lasting) {
  std::string text = KeptWorkFailureText(cause, then, undone, lasting);
  constexpr std::string_view kNothingChanged = "Nothing in the file was changed. ";
  const size_t at = text.find(kNothingChanged);
  if (at != std::string::npos) text.erase(at, kNothingChanged.size());
  return text;
}

bool FailureLastsThisRun() {
  return CurrentDbFailure() == DbFailure::FileSizeLimit && DatabaseLimitStop().hard;
}

int32_t DatabaseFailuresShown() {
  return FailuresShown();
}

}  // namespace velmora
