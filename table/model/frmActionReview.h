// The review of the current hand's action: its narration in a read-only text box.
#pragma once

#include "platform/forms/forms.h"

namespace velmora {

class ActionReviewForm : public Form {
 public:
  ActionReviewForm();

  TextBox txtActionReview{*this, "txtActionReview"};
  CommandButton cmdExit{*this, "cmdExit"};
};

inline FormInstance<ActionReviewForm> frmActionReview;

}  // namespace velmora
