// Advice texts 2065 to 2500: button play, EARLY limpers, oversized and called raises.
// One entry per text number. A range of numbers holds alternative wordings of one piece of
// advice; its comment gives the verdict the advisors show with it and the situation.
#include "guide/hand_guide_text_entries.h"

namespace velmora {

namespace {

// clang-format off
constexpr HandGuideTextEntry kEntries[] = {
    // 2065-2067, Optional (suited): suited ace on the button facing a single raise; call only if you play well after the flop
    {2065, "A Suited Ace on the button facing a single raise. Call only if you play well after the flop."},
    {2066, "On the button with a Suited Ace against a single raise. Call if you're confident after the flop."},
    {2067, "Call the single raise with your Suited Ace on the button only if you play well after the flop."},
    // 2070-2071, Greenlight (suited): a hand that wants a flop, on the button without pot odds; call at a passive table, else raise to steal
    {2070, "A hand that wants a flop, on the button without pot odds. Call at a passive table, otherwise raise to steal."},
    {2071, "On the button without pot odds, your hand wants to see a flop. Call if the table is passive, else raise to steal."},
    // 2075-2079, Redlight: garbage on the button; novices should not steal, fold
    {2075, "Garbage on the button. Novices should not steal. Fold."},
    {2076, "The button tempts you to steal with garbage. Novices shouldn't. Fold."},
    {2077, "Garbage, even on the button. Don't try to steal. Fold."},
    {2078, "Novices should not steal with garbage from the button. Fold."},
    {2079, "Resist the steal with garbage on the button. Fold."},
    // 2080, Optional: EARLY limpers pose a domination threat; risky either way
    {2080, "EARLY limpers pose a DOMINATION threat. Risky either way."},
    // 2085, Optional: EARLY limpers pose a domination threat, the button helps; risky
    {2085, "EARLY limpers pose a DOMINATION threat, but the button helps. Risky."},
    // 2090, Redlight: vulnerable hand out of position, limpers in front, blinds behind; fold
    {2090, "A vulnerable hand out of position, limpers in front, the blinds behind. Fold."},
    // 2095, Optional: risky hand even from the button
    {2095, "A risky hand, even from the button."},
    // 2100-2101, Redlight: oversized opening raise and you can be dominated; fold
    {2100, "Your first consideration anytime someone puts in an oversized opening raise should be 'Can I be DOMINATED?' If the answer is yes, as you have here, then toss your cards, no matter how good you feel about them."},
    {2101, "An oversized opening raise, and you can be DOMINATED. Fold."},
    // 2105, Greenlight: the oversized raiser caught you with a big hand; call or push all-in
    {2105, "The oversized raiser caught you with a big hand. Call or push all-in."},
    // 2110, Optional: oversized raise against a good but not great hand; fold unless short-stacked
    {2110, "An oversized raise against a good but not great hand. Fold unless you're shortstacked."},
    // 2115, Redlight: ace-king against an oversized raise; coin toss at best, fold
    {2115, "AK against an oversized raise. A coin toss at best. Fold."},
    // 2120-2121, Redlight: oversized raise (likely tens to aces or ace-king); fold anything below queens
    {2120, "An oversized raise likely means Tens to Aces or AK. Fold anything below Queens."},
    {2121, "Oversized raises usually mean Tens to Aces or AK. Anything below Queens, fold."},
    // 2125-2126, Optional: suspiciously large raise, weak stack; push all-in or fold
    {2125, "A suspiciously large raise, and your stack is weak. Push all-in or fold."},
    {2126, "Your stack is weak against a suspiciously large raise. All-in or fold, nothing in between."},
    // 2130, Greenlight: oversized raise, big hand, weak stack; push all-in
    {2130, "An oversized raise, a big hand and a weak stack. Push all-in."},
    // 2135, Redlight: crazy-looking oversized raise; fold most hands
    {2135, "A crazy-looking oversized raise. Fold most hands."},
    // 2140, Greenlight: oversized raise already called, a monster in hand; push all-in
    {2140, "An oversized raise already called, and you hold a monster. Push all-in."},
    // 2145-2146, Redlight: oversized raise already called; fold anything below kings
    {2145, "An oversized raise already called. Fold anything below Kings."},
    {2146, "Someone called the oversized raise. Below Kings, fold."},
    // 2150, Optional: oversized raise by an all-in player; call with many hands depending on stack
    {2150, "An oversized raise by an all-in player. Call with many hands, depending on your stack."},
    // 2155, Redlight: oversized raise by an all-in player; fold without a powerful hand
    {2155, "An oversized raise by an all-in player. Fold without a powerful hand."},
    // 2160, Optional: big raise over limpers, attack or trap; reraise to find out
    {2160, "A big raise over the limpers. An attack or a trap. Reraise to find out."},
    // 2165, Optional: oversized raise over limpers, limpers still to act; danger lurks
    {2165, "An oversized raise over the limpers, with limpers still to act. Danger lurks."},
    // 2170-2171, Redlight: oversized raise over limpers, vulnerable hand; fold
    {2170, "An oversized raise over the limpers, and your hand is vulnerable. Fold."},
    {2171, "Fold your vulnerable hand to the oversized raise over the limpers."},
    // 2175, Optional: raiser attacking limpers, you hold a big hand; small reraise to test
    {2175, "The raiser is attacking the limpers, and you hold a big hand. A small reraise to test him."},
    // 2180, Redlight: raiser attacking limpers may still be strong, limpers still to act; fold
    {2180, "The raiser attacking the limpers may still be strong, and limpers are still to act. Fold."},
    // 2185, Redlight: oversized raise and many limpers still to act; fold
    {2185, "An oversized raise, and many limpers still to act. Fold."},
    // 2190-2191, Greenlight: oversized raise, often a trap; reraise only with queens to aces
    {2190, "Oversized raises should be viewed with suspicion, as they are often traps set by tricky players who are testing your curiosity. Generally, only get involved with large, made hands, perhaps QQ-AA, and always reraise."},
    {2191, "Oversized raises are often traps. Reraise only with Queens to Aces."},
    // 2195, Redlight: oversized raise; treat anything below queens as garbage
    {2195, "An oversized raise. Treat anything below Queens as garbage. Fold."},
    // 2200-2204, Redlight (offsuit): a raise with callers, a hand that can be dominated; easy fold
    {2200, "A raise with callers, and a hand that can be DOMINATED. Easy fold."},
    {2201, "Callers on the raise and a hand easily DOMINATED. Easy fold."},
    {2202, "Your hand can be DOMINATED, and the raise has callers. Easy fold."},
    {2203, "Easy fold. A raise, callers, and a hand prone to DOMINATION."},
    {2204, "The raise has been called. A hand that can be DOMINATED should be folded."},
    // 2205-2207, Redlight (offsuit): frail hand potentially dominated, raise callers; fold
    {2205, "A frail hand, potentially DOMINATED, against a raise with callers. Fold."},
    {2206, "Raise callers and a frail hand that may be DOMINATED. Fold."},
    {2207, "Fold the frail hand. It may be DOMINATED by the raise callers."},
    // 2210-2212, Redlight (suited): suited but easily dominated hand against multiple players showing strength; fold
    {2210, "Suited, but easily DOMINATED, against multiple players showing strength. Fold."},
    {2211, "Multiple players are showing strength. Your suited hand is easily DOMINATED. Fold."},
    {2212, "Being suited doesn't save an easily DOMINATED hand against multiple players showing strength. Fold."},
    // 2215-2217, Redlight (suited): frail suited hand, raise callers; fold
    {2215, "A frail suited hand against raise callers. Fold."},
    {2216, "Raise callers and a frail suited hand. Fold."},
    {2217, "Fold. A frail suited hand can't face a raise with callers."},
    // 2500, shown by no advisor
    {2500, "Playable (2500)"},
};
// clang-format on

}  // namespace

std::span<const HandGuideTextEntry> HandGuideTextsButtonAndOversized() { return kEntries; }

}  // namespace velmora
