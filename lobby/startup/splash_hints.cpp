/*
 * Holds the splash screen's helpful hints as a constant array of string views over string
 * literals, and hands the whole array out through SplashHints. The array's size is
 * kSplashHintSlots, so the initializer list and that constant must agree when hints are added:
 * more initializers than slots do not compile. The numbered comments inside the list mark the 1st,
 * 10th, 20th and later hints, so a hint can be found by its position by counting from the nearest
 * mark.
 */
#include "lobby/startup/splash_hints.h"

namespace velmora {

namespace {

// Each hint begins with its title, then ": " and one paragraph of advice.
constexpr std::array<std::string_view, kSplashHintSlots> kHints = {
    // 1
    "In-Game Help: Use the in-game HELP system when confused about an option or command "
    "button. There is a 'Help' tip for nearly every aspect of Velmora. Right-click most "
    "topics/options/buttons to bring up the blue underlying help screen for that object.",
    "Evaluating Your Game: Click 'View History' on the Sign-up screen to see how you have "
    "done in each type of game. Your finishes, prizes and cash game results are kept for "
    "every profile, so you can tell whether a change in your play is paying off.",
    "Screen Resolution: Velmora's windows and cardrooms are laid out for an 800x600 screen. "
    "At a higher resolution everything still works, it just takes up less of your screen.",
    "The Windows Desktop Taskbar: If your taskbar covers the bottom of the table, where your "
    "betting buttons are, set the taskbar to hide itself automatically while you play.",
    "You're viewing a 'Splash Screen' (while the program loads): If you wish to freeze the "
    "loading process so you can finish reading a helpful hint, just click the 'Helpful Hint' "
    "label above (or click the open area to either side of the currently displayed hint). It "
    "will turn yellow to indicate the loading process has been paused (it will also say so at "
    "the bottom of the screen). If you would like to view another tip, click on the text body "
    "of the tip you're currently viewing. You may do this as many times as you wish, whether "
    "the loading process is paused or not. When you've finished reading, click the 'Helpful "
    "Hint' label again to resume loading Velmora.",
    "AI Integrity: The AI players never see your cards or the cards still in the deck. Each "
    "one decides from its own two cards, the board, its position, the betting and what it has "
    "learned about your habits, exactly as a player at a real table would.",
    "Velmora's Goal: Velmora is meant to make you a better No-limit Hold'em player. Play "
    "many hands, use the study options while you learn, then switch them off one by one "
    "until you no longer need them.",
    "Setting The Difficulty Level: The share of 'Dead Money' players in each game's setup "
    "sets how hard your opponents are. The lower the percentage, the more 'Tough' and "
    "'Aggressive' players you will face; the Sign-up screen names the difficulty next to it.",
    "Improving the Software: When an AI player makes a play that puzzles you, archive the "
    "hand (press Escape at the end of the hand and click 'Archive Hand'). The full text of the "
    "hand is kept so you can study it, or send it on for discussion.",
    // 10
    "Windows Colors: If the cards or labels are hard to read on your screen, try another "
    "table color, deck style or cardroom on the Sign-up screen. Each is saved with your "
    "profile.",
    "The 2nd Preflop Raise: A reraise before the flop usually means a very strong hand. "
    "Unless you hold one yourself, the hands you were happy to play against a single raise "
    "are rarely worth a call now.",
    "Raise Sizes: Open with a raise of about three to four times the big blind, plus one big "
    "blind for each limper. Use the same size with all your raising hands, so the size of your "
    "bet tells your opponents nothing.",
    "Play Good Starting Hands: If you play only good cards, you will win more hands, you will "
    "lose less hands, you will have to throw your hand away less often to a raise behind you, "
    "you can worry less about your kicker strength, and you don't always mind when someone "
    "plays back at you. All good things. If you're not sure what constitutes 'good cards' be "
    "sure to try the 'Starting Hand Guide' until you get a feel for the game. It will get you "
    "in the right ballpark until you build the experience necessary to widen your horizons. "
    "Highly recommended.",
    "Pearls of Wisdom: The money you save by folding is worth exactly as much as the money "
    "you win by betting. Patience is the cheapest edge in poker.",
    "Playing Small Pocket Pairs: Small pairs win big pots when they flop a set, which happens "
    "about one time in eight. Call a raise with them only when the stacks are deep enough to "
    "pay you off, and let them go when the flop misses and the betting gets heavy.",
    "Chasing Cards: Calling bets in the hope of catching the one card you need is the most "
    "common leak in the game. Chase a draw only when the pot pays you enough to make it "
    "worthwhile.",
    "Fancy Play Syndrome: Slow-playing, check-raising and bluffing have their place, but "
    "most pots are won by betting good hands and folding bad ones. Don't get fancy just to "
    "prove you can.",
    "Moving All-in: An all-in bet is strongest when your opponents can still fold. With a "
    "short stack, moving all-in before the flop is often better than raising and then folding "
    "to a reraise.",
    "Calling over Raising: A call can only win at the showdown; a bet or a raise can also win "
    "the pot when everyone folds. When a hand is worth playing, it is usually worth a raise.",
    // 20
    "Limping: Just calling the big blind before the flop invites several players into the pot "
    "and tells everyone your hand is not strong. When you are the first to enter a pot, raise "
    "or fold.",
    "There Are Always Exceptions: Every rule of thumb in these hints has its exceptions. "
    "Learn the rules first; the exceptions will show themselves as your experience grows.",
    "Calling an All-in Bet: You need a much stronger hand to call an all-in bet than to make "
    "one. The player who moves in can win when you fold; you can only win at the showdown.",
    "Pot Odds: Before you call, compare what you must put in with what is already in the pot. "
    "Calling 100 chips to win a pot of 300 needs you to win one time in four to break even.",
    "Top Pair/Top Kicker (TPTK): Top pair with the best kicker is a good hand, but in "
    "No-limit it is rarely worth your whole stack. When a cautious opponent raises you big, "
    "he usually has you beat.",
    "After the 1st Preflop Raise: Once someone has raised, the hands you would open with "
    "are not all worth a call. Play on with the strongest of them, and reraise the best.",
    "Calling With a Weak Draw: Gutshot straight draws and draws to the low end of a straight "
    "rarely get the odds they need, and even when they hit they can lose to a bigger hand.",
    "Maniacs: Against a player who bets and raises every hand, tighten up, let him bet into "
    "you and call him down with your good hands. He will hand you his chips.",
    "Ego: Poker is not a contest of wills. Folding when you are beaten is not losing face, it "
    "is winning chips you would otherwise have lost.",
    "Play GOOD starting hands: Most losing players lose because they play too many hands. "
    "Throwing away weak cards before the flop is the simplest way to improve your results.",
    // 30
    "The Steal: When everyone folds to you on the button or in the cut-off, a raise will often "
    "win the blinds without a fight. As the blinds and antes grow, these small pots become "
    "very important.",
    "Calling Stations: A player who calls every bet cannot be bluffed. Bet your good hands "
    "for value again and again, and don't try to push him off a pot.",
    "Female Players: Never judge a player's strength by anything but the way she plays her "
    "cards. Watch the betting; it tells you far more than any assumption.",
    "Am I Beat? When facing a big bet always ask yourself, 'Am I beat?' If you're not sure, "
    "you're likely beat. There will always be another hand just a moment away. Trust your gut "
    "and let it go.",
    "Damn! I Knew It! No-limit Hold'em is just as much about the pots you don't lose, as the "
    "pots you win. It's not an assault on your manhood (or your femininity) to lay down a big "
    "hand if you think you're beat. Don't be the guy who calls All-in, then screams 'I knew "
    "it!' when your opponent shows you the Nuts.",
    "Your Bankroll: Buy into cash games only with money you can afford to lose, and never "
    "chase your losses by moving up in stakes. Velmora records every cash game buy-in and "
    "cash-out in your history.",
    "Play Good Starting Cards: The earlier your position, the better your cards must be. A "
    "hand worth a raise on the button is often a fold under the gun, with the whole table "
    "still to act behind you.",
    "Raise It Up: Raising before the flop thins the field, builds a pot with your good hands "
    "and gives you the lead in the betting after the flop.",
    "Aggression: Aggressive players win more pots than passive ones, because betting and "
    "raising give opponents the chance to fold. Be selective about your hands, then play "
    "them hard.",
    "Blind Stealing: In a tournament the blinds and antes keep rising, and the chips lying in "
    "the middle become worth fighting for. Raise from late position when nobody has entered "
    "the pot.",
    // 40
    "Shortstacks: With fewer than about ten big blinds, you no longer have room to raise and "
    "fold. Pick a good hand and move all-in before the blinds eat your stack.",
    "Multiple Ways to Win: You can win a pot with the best hand at the showdown, or by "
    "betting so that everyone else folds. A good player uses both.",
    "No Fear: Playing scared of busting out lets the other players push you around. Make the "
    "play you believe is right and accept that sometimes the cards will go against you.",
    "A Complicated Game: No-limit Hold'em takes minutes to learn and a lifetime to master. "
    "Don't be discouraged by a bad session; every hand you study makes you better.",
    "Learning by Stages: Start with a full Sit and Go table and the study options on. When "
    "you are winning, turn the help off, then try multi-table tournaments, Survivor and cash "
    "games.",
    "Playing Tight/Aggressive: Play few hands, and play them with bets and raises rather than "
    "calls. It is the most reliable winning style there is.",
    "Leave Your Ego at Home: Don't try to win every pot or punish the player who just beat "
    "you. Play each hand on its own merits.",
    "The Starting Hand Guide: With 'Enable Starting Hand Guide' checked, left-click your "
    "cards the first time you act before the flop and the guide will grade your hand and "
    "suggest a play. It is not offered at tables of 2 to 5 players.",
    "Recall Practice: Check 'Deal my cards face down' to play as you would in a real "
    "cardroom. Right-click your cards to peek at them; they turn face down again as soon as "
    "you release the button.",
    "The Board Observer: Check 'Activate Board Observer' and colored boxes will wrap the board "
    "cards whenever the board is paired or offers a flush or straight to your opponents. "
    "Right-click the option on the Sign-up screen to learn what each color means.",
    // 50
    "Pot Odds/Pot size: Check 'Display pot size/pot odds' and, whenever you have a bet to "
    "call, the size of the pot and the odds it offers you are shown just to the right of your "
    "cards.",
    "Hand Decision Timer: Check 'Use player decision timer' to play against the clock, as "
    "online. Set your time-limit from 10 to 180 seconds in the Delay Times box; when time runs "
    "out your hand is folded.",
    "AI Player personalities: Every AI player is 'Tough', 'Aggressive' or 'Dead Money'. "
    "Check 'Allow AI personality peeking' to see a player's personality by moving your cursor "
    "over his name, or 'Always display AI personalities' to see them all the time.",
    "Difficulty Level: Set the 'Dead Money %' on each game's setup screen. A table full of "
    "Dead Money players is a gentle place to learn; a table of Tough players is not.",
    "The Rabbit Cam: Check 'Activate Rabbit Camera' and, on the flop and the turn, a button "
    "beside your cards will show you the next card off the deck for as long as you hold it "
    "down.",
    "Zipping Your Hand: The 'Zip' button speeds through the rest of a hand you are no longer "
    "interested in. Check 'Zip when my hand is folded' to zip automatically every time you "
    "fold.",
    "Turbo Blinds: Check 'Turbo blinds (50% faster)' to reach each new blind level in half "
    "the hands. Turbo is not used in cash games, and it cannot be combined with 'Never "
    "increase blinds'.",
    "Animations and AI Realism: To speed the game up, clear 'Show cards being dealt' and "
    "check 'Turn off AI realism delays', then set the AI Action Delay anywhere from .1 to 5 "
    "seconds.",
    "The Office Magician: Check 'Activate Office Magician' and a button near your cards will "
    "make the table vanish from your screen. A small button in the lower right corner of the "
    "screen brings it back.",
    "Older Sound Cards: If the sounds stutter or cut each other off, turn off some of them in "
    "the 'Sound Controls' box of the Sign-up screen; each group of sounds can be switched "
    "separately.",
    // 60
    "Sit and Go's: A Sit and Go is a one-table tournament of 2 to 10 players, played until one "
    "player holds every chip. Only the top finishers are paid, so surviving matters as much as "
    "winning pots.",
    "Survivor: In Survivor every busted opponent is replaced at once while the blinds keep "
    "rising. Your goal is to last as many hands as you can; 'Never go broke' and 'Never "
    "increase blinds' are not allowed.",
    "Blind Structures: Click 'Create New Structure' to build your own schedule of antes and "
    "blinds, up to 50 levels. The 'Velmora Default' structure is always there and cannot be "
    "changed or deleted.",
    "Cut and Paste: The text of any help box or hand review can be selected with the mouse "
    "and copied, so you can keep it or share it.",
    "Event Prize Pools: In tournaments and Sit and Go's the prize pool grows with every entry, "
    "rebuy and add-on. The prize window at the table lists each paid place and what it pays.",
    "Event Leader Board: The leaderboard below the table shows the three biggest stacks of "
    "the event. Hold the left mouse button on it to see the chips in play, the average stack "
    "and how your own stack compares.",
    "The Dealer Button: Each event starts with a one-card deal for the button; the highest "
    "card wins it, and with equal ranks spades beat hearts, diamonds and clubs. After every "
    "hand the button moves one seat clockwise.",
    "Heads-up Play: With only two players, almost any ace or pair is a strong hand. Play far "
    "more hands than at a full table and use your position on the button.",
    "Multi-table Tournaments: Every table of a tournament plays every hand. As players bust "
    "out, tables are broken and balanced until the last players meet at the final table.",
    "Cash Games: In a cash game the blinds never change and your chips are real money. Press "
    "F3 between hands to top your stack back up to the buy-in, and cash out whenever you like "
    "from the options menu.",
    // 70
    "The Gambler: A gambler hopes the next card will save him; a poker player knows the odds "
    "before he puts his chips in. Be the poker player.",
    "Poker Wisdom: If you can't spot the weakest player at the table within half an hour, "
    "take a careful look at your own play.",
    "Shortcuts: Press 'd' to deal, 'z' to zip, Escape for the options menu, F3 to buy chips "
    "in a cash game and F4 to archive the last hand.",
    "DOMINATION: A hand is dominated when an opponent holds one of your cards with a better "
    "partner, such as your A-J against A-K. Dominated hands win small pots and lose big ones.",
    "Pot Odds: With four cards to a flush on the flop, about one card in five completes it on "
    "the turn. If the pot offers you less than four to one, calling a big bet for that one card "
    "loses money in the long run.",
    "Position: The later you act, the more you know. Play more hands on the button and in "
    "the cut-off, and fewer in the early seats and the blinds.",
    "OUTS: Your outs are the unseen cards that would give you the winning hand. Multiply them "
    "by four on the flop, or by two on the turn, for a rough percentage chance of hitting one.",
    "Common Velmora Abbreviations: SB small blind, BB big blind, ATC amount to call, SHG "
    "Starting Hand Guide, TPTK top pair/top kicker, S&G Sit and Go, AI a computer player.",
    "Abrasive Opponents: A player who needles you wants you to play angry. Don't let one bad "
    "beat, or one rude opponent, change the way you play the next hand.",
    "Cheating: Velmora's deck is shuffled at random for every hand, and no AI player ever "
    "looks at your cards. The only peeking at this table is the kind you allow yourself in the "
    "Handicapping Options.",
    // 80
    "Cash Games: Cash game stacks stay deep because the blinds never rise, so speculative "
    "hands have more value, and a single careless call can cost you a whole buy-in.",
    "Laying Down The Best Hand: You will sometimes fold the winning hand. That is the price "
    "of not paying off every big bet, and it is a price worth paying.",
    "Transitioning from Limit Play: In No-limit one mistake can cost your whole stack. Bet "
    "sizes matter, drawing hands need deeper stacks to pay off, and good hands must be "
    "protected with bigger bets.",
    "Television Poker: Televised poker shows the exciting hands and cuts the hours of folding. "
    "The players at a short-handed final table play many more hands than you should at a full "
    "table.",
    "Dead Money Presence: 'Dead Money' players call too often and fold too easily. The more "
    "of them at your table, the more your solid starting hands and value bets will earn.",
    "Additional Event Data: Hold the left mouse button on the leaderboard at the table to see "
    "your share of the chips in play, your stack in big blinds and your 'M', the number of "
    "rounds your stack can pay the blinds and antes.",
    "For the Visually Impaired: With 'Verbalize Raises/All-ins' checked in the Sound Controls, "
    "a voice calls out every raise, reraise and all-in, and the other sounds follow the deal "
    "and the chips.",
    "Taking Screenshots: Use your system's screenshot key (usually Print Screen) to capture "
    "an interesting table, then paste it into any picture program.",
    "The 'Running Action Review' text for any given hand can be copied like any other Windows "
    "'cut and paste' operation. Click the 'Review' button at the end of a hand to bring up the "
    "text display describing how the hand unfolded. Hold down your mouse cursor and drag it "
    "over the text in the box to highlight what you wish to copy, then right-click inside the "
    "highlighted area and 'Copy'. You can now 'paste' it into any word processing program "
    "(such as MS Word) or text utility (such as Windows Notepad). Velmora can also do this "
    "automatically for you. Just hit the ESCAPE key at the end of the hand and click on "
    "'Archive Hand' to automatically save a copy of the entire text summary of the hand "
    "(including session type, date, time, notes, and all player starting hands). This makes "
    "it very easy to e-mail hands worthy of debate to friends or family, or post them on a web "
    "forum for discussion.",
    "Using the keyboard shortcuts: On your turn press 'f' to fold, 'c' to check or call, 'b' "
    "to bet, 'r' to make the minimum raise, 'p' to bet the pot and 'a' to move all-in; the "
    "digit keys bet a multiple of the big blind.",
    // 90
    "Pearls of Wisdom: Never play a hand just because you have already put chips in the pot. "
    "Those chips belong to the pot now.",
    "The Hand Archive: Press Escape at the end of a hand and click 'Archive Hand' (or just "
    "press F4) to keep the hand's full text. Browse your archived hands from 'View History' on "
    "the Sign-up screen.",
    "Cash Games: Set your cash game's buy-in, table size and blinds with 'Change Structure' on "
    "the Sign-up screen. Opponents who go broke are replaced by new players who want your "
    "money.",
};

}  // namespace

// Returns a reference to the constant array. The array and the literals it views have static
// storage, so the reference and every view stay valid for the whole run, and callers can neither
// change nor free them.
const std::array<std::string_view, kSplashHintSlots>& SplashHints() {
  return kHints;
}

}  // namespace velmora
