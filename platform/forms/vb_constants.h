// The classic runtime's named constants that form code compares with: colours, key codes,
// shift and button masks, check states, alignment, border and shape styles, unload modes.
#pragma once

#include <cstdint>

namespace velmora {

// Colours are 0x00BBGGRR; values with the high bit set name a system colour.
constexpr int32_t RGB(int32_t r, int32_t g, int32_t b) {
  // Each channel is masked to one byte, so RGB(255, 128, 0) gives 0x000080FF and RGB(256, 0, 0)
  // gives 0. The result never has the high bit set.
  return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}
// The pure colours are written in BGR order: vbRed is 0x0000FF because red occupies the low byte.
constexpr int32_t vbBlack = 0x000000;
constexpr int32_t vbWhite = 0xFFFFFF;
constexpr int32_t vbRed = 0x0000FF;
constexpr int32_t vbGreen = 0x00FF00;
constexpr int32_t vbBlue = 0xFF0000;
constexpr int32_t vbYellow = 0x00FFFF;
constexpr int32_t vbMagenta = 0xFF00FF;
constexpr int32_t vbCyan = 0xFFFF00;
// System colours are unsigned literals cast to int32_t, so each one is negative and IsSystemColor
// recognises it.
constexpr int32_t vbWindowBackground = static_cast<int32_t>(0x80000005u);
constexpr int32_t vbWindowText = static_cast<int32_t>(0x80000008u);
constexpr int32_t vbButtonFace = static_cast<int32_t>(0x8000000Fu);
constexpr int32_t vbButtonText = static_cast<int32_t>(0x80000012u);
constexpr int32_t vbHighlight = static_cast<int32_t>(0x8000000Du);
constexpr int32_t vbHighlightText = static_cast<int32_t>(0x8000000Eu);
constexpr int32_t vbInfoBackground = static_cast<int32_t>(0x80000018u);
constexpr int32_t vbInfoText = static_cast<int32_t>(0x80000017u);
// Every negative value passes, the grid's kDefaultCellColor of -1 included, so code that gives -1
// its own meaning must test for it first.
constexpr bool IsSystemColor(int32_t color) {
  return color < 0;
}

// Key codes (KeyDown/KeyUp) and characters (KeyPress).
enum VbKeyCode : int32_t {
  // The codes that KeyPress can also deliver (8, 9, 13, 27, 32) equal the ASCII codes of
  // backspace, tab, carriage return, escape and space.
  vbKeyBack = 8,
  vbKeyTab = 9,
  vbKeyReturn = 13,
  vbKeyShift = 16,
  vbKeyControl = 17,
  vbKeyMenu = 18,
  vbKeyPause = 19,
  vbKeyEscape = 27,
  vbKeySpace = 32,
  vbKeyPageUp = 33,
  vbKeyPageDown = 34,
  vbKeyEnd = 35,
  vbKeyHome = 36,
  vbKeyLeft = 37,
  vbKeyUp = 38,
  vbKeyRight = 39,
  vbKeyDown = 40,
  vbKeyInsert = 45,
  vbKeyDelete = 46,
  // The enumerators after vbKey0 count up implicitly, so vbKey1 is 49 through vbKey9 at 57, the
  // ASCII digits.
  vbKey0 = 48,
  vbKey1,
  vbKey2,
  vbKey3,
  vbKey4,
  vbKey5,
  vbKey6,
  vbKey7,
  vbKey8,
  vbKey9,
  // vbKeyB through vbKeyZ follow at 66 to 90, the uppercase ASCII letters.
  vbKeyA = 65,
  vbKeyB,
  vbKeyC,
  vbKeyD,
  vbKeyE,
  vbKeyF,
  vbKeyG,
  vbKeyH,
  vbKeyI,
  vbKeyJ,
  vbKeyK,
  vbKeyL,
  vbKeyM,
  vbKeyN,
  vbKeyO,
  vbKeyP,
  vbKeyQ,
  vbKeyR,
  vbKeyS,
  vbKeyT,
  vbKeyU,
  vbKeyV,
  vbKeyW,
  vbKeyX,
  vbKeyY,
  vbKeyZ,
  // vbKeyF2 through vbKeyF12 follow at 113 to 123.
  vbKeyF1 = 112,
  vbKeyF2,
  vbKeyF3,
  vbKeyF4,
  vbKeyF5,
  vbKeyF6,
  vbKeyF7,
  vbKeyF8,
  vbKeyF9,
  vbKeyF10,
  vbKeyF11,
  vbKeyF12,
};
// Each mask is a single bit, so a combination is their sum: Shift with Ctrl is 3, and shift &
// vbCtrlMask tests for Ctrl.
enum VbShiftMask : int32_t { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };
// The buttons are separate bits as well, so a MouseMove with left and right held carries 3.
enum VbMouseButton : int32_t { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };

// vbGrayed is a third state that a click never produces: Click toggles only between 0 and 1.
enum VbCheckValue : int32_t { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };
enum VbAlignment : int32_t { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };
enum VbBackStyle : int32_t { vbTransparent = 0, vbOpaque = 1 };
// Control BorderStyle: none or a fixed single line. Form BorderStyle below.
enum VbBorderStyle : int32_t { vbBSNone = 0, vbFixedSingle = 1 };
enum VbFormBorderStyle : int32_t {
  vbFormNone = 0,
  vbFormFixedSingle = 1,
  vbFormSizable = 2,
  vbFormFixedDialog = 3,
  vbFormFixedToolWindow = 4,
  vbFormSizableToolWindow = 5,
};
enum VbStartUpPosition : int32_t {
  vbStartUpManual = 0,
  vbStartUpOwner = 1,
  vbStartUpScreen = 2,
  vbStartUpWindowsDefault = 3,
};
enum VbShape : int32_t {
  vbShapeRectangle = 0,
  vbShapeSquare = 1,
  vbShapeOval = 2,
  vbShapeCircle = 3,
  vbShapeRoundedRectangle = 4,
  vbShapeRoundedSquare = 5,
};
enum VbFillStyle : int32_t { vbFSSolid = 0, vbFSTransparent = 1 };
// Shape BorderStyle: the outline's line.
enum VbShapeBorderStyle : int32_t {
  vbBSTransparent = 0,
  vbBSSolid = 1,
  vbBSDash = 2,
  vbBSDot = 3,
  vbBSDashDot = 4,
  vbBSDashDotDot = 5,
  vbBSInsideSolid = 6,
};
// The values are not in numeric order here: vbSizeAll is 15 while vbHourglass is 11.
enum VbMousePointer : int32_t {
  vbDefault = 0,
  vbArrow = 1,
  vbCrosshair = 2,
  vbIbeam = 3,
  vbSizeAll = 15,
  vbHourglass = 11,
  vbNoDrop = 12,
  vbArrowHourglass = 13,
  vbArrowQuestion = 14,
  vbCustom = 99,
};
enum VbComboStyle : int32_t { vbComboDropdown = 0, vbComboSimple = 1, vbComboDropdownList = 2 };
enum VbScrollBars : int32_t { vbSBNone = 0, vbHorizontal = 1, vbVertical = 2, vbBoth = 3 };
enum VbShowMode : int32_t { vbModeless = 0, vbModal = 1 };
enum VbZOrder : int32_t { vbBringToFront = 0, vbSendToBack = 1 };
// Why a form is being unloaded (QueryUnload's unload mode).
enum VbQueryUnloadMode : int32_t {
  // vbFormControlMenu is the mode that CloseWindow passes for the window's close box.
  vbFormControlMenu = 0,
  vbFormCode = 1,
  vbAppWindows = 2,
  vbAppTaskManager = 3,
};

// Grid alignment, fill and sort settings.
enum FlexAlignment : int32_t {
  // Each value is 3 times the horizontal place plus the vertical one, left/top counting 0 and
  // right/bottom 2. For example, right-centre is 3*2+1 = 7.
  flexAlignLeftTop = 0,
  flexAlignLeftCenter = 1,
  flexAlignLeftBottom = 2,
  flexAlignCenterTop = 3,
  flexAlignCenterCenter = 4,
  flexAlignCenterBottom = 5,
  flexAlignRightTop = 6,
  flexAlignRightCenter = 7,
  flexAlignRightBottom = 8,
  flexAlignGeneral = 9,
};
// With flexFillRepeat, the grid's cell-colour setters colour every cell of the selection rather
// than only the current cell.
enum FlexFillStyle : int32_t { flexFillSingle = 0, flexFillRepeat = 1 };
enum FlexSelectionMode : int32_t {
  flexSelectionFree = 0,
  flexSelectionByRow = 1,
  flexSelectionByColumn = 2,
};
enum FlexHighLight : int32_t {
  flexHighlightNever = 0,
  flexHighlightAlways = 1,
  flexHighlightWithFocus = 2
};
// Ascending and descending variants are paired, and each descending value is its ascending one
// plus 1.
enum FlexSort : int32_t {
  flexSortNone = 0,
  flexSortGenericAscending = 1,
  flexSortGenericDescending = 2,
  flexSortNumericAscending = 3,
  flexSortNumericDescending = 4,
  flexSortStringNoCaseAscending = 5,
  flexSortStringNoCaseDescending = 6,
  flexSortStringAscending = 7,
  flexSortStringDescending = 8,
};

// Run-time errors raised by forms and controls, numbered as the classic runtime's
// (errInvalidProcedureCall comes with the runtime's own numbers).
enum FormsErrorNumber : int32_t {
  // errInvalidPropertyValue (380) is listed after 381; enumerators only need distinct values, not
  // order.
  errControlArrayElementMissing = 340,
  errObjectAlreadyLoaded = 360,
  errCannotUnloadDesignTimeControl = 362,
  errInvalidPropertyArrayIndex = 381,
  errInvalidPropertyValue = 380,
  errFormAlreadyShown = 400,
  // The grid's own errors take numbers in the 30000 range, apart from the general ones above.
  errGridInvalidRow = 30009,
  errGridInvalidCol = 30010,
  errGridCannotRemoveLastRow = 30015,
};

}  // namespace velmora
