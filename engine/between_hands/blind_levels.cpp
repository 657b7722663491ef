/*
 * Moves udtEvent to the next blind level once the countdown of hands has reached 0. The new
 * level's ante and blinds are copied from the per-level arrays, and the countdown is restarted.
 * The table window is then updated, with a banner and a notice when the preference asks for them.
 * A level counts as the last when it is 50 or when the next level's small blind is 0.
 */
#include "engine/between_hands/blind_levels.h"

#include <exception>

#include "core/event_state.h"
#include "core/pauses.h"
#include "core/preferences_state.h"
#include "core/sound_effects.h"
#include "engine/hand/hand_context.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"
#include "table/view/event_caption.h"

namespace velmora {

namespace {

constexpr int32_t kLastLevel = 50;
constexpr int32_t kBannerLeft = 258;
constexpr int32_t kBannerTop = 160;
constexpr double kBannerSeconds = 2.5;

int32_t SmallBlindOfLevel(int32_t level) {
  return udtEvent.lngLevelSmallBlinds.at(static_cast<size_t>(level));
}

// The order of the tests matters: at level 50 the first test returns before index 51 is read.
bool LastLevel(int32_t level) {
  return level >= kLastLevel || SmallBlindOfLevel(level + 1) == 0;
}

// The form is disabled for the pause, so the user cannot act while the banner shows. Both are
// restored afterwards in reverse order.
void ShowBanner(TableForm& form) {
  CommandButton& banner = form.cmdAdviseUserBlindsGoingUp;
  banner.Enabled = true;
  banner.Left = kBannerLeft;
  banner.Top = kBannerTop;
  banner.Caption =
      "The Antes/Blinds Are Being Raised To: " + Format(udtEvent.lngAnte, "###########0") + "/" +
      Format(udtEvent.lngSmallBlind, "###########0") + "/" +
      Format(udtEvent.lngBigBlind, "###########0");
  banner.Visible = true;
  form.Enabled = false;
  PauseSeconds(kBannerSeconds);
  banner.Visible = false;
  banner.Enabled = false;
  form.Enabled = true;
}

}  // namespace

int32_t HandsPerLevelInForce(int32_t handsPerLevel, bool turbo) {
  // For example, 10 hands per level with turbo gives Round(5.0), which is 5. A level of 1 hand is
  // left at 1 rather than halved to a fraction.
  if (turbo && handsPerLevel > 1) return CLng(Round(handsPerLevel / 2.0));
  return handsPerLevel;
}

void UpdateBlindLevel() {
  try {
    EventRecord& e = udtEvent;
    // Nothing happens while the countdown is nonzero, or when the preference freezes the blinds.
    if (udtPreferences.booNeverIncreaseAntesBlinds || e.lngHandsToNextBlindLevel != 0) return;
    // The same short-circuit as LastLevel: the small-blind array is not read past level 50.
    if (e.lngBlindLevel >= kLastLevel || SmallBlindOfLevel(e.lngBlindLevel + 1) == 0) return;
    e.lngBlindLevel += 1;
    const auto level = static_cast<size_t>(e.lngBlindLevel);
    e.lngAnte = e.lngLevelAntes.at(level);
    e.lngSmallBlind = e.lngLevelSmallBlinds.at(level);
    e.lngBigBlind = e.lngLevelBigBlinds.at(level);
    // Turbo halving is applied afresh from lngHandsPerBlindLevel each time, so the stored
    // per-level count is never changed.
    e.lngHandsToNextBlindLevel = HandsPerLevelInForce(e.lngHandsPerBlindLevel, e.booTurboBlinds);

    TableForm& form = *frmTable;
    form.lblBlindLevelCountdown.Caption = BlindLevelCountdownCaption();
    // A cash game has no blind levels, so its caption is never rewritten here.
    const std::string caption = IsCashGame() ? "" : EventCaption();
    if (!caption.empty()) form.Caption = caption;
    PlaySoundEffect("BLINDSRISINGCHIMES");
    if (udtPreferences.booAdviseWhenBlindsIncrease) ShowBanner(form);
    // The "Max" caption replaces the countdown set just above, once no further level exists.
    if (LastLevel(e.lngBlindLevel)) {
      form.lblBlindLevelCountdown.Caption = "Max";
      if (udtPreferences.booAdviseWhenBlindsIncrease) {
        MsgBox(
            "The blind structure has reached it's maximum level. Be advised, all "
            "Antes/Blinds will" +
                vbCrLf +
                "remain static at their current levels for the duration of this event. "
                "Good luck!",
            vbOKOnly, "Cardroom Manager");
      }
    }
  } catch (const std::exception&) {
    // The level stays where this step left it.
  }
}

}  // namespace velmora
