// Study aids held with a mouse button on the cards: the starting-hand guide's box on the
// user's hole cards before the flop, peeking at face-down cards, and the rabbit camera that
// shows the next board card.
#pragma once

#include <cstdint>
#include <functional>

namespace velmora {

void frmTable_imgDealtCards_MouseDown(int32_t index, int32_t button, int32_t shift, float x,
                                      float y);
void frmTable_imgDealtCards_MouseUp(int32_t index, int32_t button, int32_t shift, float x, float y);
void frmTable_imgHumanCardsShown_MouseDown(int32_t index, int32_t button, int32_t shift, float x,
                                           float y);
void frmTable_imgHumanCardsShown_MouseUp(int32_t index, int32_t button, int32_t shift, float x,
                                         float y);
void frmTable_cmdRabbitCam_MouseDown(int32_t button, int32_t shift, float x, float y);
void frmTable_cmdRabbitCam_MouseUp(int32_t button, int32_t shift, float x, float y);

// The seam for the starting-hand guide's ShowStartingHandGuide, which it holds unless a test
// sets another: it chooses the advice for the user's cards (the guide box's caption and
// frame, and udtHand.lngGuideTextNo). An empty one shows no advice in the cyan frame, as the
// guide itself does when it fails.
void SetStartingHandGuide(std::function<void()> showStartingHandGuide);

}  // namespace velmora
