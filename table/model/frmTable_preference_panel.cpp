// The preference panel: five captioned groups of check boxes and delay boxes, the Accept
// button and three lines of facts about the running event.
#include <array>

#include "table/model/frmTable.h"
#include "table/model/table_definition.h"

namespace velmora {

namespace {

constexpr int32_t kPanelGrey = RGB(128, 128, 128);
constexpr int32_t kPanelPurple = RGB(128, 0, 128);

struct Group {
  Frame TableForm::*frame;
  Rect place;
  const char* caption;
};

// Two columns: the left groups span 8 to 198, the right groups start at 204. Delay Times has no
// check boxes; its controls are placed by hand below.
constexpr std::array<Group, 5> kGroups{{
    {&TableForm::fraGeneralPreferences, {8, 8, 190, 222}, "General Preferences"},
    {&TableForm::fraGameStudyOptions, {8, 236, 190, 184}, "Game Study Options"},
    {&TableForm::fraHandicappingOptions, {204, 8, 189, 142}, "Handicapping Options"},
    {&TableForm::fraCashGames, {204, 156, 189, 42}, "Cash Games"},
    {&TableForm::fraDelayTimes, {204, 204, 189, 80}, "Delay Times"},
}};

// A check box and the frame it belongs to. kBoxes lists the boxes in display order within each
// group, since the layout loop stacks them in that order.
struct Box {
  CheckBox TableForm::*box;
  Frame TableForm::*group;
  const char* caption;
};

// Top to bottom within each group.
constexpr std::array<Box, 25> kBoxes{{
    {&TableForm::chkZipToEndWhenFolded, &TableForm::fraGeneralPreferences,
     "Zip when my hand is folded"},
    {&TableForm::chkWarnOnZippingBigHands, &TableForm::fraGeneralPreferences,
     "Warn on 'zipping' big hands"},
    {&TableForm::chkAdviseWhenEmptySeatsFilled, &TableForm::fraGeneralPreferences,
     "Advise when empty seats filled"},
    {&TableForm::chkAdviseWhenBlindsGoUp, &TableForm::fraGeneralPreferences,
     "Advise when antes/blinds rise"},
    {&TableForm::chkAdviseOnNPCChipPurchases, &TableForm::fraGeneralPreferences,
     "Advise on AI chip purchases"},
    {&TableForm::chkShowDealAnimation, &TableForm::fraGeneralPreferences, "Show cards being dealt"},
    {&TableForm::chkShowAllSidepotAction, &TableForm::fraGeneralPreferences,
     "Show all sidepot action"},
    {&TableForm::chkEnableOfficeMagician, &TableForm::fraGeneralPreferences,
     "Activate Office Magician"},
    {&TableForm::chkDisableHistoryTracking, &TableForm::fraGeneralPreferences,
     "Disable history tracking"},
    {&TableForm::chkTurboBlinds, &TableForm::fraGeneralPreferences,
     "Turbo blinds (rise 50% faster)"},
    {&TableForm::chkAllowAIPersonalityPeeking, &TableForm::fraHandicappingOptions,
     "Allow AI personality peeking"},
    {&TableForm::chkAlwaysDisplayAIPersonalities, &TableForm::fraHandicappingOptions,
     "Always display AI personalities"},
    {&TableForm::chkAllowPeekingAtAICards, &TableForm::fraHandicappingOptions,
     "Allow peeking at AI cards"},
    {&TableForm::chkActivateRabbitCam, &TableForm::fraHandicappingOptions, "Activate Rabbit Cam"},
    {&TableForm::chkNeverIncreaseAntesBlinds, &TableForm::fraHandicappingOptions,
     "Never increase blinds"},
    {&TableForm::chkNeverGoBroke, &TableForm::fraHandicappingOptions, "Never go broke"},
    {&TableForm::chkStartingHandGuide, &TableForm::fraGameStudyOptions,
     "Enable Starting Hand Guide"},
    {&TableForm::chkAllowReviewOfStartingHands, &TableForm::fraGameStudyOptions,
     "Enable review of initial hands"},
    {&TableForm::chkHideHumanCards, &TableForm::fraGameStudyOptions, "Deal my cards face down"},
    {&TableForm::chkActivateBoardObserver, &TableForm::fraGameStudyOptions,
     "Activate Board Observer"},
    {&TableForm::chkDisplayPotOdds, &TableForm::fraGameStudyOptions, "Display pot size/pot odds"},
    {&TableForm::chkShowAllWinningHands, &TableForm::fraGameStudyOptions, "Show all winning hands"},
    {&TableForm::chkUseDecisionTimerOnHand, &TableForm::fraGameStudyOptions,
     "Use player decision timer"},
    {&TableForm::chkAIRealismDelay, &TableForm::fraGameStudyOptions, "Turn off AI realism"},
    {&TableForm::chkRakeThePot, &TableForm::fraCashGames, "Rake the pot."},
}};

// The data lines below the Accept button: a dark red caption and a yellow value.
struct DataLine {
  Label TableForm::*caption;
  Label TableForm::*value;
  int32_t top;
  const char* captionText;
};

constexpr std::array<DataLine, 3> kDataLines{{
    {&TableForm::labelDMPercentile, &TableForm::lblDMPercentile, 336, "Dead Money Percentile:"},
    {&TableForm::label2ndDataSlot, &TableForm::lbl2ndDataSlot, 356, ""},
    {&TableForm::label3rdDataSlot, &TableForm::lbl3rdDataSlot, 376, ""},
}};

// MaxLength 3 limits typing to three characters, enough for the defaults "30" and ".7".
void DefineDelayBox(TextBox& box, const char* text) {
  box.Text = text;
  box.Alignment = vbCenter;
  box.MaxLength = 3;
}

}  // namespace

void TableForm::DefinePreferencePanel() {
  // Placed at kOffscreenLeft and hidden until shown.
  Place(fraPreferencePanel, {kOffscreenLeft, 0, 401, 445});
  fraPreferencePanel.BackColor = kPanelGrey;
  fraPreferencePanel.ForeColor = kPanelPurple;
  fraPreferencePanel.Font.Size = 8.25;
  fraPreferencePanel.Font.Bold = true;
  HideAndDisable(fraPreferencePanel);

  // The frames must be sized here before the check-box loop, which reads each frame's Width.
  for (const Group& g : kGroups) {
    Frame& frame = this->*g.frame;
    PlaceIn(frame, fraPreferencePanel, g.place);
    frame.Caption = g.caption;
    frame.BackColor = kPanelGrey;
    frame.ForeColor = kPanelPurple;
    frame.Font.Size = 9.75;
    frame.Font.Bold = true;
  }

  // The next free offset per group, indexed as kGroups and starting at zero.
  std::array<int32_t, 5> nextTop{};
  for (const Box& b : kBoxes) {
    // Finds the index in kGroups of the box's frame; every frame named in kBoxes is one of the
    // five groups.
    size_t group = 0;
    while (kGroups[group].frame != b.group) ++group;
    Frame& frame = this->*b.group;
    CheckBox& box = this->*b.box;
    // The nth box in a group gets top 20+20n and an eight-pixel margin each side. For example, the
    // tenth General box gets top 200 and ends at 217 inside the 222-high frame, and the eighth
    // Game Study box ends at 177 inside 184.
    PlaceIn(box, frame, {8, 20 + nextTop[group], frame.Width - 16, 17});
    nextTop[group] += 20;
    box.Caption = b.caption;
    box.BackColor = kPanelGrey;
  }

  PlaceIn(labelUserSetDecisionTimer, fraDelayTimes, {8, 20, 135, 26});
  labelUserSetDecisionTimer.Caption = "Human decision timer (in seconds):";
  labelUserSetDecisionTimer.WordWrap = true;
  PlaceIn(txtUserSetDecisionTimer, fraDelayTimes, {147, 22, 34, 20});
  DefineDelayBox(txtUserSetDecisionTimer, "30");
  PlaceIn(labelAIDelay, fraDelayTimes, {8, 48, 135, 26});
  labelAIDelay.Caption = "AI Action Delay  (in seconds):";
  labelAIDelay.WordWrap = true;
  PlaceIn(txtAIDelay, fraDelayTimes, {147, 50, 34, 20});
  DefineDelayBox(txtAIDelay, ".7");
  // Transparent so the panel's grey shows behind the wrapped captions.
  for (Label* label : {&labelUserSetDecisionTimer, &labelAIDelay}) {
    label->BackStyle = vbTransparent;
  }

  // In the right column, below Delay Times (204+80=284), and ending at 325, above the first data
  // line at 336.
  PlaceIn(cmdUpdatePreferenceChanges, fraPreferencePanel, {204, 292, 189, 33});
  cmdUpdatePreferenceChanges.Caption = "Accept Current Options";
  cmdUpdatePreferenceChanges.Style = 1;  // drawn in its back colour
  cmdUpdatePreferenceChanges.BackColor = RGB(192, 255, 192);
  cmdUpdatePreferenceChanges.Font.Size = 9.75;
  cmdUpdatePreferenceChanges.Font.Bold = true;

  // Each line has its caption from 204 to 334 and its value from 336 to 393, spaced 20 apart.
  for (const DataLine& d : kDataLines) {
    Label& caption = this->*d.caption;
    PlaceIn(caption, fraPreferencePanel, {204, d.top, 130, 16});
    caption.Caption = d.captionText;
    caption.ForeColor = RGB(128, 0, 0);
    caption.BackStyle = vbTransparent;
    Label& value = this->*d.value;
    PlaceIn(value, fraPreferencePanel, {336, d.top, 57, 16});
    value.ForeColor = RGB(255, 255, 0);
    value.BackStyle = vbTransparent;
  }
  // Only the Dead Money line stays visible; the second and third lines, whose captions are empty,
  // are hidden and disabled.
  for (Label* label : {&label2ndDataSlot, &lbl2ndDataSlot, &label3rdDataSlot, &lbl3rdDataSlot}) {
    HideAndDisable(*label);
  }
}

}  // namespace velmora
