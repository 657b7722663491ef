// What every computer-player decision procedure under ai/ promises the hand engine.
//
// A decision procedure takes no arguments and returns nothing. The engine calls it for the
// seat `udtHand.lngActingSeat` at the table `udtEvent.lngCurrentTable` after setting the
// pending action `udtAIDecision` to "" and 0. It reads only the shared records and leaves in
// `udtAIDecision.strName` one of "Fold", "Check", "Call", "Bet" or "Raise", and in
// `lngAmount` the chips that this action puts in, not the new round total:
// - "Fold" and "Check": 0;
// - "Call": the amount to call (`lngCurrentBet` minus the seat's `lngRoundBets` of the round),
//   or the whole stack when the stack is smaller;
// - "Bet": the bet, made only while no bet stands in the round;
// - "Raise": the amount to call plus the raise;
// never more than the seat's stack. All-in is one of these words with the whole stack as the
// amount. The procedure may write the seat's `strAIPlan` and explanation notes
// (WriteNote, ai/common/decision_notes.h) and changes nothing else. The dispatch runs it inside
// its error boundary: a run-time failure ends it with the procedure's error result ("Fold" or
// "Check", ai/decision_procedures.cpp). After it the dispatch makes the word legal for the
// chips to call (ai/common/legal_action_word.h); an empty word left then counts as "Fold".
//
// A special-check procedure leaves the pending action empty when none of its special plays
// applies; the engine then calls the procedure of the betting situation.
#pragma once
