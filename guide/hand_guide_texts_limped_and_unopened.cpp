// Advice texts 740 to 1264: limpers in front, the small blind, unopened pots and first-in play.
// One entry per text number. A range of numbers holds alternative wordings of one piece of
// advice; its comment gives the verdict the advisors show with it and the situation.
#include "guide/hand_guide_text_entries.h"

namespace velmora {

namespace {

// clang-format off
constexpr HandGuideTextEntry kEntries[] = {
    // 740, Greenlight: short stack, strong enough, limpers showed no strength; push all-in
    {740, "Your stack is short, your hand strong enough, and the limpers have shown no strength. Push all-in."},
    // 745-746, Greenlight: severe short stack in the big blind, very weak hand; push for a bigger pot or check to keep a few chips
    {745, "You're severely shortstacked in the BB with a very weak hand. Push for a bigger pot, or check to keep a few chips."},
    {746, "In the BB on a severe shortstack with a very weak hand, you can push to win a bigger pot, or check and hang on to a few chips."},
    // 750-751, Greenlight (offsuit): powerful hand against limpers; raise just enough to make them pay and to incite a reraise
    {750, "A powerful hand against limpers. Raise just enough to make them pay and to incite a reraise."},
    {751, "With a powerful hand, make the limpers pay. Raise just enough to tempt a reraise."},
    // 755, Greenlight (offsuit): limpers in front; raise to make them pay and cut the field to one opponent
    {755, "Limpers in front of you. Raise to make them pay and cut the field to one opponent."},
    // 760-761, Greenlight: strong hand, no EARLY limpers; attack-raise a little more than the pot
    {760, "A strong hand and no EARLY limpers. Attack-raise a little more than the pot."},
    {761, "No EARLY limpers to fear and a strong hand. Attack-raise slightly more than the size of the pot."},
    // 765-766, Greenlight: strong hand, limpers including EARLY ones; attack-raise (pot size), beware the EARLY limpers
    {765, "A strong hand, with limpers including EARLY ones. Attack-raise the size of the pot, but beware the EARLY limpers."},
    {766, "Your hand is strong enough to attack the limpers with a pot-size raise. Beware the EARLY limper(s)."},
    // 770-774, Optional: in the big blind with a weak hand and limpers; check and take the free flop
    {770, "Check. Rarely attack-raise the limper(s) with inferior hands. Where experienced players might get away with pounding the limpers, for novices, this can be very dangerous and costly with a vulnerable holding. Better to see a free flop."},
    {771, "You're in the BB with a weak hand and limpers. Check and take the free flop."},
    {772, "A weak hand in the BB with limpers in. Don't raise. Check and see the free flop."},
    {773, "Check. With limper(s) and a weak hand in the BB, take the free flop and see what comes."},
    {774, "Why pay more? You're in the BB with a weak hand and limpers. Check and enjoy a free flop."},
    // 775, Greenlight: short stack, strong enough, limpers showed no strength; take a cheap flop or push
    {775, "Your stack is short, your hand strong enough, and the limpers showed no strength. Take a cheap flop or push."},
    // 780, Optional: short stack with a weak hand and limpers; fold, push, or call for a lucky flop
    {780, "Short stack, weak hand, limpers. Fold, push, or call for a lucky flop. It's your choice."},
    // 785-786, Greenlight (offsuit): powerful hand against limpers; raise just enough to be called
    {785, "A powerful hand against limpers. Raise just enough to be called."},
    {786, "With a hand this powerful, make a raise the limpers will call, no more."},
    // 790-791, Greenlight (offsuit): strong hand, position soon vulnerable; attack a single limper (shutting out the big blind), thin multiple limpers
    {790, "A strong hand, but your position will soon be vulnerable. Attack a single limper (shutting out the BB), or thin out multiple limpers."},
    {791, "Strong hand, position soon vulnerable. Raise to isolate a single limper and shut out the BB, or to thin out multiple limpers."},
    // 795, Greenlight: strong enough to attack-raise the limpers and shut out the big blind; raise about 5 big blinds, beware EARLY limpers
    {795, "This hand is strong enough to attack-raise the limper(s), shutting out the BB, and perhaps saving you from having to play the rest of the hand from bad position. Try raising ~5xbb, but beware the EARLY limper(s)."},
    // 800, Greenlight: no EARLY limpers; attack-raise the limpers and the big blind slightly more than the pot
    {800, "No EARLY limpers. Attack-raise the limper(s) and the BB with slightly more than the pot."},
    // 805-816, Optional: in the small blind, unraised pot, attractive pot odds; call, fold to a raise from the big blind
    {805, "You're in the SB in an unraised pot, and the pot odds are attractive. Call, but fold if the BB raises."},
    {806, "An unraised pot and attractive odds from the SB. Complete the bet, and fold if the BB puts in a raise."},
    {807, "The pot odds are attractive from the SB with no raise in front. Call, and let it go if the BB raises."},
    {808, "Nobody has raised and your SB is already half in. The odds are attractive. Call, but fold to a BB raise."},
    {809, "From the SB, an unraised pot at attractive odds is worth a call. If the BB raises, fold."},
    {810, "Attractive pot odds in an unraised pot. Complete from the SB, but don't fight a raise from the BB."},
    {811, "You're getting attractive odds in the SB with nobody raising. Call. If the BB comes over the top, fold."},
    {812, "SB, no raise, good pot odds. Call the rest, and fold if the BB attacks."},
    {813, "Completing the SB here is reasonable. The pot is unraised and the odds attractive. A raise from the BB is your cue to fold."},
    {814, "The odds make a call from the SB attractive in this unraised pot. Just be ready to fold if the BB raises."},
    {815, "Call from the SB. The pot odds are attractive and nobody has raised. Should the BB raise, fold."},
    {816, "With attractive odds and an unraised pot, a call from the SB is fine. A BB raise ends your interest. Fold to it."},
    // 825-838, Redlight: in the small blind, insufficient pot odds, bad position, questionable hand; fold
    {825, "Insufficient pot odds, and first to act after the flop. Easy fold."},
    {826, "You're in the SB with insufficient pot odds and a questionable hand, and you'll be out of position all hand. Fold."},
    {827, "Insufficient odds, bad position after the flop, and a questionable holding. Let the SB go. Fold."},
    {828, "The SB is a poor seat for a questionable hand, especially without the pot odds. Fold."},
    {829, "A questionable hand in the SB with insufficient odds. You'd act first on every street. Fold."},
    {830, "Don't complete the SB just because half is in. The odds are insufficient and the hand questionable. Fold."},
    {831, "Bad position, insufficient odds and a questionable hand. Surrender the SB. Fold."},
    {832, "The SB is the worst seat after the flop. With a questionable hand and insufficient pot odds, fold."},
    {833, "Your SB is already lost. Don't add to it with a questionable hand and insufficient odds. Fold."},
    {834, "Questionable hand, insufficient pot odds, and first to act after the flop. Fold the SB."},
    {835, "From the SB, this hand lacks both the odds and the position to play. Fold."},
    {836, "Insufficient pot odds and a questionable holding in the SB. Fold and wait."},
    {837, "The numbers don't add up. Insufficient pot odds, bad position, questionable hand. Fold."},
    {838, "Let the SB go. With insufficient odds and bad position, this questionable hand isn't worth another chip."},
    // 845-847, Greenlight: dangerously short-stacked, no strength shown yet; push all-in
    {845, "You're dangerously shortstacked and nobody has shown strength yet. Push all-in."},
    {846, "No strength shown yet, and your stack is in danger. Push all-in now."},
    {847, "Dangerously short on chips with nobody showing strength. Push all-in while you still have fold equity."},
    // 850-851, Redlight: short-stacked but very weak; wait for a better hand
    {850, "You're shortstacked, but this hand is very weak. Wait for a better hand."},
    {851, "A short stack doesn't make a very weak hand playable. Wait for a better one."},
    // 852, shown by no advisor
    {852, "You're dangerously shortstacked, but your hand is very weak, and an all-in bluff won't be taken seriously by the limpers. Toss it."},
    // 855-856, Greenlight: short-stacked, no strength shown yet; be the first in, push all-in
    {855, "Shortstacked and nobody has shown strength yet. Be the first in. Push all-in."},
    {856, "Nobody has entered with strength, and your stack is short. Be the first in with an all-in push."},
    // 860, Greenlight: no strength shown yet; push, it looks like a cheap steal
    {860, "Nobody has shown strength yet. Push. It looks like a cheap steal."},
    // 865, Optional: decent pot odds but a vulnerable hand with good players behind; is it worth it
    {865, "Decent pot odds, but your hand is vulnerable and there are good players behind you. Is it worth it?"},
    // 870-889, Redlight: weak hand, players still to act, poor pot odds; fold, don't limp just because it costs one bet
    {870, "Not only are there players still to act behind you, but the pot odds should not even make it tempting. Why risk even one bet for such a dismal return, when so many bad things can happen even before the flop?"},
    {871, "Your hand is weak, players are still to act, and the pot odds are poor. Don't limp just because it costs one bet. Fold."},
    {872, "One bet may look cheap, but with a weak hand, poor odds and players behind you, it's money wasted. Fold."},
    {873, "Poor pot odds and a weak hand with players still to act behind. Fold. Limping here is a leak."},
    {874, "Don't limp just because it's only one bet. A weak hand with poor odds and players still to act should be folded."},
    {875, "With players yet to act and poor pot odds, this weak hand isn't worth even a limp. Fold."},
    {876, "Weak cards, poor odds, players behind you. Limping only invites a raise you can't call. Fold."},
    {877, "A single bet adds up over time. With a weak hand and poor odds, and players still to act, fold."},
    {878, "Players still to act could raise you off this weak hand, and the pot odds are poor anyway. Fold."},
    {879, "The pot odds are poor and your hand weak. With players still to act behind you, don't limp. Fold."},
    {880, "Folding is free. With a weak hand, poor odds and players yet to act, that's the right price. Fold."},
    {881, "A weak hand with players behind you and poor odds. Resist the cheap limp. Fold."},
    {882, "Poor pot odds and players still to act behind you. Your weak hand should go in the muck."},
    {883, "Don't be the player who limps every weak hand because it's only one bet. Poor odds, players behind. Fold."},
    {884, "Your hand is weak and the pot offers poor odds, with players still to come. Fold."},
    {885, "Limping weak hands with poor odds is a slow leak. Players still to act make it worse. Fold."},
    {886, "This is a fold. Weak hand, poor pot odds, and players yet to act behind you."},
    {887, "Even one bet is too much for a weak hand with poor odds and players still to act. Fold."},
    {888, "Weak hand, poor odds. With players still to act behind you, don't get involved. Fold."},
    {889, "Save the bet. A weak hand with players behind and poor pot odds should not be limped. Fold."},
    // 890-893, Greenlight (suited): weak suited ace, good pot odds and good position; limp quietly
    {890, "This is the time to play your weak Suited Ace! You have good pot odds, and you have good position, meaning you may get a chance to bluff even if you miss your flop. Recommend quietly limping so you don't make any splash."},
    {891, "Your weak Suited Ace has good pot odds and good position. Limp quietly."},
    {892, "Good position and good pot odds make this the spot for a weak Suited Ace. Limp in quietly."},
    {893, "A weak Suited Ace with good odds and good position. Limp quietly and see what the flop brings."},
    // 895, Greenlight: good position and good pot odds; limp, fold or call a raise, don't raise
    {895, "Good position and good pot odds. Limp. Fold or call a raise as it comes, but don't raise yourself."},
    // 900-904, Optional (suited): weak suited ace in weak position with pot odds; limp, bail at the first real strength
    {900, "Your weak Suited Ace is in weak position, but you have the pot odds. Limp, and bail at the first sign of real strength."},
    {901, "Weak position, but the pot odds allow a limp with your weak Suited Ace. Get out at the first real strength."},
    {902, "You have the odds to limp your weak Suited Ace, despite weak position. If anyone shows real strength, bail."},
    {903, "A limp is reasonable with a weak Suited Ace and these pot odds. Your position is weak, so bail at the first real strength."},
    {904, "Limp your weak Suited Ace for the pot odds, but don't get attached. Bail at the first sign of real strength."},
    // 905, Optional: weak position, pot odds allow a limp at a tight or passive table
    {905, "Weak position, but the pot odds allow a limp at a tight or passive table."},
    // 910-914, Redlight (suited): weak suited ace, vulnerable position, weak pot odds; fold
    {910, "Your weak Suited Ace is in vulnerable position and the pot odds are weak. Fold."},
    {911, "A weak Suited Ace in vulnerable position without the pot odds. Fold."},
    {912, "Weak pot odds and vulnerable position. Don't be tempted by the suited Ace. Fold."},
    {913, "Vulnerable position and weak odds make your weak Suited Ace a fold."},
    {914, "The suit doesn't save this Ace. Weak odds and vulnerable position. Fold."},
    // 915-919, Redlight: good position but a weak hand and insufficient pot odds; fold
    {915, "Good position, but your hand is weak and the pot odds insufficient. Fold."},
    {916, "Your position is good, but not good enough for a weak hand with insufficient odds. Fold."},
    {917, "Insufficient pot odds and a weak hand. Position alone won't make it profitable. Fold."},
    {918, "Good position doesn't rescue a weak hand without the pot odds. Fold."},
    {919, "A weak hand with insufficient pot odds, even in good position, is a fold."},
    // 920-921, Redlight (suited): suited ace out of position with weak pot odds; fold
    {920, "Your Suited Ace is out of position with weak pot odds. Fold."},
    {921, "Out of position and weak pot odds. Let the Suited Ace go. Fold."},
    // 925-929, Redlight: fragile pot odds, weak holding, weak position; fold
    {925, "Fragile pot odds, a weak holding and weak position. Fold."},
    {926, "Weak position, weak holding and fragile odds. Fold."},
    {927, "Your pot odds are fragile, your position weak, and your hand weak. Fold."},
    {928, "Nothing here favours you. Fragile odds, weak hand, weak position. Fold."},
    {929, "With a weak holding in weak position and only fragile pot odds, fold."},
    // 930, Optional: weak hand, tempting pot odds and the button; limp, or raise for the lead and a free turn card
    {930, "A weak hand, but tempting pot odds and the button. Limp, or raise for the lead and a free turn card."},
    // 935-936, Redlight: garbage on the button without good pot odds; resist the urge, fold
    {935, "Garbage on the button without good pot odds. Resist the urge. Fold."},
    {936, "The button makes you itch to play, but this is garbage and the pot odds aren't good. Fold."},
    // 940, Optional: tempting pot odds, but a weak hand out of position with many players behind; toss it
    {940, "Tempting pot odds, but a weak hand out of position with many players behind you. Toss it."},
    // 945, Redlight: garbage without good pot odds further out than the button; fold
    {945, "Garbage, and you're further out than the button without good pot odds. Fold."},
    // 950, Greenlight: short stack, strong enough; push all-in on the limpers
    {950, "Your stack is short and your hand strong enough. Push all-in on the limpers."},
    // 955, Redlight: the one-line advice "Wait for a better spot."
    {955, "Wait for a better spot."},
    // 960-962, Greenlight (offsuit): huge hand but too many limpers; moderate raise to buy the button and cut the field to one or two
    {960, "A huge hand, but too many limpers. Make a moderate raise to buy the button and cut the field to one or two."},
    {961, "Too many limpers for a huge hand. Raise moderately to buy the button and reduce the field to one or two players."},
    {962, "Your hand is huge, but the limpers are many. A moderate raise buys you the button and cuts the field to one or two."},
    // 965-967, Greenlight (offsuit): huge hand, good position, too many limpers; moderate raise to fold the blinds and cut the field
    {965, "A huge hand, good position, but too many limpers. Make a moderate raise to fold the blinds and cut the field."},
    {966, "With a huge hand in good position, thin the many limpers with a moderate raise that folds the blinds."},
    {967, "Good position, huge hand, too many limpers. A moderate raise folds the blinds and cuts down the field."},
    // 970-972, Greenlight (offsuit): huge hand, nobody has shown strength; raise enough to keep one or two players, not a massive raise
    {970, "A huge hand, and nobody has shown strength. Raise enough to keep one or two players, not a massive raise."},
    {971, "Nobody has shown strength and you have a huge hand. Don't scare them all away. Raise enough to keep one or two players."},
    {972, "Your huge hand wants action. Nobody has shown strength, so raise modestly and keep one or two players in."},
    // 975, Greenlight (offsuit): huge hand, good position, minimal threats; small raise to fold the blinds and incite a reraise
    {975, "A huge hand, good position and minimal threats. Make a small raise to fold the blinds and incite a reraise."},
    // 980-981, Greenlight (offsuit): big pair, many limpers; raise enough to take it or thin the field to one, beware overcards
    {980, "A big pair with many limpers. Raise enough to take it or thin the field to one, and beware overcards."},
    {981, "Many limpers against your big pair. Raise to take it down or thin it to one opponent. Watch for overcards."},
    // 985, Greenlight (offsuit): big pair, good position, many limpers; raise to take it or thin the field, watch for overcards
    {985, "A big pair in good position with many limpers. Raise to take it or thin the field, and watch for overcards."},
    // 990, Greenlight (offsuit): big pair, weak position; raise enough to buy the button and keep one opponent
    {990, "A big pair in weak position. Raise enough to buy the button and keep one opponent."},
    // 995, Greenlight (offsuit): big pair, good position, minimal threats; raise enough to fold the blinds and invite one caller
    {995, "A big pair in good position with minimal threats. Raise enough to fold the blinds and invite one caller."},
    // 1000, shown by no advisor
    {1000, "Why raise to steal and scare the BB away? Just call if the BB is passive, and make a small defensive raise if he's aggressive."},
    // 1010, Greenlight (offsuit): big pair against a tough big blind; weak steal-like raise, large raise, or limp for a set
    {1010, "If the BB is tough then 1) Make a weak raise to simulate a steal, or 2) Make a large raise and hope he finds a hand, or 3) Treat your big pair as a small pair and limp to hit a Set (not to trap). Risky, but occasionally rewarding."},
    // 1015, Greenlight (offsuit): big pair with high blinds; simulate a standard steal, raise 3-4 big blinds
    {1015, "A big pair and high blinds. Simulate a standard steal. Raise 3-4xbb."},
    // 1020, shown by no advisor
    {1020, "With any pair, a move of any kind scares the BB off. With Deuces to Queens, let the BB see a flop, and hope for the Set."},
    // 1025-1027, Redlight (suited): little suited connectors facing a single raise, weak odds, players behind; fold
    {1025, "Little suited connectors facing a single raise, with weak odds and players behind you. Fold."},
    {1026, "Your little suited connectors face a raise with weak odds and players still to act. Fold."},
    {1027, "A single raise, weak odds and players behind. Little suited connectors can't handle it. Fold."},
    // 1030-1033, Redlight (suited): suited connectors facing a single raise out of position, weak odds; fold
    {1030, "Suited connectors facing a single raise out of position with weak odds. Fold."},
    {1031, "Out of position with weak odds against a raise. Your suited connectors should be folded."},
    {1032, "Weak odds and no position against a raise. Fold the suited connectors."},
    {1033, "Suited connectors need odds and position. You have neither against this raise. Fold."},
    // 1040, Greenlight: multiple limpers, out of position; raise large enough to fold everyone behind and some limpers
    {1040, "Multiple limpers and you're out of position. Raise large enough to fold everyone behind you and some of the limpers."},
    // 1045, Greenlight: good position, too many limpers; raise large enough to take it or fold those behind
    {1045, "Good position, but too many limpers. Raise large enough to take it, or to fold those behind you."},
    // 1050-1051, Greenlight (suited 1050-1051, offsuit 1050 and 1050-1051): out of position, limpers showing no strength; raise about 5 big blinds, stab at the flop
    {1050, "Out of position, but the limpers have shown no strength. Raise about 5xbb and stab at the flop."},
    {1051, "The limpers show no strength. Even out of position, raise about 5xbb and take a stab at the flop."},
    // 1055, Greenlight: raise about 4-5 big blinds to fold the players behind, maybe get a free card
    {1055, "Raise about 4-5xbb to fold the players behind you, and maybe get a free card."},
    // 1060-1062, Redlight: trouble hand out of position with EARLY limpers (possibly dominated); fold
    {1060, "Trouble hand. You're out of position, and you have EARLY position limper(s), making it possible you're already DOMINATED. These hands can occasionally flop big, but they are very risky for novices to play under these conditions."},
    {1061, "A trouble hand out of position with EARLY limper(s) who may DOMINATE you. Fold."},
    {1062, "EARLY limpers and bad position make this trouble hand a fold. You may already be DOMINATED."},
    // 1065-1066, Optional: trouble hand, many limpers including an EARLY one; limp if you must
    {1065, "A trouble hand with many limpers, including an EARLY one. Limp if you must."},
    {1066, "Many limpers, at least one of them EARLY. With this trouble hand, limp if you must."},
    // 1070, Redlight: trouble hand out of position facing an EARLY limper; let it go
    {1070, "A trouble hand out of position facing an EARLY limper. Let it go."},
    // 1075, Optional: trouble hand on the button facing an EARLY limper; limp if you must
    {1075, "A trouble hand on the button facing an EARLY limper. Limp if you must."},
    // 1080, suited Optional, offsuit Greenlight: attack the big blind; raise all-in with any decent hand
    {1080, "Ruthlessly attack the BB under these conditions. Raise all-in with any decent hand and challenge him/her to play back at you. If the hand looks 'decent' to you, the math is likely behind you."},
    // 1085-1086, Greenlight: strong hand against the big blind alone; limp to ambush or raise like a steal, never fold
    {1085, "A strong hand, and only the BB is left. Limp to ambush, or raise like a steal. Never fold."},
    {1086, "Only the BB to beat with a strong hand. Limp to set an ambush, or raise like a steal, but never fold."},
    // 1090-1094, Optional: only the big blind left to beat; pure steal, raise 3-5 big blinds whatever the cards
    {1090, "Opportunity for a pure steal attempt even if the BB is not normally tight. A solid player can't call your raise without a reasonable hand (very aggressive players or maniacs are the exceptions). Take it!"},
    {1091, "Only the BB is left to beat. This is a pure steal. Raise 3-5xbb whatever your cards."},
    {1092, "Nobody but the BB stands between you and the pot. Steal it. Raise 3-5xbb regardless of your cards."},
    {1093, "Your cards hardly matter. Only the BB is left. Raise 3-5xbb and steal."},
    {1094, "A pure steal situation, only the BB to beat. Raise 3-5xbb with whatever you hold."},
    // 1095-1096, Greenlight: dangerously short-stacked, nobody has entered yet; strike first, push all-in
    {1095, "You're dangerously shortstacked, and nobody has entered yet. Strike first. Push all-in."},
    {1096, "Nobody has entered the pot and your stack is dangerously short. Strike first with an all-in push."},
    // 1100-1101, Redlight: short stack, weak hand; wait, a bluff will not be respected
    {1100, "Your stack is short and your hand weak. Wait. A bluff will not be respected."},
    {1101, "Short stack, weak hand. A bluff won't be respected here. Wait."},
    // 1105-1106, Greenlight: short stack, nobody has entered yet; push all-in first
    {1105, "Short stack, and nobody has entered yet. Push all-in first."},
    {1106, "Be the first one in. With a short stack and nobody in yet, push all-in."},
    // 1110, Greenlight: unopened pot; push all-in, it looks less threatening than a large raise
    {1110, "The pot is unopened. Push all-in. It looks less threatening than a large raise."},
    // 1115-1117, Greenlight: powerful hand in steal territory; simulate a weak steal (about 2 big blinds)
    {1115, "A powerful hand in steal territory. Simulate a weak steal of about 2xbb."},
    {1116, "You're in steal territory with a powerful hand. Make it look like a weak steal. Raise about 2xbb."},
    {1117, "Disguise your powerful hand as a weak steal. From steal territory, raise about 2xbb."},
    // 1120-1122, Greenlight: strong hand in steal territory; simulate a weak steal, reraise a blind who fights back
    {1120, "A strong hand in steal territory. Simulate a weak steal, and reraise a blind who fights back."},
    {1121, "Make a weak steal-like raise with your strong hand. If a blind fights back, reraise."},
    {1122, "From steal territory, raise like a weak steal with your strong hand. If a blind comes back at you, reraise."},
    // 1125-1127, Greenlight: good hand in the cutoff; attack the blinds, raise 3-4 big blinds
    {1125, "You're in steal territory, but with a good hand. Once play reaches the Cutoff Seat (one over from the button), it's time to think about attacking the blinds. Your hand is strong enough to do just that. From here, raise 3-4xbb."},
    {1126, "A good hand in the Cutoff. Attack the blinds. Raise 3-4xbb."},
    {1127, "From the Cutoff with a good hand, go after the blinds with a raise of 3-4xbb."},
    // 1130-1131, Greenlight: powerful hand in steal territory; raise like a steal, attack the flop
    {1130, "A powerful hand in steal territory. Raise like a steal and attack the flop."},
    {1131, "Your hand is powerful and you're in steal territory. Raise as if stealing, then attack the flop."},
    // 1135-1137, Greenlight: strong enough to attack the blinds; raise 3-5 big blinds and take the betting lead
    {1135, "Your hand is strong enough to attack the blinds. Raise 3-5xbb and take the betting lead."},
    {1136, "Attack the blinds with a raise of 3-5xbb. Your hand is strong enough to take the betting lead."},
    {1137, "Strong enough to go after the blinds. Raise 3-5xbb and grab the betting lead."},
    // 1145-1149, Redlight (suited): weak suited ace, no position, small pot, a raise behind possible; fold
    {1145, "A weak Suited Ace, no position, a small pot, and a raise possible behind you. Fold."},
    {1146, "Your weak Suited Ace has no position and a small pot, and a raise may still come. Fold."},
    {1147, "No position and a small pot. A raise behind could cost you more. Fold the weak Suited Ace."},
    {1148, "A small pot doesn't justify a weak Suited Ace out of position with a raise still possible behind. Fold."},
    {1149, "Fold the weak Suited Ace. No position, little in the pot, and someone behind may raise."},
    // 1150-1154, Optional: weak hand, good position, unopened pot; pure steal of 3-4 big blinds at a tight table
    {1150, "A weak hand, but good position in an unopened pot. At a tight table, try a pure steal of 3-4xbb."},
    {1151, "Nobody has opened and you have good position. If the table is tight, a pure steal of 3-4xbb is an option."},
    {1152, "Your hand is weak, but the position is good. Against a tight table, steal with 3-4xbb."},
    {1153, "An unopened pot from good position. A pure steal of 3-4xbb works at a tight table, whatever you hold."},
    {1154, "Weak cards, good position, nobody in. Consider a pure steal of 3-4xbb if the players behind are tight."},
    // 1155-1158, Optional (suited): weak suited ace on the button against passive limpers; limp, occasionally raise for the lead
    {1155, "A weak Suited Ace on the button against passive limpers. Limp, and occasionally raise for the lead."},
    {1156, "Passive limpers and the button. Limp your weak Suited Ace, and now and then raise for the lead."},
    {1157, "On the button with a weak Suited Ace and passive limpers in front, limp. Raise for the lead occasionally."},
    {1158, "Limp your weak Suited Ace on the button behind the passive limpers. Every so often raise to take the lead."},
    // 1165-1167, Optional: weak hand, solid position; blind steal only if the players behind are tight
    {1165, "A weak hand, but solid position. Attempt a blind steal only if the players behind are tight."},
    {1166, "Solid position with a weak hand. Steal the blinds only if the players behind you are tight."},
    {1167, "Your position is solid even if your hand isn't. A blind steal works only if the players behind are tight."},
    // 1170-1174, Redlight: weak hand in bad position; very short fold texts ("Toss it.", "Garbage.")
    {1170, "Toss it."},
    {1171, "Garbage."},
    {1172, "Fold."},
    {1173, "Muck it."},
    {1174, "No chance. Fold."},
    // 1175-1176, Greenlight: dangerously short-stacked, nobody has entered yet; push all-in
    {1175, "You're dangerously shortstacked and nobody has entered yet. Push all-in."},
    {1176, "Nobody has entered, and your stack is in danger. All-in now."},
    // 1180, Redlight: short stack will get no respect as a bluff; wait for a better spot
    {1180, "A short stack will get no respect as a bluff. Wait for a better spot to push."},
    // 1185-1189, Greenlight (offsuit): huge hand, first to enter; an everyday-looking raise, limp only rarely
    {1185, "Huge hand, but being the first to enter the pot you risk scaring everyone away. Your goal is to get as much money in as possible before the flop, and that starts with an everyday-looking raise. Limp only rarely, it often backfires."},
    {1186, "A huge hand, and you're first to enter. Make an everyday-looking raise. Limp only rarely."},
    {1187, "First in with a huge hand. Don't scare the table. An everyday-looking raise is best, and limp only rarely."},
    {1188, "Your huge hand deserves action. As first to enter, make an ordinary-looking raise, and limp only on rare occasions."},
    {1189, "First to enter with a huge hand. A routine raise disguises it best. Limping only rarely works."},
    // 1190, Greenlight (offsuit): big hand nobody wants to play with; raise like a steal or occasionally limp
    {1190, "A big hand that nobody wants to play against. Raise like a steal, or occasionally limp."},
    // 1195-1197, Greenlight (offsuit): big pair in EARLY position; large raise, never limp from EARLY position
    {1195, "A big pair in EARLY position. Make a large raise. Never limp from EARLY position."},
    {1196, "Big pair, EARLY position. A large raise. Limping from EARLY position invites trouble."},
    {1197, "From EARLY position, raise your big pair large. Never limp here."},
    // 1200-1202, Greenlight (offsuit): big pair; good-size raise, avoid limping
    {1200, "A big pair. Make a good-size raise, and avoid limping."},
    {1201, "Raise your big pair a good amount. Don't limp."},
    {1202, "With a big pair, a good-size raise is the play. Avoid limping."},
    // 1205-1207, Greenlight (offsuit): big pair in good position with few players left; simulate a weak steal
    {1205, "A big pair in good position with few players left. Simulate a weak steal."},
    {1206, "Few players left and you hold a big pair in good position. Raise like a weak steal."},
    {1207, "Good position, big pair, few left to act. Make it look like a weak steal."},
    // 1210-1214, Greenlight (offsuit): small or medium pair early; normally limp, occasionally a small raise
    {1210, "A small or medium pair early. Normally limp, and occasionally make a small raise."},
    {1211, "Early position with a small or medium pair. Limp normally, with an occasional small raise."},
    {1212, "Small and medium pairs are limping hands from early position. Mix in a small raise now and then."},
    {1213, "Limp your small or medium pair from early position. Occasionally make a small raise to mix it up."},
    {1214, "From early position, a small or medium pair is usually limped. Raise small once in a while."},
    // 1215-1217, Greenlight (offsuit): lower pair in the cutoff; small defensive raise to buy the button
    {1215, "A lower pair in the Cutoff. Make a small defensive raise to buy the button."},
    {1216, "In the Cutoff with a lower pair, make a small defensive raise and buy the button."},
    {1217, "Buy the button with a small defensive raise. Your lower pair plays better in position."},
    // 1220-1222, Optional (suited): suited connectors on the button facing a raise with callers; call, bet if everyone checks to you
    {1220, "Suited connectors on the button facing a raise with callers. Call, and bet if everyone checks to you."},
    {1221, "You're on the button with suited connectors, and the raise has callers. Call. If everyone checks to you, bet."},
    {1222, "A raise with callers gives your suited connectors on the button a good price. Call, and bet if it's checked to you."},
    // 1235-1239, Greenlight: ace-king first in from EARLY position; a typical raise or a trap limp, call reraises with 2-1 pot odds
    {1235, "AK first in from EARLY position. Make a typical raise or a trap limp, and call reraises with 2-1 pot odds."},
    {1236, "First in with AK from EARLY position. A typical raise or a trap limp. Call a reraise if you have 2-1 pot odds."},
    {1237, "With AK in EARLY position and nobody in, raise as usual or limp to trap. Call reraises at 2-1 pot odds."},
    {1238, "AK, first in, EARLY position. Raise normally or trap with a limp. With 2-1 pot odds, call a reraise."},
    {1239, "You're first in with AK from EARLY position. Typical raise or trap limp. Reraises can be called with 2-1 pot odds."},
    // 1240-1244, Greenlight: ace-king first in, no EARLY player has entered; limp or an average raise, reraise big if raised
    {1240, "AK first in, and no EARLY player has entered. Limp or make an average raise. Reraise big if raised."},
    {1241, "Nobody EARLY has entered and you hold AK. Limp or raise an average amount, and reraise big if raised."},
    {1242, "First in with AK. Limp or raise an average amount. If someone raises, reraise big."},
    {1243, "AK with no EARLY entrants. An average raise or a limp. Reraise large if you're raised."},
    {1244, "Limp or make an average raise with your AK. If raised, come back with a big reraise."},
    // 1245-1249, Greenlight: ace-king in late position with few players left; limp or a weak steal raise, push if reraised
    {1245, "AK in late position with few players left. Limp or make a weak steal raise. Push if reraised."},
    {1246, "Few players left and you hold AK in late position. Limp, or raise like a weak steal, and push if reraised."},
    {1247, "Late position AK with few behind you. A limp or a weak steal raise, and an all-in push if reraised."},
    {1248, "Limp your AK, or raise like a weak steal. If anyone reraises, push all-in."},
    {1249, "AK late with few players left. Limp or make a weak steal-like raise. Reraised? Push."},
    // 1250-1264, Redlight: weak hand in an unopened pot, no pot odds guaranteed; don't open, fold
    {1250, "Without more favorable pot odds this hand is too weak to open here."},
    {1251, "The pot is unopened, but there's no guarantee of pot odds. Too weak to open. Fold."},
    {1252, "A weak hand in an unopened pot without guaranteed odds. Don't open. Fold."},
    {1253, "Don't be the first in with a hand this weak. No pot odds are guaranteed. Fold."},
    {1254, "Opening with a weak hand in an unopened pot risks a raise you can't call. Fold."},
    {1255, "Nobody has entered, and this hand is too weak to be the first. Fold."},
    {1256, "Without pot odds guaranteed, a weak hand shouldn't open the pot. Fold."},
    {1257, "Being first in requires a stronger hand than this. Fold."},
    {1258, "This weak hand can't open an unopened pot. Fold."},
    {1259, "Weak hand, no guaranteed odds, unopened pot. Don't open. Fold."},
    {1260, "You'd be opening with a weak hand and no guaranteed pot odds. Fold."},
    {1261, "Too weak to open. Let someone else start the betting. Fold."},
    {1262, "An unopened pot is no reason to play a weak hand. Fold."},
    {1263, "No pot odds guaranteed and a weak holding. Don't open. Fold."},
    {1264, "Fold. A weak hand shouldn't be the first to enter an unopened pot."},
};
// clang-format on

}  // namespace

std::span<const HandGuideTextEntry> HandGuideTextsLimpedAndUnopened() { return kEntries; }

}  // namespace velmora
