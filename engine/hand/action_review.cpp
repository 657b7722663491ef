#include "engine/hand/action_review.h"

#include "core/event_state.h"
#include "platform/runtime.h"

namespace velmora {

void AppendActionReviewText(const std::string& strText) {
  udtHand.strActionReviewText += strText;
  udtHand.strActionReviewText += vbCrLf;
}

}  // namespace velmora
