// Advice texts 1 to 199: short stacks and two or more raises before the user acts.
// One entry per text number. A range of numbers holds alternative wordings of one piece of
// advice; its comment gives the verdict the advisors show with it and the situation.
#include "guide/hand_guide_text_entries.h"

namespace velmora {

namespace {

// clang-format off
constexpr HandGuideTextEntry kEntries[] = {
    // 1, shown by no advisor
    {1, "Garbage."},
    // 5, Redlight: severe short stack, conditions not yet right; wait before pushing
    {5, "Your stack is severely short, but the conditions are not right for a stand just yet. Hold on a little longer and wait for a better moment before you push."},
    // 10-12, Greenlight: critical short stack, two decent cards found; push all-in
    {10, "You're looking for any two 'decent' cards. You found them, at least giving yourself a worthy chance to build a winning hand."},
    {11, "With your stack this critical you only need two 'decent' cards to make a stand, and this hand qualifies. Push all-in and let the chips fly."},
    {12, "Critically shortstacked, you can't wait for a premium hand. Two decent cards are all you were looking for, and you have them. Push all-in NOW."},
    // 15, Redlight: critical short stack, no antes in play; toss this one, push once the blinds arrive
    {15, "Critically shortstacked, yes, but with no antes in play the blinds are the real clock. Toss this one and push with your next hand once the blinds come around to you."},
    // 20, Optional: critical short stack with antes in play; any two cards, push now
    {20, "On such a critical shortstack and with forced antes in play you're compelled to go with any-two-cards before being blinded down any further. Push all-in right now and close your eyes."},
    // 25-27, Optional: critical short stack with money already in the pot; push, the hand could be worse
    {25, "Your stack is critical and there is already money in the pot worth fighting for. The hand could be a lot worse. Push all-in."},
    {26, "On a critical shortstack with chips already in the pot, this is no time to be picky. You could be holding far worse cards. Push."},
    {27, "There's money in the pot and your stack is nearly gone. The hand isn't pretty, but it could be worse, and waiting only shrinks you further. Push all-in."},
    // 30-32, Optional: critical short stack with money already in the pot; push the rest, make your stand
    {30, "You have money already in the pot and a critically short stack. Don't let those chips go quietly. Push the rest in and make your stand."},
    {31, "With this much of your stack already committed, folding leaves you almost nothing. Make your stand here and push the rest of your chips in."},
    {32, "Critically short, with chips already in the middle. This is the spot to make your stand. Push the remainder all-in."},
    // 35-37, Optional: very short stack facing multiple raises, hand strong enough; make a stand now
    {35, "You're very shortstacked and facing multiple raises, but your hand is strong enough to make a stand. Do it now, before the blinds eat you alive."},
    {36, "Multiple raises are never welcome, but with a stack this short and a hand this good you can't afford to wait. Make your stand right here."},
    {37, "Very short on chips, multiple raisers in front of you, and a hand that can hold its own. This is as good a spot as you'll get. Make your stand NOW."},
    // 40-48, Redlight: badly short-stacked, weak hand, multiple raises; don't rush, toss it and wait
    {40, "Pause a moment, despite being dreadfully shortstacked. Not only is this holding weak, your chances are further diminished facing multiple raises. Toss it."},
    {41, "Being badly shortstacked doesn't mean you must play this hand. It's weak, and multiple raises make it weaker still. Don't rush. Toss it and wait."},
    {42, "Short stack or not, a weak hand against multiple raises is a losing proposition. Be patient, toss it, and wait for a better spot to push."},
    {43, "Your stack is hurting, but so is this hand, and multiple raisers have already shown strength. Don't panic. Let it go and wait."},
    {44, "Desperation is not a strategy. With a weak holding facing multiple raises, your stand would most likely end here. Toss it and wait for better."},
    {45, "Yes, you're badly shortstacked. No, this is not the hand to go broke with against multiple raises. Fold it and wait for a stronger one."},
    {46, "Multiple raisers, a weak hand and a tiny stack. Two out of three are against you. Don't rush into it. Toss it."},
    {47, "A short stack tempts you to gamble, but multiple raises tell you someone holds a real hand. Yours is weak. Muck it and wait patiently."},
    {48, "Badly shortstacked and facing multiple raises with a weak holding? There's no need to hurry. Toss it, and wait for cards worth your last chips."},
    // 50-52, Redlight: short stack with money in the pot, very weak hand, multiple raises; hold out
    {50, "Even with some money in the pot, this very weak hand can't stand up to multiple raises. Hold out for something better with your short stack."},
    {51, "Your short stack has chips in the pot already, but your hand is very weak and multiple raisers are in. Don't throw good money after bad. Hold out."},
    {52, "It stings to give up the chips you've put in, but a very weak hand against multiple raises is no place for a short stack's last stand. Hold out."},
    // 55-57, Redlight: short stack, middling hand, multiple raises (likely a medium or large pair); wait for weaker opposition
    {55, "You're shortstacked and facing multiple raises, which usually means a medium or large pair is out there. Your middling hand won't fare well. Wait for weaker opposition."},
    {56, "Multiple raises in front of you likely mean at least one medium or large pair. With a middling hand and a short stack, wait for a spot with weaker opposition."},
    {57, "Your hand is middling and the raises suggest a medium or large pair. Your short stack can afford to wait a bit. Pick a fight with weaker opposition."},
    // 60-62, Redlight: short stack, very weak hand, multiple raises; toss it
    {60, "Short stack, very weak hand, multiple raises. No contest here. Toss it."},
    {61, "Your stack is short and your hand is very weak, and multiple raises have gone in ahead of you. Toss it."},
    {62, "Multiple raisers and a very weak holding. Your short stack deserves better. Toss it."},
    // 65-67, Redlight (suited): suited ace facing multiple raises with a raiser still to react behind; too risky, fold
    {65, "Your Suited Ace looks pretty, but you're facing multiple raises with a raiser still to react behind you. Too risky. Fold."},
    {66, "Multiple raises and a raiser still able to react behind you. A Suited Ace doesn't hold up here, and you could be caught in the middle. Fold."},
    {67, "Facing multiple raises, with a raiser yet to react behind you, your Suited Ace is likely DOMINATED or squeezed. Too risky, let it go."},
    // 70-74, Optional (offsuit): small or medium pair facing multiple raises, pot odds allow a call for the set; risky, the first raiser still to act
    {70, "Against multiple raises your small/med pair should normally be tossed, but you have pot odds here to make the call. Risky, with the original raiser yet to act, but perhaps worth it if hitting the Set allows you to win a large pot."},
    {71, "Multiple raises usually mean you should toss a small or medium pair, but the pot odds here are good enough to call for the Set. Risky, since the original raiser is still to act."},
    {72, "Your pair is small, the raises are many, but the pot is big enough to justify a call to hit your Set. Be aware the first raiser still acts behind you. Risky."},
    {73, "The pot odds allow a call for the Set with your small/med pair. It's a gamble, because the original raiser may yet come back over the top. If you call, fold quickly on a miss."},
    {74, "Set mining against multiple raises is risky with the first raiser still to act, but the pot is large enough to make it worth considering. Your call."},
    // 75-79, Redlight (offsuit): small or medium pair facing multiple raises, caught between the raisers; fold
    {75, "Facing multiple raises with a small or medium pair, you're caught between the raisers. Too dangerous. Fold."},
    {76, "A small or medium pair has little chance when you're sandwiched between multiple raisers. Fold."},
    {77, "You're caught in the middle of multiple raises with a small/med pair. Any re-raise behind you will cost you dearly. Let it go."},
    {78, "Multiple raises, and you're trapped between the raisers with a small pair. Fold and save your chips."},
    {79, "Your pair is not strong enough to survive multiple raises with a raiser still to act behind you. Fold."},
    // 80-84, Redlight: multiple raises mean big hands, this hand can be dominated, the first raiser still to act; fold
    {80, "Multiple raises mean big hands. Yours can be DOMINATED, and the first raiser still acts behind you. Fold."},
    {81, "When players raise and reraise, they usually hold big cards. Your hand is easily DOMINATED, and the original raiser still has a say. Fold it."},
    {82, "Two or more raises before you act should put you on alert. This hand can easily be DOMINATED, and the first raiser is yet to act. Let it go."},
    {83, "Multiple raises, a hand that's easily DOMINATED, and the original raiser still to act behind you. Nothing good can come of this. Fold."},
    {84, "The chances {raiser} is holding a big hand are high. If it's a pair, you're facing a coin toss (at best). Facing two raisers your hand is also likely already DOMINATED. There's too much risk here, you MUST let it go."},
    // 85-89, Redlight: in the blinds with a weak hand facing multiple raises, odds look sufficient; fold, a reraise behind would be disastrous
    {85, "You're in the blinds with a weak hand, and although the odds look sufficient, you're facing multiple raises. A reraise behind you would be disastrous. Fold."},
    {86, "The pot odds may tempt you to defend your blind, but multiple raises mean real hands, and a reraise behind you would be a disaster. Fold."},
    {87, "Odds look good enough, but a weak hand in the blinds against multiple raises is a trap. A reraise behind you would cost you big. Fold it."},
    {88, "Don't be lured in by the pot odds. In the blinds with a weak hand facing multiple raises, you risk a disastrous reraise. Fold."},
    {89, "Sufficient odds alone don't make a call. With a weak hand in the blinds and multiple raisers, a reraise behind you would be disastrous. Fold."},
    // 90-99, Redlight: in the blinds with a fragile hand, weak odds, multiple raises, bad position after the flop; fold
    {90, "You're in the blinds with a fragile hand, weak odds and multiple raises, and you'll be out of position after the flop. Fold."},
    {91, "Multiple raises, weak pot odds and bad position after the flop. Your fragile blind hand isn't worth defending. Fold."},
    {92, "Defending the blind here is a mistake. Your hand is fragile, the pot odds are weak, and you'll play the rest of the hand out of position. Fold."},
    {93, "Multiple raisers, fragile holding, weak odds. And after the flop you act first. Let the blind go."},
    {94, "Your blind is already in, but don't throw more after it. Fragile hand, weak odds, multiple raises and bad position. Fold."},
    {95, "Out of position after the flop, weak pot odds, facing multiple raises with a fragile hand. There's no reason to play. Fold."},
    {96, "In the blinds, your fragile hand faces multiple raises. The pot odds are weak and your position after the flop is bad. Easy fold."},
    {97, "You'd be first to act on every street against players who have shown real strength. With weak odds and a fragile hand, fold."},
    {98, "Multiple raises into your blind. Fragile hand, weak odds, bad position. Don't defend. Fold."},
    {99, "Blind defense has its place, but not with a fragile hand against multiple raises, weak pot odds and bad position. Toss it."},
    // 100-109, Redlight: a second raise before your turn shows real strength; easy fold
    {100, "While there are games where a particularly loose or aggressive player will make the second preflop raise to intimidate. In typical low stakes games, this is an easy fold. Novices should get out of the way of a second raise with any vulnerable hand."},
    {101, "The second raise, from {raiser}, tells you this is a real hand. Facing a reraise before your turn with a vulnerable hand, fold."},
    {102, "The second raise, by {raiser}, is representing real strength. Multiple raises (preflop) before it is your turn to act should always raise a red flag. Easy fold."},
    {103, "When {raiser} reraises before it's even your turn to act, believe it. This hand is not strong enough. Easy fold."},
    {104, "A second raise before you act almost always signals a big hand. Don't get involved with anything vulnerable. Easy fold."},
    {105, "Two raises ahead of you means real strength is out there. Unless you hold a monster, get out of the way. Fold."},
    {106, "The second raise is a warning sign that few players ignore for long. Your hand can't stand up to it. Easy fold."},
    {107, "The reraise by {raiser} shows real strength. Novices should fold anything vulnerable facing a second raise. Fold."},
    {108, "Preflop reraises in typical games represent big hands. Your hand is not one of them. Easy fold."},
    {109, "Someone raised, and then someone raised again before you could act. That is strength. Easy fold."},
    // 110-112, Greenlight: short stack with a very strong hand despite multiple raises; push all-in
    {110, "You're short on chips, but your hand is very strong, even against multiple raises. Push all-in!"},
    {111, "Multiple raises don't scare you with a hand this strong and a stack this short. Push all-in and make them pay."},
    {112, "A very strong hand and a short stack. Let the multiple raisers come along. Push all-in!"},
    // 115-119, Optional: ace-king type hand facing multiple raises, the first raiser still to act and the last raiser able to bust you; coin toss at best, caution
    {115, "Your AK-type hand faces multiple raises, and {raiser} has enough chips to bust you, with the first raiser still to act. A coin toss at best. Use caution."},
    {116, "Big cards, but multiple raises. {raiser} can bust you, and the original raiser is still to act. You're likely in a coin toss at best. Proceed with caution."},
    {117, "Facing multiple raises, your big-card hand is a coin toss at best, and {raiser} has you covered. The first raiser still acts behind you. Caution."},
    {118, "A hand like AK plays poorly against multiple raises. {raiser} can break you and the first raiser may come back over the top. Caution is the word."},
    {119, "With the first raiser still to act and {raiser} able to bust you, your AK-type hand is a coin toss at best. Go carefully."},
    // 125-127, Optional: strong hand facing multiple raises, the last raiser can break you, the first raiser still to act; caution
    {125, "Your hand is strong, but you face multiple raises, {raiser} can break you, and the first raiser is still to act. Caution."},
    {126, "Strong hand, but multiple raises, with {raiser} able to break you and the original raiser still to act. Caution."},
    {127, "Multiple raises and {raiser} has you covered. The first raiser also acts behind you. Be cautious, even with a strong hand."},
    // 130-132, Optional: large raises and several players in, coin toss at best; the last raiser cannot bust you; caution
    {130, "Large raises and several players in means you're looking at a coin toss at best. At least the last raiser can't bust you. Caution."},
    {131, "Several players are in with large raises, so a coin toss is the best you can hope for. {raiser} can't bust you, but use caution."},
    {132, "{raiser} can't bust you, but with large raises and several players in, you're facing a coin toss at best. Caution."},
    // 135-137, Optional: ace-king facing multiple raises, coin toss at best; playable if no reraise by the first raiser is feared
    {135, "Playable. After multiple raises, your AK may be playing for a coin toss at best (50/50 against a pair lower than Aces/Kings). If you don't fear a reraise by the original raiser, by all means go for it, otherwise ... caution."},
    {136, "Your AK could be playing for a coin toss at best after multiple raises. If you don't fear a reraise by the original raiser, it's playable. Otherwise, caution."},
    {137, "Against multiple raises AK is often a coin toss. It's playable if you don't expect the first raiser to come back over the top."},
    // 140-149, Greenlight (offsuit): multiple raises in front of you, a dream scenario for this hand; reraise to get chips in and leave one opponent, without scaring everyone out
    {140, "Multiple raises in front of you. This is a dream scenario for your hand. Reraise to get chips in and cut it down to one opponent, but don't scare everyone out."},
    {141, "This is the dream scenario for your hand. Multiple raises before you act. Reraise enough to get chips in and leave one opponent, not enough to chase everyone off."},
    {142, "The first raiser and {raiser} have done your work for you. This is your dream scenario. Reraise to get chips in and isolate one opponent, without scaring everyone away."},
    {143, "Multiple raises, capped by {raiser}, in front of your hand. A dream scenario. Reraise to build the pot and leave one opponent in, not zero."},
    {144, "It doesn't get much better than this. Multiple raises, the last from {raiser}. Reraise to get chips in the pot and reduce the field to one, not scare them all out."},
    {145, "With {raiser} reraising in front of you, your hand is in a dream scenario. Reraise again to get money in and leave one opponent, without frightening everyone."},
    {146, "A dream scenario for this hand. Multiple raises ahead of you. Reraise to get chips into the pot and reduce the field to one, but don't chase them all away."},
    {147, "Your hand loves multiple raises. Reraise to get chips in and leave yourself one opponent. Too big a raise will scare everyone out."},
    {148, "Multiple raisers ahead of you, and you hold the hand they fear. Reraise, get chips in, and leave one opponent in the pot."},
    {149, "A dream scenario. Reraise to pull chips in and narrow the field to one player, without scaring everyone out of the pot."},
    // 150-152, Optional (offsuit): pocket kings facing a large reraise, aces feared, the first raiser still to act; caution
    {150, "Your Kings face a large reraise from {raiser}, and the first raiser is still to act. Aces become a real fear here. Proceed with caution."},
    {151, "Pocket Kings facing a large reraise with the first raiser still to act. Aces are a real fear. Caution."},
    {152, "A large reraise against your Kings, with the original raiser still to act behind you, raises the spectre of Aces. Be careful."},
    // 155-157, Greenlight (offsuit): pocket kings facing moderate multiple raises, only aces to fear; get the money in, slow down if raised again
    {155, "Pocket Kings facing moderate multiple raises. Only Aces can hurt you. Get the money in, but slow down if raised again."},
    {156, "Only Aces beat you here. With moderate multiple raises in front of your Kings, get the money in. If raised again, slow down."},
    {157, "Moderate raises and reraises against your Kings. Aces are the only real fear. Get the money in the pot, and slow down only if raised again."},
    // 160, Optional (offsuit): several players already investing big; severe danger, if played toss it to a king or ace on the flop and a large bet
    {160, "Several players are already investing big. Severe danger. If you play, toss it to a King or Ace on the flop and a large bet."},
    // 165, Redlight (offsuit): pocket queens facing multiple raisers and a quiet caller of the second raise; toss them
    {165, "Danger! Facing multiple raisers and at least one player who has quietly called the second raise. Toss your Queens in the muck, quickly! You are in severe danger! Yes, I said toss them!"},
    // 170, Optional (offsuit): hand vulnerable to multiple raises; go slowly unless short-stacked, beware a king or ace on the flop
    {170, "Your hand is vulnerable to multiple raises. Go slowly unless you're shortstacked, and beware a King or Ace on the flop."},
    // 175, Optional (offsuit): several hostile players; consider laying it down, toss it to an overcard and a large bet
    {175, "Several hostile players are in this pot. Consider laying it down. If you play, toss it to an overcard on the flop and a large bet."},
    // 180, Redlight (offsuit): multiple raisers and a smooth caller of the second raise; toss the hand at once
    {180, "Multiple raisers and a smooth caller of the second raise. Toss the hand, right now."},
    // 185, Optional (offsuit): hand very vulnerable to multiple raisers; go slowly unless short-stacked, beware any overcard
    {185, "Your hand is very vulnerable to multiple raisers. Go slowly unless you're shortstacked, and beware any overcard on the flop."},
    // 190, Greenlight: the single word verdict "Playable."
    {190, "Playable."},
};
// clang-format on

}  // namespace

std::span<const HandGuideTextEntry> HandGuideTextsMultipleRaises() { return kEntries; }

}  // namespace velmora
