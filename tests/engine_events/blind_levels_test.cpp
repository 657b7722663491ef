/*
 * Tests UpdateBlindLevel. When the countdown has reached zero, it moves the event to the next
 * level of the structure, sets a new countdown, plays a chime, and may show a banner or box and
 * rewrite the window caption. SetUpStructure builds a structure in which level n has ante n×10,
 * small blind n×50 and big blind n×100. Results are read from the event state, the table form's
 * controls, and the sounds and boxes the fixture records.
 */
#include "engine/between_hands/blind_levels.h"

#include "core/event_state.h"
#include "core/preferences_state.h"
#include "table/model/frmTable.h"
#include "tests/engine_events/events_fixture.h"

namespace velmora {
namespace {

class BlindLevelsTest : public EventsTest {
 protected:
  // A structure of `levels` levels: level n is n x 10 / n x 50 / n x 100.
  void SetUpStructure(int32_t levels) {
    udtEvent.strGameType = "Tournament";
    for (int32_t level = 1; level <= levels; ++level) {
      const auto l = static_cast<size_t>(level);
      udtEvent.lngLevelAntes[l] = level * 10;
      udtEvent.lngLevelSmallBlinds[l] = level * 50;
      udtEvent.lngLevelBigBlinds[l] = level * 100;
    }
    udtEvent.lngHandsPerBlindLevel = 10;
    // A zero countdown makes a call right after setup raise the level, from 1 to 2 unless the test
    // sets another start level.
    udtEvent.lngHandsToNextBlindLevel = 0;
    udtEvent.lngBlindLevel = 1;
    SeatTable({1000, 1000});
  }
};

TEST_F(BlindLevelsTest, TurboLevelsLastHalfTheHandsRoundedToEven) {
  struct Case {
    int32_t handsPerLevel;
    bool turbo;
    int32_t countdown;
  };
  // The turbo cases show that a half-way value rounds to its even neighbour (3 gives 2, 5 gives 2,
  // 7 gives 4, 9 gives 4) and that the count never drops to zero: one hand per level stays 1.
  // Non-turbo keeps the full 9.
  const Case cases[] = {{1, true, 1}, {2, true, 1}, {3, true, 2},  {5, true, 2},
                        {7, true, 4}, {9, true, 4}, {14, true, 7}, {9, false, 9}};
  for (const Case& c : cases) {
    SetUpStructure(20);
    udtEvent.lngBlindLevel = 1;
    udtEvent.lngHandsPerBlindLevel = c.handsPerLevel;
    udtEvent.booTurboBlinds = c.turbo;
    // A nonzero hand count makes the countdown caption a hand number: with 9 turbo hands it reads
    // 27 + 4 = 31.
    udtEvent.lngHandsDealt = 27;
    UpdateBlindLevel();
    EXPECT_EQ(udtEvent.lngHandsToNextBlindLevel, c.countdown) << c.handsPerLevel;
    EXPECT_EQ(HandsPerLevelInForce(c.handsPerLevel, c.turbo), c.countdown);
    // The hand at which the next raise falls due.
    EXPECT_EQ(frmTable->lblBlindLevelCountdown.Caption, std::to_string(27 + c.countdown));
  }
}

TEST_F(BlindLevelsTest, ALevelRisesOnlyWhenItsHandsArePlayed) {
  SetUpStructure(20);
  udtEvent.lngBlindLevel = 3;
  // One hand is still to go, so the level stays and no chime plays.
  udtEvent.lngHandsToNextBlindLevel = 1;
  UpdateBlindLevel();
  EXPECT_EQ(udtEvent.lngBlindLevel, 3);
  EXPECT_FALSE(Played("BLINDSRISINGCHIMES"));

  udtEvent.lngHandsToNextBlindLevel = 0;
  // With the countdown at zero, this preference alone holds the level.
  udtPreferences.booNeverIncreaseAntesBlinds = true;
  UpdateBlindLevel();
  EXPECT_EQ(udtEvent.lngBlindLevel, 3);

  udtPreferences.booNeverIncreaseAntesBlinds = false;
  UpdateBlindLevel();
  EXPECT_EQ(udtEvent.lngBlindLevel, 4);
  // Level 4 of the structure: 4 × 10, 4 × 50 and 4 × 100.
  EXPECT_EQ(udtEvent.lngAnte, 40);
  EXPECT_EQ(udtEvent.lngSmallBlind, 200);
  EXPECT_EQ(udtEvent.lngBigBlind, 400);
  EXPECT_TRUE(Played("BLINDSRISINGCHIMES"));
  EXPECT_TRUE(Shown().empty());  // no banner or box unless wanted
}

TEST_F(BlindLevelsTest, TheBannerShowsTheNewAmountsWhileTheTableWaits) {
  SetUpStructure(20);
  udtPreferences.booAdviseWhenBlindsIncrease = true;
  const double before = Timer();
  // The rise from level 1 to level 2 gives 20/100/200 on the banner.
  UpdateBlindLevel();
  EXPECT_GE(Timer() - before, 2.5);  // the banner's pause, after the chime's
  const CommandButton& banner = frmTable->cmdAdviseUserBlindsGoingUp;
  EXPECT_EQ(banner.Caption, "The Antes/Blinds Are Being Raised To: 20/100/200");
  EXPECT_EQ(banner.Left, 258);
  EXPECT_EQ(banner.Top, 160);
  // After the call returns, the banner is hidden and the form is enabled.
  EXPECT_FALSE(banner.Visible);
  EXPECT_TRUE(frmTable->Enabled);
}

TEST_F(BlindLevelsTest, TheLastLevelShowsMaxAndSaysSo) {
  SetUpStructure(12);
  udtPreferences.booAdviseWhenBlindsIncrease = true;
  // From level 11 the rise reaches 12, the last filled level, so the countdown reads Max and a box
  // explains it.
  udtEvent.lngBlindLevel = 11;
  UpdateBlindLevel();
  EXPECT_EQ(udtEvent.lngBlindLevel, 12);
  EXPECT_EQ(frmTable->lblBlindLevelCountdown.Caption, "Max");
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].title, "Cardroom Manager");
  EXPECT_EQ(Shown()[0].prompt,
            "The blind structure has reached it's maximum level. Be advised, all Antes/Blinds "
            "will\r\nremain static at their current levels for the duration of this event. "
            "Good luck!");
  // Forcing another rise at the last level leaves it at 12.
  udtEvent.lngHandsToNextBlindLevel = 0;
  UpdateBlindLevel();
  EXPECT_EQ(udtEvent.lngBlindLevel, 12);

  // A 50-level structure also reaches Max at level 50, so the last level is found at both sizes.
  SetUpStructure(50);
  udtEvent.lngBlindLevel = 49;
  UpdateBlindLevel();
  EXPECT_EQ(udtEvent.lngBlindLevel, 50);
  EXPECT_EQ(frmTable->lblBlindLevelCountdown.Caption, "Max");
}

TEST_F(BlindLevelsTest, TheWindowCaptionNamesTheEventAndItsAmounts) {
  struct Case {
    const char* gameType;
    int32_t buyIn;
    bool rebuys;
    bool addOn;
    const char* caption;
  };
  // The cases show the caption parts per event type. A tournament with a zero buy-in reads
  // Freeroll, a Sit and Go shows $0 Buy-in, and Survivor shows no buy-in. Rebuy tournaments state
  // whether there is an add-on, and a Cash Game leaves the caption alone.
  const Case cases[] = {
      {"Tournament", 20, true, true,
       "$20 Buy-in - Rebuy Tournament (w/Add-on) - 9 Seated - 90 players - Antes/Blinds "
       "25/100/200"},
      {"Tournament", 1500, true, false,
       "$1,500 Buy-in - Rebuy Tournament (No Add-on) - 9 Seated - 90 players - Antes/Blinds "
       "25/100/200"},
      {"Tournament", 20, false, false,
       "$20 Buy-in - Tournament - 9 Seated - 90 players - Antes/Blinds 25/100/200"},
      {"Tournament", 0, false, false,
       "Freeroll - Tournament - No-limit Hold'em - 9 Seated - 90 players - Antes/Blinds "
       "25/100/200"},
      {"Sit and Go", 0, false, false,
       "$0 Buy-in - Sit and Go - No-limit Hold'em - 9 Seated - Antes/Blinds 25/100/200"},
      {"Survivor", 0, false, false,
       "Survivor - No-limit Hold'em - 9 Seated - Antes/Blinds 25/100/200"},
      {"Cash Game", 0, false, false, ""},  // no caption of its own: the old one stays
  };
  for (const Case& c : cases) {
    SetUpStructure(20);
    // Overrides level 2's ante, so the caption's amounts must come from the level the rise
    // reaches.
    udtEvent.lngLevelAntes[2] = 25;  // the level the rise reaches: 25/100/200
    udtEvent.strGameType = c.gameType;
    udtEvent.lngBuyIn = c.buyIn;
    udtEvent.booRebuysAllowed = c.rebuys;
    udtEvent.booAddOnAllowed = c.addOn;
    udtEvent.lngSeatsPerTable = 9;
    udtEvent.lngTotalPlayers = 90;
    // A marker caption lets a type that writes none be told apart from one that writes an empty
    // string.
    frmTable->Caption = "Kept";
    UpdateBlindLevel();
    EXPECT_EQ(frmTable->Caption, *c.caption ? c.caption : "Kept") << c.gameType;
  }

  SetUpStructure(20);
  // The seat count comes from lngSeatsPerTable, which SeatTable set to 2, and the player count
  // from lngTotalPlayers. The ante here is the structure's own 20.
  udtEvent.lngTotalPlayers = 2;
  UpdateBlindLevel();
  EXPECT_EQ(frmTable->Caption,
            "Freeroll - Tournament - No-limit Hold'em - 2 Seated - 2 players - Antes/Blinds "
            "20/100/200");
}

}  // namespace
}  // namespace velmora
