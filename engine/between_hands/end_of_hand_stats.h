// The event's running figures after each Deal, and the user's habit verdicts.
#pragma once

namespace velmora {

// Counts the hand and the blind countdown, puts table 1's starting hands in front of the
// review text (keeping it when the user played the hand), recounts the players left, flags
// a rebalance, shows the standing and the leaderboard, closes the rebuy button after hand 60
// and rewrites the habit tooltips. Ends quietly on a run-time error.
void UpdateEndOfHandStats();

// Shows the players remaining, the standing, the leaderboard and the habit figures of the event
// as it stands, for a table window opened between hands and for a user put back among the
// players between hands; counts nothing and changes no record.
void ShowEventStandings();

// Shows the user's aggression share and its verdict; called after an aggression spot is
// counted, so the count of spots is at least 1.
void UpdateAggressionStat();

}  // namespace velmora
