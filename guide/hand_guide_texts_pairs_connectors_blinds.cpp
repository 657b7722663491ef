// Advice texts 1265 to 1699: small pairs and connectors, suited aces, blind defence, advanced blinds.
// One entry per text number. A range of numbers holds alternative wordings of one piece of
// advice; its comment gives the verdict the advisors show with it and the situation.
#include "guide/hand_guide_text_entries.h"

namespace velmora {

namespace {

// clang-format off
constexpr HandGuideTextEntry kEntries[] = {
    // 1265-1274, Greenlight (offsuit): small pair in early position; limp, call a raise that has callers, fold to a second raise
    {1265, "Either make a small defensive raise, or limp and call a standard raise which has one or more callers (implied odds). If raised and reraised behind you let it go (you will be caught in middle)."},
    {1266, "A small pair in early position. Limp, and call a raise if it has callers. Fold to a second raise."},
    {1267, "Limp your small pair from early position. A raise with callers gives you the odds to call, a reraise does not. Fold to that."},
    {1268, "From early position a small pair is a limping hand. Call a raise that has callers, but fold if it's raised twice."},
    {1269, "Small pair, early position. Limp in. If raised with callers, call for the Set. If raised again, fold."},
    {1270, "Limp with the small pair. Callers on a raise give you implied odds to call. A second raise means let it go."},
    {1271, "Early position small pair. Limp, call a raise only when others have called, and fold to a second raise."},
    {1272, "Your small pair wants a cheap flop. Limp from early position, call a raise with callers, fold to a reraise."},
    {1273, "Limp in with the small pair. If a raise comes and gets callers, call too. If a second raise comes, fold."},
    {1274, "A limp is right for a small pair in early position. Call a raise that others have called, and fold to a second raise."},
    // 1275-1279, Optional (suited): suited connectors on the button facing a single raise; call, bet to steal if everyone checks to you
    {1275, "Suited connectors on the button facing a single raise. Call, and bet to steal if everyone checks to you."},
    {1276, "You have the button and suited connectors against a single raise. Call. If everyone checks to you, bet to steal it."},
    {1277, "Call the single raise with your suited connectors on the button, and bet to steal if it's checked to you."},
    {1278, "On the button, suited connectors can call a single raise. Should everyone check to you, bet and steal."},
    {1279, "A single raise and the button. Call with your suited connectors, and steal with a bet if everyone checks."},
    // 1280-1282, Optional (suited): suited connectors, the raise callers give odds; gamble, but more players mean more danger
    {1280, "Suited connectors, and the raise callers give you odds. Gamble, but more players mean more danger."},
    {1281, "The callers of the raise give your suited connectors the odds. You can gamble, but the more players, the more danger."},
    {1282, "With callers on the raise, your suited connectors have the odds to take a chance. Just remember, more players, more danger."},
    // 1285-1287, Redlight (suited): suited connectors out of position, borderline odds, raise callers; fold
    {1285, "Suited connectors out of position, with borderline odds and raise callers. Fold."},
    {1286, "Borderline odds, out of position, and callers on the raise. Fold the suited connectors."},
    {1287, "Out of position with borderline odds against a raise and callers. Your suited connectors should be folded."},
    // 1290, Redlight (suited): suited connectors, insufficient odds, limpers still to act on the raise; fold
    {1290, "Suited connectors with insufficient odds and limpers still to act on the raise. Fold."},
    // 1295, Optional (suited): suited connectors with decent odds but limpers still to act on the raise; danger
    {1295, "Suited connectors with decent odds, but limpers are still to act on the raise. Danger."},
    // 1300-1304, Redlight (suited): suited connectors facing multiple raisers, the first raiser still to act; fold
    {1300, "Suited connectors facing multiple raisers, with the first raiser still to act. Fold."},
    {1301, "Multiple raisers, and the first one still acts behind you. Suited connectors can't stand that. Fold."},
    {1302, "Facing multiple raises with the original raiser still to act, your suited connectors are a fold."},
    {1303, "Your suited connectors would be caught between multiple raisers. The first raiser is still to act. Fold."},
    {1304, "Multiple raises with the first raiser yet to act. No place for suited connectors. Fold."},
    // 1305, Greenlight (offsuit): big pair facing a desperate all-in; smooth call to bait another player
    {1305, "A big pair facing a desperate all-in. Smooth call to bait another player into the pot."},
    // 1310, Greenlight (offsuit): nice pair facing an all-in with several players behind; raise big to get heads-up with the all-in player
    {1310, "You're holding a nice pair, but you're vulnerable with {players behind} players yet to act behind you. Raise big to get heads-up with {raiser}. If reraised, consider going all-in, as the reraiser may suspect you're trying to isolate."},
    // 1315-1317, Optional (offsuit): small pair facing an all-in with several players behind; a raise to isolate is risky
    {1315, "Your small pair faces an all-in, with {players behind} players yet to act behind you. A raise to isolate is risky."},
    {1316, "Facing an all-in with a small pair and {players behind} players still to act behind you, raising to isolate is a risky move."},
    {1317, "A small pair against an all-in, with several players still behind you. Raising to isolate is risky."},
    // 1320-1321, Optional (suited 1320, offsuit 1320-1321): facing an all-in with several players behind; a raise to shut them out is risky
    {1320, "You're facing an all-in, with {players behind} players yet to act behind you. A raise to shut them out is risky."},
    {1321, "An all-in in front of you and {players behind} players still to act behind. Raising to shut them out is a risky play."},
    // 1325-1333, Redlight: too many players still to act behind for this hand; too weak to open, fold
    {1325, "With {players behind} players yet to act behind you, this hand is too weak to safely open from here for fear of being raised off the hand."},
    {1326, "There are {players behind} players still to act behind you. This hand is too weak to open from here. Fold."},
    {1327, "Too many players still to act behind you for this hand. It's too weak to open. Fold."},
    {1328, "This hand can't open with {players behind} players yet to act behind you. Fold."},
    {1329, "Opening this hand with {players behind} players still to act behind you invites a raise you can't call. Fold."},
    {1330, "With {players behind} players left to act behind you, you'd need a much stronger hand to open. Fold."},
    {1331, "Too weak to open. {players behind} players are still to act behind you. Fold."},
    {1332, "You have {players behind} players yet to act behind you, and this hand is too weak to open. Fold."},
    {1333, "Too many players left to act for a hand this weak. Don't open. Fold."},
    // 1340-1342, Redlight (suited): suited ace with favourable odds, limpers still to act on the raise, possibly dominated; fold
    {1340, "Your Suited Ace has favourable odds, but limpers are still to act on the raise, and you may be DOMINATED. Fold."},
    {1341, "Favourable odds, but limpers still to act on the raise and a possible DOMINATION. Fold the Suited Ace."},
    {1342, "The odds favour a call, but with limpers yet to act on the raise your Suited Ace may be DOMINATED. Fold."},
    // 1345-1346, Redlight (suited): suited ace without odds, limpers still to act on the raise; fold
    {1345, "A Suited Ace without the odds, and limpers still to act on the raise. Fold."},
    {1346, "No odds for your Suited Ace, and limpers still to act on the raise. Fold."},
    // 1350-1352, Redlight (suited): suited ace facing a single raise, possibly dominated, weak odds, players behind; fold
    {1350, "A Suited Ace facing a single raise, possibly DOMINATED, with weak odds and players behind. Fold."},
    {1351, "The raise may mean your Suited Ace is DOMINATED. Weak odds and players behind you. Fold."},
    {1352, "Facing a raise with weak odds and players behind, your Suited Ace could be DOMINATED. Fold."},
    // 1355-1357, Redlight (suited): suited ace facing a single raise, weak position, possibly dominated; fold
    {1355, "A Suited Ace facing a single raise in weak position, possibly DOMINATED. Fold."},
    {1356, "Weak position and a single raise. Your Suited Ace may be DOMINATED. Fold."},
    {1357, "Your Suited Ace could be DOMINATED by the raiser, and your position is weak. Fold."},
    // 1360-1364, Redlight: in the big blind facing a raiser who has position, questionable hand; don't defend
    {1360, "You're in the BB facing a raiser who has position on you, with a questionable hand. Don't defend."},
    {1361, "The raiser will have position on you all hand. With a questionable hand in the BB, don't defend. Fold."},
    {1362, "A questionable hand in the BB against a raiser with position. Let the blind go."},
    {1363, "Don't defend your BB with a questionable hand against a raiser who has position. Fold."},
    {1364, "Defending the BB out of position with a questionable hand is a losing habit. Fold."},
    // 1365-1369, Redlight: in the small blind facing a raise, the big blind behind, the raiser has position; fold
    {1365, "You're in the SB facing a raise, the BB is still behind you, and the raiser has position. Fold."},
    {1366, "The SB facing a raise with the BB still to act and the raiser in position. Fold."},
    {1367, "A raise into your SB, the raiser in position, the BB behind you. Fold."},
    {1368, "Fold the SB. The raiser has position and the BB still acts behind you."},
    {1369, "Out of position, with the BB still to act behind you, the SB can't defend against this raise. Fold."},
    // 1370-1374, Optional: weak hand on the button, unopened pot; steal with 3-4 big blinds, fold to a reraise
    {1370, "A weak hand on the button in an unopened pot. Steal with 3-4xbb, and fold to a reraise."},
    {1371, "Nobody has opened and you have the button. Try a steal of 3-4xbb, and fold if reraised."},
    {1372, "Your hand is weak, but the button and an unopened pot make a steal of 3-4xbb reasonable. Fold to a reraise."},
    {1373, "Steal from the button with 3-4xbb. If a blind reraises, let it go."},
    {1374, "The button in an unopened pot. Raise 3-4xbb to steal, and fold if anyone comes back over the top."},
    // 1375-1377, Greenlight (suited): suited connectors with good odds and strong position; limp quietly
    {1375, "This is where suited-connectors come into their own! You have good pot odds and strong enough position that you may be able to bluff if you miss your flop. Recommend quietly limping, as a reraise would force you off the hand."},
    {1376, "Suited connectors with good odds and strong position. Limp quietly."},
    {1377, "Good odds and strong position for your suited connectors. Limp in quietly."},
    // 1380-1381, Greenlight: good position against multiple limpers; raise to take the lead and fold out dominating hands
    {1380, "Good position against multiple limpers. Raise to take the lead and fold out DOMINATING hands."},
    {1381, "Multiple limpers and good position. Raise, take the lead, and fold out hands that DOMINATE you."},
    // 1385-1387, Optional: weak position, multiple limpers; raise to take the lead and fold out hands that dominate
    {1385, "Weak position and multiple limpers. Raise to take the lead and fold out hands that DOMINATE you."},
    {1386, "Multiple limpers, weak position. A raise takes the lead and folds out DOMINATING hands."},
    {1387, "From weak position against multiple limpers, raise to grab the lead and push out hands that DOMINATE yours."},
    // 1390-1392, Optional: jack-ten in position against a limper; raise to isolate
    {1390, "JT in position against a limper. Raise to isolate."},
    {1391, "You have JT and position on a limper. Raise to isolate him."},
    {1392, "Raise to isolate the limper. JT plays well in position heads-up."},
    // 1395-1398, Redlight: jack-ten out of position, questionable odds; fold
    {1395, "JT out of position with questionable odds. Fold."},
    {1396, "Questionable odds and no position for your JT. Fold."},
    {1397, "Out of position, JT is a trouble hand, and the odds are questionable. Fold."},
    {1398, "Fold the JT. Bad position and questionable odds."},
    // 1400-1404, Greenlight (suited): suited connectors, weak position, good odds; limp, call a raise only after other callers
    {1400, "Suited connectors in weak position with good odds. Limp, and call a raise only after other callers."},
    {1401, "Weak position, but good odds for your suited connectors. Limp. Call a raise only when others have called it."},
    {1402, "Limp your suited connectors for the good odds. Call a raise only if other players have already called."},
    {1403, "Good odds make a limp with suited connectors fine, even from weak position. Call a raise only behind other callers."},
    {1404, "Limp in with the suited connectors. If raised, call only after other callers have come in."},
    // 1405, Optional: weak hand, good odds and the button; raise or limp, beware observant players
    {1405, "A weak hand, but good odds and the button. Raise or limp, but beware observant players."},
    // 1410-1412, Optional (suited): suited connectors on the button, passive conditions; limp quietly
    {1410, "Suited connectors on the button in passive conditions. Limp quietly."},
    {1411, "The table is passive and you have the button. Limp quietly with your suited connectors."},
    {1412, "Passive conditions and the button. Suited connectors can limp in quietly."},
    // 1415, Redlight (suited): suited connectors where a limp lets the button in; fold
    {1415, "Suited connectors, but a limp here lets the button in cheaply. Fold."},
    // 1420-1422, Redlight (suited): suited connectors with fragile odds and weak position; fold
    {1420, "Suited connectors with fragile odds and weak position. Fold."},
    {1421, "Fragile odds and weak position. Fold your suited connectors."},
    {1422, "Weak position and fragile odds make suited connectors a fold."},
    // 1425, Optional: trouble hand against multiple limpers, position, no EARLY limper; limping is best
    {1425, "A trouble hand against multiple limpers, with position and no EARLY limper. Limping is best."},
    // 1430-1431, Optional: trouble hand out of position against multiple limpers, none EARLY; limp, very risky
    {1430, "A trouble hand out of position against multiple limpers, none EARLY. Limp, but it's very risky."},
    {1431, "Multiple limpers, none EARLY, and you're out of position with a trouble hand. A limp is possible, but very risky."},
    // 1435, Optional: trouble hand on the button against a single limper; limp, or raise 4-5 big blinds to isolate
    {1435, "A trouble hand on the button against a single limper. Limp, or raise 4-5xbb to isolate."},
    // 1440, Redlight: trouble hand out of position against a single limper; better spots exist, fold
    {1440, "A trouble hand out of position against a single limper. There are better spots. Fold."},
    // 1445-1449, Redlight (suited): little suited connectors in an unopened pot; no odds possible, fold
    {1445, "Little suited connectors in an unopened pot. No odds are possible. Fold."},
    {1446, "An unopened pot gives little suited connectors no odds. Fold."},
    {1447, "Little suited connectors need a crowd. With nobody in the pot, fold."},
    {1448, "No odds in an unopened pot. Fold your little suited connectors."},
    {1449, "Don't open with little suited connectors. There are no odds possible. Fold."},
    // 1450, Redlight (suited): suited connector without position or guaranteed odds; fold
    {1450, "A suited connector without position or guaranteed odds. Fold."},
    // 1455, Optional (offsuit): small pair facing a moderate raise, pot odds, limpers still to act; most players see the flop
    {1455, "A small pair facing a moderate raise, with pot odds, and limpers still to act. Most players see the flop."},
    // 1460, Redlight (offsuit): small pair facing a large raise, limpers still to act; fold
    {1460, "A small pair facing a large raise with limpers still to act. Fold."},
    // 1465, Optional (offsuit): small pair facing a moderate raise, weak odds, limpers still to act; most players see the flop
    {1465, "A small pair facing a moderate raise, weak odds, and limpers still to act. Most players see the flop."},
    // 1470, Redlight (offsuit): small pair facing a strong raise, weak odds, limpers still to act; fold
    {1470, "A small pair facing a strong raise with weak odds and limpers still to act. Fold."},
    // 1475, Optional (offsuit): small pair facing an uncalled raise with adequate odds; call, don't reraise
    {1475, "A small pair facing an uncalled raise with adequate odds. Call, but don't reraise."},
    // 1480-1484, Greenlight (offsuit): small pair on the button facing a raise; call for the set, or reraise
    {1480, "A small pair on the button facing a raise. Call for the Set, or reraise."},
    {1481, "You have the button and a small pair against a raise. Call to hit your Set, or reraise."},
    {1482, "Call the raise for the Set with your small pair on the button, or reraise to take control."},
    {1483, "On the button with a small pair facing a raise, calling for the Set is fine. A reraise is also an option."},
    {1484, "Small pair, button, a raise in front. Call and hope for the Set, or make a reraise."},
    // 1485-1489, Redlight (offsuit): small pair facing a single uncalled raise, weak odds and position; fold
    {1485, "A small pair facing a single uncalled raise, with weak odds and position. Fold."},
    {1486, "Weak odds and weak position against an uncalled raise. Fold the small pair."},
    {1487, "No callers to give you odds, and weak position. Your small pair is a fold."},
    {1488, "An uncalled raise, weak position and weak odds. Let the small pair go."},
    {1489, "Fold the small pair. The raise is uncalled and your odds and position are weak."},
    // 1490-1491, Greenlight: strong hand on the button, unopened pot; limp to trap or raise (5-6 big blinds)
    {1490, "A strong hand on the button in an unopened pot. Limp to trap, or raise 5-6xbb."},
    {1491, "Strong hand, button, nobody in. Trap with a limp or raise 5-6xbb."},
    // 1495-1496, Greenlight (suited): suited ace, unopened pot; limp to keep the pot small
    {1495, "A Suited Ace in an unopened pot. Limp to keep the pot small."},
    {1496, "Nobody has opened. Limp your Suited Ace and keep the pot small."},
    // 1500-1509, Greenlight (suited 1500, offsuit 1500-1509): playable hand, unopened pot; open with a raise
    {1500, "Playable hand. Enter with a raise to appear aggressive, win hands on the spot (important when the blinds are large), to take the betting lead (resulting in free cards), and to back down overly aggressive players. All good."},
    {1501, "A playable hand in an unopened pot. Open with a raise."},
    {1502, "Nobody has opened, and your hand is playable. Raise."},
    {1503, "Be the first in with a raise. Your hand is good enough."},
    {1504, "An unopened pot and a playable hand. Open it with a raise, don't limp."},
    {1505, "Open with a raise. It takes the lead and may win the blinds right away."},
    {1506, "Your hand is playable. Raise to open the pot and take control."},
    {1507, "Raise. Being the aggressor in an unopened pot wins pots you'd lose by limping."},
    {1508, "A playable hand, and nobody in the pot. Open with a raise."},
    {1509, "Take the betting lead. Open this playable hand with a raise."},
    // 1510-1512, Greenlight (offsuit): small pair in the cutoff; small defensive raise to buy the button
    {1510, "A small pair in the Cutoff. Make a small defensive raise to buy the button."},
    {1511, "From the Cutoff with a small pair, a small defensive raise buys the button."},
    {1512, "Buy the button with a small defensive raise. Your small pair plays better with position."},
    // 1515-1517, Greenlight (offsuit): small pair on the button; limp to trap, call a standard raise
    {1515, "A small pair on the button. Limp to trap, and call a standard raise."},
    {1516, "Limp your small pair on the button to trap. A standard raise can be called."},
    {1517, "On the button with a small pair, limp in to trap and call a standard raise."},
    // 1520, Greenlight: only the big blind left to beat, advanced blinds; attack with a raise of 3-5 big blinds rather than limp
    {1520, "Only the BB is left to beat and the blinds are advanced. Attack with a raise of 3-5xbb rather than limp."},
    // 1525, Optional: in the big blind with nobody behind; pot odds decide, you may see a flop
    {1525, "You're in the BB with nobody behind you. The pot odds decide. You may see a flop."},
    // 1530, Redlight: in the big blind, good hand but weak odds and out of position; go very cautiously
    {1530, "You're in the BB with a good hand, but weak odds and out of position. Go very cautiously. Recommend fold."},
    // 1535, Redlight: good position, but a large raise and the raiser may dominate and bust you; fold
    {1535, "You have good position, but the large raise by {raiser} may DOMINATE you and can bust you. Fold."},
    // 1540, Redlight: good position, but a large raise and the raiser has you covered; caution
    {1540, "Good position, but a large raise, and the raiser has you covered. Caution. Recommend fold."},
    // 1545, Redlight: large raise, weak position, the raiser can bust and may dominate you; fold
    {1545, "A large raise from {raiser} in weak position. He can bust you and may DOMINATE you. Fold."},
    // 1550, Redlight: large raise, out of position, the raiser can bust you; go cautiously
    {1550, "A large raise, you're out of position, and the raiser can bust you. Go cautiously. Recommend fold."},
    // 1555, Optional: advanced blinds, only the big blind to beat; raise 3-4 big blinds whatever the cards
    {1555, "Advanced blinds, only the BB to beat. Raise 3-4xbb whatever the cards."},
    // 1560, Greenlight (offsuit): small pair near the button with advanced blinds; raise to fold the button
    {1560, "A small pair near the button with advanced blinds. Raise to fold the button."},
    // 1565, Greenlight (offsuit): small pair with advanced blinds; attack now, raise 3-5 big blinds
    {1565, "A small pair with advanced blinds. Attack now. Raise 3-5xbb."},
    // 1570, Optional: advancing blinds; attack rather than limp, take the betting lead
    {1570, "The blinds are advancing. Attack rather than limp, and take the betting lead."},
    // 1575, Optional: the button with advanced blinds, any cards; raise 3-5 big blinds, fold to a reraise
    {1575, "The button with advanced blinds, any cards. Raise 3-5xbb, and fold to a reraise."},
    // 1580, Optional: late position with advancing blinds; steal attempt
    {1580, "Late position with advancing blinds. A steal attempt is in order."},
    // 1585-1587, Optional: in the small blind facing a late (cutoff) raise that may be a steal; defend, but beware the big blind behind
    {1585, "You're in the SB facing a late (Cutoff) raise that may be a steal. Defend, but beware the BB behind you."},
    {1586, "A Cutoff raise into your SB may be a steal. Defend it, but remember the BB still acts behind you."},
    {1587, "The late raise could be a steal. From the SB you can defend, but watch out for the BB."},
    // 1590-1592, Optional (suited 1590-1591, offsuit 1590-1592): small late-position raise, position, blinds behind; caution
    {1590, "A small late position raise. You have position, but the blinds are behind you. Caution."},
    {1591, "The late raise is small, and you have position, but with the blinds still to act, use caution."},
    {1592, "Small raise from late position. Position is yours, but the blinds are behind. Proceed with caution."},
    // 1595, Redlight: small cutoff raise, vulnerable hand, blinds behind; fold
    {1595, "A small Cutoff raise, a vulnerable hand, and the blinds behind you. Fold."},
    // 1600-1604, Optional: in the small blind facing a button raise; defend occasionally, mind the big blind
    {1600, "You're in the SB facing a button raise. Defend occasionally, but mind the BB."},
    {1601, "A button raise into your SB. Defend now and then, and keep an eye on the BB."},
    {1602, "The button raised. From the SB, defend occasionally, but the BB is still behind you."},
    {1603, "Facing a button raise in the SB, an occasional defense is fine. Mind the BB."},
    {1604, "Defend the SB against the button once in a while, but don't forget the BB still acts."},
    // 1605-1609, Optional: in the big blind facing a button raise; resist aggressive players with any decent hand
    {1605, "You're in the BB facing a button raise. Resist aggressive players with any decent hand."},
    {1606, "A button raise into your BB. Against an aggressive raiser, defend with any decent hand."},
    {1607, "The button raised your BB. If he's aggressive, resist with any decent hand."},
    {1608, "Facing a button raise in the BB, fight back against aggressive players with a decent hand."},
    {1609, "Aggressive button raisers must be resisted. Defend your BB with any decent hand."},
    // 1610-1614, Redlight: in the small blind facing a button raise, the big blind behind, vulnerable hand; fold
    {1610, "You're in the SB facing a button raise, the BB behind you, with a vulnerable hand. Fold."},
    {1611, "A button raise, the BB still to act, and a vulnerable hand in the SB. Fold."},
    {1612, "Fold the SB. The button raised, the BB is behind, and your hand is vulnerable."},
    {1613, "A vulnerable hand in the SB can't fight a button raise with the BB still behind. Fold."},
    {1614, "With the BB behind you and a vulnerable hand, don't defend the SB against the button. Fold."},
    // 1615-1619, Redlight: in the big blind facing a button raise; wait for a stronger hand unless attacked relentlessly
    {1615, "You're in the BB facing a button raise. Wait for a stronger hand unless you're being attacked relentlessly."},
    {1616, "A button raise into your BB. Unless he does it relentlessly, fold and wait for a stronger hand."},
    {1617, "Don't defend with this. Wait for a stronger hand, unless the button is attacking you every time."},
    {1618, "Fold your BB to the button raise and wait for a stronger hand, unless the attacks are relentless."},
    {1619, "Let the BB go and wait for a stronger hand. Only relentless attacks justify fighting back with this."},
    // 1620, Optional: in the big blind facing a small button raise; could be a trap, good hand to defend
    {1620, "You're in the BB facing a small button raise. It could be a trap, but your hand is good enough to defend."},
    // 1625, Greenlight: likely steal against your blind; the same size of reraise as every defence
    {1625, "You're likely facing a steal. Make your reraise the same as every other defense of your blind. If called, that raise size will now be associated with a strong hand. If he folds, you could've been defending with any two cards (in his mind)."},
    // 1630, Optional: short stack facing a raise; push all-in
    {1630, "A short stack facing a raise. Push all-in."},
    // 1635, Redlight: short stack facing a raise; hold out for an ace or two big cards
    {1635, "A short stack facing a raise. Hold out for an Ace or two big cards. Fold."},
    // 1640, Greenlight: unusual raise size from a steal position, strong hand; attack
    {1640, "An unusual raise size from a steal position, and you hold a strong hand. Attack."},
    // 1645-1649, Greenlight: raise looks like a steal, you hold a big hand; reraise 2-3 times the raise
    {1645, "The raise looks like a steal, and you hold a big hand. Reraise 2-3x's the raise."},
    {1646, "A steal-like raise against your big hand. Reraise 2-3x's the raise."},
    {1647, "You hold a big hand against what looks like a steal. Punish it with a reraise of 2-3x's the raise."},
    {1648, "Looks like a steal. With a big hand, reraise 2-3x's the raise."},
    {1649, "Big hand, likely steal. Reraise 2-3x's the original raise."},
    // 1650, Optional: raise larger than a common steal needs; cause for concern
    {1650, "The raise is larger than a common steal needs. Cause for concern."},
    // 1655-1659, Optional: oversized steal-looking raise against a strong hand; caution, a tough laydown may be right
    {1655, "The raise is larger than necessary for a common steal. Ask yourself why? Your hand appears strong, but there is major concern here. Running into any lower pair is a coin toss, running into AK would be devastating. Tough laydown, but ..."},
    {1656, "The raise looks like a steal but is oversized. Your hand is strong, but caution. A tough laydown may be right."},
    {1657, "An oversized steal-looking raise against your strong hand. Be cautious. Laying it down may be the right play."},
    {1658, "Why is the steal raise so large? Your hand is strong, but caution is in order. A tough laydown may be right."},
    {1659, "Oversized raises aren't typical steals. Caution with your strong hand. A tough laydown may be right."},
    // 1660-1661, Redlight: oversized steal-looking raise against a questionable hand; fold
    {1660, "An oversized steal-looking raise against a questionable hand. Fold."},
    {1661, "Your hand is questionable and the steal-looking raise oversized. Fold."},
    // 1665, Optional: against the big blind and limpers, EARLY limpers may dominate; limp if you go
    {1665, "Against the BB and limpers, the EARLY limpers may DOMINATE you. Limp if you go."},
    // 1670, Optional: passive limpers, out of position, possibly dominated; limp if you go
    {1670, "Passive limpers, but you're out of position and possibly DOMINATED. Limp if you go."},
    // 1675-1679, Greenlight: short all-in shouts ("Push'em all-in." and four like it)
    {1675, "Push'em all-in."},
    {1676, "All-in!"},
    {1677, "Push it all-in."},
    {1678, "Shove all-in, now!"},
    {1679, "Go all-in."},
    // 1680, Greenlight: the one-line advice "Check and take out the all-in player(s) with any two cards."
    {1680, "Check and take out the all-in player(s) with any two cards."},
    // 1685, Optional: far from the button; an aggressive steal of 3-4 big blinds, fold to a reraise
    {1685, "You're far from the button. An aggressive steal of 3-4xbb, and fold to a reraise."},
    // 1690, shown by no advisor
    {1690, "Your Ace faces multiple raises and may be DOMINATED by a better Ace, with invested players still to act on the reraise. Fold."},
    // 1695-1697, Greenlight (offsuit): little unsuited connectors, good odds and position; limp quietly
    {1695, "Little unsuited connectors with good odds and position. Limp quietly."},
    {1696, "Good odds and position for your little connectors. Limp in quietly."},
    {1697, "Limp quietly. Your little unsuited connectors have the odds and the position."},
};
// clang-format on

}  // namespace

std::span<const HandGuideTextEntry> HandGuideTextsPairsConnectorsBlinds() { return kEntries; }

}  // namespace velmora
