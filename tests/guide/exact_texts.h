// The texts the guide quotes word for word, typos included, copied independently of the
// table under test.
#pragma once

#include <cstdint>

namespace velmora::testing {

// One quoted entry: the index of a text and the exact words expected at it. kExactTexts holds 53
// entries in strictly ascending index order with no number repeated, running from 1 to 2500, and
// it includes the adjacent indices 1170 and 1171.
struct ExactText {
  // Indices are sparse: most numbers between the listed entries have no quoted text here.
  int32_t index;
  // Points at a string literal, so the array owns no storage, the literals last for the whole
  // program, and kExactTexts can be constexpr.
  const char* text;
};

// clang-format off
inline constexpr ExactText kExactTexts[] = {
    {1, "Garbage."},
    {10, "You're looking for any two 'decent' cards. You found them, at least giving yourself a worthy chance to build a winning hand."},
    {20, "On such a critical shortstack and with forced antes in play you're compelled to go with any-two-cards before being blinded down any further. Push all-in right now and close your eyes."},
    {40, "Pause a moment, despite being dreadfully shortstacked. Not only is this holding weak, your chances are further diminished facing multiple raises. Toss it."},
    {70, "Against multiple raises your small/med pair should normally be tossed, but you have pot odds here to make the call. Risky, with the original raiser yet to act, but perhaps worth it if hitting the Set allows you to win a large pot."},
    {100, "While there are games where a particularly loose or aggressive player will make the second preflop raise to intimidate. In typical low stakes games, this is an easy fold. Novices should get out of the way of a second raise with any vulnerable hand."},
    {135, "Playable. After multiple raises, your AK may be playing for a coin toss at best (50/50 against a pair lower than Aces/Kings). If you don't fear a reraise by the original raiser, by all means go for it, otherwise ... caution."},
    {165, "Danger! Facing multiple raisers and at least one player who has quietly called the second raise. Toss your Queens in the muck, quickly! You are in severe danger! Yes, I said toss them!"},
    {190, "Playable."},
    {220, "The SB's raise may be a steal attempt, especially if it happens often. You have position and a decent hand to defend. Passively call if you wish, but if it becomes a tradition reraise 2-3x's the original raise to properly defend."},
    {230, "The Small Blind's raise could be a steal, but resistance is not recommended here with such a weak holding. Be patient and pop him/her back hard when you're armed with the proper weapons."},
    {240, "The Cutoff raise may be a steal attempt aimed at the blinds. If the raiser is making this a habit, reraise often with your quality hands, otherwise he/she is stepping all over your bona-fide opportunities to play."},
    {250, "If you suspect the late position raise is a steal, you're strong enough to defend. Also, if you can take the pot here it will keep you from having to play the hand out of position after the flop. Try a reraise of 2-3x's the size of the original raise."},
    {260, "You have the button and the late position raise could be a steal, but you're not strong enough to safely resist, particularly with the blinds yet to act behind you. If it is a steal, who pays you off for gambling when you flop big? Recommend fold."},
    {300, "You would prefer to get it all-in as the raiser, but this hand is strong enough to chance it now, before getting yourself blinded off."},
    {320, "Good position and reasonable pot odds, but you have limper(s) yet to act on the raise behind you, and just as important, this hand should fear DOMINATION by the EARLY raiser."},
    {365, "A fragile Suited Ace should be folded against most raises unless you have enough raise callers to give you the 'implied' odds needed to go for the Flush Draw. You have the option here. Risky, but not crazy."},
    {400, "You're holding a vulnerable hand and facing a raise with one or more callers, indicating they too have a hand worth seeing a flop. With feint pot odds (for this hand), it's an easy fold."},
    {535, "You may feel strong, but ... the opening raise was large, it has already been called, you have weak position, you may already be DOMINATED by the EARLY raiser, and one or more limpers are yet to act on the raise behind you. ALL BAD!"},
    {690, "Nice hand, but you have bad position, and you may already be DOMINATED by the EARLY raiser. Tough laydown, but recommend fold."},
    {770, "Check. Rarely attack-raise the limper(s) with inferior hands. Where experienced players might get away with pounding the limpers, for novices, this can be very dangerous and costly with a vulnerable holding. Better to see a free flop."},
    {795, "This hand is strong enough to attack-raise the limper(s), shutting out the BB, and perhaps saving you from having to play the rest of the hand from bad position. Try raising ~5xbb, but beware the EARLY limper(s)."},
    {825, "Insufficient pot odds, and first to act after the flop. Easy fold."},
    {870, "Not only are there players still to act behind you, but the pot odds should not even make it tempting. Why risk even one bet for such a dismal return, when so many bad things can happen even before the flop?"},
    {890, "This is the time to play your weak Suited Ace! You have good pot odds, and you have good position, meaning you may get a chance to bluff even if you miss your flop. Recommend quietly limping so you don't make any splash."},
    {955, "Wait for a better spot."},
    {1010, "If the BB is tough then 1) Make a weak raise to simulate a steal, or 2) Make a large raise and hope he finds a hand, or 3) Treat your big pair as a small pair and limp to hit a Set (not to trap). Risky, but occasionally rewarding."},
    {1060, "Trouble hand. You're out of position, and you have EARLY position limper(s), making it possible you're already DOMINATED. These hands can occasionally flop big, but they are very risky for novices to play under these conditions."},
    {1080, "Ruthlessly attack the BB under these conditions. Raise all-in with any decent hand and challenge him/her to play back at you. If the hand looks 'decent' to you, the math is likely behind you."},
    {1090, "Opportunity for a pure steal attempt even if the BB is not normally tight. A solid player can't call your raise without a reasonable hand (very aggressive players or maniacs are the exceptions). Take it!"},
    {1125, "You're in steal territory, but with a good hand. Once play reaches the Cutoff Seat (one over from the button), it's time to think about attacking the blinds. Your hand is strong enough to do just that. From here, raise 3-4xbb."},
    {1170, "Toss it."},
    {1171, "Garbage."},
    {1185, "Huge hand, but being the first to enter the pot you risk scaring everyone away. Your goal is to get as much money in as possible before the flop, and that starts with an everyday-looking raise. Limp only rarely, it often backfires."},
    {1250, "Without more favorable pot odds this hand is too weak to open here."},
    {1265, "Either make a small defensive raise, or limp and call a standard raise which has one or more callers (implied odds). If raised and reraised behind you let it go (you will be caught in middle)."},
    {1375, "This is where suited-connectors come into their own! You have good pot odds and strong enough position that you may be able to bluff if you miss your flop. Recommend quietly limping, as a reraise would force you off the hand."},
    {1500, "Playable hand. Enter with a raise to appear aggressive, win hands on the spot (important when the blinds are large), to take the betting lead (resulting in free cards), and to back down overly aggressive players. All good."},
    {1625, "You're likely facing a steal. Make your reraise the same as every other defense of your blind. If called, that raise size will now be associated with a strong hand. If he folds, you could've been defending with any two cards (in his mind)."},
    {1655, "The raise is larger than necessary for a common steal. Ask yourself why? Your hand appears strong, but there is major concern here. Running into any lower pair is a coin toss, running into AK would be devastating. Tough laydown, but ..."},
    {1675, "Push'em all-in."},
    {1680, "Check and take out the all-in player(s) with any two cards."},
    {1700, "When holding a playable hand in reasonable position and facing a passive climate, become the aggressor. Raise 4-6xbb to take the betting lead, fold out competing (and DOMINATING) hands, and if you're lucky win it right here."},
    {1755, "Between your strong position and multiple passive callers, the strongest play you can make here is to move all-in and take the pot right now. At a minimum, reraise large enough to reduce the opposition."},
    {1780, "You're holding garbage, why even click for advice? Particularly when facing multiple raisers."},
    {1820, "Okay, regardless of pot odds there are reasons not to chase this vulnerable hand. Can you see the problems? You're out of position, and the EARLY position raiser (or any raise caller) is likely to have you DOMINATED. Don't do it!"},
    {1920, "Smalls pairs are normally very difficult to play, but here you have good pot odds, and at least one caller of the raise. This presents an excellent opportunity to go for your Set, but be wary of any reraise behind you."},
    {2035, "This is your moment. Try to get all of your chips in the pot preflop without being too impatient. If the bets are large, push all-in, you're almost certainly up against another big pair (hopefully KK)."},
    {2045, "The second raise was your warning, the third was your signal to quit the hand. Your QQ is almost certainly beaten here. Learn to recognize those times when you're beat, and it will keep you from losing a lot of money. This is one of them."},
    {2060, "There's nothing to think about. The third raise made anything short of KK unplayable."},
    {2100, "Your first consideration anytime someone puts in an oversized opening raise should be 'Can I be DOMINATED?' If the answer is yes, as you have here, then toss your cards, no matter how good you feel about them."},
    {2190, "Oversized raises should be viewed with suspicion, as they are often traps set by tricky players who are testing your curiosity. Generally, only get involved with large, made hands, perhaps QQ-AA, and always reraise."},
    {2500, "Playable (2500)"},
};
// clang-format on

}  // namespace velmora::testing
