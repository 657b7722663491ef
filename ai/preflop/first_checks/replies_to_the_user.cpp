// Replies to the user's habits at table 1: the idiot defence, the moves against his oversized
// raises and the calls of his short all-ins.
#include "ai/common/computer_player_frame.h"
#include "ai/preflop/first_checks/first_checks.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"

namespace velmora::preflop {

namespace {

// This is the shared opening of QualityNote and TrickNote; its trailing space joins the percent
// text that follows.
constexpr std::string_view kOversizedOpening =
    "Making a preflop move against a human raiser who makes oversized initial raises ";

bool IsDeadMoney(const SpecialContext& c) {
  return c.personality == "Dead Money";
}

// toCall against k big blinds, exactly.
std::strong_ordering ToCallAgainst(const SpecialContext& c, Decimal k) {
  // CompareTimes weighs toCall against k big blinds without rounding, so "<= 0" means k big blinds
  // or less. For example, 250 chips with a 100 big blind fits Dec("2.5").
  return CompareTimes(c.toCall, k, c.bigBlind);
}

bool StackAboveBigBlinds(const SpecialContext& c, int64_t bigBlinds) {
  // The test is strict in hundredths: asked for 24, a stack of exactly 24.00 big blinds (2400)
  // does not count.
  return c.stackHundredthsBB > bigBlinds * 100;
}

// Format(count / (chances + 1), "##0%"): whole percent, halves away from zero.
std::string PercentText(int32_t count, int32_t chances) {
  // Example: count 3 and chances 7 give over 8 and (600 + 8) / 16 = 38, which is 37.5 rounded up.
  // Adding over before the integer division rounds halves up for counts of zero or more.
  const int64_t over = int64_t{chances} + 1;
  const int64_t percent = (200 * int64_t{count} + over) / (2 * over);
  return std::to_string(percent) + "%";
}

SpecialAction PushWithNote(const SpecialContext& c, const std::string& note) {
  WriteColonNote(note);
  return Push(c);
}

SpecialAction CallWithNote(const SpecialContext& c, std::string_view note) {
  WriteColonNote(note);
  return CallIt(c);
}

std::string QualityNote(const std::string& ratio, std::string_view tag) {
  return std::string(kOversizedOpening) + ratio +
         " of the time, with hands lower than KQ, based on quality of my hand (" +
         std::string(tag) + ").";
}

std::string TrickNote(const std::string& ratio, std::string_view tag) {
  return std::string(kOversizedOpening) + ratio +
         " of the time, with hands lower than KQ, based solely on his trick frequency (" +
         std::string(tag) + ").";
}

// A push by the quality of the hand, else a push on a roll "r x 100 >= roll".
SpecialAction QualityOrTrick(const SpecialContext& c, bool quality, std::string_view qualityTag,
                             bool trickHand, std::string_view trickTag) {
  // The text uses the same count / (chances + 1) the caller tested as r, so both notes quote that
  // figure.
  const HumanProfileRecord& p = udtHumanProfile;
  const std::string ratio =
      PercentText(p.lngHumanOversizedOpenRaisesBelowKQ, p.lngHumanOversizedOpenRaises);
  if (quality) return PushWithNote(c, QualityNote(ratio, qualityTag));
  if (!trickHand) return std::nullopt;
  // The roll is drawn only when the quality test fails and the trick hand holds, so a quality push
  // uses no random number.
  const int32_t roll = PercentRoll();
  if (HabitPercentReaches(p.lngHumanOversizedOpenRaisesBelowKQ, p.lngHumanOversizedOpenRaises,
                          roll)) {
    return PushWithNote(c, TrickNote(ratio, trickTag));
  }
  return std::nullopt;
}

// The first band the call fits decides. Up to 5 big blinds any hand calls; up to 8 needs key 1208
// or both ranks 9; up to 12 needs key 1310; up to 16 needs key 1410; above 16 it passes on. Keys
// of 10000 and up meet every threshold here.
SpecialAction ShortAllInFewDealtIn(const SpecialContext& c) {
  bool calls = false;
  if (ToCallAgainst(c, Dec("5")) <= 0) {
    calls = true;
  } else if (ToCallAgainst(c, Dec("8")) <= 0) {
    calls = c.handKey >= 1208 || BothRanksAtLeast(c, 9, 9);
  } else if (ToCallAgainst(c, Dec("12")) <= 0) {
    calls = c.handKey >= 1310;
  } else if (ToCallAgainst(c, Dec("16")) <= 0) {
    calls = c.handKey >= 1410;
  }
  return calls ? SpecialAction{CallIt(c)} : std::nullopt;
}

// All three must hold: more than stackAbove big blinds, four or fewer seats in the hand, and the
// caller's limit on entered seats.
bool PlentyOfChips(const SpecialContext& c, int64_t stackAbove, bool enteredWithin) {
  return StackAboveBigBlinds(c, stackAbove) && c.inHand <= 4 && enteredWithin;
}

std::string ToughCallNote(std::string_view bigBlinds, std::string_view tag) {
  return "Tough player calling human's shortstack all-in bet of " + std::string(bigBlinds) +
         " or less. Either I was one of last two to act, and called with any two cards (and "
         "plenty of chips), or my hand met minimum strength needed (" +
         std::string(tag) + ").";
}

// Once the to-call fits one of the 2.5, 4, 6, 8 or 10 big blind bands, that band's hand test alone
// decides, with no fall-through. Only the 2.5 band serves Dead Money.
SpecialAction ShortAllInManyDealtIn(const SpecialContext& c) {
  const int32_t entered = c.entered;
  if (ToCallAgainst(c, Dec("2.5")) <= 0) {
    // Example: 2 big blinds to call, a 30 big blind stack, four seats in the hand and entered 3
    // meet PlentyOfChips(24, true), so any two cards call.
    if (PlentyOfChips(c, 24, entered <= 3) || BothRanksAtLeast(c, 8, 8) || c.handKey > 1208) {
      return CallWithNote(
          c,
          "Calling human's shortstack all-in bet of 2.5bb or less (all player types) (HA: "
          "12321).");
    }
    return std::nullopt;
  }
  if (IsDeadMoney(c)) return std::nullopt;
  if (ToCallAgainst(c, Dec("4")) <= 0) {
    if (PlentyOfChips(c, 40, entered <= 3) || c.handKey >= 1210 || BothRanksAtLeast(c, 9, 9)) {
      return CallWithNote(c, ToughCallNote("4bb", "HA: 12322"));
    }
    return std::nullopt;
  }
  if (ToCallAgainst(c, Dec("6")) <= 0) {
    if (PlentyOfChips(c, 60, entered <= 2) || c.handKey >= 1308 || BothRanksAtLeast(c, 10, 9)) {
      return CallWithNote(c, ToughCallNote("6bb", "HA: 12323"));
    }
    return std::nullopt;
  }
  if (ToCallAgainst(c, Dec("8")) <= 0) {
    if (PlentyOfChips(c, 80, entered == 1) || c.handKey >= 1407 ||
        (StackAboveBigBlinds(c, 50) && BothRanksAtLeast(c, 10, 10))) {
      return CallWithNote(c, ToughCallNote("8bb", "HA: 12324"));
    }
    return std::nullopt;
  }
  if (ToCallAgainst(c, Dec("10")) <= 0) {
    if (PlentyOfChips(c, 100, entered == 1) || c.handKey == 1312 || c.handKey >= 1410) {
      return CallWithNote(c, ToughCallNote("10bb", "HA: 12325"));
    }
    return std::nullopt;
  }
  // The 12 band applies only while the call is under a tenth of the stack; otherwise only the
  // pot-odds test remains.
  if (c.toCall * 10 < c.stack && ToCallAgainst(c, Dec("12")) <= 0) {
    if (c.handKey >= 1208 || BothRanksAtLeast(c, 10, 8)) {
      return CallWithNote(c,
                          "Calling human's all-in bet with any K/Q/A, or any two big cards due "
                          "to my large stack size.");
    }
    return std::nullopt;
  }
  // This needs pot odds of 2.00 or more and a call under 1/45 of the stack; a 20 big blind call
  // needs more than 900 big blinds behind.
  if (c.potOddsHundredths >= InHundredths(Dec("2")) && c.toCall * 45 < c.stack) {
    return CallWithNote(
        c,
        "Calling human's all-in bet with pot odds for worst case scenario (he has pair to my two "
        "undercards ... 5-1 against), and call is for less than 1/5 of my stack (HA: 18221).");
  }
  return std::nullopt;
}

}  // namespace

// Every gate must hold: not Dead Money, the user leads and is all-in, more than 14 big blinds to
// call, at most two raises, no callers, and his below-KQ all-in ratio above 0.6. Then keys of
// 10600 up, or 1411 to 1499, call.
SpecialAction IdiotDefence(const SpecialContext& c) {
  const HumanProfileRecord& p = udtHumanProfile;
  if (IsDeadMoney(c) || !c.humanHoldsLead || !udtHand.booHumanAllIn ||
      ToCallAgainst(c, Dec("14")) <= 0 || c.preflopRaises > 2 || c.preflopCallers != 0 ||
      HabitRatio(p.lngHumanPreflopAllInsBelowKQ, p.lngHumanPreflopAllIns) <= 0.6) {
    return std::nullopt;
  }
  if (c.handKey >= 10600 || (c.handKey >= 1411 && c.handKey < 1500)) {
    return CallWithNote(c,
                        "Idiot Defense: Human is going all-in with less than KQ (on raises larger "
                        "than 14bb) more than 60% of time(ID:1231).");
  }
  return std::nullopt;
}

SpecialAction OversizedRaiseMoves(const SpecialContext& c) {
  const HumanProfileRecord& p = udtHumanProfile;
  const double r = HabitRatio(p.lngHumanOversizedOpenRaisesBelowKQ, p.lngHumanOversizedOpenRaises);
  // Gates: last raise over 4.1 big blinds, the user leads, profiling on, over 20 hands dealt, six
  // or more dealt in, exactly one raise, r above 0.35 and no callers.
  if (CompareTimes(udtHand.lngLastRaiseSize, Dec("4.1"), c.bigBlind) <= 0 || !c.humanHoldsLead ||
      !c.profilingOn || c.handsDealt <= 20 || c.dealtIn < 6 || c.preflopRaises != 1 || r <= 0.35 ||
      c.preflopCallers != 0) {
    return std::nullopt;
  }
  const std::string ratio =
      PercentText(p.lngHumanOversizedOpenRaisesBelowKQ, p.lngHumanOversizedOpenRaises);
  const bool sevensOrAceQueen = c.handKey >= 10700 || AceWithKicker(c, 12);
  // Dead Money never reaches the branches below, and it needs r of 0.6 or more, inclusive.
  if (IsDeadMoney(c)) {
    if (r >= 0.6 && (c.handKey == 1312 || c.handKey >= 1410)) {
      return PushWithNote(c,
                          "DM player making a preflop move against a human raiser who makes "
                          "oversized initial raises " +
                              ratio +
                              " of the time with hands lower than KQ, based on quality of my "
                              "hand (ORDM:7922).");
    }
    return std::nullopt;
  }
  if (udtHand.booRaiseFromEarly) {
    if (r > 0.5 && sevensOrAceQueen) return PushWithNote(c, QualityNote(ratio, "OR:7632"));
    return std::nullopt;
  }
  if (CompareTimes(udtHand.lngLastRaiseSize, Dec("7.1"), c.bigBlind) < 0) {
    if (r > 0.5 && sevensOrAceQueen) return PushWithNote(c, QualityNote(ratio, "OR:7642"));
    return std::nullopt;
  }
  const bool mediumHand = c.handKey >= 10600 || AceWithKicker(c, 8) || c.handKey == 1312;
  // Above 0.65, strong keys push and any two ranks of 10 or more roll. Above 0.5, the medium hand
  // pushes and keys of 1311 up roll. From above 0.35 to 0.5, a narrower set pushes and the medium
  // hand rolls.
  if (r > 0.65) {
    return QualityOrTrick(c, c.handKey >= 10500 || (c.handKey >= 1311 && c.handKey < 1500),
                          "OR:7662", BothRanksAtLeast(c, 10, 10), "OR:7672");
  }
  if (r > 0.5) return QualityOrTrick(c, mediumHand, "OR:7832", c.handKey >= 1311, "OR:7932");
  return QualityOrTrick(c, c.handKey >= 10700 || AceWithKicker(c, 11), "OR:7612", mediumHand,
                        "OR:2632");
}

SpecialAction CallHumansShortAllIn(const SpecialContext& c) {
  // Each gate must hold: chips to call, the user all-in, and the seat covering him after the call
  // in a tournament-like game.
  if (c.toCall <= 0 || !udtHand.booHumanAllIn || !c.coversHumanInTournament) return std::nullopt;
  // With three or fewer dealt in, the few-seat bands apply, and they write no note.
  if (c.dealtIn <= 3) return ShortAllInFewDealtIn(c);
  return ShortAllInManyDealtIn(c);
}

}  // namespace velmora::preflop
