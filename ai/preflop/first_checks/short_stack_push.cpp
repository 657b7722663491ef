// A tournament seat with ten big blinds or less facing a bet pushes or passes by this table.
#include "ai/common/computer_player_frame.h"
#include "ai/preflop/first_checks/first_checks.h"

namespace velmora::preflop {

namespace {

// The bar rises with the stack: 4 big blinds or less takes 1208 or both ranks 8; up to 6 takes
// 1310 or 9-9; up to 8 takes 1410 or 10-10; the rest, up to 10, takes only 1412 and up.
bool FewDealtIn(const SpecialContext& c) {
  const int64_t h = c.stackHundredthsBB;
  if (h <= InHundredths(Dec("4"))) return c.handKey >= 1208 || BothRanksAtLeast(c, 8, 8);
  if (h <= InHundredths(Dec("6"))) return c.handKey >= 1310 || BothRanksAtLeast(c, 9, 9);
  if (h <= InHundredths(Dec("8"))) return c.handKey >= 1410 || BothRanksAtLeast(c, 10, 10);
  return c.handKey >= 1412;
}

bool NoRaise(const SpecialContext& c) {
  const int64_t h = c.stackHundredthsBB;
  if (h <= InHundredths(Dec("3.5"))) return c.handKey >= 1210 || BothRanksAtLeast(c, 8, 8);
  if (h <= InHundredths(Dec("6.5"))) return c.handKey >= 1310 || BothRanksAtLeast(c, 10, 8);
  // This is strictly below 10, so at exactly 10.00 big blinds, or for Dead Money above 6.5, the
  // unraised pot passes on.
  if (h < InHundredths(Dec("10")) && c.personality != "Dead Money") {
    return c.handKey >= 1408 || BothRanksAtLeast(c, 10, 10);
  }
  return false;
}

bool OneRaise(const SpecialContext& c) {
  const int64_t h = c.stackHundredthsBB;
  const int32_t entered = c.entered;
  if (h <= InHundredths(Dec("3.5"))) return c.handKey >= 1210 || BothRanksAtLeast(c, 8, 8);
  if (h <= InHundredths(Dec("6.5"))) {
    // Each extra entered seat raises the bar, and an entered count below 1 passes on.
    if (entered == 1) return c.handKey >= 1311 || BothRanksAtLeast(c, 10, 8);
    if (entered == 2) return c.handKey >= 1408 || BothRanksAtLeast(c, 10, 10);
    if (entered >= 3) return c.handKey >= 1410 || BothRanksAtLeast(c, 11, 10);
    return false;
  }
  if (h < InHundredths(Dec("10")) && c.personality != "Dead Money") {
    if (entered == 1) {
      return c.handKey >= 1410 || c.handKey == 1312 ||
             (BothRanksAtLeast(c, 11, 10) && (c.suited || c.position <= 3));
    }
    if (entered == 2) {
      return c.handKey >= 1411 || c.handKey == 1312 || (BothRanksAtLeast(c, 11, 10) && c.suited);
    }
    if (entered >= 3) return c.handKey >= 1412 || (BothRanksAtLeast(c, 13, 12) && c.suited);
  }
  return false;
}

}  // namespace

// Cash games and stacks above 10.00 big blinds pass on. A stack of 2 big blinds or less with
// handTotal above zero pushes any hand, and keys of 10800 up or 1413 always push. Only then come
// the tables by seats dealt in and by raises.
SpecialAction ShortStackPush(const SpecialContext& c) {
  if (c.cashGame || c.stackHundredthsBB > InHundredths(Dec("10"))) {
    return std::nullopt;
  }
  if (c.stackHundredthsBB <= InHundredths(Dec("2")) && c.handTotal > 0) return Push(c);
  if (c.handKey >= 10800 || c.handKey == 1413) return Push(c);
  bool pushes = false;
  if (c.dealtIn <= 3) {
    pushes = FewDealtIn(c);
  } else if (c.preflopRaises == 0) {
    pushes = NoRaise(c);
  } else if (c.preflopRaises == 1) {
    pushes = OneRaise(c);
  } else {
    pushes = c.stackHundredthsBB <= InHundredths(Dec("2.5")) &&
             (c.handKey >= 1210 || BothRanksAtLeast(c, 8, 8));
  }
  return pushes ? SpecialAction{Push(c)} : std::nullopt;
}

}  // namespace velmora::preflop
