// Writes whose commit was reported failed though they may have reached the file (a disk that
// fails the sync ending the commit), while the file could not be read to tell. Such an outcome is
// settled by a look at what the file holds before anything else is written or told of it; until
// a look can be made, nothing goes ahead that could record the result a second time or keep a
// save of a recorded event. Each belongs to the running event, and goes with it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/db/db_failure.h"

namespace velmora {

// An event's end: its history row, and the removal of the event's save, in one transaction.
struct UnsettledEventEnd {
  // The history table and the AutoNumber key of the row the write may have left; no table where
  // it had no row to write (only the save to remove, which tells as well whether it went in).
  std::string table;
  int64_t rowKey = 0;
  DbFailure cause = DbFailure::DiskError;  // why the commit was reported failed
};

// A Save Game. The event keeps the key the save was written under, so that its end removes
// whatever save of it the file holds, and a later Save Game knows that save as the event's own.
struct UnsettledSave {
  std::string checksum;     // of the summary row written
  int32_t hand = 0;         // the hand it was made after
  std::string previousKey;  // the event's key before it: empty where the event had no save
  DbFailure cause = DbFailure::DiskError;
};

inline std::optional<UnsettledEventEnd> optUnsettledEventEnd;
inline std::optional<UnsettledSave> optUnsettledSave;

inline bool OutcomeUnsettled() {
  return optUnsettledEventEnd.has_value() || optUnsettledSave.has_value();
}

// A new or resumed event, or the runtime reset: what the file holds then stands as it is.
inline void ForgetUnsettledOutcomes() {
  optUnsettledEventEnd.reset();
  optUnsettledSave.reset();
}

}  // namespace velmora
