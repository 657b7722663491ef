// How the guide box shows an advisor's outcome, and its error look.
#pragma once

#include "guide/advice_rows.h"

namespace velmora {

inline constexpr const char* kGuideGreenFrame = "SHG Green Frame";
inline constexpr const char* kGuideCyanFrame = "SHG Cyan Frame";
inline constexpr const char* kGuideRedFrame = "SHG Red Frame";

// A leaf draws its text number Int(Rnd x width + first), keeps it in udtHand.lngGuideTextNo,
// shows that text and the verdict's frame. "No advice" draws nothing and shows text 0 in
// the cyan frame, so the box never keeps the frame of an earlier hand's verdict.
void ShowGuideOutcome(const AdviceOutcome& outcome);

// The shared error look: no text number, an empty label, the cyan frame.
void ShowGuideError();

}  // namespace velmora
