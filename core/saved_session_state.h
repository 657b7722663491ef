// Everything the next hands of a running event read, as saved items: the event and every
// table, the hand just played and its seats, the user's habit profile and statistics, the
// preferences in effect, the names in use, the hand list and session header, the random
// source, and the table window's list of results. Captured between hands; restored whole or
// not at all.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/saved_fields.h"

namespace velmora {

// The layout written by this program. Layout 2: the checksum covers the summary row too, and
// the user's Never-Go-Broke chips are saved. Layout 3: the event's count of the chips it put
// into play, and (until this version, which no longer writes or reads them) the length and
// hash of the hand-history file as the save left it. Layout 4: the hands the hand-history file
// lacks and whether it lacks its header, so that a resume names them there. Layout 5: the
// "Resumed:" lines the file still lacks, whether the file-size limit kept hands out with the
// file at the limit, and the file a continuation goes on from. Layout 6: how long the file was
// at the save, so that a resume gives again none of the owed lines written since.
inline constexpr int32_t kSavedSessionLayout = 6;
// The oldest layout still read. A layout-2 save is the user's game as much as a newer one:
// its count of the chips put into play is taken as the chips on its tables, and its
// Never-Go-Broke chips, which that count replaced, are read and dropped. A layout-1 save is
// refused: its checksum does not cover its summary row, so the game the Resume question would name
// is not vouched for.
inline constexpr int32_t kOldestReadSavedSessionLayout = 2;

// The saved game the running event belongs to, so that a save of another event is told
// apart; empty for an event that was never saved or resumed.
inline std::string strSavedEventKey;
// The hand the running event's saved game was made after (its hands dealt then), so that a
// box can say where resuming it plays on from; meaningful while strSavedEventKey is set.
inline int32_t lngSavedEventHand = 0;

SavedItems CaptureSessionItems();

struct SessionState;

// Saved items read into a state of their own that passed every check, ready to replace the
// shared state.
class CheckedSession {
 public:
  explicit CheckedSession(std::unique_ptr<SessionState> state);
  CheckedSession(CheckedSession&&) noexcept;
  CheckedSession& operator=(CheckedSession&&) noexcept;
  ~CheckedSession();

  // What a saved game's summary names, as the items hold it.
  const std::string& GameType() const;
  int32_t HandsDealt() const;
  int32_t UserChips() const;

 private:
  friend void ApplyCheckedSession(CheckedSession session);
  std::unique_ptr<SessionState> state_;
};

// Reads the items, written in `layout`, into a copy of the shared state and checks it (the
// profile in effect must be `profile`), changing nothing shared. Raises SavedItemError naming
// what fails.
CheckedSession CheckSessionItems(const SavedItems& items, const std::string& profile,
                                 int32_t layout = kSavedSessionLayout);

// Puts a checked state in place of the shared one; nothing in it can fail any more.
void ApplyCheckedSession(CheckedSession session);

// Both of the above: only a state that passes replaces the shared one.
void RestoreSessionItems(const SavedItems& items, const std::string& profile);

}  // namespace velmora
