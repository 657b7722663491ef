/*
 * Runs the heads-up flop decision against the user's bet when the computer's seat holds one pair.
 * The tests cover an overpair, top pair, lower pairs, the answers read from the user's stab record
 * at his table, and Dead Money's lower pairs. Spot builds each base spot, and the tests copy it to
 * change the stack, personality, table, outs or the user's HumanProfileRecord. RunHeadsUpCases
 * then checks each case's expected action, chips and notes for the given rolls. Bets are read
 * against the pot of 1,000 at blinds 50/100. A bet of 2,800 is thus 28 big blinds, and a bet of
 * 700 gives pot odds of (1000 + 700) / 700 ≈ 2.43.
 */
#include <gtest/gtest.h>

#include "tests/ai_headsup_postflop/flop_vs_bet_scenarios.h"

namespace velmora {
namespace {

using FlopVsBetOnePairTest = HeadsUpVsBetTest;

// A third raise before the flop, the last of them the user's.
void UserReraisedPreflop() {
  // Used after NoOuts in the nines and eights spots, so both globals are set before the decision
  // reads them.
  udtHand.lngPreflopRaises = 3;
  udtHand.lngPreflopRaiserPosition = 2;
}

// Only the cards, board, bet and setup are filled; every other field keeps HeadsUpSpot's default.
// The default setup zeroes the seat's outs, so a spot has outs only when it passes Outs.
HeadsUpSpot Spot(const char* cards, const char* board, int32_t bet,
                 std::function<void()> more = NoOuts) {
  return {.cards = cards, .board = board, .bet = bet, .more = std::move(more)};
}

// The expected note when the monotone overbet lays the queens down.
const char* const kLayingDown = ": Laying down big hand (HU:A7782).";

// Queens over a jack-high flop: tolerance 20 + 4 + 4 = 28 big blinds.
TEST_F(FlopVsBetOnePairTest, Overpair) {
  // Queens over Jh 7s 2c face 1000, a pot-size bet of 10 big blinds that lies well inside the 28
  // of tolerance.
  const HeadsUpSpot rainbow = Spot("Qc Qd", "Jh 7s 2c", 1000);
  HeadsUpSpot cash = rainbow;
  cash.gameType = "Cash Game";
  // 2900 is 29 big blinds, one beyond the tolerance. The 9 outs turn the fold into the override
  // push.
  HeadsUpSpot overbet = Spot("Qc Qd", "Jh 7s 2c", 2900, Outs(9));
  // The same 29 big blinds on an all-heart flop with no outs. Nothing overrides the tolerance, so
  // the queens are laid down.
  HeadsUpSpot monotoneOverbet = Spot("Qc Qd", "Jh 7h 2h", 2900);
  // 2800 is exactly 28 big blinds, still inside the tolerance.
  HeadsUpSpot monotoneAtTolerance = Spot("Qc Qd", "Jh 7h 2h", 2800);
  // Stack 10000 makes the expected raise the whole 10000, setting the push apart from a sized
  // raise.
  monotoneAtTolerance.stack = 10000;
  // Nines over an 8-high flop face 1200, with the user's third preflop raise set after NoOuts.
  HeadsUpSpot nines = Spot("9c 9d", "8h 5s 2c", 1200, AndThen(NoOuts, UserReraisedPreflop));
  // The user's own personality, when the computer plays his seat, is neither Tough nor
  // Aggressive: it keeps the nines that Tough lays down.
  HeadsUpSpot userPersonality = nines;
  userPersonality.personality = "Human Player (you)";
  // Only the personality changes, so the fold or raise across the three nines cases comes from it
  // alone.
  HeadsUpSpot aggressiveNines = nines;
  aggressiveNines.personality = "Aggressive";
  HeadsUpSpot shortStack = rainbow;
  // Stack 1100 is 11 big blinds. Facing 500, the expected answer is a raise of all 1100.
  shortStack.stack = 1100;
  shortStack.bet = 500;
  HeadsUpSpot deadMoney = rainbow;
  deadMoney.personality = "Dead Money";
  // 1260 against the pot of 1000 is 1.26, just above the 1.25 at which Dead Money pushes.
  HeadsUpSpot deadMoneyOverbet = Spot("Qc Qd", "Jh 7s 2c", 1260);
  deadMoneyOverbet.personality = "Dead Money";
  // clang-format off
  RunHeadsUpCases(kFlopVsBet, {
      {"a pot-size bet on a dry flop: a roll above the gene slow-plays", rainbow, Rolls({51}),
       {"Call", 1000, {}, 1}},
      {"within the gene raises", rainbow, {RndForRoll(50), 0.0}, {"Raise", 3500, {}, 2}},
      {"in a cash game it always raises", cash, {0.0}, {"Raise", 3500, {}, 1}},
      {"beyond the tolerance 9 outs override it", overbet, {},
       {"Raise", 5000, {Note(": Tolerance OVERRIDE ... I have big hand, AND I have a GOOD "
                             "Flush/Straight DRAW (HU:33299), so I couldn't fold it to "
                             "tolerance.")}}},
      {"on a monotone flop it is laid down", monotoneOverbet, {}, {"Fold", 0, {Note(kLayingDown)}}},
      {"28 big blinds are within it: the danger raises", monotoneAtTolerance, {0.0},
       {"Raise", 10000, {}, 1}},
      {"Tough lays nines down to the user's third raise", nines, {},
       {"Fold", 0, {Note(": Laying down big hand (HU:0001).")}}},
      {"Aggressive keeps them and raises", aggressiveNines, {RndForRoll(51), 0.0},
       {"Raise", 4200, {}, 2}},
      {"so does the user's personality", userPersonality, {RndForRoll(51), 0.0},
       {"Raise", 4200, {}, 2}},
      {"11 big blinds push", shortStack, {}, {"Raise", 1100}},
      {"Dead Money calls a roll above the gene", deadMoney, Rolls({51}), {"Call", 1000, {}, 1}},
      {"and pushes a bet above 1.25 times the pot", deadMoneyOverbet, {}, {"Raise", 5000}},
  });
  // clang-format on
}

// Top pair: kings with an ace kicker have 14 + 4 + 5 + 4 = 27 big blinds.
TEST_F(FlopVsBetOnePairTest, TopPair) {
  // Ace-king pairs the king on an all-heart flop. 2800 is 28 big blinds, one above its 27 of
  // tolerance.
  HeadsUpSpot monotone = Spot("Ad Kc", "Kh 7h 2h", 2800);
  // Stack 10000 sizes the all-in raise expected once the bet is within tolerance.
  monotone.stack = 10000;
  HeadsUpSpot withinTolerance = monotone;
  // 2700 is exactly 27 big blinds, inside the tolerance.
  withinTolerance.bet = 2700;
  // The same 28 big blinds on an unsuited flop, where 9 outs override the tolerance.
  HeadsUpSpot override = Spot("Ad Kc", "Kh 7s 2c", 2800, Outs(9));
  override.stack = 10000;
  // Top-pair nines and, below, top-pair eights both face the user's third preflop raise. The
  // default personality folds the nines, and Aggressive folds the eights.
  HeadsUpSpot nines = Spot("9c 5d", "9h 7s 2c", 1200, AndThen(NoOuts, UserReraisedPreflop));
  HeadsUpSpot aggressiveEights =
      Spot("8c 5d", "8h 7s 2c", 1200, AndThen(NoOuts, UserReraisedPreflop));
  aggressiveEights.personality = "Aggressive";
  // 1600 is 1.6 times the pot on a board paired with fours.
  HeadsUpSpot pairedBoard = Spot("Tc 6d", "Th 4s 4c", 1600);
  // Pot(2400) sets a big pot beside a 500 bet on an all-heart flop, with tens paired on top.
  HeadsUpSpot aggressiveDanger = Spot("Tc 6d", "Th 7h 2h", 500, AndThen(NoOuts, Pot(2400)));
  aggressiveDanger.personality = "Aggressive";
  // The same spot under Tough, which raises 1700 instead of pushing.
  HeadsUpSpot tenDanger = aggressiveDanger;
  tenDanger.personality = "Tough";
  // Queens and kings share the dry flop and the 0.5 bet. The queens call only above a roll of 95,
  // the kings above the gene.
  const HeadsUpSpot dry = Spot("Qc 8d", "Qh 7s 2c", 500);
  const HeadsUpSpot kings = Spot("Kc 8d", "Kh 7s 2c", 500);
  // The second heart on board is the only change from the dry queens, and it makes the answer a
  // raise.
  HeadsUpSpot twoSuited = Spot("Qc 8d", "Qh 7h 2c", 500);
  // Dead Money's jacks raise on rolls up to 70, and its kings raise within the gene.
  HeadsUpSpot deadMoneyJacks = Spot("Jc 8d", "Jh 7s 2c", 500);
  deadMoneyJacks.personality = "Dead Money";
  HeadsUpSpot deadMoneyKings = kings;
  deadMoneyKings.personality = "Dead Money";
  // clang-format off
  RunHeadsUpCases(kFlopVsBet, {
      {"28 big blinds on a monotone flop: overbet protection folds", monotone, {},
       {"Fold", 0, {Note(": Overbet protection: I'm folding big hand (HU:A7897).")}}},
      {"27 are within the tolerance: the danger raises", withinTolerance, {0.0},
       {"Raise", 10000, {}, 1}},
      {"9 outs override it against the user", override, {},
       {"Raise", 10000, {Note(": Tolerance OVERRIDE ... I Have big hand (at least Q high), AND I "
                              "have a GOOD Flush/Straight DRAW (HU:A4556), so I couldn't fold it "
                              "to tolerance.")}}},
      {"Tough lays nines down to the user's third raise", nines, {},
       {"Fold", 0, {Note(": Laying down big hand (HU:Z0020).")}}},
      {"Aggressive lays down eights", aggressiveEights, {},
       {"Fold", 0, {Note(": Laying down big hand (HU:Z0020).")}}},
      {"tens on a paired board facing 1.6 times the pot", pairedBoard, {},
       {"Fold", 0, {Note(": Laying down big hand (HU:09802).")}}},
      {"Aggressive pushes tens into danger in a big pot", aggressiveDanger, {}, {"Raise", 5000}},
      {"Tough raises", tenDanger, {0.0}, {"Raise", 1700, {}, 1}},
      {"two of a suit raise a small bluff", twoSuited, {0.0}, {"Raise", 1300, {}, 1}},
      {"queens on a dry flop call only a roll above 95", dry, Rolls({96}), {"Call", 500, {}, 1}},
      {"95 raises", dry, {RndForRoll(95), 0.0}, {"Raise", 1700, {}, 2}},
      {"kings call a roll above the gene", kings, Rolls({51}), {"Call", 500, {}, 1}},
      {"Dead Money's jacks raise small up to 70", deadMoneyJacks, {RndForRoll(70), 0.0},
       {"Raise", 1100, {}, 2}},
      {"Dead Money's kings raise a small bluff within the gene", deadMoneyKings,
       {RndForRoll(50), 0.0}, {"Raise", 1300, {}, 2}},
  });
  // clang-format on
}

// A lower pair: its overbet, the rare stabber, the draw with a piece and the second pair.
TEST_F(FlopVsBetOnePairTest, LowerPair) {
  // 1300 is 13 big blinds, beyond 12. A user stack of 3000 is the covered case, and the copy with
  // 5000 is the uncovered one.
  HeadsUpSpot overbet = Spot("6c 5d", "Kh 6s 2c", 1300, Outs(9));
  overbet.userStack = 3000;
  HeadsUpSpot overbetUncovered = overbet;
  overbetUncovered.userStack = 5000;
  // No Stabber is given, so the profile is default-constructed. The case expects this to read as a
  // user who stabs below 10 %.
  const HeadsUpSpot rareStabber = Spot("6c 5d", "Kh 6s 2c", 500);
  // Nines on Th 9s 6c make a pair with a gutshot to the eight. Stabber(2, 9) is about 0.22.
  HeadsUpSpot gutshot = Spot("9c 7d", "Th 9s 6c", 500);
  gutshot.human = Stabber(2, 9);
  // Pot(2400) with the user at 3000 sets up the big pot against a covered user, which pushes.
  HeadsUpSpot gutshotBigPot = gutshot;
  gutshotBigPot.userStack = 3000;
  gutshotBigPot.more = AndThen(NoOuts, Pot(2400));
  HeadsUpSpot gutshotBigBet = gutshot;
  // 600 is 0.6 of the pot, more than half, and Pot(1700) worsens the odds. The expected answer is
  // a sized raise of 1800.
  gutshotBigBet.bet = 600;
  gutshotBigBet.more = AndThen(NoOuts, Pot(1700));
  // Jacks under a king are second pair. At table 2 the call carries no note, while at table 1 both
  // answers expect staying-power notes.
  HeadsUpSpot jacksElsewhere = Spot("Jc 5d", "Kh Js 2c", 600);
  jacksElsewhere.table = 2;
  HeadsUpSpot jacks = Spot("Jc 5d", "Kh Js 2c", 600);
  // Nines under a king with 5 outs face 0.8 of the pot. 1 stab in 9 is about 0.11.
  HeadsUpSpot nines = Spot("9c 5d", "Kh 9s 2c", 800, Outs(5));
  nines.human = Stabber(1, 9);
  // 810 is 0.81, just past the 0.80 that gene 50 and 5 outs allow. 3 stabs in 9 moves the stab
  // rate to about 0.33.
  HeadsUpSpot ninesBigger = nines;
  ninesBigger.bet = 810;
  ninesBigger.human = Stabber(3, 9);
  // Second-pair sixes under a king face 0.5 of the pot from a user at 2 stabs in 9 (about 0.22).
  HeadsUpSpot sixes = Spot("6c 5d", "Kh 6s 2c", 500);
  sixes.human = Stabber(2, 9);
  const char* const smooth =
      ": Smooth calling into all players (bluffing the call if against human lead) with 2-1 pot "
      "odds or better on a big draw with a piece of the board (HU:29998).";
  // clang-format off
  RunHeadsUpCases(kFlopVsBet, {
      {"an overbet beyond 12 big blinds: 9 outs covering the user push", overbet, {},
       {"Raise", 5000, {Note(": Human player has overbet the pot (maybe screwing around), but I "
                             "have a good draw, and have him covered in tourney event. Going to "
                             "gamble (HU:90092).")}}},
      {"uncovered it folds", overbetUncovered, {}, {"Fold", 0}},
      {"a user who stabs below 10 % is believed", rareStabber, {},
       {"Fold", 0, {Note(": I have a piece of the board, but the Human has stabbed, and he rarely "
                         "stabs without the goods, so we're going to let it go (HU:21117).")}}},
      {"a gutshot with a pair calls and bluffs the call", gutshot, {},
       {"Call", 500, {Note(smooth)}, 0, "BluffingTheCallTurn"}},
      {"in a big pot against a covered user it pushes", gutshotBigPot, {},
       {"Raise", 5000, {Note(": Semi-bluff into all players due to large pot on a big draw with a "
                             "piece of the board (HU:18120).")}}},
      {"poor odds against more than half the pot raise", gutshotBigBet, {0.0},
       {"Raise", 1800, {Note(": Semi-bluff into all players on a big draw with a piece of the "
                             "board (HU:18131). Was the raise large enough?")}, 1}},
      {"second-pair jacks away from the user: a roll of 51 calls without a note", jacksElsewhere,
       Rolls({51}), {"Call", 600, {}, 1}},
      {"50 raises", jacksElsewhere, {RndForRoll(50), 0.0},
       {"Raise", 1800, {Note(": Fighting back with 2nd pair (J-Q-K), RND coming back over the top "
                             "(or if human lead, or bet was 50% of pot or smaller), to try to win "
                             "it here (HU:31209).")}, 2}},
      {"against the user's bet a roll above the gene calls", jacks, Rolls({51}),
       {"Call", 600, {Note(": Staying power with a large second pair. I'm callibg human according "
                           "to my aggro gene, but playing based on having a big pair vs. human "
                           "(HU:72196).")}, 1}},
      {"within it raises", jacks, {RndForRoll(50), 0.0},
       {"Raise", 1800, {Note(": Staying power with a large second pair. I'm raising human "
                             "according to my aggro gene, but playing based on having a big pair "
                             "vs. human (HU:77716).")}, 2}},
      {"second-pair nines raise a roll of 15", nines, {RndForRoll(15), 0.0},
       {"Raise", 2200, {Note(": Fighting back with 2nd pair (8-9-T), RND coming back over the top "
                             "(or if human lead, or bet was 35% of pot or smaller), to try to win "
                             "it here (HU:54109).")}, 2}},
      {"gene 50 and 5 outs stay up to 0.80 of the pot", nines, Rolls({16}),
       {"Call", 800, {Note(": Staying power with 2nd pair. Using a base level tolerance, plus "
                           "aggro gene bonus, plus 'outs' bonus to decide how large of a call we "
                           "make (HU:00911).")}, 1}},
      {"0.81 goes on to the user's habits", ninesBigger, Rolls({16, 1, 51}),
       {"Call", 810, {Note(": I'm betting/raising any hand with 88 or better to the first flop "
                           "bet (HU:33552b).")}, 3}},
      {"second-pair sixes within the stab rate: a roll above the gene smooth calls", sixes,
       Rolls({20, 51}),
       {"Call", 500, {Note(": Smooth calling into human only with a small piece of the board, and "
                           "'Bluffing the Call', with 4-1 pot odds or better, and we have a piece "
                           "of the board (HU:13910).")}, 2, "BluffingTheCallTurn"}},
      {"within the gene they raise", sixes, {RndForRoll(20), RndForRoll(50), 0.0},
       {"Raise", 1500, {Note(": Semi-bluff into human only according to his stab frequency, my "
                             "aggro gene, or the size of the bet (=<50%), and with a small piece "
                             "of the board (HU:13110).")}, 3}},
  });
  // clang-format on
}

// A lower pair below second pair at the user's table: his stab rate, his raises with less
// than top pair, and the weak-stab answers.
TEST_F(FlopVsBetOnePairTest, AnswersAtTheUsersTable) {
  // Off, the profiler still lets the stab counters drive these answers.
  HeadsUpSpot stabbed =
      Spot("5d 4h", "Kh 9s 5c", 500, AndThen(NoOuts, [] { booDeactivateHumanProfiling = true; }));
  // Gene 30 against 9 stabs in 9 (a rate of 1.0, above 0.4). Twice the gene is 60, so a roll of 60
  // raises and a roll of 61 calls.
  stabbed.gene = 30;
  stabbed.human = Stabber(9, 9);
  HeadsUpSpot raiser = Spot("5d 4h", "Kh 9s 5c", 500);
  // The user came over the top below top pair 5 times in 9 (about 0.56), while his stab rate of 3
  // in 9 is about 0.33.
  raiser.gene = 40;
  raiser.human = Stabber(3, 9);
  raiser.human.lngHumanRaisesBelowTopPair = 5;
  raiser.human.lngHumanBetsFacedBelowTopPair = 9;
  // 500 is half the pot, the weak stab that is called with the bottom pair of fives.
  HeadsUpSpot weak = Spot("5d 4h", "Kh 9s 5c", 500);
  weak.human = Stabber(3, 9);
  // 800 is 0.8 of the pot, and the 8 outs carry the call.
  HeadsUpSpot eightOuts = Spot("5d 4h", "Kh 9s 5c", 800, Outs(8));
  eightOuts.human = Stabber(3, 9);
  // Nines pair the bottom of Ah Ks 9s and face 0.7 of the pot.
  HeadsUpSpot nines = Spot("9d 4c", "Ah Ks 9s", 700);
  nines.human = Stabber(3, 9);
  // The added step puts the computer in the big blind, so the seat checked before the user bet.
  HeadsUpSpot inTheBigBlind = Spot("5d 4h", "Kh 9s 5c", 800, AndThen(NoOuts, ComputerInBigBlind));
  inTheBigBlind.human = Stabber(3, 9);
  // At 2 in 9, about 0.22, this bet of 0.8 goes to the odds test and folds.
  HeadsUpSpot rareStabber = Spot("5d 4h", "Kh 9s 5c", 800);
  rareStabber.human = Stabber(2, 9);
  HeadsUpSpot onTheButton = Spot("5d 4h", "Kh 9s 5c", 800);
  onTheButton.human = Stabber(3, 9);
  HeadsUpSpot elsewhere = Spot("5d 4h", "Kh 9s 5c", 500);
  // Table 2 with the default profile, where no stab read applies.
  elsewhere.table = 2;
  // clang-format off
  RunHeadsUpCases(kFlopVsBet, {
      {"a stab rate above 0.4: twice the gene raises with chips behind", stabbed,
       {RndForRoll(60), 0.0}, {"Raise", 1300, {}, 2}},
      {"above it the stab rate calls for a big turn", stabbed, Rolls({61}),
       {"Call", 500, {}, 1, "BluffingTheCallIfBigTurn"}},
      {"raises below top pair: a frequency bluff", raiser, {RndForRoll(49), RndForRoll(80), 0.0},
       {"Raise", 1500, {Note(": Fighting back against human with using my 'Frequency Bluff' "
                             "check, based entirely on how often the human comes over the top of "
                             "our stabs with less than top pair (HU:07603).")}, 3}},
      {"or a call bluffing the call", raiser, Rolls({49, 81}),
       {"Call", 500, {}, 2, "BluffingTheCallTurn"}},
      {"a weak stab of half the pot is called", weak, Rolls({1}),
       {"Call", 500, {Note(": Smooth calling a weak stab with a small piece of the board (just the "
                           "two of us), and 'Bluffing the Call' to force out bet on Turn if he "
                           "checks (HU:18970).")}, 1, "BluffingTheCallTurn"}},
      {"8 outs call 0.8 of the pot", eightOuts, Rolls({1}), {"Call", 800, {}, 1}},
      {"nines stay against 0.7 of the pot on a roll above the gene", nines, Rolls({1, 51}),
       {"Call", 700, {Note(": Staying power with any pair. I'm calling based on the size of my "
                           "pair vs. the percentile size of the bet to pot size (HU:06711).")}, 2}},
      {"within it they raise", nines, {RndForRoll(1), RndForRoll(50), 0.0},
       {"Raise", 2100, {Note(": Staying power with any pair. I'm raising according to my aggro "
                             "gene, but playing based on the size of my pair vs. the percentile "
                             "size of the bet to pot size (HU:06716).")}, 3}},
      {"the seat checked in the big blind and the user bet", inTheBigBlind, Rolls({1, 51}),
       {"Call", 800, {Note(": I checked and human bet. I'm raising or calling based on my aggro "
                           "gene (HU:75432b).")}, 2}},
      {"from the button it is the last answer", onTheButton, {RndForRoll(1), RndForRoll(50), 0.0},
       {"Raise", 2200, {Note(": I'm betting/raising any hand with 88 or better to the first flop "
                             "bet (HU:33552a).")}, 3}},
      {"a rare stabber's bet folds by the odds", rareStabber, Rolls({1}), {"Fold", 0, {}, 1}},
      {"away from the user's table only the odds decide", elsewhere, {}, {"Fold", 0}},
  });
  // clang-format on
}

// Dead Money with a lower pair.
TEST_F(FlopVsBetOnePairTest, LowerPairDeadMoney) {
  // It builds a Spot under Dead Money with the same defaults as Spot.
  const auto deadMoney = [](const char* cards, const char* board, int32_t bet,
                            std::function<void()> more = NoOuts) {
    HeadsUpSpot s = Spot(cards, board, bet, std::move(more));
    s.personality = "Dead Money";
    return s;
  };
  // A pair of nines on an all-heart flop, away from the user's table.
  HeadsUpSpot elsewhere = deadMoney("9c 4d", "Kh 9h 2h", 500);
  elsewhere.table = 2;
  // 1400 is 14 big blinds. With gene 80 it calls, while 1500, one big blind more, folds.
  HeadsUpSpot highGene = deadMoney("5d 4h", "Kh Qs 5c", 1400);
  highGene.gene = 80;
  // 4 stabs in 9 is about 0.44. With the default profile, the same 500 bet folds.
  HeadsUpSpot stabber = deadMoney("3c 3d", "Kh Qs 5c", 500);
  stabber.human = Stabber(4, 9);
  // clang-format off
  RunHeadsUpCases(kFlopVsBet, {
      {"an overbet far beyond the tolerance on a paired board folds",
       deadMoney("9c 4d", "Kh Ks 9h", 2300), {}, {"Fold", 0}},
      {"danger away from the user's table folds", elsewhere, {}, {"Fold", 0}},
      {"second pair at pot odds of 2.43 calls", deadMoney("9c 4d", "Kh 9s 2c", 700), {},
       {"Call", 700}},
      {"more than 14 big blinds at 0.8 of the pot take the odds test",
       deadMoney("5d 4h", "Kh Qs 5c", 1500), {}, {"Fold", 0}},
      {"14 big blinds and a gene of 80 call", highGene, {}, {"Call", 1400}},
      {"a rare stabber's bet takes the odds test", deadMoney("3c 3d", "Kh Qs 5c", 500), {},
       {"Fold", 0}},
      {"a stabber's modest bet is called", stabber, {}, {"Call", 500}},
  });
  // clang-format on
}

}  // namespace
}  // namespace velmora
