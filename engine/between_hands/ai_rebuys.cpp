/*
 * Runs the chip purchases of a rebuy tournament over every table in udtTables. Each purchase adds
 * lngStartingChips to the seat's stack, raises an event counter and reports the chips through
 * PutChipsInPlay. Purchases at table 1 refresh its seat labels and may raise a cashier notice. A
 * thrown std::exception ends the pass where it stands.
 */
#include "engine/between_hands/ai_rebuys.h"

#include <exception>
#include <string>

#include "core/chips_in_play.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/preferences_state.h"
#include "core/table_state.h"
#include "engine/hand/seat_labels.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

// These are percentage chances; a "Dead Money" personality uses the second value of each pair.
constexpr int32_t kRebuyChance = 50;
constexpr int32_t kDeadMoneyRebuyChance = 25;
constexpr int32_t kAddOnChance = 90;
constexpr int32_t kDeadMoneyAddOnChance = 50;

bool IsUser(const std::string& name) {
  return name == udtPreferences.strHumanPlayerName;
}

// The purchase happens when PercentRoll comes out at or below the chance, so a chance of 50 buys
// on rolls up to 50.
bool Buys(const std::string& personality, int32_t chance, int32_t deadMoneyChance) {
  return PercentRoll() <= (personality == "Dead Money" ? deadMoneyChance : chance);
}

// Only table 1 purchases are announced, and only when the preference asks for notices.
void AdviseAtTableOne(int32_t table, const std::string& text) {
  if (table == 1 && udtPreferences.booAdviseOnNPCChipPurchases) MsgBox(text, vbOKOnly, "Cashier");
}

std::string AddOnOffer() {
  return "The Rebuy period has ended, but this tournament allows an Add-on at the end of the "
         "Rebuy period. An Add-on is the addition of an amount of chips equal to your original "
         "starting chipstack, typically purchased for the same amount as the tournament's "
         "original entry fee." +
         vbCrLf + vbCrLf + "Would you like to now purchase an Add-on (" +
         Format(udtEvent.lngStartingChips, "###,###,###,##0") + " more chips) for " +
         Format(udtEvent.lngBuyIn, "$###,###,###,##0") +
         "? For record keeping purposes (your history tracking) the additional cost will be "
         "added to your original entry fee.";
}

}  // namespace

void ProcessAIRebuys() {
  try {
    for (int32_t t = 1; t <= udtEvent.lngNumTables; ++t) {
      TableRecord& table = udtTables.at(static_cast<size_t>(t));
      bool tableOneChanged = false;
      for (int32_t seat = 1; seat <= udtEvent.lngSeatsPerTable; ++seat) {
        const auto s = static_cast<size_t>(seat);
        const std::string& name = table.strPlayerNames.at(s);
        int32_t& stack = table.lngStacks.at(s);
        // Only computer players holding 1 to lngStartingChips chips may rebuy. Empty seats, the
        // user and stacks above the starting chips are passed over.
        if (name.empty() || IsUser(name) || stack <= 0 || stack > udtEvent.lngStartingChips) {
          continue;
        }
        if (!Buys(table.strPersonalities.at(s), kRebuyChance, kDeadMoneyRebuyChance)) continue;
        stack = AddL(stack, udtEvent.lngStartingChips);
        udtEvent.lngAIRebuys = AddL(udtEvent.lngAIRebuys, 1);
        PutChipsInPlay(udtEvent.lngStartingChips);
        // The flag is set on each purchase but only ever true at table 1, so the seat labels are
        // redrawn at most once per table pass.
        tableOneChanged = t == 1;
        AdviseAtTableOne(t, name + " is making a Rebuy.");
      }
      if (tableOneChanged) RefreshSeatLabels();
    }
  } catch (const std::exception&) {
    // The rebuys made so far stand.
  }
}

void OfferTournamentAddOns() {
  int32_t count = 0;
  try {
    for (int32_t t = 1; t <= udtEvent.lngNumTables; ++t) {
      TableRecord& table = udtTables.at(static_cast<size_t>(t));
      for (int32_t seat = 1; seat <= udtEvent.lngSeatsPerTable; ++seat) {
        const auto s = static_cast<size_t>(seat);
        const std::string& name = table.strPlayerNames.at(s);
        // Only the user at table 1 seat 1 gets the offer. Declining skips the seat entirely, so it
        // never reaches the computer branch.
        if (t == 1 && seat == 1 && IsUser(name)) {
          if (MsgBox(AddOnOffer(), vbYesNo, "Cashier Add-on") != vbYes) continue;
          table.lngStacks[s] = AddL(table.lngStacks[s], udtEvent.lngStartingChips);
          // The user's add-on count is set to 1, not incremented.
          udtHumanProfile.lngHumanAddOns = 1;
          PutChipsInPlay(udtEvent.lngStartingChips);
          continue;
        }
        if (name.empty()) continue;
        if (!Buys(table.strPersonalities.at(s), kAddOnChance, kDeadMoneyAddOnChance)) continue;
        table.lngStacks[s] = AddL(table.lngStacks[s], udtEvent.lngStartingChips);
        udtEvent.lngAIAddOns = AddL(udtEvent.lngAIAddOns, 1);
        PutChipsInPlay(udtEvent.lngStartingChips);
        ++count;
        AdviseAtTableOne(t, name + " is purchasing an Add-on.");
      }
      // count runs over all tables, so at table 1 it holds only that table's add-ons when deciding
      // to refresh.
      if (t == 1 && (udtHumanProfile.lngHumanAddOns > 0 || count > 0)) RefreshSeatLabels();
    }
    // The total sits inside the try, so an exception thrown earlier skips it.
    MsgBox("There were " + Format(count, "#####0") +
               " total Add-ons purchased by AI players throughout the tournament.",
           vbOKOnly, "Cashier");
  } catch (const std::exception&) {
    // The add-ons bought so far stand.
  }
}

}  // namespace velmora
