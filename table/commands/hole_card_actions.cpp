/*
 * Study aids that last only while a mouse button is held: each MouseDown shows something and the
 * matching MouseUp takes it away. The left button on the user's hole cards raises the
 * starting-hand guide box, the right button on a seat's face-down cards swaps in face-up images,
 * and the rabbit camera button shows a board card still to come. They read the shared hand, event,
 * seat and preference records.
 */
#include "table/commands/hole_card_actions.h"

#include <exception>
#include <utility>

#include "core/event_state.h"
#include "core/preferences_state.h"
#include "core/table_state.h"
#include "guide/hand_guide_texts.h"
#include "guide/starting_hand_guide.h"
#include "table/model/frmTable.h"
#include "table/model/table_definition.h"
#include "table/view/card_images.h"
#include "table/view/table_picture_keys.h"

namespace velmora {

namespace {

// A function-local static, so the seam starts as the real guide on first use; SetStartingHandGuide
// overwrites it, and an empty function sends ChooseGuideAdvice to its no-advice branch.
std::function<void()>& StartingHandGuide() {
  static std::function<void()> guide = ShowStartingHandGuide;
  return guide;
}

// The guide texts are rebuilt before the guide runs. Without a guide the text number is set to 0,
// so the next press tries again instead of keeping the blank cyan box.
void ChooseGuideAdvice(TableForm& form) {
  BuildHandGuideTexts();
  if (StartingHandGuide()) {
    StartingHandGuide()();
    return;
  }
  udtHand.lngGuideTextNo = 0;
  form.lblGuideTextLogicDescription.Caption.clear();
  form.picGuideTextLogicDescription.Picture = "SHG Cyan Frame";
}

// All five must hold: the user's table is playing, the user is to act, the guide is enabled, it is
// the first betting round, and the user's seat has not entered the pot.
bool GuideMayAdvise() {
  return udtEvent.lngCurrentTable == 1 && udtHand.lngActingSeat == 1 &&
         udtPreferences.booEnableStartingHandGuide && udtHand.lngBettingRound == 1 &&
         !udtSeats[1].booEnteredPot;
}

void ShowGuideBox() {
  if (!GuideMayAdvise()) return;
  TableForm& form = *frmTable;
  PictureBox& box = form.picGuideTextLogicDescription;
  box.Enabled = true;
  box.Move(278, 235);
  // Checked in this order, so a short table wins over a high blind level: a five-handed tournament
  // at level 12 gets the six-player message, and neither warning touches the stored text number.
  if (udtHand.lngPlayersDealtIn < 6) {
    form.lblGuideTextLogicDescription.Caption =
        "Do to the need to loosen your starting hand requirements as players drop from the "
        "table the Starting Hand Guide's hints and tips are only relevant to tables with six or "
        "more players.";
    box.Picture = "SHG Yellow Frame";
  } else if (udtEvent.strGameType != "Cash Game" && udtEvent.lngBlindLevel > 10) {
    form.lblGuideTextLogicDescription.Caption =
        "Do to the need to loosen your starting hand requirements as the blinds grow larger the "
        "Starting Hand Guide's hints and tips are relevant only to early tournament play.";
    box.Picture = "SHG Yellow Frame";
  } else if (udtHand.lngGuideTextNo == 0) {
    // Chosen once a hand, so the advice does not change while the user thinks it over.
    ChooseGuideAdvice(form);
  }
  box.Visible = true;
}

void HideGuideBox() {
  HideAndDisable(frmTable->picGuideTextLogicDescription);
}

// Peeking reads the seats of the hand being played, which are table 1's only while table 1
// plays; the seats of another table would show the wrong cards.
bool SeatMayBePeekedAt(int32_t seat) {
  if (udtEvent.lngCurrentTable != 1 || !udtSeats.at(static_cast<size_t>(seat)).booInHand) {
    return false;
  }
  // The user's own cards can be peeked at only when the preference hides them; computer seats need
  // the AI-peeking preference.
  return seat == 1 ? udtPreferences.booHideHumanCards : udtPreferences.booAllowPeekingAtAICards;
}

void Peek(int32_t seat) {
  if (!SeatMayBePeekedAt(seat)) return;
  TableForm& form = *frmTable;
  // The face-down image goes first so the two face-up images take its place; hole cards sit at
  // indices 1 and 2.
  HideAndDisable(form.imgDealtCards[seat]);
  const SeatRecord& cards = udtSeats[static_cast<size_t>(seat)];
  ShowFaceUpCard(form.img1stFaceUpCard[seat], LittleCardKey(cards.lngHoleCards[1]));
  ShowFaceUpCard(form.img2ndFaceUpCard[seat], LittleCardKey(cards.lngHoleCards[2]));
}

// A seat that folded meanwhile has had its cards taken away by the fold itself.
void EndPeek(int32_t seat) {
  if (udtEvent.lngCurrentTable != 1 || !udtSeats.at(static_cast<size_t>(seat)).booInHand) return;
  TableForm& form = *frmTable;
  // Undoes Peek step by step: both face-up images are emptied and sent behind, then the face-down
  // image returns.
  for (Image* card : {&form.img1stFaceUpCard[seat], &form.img2ndFaceUpCard[seat]}) {
    EmptyAndHide(*card);
    card->ZOrder(vbSendToBack);
  }
  form.imgDealtCards[seat].Visible = true;
  form.imgDealtCards[seat].Enabled = true;
}

}  // namespace

void SetStartingHandGuide(std::function<void()> showStartingHandGuide) {
  StartingHandGuide() = std::move(showStartingHandGuide);
}

void frmTable_imgDealtCards_MouseDown(int32_t index, int32_t button, int32_t, float, float) {
  // Only seat 1 carries the guide; the right button peeks at whichever seat's cards were pressed,
  // seat 1 included.
  if (button == vbLeftButton && index == 1) ShowGuideBox();
  if (button == vbRightButton) Peek(index);
}

void frmTable_imgDealtCards_MouseUp(int32_t index, int32_t button, int32_t, float, float) {
  if (button == vbLeftButton && index == 1) HideGuideBox();
  if (button == vbRightButton) EndPeek(index);
}

void frmTable_imgHumanCardsShown_MouseDown(int32_t, int32_t button, int32_t, float, float) {
  if (button == vbLeftButton) ShowGuideBox();
}

void frmTable_imgHumanCardsShown_MouseUp(int32_t, int32_t button, int32_t, float, float) {
  if (button == vbLeftButton) HideGuideBox();
}

void frmTable_cmdRabbitCam_MouseDown(int32_t, int32_t, float, float) {
  try {
    const int32_t round = udtHand.lngBettingRound;
    if (round != 2 && round != 3) return;
    // Round 2 shows board card 4 and round 3 card 5; any throw, such as an index out of range, is
    // caught and the press does nothing.
    const int32_t next = udtHand.lngDrawnBoardCards.at(round == 2 ? 4 : 5);
    Image& card = frmTable->imgRabbitCamCard;
    card.Enabled = true;
    card.Picture = LittleCardKey(next);
    card.ZOrder(vbBringToFront);
    card.Visible = true;
  } catch (const std::exception&) {
  }
}

void frmTable_cmdRabbitCam_MouseUp(int32_t, int32_t, float, float) {
  TableForm& form = *frmTable;
  Image& card = form.imgRabbitCamCard;
  card.Picture.clear();
  card.Visible = false;
  card.ZOrder(vbSendToBack);
  card.Enabled = false;
  form.flxResultSummaryDisplay.SetFocus();
}

}  // namespace velmora
