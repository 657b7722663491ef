/*
 * Runs the answer lists of the heads-up preflop procedures facing raises. AnswersByRaiseBand picks
 * a band by the raise's size, then tries the band's all-in-raiser row, the two user reads and
 * finally its rows. RunAnswerRows walks rows in order, and Answers turns the chosen Answer into a
 * DraftDecision word and amount.
 */
#include "ai/headsup/preflop_frame/answer_lists.h"

#include "ai/common/computer_player_frame.h"
#include "core/event_state.h"

namespace velmora {

namespace {

using Terms = HeadsUpPreflopTerms;

void Decide(DraftDecision& d, const char* word, int64_t amount, const char* note) {
  d.Set(word, amount);
  if (note != nullptr) WriteNote(note);
}

}  // namespace

void Answers(DraftDecision& d, const Terms& t, const RaiseFaced& r, Answer answer,
             const ListRaises& raises) {
  // kGoOn leaves the draft untouched, and the raise amounts come from the list's own raise
  // functions.
  switch (answer) {
    case Answer::kGoOn:
      return;
    case Answer::kFold:
      return d.Set("Fold", 0);
    case Answer::kCall:
      return d.Set("Call", t.toCall);
    case Answer::kRaise:
      return d.Set("Raise", raises.raise(t, r));
    case Answer::kReadRaise:
      return d.Set("Raise", raises.readRaise(t, r));
    case Answer::kAllIn:
      return d.Set("All-in", t.stack);
  }
}

bool RunAnswerRows(std::span<const AnswerRow> rows, DraftDecision& d, const Terms& t,
                   const RaiseFaced& r, const ListRaises& raises) {
  for (const AnswerRow& row : rows) {
    if (!row.matches(t, r)) continue;
    // A roll is drawn only for a matched row that rolls, so unmatched rows consume none; every
    // other row sees 0.
    const int32_t roll = row.rolls ? PercentRoll() : 0;
    const Answer answer = row.answer(roll, t, r);
    // A kGoOn answer lets later rows try, so a matched row need not decide.
    if (answer == Answer::kGoOn) continue;
    Answers(d, t, r, answer, raises);
    if (row.note != nullptr) WriteNote(row.note);
    return true;
  }
  return false;
}

void AnswersUserRead(DraftDecision& d, const Terms& t, const RaiseFaced& r, const UserRead& read,
                     const ListRaises& raises) {
  const HeadsUpHand& h = t;
  // The trap roll is drawn only when a trap test exists and holds; a failed roll falls through to
  // the premium test.
  if (read.traps != nullptr && read.traps(h) && PercentRoll() <= read.trapRollAtMost) {
    Decide(d, "Call", t.toCall, read.trapNote);
  } else if (read.premium(h)) {
    Answers(d, t, r, read.premiumAnswer, raises);
    if (read.premiumNote != nullptr) WriteNote(read.premiumNote);
  } else if (read.quality != nullptr && read.quality(h)) {
    Decide(d, "Call", t.toCall, read.qualityNote);
  } else {
    Decide(d, "Fold", 0, read.foldNote);
  }
}

bool SevereLimperRaising(const Terms& t) {
  return t.limpRatio > 0.65 && t.humanInHand && udtEvent.lngSeatsPerTable == 2 &&
         t.handsPlayedRatio < 0.55;
}

bool UserPlaysFewerThan(const Terms& t, double share) {
  return t.handsPlayedRatio < share && t.humanInHand && udtEvent.lngSeatsPerTable == 2;
}

void AnswersByRaiseBand(std::span<const RaiseBand> bands, DraftDecision& d, const Terms& t,
                        const RaiseFaced& r) {
  // The last band is the default, and the first other band whose limit the raise is at most wins.
  // Example: with limits 3 and 6 plus a last band, a raise of 5 takes the second band. The span
  // must not be empty.
  const RaiseBand* band = &bands.back();
  for (const RaiseBand& b : bands.first(bands.size() - 1)) {
    if (r.AtMost(b.upTo)) {
      band = &b;
      break;
    }
  }
  if (band->raiserAllIn != nullptr &&
      RunAnswerRows({band->raiserAllIn, 1}, d, t, r, band->raises)) {
    return;
  }
  // The severe-limper read comes first, so a user under 40 % who also limps over 65 % gets it
  // rather than the very-tight read.
  if (SevereLimperRaising(t)) return AnswersUserRead(d, t, r, band->severeLimper, band->raises);
  if (UserPlaysFewerThan(t, 0.4)) return AnswersUserRead(d, t, r, band->veryTight, band->raises);
  // When no row decides, the draft is left as it was.
  RunAnswerRows(band->rows, d, t, r, band->raises);
}

}  // namespace velmora
