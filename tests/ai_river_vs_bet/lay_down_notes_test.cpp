// The noted lay-downs, calls and bluffs of the made-hand sections, each note byte for byte.
#include "tests/ai_river_vs_bet/river_cases.h"

namespace velmora::river_test {
namespace {

// King high, no three cards of a suit and no run, so none of the dangerous-board notes apply.
constexpr const char* kDry = "Ks Tc 7d 4h 2s";
// Three spades on board: used by the smooth-caller and loose-board rows.
constexpr const char* kThreeSpades = "Ks Ts 7s 4h 2d";
// Four spades on board: used by the dangerous-board lay-downs and by the human-call rows that need
// a checked turn.
constexpr const char* kFourSpades = "Ks Ts 7s 4s 2d";

using Change = std::function<void(Scenario&)>;

// Changes run in list order over one Scenario, and the vector is copied into the callback.
Change All(std::vector<Change> changes) {
  return [changes](Scenario& s) {
    for (const Change& change : changes) change(s);
  };
}

// Folds the computer bettor so the user's bet is the only one the seat faces.
void UserBetsHeadsUp(Scenario& s) {
  UserBets(s);
  Bettor(s).folded = true;
}

// Five stabs in eight chances. The human-call rows need this history together with a heads-up user
// bet.
void Stabber(Scenario& s) {
  s.human.lngHumanStabs = 5;
  s.human.lngHumanStabChances = 8;
}

// The user calls after the flop and seldom floats.
void SmoothCaller(Scenario& s) {
  UserCalls(s, 2);
  // The float rate is lngHumanFlopCallsNoPair over this count. The floater rows in
  // TwoPairAndSetNotes show that 4 of 9 keeps the fold and 5 of 9 does not.
  s.human.lngHumanFlopBetsFaced = 20;
}

// The user plays many hands, limps and floats.
void LooseUser(Scenario& s) {
  // Ten hands, 5 limps in 9 chances and 2 no-pair flop calls in 9 bets faced make up the loose
  // profile behind kLooseUserCall.
  UserCalls(s, 1);
  s.human.lngHumanHandsPlayed = 10;
  s.human.lngHumanLimps = 5;
  s.human.lngHumanLimpChances = 9;
  s.human.lngHumanFlopCallsNoPair = 2;
  s.human.lngHumanFlopBetsFaced = 9;
}

// Each returns a one-field change so that rows can name raises, entrants and turn bets inline
// inside All.
Change PostflopRaises(int32_t n) {
  return [n](Scenario& s) { s.postflopRaises = n; };
}
Change PreflopRaises(int32_t n) {
  return [n](Scenario& s) { s.preflopRaises = n; };
}
Change Entered(int32_t n) {
  return [n](Scenario& s) { s.playersEntered = n; };
}
Change TurnBet(int32_t chips) {
  // Writes the turn amount straight into udtSeats[3].lngRoundBets[3] through Then, where the
  // high-card flop case writes index 2.
  return [chips](Scenario& s) { Then(s, [chips] { udtSeats[3].lngRoundBets[3] = chips; }); };
}
// The user acts after the seat: seat 5 is the button.
void UserLast(Scenario& s) {
  s.button = 5;
}

// Rows carry their own cards, board, bet and pot, because each lay-down needs different chips and
// a different board, not just a different change.
struct Row {
  const char* cards;
  const char* board;
  int32_t bet;
  int32_t pot;
  Case c;
};

// Each row becomes its own RunCases call with a single case, so a failure names that row's case.
void RunRows(const std::vector<Row>& rows) {
  for (const Row& row : rows) RunCases(row.cards, row.board, {row.c}, row.bet, row.pot);
}

// Z3422 serves both the top-pair and the lower-pair four-spade lay-downs; overpairs use Z3320
// instead.
const char* kBigHand = "Seat 3: Laying down big hand (Z3422).";
// Expected by every smooth-caller row on three spades, whatever the hand class.
const char* kSmoothFold = "Seat 3: Laying down big hand to smooth calling human (Z0033).";
// Z0034 covers a smooth caller on a calm board, a close overpair on a loose board, and a two-pair
// floater at 4 of 9.
const char* kBigHandAnyBoard = "Seat 3: Laying down big hand (Z0034).";
// The same call note serves the overpair and the two-pair loose-user rows.
const char* kLooseUserCall =
    "Seat 3: Human lead, plays alot of hands, limps often, and smooth calls often with nothing, "
    "calling here with overpair or better (3273).";

// Each row pairs one trigger with its note code. The Kh 3d rows show a stabbing user turning a
// four-card run, or four of a suit with a checked turn, into calls, while the same four-flush
// board with the turn bet folds with Z0543.
TEST_F(RiverVsBetTest, TopPairNotes) {
  RunRows({
      {"Jh 9d",
       "Js Tc 7d 4h 2s",
       1700,
       4000,
       {"dangerous preflop raises",
        All({PreflopRaises(3), PostflopRaises(2)}),
        {},
        "Fold",
        0,
        {"Seat 3: Laying down a top pair to a bet with a dangerous board and dangerous preflop "
         "raises (PR:7666)."}}},
      {"Qh Jd",
       "Qs Tc 7d 4h 2s",
       1500,
       4000,
       {"raised streets against the user acting later",
        All({UserBetsHeadsUp, UserLast, PostflopRaises(2)}),
        {},
        "Fold",
        0,
        {"Seat 3: Laying down top pair (except Aces with King kicker) to dangerous conditions "
         "against human bettor (HB:3212)."}}},
      {"Kh Qd",
       kDry,
       1500,
       4000,
       {"a big turn bet",
        TurnBet(2000),
        {},
        "Fold",
        0,
        {"Seat 3: Big Bet Action protection: Now facing another bet (OA:3334)."}}},
      {"Kh Qd", kFourSpades, 900, 2700, {"a dangerous board", nullptr, {}, "Fold", 0, {kBigHand}}},
      {"Kh 3d",
       "Ks Qc Jd Th 2s",
       900,
       2700,
       {"a stabbing user on a four-card run",
        All({UserBetsHeadsUp, Stabber}),
        {},
        "Call",
        900,
        {"Seat 3: Making a human call into very dangerous board with an overpair due to human "
         "traits (HT211)."}}},
      {"Kh 3d",
       "Ks Qs Js 4s 2d",
       900,
       2700,
       {"on four of a suit with the turn checked",
        All({UserBetsHeadsUp, Stabber, TurnChecked}),
        {},
        "Call",
        900,
        {"Seat 3: Making a human call into very dangerous board with an overpair due to human "
         "traits (HT212)."}}},
      {"Kh 3d",
       "Ks Qs Js 4s 2d",
       900,
       2700,
       {"and with the turn bet",
        All({UserBetsHeadsUp, Stabber}),
        {},
        "Fold",
        0,
        {"Seat 3: Laying down big hand (Z0543)."}}},
      {"Kh Qd",
       kThreeSpades,
       1600,
       4000,
       {"a smooth caller on three of a suit",
        All({UserBetsHeadsUp, SmoothCaller}),
        {},
        "Fold",
        0,
        {kSmoothFold}}},
      {"Kh Qd",
       kDry,
       2100,
       5000,
       {"a smooth caller on a calm board",
        All({UserBetsHeadsUp, SmoothCaller}),
        {},
        "Fold",
        0,
        {kBigHandAnyBoard}}},
      {"Kh Qd",
       kThreeSpades,
       2600,
       6000,
       {"a loose board after a raise",
        PostflopRaises(1),
        {},
        "Fold",
        0,
        {"Seat 3: Laying down big hand (Z0035)."}}},
      {"Kh 9d",
       kDry,
       1900,
       4000,
       {"two entrants", Entered(2), {}, "Fold", 0, {"Seat 3: Laying down big hand (Z0045)."}}},
      {"Kh Qd",
       kDry,
       1900,
       4000,
       {"two raises", PostflopRaises(2), {}, "Fold", 0, {"Seat 3: Laying down big hand (Z0046)."}}},
      {"Kh 9d",
       kDry,
       1500,
       3500,
       {"a low kicker after a bet turn",
        nullptr,
        {},
        "Fold",
        0,
        {"Seat 3: Laying down big hand (Z0047)."}}},
  });
}

// These rows mirror the top-pair ones with their own codes, such as HT111 and HT112 against HT211
// and HT212. The over-action row puts 3600 in earlier before a 2900 bet into 9000.
TEST_F(RiverVsBetTest, OverpairNotes) {
  RunRows({
      {"Ah Ad",
       kDry,
       2100,
       3700,
       {"an overbet with the user out",
        HeadsUp,
        {},
        "Fold",
        0,
        {"Seat 3: Laying down big hand (C7782)."}}},
      {"Jh Jd",
       "9s 7c 4d 3h 2s",
       1900,
       4000,
       {"dangerous preflop raises",
        All({PreflopRaises(3), PostflopRaises(1)}),
        {},
        "Fold",
        0,
        {"Seat 3: Laying down an overpair with a dangerous board and dangerous preflop raises "
         "(PR:4444)."}}},
      {"Ah Ad",
       "Qs Tc 7d 4h 2s",
       900,
       2700,
       {"raised streets against a computer",
        PostflopRaises(2),
        {},
        "Fold",
        0,
        {"Seat 3: Laying down big hand to dangerous conditions against AI Bettor (AI:4334)."}}},
      {"Ah Ad",
       "Qs Tc 7d 4h 2s",
       1900,
       4000,
       {"raised streets against the user acting later",
        All({UserBetsHeadsUp, UserLast, PostflopRaises(2)}),
        {},
        "Fold",
        0,
        {"Seat 3: Laying down big hand to dangerous conditions against human bettor "
         "(HB:3434)."}}},
      {"Kh Kd",
       "Qs Tc 7d 4h 2s",
       2900,
       9000,
       {"over-action",
        [](Scenario& s) { Me(s).earlierBets = 3600; },
        {},
        "Fold",
        0,
        {"Seat 3: Over-Action Protection, now facing another bet (OA:7244)."}}},
      {"Ah Ad",
       kFourSpades,
       1100,
       3000,
       {"a dangerous board", nullptr, {}, "Fold", 0, {"Seat 3: Laying down big hand (Z3320)."}}},
      {"Ah Ad",
       "Qs Jc Td 9h 2s",
       1100,
       3000,
       {"a stabbing user on a four-card run",
        All({UserBetsHeadsUp, Stabber}),
        {},
        "Call",
        1100,
        {"Seat 3: Making a human call into very dangerous board with an overpair due to human "
         "traits (HT111)."}}},
      {"Ah Ad",
       kFourSpades,
       1100,
       3000,
       {"on four of a suit with the turn checked",
        All({UserBetsHeadsUp, Stabber, TurnChecked}),
        {},
        "Call",
        1100,
        {"Seat 3: Making a human call into very dangerous board with an overpair due to human "
         "traits (HT112)."}}},
      {"Ah Ad",
       kFourSpades,
       1100,
       3000,
       {"and with the turn bet",
        All({UserBetsHeadsUp, Stabber}),
        {},
        "Fold",
        0,
        {"Seat 3: Laying down big hand (Z0030)."}}},
      {"Ah Ad",
       "Qs Ts 7s 4h 2d",
       2900,
       9000,
       {"a loose board, close overpair", PostflopRaises(1), {}, "Fold", 0, {kBigHandAnyBoard}}},
      {"Ah Ad",
       "Ts 8c 5d 3h 2s",
       2500,
       6000,
       {"many raises",
        PostflopRaises(3),
        {},
        "Fold",
        0,
        {"Seat 3: Laying down big hand (Z0037)."}}},
      {"Ah Ad",
       kDry,
       2500,
       6000,
       {"two entrants after a raise",
        All({PostflopRaises(1), Entered(2)}),
        {},
        "Fold",
        0,
        {"Seat 3: Laying down big hand to dangerous betting conditions (Z0036)."}}},
      {"Ah Ad",
       kDry,
       500,
       2000,
       {"a loose user", All({UserBetsHeadsUp, LooseUser}), {}, "Call", 500, {kLooseUserCall}}},
      {"Ah Ad",
       kThreeSpades,
       1900,
       4500,
       {"a smooth caller on three of a suit",
        All({UserBetsHeadsUp, SmoothCaller}),
        {},
        "Fold",
        0,
        {kSmoothFold}}},
      {"Kh Kd",
       "Qs Tc 7d 4h 2s",
       2500,
       6000,
       {"a smooth caller on a calm board",
        All({UserBetsHeadsUp, SmoothCaller}),
        {},
        "Fold",
        0,
        {kBigHandAnyBoard}}},
  });
}

// In these underpair and second-pair rows, a single roll of 40 or 60 decides between a bluff raise
// and a call wherever rolls are listed.
TEST_F(RiverVsBetTest, LowerPairNotes) {
  RunRows({
      {"Th 8d",
       kDry,
       900,
       1500,
       {"an overbet",
        nullptr,
        {},
        "Fold",
        0,
        {"Seat 3: Overbet protection: I'm folding an underpair (77882)."}}},
      {"Td 8c",
       "Kh Th 7d 4h 2h",
       500,
       2000,
       {"the fourth heart bluffed",
        All({UserBetsHeadsUp, TurnChecked, Stabber, [](Scenario& s) { Skill(s, 2); }}),
        {40},
        "Raise",
        1700,
        {"Seat 3: Making a dangerous bluff over the top; of human when the 4th suited card hit "
         "the River, and he represented it (21100)."},
        1}},
      {"Th 8d",
       kDry,
       1500,
       4000,
       {"a big turn bet",
        TurnBet(1800),
        {},
        "Fold",
        0,
        {"Seat 3: Big Bet Action protection: Now facing another bet (OA:3334)."}}},
      {"Th 8d", kFourSpades, 700, 2400, {"a dangerous board", nullptr, {}, "Fold", 0, {kBigHand}}},
      {"Th 8d",
       kFourSpades,
       700,
       2400,
       {"a stabbing user with the turn checked",
        All({UserBetsHeadsUp, Stabber, TurnChecked}),
        {},
        "Call",
        700,
        {"Seat 3: Making a human call into very dangerous board with an underpair due to human "
         "traits (HT312)."}}},
      {"Th 8d",
       kDry,
       500,
       2000,
       {"two entrants",
        Entered(2),
        {},
        "Fold",
        0,
        {"Seat 3: Multi players showing interest, tossing my underpair if not in paint "
         "(92934)."}}},
      {"Th 8d",
       kDry,
       500,
       2000,
       {"second pair with the turn checked",
        TurnChecked,
        {40},
        "Call",
        500,
        {"Seat 3: Making a high risk call of opponent river stab (Turn was checked) with 2nd pair "
         "(42522)?"}}},
      {"9h 8d",
       "Ks 9c 7d 4h 2s",
       500,
       2000,
       {"a stab raised",
        All({UserBets, Stabber, TurnChecked}),
        {40},
        "Raise",
        1700,
        {"Seat 3: I'm making a bluff raise into human on river, hoping to get him to lay down as "
         "much as top pair (or a pocket underpair). If he calls, we still have 2nd pair (23001). "
         "Was the bet large enough?"},
        1}},
      {"9h 8d",
       "Ks 9c 7d 4h 2s",
       500,
       2000,
       {"or called",
        All({UserBets, Stabber, TurnChecked}),
        {60},
        "Call",
        500,
        {"Seat 3: I'm making a high risk call of human's River stab (Turn was checked) with 2nd "
         "pair (42111). Was this a bad place to do it?"}}},
      {"4d 3c",
       "Ks 9c 7d 4h 2s",
       500,
       2000,
       {"the frequency bluff",
        All({UserBetsHeadsUp, TurnChecked,
             [](Scenario& s) {
               // Gene 70, a hyper-aggressive user and one raise in one bet faced below top pair
               // make the frequency bluff fire on roll 40.
               Me(s).gene = 70;
               HyperAggressiveUser(s);
               s.human.lngHumanRaisesBelowTopPair = 1;
               s.human.lngHumanBetsFacedBelowTopPair = 1;
             }}),
        {40},
        "Raise",
        1700,
        {"Seat 3: Fighting back against human with using my 'Frequency Bluff' check, based "
         "entirely on how often the human comes over the top of our stabs with less than top pair "
         "(07603)."},
        1}},
      {"7h 7d",
       "9s 8c 5d 3h 2s",
       400,
       2000,
       {"middle pair raises a stabber",
        All({UserBetsHeadsUp, Stabber, PreflopRaises(2)}),
        {60},
        "Raise",
        1400,
        {"Seat 3: I have middle pair, human likes to stab, and the top card on board is 9 or less. "
         "Making a Raise on River instead of a call, to give me two chances to win (52113). Was "
         "this a bad spot?"},
        1}},
  });
}

// The first row erases seat 5 inline, the same step FourDealtIn makes in the hand-section tests,
// and gives the user 5000 so the 10000 shove covers it.
TEST_F(RiverVsBetTest, ShortHandedAndHighCardNotes) {
  RunRows({
      {"6h 5d",
       "Ks Tc 7d 4h As",
       500,
       2400,
       {"the ace on the river shoved",
        All({[](Scenario& s) { s.seats.erase(s.seats.begin() + 4); }, UserBetsHeadsUp, TurnChecked,
             [](Scenario& s) { User(s).stack = 5000; }}),
        {40},
        "Raise",
        10000,
        {"Seat 3: Making an aggressive bluff into human representing the Ace that just hit the "
         "River (which he is obviously representing). My reply is based on aggro gene with no "
         "hand, but it's a tourney and we have him covered (63210)."}}},
      {"Qh Jd",
       "8s 8c 5d 5h Ks",
       500,
       2000,
       {"two low pair on board represented",
        All({UserBets, TurnChecked, [](Scenario& s) { Skill(s, 2); }}),
        {40},
        "Raise",
        1500,
        {"Seat 3: With nothing, making a dangerous bluff over the top of the human lead to "
         "represent the two low pair on board (31012)."},
        1}},
  });
}

TEST_F(RiverVsBetTest, TwoPairAndSetNotes) {
  // Expected when two pair faces a 4100 bet with two entrants after a 3400 turn bet.
  const char* bigBetAction =
      "Seat 3: Big Bet Action Protection, now facing another big bet (OA:7812).";
  // Expected with two pair on both paired boards, Q Q-free Qs Tc 7d 7h and Ks Tc 7d 2h 2s, after
  // preflop raises.
  const char* pairedBoard =
      "Seat 3: DANGER PAIRED Board protection, now facing another bet (PB:6433).";
  // The user floats 4 of 9 flop bets: still below the half the rule allows.
  const auto floater = [](int32_t calls) {
    // UserCalls level 2 with 9 flop bets faced. Floating 4 times folds with Z0034, while 5 raises
    // the full 10000.
    return All({UserBetsHeadsUp, [calls](Scenario& s) {
                  UserCalls(s, 2);
                  s.human.lngHumanFlopCallsNoPair = calls;
                  s.human.lngHumanFlopBetsFaced = 9;
                }});
  };
  // The last row is the only cash-game lay-down here: a set facing 5100 after a 6500 turn bet logs
  // OA:8766.
  RunRows({
      {"Kh Td",
       kDry,
       4100,
       9000,
       {"big bets already in", All({TurnBet(3400), Entered(2)}), {}, "Fold", 0, {bigBetAction}}},
      {"Qh Td",
       "Qs Tc 7d 7h 2s",
       1100,
       3000,
       {"a paired board after preflop raises",
        All({PreflopRaises(2), PostflopRaises(1)}),
        {},
        "Fold",
        0,
        {pairedBoard}}},
      {"Ah Kd",
       "As Kc Jd Jh 2s",
       2500,
       6000,
       {"a high pair on board",
        PostflopRaises(2),
        {},
        "Fold",
        0,
        {"Seat 3: Laying down an overpair, worried about a high set on board (86448)."}}},
      {"Kh Td",
       "Ks Tc 7s 4s 2d",
       3300,
       8000,
       {"a loose board after two raises",
        PostflopRaises(2),
        {},
        "Fold",
        0,
        {"Seat 3: Laying down big hand (Z0036)."}}},
      {"Kh Td",
       kDry,
       500,
       2000,
       {"a loose user", All({UserBetsHeadsUp, LooseUser}), {}, "Call", 500, {kLooseUserCall}}},
      {"Kh Td",
       kDry,
       4100,
       9225,
       {"a smooth caller floating below half", floater(4), {}, "Fold", 0, {kBigHandAnyBoard}}},
      {"Kh Td",
       kDry,
       4100,
       9225,
       {"floating more than half", floater(5), {}, "Raise", 10000, {}, 1}},
      {"Th 7c",
       kDry,
       3300,
       9000,
       {"other two pair after over-action",
        [](Scenario& s) { Me(s).earlierBets = 5600; },
        {},
        "Fold",
        0,
        {"Seat 3: Over-Action Protection, now facing another bet (OA:7244)."}}},
      {"Th 7c",
       "Ks Tc 7d 2h 2s",
       1100,
       3000,
       {"other two pair on a paired board", PreflopRaises(2), {}, "Fold", 0, {pairedBoard}}},
      {"Th 7c",
       "Ks Tc 7s 4s 2d",
       2900,
       7000,
       {"other two pair on a loose board",
        PostflopRaises(2),
        {},
        "Fold",
        0,
        {"Seat 3: Laying down big hand (Z0037)."}}},
      {"Kh Kd",
       kThreeSpades,
       5100,
       12000,
       {"a set after big bets at a cash game",
        All({TurnBet(6500), [](Scenario& s) { s.event.gameType = "Cash Game"; }}),
        {},
        "Fold",
        0,
        {"Seat 3: Big Bet Action Protection (OA:8766)."}}},
  });
}

}  // namespace
}  // namespace velmora::river_test
