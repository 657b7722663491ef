/*
 * Rewrites the pending action in place so its word suits the chips to call, and returns whether it
 * changed; any other word, or an amount above the to-call, is left as it is.
 */
#include "ai/common/legal_action_word.h"

namespace velmora {

bool MakeActionWordLegal(NamedAmountRecord& action, int64_t fullToCall) {
  const std::string& word = action.strName;
  if (fullToCall <= 0) {
    if (word == "Fold" || word.empty() || (word == "Call" && action.lngAmount == 0)) {
      action = NamedAmountRecord{"Check", 0};
      return true;
    }
    return false;
  }
  if (word == "Check") {
    action = NamedAmountRecord{"Fold", 0};
    return true;
  }
  const bool chipsIn = word == "Bet" || word == "Raise";
  // A Bet or Raise of 80 facing 100 to call becomes Call 80: the amount stays and only the word
  // changes.
  if (chipsIn && action.lngAmount > 0 && action.lngAmount <= fullToCall) {
    action.strName = "Call";
    return true;
  }
  return false;
}

}  // namespace velmora
