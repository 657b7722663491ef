/*
 * Connects each advisor's rule tables to the guide box. On first use, each advisor joins its two
 * spans of groups into one list and walks it from its entry group. Advise reads the facts, decides
 * and shows the result in order. Any std::exception on the way is counted under the procedure's
 * name and replaced by the error look.
 */
#include "guide/advisors.h"

#include <exception>
#include <vector>

#include "guide/advisor_groups.h"
#include "guide/guide_display.h"
#include "guide/guide_errors.h"

namespace velmora {

namespace {

std::vector<AdviceGroup> Joined(std::span<const AdviceGroup> a, std::span<const AdviceGroup> b) {
  std::vector<AdviceGroup> all(a.begin(), a.end());
  all.insert(all.end(), b.begin(), b.end());
  return all;
}

template <typename Decide>
void Advise(const char* procedure, bool suited, Decide decide, int32_t lngEntrants,
            int32_t lngLimpers, int32_t lngAmountToCall, int64_t potOddsHundredths) {
  try {
    // Reading the facts can throw, for example on a big blind below 1 or an index out of range,
    // and so can the walk or the display; the handler below catches all of these.
    ShowGuideOutcome(decide(
        ReadGuideFacts(suited, lngEntrants, lngLimpers, lngAmountToCall, potOddsHundredths)));
  } catch (const std::exception& error) {
    CountGuideError(procedure, error);
    ShowGuideError();
  }
}

}  // namespace

AdviceOutcome SuitedAdvice(const GuideFacts& facts) {
  // Joined into one list so that a GoTo from the general groups can reach the one-raise groups in
  // a single walk. The list is built on the first call and reused after that.
  static const std::vector<AdviceGroup> groups =
      Joined(SuitedAdviceGroups(), SuitedAdviceGroupsFacingOneRaise());
  return WalkAdviceGroups(groups, 1, facts);
}

AdviceOutcome OffsuitAdvice(const GuideFacts& facts) {
  static const std::vector<AdviceGroup> groups =
      Joined(OffsuitAdviceGroups(), OffsuitAdviceGroupsFacingOneRaise());
  return WalkAdviceGroups(groups, kOffsuitEntry, facts);
}

void AdviseSuitedStartingHand(int32_t lngEntrants, int32_t lngLimpers, int32_t lngAmountToCall,
                              int64_t potOddsHundredths) {
  Advise("AdviseSuitedStartingHand", true, SuitedAdvice, lngEntrants, lngLimpers, lngAmountToCall,
         potOddsHundredths);
}

void AdviseOffsuitStartingHand(int32_t lngEntrants, int32_t lngLimpers, int32_t lngAmountToCall,
                               int64_t potOddsHundredths) {
  Advise("AdviseOffsuitStartingHand", false, OffsuitAdvice, lngEntrants, lngLimpers,
         lngAmountToCall, potOddsHundredths);
}

}  // namespace velmora
