/*
 * Appends each call's text to the current hand's review as one line, in call order.
 */
#include "engine/hand/action_review.h"

#include "core/event_state.h"
#include "engine/hand/review_lines.h"
#include "platform/runtime.h"

namespace velmora {

void AppendActionReviewText(const std::string& strText) {
  udtHand.strActionReviewText += ReviewLine(strText);
}

}  // namespace velmora
