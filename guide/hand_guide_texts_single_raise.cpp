// Advice texts 200 to 739: all-ins, steals and a single raise, with or without callers and limpers.
// One entry per text number. A range of numbers holds alternative wordings of one piece of
// advice; its comment gives the verdict the advisors show with it and the situation.
#include "guide/hand_guide_text_entries.h"

namespace velmora {

namespace {

// clang-format off
constexpr HandGuideTextEntry kEntries[] = {
    // 200-202, Optional: all-in by a desperate short stack, your hand strong enough to challenge; consider a raise to shut out the blinds
    {200, "The all-in by {raiser} is the move of a desperate shortstack, and your hand is strong enough to challenge it. Consider a raise to shut out the blinds."},
    {201, "{raiser} is pushing out of desperation, and your hand is good enough to take him on. Think about raising to shut the blinds out of the pot."},
    {202, "{raiser} is shortstacked and desperate. You have a hand that can challenge the all-in. A raise to keep the blinds out is worth considering."},
    // 203, shown by no advisor
    {203, "{raiser} went all-in as a desperate shortstack. Your hand can call, but the blinds are yet to act behind you. A large raise to shut them out is risky, but effective."},
    // 205-207, Optional: all-in by a desperate short stack; call if the big blind stays out, a raise would shut the big blind out
    {205, "A desperate all-in by {raiser}. You can call if the BB stays out of it, but a raise would shut the BB out and keep this heads-up."},
    {206, "The shortstack, {raiser}, is desperate. Call if you expect the BB to stay out. A raise is the way to make sure he does."},
    {207, "{raiser} is all-in out of desperation. If the BB stays out a call is fine, and a raise will shut the BB out for good."},
    // 210-212, Optional: all-in by a desperate short stack, nobody left to act behind; call
    {210, "{raiser} is making the desperate move of a shortstack, and you have a hand that could hurt him. With no other players yet to act behind you, and no concern for postflop position, a call is in order."},
    {211, "{raiser} has shoved all-in as a desperate shortstack, and nobody is left to act behind you. Your hand can hurt him. Make the call."},
    {212, "Nobody is left to act behind you, and the all-in by {raiser} smells of desperation. You have enough hand. Call."},
    // 215-217, Redlight: all-in by a desperate short stack, your hand could hurt him, but several players still to act behind you; fold unless the table is very tight
    {215, "The all-in by {raiser} is a desperate move and you have a hand that can hurt him. The problem is, the {players behind} players yet to act behind you (who are getting odds). Unless the table is very tight, lay this one down."},
    {216, "The all-in by {raiser} is desperate, and your hand could hurt him, but several players are still to act behind you with odds to join in. Lay it down unless the table is very tight."},
    {217, "The shortstack, {raiser}, has pushed all-in out of desperation and your hand can do him damage. Trouble is, there are {players behind} players yet to act behind you. Unless the table is very tight, fold."},
    // 220-229, Optional: in the big blind facing a small-blind raise, likely a steal, you have position and a decent hand; call, or reraise 2-3 times the raise against a habitual thief
    {220, "The SB's raise may be a steal attempt, especially if it happens often. You have position and a decent hand to defend. Passively call if you wish, but if it becomes a tradition reraise 2-3x's the original raise to properly defend."},
    {221, "The SB raise by {raiser} looks like a steal. You have position and a decent hand. Call if you like, but if it becomes a habit, reraise 2-3x's the raise."},
    {222, "The raise from {raiser} in the SB is likely a steal. With position and a decent hand, call, or reraise 2-3x's the raise if he's a habitual thief."},
    {223, "A raise from the SB into your BB is usually a steal. You have position and a decent hand. Call, or against a repeat offender reraise 2-3x's the raise."},
    {224, "SB raises are often steals. You're in the BB with a decent hand and position. Just call, or reraise 2-3x's the raise if this keeps happening."},
    {225, "The raise from the SB by {raiser} is a classic steal. You have a decent hand and position. Call, or make a reraise of 2-3x's the raise against a habitual thief."},
    {226, "The SB's raise smells of a steal. Your hand is decent and you'll have position. Call passively, or reraise 2-3x's the original raise if he's making it a habit."},
    {227, "You're in the BB, the SB has raised, and it's probably a steal. Your decent hand and position let you call, or reraise 2-3x's the raise to stop a habitual thief."},
    {228, "A SB steal attempt against your BB. Defend with your decent hand. Call with position, or reraise 2-3x's the raise if he does this often."},
    {229, "It's likely the SB is trying to steal your blind. Position and a decent hand are on your side. Call, or if he does it regularly, reraise 2-3x's the raise."},
    // 230-239, Redlight: small-blind raise, likely a steal, your holding too weak; fold and wait for a hand to defend with
    {230, "The Small Blind's raise could be a steal, but resistance is not recommended here with such a weak holding. Be patient and pop him/her back hard when you're armed with the proper weapons."},
    {231, "The SB's raise is likely a steal, but your holding is too weak to fight back. Fold, and wait for a hand to defend with."},
    {232, "An SB raise is often a steal, but you need something to defend with. This isn't it. Fold and wait."},
    {233, "Yes, the SB may be stealing. No, this hand won't stop him. Fold, and be ready to strike back with a real hand."},
    {234, "Your holding is too weak to resist the SB's raise, steal or not. Let it go this time and wait for ammunition."},
    {235, "Even if the SB is stealing, defending with a hand this weak only costs you more. Fold and wait for a better hand."},
    {236, "Don't take the bait. The SB raise could be a steal, but your hand can't defend the blind. Fold."},
    {237, "The SB is probably stealing, but you have nothing to fight with. Fold and punish him later with a real hand."},
    {238, "Your cards are too weak to resist even a likely steal from the SB. Fold now. Your turn will come."},
    {239, "The SB, {raiser}, may well be stealing, but this weak holding is no weapon. Fold, and pop him back when you have one."},
    // 240-249, Optional: late-position (cutoff) raise, possible steal, you have position and a decent hand; call, or reraise 2-3 times the raise
    {240, "The Cutoff raise may be a steal attempt aimed at the blinds. If the raiser is making this a habit, reraise often with your quality hands, otherwise he/she is stepping all over your bona-fide opportunities to play."},
    {241, "The Cutoff raise by {raiser} may be a steal aimed at the blinds. You have position and a decent hand. Call, or reraise 2-3x's the raise."},
    {242, "The late raise by {raiser} is possibly a steal. You have position and a decent hand. Call, or reraise 2-3x's the original raise."},
    {243, "A Cutoff raise is often a steal. With position and a decent hand, call, or reraise 2-3x's the raise to show you won't be pushed around."},
    {244, "The late position raise could be a steal. Your hand is decent and you have position. A call is fine, and a reraise of 2-3x's the raise is better against a habitual stealer."},
    {245, "That Cutoff raise may be aimed at the blinds. You have a decent hand and position on the raiser. Call, or reraise 2-3x's the raise."},
    {246, "The raise from {raiser} comes from the Cutoff, a typical steal seat. You have position and a decent hand. Call, or reraise 2-3x's the raise."},
    {247, "A late position raise, possibly a steal. You have the position and the hand to defend. Call, or reraise 2-3x's the raise."},
    {248, "Late position raises like this one from {raiser} are often steals. Your position and decent hand let you call, or reraise 2-3x's his raise."},
    {249, "Suspect a steal from {raiser}? You have position and a decent hand. Call or reraise 2-3x's the raise."},
    // 250-255, Optional: late-position raise, possible steal, you will be out of position after the flop but strong enough; reraise 2-3 times the raise
    {250, "If you suspect the late position raise is a steal, you're strong enough to defend. Also, if you can take the pot here it will keep you from having to play the hand out of position after the flop. Try a reraise of 2-3x's the size of the original raise."},
    {251, "The late position raise may be a steal. You'll be out of position after the flop, but you're strong enough to fight back. Reraise 2-3x's the raise."},
    {252, "A probable steal from late position. Out of position after the flop, you'd rather win it now. Reraise 2-3x's the original raise."},
    {253, "You're strong enough to stand up to a possible steal, but you'll be out of position. Reraise 2-3x's the raise and try to take it right here."},
    {254, "If the late raiser is stealing, punish him. A reraise of 2-3x's the raise can win the pot now and spare you playing out of position."},
    {255, "Possible steal from late position, and your hand is strong enough to defend. Being out of position after the flop, reraise 2-3x's the raise."},
    // 260-268, Redlight (suited 260-268, offsuit 260-265): late-position raise, possible steal, you have the button but too weak with the blinds behind; fold
    {260, "You have the button and the late position raise could be a steal, but you're not strong enough to safely resist, particularly with the blinds yet to act behind you. If it is a steal, who pays you off for gambling when you flop big? Recommend fold."},
    {261, "You have the button, and the late position raise may be a steal, but your hand is too weak to resist with the blinds still to act behind you. Fold."},
    {262, "The late raise could be a steal, but with the blinds behind you and a weak hand, the button doesn't help much. Fold."},
    {263, "Even with the button, this hand is too weak to take on a possible steal with both blinds still to act behind you. Let it go."},
    {264, "A possible steal from late position, but you're too weak to fight, and the blinds still act behind you. Fold."},
    {265, "Button or not, a weak hand against a late position raise with the blinds behind is a losing play. Fold."},
    {266, "The late raise may be a steal, but calling with this weak hand invites the blinds to squeeze you. Fold, even on the button."},
    {267, "You have the button, but the blinds are behind you and your hand is too weak to defend against a late position raise. Fold."},
    {268, "Resisting a possible steal with a weak hand and the blinds behind you costs more than it earns. Recommend fold."},
    // 270-275, Redlight: late-position raise, possible steal, vulnerable hand, out of position with the big blind behind; fold
    {270, "The late position raise may be a steal attempt, but your hand is vulnerable, you'll be out of position after the flop, and {big blind} is yet to act behind you. All things bad ... toss it."},
    {271, "The late position raise may be a steal, but your hand is vulnerable, you'll be out of position after the flop, and the BB is still to act. Fold."},
    {272, "A possible steal from late position, but with a vulnerable hand, bad position after the flop and {big blind} still to act behind you, toss it."},
    {273, "Vulnerable hand, out of position after the flop, and the BB is yet to act. Even if it's a steal, fold."},
    {274, "The late raiser may be stealing, but with the BB still behind you and bad position for the rest of the hand, this vulnerable hand must go. Fold."},
    {275, "A late position raise, perhaps a steal. Your hand is vulnerable, your position will be poor, and the BB still acts. All bad. Fold."},
    // 280-285, Optional: small raise, a passive steal or a trap; defend only aggressively, play the player
    {280, "The small raise by {raiser} is either a passive steal or a trap. Defend only aggressively, and play the player."},
    {281, "{raiser} made a small raise. It's a passive steal or a trap. If you defend, do it aggressively. Play the player."},
    {282, "A small raise like the one from {raiser} is either a timid steal or a trap. Defend aggressively or not at all, and play the player."},
    {283, "Small raises are passive steals or traps. If you get involved, do it aggressively. Know your opponent."},
    {284, "This small raise could be a lazy steal or a trap. Defend only with aggression, and base your play on the player."},
    {285, "A small raise means a passive steal or a trap. Play the player, and if you defend, do it aggressively."},
    // 290-295, Redlight: late-position raise, possible steal, weak holding and bad position; fold
    {290, "The late position raise by {raiser} may be a steal, but your holding is weak and your position bad. Fold."},
    {291, "A possible steal from late position, but a weak holding in bad position is no defense. Fold."},
    {292, "The late raise may be a steal, but your hand is weak and your position is bad. Let it go."},
    {293, "Perhaps {raiser} is stealing from late position, but with weak cards and bad position, you can't fight. Fold."},
    {294, "Weak holding, bad position, and a late raise that may or may not be a steal. Fold."},
    {295, "Even if {raiser} is stealing from late position, your hand and position are too weak to resist. Fold."},
    // 300, Optional: short stack after another player opened; you would prefer to raise all-in yourself, but strong enough to push now
    {300, "You would prefer to get it all-in as the raiser, but this hand is strong enough to chance it now, before getting yourself blinded off."},
    // 305, Redlight: short stack after another player opened; too weak to push, patience
    {305, "Your stack is short, and another player has already opened. This hand is too weak to push. Patience."},
    // 310, Optional: short stack after another player opened; strong enough to push now for a larger reward
    {310, "You're short-stacked after another player opened, but this hand is strong enough to push now for a larger reward."},
    // 315-319, Redlight: short stack after another player opened; you need a stronger hand to push, patience
    {315, "Another player has opened and your stack is short. You need a stronger hand to push. Patience."},
    {316, "Short-stacked after an open, you want a stronger hand to push with. Be patient and fold this one."},
    {317, "With another player already in and a short stack, this hand isn't strong enough to push. Wait."},
    {318, "Patience. A short stack facing an opener needs a stronger hand than this to push."},
    {319, "You're short, but pushing into an opener needs a better hand than this. Be patient and fold."},
    // 320-322, Redlight: good position and pot odds, limpers still to act on the raise, the EARLY raiser may dominate; fold
    {320, "Good position and reasonable pot odds, but you have limper(s) yet to act on the raise behind you, and just as important, this hand should fear DOMINATION by the EARLY raiser."},
    {321, "Your position and pot odds are good, but limpers are still to act on the raise behind you, and the EARLY raiser may have you DOMINATED. Fold."},
    {322, "Good position, good odds, but an EARLY raiser who may DOMINATE you and limpers still to act on the raise. Fold."},
    // 325-329, Redlight: pot odds tempting, weak position, limpers still to act on the raise, the EARLY raiser may dominate; fold
    {325, "The pot odds are tempting, but your position is weak, limpers still act on the raise, and the EARLY raiser may DOMINATE you. Fold."},
    {326, "Tempting pot odds, but weak position, limpers behind you yet to act on the raise, and an EARLY raiser who may have you DOMINATED. Fold."},
    {327, "Don't let the pot odds tempt you. Weak position, limpers still to act, and the EARLY raiser may DOMINATE your hand. Fold."},
    {328, "An EARLY raiser may have you DOMINATED, limpers still have to act on the raise, and your position is weak. The pot odds aren't enough. Fold."},
    {329, "Weak position and limpers still to act on the raise, against an EARLY raiser who may DOMINATE you. Tempting odds or not, fold."},
    // 330-331, Redlight (suited 330-331, offsuit 330): pot odds nice, limpers still to act behind, the raise already called; fold
    {330, "Nice pot odds, but there are limpers yet to act behind you, and the raise has already been called. Fold."},
    {331, "The pot odds look nice, but the raise has been called and limpers still act behind you. Fold."},
    // 335-337, Redlight: good position and pot odds, limpers still to act on the raise (reraise danger); fold a vulnerable holding
    {335, "Good position and pot odds, but limpers are still to act on the raise, and any of them could reraise. Fold this vulnerable holding."},
    {336, "Your position and odds are good, but the limpers behind you could reraise. A vulnerable holding should be folded here."},
    {337, "Limpers still to act on the raise bring the danger of a reraise. Even with good position and odds, fold your vulnerable holding."},
    // 340-343, Redlight: favourable pot odds but weak position and limpers still to act on the raise; fold
    {340, "Favourable pot odds, but your position is weak and limpers are still to act on the raise. Fold."},
    {341, "The pot odds favour you, but weak position and limpers still to act behind you make this a fold."},
    {342, "Limpers still to act on the raise and weak position outweigh the favourable pot odds. Fold."},
    {343, "Don't be fooled by the favourable odds. Weak position and limpers behind you spell trouble. Fold."},
    // 345-346, Redlight: bad pot odds, EARLY limpers still to act, the EARLY raiser may dominate; get out
    {345, "Bad pot odds, EARLY limpers still to act, and the EARLY raiser may DOMINATE you. Get out."},
    {346, "The odds are bad, the EARLY raiser may have you DOMINATED, and EARLY limpers are still to act. Get out now."},
    // 350, Redlight: bad pot odds, limpers still to act, the raise already called; run
    {350, "Bad pot odds, limpers still to act, and the raise already called. Run."},
    // 355, Optional: dubious pot odds, limpers still to act, but you have the button; aggressive players may see a flop, solid players fold
    {355, "The pot odds are dubious and limpers still act behind you, but you have the button. Aggressive players may see a flop. Solid players fold."},
    // 360-364, Redlight: insufficient pot odds and limpers still to act on the raise; fold
    {360, "Insufficient pot odds and limpers still to act on the raise. Fold."},
    {361, "The pot odds are not enough, and limpers still have to act on the raise. Fold."},
    {362, "With limpers yet to act on the raise and insufficient odds, there's no reason to play. Fold."},
    {363, "Insufficient odds. Limpers behind you could make this worse. Fold."},
    {364, "Limpers still to act on the raise and not enough pot odds. Easy fold."},
    // 365-369, Optional (suited): weak suited ace facing a raise with callers, implied odds for the flush draw; risky but possible, check and call if the ace pairs
    {365, "A fragile Suited Ace should be folded against most raises unless you have enough raise callers to give you the 'implied' odds needed to go for the Flush Draw. You have the option here. Risky, but not crazy."},
    {366, "A weak Suited Ace facing a raise with callers. The callers give you implied odds for the Flush Draw. Risky but possible. If the Ace pairs, check and call."},
    {367, "The raise has callers, which gives your weak Suited Ace implied odds for a Flush Draw. It's risky, but you have the option. Check and call if you pair your Ace."},
    {368, "With callers in the pot, your weak Suited Ace has the implied odds to chase a Flush. Risky, but not crazy. If the Ace pairs, check and call."},
    {369, "You can take a risk with your weak Suited Ace here. The raise callers give you implied odds for the Flush Draw. If you pair the Ace, play check and call."},
    // 370-374, Redlight (suited): weak suited ace facing a raise already called, insufficient pot odds; fold
    {370, "Your weak Suited Ace faces a raise that's already been called, and the pot odds are insufficient. Fold."},
    {371, "A weak Suited Ace against a called raise with insufficient pot odds. Fold."},
    {372, "The raise by {raiser} has been called and your pot odds are insufficient. Fold your weak Suited Ace."},
    {373, "The raise has a caller, your pot odds are insufficient, and your Suited Ace is weak. Fold."},
    {374, "Insufficient pot odds and a called raise. Don't chase with a weak Suited Ace. Fold."},
    // 375-377, Greenlight (offsuit): small pair facing a raise with one or more raise callers, implied odds; see the flop
    {375, "Your small pair faces a raise with one or more callers, giving you implied odds. See the flop."},
    {376, "With callers on the raise, your small pair has the implied odds to go for a Set. See the flop."},
    {377, "The raise has callers, so a small pair has implied odds. See the flop and hope for a Set."},
    // 380-382, Greenlight (offsuit): low pair facing a raise with at least one caller; acceptable to see a flop, slow down on a miss
    {380, "Your low pair faces a raise with at least one caller. It's acceptable to see a flop, but slow down if you miss."},
    {381, "With at least one caller on the raise, a low pair can see a flop. Slow down if you miss."},
    {382, "A raise with a caller gives your low pair a reason to see the flop. If you miss your Set, slow down."},
    // 385-387, Optional: in the blinds with a weak hand, the callers of the raise give sufficient odds; call if you wish
    {385, "You're in the blinds with a weak hand, but the callers of the raise give you sufficient odds. Call if you wish."},
    {386, "A weak hand in the blinds, but the raise callers give you sufficient pot odds. Call if you like."},
    {387, "The raise callers have built the pot enough to give your weak blind hand the odds. Call if you wish."},
    // 390-394, Redlight: in the blinds, insufficient pot odds against a raise with callers; fold
    {390, "In the blinds with insufficient pot odds against a raise with callers. Fold."},
    {391, "The raise has callers, but your blind hand lacks the pot odds. Fold."},
    {392, "Insufficient pot odds in the blinds against a raise and callers. Fold."},
    {393, "Your blind is in, but the pot odds aren't enough against a raise with callers. Fold."},
    {394, "A raise with callers and insufficient odds for your blind hand. Fold."},
    // 395-397, Redlight: decent pot odds but a frail hand against a raise and callers; fold
    {395, "Decent pot odds, but your hand is frail against a raise and callers. Fold."},
    {396, "The pot odds are decent, but a frail hand against a raise and callers is asking for trouble. Fold."},
    {397, "A raise and callers against your frail hand. The decent odds don't change that. Fold."},
    // 400-409, Redlight: vulnerable hand against a raise with one or more callers, faint pot odds; easy fold
    {400, "You're holding a vulnerable hand and facing a raise with one or more callers, indicating they too have a hand worth seeing a flop. With feint pot odds (for this hand), it's an easy fold."},
    {401, "The raise by {raiser} has one or more callers, all of whom have a hand worth a flop. Your hand is vulnerable and your pot odds faint. Easy fold."},
    {402, "Facing a raise by {raiser} and callers with a vulnerable hand and faint pot odds, fold."},
    {403, "The raise by {raiser} got callers. Your hand is vulnerable and the pot odds are faint. Easy fold."},
    {404, "You're facing a raise by {raiser} with callers. With a vulnerable hand and faint odds, it's an easy fold."},
    {405, "A raise with one or more callers means several hands are worth a flop. Yours is vulnerable and the pot odds faint. Easy fold."},
    {406, "Against the raise by {raiser} and its callers, your vulnerable hand has faint odds. Fold."},
    {407, "The callers of {raiser}'s raise like their hands. Yours is vulnerable and the pot odds faint. Fold."},
    {408, "A raise from {raiser}, and it was called. A vulnerable hand with faint pot odds should be folded."},
    {409, "Easy fold. A raise from {raiser}, callers, faint pot odds and a vulnerable hand."},
    // 410, Redlight: good position and pot odds, but the EARLY raiser may dominate; recommend against
    {410, "Your position and pot odds are good, but the EARLY raiser may have you DOMINATED. Recommend against playing."},
    // 415, Redlight: weak position, pot odds only for aggressive players, the EARLY raiser may dominate; recommend against
    {415, "Weak position, and the pot odds are only enough for aggressive players. The EARLY raiser may DOMINATE you. Recommend against playing."},
    // 420-421, Optional: hand too weak for a raise normally, but good position and pot odds; an aggressive player may call and take it on the flop
    {420, "Normally this hand is too weak for a raise, but you have good position and pot odds. An aggressive player may call and take it on the flop."},
    {421, "Too weak to call a raise normally, but your position and the pot odds give an aggressive player the option to call and take it away on the flop."},
    // 425, Redlight: weak position, pot odds could justify it for very aggressive players
    {425, "Weak position. The pot odds could justify a call only for very aggressive players. Everyone else should fold."},
    // 430-432, Redlight: good position but weak pot odds, the EARLY raiser may dominate; fold
    {430, "Good position, but weak pot odds, and the EARLY raiser may DOMINATE you. Fold."},
    {431, "Your position is good, but the odds are weak and {raiser}, an EARLY raiser, may have you DOMINATED. Fold."},
    {432, "{raiser} raised from EARLY position and may DOMINATE you. Your position is good but the pot odds weak. Fold."},
    // 435-437, Redlight: insufficient pot odds, bad position, the EARLY raiser may dominate; easy fold
    {435, "Insufficient pot odds, bad position, and the EARLY raiser may DOMINATE you. Easy fold."},
    {436, "The EARLY raise by {raiser} may have you DOMINATED. Insufficient odds and bad position. Easy fold."},
    {437, "Bad position, insufficient pot odds, and an EARLY raise from {raiser} that may DOMINATE your hand. Easy fold."},
    // 440-441, Redlight: the button, but a vulnerable hand and dubious pot odds in a raised pot; novices fold
    {440, "You have the button, but a vulnerable hand and dubious pot odds in a raised pot. Novices should fold."},
    {441, "The button helps, but not enough. Dubious pot odds and a vulnerable hand in a raised pot. Novices, fold."},
    // 445-449, Redlight: dubious pot odds and fragile position against a raise; fold
    {445, "Dubious pot odds and fragile position against a raise. Fold."},
    {446, "Your position is fragile and the pot odds dubious against the raise. Fold."},
    {447, "Against a raise, dubious odds and fragile position make this a fold."},
    {448, "Fragile position and dubious odds. The raise has priced you out. Fold."},
    {449, "The raise leaves you with dubious odds from a fragile position. Fold."},
    // 450-456, Optional: short stack with a strong hand, the raiser may already dominate you; push all-in anyway
    {450, "{raiser} may already have you DOMINATED, but your stack is short and your hand is strong. Push all-in anyway."},
    {451, "The raiser, {raiser}, may already DOMINATE your hand. With a short stack and a hand this strong, you can't wait. Push all-in anyway."},
    {452, "You're short on chips with a strong hand. The raise by {raiser} may mean you're DOMINATED, but it's a risk worth taking. Push all-in."},
    {453, "There's a chance {raiser} has you DOMINATED, but a short stack can't afford to fold a strong hand. Push all-in anyway."},
    {454, "Against the raise by {raiser}, your strong hand may be DOMINATED. Your short stack says push all-in anyway."},
    {455, "{raiser} may hold a hand that DOMINATES yours, but you're shortstacked with a strong hand. Push all-in regardless."},
    {456, "Your hand is strong and your stack is short. Even if {raiser} has you DOMINATED, this is your spot. Push all-in anyway."},
    // 460-466, Greenlight: short stack with a strong hand facing a single raise; push all-in
    {460, "Short stack, strong hand, a single raise in front. Push all-in!"},
    {461, "Your stack is short and your hand is strong. Against a single raise, push all-in."},
    {462, "A single raise is no obstacle for a short stack holding a hand this strong. Push all-in!"},
    {463, "With a short stack, you want to get your chips in with a strong hand. Here it is. Push all-in over the raise."},
    {464, "Strong hand, short stack, one raise. That's the formula for pushing. All-in!"},
    {465, "The single raise from {raiser} is no problem. Your stack is short and your hand is strong. Push all-in."},
    {466, "Against the raise by {raiser}, a short stack with a strong hand should push. All-in!"},
    // 470-474, Greenlight: short stack with a big hand and a raiser in front; push all-in
    {470, "A big hand, a short stack, and a raiser in front of you. Push all-in!"},
    {471, "The raise by {raiser} is in front of you, your stack is short, and you hold a big hand. Push all-in."},
    {472, "With a big hand and a short stack, the raise by {raiser} is welcome. Push all-in!"},
    {473, "Short on chips with a big hand, facing a raiser. Push all-in and let him decide."},
    {474, "The raiser has given you a target. Your big hand and short stack say push all-in."},
    // 475-477, Optional: large opening raise (likely a medium or large pair) against an ace-high hand, the raiser can break you; is a coin toss worth it
    {475, "A large opening raise usually means a medium or large pair, and your ace-high hand would be a coin toss at best. The raiser can break you. Is a coin toss worth it?"},
    {476, "The large opening raise by {raiser} likely means a medium or large pair. With ace-high, you're flipping a coin, and he can break you. Is it worth it?"},
    {477, "The large opening raise from {raiser} suggests a medium or large pair, and he has enough chips to break you. Your ace-high hand is a coin toss. Worth the risk?"},
    // 480-482, Greenlight: strong hand, the raiser can bust you; caution until you make a hand, aggressive and cash players may reraise
    {480, "Your hand is strong, but {raiser} can bust you. Use caution until you make a hand. Aggressive players and cash players may reraise."},
    {481, "Strong hand, but the raiser, {raiser}, has you covered. Go cautiously until you make a hand. Aggressive and cash game players may reraise."},
    {482, "The raise from {raiser} comes from a player who can bust you. Your hand is strong, so play, but with caution until you make a hand. An aggressive or cash game player may reraise here."},
    // 485-487, Optional: large opening raise, the raiser cannot break you; is a coin toss worth the trouble
    {485, "The opening raise is large, but the raiser can't break you. Still, it's likely a coin toss. Is it worth the trouble?"},
    {486, "A large opening raise from {raiser}, who can't break you. You're likely in a coin toss. Worth the trouble?"},
    {487, "The large raise by {raiser} can't break you, but it likely puts you in a coin toss. Is that worth the trouble?"},
    // 490-492, Greenlight: strong hand, the raiser cannot bust you; caution until you make a hand, reraise at a passive table
    {490, "Your hand is strong and {raiser} can't bust you. Use caution until you make a hand, and at a passive table, reraise."},
    {491, "Strong hand, and the raise from {raiser} can't bust you. Be careful until you make a hand. Reraise if the table is passive."},
    {492, "You hold a strong hand, and {raiser} doesn't have the chips to bust you. Caution until you hit, but reraise at a passive table."},
    // 495-498, Greenlight (offsuit): a monster hand facing one raiser who shows strength; put in the largest reraise he will call
    {495, "You hold a monster, and one raiser is showing strength. Put in the largest reraise he'll call."},
    {496, "A single raiser is showing strength, and you have a monster. Reraise as much as you think he'll call."},
    {497, "{raiser} is showing strength, and you have a monster. Put in the biggest reraise he'll call."},
    {498, "{raiser} raised, and your monster hand is waiting. Make the largest reraise he's likely to call."},
    // 500-502, Optional (offsuit): pocket kings facing a large opening raise, aces unlikely (more likely ace-king or a medium or large pair); reraise
    {500, "Your Kings face a large opening raise from {raiser}. Aces are unlikely. It's more likely AK or a medium or large pair. Reraise."},
    {501, "A large opening raise against your Kings. Aces are unlikely, AK or a medium/large pair much more likely. Reraise."},
    {502, "The large opening raise more likely means AK or a medium or large pair than Aces. With your Kings, reraise."},
    // 505-507, Greenlight (offsuit): pocket kings facing a raise; raise enough to fold out weak aces and watch the raiser's response
    {505, "Your Kings face a raise by {raiser}. Raise enough to fold out weak Aces, and watch how he responds."},
    {506, "Pocket Kings facing a raise. Raise enough to fold out the weak Aces, then watch the raiser's response."},
    {507, "The raise by {raiser} is no threat to your Kings. Reraise enough to chase away weak Aces, and watch the response."},
    // 510-511, Greenlight (offsuit): too short-stacked to back off with a strong pair; get all chips in without chasing the raiser away
    {510, "You're too shortstacked to back off with a strong pair. Get all your chips in, but don't chase the raiser away."},
    {511, "With your stack this short, a strong pair is a hand to go with. Get your chips in without scaring off the raiser."},
    // 515, Optional (offsuit): large opening raise (ace-king or a pair thinning the field); likely best but vulnerable, panic on a king or ace and another large bet
    {515, "A large opening raise, likely AK or a pair trying to thin the field. You're likely best but vulnerable. Panic on a King or Ace on the flop and another large bet."},
    // 520-523, Greenlight (offsuit): pocket queens facing a raise; raise enough to reduce the field to you and the raiser, able to get away if he comes back over the top
    {520, "Your Queens face a raise by {raiser}. Raise enough to reduce the field to the two of you, and be able to get away if he comes back over the top."},
    {521, "Pocket Queens against the raise from {raiser}. Reraise to get it heads-up, but be ready to get away if he comes back over the top."},
    {522, "With Queens facing the raise by {raiser}, raise enough to thin the field to the two of you. If he comes back over the top, you can get away."},
    {523, "The raise from {raiser} lets you isolate with your Queens. Reraise to leave just the two of you, and get away if he comes back over the top."},
    // 525-528, Optional (offsuit): large opening raise against a vulnerable pair; danger, toss it to an overcard on the flop and another large bet
    {525, "A large opening raise against your vulnerable pair. Danger. Toss it to an overcard on the flop and another large bet."},
    {526, "The large opening raise from {raiser} puts your vulnerable pair in danger. Toss it to an overcard on the flop and another large bet."},
    {527, "Your pair is vulnerable against a large opening raise. If an overcard flops and another large bet follows, toss it."},
    {528, "Danger. The large opening raise by {raiser} threatens your vulnerable pair. Let it go to an overcard and another large bet."},
    // 530-534, Greenlight (offsuit): jacks or tens vulnerable to several players; reraise to thin the field to one, beware overcards
    {530, "Jacks or Tens are vulnerable to several players. Reraise to thin the field to one, and beware overcards."},
    {531, "With Jacks or Tens, several opponents are a danger. Reraise over {raiser} to thin the field to one, and watch for overcards."},
    {532, "Your pair is vulnerable to a crowd. Reraise the raise from {raiser} to thin the field to one, and beware of overcards."},
    {533, "Jacks and Tens play best heads-up. Reraise to thin the field to one opponent, and beware the overcards."},
    {534, "Several players in the pot are a threat to your Jacks or Tens. Reraise to cut it to one, and fear overcards."},
    // 535, Redlight: large opening raise already called, weak position, the EARLY raiser may dominate, limpers still to act; all bad
    {535, "You may feel strong, but ... the opening raise was large, it has already been called, you have weak position, you may already be DOMINATED by the EARLY raiser, and one or more limpers are yet to act on the raise behind you. ALL BAD!"},
    // 540, Redlight: large opening raise already called, weak position, limpers still to act; let it go
    {540, "A large opening raise already called, weak position, limpers still to act behind you. Let it go."},
    // 545, Redlight: position, but the large raise is called, limpers still to act, and you may be dominated; caution
    {545, "You have position, but the large raise has been called, limpers are still to act, and you may be DOMINATED. Caution. Fold."},
    // 550, Redlight: position, but the large raise has callers and limpers still to act; very volatile
    {550, "Position is yours, but the large raise has callers and limpers still to act. Very volatile. Fold."},
    // 555, Redlight: large raise with callers, bad position, you may be dominated; go slow
    {555, "A large raise with callers, bad position, and you may be DOMINATED. Go slow. Recommend fold."},
    // 560, Redlight: large raise with callers and weak position; think first
    {560, "A large raise with callers, and you're in weak position. Think first. Recommend fold."},
    // 565, Redlight: position, but a large raise with callers and you may be dominated; caution
    {565, "You have position, but the large raise has callers and you may be DOMINATED. Caution. Fold."},
    // 570, Redlight: position and a good hand, but a large raise with callers showing strength; sense the danger
    {570, "Position and a good hand, but a large raise with callers shows strength. Sense the danger. Fold."},
    // 575, Redlight: large raise, bad position, the EARLY raiser may dominate, limpers still to act; scary
    {575, "A large raise, bad position, an EARLY raiser who may DOMINATE you, and limpers still to act. Scary. Fold."},
    // 580, Redlight: large raise, bad position, limpers still to act (a reraise possible); dangerous
    {580, "A large raise, bad position, and limpers still to act, any of whom may reraise. Dangerous. Fold."},
    // 585, Redlight: good position and hand, but a large raise, the raiser may dominate, limpers still to act
    {585, "Good position and a good hand, but the large raise by {raiser} may mean you're DOMINATED, and limpers are still to act. Fold."},
    // 590-591, Redlight: good position and hand, but a large raise and limpers still to act; are you willing to commit
    {590, "Good position and a good hand, but a large raise and limpers still to act. Are you willing to commit? If not, fold."},
    {591, "Your hand and position are good, but a large raise and limpers behind you could force you to commit everything. Unless you are willing, fold."},
    // 595, Redlight: large raise, bad position, the EARLY raiser may dominate; concern
    {595, "A large raise, bad position, and the EARLY raiser may have you DOMINATED. Concern. Fold."},
    // 600, Redlight: large raise and out of position, vulnerable to a reraise behind; concern
    {600, "A large raise and you're out of position, vulnerable to a reraise behind you. Concern. Fold."},
    // 605, Redlight: good position, but a large raise and the raiser may dominate; caution
    {605, "You have position, but the large raise by {raiser} may mean you're DOMINATED. Caution. Fold."},
    // 610, Optional: good position, large raise; call only if willing to commit against a reraise behind
    {610, "Good position, but a large raise. Call only if you're willing to commit against a reraise behind you."},
    // 615, Redlight: raise already called, bad position, the EARLY raiser may dominate, limpers still to act; all bad
    {615, "The raise is already called, your position is bad, the EARLY raiser may DOMINATE you, and limpers are still to act. All bad. Fold."},
    // 620, Redlight: raise already called, bad position, limpers still to act; volatile
    {620, "The raise has been called, your position is bad, and limpers still act behind you. Volatile. Fold."},
    // 625, Redlight: position, but the raise is called, limpers still to act, you may be dominated; caution
    {625, "You have position, but the raise is called, limpers are still to act, and you may be DOMINATED. Caution. Fold."},
    // 630, Redlight: position, but the raise has callers and limpers still to act (reraise possible); scary
    {630, "Position, but the raise has callers and limpers still to act, with a reraise possible. Scary. Fold."},
    // 635, Redlight: raise with callers, weak position, you may be dominated; go slow if at all
    {635, "The raise has callers, your position is weak, and you may be DOMINATED. Go slow if at all. Recommend fold."},
    // 640, Optional: raise with callers and bad position; if you play, go slowly
    {640, "The raise has callers and your position is bad. If you play, go slowly."},
    // 645, Redlight: position, but the raise has callers and you may be dominated; trouble
    {645, "You have position, but the raise has callers and you may be DOMINATED. Trouble. Fold."},
    // 650-652, Optional: position and a good hand, the raise already called; be cautious
    {650, "Position and a good hand, but the raise is already called. Be cautious."},
    {651, "You have a good hand and position, but someone has already called the raise. Proceed with caution."},
    {652, "A good hand with position against a called raise. Playable, but be cautious."},
    // 655, Redlight: bad position, the EARLY raiser may dominate, limpers still to act; scary
    {655, "Bad position, an EARLY raiser who may DOMINATE you, and limpers still to act. Scary. Fold."},
    // 660, Redlight: bad position, limpers still to act on the raise; maybe too volatile
    {660, "Bad position and limpers still to act on the raise. Maybe too volatile. Recommend fold."},
    // 665, Redlight: good position and hand, but the EARLY raiser may dominate and limpers are still to act
    {665, "Good position and a good hand, but the EARLY raiser may DOMINATE you and limpers are still to act. Recommend fold."},
    // 670-672, Optional (suited 670-672, offsuit 670): good position and hand, limpers still to act on the raise; danger lurks
    {670, "Good position and a good hand, but limpers are still to act on the raise. Danger lurks."},
    {671, "Your hand and position are good, but there are limpers yet to act on the raise. Play, but danger lurks."},
    {672, "Limpers still to act on the raise mean danger lurks, even with your good position and good hand."},
    // 690-694, Redlight: nice hand, bad position, the EARLY raiser may dominate; tough laydown, fold
    {690, "Nice hand, but you have bad position, and you may already be DOMINATED by the EARLY raiser. Tough laydown, but recommend fold."},
    {691, "A nice hand, but bad position, and the EARLY raiser may have you DOMINATED. Tough laydown. Fold."},
    {692, "Your hand looks nice, but you're in bad position and the EARLY raiser may DOMINATE you. Lay it down."},
    {693, "Bad position against an EARLY raiser who may DOMINATE your nice hand. It's a tough laydown, but fold."},
    {694, "Nice cards, bad spot. The EARLY raiser may have you DOMINATED and you're out of position. Tough, but fold."},
    // 695, Optional: good hand out of position, vulnerable to a reraise behind; go very cautiously
    {695, "A good hand, but out of position and vulnerable to a reraise behind you. Go very cautiously."},
    // 700, Redlight: good position, but the EARLY raiser may dominate, odds don't justify it, and the raiser can bust you
    {700, "Good position, but the EARLY raise by {raiser} may DOMINATE you, the odds don't justify it, and he can bust you. Fold."},
    // 705, Optional: good position, but the EARLY raiser may dominate and the pot odds are weak
    {705, "You have good position, but {raiser} raised EARLY and may DOMINATE you, and the pot odds are weak. Play carefully if at all."},
    // 710, Optional: good position and decent odds; the EARLY raiser may dominate and can bust you
    {710, "Good position and decent odds, but the EARLY raiser may DOMINATE you and can bust you. Play with care."},
    // 715, Optional: good position and decent odds; the EARLY raiser may dominate but cannot bust you
    {715, "Good position and decent odds. The EARLY raiser may DOMINATE you, but can't bust you. Playable with care."},
    // 720, Optional: good position, weak odds, the raiser can bust you; if you play, just call
    {720, "Good position, weak odds, and the raiser can bust you. If you play, just call."},
    // 725, Optional: good position, weak odds, you can bust the raiser; consider an isolating reraise
    {725, "Good position and weak odds, but you can bust the raiser. Consider an isolating reraise."},
    // 730, Optional: good hand, position and odds; the raiser has you covered
    {730, "Your hand, position and odds are good, but {raiser} has you covered. Play with that in mind."},
    // 735-736, Optional: strong hand, position and odds; call to let the blinds in or reraise to shut them out
    {735, "A strong hand, position and odds. Call to let the blinds in, or reraise to shut them out."},
    {736, "With a strong hand, position and good odds, you choose. Call and let the blinds in, or reraise and shut them out."},
};
// clang-format on

}  // namespace

std::span<const HandGuideTextEntry> HandGuideTextsSingleRaise() { return kEntries; }

}  // namespace velmora
