// Nothing the table window shows over the table hides a seat's name or stack, at any table
// size: the pot size and odds, the hand outcome, the rake, the side-pot button, the user's
// large cards, the rabbit camera, the Start button and the betting bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table/view/seat_layout.h"
#include "table_fixture.h"

namespace velmora {
namespace {

struct Box {
  std::string name;
  int32_t left, top, width, height;
};

Box BoxOf(const Control& control) {
  return {control.Name, control.Left, control.Top, control.Width, control.Height};
}

bool Overlap(const Box& a, const Box& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

std::vector<Box> OverTheTable(TableForm& form) {
  std::vector<Box> boxes;
  for (const Control* control : std::vector<const Control*>{
           &form.lblTotalPot, &form.lblPotOdds, &form.lblTextHandOutcome, &form.lblRake,
           &form.cmdSidepotAcknowledge, &form.imgHumanCardsShown[1], &form.imgHumanCardsShown[2],
           &form.imgRabbitCamCard, &form.cmdStartGame, &form.cmdRabbitCam, &form.cmdOfficeMagician,
           &form.lblDisplaySlideBettingBar}) {
    boxes.push_back(BoxOf(*control));
  }
  for (int32_t card = 1; card <= 5; ++card) boxes.push_back(BoxOf(form.imgBoardCards[card]));
  // The betting bar's box where hovering over its hint puts it.
  Box slider = BoxOf(form.picSliderBet);
  slider.left = 447;
  slider.top = 423;
  boxes.push_back(slider);
  return boxes;
}

class SeatLabelsInView : public TableFixture {};

TEST_F(SeatLabelsInView, NoBoxOverTheTableCoversASeatsNameOrStack) {
  for (int32_t seats = 2; seats <= 10; ++seats) {
    SCOPED_TRACE(seats);
    frmTable.Reset();
    udtEvent.lngSeatsPerTable = seats;
    LayoutSeatsForTableSize();
    TableForm& form = *frmTable;
    const std::vector<Box> over = OverTheTable(form);
    for (int32_t seat = 1; seat <= seats; ++seat) {
      for (const Control* label : {static_cast<const Control*>(&form.lblPlayerName[seat]),
                                   static_cast<const Control*>(&form.lblStackSize[seat])}) {
        for (const Box& box : over) {
          EXPECT_FALSE(Overlap(BoxOf(*label), box))
              << box.name << " covers " << label->Name << "(" << seat << ")";
        }
      }
    }
  }
}

}  // namespace
}  // namespace velmora
