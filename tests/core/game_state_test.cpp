/*
 * Dirties one or more fields in each part of the global game state, then calls ResetGameState
 * again and checks that each returns to its start-up value. The expected values are empty
 * containers, zeros and false flags, and the fixed tables rebuilt: card codes, tolerances,
 * nicknames from the roster, starting hands, chip denominations and rank words.
 */
#include "core/game_state.h"
#include "core/nickname_roster.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(GameStateTest, ResetRestoresTheStartUpState) {
  // The first reset gives a known base, so the writes below are the only changes the second reset
  // must undo.
  ResetGameState();
  udtCards[5].booDealt = true;
  // Card 6's code comes back as "3d": rank (6-1)/4+2 = 3 and suit (6-1)%4+1 = 2, diamonds.
  udtCards[6].strCardCode = "??";
  udtSeats[3].lngOuts = 9;
  udtSeats[3].strAIPlan = "CheckAndCall";
  udtTables.resize(3);
  udtEvent.lngBigBlind = 200;
  udtEvent.dblPayoutFractions = {0.0, 1.0};
  udtHand.strActionReviewText = "text";
  udtAIDecision = {"Raise", 400};
  udtPreferences.strHumanPlayerName = "Hero";
  udtPreferences.lngCashGameRakeThePot = -1;
  udtHumanProfile.dblHumanSmallestOpenRaiseBB = 5.0;
  udtTolerances.lngToleranceSet = 1;
  udtNicknames[1] = {"Name", "Tough", true};
  udtStartingHands[1].strHandName = "XX";
  udtChipDenominations[1].lngAmount = 7;
  // Rank slot 2 is overwritten with a different word; the reset must put back "Deuce".
  strRankWords[2] = "Two";
  booGMMode = booUseAILogicForHumanPlay = booDealAllCardsFaceup = true;
  booDeactivateHumanProfiling = true;
  strProfileNames = {"", "Hero"};
  strSessionHeader = "header";
  strRecordedHands = {"", "hand"};
  lngRecordedHandCount = 1;

  ResetGameState();

  EXPECT_FALSE(udtCards[5].booDealt);
  EXPECT_EQ(udtCards[6].strCardCode, "3d");
  EXPECT_EQ(udtSeats[3].lngOuts, 0);
  EXPECT_EQ(udtSeats[3].strAIPlan, "");
  EXPECT_TRUE(udtTables.empty());
  EXPECT_EQ(udtEvent.lngBigBlind, 0);
  EXPECT_TRUE(udtEvent.dblPayoutFractions.empty());
  EXPECT_EQ(udtHand.strActionReviewText, "");
  EXPECT_EQ(udtAIDecision.strName, "");
  EXPECT_EQ(udtAIDecision.lngAmount, 0);
  EXPECT_EQ(udtPreferences.strHumanPlayerName, "");
  EXPECT_EQ(udtPreferences.lngCashGameRakeThePot, 0);
  EXPECT_EQ(udtHumanProfile.dblHumanSmallestOpenRaiseBB, 0.0);
  EXPECT_EQ(udtTolerances.lngToleranceSet, 60);
  // Nickname slot 1 gets the roster's first name, index 0, so slot numbers run one ahead of roster
  // indexes.
  EXPECT_EQ(udtNicknames[1].strNickname, RosterNames()[0]);
  EXPECT_EQ(udtNicknames[1].strPersonality, "");
  EXPECT_FALSE(udtNicknames[1].booInUse);
  EXPECT_EQ(udtStartingHands[1].strHandName, "AK");
  // Chip slot 1 comes back as the largest denomination.
  EXPECT_EQ(udtChipDenominations[1].lngAmount, 100000000);
  EXPECT_EQ(strRankWords[2], "Deuce");
  EXPECT_FALSE(booGMMode);
  EXPECT_FALSE(booUseAILogicForHumanPlay);
  EXPECT_FALSE(booDealAllCardsFaceup);
  EXPECT_FALSE(booDeactivateHumanProfiling);
  EXPECT_TRUE(strProfileNames.empty());
  EXPECT_EQ(strSessionHeader, "");
  EXPECT_TRUE(strRecordedHands.empty());
  EXPECT_EQ(lngRecordedHandCount, 0);
}

}  // namespace
}  // namespace velmora
