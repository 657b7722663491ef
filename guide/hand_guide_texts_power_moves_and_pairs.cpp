// Advice texts 1700 to 2064: connectors, power moves, garbage, small pairs, three or more raises.
// One entry per text number. A range of numbers holds alternative wordings of one piece of
// advice; its comment gives the verdict the advisors show with it and the situation.
#include "guide/hand_guide_text_entries.h"

namespace velmora {

namespace {

// clang-format off
constexpr HandGuideTextEntry kEntries[] = {
    // 1700-1707, Greenlight: playable hand, reasonable position, passive table; raise 4-6 big blinds
    {1700, "When holding a playable hand in reasonable position and facing a passive climate, become the aggressor. Raise 4-6xbb to take the betting lead, fold out competing (and DOMINATING) hands, and if you're lucky win it right here."},
    {1701, "A playable hand in reasonable position at a passive table. Become the aggressor. Raise 4-6xbb."},
    {1702, "The table is passive and your hand playable. Take the lead with a raise of 4-6xbb."},
    {1703, "Passive tables reward aggression. With a playable hand and reasonable position, raise 4-6xbb."},
    {1704, "Reasonable position, a playable hand and passive opponents. Raise 4-6xbb and take control."},
    {1705, "Don't limp along with the passive players. Raise 4-6xbb and make them decide."},
    {1706, "Against a passive table, a raise of 4-6xbb with a playable hand takes the betting lead and may win it right here."},
    {1707, "Your hand is playable and the table passive. Raise 4-6xbb to thin the field and take the lead."},
    // 1710-1714, Optional (offsuit): unsuited connectors, weak position, good odds; limp, call a raise only after several callers
    {1710, "Unsuited connectors in weak position, with good odds. Limp, and call a raise only after several callers."},
    {1711, "Good odds but weak position for your unsuited connectors. Limp in. Call a raise only if several players have called it."},
    {1712, "Limp your unsuited connectors for the odds. A raise can be called only after several callers."},
    {1713, "Weak position, good odds. Limp with the connectors, and call a raise only behind several callers."},
    {1714, "The odds allow a limp with unsuited connectors. If raised, call only when several others have called."},
    // 1715-1716, Optional (offsuit): little connectors on the button; limp quietly, toss to a raise from the blinds
    {1715, "Little connectors on the button. Limp quietly, and toss them to a raise from the blinds."},
    {1716, "Limp quietly on the button with little connectors. If a blind raises, toss them."},
    // 1720-1721, Redlight (offsuit): unsuited connector in vulnerable position; fold
    {1720, "An unsuited connector in vulnerable position. Fold."},
    {1721, "Vulnerable position and unsuited connectors. Fold."},
    // 1725, Redlight (offsuit): small or medium connectors with fragile odds and weak position; fold
    {1725, "Small or medium connectors with fragile odds and weak position. Fold."},
    // 1730-1732, Redlight (offsuit): little unsuited connectors in an unopened pot; fold
    {1730, "Little unsuited connectors in an unopened pot. Fold."},
    {1731, "An unopened pot gives little unsuited connectors nothing to play for. Fold."},
    {1732, "Don't open with little unsuited connectors. Fold."},
    // 1735, Redlight (offsuit): unsuited connectors without position or odds; fold
    {1735, "Unsuited connectors without position or odds. Fold."},
    // 1740-1749, Redlight: vulnerable hand facing an opening raise, poor odds and position; fold
    {1740, "A vulnerable hand facing an opening raise, with poor odds and position. Fold."},
    {1741, "The opening raise puts your vulnerable hand in a bind. Poor odds, poor position. Fold."},
    {1742, "Poor pot odds and poor position against an opening raise. Fold this vulnerable hand."},
    {1743, "Facing a raise with a vulnerable hand, poor odds and bad position. Fold."},
    {1744, "Your hand is vulnerable, the odds poor, and the position bad against the opening raise. Fold."},
    {1745, "An opening raise against a vulnerable hand. The odds and position don't help. Fold."},
    {1746, "Fold. A vulnerable hand, poor odds and bad position against a raise."},
    {1747, "The raise makes this vulnerable hand unplayable. Poor odds, poor position. Fold."},
    {1748, "With poor odds and position, a vulnerable hand can't call an opening raise. Fold."},
    {1749, "Don't call the opening raise with a vulnerable hand from poor position and poor odds. Fold."},
    // 1750, Greenlight (offsuit): single raise with multiple passive callers; all-in power move, at least a big reraise
    {1750, "A single raise with multiple passive callers. Make the all-in power move, or at least a big reraise."},
    // 1755, Greenlight (offsuit): strong position, multiple passive callers; move all-in
    {1755, "Between your strong position and multiple passive callers, the strongest play you can make here is to move all-in and take the pot right now. At a minimum, reraise large enough to reduce the opposition."},
    // 1760, Greenlight (offsuit): power move all-in, at least reraise to cut the field to 1-2 players
    {1760, "A power move. Go all-in, or at least reraise to cut the field to 1-2 players."},
    // 1765, Greenlight (offsuit): all-in still viable against passive raise callers without a premium hand
    {1765, "Even without a premium hand, all-in is still viable against passive raise callers."},
    // 1770, Greenlight (offsuit): strong position against passive raise callers; bold all-in
    {1770, "Strong position against passive raise callers. A bold all-in is the play."},
    // 1775, Greenlight (offsuit): bad position against passive raise callers; all-in removes the bad position
    {1775, "Your position is bad, but against passive raise callers, all-in removes the bad position from the equation."},
    // 1780-1784, Redlight (offsuit): garbage facing multiple raisers; fold
    {1780, "You're holding garbage, why even click for advice? Particularly when facing multiple raisers."},
    {1781, "Garbage facing multiple raisers. Fold."},
    {1782, "Multiple raises and a garbage hand. Fold."},
    {1783, "Fold your garbage. Multiple raisers are in."},
    {1784, "Garbage against multiple raisers. Easy fold."},
    // 1785-1789, Redlight (suited): suited garbage facing multiple raisers; fold
    {1785, "Suited garbage facing multiple raisers. Fold."},
    {1786, "Being suited doesn't help garbage against multiple raises. Fold."},
    {1787, "Multiple raisers, suited garbage. Fold."},
    {1788, "Fold. Suited garbage is no match for multiple raises."},
    {1789, "Suited or not, this is garbage against multiple raisers. Fold."},
    // 1790-1794, Redlight (offsuit): garbage facing a raise; fold
    {1790, "Garbage facing a raise. Fold."},
    {1791, "A raise in front of garbage. Fold."},
    {1792, "Fold your garbage against the raise."},
    {1793, "Easy fold. Garbage facing a raise."},
    {1794, "This garbage hand can't call a raise. Fold."},
    // 1795-1799, Redlight (suited): weak suited hand facing a raise; fold
    {1795, "A weak suited hand facing a raise. Fold."},
    {1796, "Being suited doesn't make this weak hand worth a raise. Fold."},
    {1797, "Try not to get in the habit of playing any two suited cards. It is a BIG mistake over the long run. What happens when your {high card} makes top pair and your kicker is a {low card}? Very risky."},
    {1798, "A raise against a weak suited hand. The flush is a long shot. Fold."},
    {1799, "Fold this weak suited hand. Calling raises with it is a long-term leak."},
    // 1800-1804, Redlight (offsuit): garbage; don't limp just to see a cheap flop
    {1800, "Don't limp with this garbage just to see a cheap flop. Even if your {high card} pairs, your {low card} won't hold up as a kicker. Fold."},
    {1801, "Garbage. Don't limp just to see a cheap flop."},
    {1802, "A cheap flop isn't cheap over the long run. Fold this garbage."},
    {1803, "Don't limp with garbage just because the flop looks cheap. Fold."},
    {1804, "Garbage. Limping to see a cheap flop costs more than you think. Fold."},
    // 1805-1807, Redlight (suited): suited garbage without huge pot odds; don't limp
    {1805, "Suited garbage without huge pot odds. Don't limp. Fold."},
    {1806, "The suit isn't enough. Without huge pot odds, don't limp. Fold."},
    {1807, "Suited garbage needs huge pot odds to limp. You don't have them. Fold."},
    // 1810, Optional: two cards ten or higher facing a button raise; reraise, call or fold by how often the button steals
    {1810, "Two cards Ten or higher facing a button raise. Reraise, call or fold depending on how often the button steals."},
    // 1815-1817, Optional (offsuit): strong pair facing an oversized steal-looking raise; fishy, coin toss against ace-king
    {1815, "A strong pair facing an oversized steal-looking raise. Fishy. It's a coin toss against AK."},
    {1816, "The steal-looking raise is oversized. Your strong pair is likely ahead, but it smells fishy, and AK makes it a coin toss."},
    {1817, "Fishy. An oversized raise that looks like a steal. Your strong pair is only a coin toss against AK."},
    // 1820-1822, Redlight: vulnerable hand out of position against an EARLY raiser; fold
    {1820, "Okay, regardless of pot odds there are reasons not to chase this vulnerable hand. Can you see the problems? You're out of position, and the EARLY position raiser (or any raise caller) is likely to have you DOMINATED. Don't do it!"},
    {1821, "A vulnerable hand out of position against an EARLY raiser, who may have you DOMINATED. Fold."},
    {1822, "The EARLY raiser may DOMINATE you, and you're out of position with a vulnerable hand. Fold."},
    // 1825-1827, Optional (offsuit): a reraise with multiple callers; gamble only with the chips to afford it against big stacks
    {1825, "A reraise with multiple callers. Gamble only if you have the chips to afford it against big stacks."},
    {1826, "Multiple callers of a reraise. Only gamble here if your stack can afford it against the big stacks."},
    {1827, "A reraise has been called by several players. Gamble only with the chips to afford it."},
    // 1830-1832, Greenlight (offsuit): small suspicious raise, position; call to hit the set
    {1830, "A small suspicious raise, and you have position. Call to hit the Set."},
    {1831, "The raise is small and suspicious. With position, call and go for the Set."},
    {1832, "Call the small suspicious raise with position, and hope to hit your Set."},
    // 1835-1836, Redlight (offsuit): vulnerable hand, players behind, EARLY limpers; fold
    {1835, "A vulnerable hand, players behind, and EARLY limpers. Fold."},
    {1836, "EARLY limpers and players still behind you. Fold the vulnerable hand."},
    // 1840-1841, Redlight (suited): suited hand, weak odds, EARLY limpers; fold
    {1840, "A suited hand with weak odds and EARLY limpers. Fold."},
    {1841, "Weak odds and EARLY limpers. Fold the suited hand."},
    // 1845-1846, Redlight (offsuit): vulnerable hand, players behind, EARLY limpers who may dominate; fold
    {1845, "A vulnerable hand, players behind, and EARLY limpers who may DOMINATE you. Fold."},
    {1846, "EARLY limpers may DOMINATE you, and players are still behind. Fold your vulnerable hand."},
    // 1850-1851, Redlight (suited): suited vulnerable hand, weak odds, EARLY limpers; fold
    {1850, "A suited but vulnerable hand, weak odds, EARLY limpers. Fold."},
    {1851, "Weak odds and EARLY limpers. Being suited doesn't save this vulnerable hand. Fold."},
    // 1855, shown by no advisor
    {1855, "Your tournament stack is below 2 times the starting pot. Steal or double up now, with at least one big card. This hand is not it. Fold."},
    // 1860, shown by no advisor
    {1860, "Your tournament stack is below 2 times the starting pot. This hand meets the minimum (one big card, a pair or suited connectors). Push all-in."},
    // 1865, shown by no advisor
    {1865, "Your tournament stack is below 5 times the starting pot. You need a decent big-card hand, and this one doesn't qualify. Patience."},
    // 1870, shown by no advisor
    {1870, "Your tournament stack is below 5 times the starting pot. This hand is strong enough if the opening bet is called. Push all-in."},
    // 1875-1878, Redlight (suited): suited connector facing multiple raisers, the first raiser still to act; fold
    {1875, "A suited connector facing multiple raisers, with the first raiser still to act. Fold."},
    {1876, "Multiple raisers and the first one still to act. Fold the suited connector."},
    {1877, "Your suited connector is caught between multiple raisers. Fold."},
    {1878, "Fold. Multiple raises with the first raiser still behind you are no place for a suited connector."},
    // 1880, Greenlight (offsuit): only the big blind to beat; limp rather than raise to steal a single blind
    {1880, "Only the BB to beat. Limp rather than raise to steal a single blind."},
    // 1885-1886, Redlight: oversized raise that may be a trap, questionable or dominated hand; fold
    {1885, "An oversized raise that may be a trap, and a questionable or DOMINATED hand. Fold."},
    {1886, "The oversized raise could be a trap. Your hand is questionable, perhaps DOMINATED. Fold."},
    // 1890-1892, Optional (offsuit): small pair on the button facing a possible steal; reraise a thief or fold, nobody will pay off the set
    {1890, "A small pair on the button facing a possible steal. Reraise a thief or fold. Nobody will pay off your Set."},
    {1891, "On the button with a small pair against a possible steal. Reraise if he's a thief, otherwise fold. A Set won't get paid off."},
    {1892, "The raise may be a steal. Reraise a known thief with your small pair, or fold. Nobody pays off the Set here."},
    // 1895-1897, Greenlight (offsuit): small pair facing a small suspicious raise, out of position; call for the set
    {1895, "A small pair facing a small suspicious raise, out of position. Call for the Set."},
    {1896, "The raise is small and suspicious. Even out of position, call for the Set with your small pair."},
    {1897, "Call the small raise with your small pair and hope to hit the Set, despite the position."},
    // 1900-1902, Optional (offsuit): small pair out of position facing a possible steal, the big blind behind; reraise a thief, call or fold
    {1900, "A small pair out of position facing a possible steal, with the BB behind. Reraise a thief, call, or fold."},
    {1901, "Out of position with a small pair against a possible steal, the BB still behind. Reraise a thief, otherwise call or fold."},
    {1902, "The raise may be a steal, but the BB is behind you. Reraise a thief, or choose between call and fold."},
    // 1905-1907, Greenlight (offsuit): small pair facing a small raise from the button, out of position; call for the set
    {1905, "A small pair facing a small raise from the button, out of position. Call for the Set."},
    {1906, "The button made a small raise. Out of position, call with your small pair to hit the Set."},
    {1907, "Call the small button raise with your small pair and play for the Set."},
    // 1910-1912, Optional (offsuit): small pair out of position facing a possible steal; reraise a relentless thief, else fold
    {1910, "A small pair out of position facing a possible steal. Reraise a relentless thief, otherwise fold."},
    {1911, "Against a relentless thief, reraise. Otherwise fold your small pair out of position."},
    {1912, "A possible steal, and you're out of position with a small pair. Reraise only a relentless thief. Otherwise fold."},
    // 1915-1917, Greenlight (offsuit): in the big blind with a small pair facing a small-blind steal; call, reraise with large blinds
    {1915, "You're in the BB with a small pair facing a SB steal. Call, and reraise when the blinds are large."},
    {1916, "The SB is probably stealing. Call with your small pair in the BB, and reraise if the blinds are large."},
    {1917, "Defend your BB against the SB steal with a call. With large blinds, reraise."},
    // 1920-1922, Greenlight (offsuit): small pair, good odds, the raise has a caller; call for the set
    {1920, "Smalls pairs are normally very difficult to play, but here you have good pot odds, and at least one caller of the raise. This presents an excellent opportunity to go for your Set, but be wary of any reraise behind you."},
    {1921, "A small pair with good odds, and the raise has a caller. Call for the Set."},
    {1922, "Good odds and a caller on the raise. Call with your small pair and look for the Set."},
    // 1925-1927, Redlight (offsuit): small pair facing a large isolating raise, no callers or limpers; fold
    {1925, "A small pair facing a large isolating raise, with no callers or limpers. Fold."},
    {1926, "The large raise is meant to isolate, and nobody has called. Fold the small pair."},
    {1927, "No callers, no limpers, a large isolating raise. Fold your small pair."},
    // 1930-1932, Optional (offsuit): pair facing a large raise already called, limpers still to act; volatile, maybe pass
    {1930, "A pair facing a large raise already called, with limpers still to act. Volatile. Maybe pass."},
    {1931, "The large raise has been called and limpers still act behind. Volatile for your pair. Consider passing."},
    {1932, "Volatile. A large called raise and limpers yet to act. You might pass with your pair."},
    // 1935-1937, Optional (offsuit): small pair facing a large raise already called; implied odds allow a call
    {1935, "A small pair facing a large raise that's already been called. The implied odds allow a call."},
    {1936, "The large raise has a caller, which gives your small pair implied odds. Call."},
    {1937, "Implied odds from the caller make a call with your small pair possible."},
    // 1940-1942, Optional (offsuit): small pair facing a large uncalled raise, a limper still to act; think twice
    {1940, "A small pair facing a large uncalled raise, with a limper still to act. Think twice."},
    {1941, "A large raise, uncalled, and a limper still behind. Think twice with your small pair."},
    {1942, "Think twice. A large uncalled raise and a limper still to act against your small pair."},
    // 1945-1947, Redlight (offsuit): small pair facing a large uncalled raise, no limpers; fold
    {1945, "A small pair facing a large uncalled raise, with no limpers. Fold."},
    {1946, "The large raise from {raiser} is uncalled, and no limpers are in. Fold the small pair."},
    {1947, "No limpers, no callers, a large raise. Fold your small pair."},
    // 1950-1952, Greenlight (offsuit): small pair, the raise has callers, limpers still to act; call, don't get isolated
    {1950, "A small pair, the raise has callers, and limpers are still to act. Call, and don't get isolated."},
    {1951, "Callers on the raise and limpers still to act. Call with the small pair, but don't let yourself get isolated."},
    {1952, "Call with your small pair. The raise has callers and limpers are behind. Avoid being isolated."},
    // 1955-1958, Greenlight (offsuit): small pair, the raise has callers, no limpers; easy call, don't reraise
    {1955, "A small pair, and the raise has callers with no limpers behind. Easy call. Don't reraise."},
    {1956, "The raise has been called and no limpers remain. Easy call with the small pair. No reraise."},
    {1957, "Call, don't reraise. The callers give your small pair the odds."},
    {1958, "An easy call for your small pair with callers on the raise. Don't reraise."},
    // 1960-1962, Optional (offsuit): small or medium pair, weak position, uncalled raise, limpers still to act; a risky call
    {1960, "A small or medium pair in weak position, an uncalled raise, limpers still to act. A risky call."},
    {1961, "Weak position, an uncalled raise and limpers behind. Calling with your pair is risky."},
    {1962, "A risky call. Your small/med pair is in weak position against an uncalled raise with limpers still to act."},
    // 1965-1967, Greenlight (offsuit): small or medium pair, good position, uncalled raise, limpers; call
    {1965, "A small or medium pair in good position, facing an uncalled raise, with limpers. Call."},
    {1966, "Good position, an uncalled raise, and limpers. Call with your pair."},
    {1967, "Call. Your small/med pair has good position and limpers in the pot."},
    // 1970-1972, Optional (offsuit): small or medium pair, weak position, no limpers, uncalled raise; tough spot
    {1970, "A small or medium pair in weak position, no limpers, an uncalled raise. Tough spot."},
    {1971, "Weak position with no limpers against an uncalled raise. A tough spot for your pair."},
    {1972, "A tough spot. No limpers, an uncalled raise, and weak position for your small/med pair."},
    // 1975-1977, Optional (offsuit): small or medium pair in position, no limpers, uncalled raise; call possible
    {1975, "A small or medium pair in position, no limpers, an uncalled raise. A call is possible."},
    {1976, "In position with no limpers, your pair can call the uncalled raise."},
    {1977, "A call is possible with your small/med pair in position against the uncalled raise."},
    // 1980-1982, Greenlight (offsuit): small pair, EARLY limpers; check and take the free flop
    {1980, "A small pair and EARLY limpers. Check and take the free flop."},
    {1981, "EARLY limpers in. Check your small pair and take the free flop."},
    {1982, "Take the free flop. With a small pair and EARLY limpers, just check."},
    // 1985-1987, Greenlight (offsuit): small pair, many limpers, none EARLY; call, small sweetening raise, or raise over the pot
    {1985, "A small pair, many limpers, none EARLY. Call, make a small sweetening raise, or raise over the pot."},
    {1986, "Many limpers, none of them EARLY. Call with your small pair, sweeten the pot with a small raise, or raise over the pot."},
    {1987, "No EARLY limpers among the many. Call, sweeten with a small raise, or make a raise larger than the pot."},
    // 1990-1992, Greenlight (offsuit): small pair against limpers; just call for the set
    {1990, "A small pair against limpers. Just call for the Set."},
    {1991, "Limpers in front of your small pair. Call and go for the Set."},
    {1992, "Just call with the small pair. You're looking for a Set."},
    // 1995-1997, Greenlight (offsuit): small pair against limpers, the big blind behind; call and see a cheap flop
    {1995, "A small pair against limpers, with the BB behind you. Call and see a cheap flop."},
    {1996, "Limpers in and the BB behind. Call with your small pair for a cheap flop."},
    {1997, "See a cheap flop with your small pair. Call, the BB is still behind you."},
    // 2000-2004, Greenlight (offsuit): small pair, EARLY limpers; take the cheap flop, don't raise
    {2000, "A small pair and EARLY limpers. Take the cheap flop. Don't raise."},
    {2001, "EARLY limpers in front of you. Take the cheap flop with your small pair, and don't raise."},
    {2002, "Don't raise. Take the cheap flop with your small pair behind the EARLY limpers."},
    {2003, "Your small pair wants a cheap flop. With EARLY limpers in, just call. No raise."},
    {2004, "A cheap flop is what a small pair needs. Call behind the EARLY limpers, and don't raise."},
    // 2005-2007, Greenlight (offsuit): small pair, a mass of limpers; strike first, pot-size or small defensive raise (2.5-3 big blinds)
    {2005, "A small pair and a mass of limpers. Strike first with a pot-size raise or a small defensive raise (2.5-3xbb)."},
    {2006, "A mass of limpers. Strike first. Raise the pot, or make a small defensive raise of 2.5-3xbb."},
    {2007, "Strike first against the mass of limpers. A pot-size raise or a small defensive raise of 2.5-3xbb."},
    // 2010-2012, Greenlight (offsuit): small pair against limpers; call, or a small defensive raise if a big raise is feared
    {2010, "A small pair against limpers. Call, or make a small defensive raise if you fear a big raise."},
    {2011, "Call with the small pair, or raise small to defend if you fear a big raise behind you."},
    {2012, "Limpers in. Call with your small pair, or make a small defensive raise to head off a big raise."},
    // 2013, shown by no advisor
    {2013, "The cards are in your hands now."},
    // 2015-2017, Greenlight (offsuit): small pair on the button against limpers; call, or raise to take the lead
    {2015, "A small pair on the button against limpers. Call, or raise to take the lead."},
    {2016, "On the button behind the limpers, call with your small pair, or raise to take the lead."},
    {2017, "The button and limpers in front. Call, or raise and take the lead with your small pair."},
    // 2020-2022, Optional (offsuit): small pair, bad position, uncalled raise, limpers still to act; a risky call
    {2020, "A small pair, bad position, an uncalled raise, and limpers still to act. A risky call."},
    {2021, "Bad position against an uncalled raise with limpers behind. Calling with the small pair is risky."},
    {2022, "A risky call. Your small pair is in bad position with limpers still to act on the uncalled raise."},
    // 2025-2028, Optional (offsuit): low pair, weak position, single raiser, no limpers or callers; call only with deep stacks
    {2025, "A low pair in weak position against a single raiser, with no limpers or callers. Call only with deep stacks."},
    {2026, "A single raiser, no limpers, no callers. Your low pair in weak position can call only if the stacks are deep."},
    {2027, "Weak position and a lone raiser. Call with the low pair only when the stacks are deep."},
    {2028, "Only deep stacks justify a call with a low pair in weak position against a single raiser."},
    // 2030-2032, Optional (offsuit): low pair, terrible position, single raiser, the big blind behind; call only if all three players have deep stacks
    {2030, "A low pair in terrible position against a single raiser, with the BB behind. Call only if all three players have deep stacks."},
    {2031, "Terrible position, a single raiser, the BB still to act. Your low pair can call only if all three of you have deep stacks."},
    {2032, "Call with the low pair only if you, the raiser and the BB all have deep stacks. Your position is terrible."},
    // 2035-2039, Greenlight (offsuit): pocket aces facing three or more raises; get all chips in, push
    {2035, "This is your moment. Try to get all of your chips in the pot preflop without being too impatient. If the bets are large, push all-in, you're almost certainly up against another big pair (hopefully KK)."},
    {2036, "Pocket Aces facing three or more raises. Get all your chips in. Push!"},
    {2037, "Three or more raises, and you hold Aces. Push all-in."},
    {2038, "This is what Aces are for. Get all the chips in the middle. Push!"},
    {2039, "Three raises in front of your Aces. Get your chips in now. Push all-in."},
    // 2040-2044, Optional (offsuit): pocket kings facing three raises, likely against kings or aces; very tough laydown
    {2040, "Your Kings face three raises, the last by {raiser}, and you're likely up against Kings or Aces. A very tough laydown."},
    {2041, "Three raises, and {raiser} is still coming. Your Kings are likely up against Aces or Kings. A very tough laydown."},
    {2042, "Pocket Kings facing three raises are likely up against Kings or Aces. A very tough laydown."},
    {2043, "Three raises usually mean Aces or Kings. Laying down your Kings is very tough, but consider it."},
    {2044, "Kings are a big hand, but three raises likely mean Aces or Kings. A very tough laydown."},
    // 2045-2047, Redlight (offsuit): pocket queens facing a third raise; almost certainly beaten, fold
    {2045, "The second raise was your warning, the third was your signal to quit the hand. Your QQ is almost certainly beaten here. Learn to recognize those times when you're beat, and it will keep you from losing a lot of money. This is one of them."},
    {2046, "Your Queens face a third raise. They're almost certainly beaten. Fold."},
    {2047, "A third raise. Queens are almost certainly beaten here. Fold."},
    // 2050-2054, Redlight (offsuit): tens or jacks facing a third raise; easy laydown
    {2050, "Tens or Jacks facing a third raise. Easy laydown."},
    {2051, "A third raise against your Jacks or Tens. Easy laydown."},
    {2052, "Lay down your Tens or Jacks. The third raise leaves no doubt. Easy fold."},
    {2053, "Three raises ahead of your Jacks or Tens. Easy laydown."},
    {2054, "Easy laydown. A third raise is more than Tens or Jacks can face."},
    // 2055-2059, Redlight: ace-king facing a third raise, likely dominated by aces or kings; fold
    {2055, "AK facing a third raise. You're likely DOMINATED by Aces or Kings. Fold."},
    {2056, "A third raise against your AK likely means Aces or Kings. Fold."},
    {2057, "Your AK is likely DOMINATED by Aces or Kings after three raises. Fold."},
    {2058, "Three raises. AK is likely facing Aces or Kings. Fold."},
    {2059, "Fold the AK. A third raise almost always means Aces or Kings."},
    // 2060-2064, Redlight: a third raise makes anything short of kings unplayable; fold
    {2060, "There's nothing to think about. The third raise made anything short of KK unplayable."},
    {2061, "A third raise makes anything short of Kings unplayable. Fold."},
    {2062, "Three raises. Unless you hold Kings or better, fold."},
    {2063, "Anything short of Kings is unplayable after a third raise. Fold."},
    {2064, "Fold. A third raise leaves only Kings and Aces playable."},
};
// clang-format on

}  // namespace

std::span<const HandGuideTextEntry> HandGuideTextsPowerMovesAndPairs() { return kEntries; }

}  // namespace velmora
