// The structure panel of the Sit and Go, Tournament and Survivor setup dialogs: the list of
// stored structures, the chosen one's ID, the author's recommendations as hover tips and a
// grid of its 50 levels.
#pragma once

#include <string>

#include "platform/forms/forms.h"

namespace velmora {

// The panel's controls, under the same names in every dialog that has one.
struct StructurePanelControls {
  // `frameCaption` heads the levels grid ("Current 'Sit and Go' Blind Structure", ...).
  StructurePanelControls(Form& form, const char* frameCaption);
  Frame fraStructureName;  // the uncaptioned frame around the four controls below
  Label Label29;
  ComboBox cboStructuresList;
  Label Label31;
  TextBox txtStructureID;
  Frame frmStructureDisplay;
  Grid flexBlindStructure;
};

// What the reader writes beside the panel: the hover tips of the two value labels.
struct StructureReaderTargets {
  StructurePanelControls& panel;
  Label& lblStartingChipStacks;
  Label& lblHandsPerBlindLevel;
};

// The structure reader: shows the stored structure named by the list's text. A text that
// names no row changes nothing; a failure shows the "Corrupted Data" box and keeps what was
// already shown. Changes no profile field and no value label's text.
void ShowChosenStructure(const StructureReaderTargets& targets);

}  // namespace velmora
