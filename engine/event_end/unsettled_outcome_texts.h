// The boxes of an end or a save whose outcome is not known (its commit reported failed, the file
// not readable to tell whether it went in), and of its settling once the file can be read. None
// says that the file was not changed, or that a thing is or is not in it, before a look has shown
// which.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/db/db_failure.h"

namespace velmora {

// Why the outcome is not known, completing a sentence.
inline constexpr char kCannotTell[] =
    "the write failed as it ended, and the game database cannot be read to see whether it went in";

// Settled by a look: the end went in (`row`: it had a history row; else only the save it removed),
// or did not; the save went in, or did not (`hadSave`: the event had a save before, made after
// `handBefore`).
std::string EndWentInLead(bool row);
std::string EndNotInText(bool row);
std::string SaveInText(int32_t hand);
std::string SaveNotInText(int32_t hand, bool hadSave, int32_t handBefore);

// `command` (its caption) waits while the outcome is not known: why (`cause`, the look's failure),
// what to do, and what `quitGame` costs now.
std::string CommandWaitsText(DbFailure cause, std::string_view command, std::string_view quitGame);

// Quit Game's question while the outcome is not known: what leaving costs either way.
std::string QuitQuestionWhileUnsettled();

}  // namespace velmora
