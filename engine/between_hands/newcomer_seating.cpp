/*
 * Seats a computer newcomer in an empty chair and shows it on table 1. SeatNewcomer fills the
 * table record and adds the stack to the chips in play. ShowNewcomerLabels then reads that record
 * back for the labels, so it must come after SeatNewcomer.
 */
#include "engine/between_hands/newcomer_seating.h"

#include "core/chips_in_play.h"
#include "core/developer_flags.h"
#include "core/event_state.h"
#include "core/nickname_roster.h"
#include "core/preferences_state.h"
#include "core/table_state.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"
#include "table/view/personality_word.h"

namespace velmora {

std::string DrawNewcomerPersonality() {
  const int32_t roll = PercentRoll();
  // The share is scaled to a percentage: 0.15 gives 15, which reaches a roll of 12 and makes "Dead
  // Money".
  if (udtEvent.dblDeadMoneyPercentile * 100 >= roll) return "Dead Money";
  // A second, independent roll decides between the two other personalities.
  return PercentRoll() > 10 ? "Tough" : "Aggressive";
}

int32_t DrawAggroGene() {
  const float roll = static_cast<float>(Rnd()) * 100.0f;
  return CLng(Round(static_cast<double>(roll)));
}

void SeatNewcomer(TableRecord& table, int32_t seat, int32_t stack) {
  const auto s = static_cast<size_t>(seat);
  table.strPersonalities.at(s) = DrawNewcomerPersonality();
  // The personality is drawn first because the nickname draw depends on whether it is "Dead
  // Money".
  table.strPlayerNames[s] = DrawRosterNickname(table.strPersonalities[s] == "Dead Money");
  table.lngStacks[s] = stack;
  PutChipsInPlay(stack);
  table.lngUnusedSeatValues[s] = 0;
  table.lngAggroGenes[s] = DrawAggroGene();
}

void ShowNewcomerLabels(int32_t seat, const char* stackPattern) {
  const TableRecord& table = udtTables.at(1);
  const auto s = static_cast<size_t>(seat);
  const std::string word =
      PersonalityDisplayWord(table.strPersonalities.at(s), table.lngAggroGenes.at(s));
  TableForm& form = *frmTable;
  Label& name = form.lblPlayerName[seat];
  name.Enabled = true;
  name.Visible = true;
  name.Caption = table.strPlayerNames[s];
  Label& stack = form.lblStackSize[seat];
  stack.Enabled = true;
  stack.Visible = true;
  stack.Caption = Format(table.lngStacks[s], stackPattern);
  // Only computer seats show a personality, and only when the preference asks for it.
  if (udtPreferences.booAlwaysDisplayAIPersonality && seat != 1) {
    Label& personality = form.lblPlayerPersonality[seat];
    personality.Enabled = true;
    personality.Caption = word;
    if (booGMMode) personality.ToolTipText = "Aggro Gene: " + Format(table.lngAggroGenes[s], "##0");
    personality.Visible = true;
  }
  // Set on every seating, so a name tooltip left by an earlier player is cleared when peeking is
  // off.
  name.ToolTipText = udtPreferences.booAllowAIPersonalityPeeking ? word : "";
}

}  // namespace velmora
