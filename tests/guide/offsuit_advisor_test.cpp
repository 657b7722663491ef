// The offsuit-hand advisor (pairs included) on the situations its rules single out.
#include <gtest/gtest.h>

#include <string>

#include "core/game_state.h"
#include "guide/advisors.h"
#include "tests/guide/guide_facts_fixture.h"

namespace velmora {
namespace {

using testing::ExpectAdvice;
using testing::HandFacts;
using testing::OneRaise;

// Every case starts from HandFacts: code 5, 3000 chips (30 BB at 100), unopened. It changes only
// what its branch reads, and must reach a leaf with that verdict and that first..last text range.
TEST(OffsuitAdvisorTest, BranchesAToE) {
  ExpectAdvice(
      {
          {"a pair with 3.5 BB", "22", [](GuideFacts& f) { f.stack = 350; }, Verdict::Greenlight,
           1675, 1679},
          {"72o short, an ante", "72o",
           [](GuideFacts& f) {
             // 300 chips is 3 BB; the same short 72o with no ante goes to Redlight 15, so the ante
             // alone makes it Optional 20.
             f.stack = 300;
             f.ante = 10;
           },
           Verdict::Optional, 20, 20},
          {"72o short, no ante", "72o", [](GuideFacts& f) { f.stack = 300; }, Verdict::Redlight, 15,
           15},
          {"three raises, kings", "KK", [](GuideFacts& f) { f.raises = 3; }, Verdict::Optional,
           2040, 2044},
          {"two raises, queens, one caller", "QQ",
           [](GuideFacts& f) {
             // Two raises and one caller; queens end at the single text 165.
             f.raises = 2;
             f.raiseSize = 800;
             f.toCall = 1700;
             f.raiseCallers = 1;
           },
           Verdict::Redlight, 165, 165},
          {"exactly 10 BB against a raise above 9.9 BB: the single-raise branch", "AQo",
           [](GuideFacts& f) {
             // OneRaise makes toCall 1100; a stack of 1000 is exactly 10 BB and, against a raise
             // of 10 BB, still reaches the single-raise leaf 460-466.
             OneRaise(f, 1000, 5);
             f.stack = 1000;
           },
           Verdict::Greenlight, 460, 466},
          {"a raise above 14.5 BB against queens", "QQ",
           [](GuideFacts& f) { OneRaise(f, 1500, 5); }, Verdict::Greenlight, 2105, 2105},
          {"unopened, the small blind with 7 BB: text 1080 is Greenlight for unsuited hands", "93o",
           [](GuideFacts& f) {
             // 700 chips is 7 BB.
             f.marker = "SB";
             f.position = 10;
             f.stack = 700;
           },
           Verdict::Greenlight, 1080, 1080},
          {"unopened, the big blind with nothing to call", "72o",
           [](GuideFacts& f) {
             // Only toCall differs from the next case, where 50 to call leads to the leaf with
             // text 0 instead of 1680.
             f.marker = "BB";
             f.position = 9;
           },
           Verdict::Greenlight, 1680, 1680},
          {"unopened, the big blind with something to call", "72o",
           [](GuideFacts& f) {
             f.marker = "BB";
             f.position = 9;
             f.toCall = 50;
           },
           Verdict::Greenlight, 0, 0},
          {"limpers, the small blind with exactly 8 BB", "K9o",
           [](GuideFacts& f) {
             // 800 chips is exactly 8 BB and gives Greenlight 775; the next case's 801 chips gives
             // Redlight 825-838, so 8 BB itself counts as within the limit.
             f.limpers = 2;
             f.marker = "SB";
             f.position = 10;
             f.stack = 800;
           },
           Verdict::Greenlight, 775, 775},
          {"limpers, the small blind with 8 BB and a chip", "K9o",
           [](GuideFacts& f) {
             f.limpers = 2;
             f.marker = "SB";
             f.position = 10;
             f.stack = 801;
           },
           Verdict::Redlight, 825, 838},
          {"Garbage unopened without odds", "Q7o", [](GuideFacts&) {}, Verdict::Redlight, 1250,
           1264},
          {"Garbage unopened with odds fails the position limit", "Q7o",
           [](GuideFacts& f) { f.oddsH = 800; }, Verdict::Redlight, 1325, 1333},
          {"98o is connected: unopened, marginal, without odds", "98o", [](GuideFacts&) {},
           Verdict::Redlight, 1730, 1732},
          {"behind limpers, AK reads 1050 alone", "AKo", [](GuideFacts& f) { f.limpers = 2; },
           Verdict::Greenlight, 1050, 1050},
          {"behind limpers, AQ reads 1050-1051", "AQo", [](GuideFacts& f) { f.limpers = 2; },
           Verdict::Greenlight, 1050, 1051},
      },
      OffsuitAdvice);
}

// Cases with one raise set by OneRaise, where toCall is the big blind plus the raise.
TEST(OffsuitAdvisorTest, BranchF) {
  ExpectAdvice(
      {
          {"an all-in raiser, A8 with 10 BB to call", "A8o",
           [](GuideFacts& f) {
             // A raise of 900 makes toCall 1000, which is 10 BB. raiserStack 0 marks the raiser as
             // all-in. The next case's 1001 to call moves A8o to the general leaf 1740-1749.
             OneRaise(f, 900, 5);
             f.raiserStack = 0;
           },
           Verdict::Redlight, 215, 217},
          {"an all-in raiser, A8 with 10 BB and a chip to call: the general rules", "A8o",
           [](GuideFacts& f) {
             OneRaise(f, 900, 5);
             f.raiserStack = 0;
             f.toCall = 1001;
             f.entrants = 1;
           },
           Verdict::Redlight, 1740, 1749},
          {"kings, two limpers, a raise of 602: at most L + 6 BB", "KK",
           [](GuideFacts& f) {
             // The two kings cases differ only in the raise: 602 gives Greenlight 505-507, and 700
             // gives Optional 500-502.
             OneRaise(f, 602, 5);
             f.limpers = 2;
             f.entrants = 2;
           },
           Verdict::Greenlight, 505, 507},
          {"kings, two limpers, a raise of 700", "KK",
           [](GuideFacts& f) {
             OneRaise(f, 700, 5);
             f.limpers = 2;
             f.entrants = 2;
           },
           Verdict::Optional, 500, 502},
          {"fives on the button against exactly 1.9 BB from the cut-off", "55",
           [](GuideFacts& f) {
             // A raise of 190 is exactly 1.9 BB and gives Greenlight; the next case's 191 gives
             // Optional 1890-1892, so the bound includes 1.9 BB.
             OneRaise(f, 190, 2);
             f.position = 1;
           },
           Verdict::Greenlight, 1830, 1832},
          {"fives on the button against 1.9 BB and a chip", "55",
           [](GuideFacts& f) {
             OneRaise(f, 191, 2);
             f.position = 1;
           },
           Verdict::Optional, 1890, 1892},
          {"QJ on the button against a cut-off raise", "QJo",
           [](GuideFacts& f) {
             // A raise of 300, which makes toCall 400.
             OneRaise(f, 300, 2);
             f.position = 1;
           },
           Verdict::Optional, 240, 249},
          {"QJ in the big blind against a button raise of 2 BB", "QJo",
           [](GuideFacts& f) {
             OneRaise(f, 200, 1);
             f.position = 9;
             f.marker = "BB";
           },
           Verdict::Optional, 1605, 1609},
          {"QJ in the big blind against a small-blind raise", "QJo",
           [](GuideFacts& f) {
             // raiserMarker "SB" with raiser code 10 turns the Optional of the button-raise case
             // into Greenlight 1625.
             OneRaise(f, 200, 10);
             f.raiserMarker = "SB";
             f.position = 9;
             f.marker = "BB";
           },
           Verdict::Greenlight, 1625, 1625},
          {"QJ in the small blind against a cut-off raise", "QJo",
           [](GuideFacts& f) {
             OneRaise(f, 300, 2);
             f.position = 10;
             f.marker = "SB";
           },
           Verdict::Redlight, 270, 275},
          {"AK with three callers on the button", "AKo",
           [](GuideFacts& f) {
             // The three AK cases differ only in the user's seat: code 1 gives 1755, code 9 with
             // "BB" gives 1760, and code 3 gives 1750.
             OneRaise(f, 300, 5);
             f.raiseCallers = 3;
             f.position = 1;
           },
           Verdict::Greenlight, 1755, 1755},
          {"AK with three callers in a blind", "AKo",
           [](GuideFacts& f) {
             OneRaise(f, 300, 5);
             f.raiseCallers = 3;
             f.position = 9;
             f.marker = "BB";
           },
           Verdict::Greenlight, 1760, 1760},
          {"AK with three callers elsewhere", "AKo",
           [](GuideFacts& f) {
             OneRaise(f, 300, 5);
             f.raiseCallers = 3;
             f.position = 3;
           },
           Verdict::Greenlight, 1750, 1750},
          {"fives against 510 with no limpers: not below 5.1 BB", "55",
           [](GuideFacts& f) {
             // Entrants and callers are set to 0 outright. A raise of 510 is 5.1 BB and gives
             // Redlight 1945-1947, while 509 in the next case gives Optional 1970-1972.
             OneRaise(f, 510, 7);
             f.entrants = 0;
             f.raiseCallers = 0;
             f.position = 5;
           },
           Verdict::Redlight, 1945, 1947},
          {"fives against 509", "55", [](GuideFacts& f) { OneRaise(f, 509, 7); }, Verdict::Optional,
           1970, 1972},
      },
      OffsuitAdvice);
}

// The state is reset here because ExpectAdvice, which otherwise resets it, is not used in this
// test.
TEST(OffsuitAdvisorTest, ARaiseFromTheButtonOrCutoffWithTheUserElsewhereGivesNoAdvice) {
  ResetGameState();
  // Both raiser codes, 1 and 2, are tried against the user's default code 5, and each must return
  // NoAdvice rather than a leaf.
  for (int32_t raiser : {1, 2}) {
    GuideFacts f = HandFacts("AJo");
    OneRaise(f, 250, raiser);
    EXPECT_EQ(OffsuitAdvice(f).kind, AdviceOutcome::Kind::NoAdvice) << raiser;
  }
}

}  // namespace
}  // namespace velmora
