// The Office Magician's retrieval window: a tiny borderless window whose one button brings
// the hidden table window back.
#pragma once

#include "platform/forms/forms.h"

namespace velmora {

class OfficeMagicianForm : public Form {
 public:
  OfficeMagicianForm();

  CommandButton cmdAbraCadabra{*this, "cmdAbraCadabra"};
};

inline FormInstance<OfficeMagicianForm> frmOfficeMagician;

// While the retrieval window is up, the table window is hidden behind it.
inline bool TableBehindOfficeMagician() {
  return frmOfficeMagician.Exists() && frmOfficeMagician->Visible();
}

}  // namespace velmora
