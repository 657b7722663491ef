// The answers' lists of the heads-up preflop procedures facing raises: rows of hands and
// answers read in order, the reads of the user that always decide, and the bands of the
// raise's size.
#pragma once

#include <span>

#include "ai/common/decimal_compare.h"
#include "ai/common/facing_frame/closing_block.h"
#include "ai/headsup/preflop_frame/preflop_terms.h"
#include "ai/headsup/preflop_frame/raise_faced.h"

namespace velmora {

// The answers of the grids and rule lists.
enum class Answer { kGoOn, kFold, kCall, kRaise, kReadRaise, kAllIn };
// A row decides when its hand matches and its answer is not kGoOn. A row that rolls draws its
// percentage roll once its hand matches; the answer reads it.
struct AnswerRow {
  bool (*matches)(const HeadsUpPreflopTerms& t, const RaiseFaced& r);
  bool rolls;
  Answer (*answer)(int32_t roll, const HeadsUpPreflopTerms& t, const RaiseFaced& r);
  const char* note = nullptr;
};
template <Answer A>
Answer Always(int32_t, const HeadsUpPreflopTerms&, const RaiseFaced&) {
  return A;
}
// The last line of most lists: any other hand folds.
inline constexpr AnswerRow kFoldsTheRest{
    [](const HeadsUpPreflopTerms&, const RaiseFaced&) { return true; }, false,
    Always<Answer::kFold>};
// The raises a list makes: its own, and the raise of the reads of the user.
using RaiseSize = int64_t (*)(const HeadsUpPreflopTerms& t, const RaiseFaced& r);
struct ListRaises {
  RaiseSize raise;
  RaiseSize readRaise;
};
void Answers(DraftDecision& d, const HeadsUpPreflopTerms& t, const RaiseFaced& r, Answer answer,
             const ListRaises& raises);
// Runs the first deciding row; false when none decided.
bool RunAnswerRows(std::span<const AnswerRow> rows, DraftDecision& d, const HeadsUpPreflopTerms& t,
                   const RaiseFaced& r, const ListRaises& raises);

// A read of the user that always decides once it holds: a trap call now and then with a big
// hand, the premium hands' answer, the quality hands' call, and a fold for the rest.
struct UserRead {
  bool (*traps)(const HeadsUpHand& h);  // nullptr: no trap
  int32_t trapRollAtMost;
  const char* trapNote;
  bool (*premium)(const HeadsUpHand& h);
  Answer premiumAnswer;
  const char* premiumNote;                // nullptr: no note
  bool (*quality)(const HeadsUpHand& h);  // nullptr: none calls
  const char* qualityNote;
  const char* foldNote;
};
void AnswersUserRead(DraftDecision& d, const HeadsUpPreflopTerms& t, const RaiseFaced& r,
                     const UserRead& read, const ListRaises& raises);
// The user limps most unraised pots and plays under 55 % of his hands, at a two-seat table.
bool SevereLimperRaising(const HeadsUpPreflopTerms& t);
// The user plays under `share` of his hands, at a two-seat table.
bool UserPlaysFewerThan(const HeadsUpPreflopTerms& t, double share);

// A band of the raise's size facing two or more raises: a call of an all-in raiser first (or
// none), then the read of a severe limper, the read of a user who plays under 40 % of his
// hands, and the band's own list.
struct RaiseBand {
  Decimal upTo;                  // the raise in big blinds; the last band takes the rest
  const AnswerRow* raiserAllIn;  // nullptr: no such call
  UserRead severeLimper;
  UserRead veryTight;
  std::span<const AnswerRow> rows;
  ListRaises raises;
};
// Answers by the band the raise falls in.
void AnswersByRaiseBand(std::span<const RaiseBand> bands, DraftDecision& d,
                        const HeadsUpPreflopTerms& t, const RaiseFaced& r);

}  // namespace velmora
