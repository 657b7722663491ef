/*
 * Builds seat-prefixed note strings and hands each one to the running-notes box. A file-level
 * pointer lets one NoteCapture at a time collect a copy of every note written while it lives.
 */
#include "ai/common/decision_notes.h"

#include "core/event_state.h"
#include "core/running_notes.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

std::vector<std::string>*& CapturedNotes() {
  static std::vector<std::string>* notes = nullptr;
  return notes;
}

}  // namespace

std::string SeatNote(int32_t seat, std::string_view body) {
  std::string note = "Seat " + CStr(seat);
  note += body;
  return note;
}

void WriteNote(std::string_view body) {
  const std::string note = SeatNote(udtHand.lngActingSeat, body);
  // The copy is kept before the note is passed on, so a capture holds it whatever the box does
  // with it.
  if (CapturedNotes() != nullptr) CapturedNotes()->push_back(note);
  AddGMRunningNote(note);
}

void WriteColonNote(std::string_view text) {
  std::string body = ": ";
  body += text;
  WriteNote(body);
}

NoteCapture::NoteCapture() {
  CapturedNotes() = &notes_;
}

NoteCapture::~NoteCapture() {
  // This resets to null rather than to any earlier capture, which is why captures cannot nest.
  CapturedNotes() = nullptr;
}

}  // namespace velmora
