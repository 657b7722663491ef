// The answer to a third or later raise above 5.1 big blinds by its size: big (up to 10.1),
// huge (up to 20.1) and very huge, each with its reads of the user and its own list.
#include <array>

#include "ai/common/computer_player_frame.h"
#include "ai/headsup/preflop_frame/answer_lists.h"
#include "ai/headsup/preflop_vs_multi_raise/multi_raise_rules.h"

namespace velmora {

namespace {

using Terms = HeadsUpPreflopTerms;
using R = RaiseFaced;

// Every raise here, the reads' and the lists' alike, is Round(Rnd + 3) units.
constexpr RaiseSize kUnitRaise = [](const Terms& t, const R& r) { return UnitRaise(t, r, 1, 3); };
// Both ListRaises slots get the same unit raise, where the Dead Money list in the multi-raise
// plays passes nullptr for both.
constexpr ListRaises kRaises{kUnitRaise, kUnitRaise};

bool AceQueenOrKing(const HeadsUpHand& h) {
  return h.key == 1412 || h.key == 1413;
}

// In a tournament a short stack shoves eights or better and ace-queen or better.
constexpr AnswerRow kShortStackShoves{[](const Terms& t, const R&) {
                                        // All three must hold: eights or better by key (or keys
                                        // 1412 and 1413), a tournament-like event, and 12 big
                                        // blinds or fewer. Every band lists this row first.
                                        return (t.key >= 10800 || AceQueenOrKing(t)) &&
                                               t.tournamentLike && t.stackBigBlinds <= 12;
                                      },
                                      false, Always<Answer::kAllIn>};
// Nines or better shove once most of the starting chips are in or the stack is short.
constexpr AnswerRow kCommittedShoves{
    [](const Terms& t, const R&) {
      // Keys of 10900 and up shove when CommitmentRatio exceeds 0.65 or the stack is 15 big blinds
      // or fewer, and unlike the row above, this holds in any kind of event.
      return t.key >= 10900 && (CommitmentRatio() > 0.65 || t.stackBigBlinds <= 15);
    },
    false, Always<Answer::kAllIn>,
    ": SPECIAL: Feel pot committed while holding a big hand (HU:6876f)."};

// This takes the terms and the raise, so it fits an AnswerRow test directly. The two tests below
// take a hand, so they are wrapped in a lambda or passed to Read.
bool QueensOrAceKing(const Terms& t, const R&) {
  return t.key >= 11200 || t.key == 1413;
}
bool JacksOrAceKing(const HeadsUpHand& h) {
  return h.key >= 11100 || h.key == 1413;
}
bool TensOrAceKing(const HeadsUpHand& h) {
  return h.key >= 11000 || h.key == 1413;
}

// After the two shove rows and the queens-or-ace-king roll, three rows call: keys of 10800 and up,
// keys of 1312 and up, and two cards of ten or more. Everything left falls to kFoldsTheRest.
constexpr std::array<AnswerRow, 7> kBigRows{{
    kShortStackShoves,
    {QueensOrAceKing, true,
     [](int32_t roll, const Terms&, const R&) {
       // In the only row here marked true, a roll above 90 calls and a roll of 90 or less answers
       // with a raise.
       return roll > 90 ? Answer::kCall : Answer::kRaise;
     }},
    kCommittedShoves,
    {[](const Terms& t, const R&) { return t.key >= 10800; }, false, Always<Answer::kCall>},
    {[](const Terms& t, const R&) { return t.key >= 1312; }, false, Always<Answer::kCall>},
    {[](const Terms& t, const R&) { return t.hole1Rank >= 10 && t.hole2Rank >= 10; }, false,
     Always<Answer::kCall>},
    kFoldsTheRest,
}};

// With only four rows, the eights, 1312 and ten-ten calls of the big band are gone, so those hands
// fold unless a shove row takes them.
constexpr std::array<AnswerRow, 4> kHugeRows{{
    kShortStackShoves,
    {QueensOrAceKing, true,
     [](int32_t roll, const Terms&, const R&) {
       // Where the big band reraised on a roll of 90 or less, this band moves all-in.
       return roll > 90 ? Answer::kCall : Answer::kAllIn;
     }},
    kCommittedShoves,
    kFoldsTheRest,
}};

// Jacks or better and ace-king shove here with no roll.
constexpr std::array<AnswerRow, 4> kVeryHugeRows{{
    kShortStackShoves,
    {[](const Terms& t, const R&) { return JacksOrAceKing(t); }, false, Always<Answer::kAllIn>},
    kCommittedShoves,
    kFoldsTheRest,
}};

constexpr AnswerRow kBigRaiserAllIn{[](const Terms& t, const R& r) {
                                      return r.raiserAllIn && Clears(t, {1210, 10, 8});
                                    },
                                    false, Always<Answer::kCall>};
// The huge band's all-in call needs the stricter {1407, 11, 11} bar, and the last band has no call
// row at all.
constexpr AnswerRow kHugeRaiserAllIn{[](const Terms& t, const R& r) {
                                       return r.raiserAllIn && Clears(t, {1407, 11, 11});
                                     },
                                     false, Always<Answer::kCall>};

// The cap of 10000 keeps keys from 10000 to 10799 from passing through the 1410 test, so those
// keys pass only through the rank test at the end.
bool BigQuality(const HeadsUpHand& h) {
  return h.key >= 10800 || (h.key >= 1410 && h.key < 10000) || h.key == 1312 ||
         (h.hole1Rank >= 12 && h.hole2Rank >= 11);
}
bool HugeQuality(const HeadsUpHand& h) {
  return h.key >= 10800 || (h.key >= 1412 && h.key < 10000);
}

struct ReadNotes {
  const char* premium;
  const char* quality;  // nullptr: no hand calls
  const char* fold;
};
// This fills only the premium test, its answer, the quality test and the three notes, in that
// order. The first three UserRead fields stay nullptr, zero and nullptr.
constexpr UserRead Read(bool (*premium)(const HeadsUpHand&), Answer premiumAnswer,
                        bool (*quality)(const HeadsUpHand&), const ReadNotes& notes) {
  return {nullptr,       0,       nullptr,       premium,   premiumAnswer,
          notes.premium, quality, notes.quality, notes.fold};
}

// Each band gives its upper bound, its all-in call row, a read with the severe-limper notes, one
// with the very-tight notes, its rows and kRaises. The premium answer is kReadRaise in the first
// band and kAllIn in the others. The last band's bound is zero and its call row is null.
constexpr std::array<RaiseBand, 3> kBands{{
    {Dec("10.1"), &kBigRaiserAllIn,
     Read(TensOrAceKing, Answer::kReadRaise, BigQuality,
          {": Human is a severe limper and is suddenly raising, but we have a premium hand to get "
           "involved with (HU:2331e).",
           ": Human is a severe limper and is suddenly raising, but we have a quality hand to see "
           "a flop (HU:1210e).",
           ": Human is a severe limper and is suddenly raising, I'm getting away from mediocre "
           "hand (HU:0429e)."}),
     Read(TensOrAceKing, Answer::kReadRaise, BigQuality,
          {": Human is very tight, but we have a premium hand to get involved with (HU:2041e).",
           ": Human is very tight, but we have a quality hand to see a flop(HU:9284e).",
           ": Human is very tight, I'm tightening up too with mediocre hand(HU:0764e)."}),
     kBigRows, kRaises},
    {Dec("20.1"), &kHugeRaiserAllIn,
     Read(JacksOrAceKing, Answer::kAllIn, HugeQuality,
          {": Human is a severe limper and is suddenly raising, but we have a premium hand to get "
           "involved with (HU:2331f).",
           ": Human is a severe limper and is suddenly raising, but we have a quality hand to see "
           "a flop (HU:1210f).",
           ": Human is a severe limper and is suddenly raising, I'm getting away from mediocre "
           "hand (HU:0429f)."}),
     Read(JacksOrAceKing, Answer::kAllIn, HugeQuality,
          {": Human is very tight, but we have a premium hand to get involved with (HU:2041f).",
           ": Human is very tight, but we have a quality hand to see a flop(HU:9284f).",
           ": Human is very tight, I'm tightening up too with mediocre hand(HU:0764f)."}),
     kHugeRows, kRaises},
    {Dec("0"), nullptr,
     Read(TensOrAceKing, Answer::kAllIn, nullptr,
          {": Human is a severe limper and is suddenly raising, but we have a premium hand to get "
           "involved with (HU:2331g).",
           nullptr,
           ": Human is a severe limper and is suddenly raising, I'm getting away from mediocre "
           "hand (HU:0429g)."}),
     Read(TensOrAceKing, Answer::kAllIn, nullptr,
          {": Human is very tight, but we have a premium hand to get involved with (HU:2041g).",
           nullptr, ": Human is very tight, I'm tightening up too with mediocre hand(HU:0764g)."}),
     kVeryHugeRows, kRaises},
}};

}  // namespace

void MultiRaiseBySize(DraftDecision& d, const Terms& t, const R& r) {
  // The choice of band is left entirely to AnswersByRaiseBand, which is given kBands.
  AnswersByRaiseBand(kBands, d, t, r);
}

}  // namespace velmora
