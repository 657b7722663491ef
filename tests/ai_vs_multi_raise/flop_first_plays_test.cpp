/*
 * Checks the flop's special plays against several raises: the all-in with both draws, the
 * semi-bluff against the user alone, the rock's fold and the short-handed pushes, calls and folds.
 * Each row gives the hole cards, the board and a case that changes the multi-raise spot, and
 * ExpectFlopRows runs every row. Neighbouring rows differ in one setting, such as the pot by one
 * chip, the personality or the seats dealt in. Each such pair shows where a play starts or stops.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/card_records.h"
#include "platform/runtime.h"
#include "tests/ai_vs_multi_raise/multi_raise_fixture.h"

namespace velmora {
namespace {

class FlopMultiRaiseSpecialTest : public MultiRaiseTest {};

// The expected note texts are kept word for word, spelling included, because they are compared as
// whole strings.
constexpr const char* kBothDraws =
    ": Special semi-bluffing all-in with BOTH a FLUSH AND STRAIGHT DRAW amind a myriad of raises "
    "(34436).";
constexpr const char* kSemiBluff =
    ": Special semi-bluffing live human all-in with a GOOD draw and some other piece of the board "
    "(33883).";
constexpr const char* kRock =
    ": Special: Rock player folding less than KK or top pair to any reraise (69291).";

// The first two rows fix the both-draws push at a pot of exactly 2,400: 2,400 goes all-in for
// 10,000, while 2,399 falls through and folds without a pair. The third row shows the push also
// needs the user still in.
TEST_F(FlopMultiRaiseSpecialTest, BigDrawsAndTheRock) {
  ExpectFlopRows({
      {"Jh Th",
       "9h 8h 2c",
       {"both draws, pot of 24 big blinds",
        [](Scenario& s) { s.pot = 2400; },
        {},
        "Raise",
        kBothDraws,
        nullptr,
        10000}},
      {"Jh Th",
       "9h 8h 2c",
       {"both draws, pot below 24 big blinds: no pair folds",
        [](Scenario& s) { s.pot = 2399; },
        {},
        "Fold",
        ""}},
      {"Jh Th",
       "9h 8h 2c",
       {"both draws, the user folded", [](Scenario& s) { UserFolded(s); }, {}, "Fold", ""}},
      {"Ah Qh",
       "Jh 7h 2c",
       {"two overcards and a GOOD draw against the user alone, pot odds 2.5",
        [](Scenario& s) {
          // The user leads and is left alone with the deciding seat, at the pot odds the row name
          // gives as 2.5.
          UserLeads(s);
          HeadsUpWithUser(s);
          s.pot = 3500;
        },
        {},
        "Raise",
        kSemiBluff}},
      {"Ah Qh",
       "Jh 7h 2c",
       {"the same at pot odds 2.49: no pair, the user alone, most chips behind",
        [](Scenario& s) {
          // A pot 14 chips lower gives pot odds of 2.49, and the semi-bluff no longer fires.
          UserLeads(s);
          HeadsUpWithUser(s);
          s.pot = 3486;
        },
        {},
        "Fold",
        ""}},
      {"Ah Qh",
       "Jh 7h 2c",
       {"pot odds 2.43 in a cash game",
        [](Scenario& s) {
          // Without a pot change the odds are 2.43, below the tournament floor, yet the cash game
          // still raises, so the floor only binds outside cash games.
          UserLeads(s);
          HeadsUpWithUser(s);
          s.event.gameType = "Cash Game";
        },
        {},
        "Raise",
        kSemiBluff}},
      {"Ah Qh",
       "Jh 7h 2c",
       {"Aggressive at pot odds 2.43",
        [](Scenario& s) {
          // The Aggressive personality likewise raises at 2.43.
          UserLeads(s);
          HeadsUpWithUser(s);
          s.seats[2].personality = "Aggressive";
        },
        {},
        "Raise",
        kSemiBluff}},
      {"Qs Qd",
       "Kc 7d 2h",
       {"a rock with a pair below kings",
        [](Scenario& s) { s.seats[2].gene = 0; },
        {},
        "Fold",
        kRock}},
      {"Ks Kd",
       "Qc 7d 2h",
       {"a rock with kings goes on to the overpair ladder",
        [](Scenario& s) { s.seats[2].gene = 0; },
        {},
        "Fold",
        ": Laying down big hand (Z0173)."}},
      {"Qs Qd",
       "Kc 7d 2h",
       {"an aggressive rock folds a lower pair in a crowd",
        [](Scenario& s) {
          // A gene of 0 makes the rock, whose own fold note is kRock.
          s.seats[2].gene = 0;
          // Once Aggressive is added, the rock note is skipped and the fold is silent.
          s.seats[2].personality = "Aggressive";
        },
        {},
        "Fold",
        ""}},
      {"Qs Qd",
       "Kc 7d 2h",
       {"a rock with five dealt in",
        [](Scenario& s) {
          // Removing seat 4 leaves five dealt in, and the rock play no longer applies, so the fold
          // is silent.
          s.seats[2].gene = 0;
          std::erase_if(s.seats, [](const ScenarioSeat& p) { return p.seat == 4; });
        },
        {},
        "Fold",
        ""}},
  });
}

// Four dealt in: one or two pair push, call or fold on the raises' count.
TEST_F(FlopMultiRaiseSpecialTest, ShortHanded) {
  // Each row sets FourDealtIn first, so the short-handed plays can apply.
  ExpectFlopRows({
      {"8s 8d",
       "Jc 7d 2h",
       {"pot-committed against the user's lead with a gutshot",
        [](Scenario& s) {
          // MostChipsIn together with the gutshot flag gives the pot-committed push, for 2,000.
          FourDealtIn(s);
          UserLeads(s);
          MostChipsIn(s);
          SetSeat3(s, [](SeatRecord& seat) { seat.booGutshotDraw = true; });
        },
        {},
        "Raise",
        ": I'm pot-committed on this hand, so going for it against human lead with a draw to "
        "back me up (E76611).",
        nullptr,
        2000}},
      {"Qs Qd",
       "Jc 7d 2h",
       {"an overpair alone with the user, pot odds 1.5",
        [](Scenario& s) {
          // Pot 2,100 gives pot odds of 1.5, and the overpair goes all-in for 10,000; the next
          // row, at 1,960 (odds 1.4), drops to the overpair ladder's fold.
          FourDealtIn(s);
          HeadsUpWithUser(s);
          s.pot = 2100;
        },
        {},
        "Raise",
        "",
        nullptr,
        10000}},
      {"Qs Qd",
       "Jc 7d 2h",
       {"the same at pot odds 1.4 plays the overpair ladder",
        [](Scenario& s) {
          FourDealtIn(s);
          HeadsUpWithUser(s);
          s.pot = 1960;
        },
        {},
        "Fold",
        ": Laying down big hand (Z0170)."}},
      {"8s 8d",
       "Jc 7d 2h",
       {"the user leads and never raises light",
        [](Scenario& s) {
          // Without a pair, a draw or a user who raises light, eights fold silently.
          FourDealtIn(s);
          UserLeads(s);
        },
        {},
        "Fold",
        ""}},
      {"Js Qd",
       "Jc 7d 2h",
       {"top pair, queen kicker, alone with the user",
        [](Scenario& s) {
          // Alone with the user, top pair with a queen kicker calls 1,400 and sets the
          // CheckAndCallMaxPercentile105 plan.
          FourDealtIn(s);
          HeadsUpWithUser(s);
        },
        {},
        "Call",
        "",
        "CheckAndCallMaxPercentile105",
        1400}},
      {"Jc 7s",
       "Jd 7d 2h",
       {"two pair alone with the user after three raises",
        [](Scenario& s) {
          // Three postflop raises with two pair push all-in for 10,000.
          FourDealtIn(s);
          HeadsUpWithUser(s);
          s.postflopRaises = 3;
        },
        {},
        "Raise",
        "",
        nullptr,
        10000}},
      {"Jc 7s",
       "Jd 7d 2h",
       {"Dead Money skips the short-handed plays",
        [](Scenario& s) {
          // Same spot as the row above, but with the Dead Money personality set, and the action
          // drops from the push to a silent call.
          FourDealtIn(s);
          HeadsUpWithUser(s);
          s.postflopRaises = 3;
          s.seats[1].personality = "Dead Money";
        },
        {},
        "Call",
        ""}},
  });
}

}  // namespace
}  // namespace velmora
