/*
 * Builds the table captions from udtEvent, joining parts with " - ". Tournaments name the buy-in
 * or a freeroll, the rebuy kind and the player count. Sit and Go names the buy-in. Survivor and
 * Cash Game name only the type. Every caption ends with the seats and then the blinds.
 */
#include "table/view/event_caption.h"

#include "core/event_state.h"
#include "platform/runtime.h"

namespace velmora {

std::string EventCaption() {
  const EventRecord& e = udtEvent;
  const std::string d = " - ";
  const std::string blinds = "Antes/Blinds " + Format(e.lngAnte, "###########0") + "/" +
                             Format(e.lngSmallBlind, "############") + "/" +
                             Format(e.lngBigBlind, "############");
  const std::string seated = Format(e.lngSeatsPerTable, "##") + " Seated";
  const std::string players = Format(e.lngTotalPlayers, "###,###") + " players";
  if (e.strGameType == "Tournament") {
    // Examples: rebuys with an add-on give "Rebuy Tournament (w/Add-on)"; no rebuys gives plain
    // "Tournament".
    const std::string kind = !e.booRebuysAllowed ? "Tournament"
                             : e.booAddOnAllowed ? "Rebuy Tournament (w/Add-on)"
                                                 : "Rebuy Tournament (No Add-on)";
    // A zero or negative buy-in counts as a freeroll. That case drops the rebuy kind and names the
    // game instead.
    const std::string entry = e.lngBuyIn > 0
                                  ? Format(e.lngBuyIn, "$###,###,###,###") + " Buy-in" + d + kind
                                  : "Freeroll" + d + "Tournament" + d + "No-limit Hold'em";
    return entry + d + seated + d + players + d + blinds;
  }
  if (e.strGameType == "Sit and Go") {
    return Format(e.lngBuyIn, "$###,###,###,##0") + " Buy-in" + d + "Sit and Go" + d +
           "No-limit Hold'em" + d + seated + d + blinds;
  }
  if (e.strGameType == "Survivor" || e.strGameType == "Cash Game") {
    return e.strGameType + d + "No-limit Hold'em" + d + seated + d + blinds;
  }
  // Any other game type, including an empty one, gets an empty caption.
  return "";
}

std::string BlindLevelCountdownCaption() {
  return Format(static_cast<double>(udtEvent.lngHandsDealt) + udtEvent.lngHandsToNextBlindLevel,
                "########0");
}

}  // namespace velmora
