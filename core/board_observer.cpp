/*
 * Frames the board observer's shapes on the table form from the board facts AnalyzeBoard just
 * stored in udtHand. Magenta marks a paired board, cyan a flush danger and yellow a straight
 * danger, each dotted, dashed or solid by degree. The checks for one shape run from weaker to
 * stronger, so a later match overwrites an earlier style.
 */
#include "core/board_observer.h"

#include "core/developer_flags.h"
#include "core/event_state.h"
#include "core/preferences_state.h"
#include "core/table_state.h"
#include "table/model/frmTable.h"

namespace velmora {

namespace {

// Shape outlines beyond solid.
constexpr int32_t kBorderDashed = 2;
constexpr int32_t kBorderDotted = 3;

constexpr int32_t kPairedBoardColor = RGB(255, 0, 255);
constexpr int32_t kFlushDangerColor = RGB(0, 255, 255);
constexpr int32_t kStraightDangerColor = RGB(255, 255, 0);

bool ObserverShown() {
  // Players in the hand minus those all-in counts the players still able to bet; with 3 in and 2
  // all-in that gives 1, which hides the frames.
  return udtHand.lngPlayersInHand - udtHand.lngPlayersAllIn >= 2 && udtEvent.lngCurrentTable == 1 &&
         udtPreferences.booActivateBoardObserver && !booUseAILogicForHumanPlay &&
         udtSeats[1].booInHand && !udtHand.booHumanAllIn;
}

}  // namespace

void ShowBoardObserver() {
  if (!ObserverShown()) return;
  TableForm& table = *frmTable;
  bool anyFrame = false;
  const auto frame = [&](Shape& shape, int32_t color, int32_t style) {
    shape.BorderColor = color;
    shape.BorderStyle = style;
    shape.Visible = true;
    anyFrame = true;
  };

  // A board pair of eights or lower is a small danger; nines and up, or two pair, a big one.
  const double value = udtHand.dblBoardValue;
  // Values are 100 plus the pair's rank, or 200 plus the high pair's rank for two pair, so a pair
  // of eights falls below 109 and a pair of nines at 109 or more.
  if ((value > 100 && value < 109) || (value > 200 && value < 209)) {
    frame(table.shpObserverPairedBoard, kPairedBoardColor, kBorderDotted);
  }
  if ((value >= 109 && value < 200) || (value >= 209 && value < 300)) {
    frame(table.shpObserverPairedBoard, kPairedBoardColor, vbBSSolid);
  }

  // The dotted frames need a card still to come; the solid ones show on the river too.
  const bool beforeRiver = udtHand.lngBettingRound < 4;
  if (udtHand.lngBoardMaxSuitCount == 2 && beforeRiver) {
    frame(table.shpObserverFlushDanger, kFlushDangerColor, kBorderDotted);
  }
  if (udtHand.lngBoardMaxSuitCount >= 3) {
    frame(table.shpObserverFlushDanger, kFlushDangerColor, vbBSSolid);
  }

  if (udtHand.booBoardTwoHighCards && !udtHand.booBoardThreeHighCards && beforeRiver) {
    frame(table.shpObserverStraightDanger, kStraightDangerColor, kBorderDotted);
  }
  // When both apply, the solid frame below replaces this dashed one.
  if (udtHand.lngBoardGutshotRank > 0) {
    frame(table.shpObserverStraightDanger, kStraightDangerColor, kBorderDashed);
  }
  if (udtHand.booBoardThreeHighCards) {
    frame(table.shpObserverStraightDanger, kStraightDangerColor, vbBSSolid);
  }

  if (anyFrame) {
    table.imgBoardObsHelpBox.Enabled = true;
    table.imgBoardObsHelpBox.Visible = true;
  }
}

}  // namespace velmora
