// Explanation notes of the computer players' decisions.
//
// A note is "Seat " and the acting seat's number followed by the rule's text exactly as the
// rule gives it, with its own separator, tag and closing punctuation: WriteNote(": Limping
// (123).") gives "Seat 4: Limping (123).", and WriteNote(" felt 'pot committed' ...") gives
// "Seat 4 felt 'pot committed' ...". Rules whose texts are kept without the leading ": " use
// WriteColonNote. A note is built whenever its rule fires; AddGMRunningNote alone decides
// whether the developer mode shows it. Tests read every note a decision wrote through a
// NoteCapture, whatever the running-notes box shows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// "Seat " & the seat's digits & body.
std::string SeatNote(int32_t seat, std::string_view body);
// Builds the acting seat's note and hands it to AddGMRunningNote (and to a capture).
void WriteNote(std::string_view body);
// WriteNote(": " + text), for texts kept without their leading ": ".
void WriteColonNote(std::string_view text);

// While one lives, every note written is also kept here in order. Captures do not nest.
class NoteCapture {
 public:
  NoteCapture();
  ~NoteCapture();
  NoteCapture(const NoteCapture&) = delete;
  NoteCapture& operator=(const NoteCapture&) = delete;
  const std::vector<std::string>& Notes() const { return notes_; }

 private:
  std::vector<std::string> notes_;
};

}  // namespace velmora
