// What the community cards make on their own, for the evaluator and the computer players.
#pragma once

namespace velmora {

// Sorts the shown board and writes its value on the hand-value scale, its suit and run
// counts, its high-card flags and its own inside straight draw into udtHand; at table 1 it
// narrates the finding in the running notes and frames the dangers for the board observer.
// Runs at the start of the flop, turn and river, before EvaluateSeatHands. Ends quietly on
// a failure.
void AnalyzeBoard();

}  // namespace velmora
