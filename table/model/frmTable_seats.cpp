// The seat controls as the definition places them: element c of every seat array, and the
// chip anchor of seat c, stand at chair c. The seat layout moves them when the window loads.
#include <array>

#include "table/model/frmTable.h"
#include "table/model/table_definition.h"
#include "table/model/table_picture_keys.h"

namespace velmora {

namespace {

struct Point {
  int32_t left, top;
};
struct Size {
  int32_t width, height;
};

struct ChairControls {
  Point name, stack, personality;  // personality: no label at chair 1
  Point dealt;
  Size dealtSize;
  Point folded;
  Size foldedSize;
  Point firstCard, secondCard, checkmark, chipAnchor;
};

// Index = chair 1 to 10.
// clang-format off
constexpr std::array<ChairControls, 10> kChairs{{
  //  name        stack       personality dealt       dealt size  folded      folded size
  //  1st card    2nd card    checkmark   chip anchor
  {{363, 420}, {363, 435}, {  0,   0}, {378, 331}, {34, 22}, {372, 276}, {53, 23},
   {365, 300}, {385, 300}, {383, 310}, {383, 305}},
  {{180, 361}, {180, 377}, {201, 393}, {214, 309}, {55, 25}, {275, 265}, {61, 27},
   {203, 275}, {223, 275}, {245, 298}, {262, 292}},
  {{ 18, 313}, { 18, 329}, { 39, 345}, { 88, 270}, {54, 19}, {205, 230}, {46, 18},
   { 72, 232}, { 92, 232}, {118, 265}, {143, 260}},
  {{ 14,  94}, { 14, 110}, { 35, 126}, { 83, 165}, {53, 19}, {210, 192}, {53, 19},
   { 70, 135}, { 90, 135}, {118, 165}, {145, 180}},
  {{178,  52}, {178,  68}, {200,  85}, {218, 125}, {44, 20}, {282, 157}, {48, 20},
   {195,  88}, {215,  88}, {243, 130}, {258, 145}},
  {{366,  40}, {366,  56}, {387,  72}, {385, 115}, {29, 13}, {379, 153}, {41, 14},
   {368,  81}, {388,  81}, {388, 120}, {388, 130}},
  {{553,  52}, {553,  68}, {574,  85}, {538, 125}, {44, 20}, {470, 160}, {48, 20},
   {543,  92}, {563,  92}, {533, 130}, {518, 145}},
  {{717,  94}, {717, 110}, {736, 126}, {668, 165}, {53, 19}, {545, 190}, {53, 19},
   {676, 135}, {696, 135}, {663, 170}, {633, 175}},
  {{715, 313}, {715, 329}, {735, 345}, {658, 270}, {54, 19}, {550, 235}, {46, 18},
   {658, 236}, {677, 236}, {653, 266}, {628, 265}},
  {{551, 361}, {551, 377}, {572, 393}, {528, 310}, {55, 25}, {470, 265}, {61, 27},
   {522, 276}, {542, 276}, {525, 300}, {503, 295}},
}};
// clang-format on

void Place(Control& control, Point at, Size size) {
  control.Move(at.left, at.top, size.width, size.height);
}

// The hand engine writes the names in white, pale yellow while a player thinks: a dark plate
// under them keeps every seat's name readable over every felt and cardroom.
constexpr int32_t kNameplate = RGB(0, 0, 0);
constexpr int32_t kNameplateText = RGB(255, 255, 255);

}  // namespace

void TableForm::DefineSeats() {
  for (int32_t chair = 1; chair <= 10; ++chair) {
    const ChairControls& c = kChairs[static_cast<size_t>(chair - 1)];
    const Size seatLabel = chair == 1 ? Size{66, 16} : Size{65, 16};
    // The cards at chairs 2 and 10 are drawn slightly taller.
    const Size faceUpCard = chair == 2 || chair == 10 ? Size{42, 59} : Size{42, 57};

    Place(lblPlayerName[chair], c.name, seatLabel);
    lblPlayerName[chair].BackColor = kNameplate;
    lblPlayerName[chair].ForeColor = kNameplateText;
    Place(lblStackSize[chair], c.stack, seatLabel);
    Place(imgDealtCards[chair], c.dealt, c.dealtSize);
    Place(imgFoldedCards[chair], c.folded, c.foldedSize);
    Place(img1stFaceUpCard[chair], c.firstCard, faceUpCard);
    Place(img2ndFaceUpCard[chair], c.secondCard, faceUpCard);
    Place(imgCheckmark[chair], c.checkmark, {24, 24});
    imgCheckmark[chair].Picture = kCheckmarkPicture;
    ControlArray<Image>& chips = SeatChipGraphics(chair);
    Place(chips[0], c.chipAnchor, {24, 18});

    // Only the user's name and stack show before loading; folded cards and chip anchors are
    // merely hidden, every other seat control is hidden and disabled.
    if (chair != 1) {
      HideAndDisable(lblPlayerName[chair]);
      HideAndDisable(lblStackSize[chair]);
      Place(lblPlayerPersonality[chair], c.personality, {24, 10});
      HideAndDisable(lblPlayerPersonality[chair]);
    }
    HideAndDisable(imgDealtCards[chair]);
    HideAndDisable(img1stFaceUpCard[chair]);
    HideAndDisable(img2ndFaceUpCard[chair]);
    HideAndDisable(imgCheckmark[chair]);
    imgFoldedCards[chair].Visible = false;
    chips[0].Visible = false;
  }
}

}  // namespace velmora
