// Rating every in-hand seat's best five-card hand at the table being played.
#pragma once

namespace velmora {

// For each seat of the table: clears the evaluation fields, then for every seat still in the
// hand writes its hand value, the value of its own hole cards, the hole cards used, the
// kicker and the made straight or flush facts, followed by its draws and outs. Runs at the
// start of every betting round, after AnalyzeBoard from the flop on. Ends quietly on a failure.
void EvaluateSeatHands();

}  // namespace velmora
