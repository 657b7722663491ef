/*
 * Builds the controls shared by the structure setup dialogs. The structure panel comes first under
 * the given grid caption, then each shared control is bound by its name, and the help box is built
 * last. The initializer list follows the declaration order, which is the order members are built
 * in. KeepHelpOnTop brings the help box's picture to the front.
 */
#include "lobby/event_setup/structure_setup_form.h"

namespace velmora {

StructureSetupForm::StructureSetupForm(std::string name, const char* frameCaption)
    : Form(std::move(name)),
      panel(*this, frameCaption),
      fraValues(*this, "fraValues"),
      labelStartingChipstacks(*this, "labelStartingChipstacks"),
      sldStartingChipStacks(*this, "sldStartingChipStacks"),
      lblStartingChipStacks(*this, "lblStartingChipStacks"),
      labelHandsPerLevel(*this, "labelHandsPerLevel"),
      sldHandsPerBlindLevel(*this, "sldHandsPerBlindLevel"),
      lblHandsPerBlindLevel(*this, "lblHandsPerBlindLevel"),
      Label46(*this, "Label46"),
      sldDeadMoneyPercentile(*this, "sldDeadMoneyPercentile"),
      lblDeadMoneyPercentile(*this, "lblDeadMoneyPercentile"),
      fraNumPlayers(*this, "fraNumPlayers"),
      sldNumPlayers(*this, "sldNumPlayers"),
      lblNumPlayers(*this, "lblNumPlayers"),
      Label2(*this, "Label2"),
      Label1(*this, "Label1"),
      cmdCancel(*this, "cmdCancel"),
      cmdAcceptChanges(*this, "cmdAcceptChanges"),
      help(*this) {}

void StructureSetupForm::KeepHelpOnTop() {
  help.picHelpTextBox.ZOrder(vbBringToFront);
}

}  // namespace velmora
