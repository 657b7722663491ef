/*
 * Runs one betting round's analysis and evaluation over the shared state.
 */
#include "tests/evaluation/table_fixture.h"

#include "core/board_analysis.h"
#include "core/evaluator.h"

namespace velmora {

void TableFixture::StartRound() {
  if (udtHand.lngBettingRound >= 2) AnalyzeBoard();
  EvaluateSeatHands();
}

}  // namespace velmora
