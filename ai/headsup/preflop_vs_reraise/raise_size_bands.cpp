// The answer to a reraise by its size in big blinds: small (up to 4.6), big (up to 10.1),
// huge (up to 15.1) and very huge, each with its reads of the user and its own list.
#include <array>

#include "ai/common/computer_player_frame.h"
#include "ai/headsup/preflop_frame/answer_lists.h"
#include "ai/headsup/preflop_vs_reraise/reraise_rules.h"
#include "core/event_state.h"

namespace velmora {

namespace {

using Terms = HeadsUpPreflopTerms;
using R = RaiseFaced;

// Answers a reraise by finding its size among four bands. Each band carries an optional row for a
// raiser who is all in, the severe-limper and very-tight reads of the user, an ordered list of
// answer rows ending in kFoldsTheRest, and the pair of raise-size functions used when a row
// answers with a raise. ReraiseBySize first calls a small all-in outright and then hands the band
// table to AnswersByRaiseBand. Hands are matched by their numeric key or by their two hole ranks,
// gap, suit and pair.
bool PotAbove24BigBlinds(const Terms& t) {
  // With a 50-chip big blind, the pot must exceed 1200 for the big-pot shoves below to be
  // possible.
  return t.pot > 24LL * t.bigBlind;
}

// The grid raise goes by the last raise; the reads raise by units.
int64_t GridRaise(const Terms& t, const R&) {
  // The raise is the amount to call plus the last raise scaled by SingleRoundedDraw(1, 2). With
  // 400 to call, a 300 last raise and a draw of 2, it comes to 1000.
  return t.toCall + SingleRoundedDraw(1, 2) * static_cast<int64_t>(udtHand.lngLastRaiseSize);
}
// The small and big bands share this pair; the huge and very huge bands use the next one, whose
// read raise passes 1, 3 to UnitRaise instead of 1, 2.
constexpr ListRaises kSmallerRaises{
    GridRaise, [](const Terms& t, const R& r) { return UnitRaise(t, r, 1, 2); }};
constexpr ListRaises kLargerRaises{
    GridRaise, [](const Terms& t, const R& r) { return UnitRaise(t, r, 1, 3); }};

// In a tournament, a big hand whose half stack in big blinds is within the reraise shoves.
constexpr AnswerRow kShovesWhenCommitted{
    [](const Terms& t, const R& r) {
      // Example: a stack of 20 big blinds at 100 per blind is 2000, and a reraise of 1000 chips
      // doubles to 2000. A qualifying key in a tournament-like game therefore shoves.
      const HeadsUpHand& h = t;
      return (h.key >= 10900 || h.key == 1412 || h.key == 1413) && t.tournamentLike &&
             static_cast<int64_t>(t.stackBigBlinds) * t.bigBlind <= 2 * r.chips;
    },
    false, Always<Answer::kAllIn>};

bool Key(const Terms& t, int64_t key) {
  return t.key == key;
}

// Tens or better: a shove now and then in a big pot, a call above 70, a reraise otherwise.
template <int32_t kShoveRollAtMost>
Answer TensOrBetterAnswer(int32_t roll, const Terms& t, const R&) {
  // In a pot above 24 big blinds, a roll at or below the template bound shoves; that bound is 2 in
  // the small band and 15 in the big band. Otherwise rolls 71 to 100 call and the rest reraise, so
  // a roll of 10 in the small band reraises.
  if (PotAbove24BigBlinds(t) && roll <= kShoveRollAtMost) return Answer::kAllIn;
  return roll > 70 ? Answer::kCall : Answer::kRaise;
}
constexpr AnswerRow TensOrBetterRow(Answer (*answer)(int32_t, const Terms&, const R&)) {
  // Every band that uses this row shares the key test of 11000 and above and differs only in the
  // roll function passed in.
  return {[](const Terms& t, const R&) { return t.key >= 11000; }, true, answer};
}
// Ace-king in a big pot shoves on 15 or less, and calls otherwise.
Answer AceKingShovesOrCalls(int32_t roll, const Terms& t, const R&) {
  return PotAbove24BigBlinds(t) && roll <= 15 ? Answer::kAllIn : Answer::kCall;
}
constexpr AnswerRow kAceKingShovesOrCalls{[](const Terms& t, const R&) { return Key(t, 1413); },
                                          true, AceKingShovesOrCalls};
constexpr AnswerRow kPairCalls{[](const Terms& t, const R&) { return t.Pair(); }, false,
                               Always<Answer::kCall>};

// The committed shove is listed first, so it is tested before any rolled row gets to act.
constexpr std::array<AnswerRow, 11> kSmallRows{{
    kShovesWhenCommitted,
    TensOrBetterRow(TensOrBetterAnswer<2>),
    {[](const Terms& t, const R&) { return Key(t, 1413); }, true,
     [](int32_t roll, const Terms& t, const R&) {
       if (PotAbove24BigBlinds(t) && roll <= 2) return Answer::kAllIn;
       // A higher gene widens the reraise range. With gene 60, rolls 3 to 60 reraise and 61 to 100
       // call.
       return roll > t.gene ? Answer::kCall : Answer::kRaise;
     }},
    {[](const Terms& t, const R&) { return Key(t, 1412); }, true,
     [](int32_t roll, const Terms& t, const R&) {
       // This shove also needs the seat to cover the user and a roll of exactly 1; otherwise rolls
       // above 15 call and 1 to 15 reraise.
       if (PotAbove24BigBlinds(t) && roll <= 1 && t.coversHuman) return Answer::kAllIn;
       return roll > 15 ? Answer::kCall : Answer::kRaise;
     }},
    kPairCalls,
    {[](const Terms& t, const R&) { return t.hole1Rank >= 8 && t.hole2Rank >= 8; }, false,
     Always<Answer::kCall>},
    {[](const Terms& t, const R&) { return t.Gap() <= 3 && t.hole1Rank >= 9; }, false,
     Always<Answer::kCall>},
    {[](const Terms& t, const R&) { return t.hole1Rank >= 7 && t.hole2Rank >= 7 && t.suited; },
     false, Always<Answer::kCall>},
    {[](const Terms& t, const R& r) {
       const HeadsUpHand& h = t;
       // These loose calls open only for a reraise of at most 2.5 big blinds: both ranks 5 or
       // more, a suited rank sum of 12 or more, or a gap of 4 or less.
       return r.AtMost(Dec("2.5")) && ((h.hole1Rank >= 5 && h.hole2Rank >= 5) ||
                                       (h.RankSum() >= 12 && h.suited) || h.Gap() <= 4);
     },
     false, Always<Answer::kCall>},
    {[](const Terms& t, const R& r) { return t.humanInHand && r.AtMost(Dec("1.2")); }, false,
     Always<Answer::kCall>},
    kFoldsTheRest,
}};

// The big band calls tighter than the small band: only the pair row and three high-card rows
// remain, with higher rank floors and a gap of at most 2.
constexpr std::array<AnswerRow, 9> kBigRows{{
    kShovesWhenCommitted,
    TensOrBetterRow(TensOrBetterAnswer<15>),
    kAceKingShovesOrCalls,
    {[](const Terms& t, const R&) { return Key(t, 1412); }, true,
     [](int32_t roll, const Terms& t, const R&) {
       // Here the shove needs the user in the hand; apart from that, only rolls 1 to 5 reraise and
       // the rest call.
       if (PotAbove24BigBlinds(t) && roll <= 2 && t.humanInHand) return Answer::kAllIn;
       return roll > 5 ? Answer::kCall : Answer::kRaise;
     }},
    kPairCalls,
    {[](const Terms& t, const R&) { return t.hole1Rank >= 11 && t.hole2Rank >= 10; }, false,
     Always<Answer::kCall>},
    {[](const Terms& t, const R&) { return t.Gap() <= 2 && t.hole1Rank >= 8; }, false,
     Always<Answer::kCall>},
    {[](const Terms& t, const R&) { return t.hole1Rank >= 8 && t.hole2Rank >= 8 && t.suited; },
     false, Always<Answer::kCall>},
    kFoldsTheRest,
}};

// The huge band reads the raise for keys 11000 and up, calls flat for 10700 and up, and rolls only
// for keys 1413 and 1412.
constexpr std::array<AnswerRow, 7> kHugeRows{{
    {[](const Terms& t, const R&) { return t.key >= 11000; }, false, Always<Answer::kReadRaise>},
    {[](const Terms& t, const R&) { return t.key >= 10700; }, false, Always<Answer::kCall>},
    kAceKingShovesOrCalls,
    {[](const Terms& t, const R&) { return Key(t, 1412); }, true,
     [](int32_t roll, const Terms& t, const R&) {
       if (PotAbove24BigBlinds(t) && roll <= 2 && t.humanInHand) return Answer::kAllIn;
       // A short stack always calls: with gene 40 and 30 big blinds, any roll calls, while with 60
       // big blinds rolls up to 40 reraise.
       if (roll > t.gene || t.stackBigBlinds < 50) return Answer::kCall;
       return Answer::kRaise;
     }},
    {[](const Terms& t, const R&) { return Key(t, 1411) || Key(t, 1410) || Key(t, 1312); }, false,
     Always<Answer::kCall>},
    {[](const Terms& t, const R&) {
       const HeadsUpHand& h = t;
       return h.Gap() <= 2 && h.hole1Rank >= 10 && h.hole2Rank >= 10 && h.suited;
     },
     false, Always<Answer::kCall>},
    kFoldsTheRest,
}};

// Calls the user's reraise with a pair of sixes or better, now and then, by the gene.
constexpr Answer CallsByGene(int32_t roll, const Terms& t, const R&) {
  // Rolls above the gene return kGoOn rather than a fold.
  return roll <= t.gene ? Answer::kCall : Answer::kGoOn;
}

// Each call is capped by the reraise's size, and the cap drops with the key. A key of 10750 facing
// 19 big blinds misses the 18.1 cap of its first row and the 15.5 cap of the next, so it reaches
// kFoldsTheRest.
constexpr std::array<AnswerRow, 9> kVeryHugeRows{{
    {[](const Terms& t, const R&) { return t.key >= 11000 || Key(t, 1413); }, false,
     Always<Answer::kAllIn>},
    {[](const Terms& t, const R& r) {
       // The strict test leaves key 10800 itself out of this shove, and table1 must hold.
       return t.key > 10800 && t.table1 && r.AtMost(Dec("25.1")) && PotAbove24BigBlinds(t);
     },
     false, Always<Answer::kAllIn>},
    {[](const Terms& t, const R& r) { return t.key >= 10800 && r.AtMost(Dec("21.1")); }, false,
     Always<Answer::kCall>},
    {[](const Terms& t, const R& r) { return t.key >= 10700 && r.AtMost(Dec("18.1")); }, false,
     Always<Answer::kCall>},
    {[](const Terms& t, const R& r) { return t.key >= 10600 && r.AtMost(Dec("15.5")); }, true,
     CallsByGene},
    {[](const Terms& t, const R& r) { return Key(t, 1412) && r.AtMost(Dec("20.1")); }, false,
     Always<Answer::kCall>},
    {[](const Terms& t, const R& r) { return Key(t, 1411) && r.AtMost(Dec("18.1")); }, false,
     Always<Answer::kCall>},
    {[](const Terms& t, const R&) { return Key(t, 1410) || Key(t, 1312); }, true,
     [](int32_t roll, const Terms& t, const R& r) {
       // Keys 1410 and 1312 call only when both the roll is within the gene and the reraise is at
       // most 16.5 big blinds.
       return roll <= t.gene && r.AtMost(Dec("16.5")) ? Answer::kCall : Answer::kGoOn;
     }},
    kFoldsTheRest,
}};

constexpr AnswerRow kBigRaiserAllIn{[](const Terms& t, const R& r) {
                                      // Used only by the big band, ahead of its list, when the
                                      // raiser is all in.
                                      return r.raiserAllIn && t.hole1Rank >= 10 && t.hole2Rank >= 8;
                                    },
                                    false, Always<Answer::kCall>};
constexpr AnswerRow kHugeRaiserAllIn{[](const Terms& t, const R& r) {
                                       return r.raiserAllIn && Clears(t, {1208, 10, 10});
                                     },
                                     false, Always<Answer::kCall>};

bool TensOrBetter(const HeadsUpHand& h) {
  return h.key >= 11000;
}

// The reads of the user: the severe limper's, then the very tight user's.
constexpr UserRead SevereLimperRead(bool (*premium)(const HeadsUpHand&), bool raiseNote,
                                    bool (*quality)(const HeadsUpHand&)) {
  // The first three fields are left empty. A premium hand answers kReadRaise, its note is written
  // only when raiseNote is set, and the quality test picks between the see-a-flop note and the
  // fold note.
  return {nullptr,
          0,
          nullptr,
          premium,
          Answer::kReadRaise,
          raiseNote ? ": Human is a severe limper and is suddenly raising, but we have a premium "
                      "hand to get involved with (HU:2331d)."
                    : nullptr,
          quality,
          ": Human is a severe limper and is suddenly raising, but we have a quality hand to see "
          "a flop (HU:1210d).",
          ": Human is a severe limper and is suddenly raising, I'm getting away from mediocre "
          "hand (HU:0429d)."};
}
constexpr UserRead VeryTightRead(bool (*premium)(const HeadsUpHand&), bool raiseNote,
                                 bool (*quality)(const HeadsUpHand&)) {
  return {nullptr,
          0,
          nullptr,
          premium,
          Answer::kReadRaise,
          raiseNote ? ": Human is very tight, but we have a premium hand to get involved with "
                      "(HU:2041d)."
                    : nullptr,
          quality,
          ": Human is very tight, but we have a quality hand to see a flop(HU:9284d).",
          ": Human is very tight, I'm tightening up too with mediocre hand(HU:0764d)."};
}

bool SmallPremium(const HeadsUpHand& h) {
  return h.key >= 11000 || h.key == 1413;
}
bool SmallQuality(const HeadsUpHand& h) {
  // A quality small-band hand is any pair, two cards ranked 10 or more, a key from 1311 to 1399,
  // or a key from 1408 to 9999.
  return h.Pair() || (h.hole1Rank >= 10 && h.hole2Rank >= 10) || (h.key >= 1311 && h.key < 1400) ||
         (h.key >= 1408 && h.key < 10000);
}
bool BigQuality(const HeadsUpHand& h) {
  return h.key >= 10700 || (h.key >= 1410 && h.key < 10000) || h.key == 1312 ||
         (h.hole1Rank >= 11 && h.hole2Rank >= 10);
}
bool HugeQuality(const HeadsUpHand& h) {
  return h.key >= 10800 || (h.key >= 1411 && h.key < 10000);
}
bool VeryHugeQuality(const HeadsUpHand& h) {
  return h.key >= 10900 || h.key == 1413;
}

// The bands run in rising order of their bounds: 4.6, 10.1 and 15.1 big blinds, with the last
// entry bounded by 0. The premium-raise notes are kept only in the first two bands.
constexpr std::array<RaiseBand, 4> kBands{{
    {Dec("4.6"), nullptr, SevereLimperRead(SmallPremium, true, SmallQuality),
     VeryTightRead(SmallPremium, true, SmallQuality), kSmallRows, kSmallerRaises},
    {Dec("10.1"), &kBigRaiserAllIn, SevereLimperRead(TensOrBetter, true, BigQuality),
     VeryTightRead(TensOrBetter, true, BigQuality), kBigRows, kSmallerRaises},
    {Dec("15.1"), &kHugeRaiserAllIn, SevereLimperRead(TensOrBetter, false, HugeQuality),
     VeryTightRead(TensOrBetter, false, HugeQuality), kHugeRows, kLargerRaises},
    {Dec("0"), nullptr, SevereLimperRead(TensOrBetter, false, VeryHugeQuality),
     VeryTightRead(TensOrBetter, false, VeryHugeQuality), kVeryHugeRows, kLargerRaises},
}};

}  // namespace

void ReraiseBySize(DraftDecision& d, const Terms& t, const R& r) {
  // A raiser all in for at most 6.1 big blinds is called for the amount to call, with any hand and
  // without reading the bands.
  if (r.raiserAllIn && r.AtMost(Dec("6.1"))) {
    d.Set("Call", t.toCall);
    return;
  }
  AnswersByRaiseBand(kBands, d, t, r);
}

}  // namespace velmora
