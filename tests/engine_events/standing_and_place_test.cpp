// "Current Standing" and the finishing place the cheque prints read the same count when the
// user is knocked out, also when a bigger stack goes out in the same hand.
#include <gtest/gtest.h>

#include "core/event_state.h"
#include "engine/between_hands/end_of_hand_stats.h"
#include "engine/event_end/human_outcome.h"
#include "events_fixture.h"
#include "table/model/frmTable.h"

namespace velmora {
namespace {

class StandingAndPlaceTest : public EventsTest {
 protected:
  // Three players were left; the showdown just emptied the user's seat and seat 2 (which
  // started the hand with more chips than the user) and placed the user as it does.
  void KnockOutUserAndABiggerStack(int32_t place) {
    udtEvent.strGameType = "Sit and Go";
    udtEvent.lngNumTables = 1;
    udtEvent.lngBuyIn = 100;
    udtEvent.lngTotalPlayers = 3;
    udtEvent.lngPlacesPaid = 3;
    udtEvent.dblPayoutFractions = {0, 0.5, 0.3, 0.2};
    SeatTable({0, 0, 3000});
    udtEvent.lngPlayersRemaining = 3;
    udtEvent.lngHumanFinishPlace = place;
  }
};

TEST_F(StandingAndPlaceTest, AKnockedOutUserStandsWhereTheChequePlacesHim) {
  KnockOutUserAndABiggerStack(3);
  UpdateEndOfHandStats();
  HandleHumanOutcome();
  EXPECT_EQ(frmTable->lblCurrentStanding.Caption, "3rd");
  ASSERT_EQ(chequesShown_, 1);
  EXPECT_EQ(chequeMemo_, "*** For finishing in the money at #3 overall.");
}

TEST_F(StandingAndPlaceTest, AUserWithChipsStandsByTheChipCount) {
  udtEvent.strGameType = "Sit and Go";
  udtEvent.lngNumTables = 1;
  SeatTable({500, 1000, 0, 200});
  udtEvent.lngHumanFinishPlace = 0;
  UpdateEndOfHandStats();
  EXPECT_EQ(frmTable->lblCurrentStanding.Caption, "2nd");
}

}  // namespace
}  // namespace velmora
