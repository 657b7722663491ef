// The running event's blind structure: fifty levels in a grid and the structure's name.
#pragma once

#include "platform/forms/forms.h"

namespace velmora {

class BlindStructureViewForm : public Form {
 public:
  BlindStructureViewForm();

  Grid flexBlindStructure{*this, "flexBlindStructure"};
  Label labelStructureName{*this, "labelStructureName"};
  Label lblStructureName{*this, "lblStructureName"};
  CommandButton cmdExit{*this, "cmdExit"};
};

inline FormInstance<BlindStructureViewForm> frmBlindStructureView;

}  // namespace velmora
