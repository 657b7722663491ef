// The panel below the command bar: leaderboard, decision timer, the user's statistics and
// the event's progress, the result grid and the labels that open the small windows.
#include <array>

#include "table/model/frmTable.h"
#include "table/model/table_definition.h"

namespace velmora {

namespace {

// The rank, name and chip labels of one leaderboard row, named as members so one loop lays out all
// three rows.
struct LeaderboardRow {
  Label TableForm::*rank;
  Label TableForm::*name;
  Label TableForm::*chips;
  const char* rankCaption;
};

constexpr std::array<LeaderboardRow, 3> kLeaderboard{{
    {&TableForm::lblLeaderboard1st, &TableForm::lblFirstPlaceName,
     &TableForm::lblFirstPlaceChipstack, "1st"},
    {&TableForm::lblLeaderboard2nd, &TableForm::lblSecondPlaceName,
     &TableForm::lblSecondPlaceChipstack, "2nd"},
    {&TableForm::lblLeaderboard3rd, &TableForm::lblThirdPlaceName,
     &TableForm::lblThirdPlaceChipstack, "3rd"},
}};

// A caption label and the value label beside it, in one of four rows of one of two columns.
struct StatisticRow {
  Label TableForm::*caption;
  Label TableForm::*value;
  const char* captionText;
};

// The rows step 15 with labels 13 high, leaving a two-pixel gap.
constexpr std::array<int32_t, 4> kStatisticTops{494, 509, 524, 539};

// Each caption runs from captionLeft up to valueLeft, so its width is derived rather than stored:
// 318-225=93 in the first column, 445-351=94 in the second.
struct StatisticColumn {
  int32_t captionLeft, valueLeft, valueWidth;
  std::array<StatisticRow, 4> rows;
};

constexpr std::array<StatisticColumn, 2> kStatistics{{
    {225,
     318,
     30,
     {{
         {&TableForm::labelUserHandsPlayed, &TableForm::lblUserHandsPlayed, "Hands Played:"},
         {&TableForm::labelUserAggroPercentile, &TableForm::lblUserAggroPercentile,
          "Aggression Level:"},
         {&TableForm::labelUserLimpPercentile, &TableForm::lblUserLimpPercentile,
          "Limp Frequency:"},
         {&TableForm::labelFoldedBestHand, &TableForm::lblFoldedBestHand, "Folded Best Hand:"},
     }}},
    {351,
     445,
     34,
     {{
         {&TableForm::labelTotalHands, &TableForm::lblTotalHands, "Hands Dealt:"},
         {&TableForm::labelPlayersRemaining, &TableForm::lblPlayersRemaining, "Players Remaining:"},
         {&TableForm::labelCurrentStanding, &TableForm::lblCurrentStanding, "Current Standing:"},
         {&TableForm::labelBlindLevelCountdown, &TableForm::lblBlindLevelCountdown,
          "Next Blind Level:"},
     }}},
}};
constexpr int32_t kStatisticHeight = 13;

constexpr int32_t kLightBlue = RGB(128, 255, 255);

// Small, light blue, transparent labels that act as links; they are placed but not hidden here.
void DefineWindowOpener(Label& label, const Rect& r, const char* caption) {
  Place(label, r);
  label.Caption = caption;
  label.ForeColor = kLightBlue;
  label.BackStyle = vbTransparent;
  label.Font.Size = 6.75;
}

}  // namespace

void TableForm::DefineInformationPanel() {
  Place(fraLeaderboard, {15, 488, 196, 66});
  fraLeaderboard.Caption = "Leaderboard";
  for (size_t row = 0; row < kLeaderboard.size(); ++row) {
    const LeaderboardRow& r = kLeaderboard[row];
    // Rows 0, 1 and 2 get tops 14, 30 and 46; with labels 14 high, each row leaves a two-pixel
    // gap.
    const int32_t top = 14 + 16 * static_cast<int32_t>(row);
    PlaceIn(this->*r.rank, fraLeaderboard, {6, top, 26, 14});
    (this->*r.rank).Caption = r.rankCaption;
    PlaceIn(this->*r.name, fraLeaderboard, {34, top, 96, 14});
    // The three labels end at 32, 130 and 190, each two pixels short of the next, all inside the
    // frame's 196 width.
    PlaceIn(this->*r.chips, fraLeaderboard, {132, top, 58, 14});
    (this->*r.chips).Alignment = vbRightJustify;
  }

  Place(prbDecisionTimer, {15, 552, 196, 11});
  HideAndDisable(prbDecisionTimer);

  // Each column's rows share the tops in kStatisticTops, so row n of both columns lines up.
  for (const StatisticColumn& column : kStatistics) {
    for (size_t row = 0; row < column.rows.size(); ++row) {
      const StatisticRow& r = column.rows[row];
      const int32_t top = kStatisticTops[row];
      Label& caption = this->*r.caption;
      Place(caption,
            {column.captionLeft, top, column.valueLeft - column.captionLeft, kStatisticHeight});
      caption.Caption = r.captionText;
      Label& value = this->*r.value;
      Place(value, {column.valueLeft, top, column.valueWidth, kStatisticHeight});
      // A placeholder until statistics are written.
      value.Caption = "---";
    }
  }
  // The end-of-hand statistics recolour it; clearing the table restores this colour.
  labelFoldedBestHand.ForeColor = RGB(255, 128, 0);

  Place(lblTurboBlindsInUse, {400, 552, 31, 12});
  lblTurboBlindsInUse.Caption = "(Turbo)";
  HideAndDisable(lblTurboBlindsInUse);

  Place(flxResultSummaryDisplay, {480, 491, 305, 64});
  // In a flex grid format string, '|' separates columns and '^' or '<' centres or left-aligns a
  // column; the header's padding sets each column's width. Four columns result.
  flxResultSummaryDisplay.SetFormatString(
      "^Hand    |<Winner             |<Pot size        |<Winning hand              ");

  // Only the prize pool opener is hidden and disabled; Structure and Hand Rankings stay visible
  // and enabled.
  DefineWindowOpener(lblDisplayPrizePool, {485, 555, 60, 12}, "Prize Pool");
  HideAndDisable(lblDisplayPrizePool);
  DefineWindowOpener(lblStructureView, {605, 555, 50, 12}, "Structure");
  DefineWindowOpener(lblHandRankings, {710, 555, 75, 12}, "Hand Rankings");
}

}  // namespace velmora
