// The steps a Deal runs before the tables are played and after the last one.
#pragma once

namespace velmora {

// Lets computer players leave, arrive and change tables before the hands are dealt.
void ManageSeatsBetweenHands();
// Raises the antes and blinds to the next level when the level's hands are played.
void UpdateBlindLevel();
// Counts the hand, the players remaining, the standings and the leaderboard.
void UpdateEndOfHandStats();
// Settles the user's bust or win, and sets booLeaveTable when the user leaves.
void HandleHumanOutcome();
// Lets busted or short computer players of a rebuy event buy chips.
void ProcessAIRebuys();
// Offers the add-on to the computer players of a rebuy event with an add-on.
void OfferTournamentAddOns();

}  // namespace velmora
