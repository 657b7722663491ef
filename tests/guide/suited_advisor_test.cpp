// The suited-hand advisor on the situations its rules single out.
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

// Each case gives a label, the hand, a lambda that edits the fixture's facts, the expected verdict
// and the two text numbers the advice must fall between. Stacks and bets are in chips at 100 to
// the big blind, so a stack of 300 is 3 BB.
TEST(SuitedAdvisorTest, ShortStacksRaisesAndUnraisedPots) {
  ExpectAdvice(
      {
          {"54s, 3 BB, no blind, no ante: connected", "54s", [](GuideFacts& f) { f.stack = 300; },
           Verdict::Greenlight, 1675, 1679},
          {"72s, 3 BB, the big blind", "72s",
           [](GuideFacts& f) {
             f.stack = 300;
             // The same 3 BB and 72s as the next cases, but sitting in the big blind with its 100
             // chips already in, which turns Redlight 15 into Optional 30-32.
             f.marker = "BB";
             f.roundChips = 100;
           },
           Verdict::Optional, 30, 32},
          {"72s, 3 BB, antes", "72s",
           [](GuideFacts& f) {
             f.stack = 300;
             // An ante of 25 is all that separates this case from the Redlight 15 one below: with
             // it, the verdict becomes Optional 20.
             f.ante = 25;
           },
           Verdict::Optional, 20, 20},
          {"72s, 3 BB, no antes", "72s", [](GuideFacts& f) { f.stack = 300; }, Verdict::Redlight,
           15, 15},
          {"72s, exactly 3.5 BB is short", "72s", [](GuideFacts& f) { f.stack = 350; },
           Verdict::Redlight, 15, 15},
          {"72s, 3.5 BB and a chip is not short: unopened, too far out", "72s",
           [](GuideFacts& f) { f.stack = 351; }, Verdict::Redlight, 1100, 1101},
          {"AKs, three raises", "AKs", [](GuideFacts& f) { f.raises = 3; }, Verdict::Redlight, 2055,
           2059},
          {"QJs, three raises", "QJs", [](GuideFacts& f) { f.raises = 3; }, Verdict::Redlight, 2060,
           2064},
          {"AKs, two raises, exactly 12 BB", "AKs",
           [](GuideFacts& f) {
             f.raises = 2;
             // 1200 chips is exactly 12 BB, the boundary this case pins for AKs facing two raises.
             f.stack = 1200;
           },
           Verdict::Greenlight, 110, 112},
          {"AKs, two raises, 40 BB, 19 BB to call, raise 15 BB, raiser 100 BB", "AKs",
           [](GuideFacts& f) {
             f.raises = 2;
             f.stack = 4000;
             // 1900 to call out of a 4000 stack is 19 of 40 BB. With the raiser holding 100 BB,
             // this gives Optional 125-127 instead of the Greenlight above.
             f.toCall = 1900;
             f.raiseSize = 1500;
             f.raiserStack = 10000;
           },
           Verdict::Optional, 125, 127},
          {"AQs, a raise of 10 BB with 11 BB: oversized, dominated", "AQs",
           [](GuideFacts& f) {
             OneRaise(f, 1000, 4);
             // A 1000-chip raise against an 1100-chip stack is 10 of 11 BB, which counts as
             // oversized.
             f.stack = 1100;
           },
           Verdict::Redlight, 2100, 2101},
          {"AQs, a raise of exactly 9.9 BB is not oversized: the general rules", "AQs",
           [](GuideFacts& f) {
             // 990 chips is 9.9 BB, just under the oversized edge, so the hand drops to the
             // general rules and text 1550.
             OneRaise(f, 990, 4);
             f.stack = 1100;
           },
           Verdict::Redlight, 1550, 1550},
          {"unopened, the small blind with 7 BB: text 1080 is Optional for suited hands", "93s",
           [](GuideFacts& f) {
             f.marker = "SB";
             f.stack = 700;
           },
           Verdict::Optional, 1080, 1080},
          {"unopened, the big blind with nothing to call", "93s",
           [](GuideFacts& f) { f.marker = "BB"; }, Verdict::Greenlight, 1680, 1680},
          {"unopened, the big blind with something to call", "93s",
           [](GuideFacts& f) {
             f.marker = "BB";
             // Half a big blind to call in the big blind moves the advice from text 1680 to text
             // 0, still Greenlight.
             f.toCall = 50;
           },
           Verdict::Greenlight, 0, 0},
          {"Q7s (Garbage) unopened, middle position, 30 BB", "Q7s", [](GuideFacts&) {},
           Verdict::Redlight, 1250, 1264},
          {"behind limpers, small blind at 8 BB", "KJs",
           [](GuideFacts& f) {
             f.limpers = 2;
             f.marker = "SB";
             // 800 chips is 8 BB in the small blind behind two limpers, giving Greenlight text
             // 775.
             f.stack = 800;
           },
           Verdict::Greenlight, 775, 775},
          {"behind limpers, AKs on the button with two limpers", "AKs",
           [](GuideFacts& f) {
             f.limpers = 2;
             f.position = 1;
           },
           Verdict::Greenlight, 1055, 1055},
      },
      SuitedAdvice);
}

TEST(SuitedAdvisorTest, OneRaise) {
  ExpectAdvice(
      {
          {"all-in raiser for 6 BB, AQs on the button", "AQs",
           [](GuideFacts& f) {
             OneRaise(f, 500, 5);
             // A raiser stack of 0 makes the raiser all-in, the case these two tests single out.
             f.raiserStack = 0;
             f.position = 1;
           },
           Verdict::Optional, 200, 202},
          {"all-in raiser for 6 BB, ATs in middle position", "ATs",
           [](GuideFacts& f) {
             OneRaise(f, 500, 7);
             f.raiserStack = 0;
           },
           Verdict::Redlight, 215, 217},
          {"AKs against 5 BB from middle position, 11 BB on the button", "AKs",
           [](GuideFacts& f) {
             OneRaise(f, 500, 5);
             f.position = 1;
             // 1100 chips is 11 BB on the button; the next case at exactly 10 BB expects texts
             // 460-466 instead of 470-474.
             f.stack = 1100;
           },
           Verdict::Greenlight, 470, 474},
          {"AKs against 5 BB, 10 BB on the button", "AKs",
           [](GuideFacts& f) {
             OneRaise(f, 500, 5);
             f.position = 1;
             f.stack = 1000;
           },
           Verdict::Greenlight, 460, 466},
          {"AJs against 8 BB from early position, a caller and a limper, the button", "AJs",
           [](GuideFacts& f) {
             OneRaise(f, 800, 7);
             f.raiseCallers = 1;
             f.limpers = 1;
             // The entrants count both the raise's caller and the limper; dropping the limper
             // below leaves 1 and moves the text from 545 to 565.
             f.entrants = 2;
             f.position = 1;
           },
           Verdict::Redlight, 545, 545},
          {"the same without the limper", "AJs",
           [](GuideFacts& f) {
             OneRaise(f, 800, 7);
             f.raiseCallers = 1;
             f.entrants = 1;
             f.position = 1;
           },
           Verdict::Redlight, 565, 565},
          {"76s in the big blind against a cut-off raise of 2 BB", "76s",
           [](GuideFacts& f) {
             OneRaise(f, 200, 2);
             f.marker = "BB";
             // Position 9 together with the BB marker puts the user in the big blind facing a
             // 200-chip (2 BB) cut-off raise.
             f.position = 9;
           },
           Verdict::Redlight, 290, 295},
          {"KQs in the big blind against a cut-off raise of 2 BB", "KQs",
           [](GuideFacts& f) {
             OneRaise(f, 200, 2);
             f.marker = "BB";
             f.position = 9;
           },
           Verdict::Optional, 250, 255},
          {"KQs against exactly 1.9 BB", "KQs",
           [](GuideFacts& f) {
             // 190 chips is 1.9 BB, against 2 BB above; this moves KQs from texts 250-255 to
             // 280-285 with the same Optional verdict.
             OneRaise(f, 190, 2);
             f.marker = "BB";
             f.position = 9;
           },
           Verdict::Optional, 280, 285},
          {"K9s against an early raise with 4 BB", "K9s",
           [](GuideFacts& f) {
             OneRaise(f, 200, 7);
             // 400 chips is 4 BB; the next case at 5 BB expects text 310 instead of 300.
             f.stack = 400;
           },
           Verdict::Optional, 300, 300},
          {"K9s against an early raise with 5 BB", "K9s",
           [](GuideFacts& f) {
             OneRaise(f, 200, 7);
             f.stack = 500;
           },
           Verdict::Optional, 310, 310},
          {"KJs in the big blind against a small-blind raise of 3 BB", "KJs",
           [](GuideFacts& f) {
             OneRaise(f, 300, 10);
             // Here the raiser is the small blind, so the raiser's marker is set as well as the
             // user's.
             f.raiserMarker = "SB";
             f.marker = "BB";
             f.position = 9;
           },
           Verdict::Optional, 220, 229},
      },
      SuitedAdvice);
}

TEST(SuitedAdvisorTest, AStealSituationNoSeatCanReachGivesNoAdvice) {
  ResetGameState();
  GuideFacts f = HandFacts("KQs");
  OneRaise(f, 200, 2);  // a cut-off raise, the user in middle position
  // Only the outcome's kind is checked, since no verdict or text number is expected when there is
  // no advice.
  EXPECT_EQ(SuitedAdvice(f).kind, AdviceOutcome::Kind::NoAdvice);
}

}  // namespace
}  // namespace velmora
