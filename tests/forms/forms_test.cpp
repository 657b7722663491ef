/*
 * Drives the velmora forms layer without a window. TestForm lays out a set of controls plus a
 * three-element Label control array, and each test acts on it through runtime helpers such as
 * Click, MouseDown, PressKey, CloseWindow and Tick, then checks handler calls, focus, values and
 * raised error numbers. FormsTest calls ResetRuntime before and after every test. RaisedError
 * turns a thrown RuntimeError into its number so error cases compare codes. The tests cover
 * control arrays, event routing, check and option groups, key preview, validation, modal display,
 * unload requests, rebuilding through FormInstance, z-order, timers, grids and combo lists.
 */
#include "platform/forms/forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime.h"

namespace velmora {
namespace {

// Fixture form whose constructor sets the design-time layout later tests rely on: the frame's
// option group, the accelerated caption and the look of element 1.
struct TestForm : Form {
  TestForm() : Form("frmTest") {
    ScaleWidth = 400;
    ScaleHeight = 300;
    // optInside and optInside2 are placed in fraBox while optOutside stays on the form, giving two
    // separate option groups for the check and option test.
    fraBox.Move(10, 10, 200, 100);
    optInside.Container = &fraBox;
    optInside2.Container = &fraBox;
    cmdGo.Move(20, 150, 80, 25);
    // The & marks an accelerator; the FormInstance test expects this exact caption back after a
    // rebuild.
    cmdGo.Caption = "&Go";
    // Each design-time element gets Left = 5 × Index, so elements 1 to 3 sit at 5, 10 and 15. A
    // loaded element 7 still shows Left 5, which shows Load copies element 1 rather than
    // recomputing the position.
    for (Label* label : lblSeat.Elements()) label->Move(5 * label->Index, 200, 40, 12);
    // Only element 1 gets a caption and colour, which the Load test then looks for in copies.
    lblSeat[1].Caption = "seat";
    lblSeat[1].ForeColor = RGB(255, 0, 0);
  }
  // Each control is constructed with the owning form and its name.
  Frame fraBox{*this, "fraBox"};
  OptionButton optOutside{*this, "optOutside"};
  OptionButton optInside{*this, "optInside"};
  OptionButton optInside2{*this, "optInside2"};
  CommandButton cmdGo{*this, "cmdGo"};
  CheckBox chkSound{*this, "chkSound"};
  TextBox txtAmount{*this, "txtAmount"};
  TimerControl timerTick{*this, "timerTick"};
  // Design-time elements 1 to 3; Load and Unload add or remove indices beyond these.
  ControlArray<Label> lblSeat{*this, "lblSeat", 1, 3};
  Grid flxResults{*this, "flxResults"};
};

// Gives each test a fresh TestForm. gtest builds form in the fixture constructor, before SetUp, so
// the form exists before the first ResetRuntime runs.
class FormsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRuntime(); }
  void TearDown() override { ResetRuntime(); }
  TestForm form;
};

// Runs action and returns the Number of a RuntimeError it throws, or 0 when nothing is thrown; any
// other exception type passes through and fails the test.
int RaisedError(const std::function<void()>& action) {
  try {
    action();
  } catch (const RuntimeError& error) {
    return error.Number();
  }
  return 0;
}

TEST_F(FormsTest, ControlArrayLoadCopiesTheFirstElementHiddenAndUnloadRemovesIt) {
  const size_t before = form.Controls().size();
  // Loading index 7 next to design-time elements 1 to 3 leaves a gap, so UBound becomes 7 while
  // Count is 4.
  Label& loaded = form.lblSeat.Load(7);
  EXPECT_EQ(loaded.Index, 7);
  EXPECT_FALSE(loaded.Visible);
  EXPECT_EQ(loaded.Caption, "seat");
  EXPECT_EQ(loaded.ForeColor, RGB(255, 0, 0));
  EXPECT_EQ(loaded.Left, 5);
  EXPECT_EQ(form.lblSeat.UBound(), 7);
  EXPECT_EQ(form.lblSeat.Count(), 4);
  EXPECT_EQ(form.Controls().size(), before + 1);
  // Distinct serials show the copy is a separate control, not another name for element 1.
  EXPECT_NE(loaded.Serial(), form.lblSeat[1].Serial());

  form.lblSeat.Unload(7);
  EXPECT_FALSE(form.lblSeat.Exists(7));
  EXPECT_EQ(form.Controls().size(), before);

  // Loading an index that exists, unloading a design-time element and reading a missing element
  // each raise their own error.
  EXPECT_EQ(RaisedError([&] { form.lblSeat.Load(2); }), errObjectAlreadyLoaded);
  EXPECT_EQ(RaisedError([&] { form.lblSeat.Unload(1); }), errCannotUnloadDesignTimeControl);
  EXPECT_EQ(RaisedError([&] { form.lblSeat[9].Caption = "x"; }), errControlArrayElementMissing);
}

TEST_F(FormsTest, ArrayHandlersGetTheIndexUnlessTheElementHasItsOwn) {
  std::vector<std::string> calls;
  // The array-wide handler receives the element index ahead of the usual MouseDown arguments; the
  // expected strings show vbRightButton as 2 and vbLeftButton as 1.
  form.lblSeat.MouseDown = [&](int32_t index, int32_t button, int32_t, float, float) {
    calls.push_back("array " + std::to_string(index) + " button " + std::to_string(button));
  };
  // Element 3's own handler takes priority and is called without an index.
  form.lblSeat[3].MouseDown = [&](int32_t button, int32_t, float, float) {
    calls.push_back("own button " + std::to_string(button));
  };
  // Loaded copies start hidden, so element 4 is shown before it is clicked.
  form.lblSeat.Load(4).Visible = true;
  MouseDown(form.lblSeat[2], vbRightButton);
  MouseDown(form.lblSeat[3], vbLeftButton);
  MouseDown(form.lblSeat[4], vbRightButton);
  EXPECT_EQ(calls,
            (std::vector<std::string>{"array 2 button 2", "own button 1", "array 4 button 2"}));
}

TEST_F(FormsTest, ClickReachesTheHandlerOnlyWhenAUserCouldClick) {
  struct Case {
    const char* name;
    bool enabled, visible, frameEnabled, formEnabled, delivered;
  };
  // Only the plain case delivers: the button, its frame and the form must all be enabled and the
  // button visible.
  const Case cases[] = {
      {"plain", true, true, true, true, true},
      {"disabled", false, true, true, true, false},
      {"hidden", true, false, true, true, false},
      {"container disabled", true, true, false, true, false},
      {"window disabled", true, true, true, false, false},
  };
  // form persists across iterations, so every case sets all four flags explicitly instead of
  // inheriting the previous case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int clicks = 0;
    form.cmdGo.Container = &form.fraBox;
    form.cmdGo.Click = [&] { ++clicks; };
    form.cmdGo.Enabled = c.enabled;
    form.cmdGo.Visible = c.visible;
    form.fraBox.Enabled = c.frameEnabled;
    form.Enabled = c.formEnabled;
    // Click reports whether it reached the handler, and a delivered click also moves focus to the
    // button.
    EXPECT_EQ(Click(form.cmdGo), c.delivered);
    EXPECT_EQ(clicks, c.delivered ? 1 : 0);
    EXPECT_EQ(form.ActiveControl() == &form.cmdGo, c.delivered);
    // Clearing focus keeps one case's active control out of the next case's ActiveControl check.
    form.MoveFocus(nullptr);
  }
}

TEST_F(FormsTest, CheckAndOptionValuesRaiseClickWhenTheyChange) {
  int soundClicks = 0, outsideClicks = 0, insideClicks = 0;
  form.chkSound.Click = [&] { ++soundClicks; };
  form.optOutside.Click = [&] { ++outsideClicks; };
  form.optInside.Click = [&] { ++insideClicks; };

  // Setting the same value twice raises Click once, because Click follows changes only.
  form.chkSound.SetValue(vbChecked);
  form.chkSound.SetValue(vbChecked);
  EXPECT_EQ(soundClicks, 1);
  // Clicking a checked box toggles it to unchecked and raises Click again.
  Click(form.chkSound);
  EXPECT_EQ(form.chkSound.Value(), vbUnchecked);
  EXPECT_EQ(soundClicks, 2);
  EXPECT_EQ(RaisedError([&] { form.chkSound.SetValue(3); }), errInvalidPropertyValue);

  // optInside2 is selected first so that clicking optInside shows a sibling in the same container
  // being deselected.
  form.optInside2.SetValue(true);
  Click(form.optInside);
  form.optOutside.SetValue(true);
  EXPECT_TRUE(form.optInside.Value());  // another container's group is left alone
  EXPECT_FALSE(form.optInside2.Value());
  EXPECT_TRUE(form.optOutside.Value());
  // outsideClicks ends at 1 across both the SetValue that selects optOutside and this Click on an
  // option that is already selected.
  Click(form.optOutside);
  EXPECT_EQ(outsideClicks, 1);
  EXPECT_EQ(insideClicks, 1);
}

TEST_F(FormsTest, KeyPreviewGivesTheFormEveryKeyFirst) {
  std::vector<std::string> seen;
  form.Form_KeyDown = [&](int32_t& key, int32_t) {
    seen.push_back("form " + std::to_string(key));
    // Zeroing the key in the preview handler swallows it: the expected log has form 115 with no
    // box 115 after it.
    if (key == vbKeyF4) key = 0;
  };
  form.Form_KeyPress = [&](int32_t& ascii) {
    seen.push_back("form char " + std::to_string(ascii));
  };
  form.txtAmount.KeyDown = [&](int32_t& key, int32_t) {
    seen.push_back("box " + std::to_string(key));
  };
  form.txtAmount.KeyPress = [&](int32_t& ascii) {
    seen.push_back("box char " + std::to_string(ascii));
  };
  // Loading the form and focusing txtAmount makes the box the control that receives PressKey after
  // the form's preview.
  form.Load();
  form.txtAmount.SetFocus();

  form.KeyPreview = true;
  PressKey(form, vbKeyF3);
  PressKey(form, vbKeyF4);
  // Shift 0 and the character 'd' (100) make this press raise KeyPress too, form first then box;
  // the F-key presses pass no character and raise none.
  PressKey(form, vbKeyD, 0, 'd');
  // With preview off, only the focused box sees F3 (114).
  form.KeyPreview = false;
  PressKey(form, vbKeyF3);
  EXPECT_EQ(seen, (std::vector<std::string>{"form 114", "box 114", "form 115", "form 68", "box 68",
                                            "form char 100", "box char 100", "box 114"}));
}

TEST_F(FormsTest, ValidateCanKeepTheFocus) {
  bool refuse = true;
  int lost = 0;
  // While refuse is true, any attempt to move focus away from txtAmount is cancelled.
  form.txtAmount.Validate = [&](bool& cancel) { cancel = refuse; };
  form.txtAmount.LostFocus = [&] { ++lost; };
  form.txtAmount.SetFocus();
  // The refused validation stops the click altogether: Click returns false and focus stays on the
  // box.
  EXPECT_FALSE(Click(form.cmdGo));
  EXPECT_EQ(form.ActiveControl(), &form.txtAmount);
  refuse = false;
  EXPECT_TRUE(Click(form.cmdGo));
  EXPECT_EQ(form.ActiveControl(), &form.cmdGo);
  // LostFocus fired once, for the accepted move only and not for the refused attempt.
  EXPECT_EQ(lost, 1);
  form.cmdGo.Enabled = false;
  // A disabled control cannot take focus, and SetFocus raises an error instead of returning
  // quietly.
  EXPECT_EQ(RaisedError([&] { form.cmdGo.SetFocus(); }), errInvalidProcedureCall);
}

TEST_F(FormsTest, ModalShowWaitsUntilTheDialogHidesAndReactivatesTheOwner) {
  TestForm dialog;
  int ownerActivations = 0;
  form.Form_Activate = [&] { ++ownerActivations; };
  form.Show();
  EXPECT_EQ(ownerActivations, 1);
  bool sawModal = false;
  // The second hook runs while the modal Show waits. It checks that the dialog is modal, visible
  // and active, clicks its button to hide it, and then returns whatever done reports.
  SetWaitHooks({nullptr, [&](const std::function<bool()>& done, double) {
                  sawModal = dialog.IsModal() && dialog.Visible() && ActiveForm() == &dialog;
                  Click(dialog.cmdGo);
                  return done();
                }});
  dialog.cmdGo.Click = [&] { dialog.Hide(); };
  // Show(vbModal) returns only after the hook has run and the dialog is hidden.
  dialog.Show(vbModal);
  EXPECT_TRUE(sawModal);
  EXPECT_FALSE(dialog.Visible());
  EXPECT_FALSE(dialog.IsModal());
  EXPECT_TRUE(dialog.Loaded());
  EXPECT_EQ(ActiveForm(), &form);
  // The owner activates once on Show and again when the modal dialog closes.
  EXPECT_EQ(ownerActivations, 2);
}

TEST_F(FormsTest, UnloadRunsQueryUnloadWhichMayCancel) {
  std::vector<int32_t> modes;
  bool cancel = true;
  int unloads = 0;
  form.Form_QueryUnload = [&](bool& c, int32_t mode) {
    modes.push_back(mode);
    c = cancel;
  };
  form.Form_Unload = [&](bool&) { ++unloads; };
  form.Show();
  // Closing the window sends QueryUnload with vbFormControlMenu. The handler cancels, so
  // CloseWindow returns false and the form stays visible.
  EXPECT_FALSE(CloseWindow(form));
  EXPECT_TRUE(form.Visible());
  cancel = false;
  // An unload from code sends vbFormCode. It is not cancelled, so the form unloads and Form_Unload
  // runs once, never for the cancelled close.
  EXPECT_TRUE(form.Unload());
  EXPECT_FALSE(form.Loaded());
  EXPECT_FALSE(form.Visible());
  EXPECT_EQ(modes, (std::vector<int32_t>{vbFormControlMenu, vbFormCode}));
  EXPECT_EQ(unloads, 1);
}

TEST(FormInstanceTest, AFormIsBuiltAfreshFromItsDefinitionAfterUnload) {
  // FormInstance builds a TestForm on demand through operator-> and runs every build hook on each
  // build.
  FormInstance<TestForm> frmTest;
  int builds = 0;
  frmTest.AddBuildHook([&](TestForm& f) {
    ++builds;
    // This Form_Load is bound to the form of the current build, so each rebuilt form gets its own
    // handler that loads element 4 on Load.
    f.Form_Load = [&f] { f.lblSeat.Load(4); };
  });
  frmTest->Show();
  frmTest->cmdGo.Caption = "changed";
  // Show loaded the form and ran Form_Load, giving three design-time elements plus element 4.
  EXPECT_EQ(frmTest->lblSeat.Count(), 4);
  frmTest->Unload();
  EXPECT_FALSE(frmTest.Exists());
  // Reaching through -> after Unload gives a freshly built form, so the caption is back to its
  // design value and the form is not loaded.
  EXPECT_EQ(frmTest->cmdGo.Caption, "&Go");
  EXPECT_FALSE(frmTest->Loaded());
  frmTest->Load();
  EXPECT_EQ(frmTest->lblSeat.Count(), 4);
  // One build happened for the first Show and one after the Unload.
  EXPECT_EQ(builds, 2);
}

TEST_F(FormsTest, ZOrderBringsToFrontOrSendsToBack) {
  Label& first = form.lblSeat[1];
  Label& second = form.lblSeat[2];
  EXPECT_LT(first.ZPosition(), second.ZPosition());
  // ZOrder with no argument brings the label to the front.
  first.ZOrder();
  EXPECT_GT(first.ZPosition(), second.ZPosition());
  first.ZOrder(vbSendToBack);
  // Sending to back puts the label behind the frame as well as behind its sibling.
  EXPECT_LT(first.ZPosition(), form.fraBox.ZPosition());
  EXPECT_TRUE(first.IsGraphical());
  EXPECT_FALSE(form.cmdGo.IsGraphical());
}

TEST_F(FormsTest, TimersTickOnlyWhenEnabledWithAnInterval) {
  int ticks = 0;
  form.timerTick.Timer = [&] { ++ticks; };
  form.Load();
  form.timerTick.Interval = 500;
  form.timerTick.Enabled = false;
  // Tick returns whether Timer ran. It needs Enabled true and a nonzero Interval, and each failing
  // combination is tried on its own.
  EXPECT_FALSE(Tick(form.timerTick));
  form.timerTick.Enabled = true;
  form.timerTick.Interval = 0;
  EXPECT_FALSE(Tick(form.timerTick));
  form.timerTick.Interval = 500;
  EXPECT_TRUE(Tick(form.timerTick));
  EXPECT_EQ(ticks, 1);
}

TEST_F(FormsTest, GridFormatStringAndRowsAddedOnTop) {
  Grid& grid = form.flxResults;
  grid.SetFixedCols(0);
  grid.SetRows(1);
  // Columns split at the pipe character; a leading ^ centres, < left-aligns, and the marker is
  // dropped while trailing spaces stay in the header text. Widths follow the text: Winner with
  // three spaces is nine characters against eight for Pot size, so column 1 is wider than column
  // 2.
  grid.SetFormatString("^Hand    |<Winner   |<Pot size");
  EXPECT_EQ(grid.Cols(), 3);
  EXPECT_EQ(grid.TextMatrix(0, 0), "Hand    ");
  EXPECT_EQ(grid.TextMatrix(0, 1), "Winner   ");
  EXPECT_EQ(grid.ColAlignment(0), flexAlignCenterCenter);
  EXPECT_EQ(grid.ColAlignment(2), flexAlignLeftCenter);
  EXPECT_GT(grid.ColWidth(1), grid.ColWidth(2));

  // Tabs separate cells; with no index the row is appended, giving Rows 2.
  grid.AddItem("1\tAnn\t100");
  // Index 1 inserts above Ann and pushes her to row 2; the missing third cell is then written
  // through TextMatrix.
  grid.AddItem("2\tBob", 1);
  grid.TextMatrix(1, 2) = "250";
  ASSERT_EQ(grid.Rows(), 3);
  EXPECT_EQ(grid.TextMatrix(1, 1), "Bob");
  EXPECT_EQ(grid.TextMatrix(1, 2), "250");
  EXPECT_EQ(grid.TextMatrix(2, 1), "Ann");
  // With Rows 3, the valid rows are 0 to 2.
  EXPECT_EQ(RaisedError([&] { grid.TextMatrix(3, 0); }), errInvalidPropertyArrayIndex);

  grid.RemoveItem(1);
  EXPECT_EQ(grid.TextMatrix(1, 1), "Ann");
  // After Bob is removed only the header and Ann remain, and removing Ann is refused.
  EXPECT_EQ(RaisedError([&] { grid.RemoveItem(1); }), errGridCannotRemoveLastRow);
}

TEST_F(FormsTest, GridSortsDataRowsKeepingTheirDataAndColoursTheSelection) {
  Grid& grid = form.flxResults;
  grid.SetFixedCols(0);
  grid.SetRows(1);
  grid.SetCols(2);
  const char* rows[] = {"a\t1,500", "b\t20", "c\t300"};
  for (const char* row : rows) grid.AddItem(row);
  for (int32_t r = 1; r <= 3; ++r) grid.RowData(r) = r * 10;
  grid.SetCol(1);
  // Sorting column 1 numerically descending reads 1,500 as 1500, so the order is a (1500), c
  // (300), b (20), giving acb; reading it as 1 would give cba.
  grid.SetSort(flexSortNumericDescending);
  EXPECT_EQ(grid.TextMatrix(1, 0) + grid.TextMatrix(2, 0) + grid.TextMatrix(3, 0), "acb");
  // RowData moves with its row: a keeps 10 at row 1, and b keeps 20 at row 3.
  EXPECT_EQ(grid.RowData(1), 10);
  EXPECT_EQ(grid.RowData(3), 20);

  // With flexFillRepeat the colour covers the whole selection, rows 2 to 3 by columns 0 to 1,
  // while row 1 keeps the default.
  grid.FillStyle = flexFillRepeat;
  grid.SetRow(2);
  grid.SetCol(0);
  grid.SetRowSel(3);
  grid.SetColSel(1);
  grid.SetCellBackColor(RGB(255, 192, 203));
  EXPECT_EQ(grid.CellBackColor(3, 1), RGB(255, 192, 203));
  EXPECT_EQ(grid.CellBackColor(1, 0), kDefaultCellColor);
  // Rows is 4, so row 4 is one past the last row.
  EXPECT_EQ(RaisedError([&] { grid.SetRow(4); }), errGridInvalidRow);
}

TEST_F(FormsTest, ListsKeepTheirSelectionAsItemsComeAndGo) {
  ComboBox combo(form, "cboTest");
  int clicks = 0;
  combo.Click = [&] { ++clicks; };
  for (const char* item : {"Backroom", "18th Hole", "London Pub"}) combo.AddItem(item);
  // Selecting index 1 sets Text to that item.
  combo.SetListIndex(1);
  EXPECT_EQ(combo.Text, "18th Hole");
  // Inserting at 0 shifts the selected item down, so ListIndex follows it from 1 to 2.
  combo.AddItem("Attic", 0);
  EXPECT_EQ(combo.ListIndex(), 2);
  // Removing the selected item clears the selection to -1.
  combo.RemoveItem(2);
  EXPECT_EQ(combo.ListIndex(), -1);
  combo.Text = "typed";
  // Exactly one Click happens across the selection, the insertion, the removal and the typed Text.
  EXPECT_EQ(clicks, 1);
  combo.Clear();
  EXPECT_EQ(combo.Text, "");
  EXPECT_EQ(combo.ListCount(), 0);
}

}  // namespace
}  // namespace velmora
