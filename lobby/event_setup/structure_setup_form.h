// What the Sit and Go, Tournament and Survivor setup dialogs have in common: the structure
// panel, the rows of starting chips, hands per level and dead money, the players frame, the
// notes, Accept, Cancel and the help box. Each dialog adds its own controls.
#pragma once

#include <string>

#include "lobby/event_setup/setup_help.h"
#include "lobby/event_setup/structure_display.h"
#include "platform/forms/forms.h"

namespace velmora {

class StructureSetupForm : public Form {
 public:
  // `frameCaption` heads the levels grid.
  StructureSetupForm(std::string name, const char* frameCaption);

  StructurePanelControls panel;

  Frame fraValues;
  Label labelStartingChipstacks;
  Slider sldStartingChipStacks;
  Label lblStartingChipStacks;
  Label labelHandsPerLevel;
  Slider sldHandsPerBlindLevel;
  Label lblHandsPerBlindLevel;
  Label Label46;
  Slider sldDeadMoneyPercentile;
  Label lblDeadMoneyPercentile;
  Frame fraNumPlayers;
  Slider sldNumPlayers;
  Label lblNumPlayers;

  Label Label2;
  Label Label1;
  CommandButton cmdCancel;
  CommandButton cmdAcceptChanges;

  HelpBoxControls help;

 protected:
  // The dialog's own controls come after the help box; it goes back over them.
  void KeepHelpOnTop();
};

}  // namespace velmora
