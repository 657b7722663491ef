/*
 * Tests the two ways dialogs are answered. Headless, a message box returns the first button of its
 * button set and is logged, an input box returns an empty string and is logged, and ResetRuntime
 * clears both logs. A ScriptedDialogs object answers boxes from its queued answers, records every
 * box shown while it exists, and restores the hooks it found when it is destroyed.
 */
#include <gtest/gtest.h>

#include "platform/dialog_script.h"
#include "platform/runtime.h"
#include "runtime_fixture.h"

namespace velmora {
namespace {

using DialogTest = RuntimeTest;

// Icon flags and vbDefaultButton2 do not change the headless answer: vbYesNo | vbCritical |
// vbDefaultButton2 still returns vbYes.
TEST_F(DialogTest, HeadlessBoxIsAnsweredByItsFirstButtonAndRecorded) {
  const struct {
    int32_t buttons;
    VbMsgBoxResult expected;
  } cases[] = {{vbOKOnly, vbOK},
               {vbOKCancel | vbExclamation, vbOK},
               {vbAbortRetryIgnore, vbAbort},
               {vbYesNoCancel | vbQuestion, vbYes},
               {vbYesNo | vbCritical | vbDefaultButton2, vbYes},
               {vbRetryCancel, vbRetry}};
  for (const auto& c : cases) EXPECT_EQ(MsgBox("text", c.buttons, "Dealer"), c.expected);
  // One log entry is added per MsgBox call, in call order, so index 1 is the second case.
  ASSERT_EQ(HeadlessMsgBoxes().size(), std::size(cases));
  EXPECT_EQ(HeadlessMsgBoxes()[1].buttons, vbOKCancel | vbExclamation);
  EXPECT_EQ(HeadlessMsgBoxes()[1].title, "Dealer");

  // The default text "Joe" is only logged and is not returned.
  EXPECT_EQ(InputBox("Name?", "Cashier", "Joe"), "");
  ASSERT_EQ(HeadlessInputBoxes().size(), 1u);
  EXPECT_EQ(HeadlessInputBoxes()[0].defaultText, "Joe");
  Beep();

  ResetRuntime();
  EXPECT_TRUE(HeadlessMsgBoxes().empty());
  EXPECT_TRUE(HeadlessInputBoxes().empty());
}

TEST_F(DialogTest, ScriptedDialogsAnswerInOrderAndRecordWhatWasShown) {
  ScriptedDialogs dialogs;
  // Answer and AnswerInput return the script so calls can be chained; after the two boxes and one
  // input, AnswersLeft is zero.
  dialogs.Answer(vbNo).Answer(vbCancel).AnswerInput("Ace");
  EXPECT_EQ(MsgBox("Quit?" + vbCrLf + "Really?", vbYesNo, "Confirm Quit"), vbNo);
  EXPECT_EQ(MsgBox("Rebuy?", vbYesNoCancel, "Cashier Rebuy"), vbCancel);
  EXPECT_EQ(InputBox("Your name", "Cardroom Manager"), "Ace");
  Beep();
  EXPECT_EQ(dialogs.AnswersLeft(), 0u);

  // Past the script every box gets its headless answer.
  EXPECT_EQ(MsgBox("Done", vbRetryCancel, "Dealer"), vbRetry);
  // Boxes shown past the end of the script still go to the scripted object's records, which is why
  // Shown has 3 entries and InputsShown has 2 while the headless log stays empty.
  EXPECT_EQ(InputBox("Again"), "");

  ASSERT_EQ(dialogs.Shown().size(), 3u);
  EXPECT_EQ(dialogs.Shown()[0].prompt, "Quit?\r\nReally?");
  EXPECT_EQ(dialogs.Shown()[0].title, "Confirm Quit");
  EXPECT_EQ(dialogs.Shown()[1].buttons, vbYesNoCancel);
  ASSERT_EQ(dialogs.InputsShown().size(), 2u);
  EXPECT_EQ(dialogs.InputsShown()[0].title, "Cardroom Manager");
  EXPECT_EQ(dialogs.Beeps(), 1);
  EXPECT_TRUE(HeadlessMsgBoxes().empty());
}

TEST_F(DialogTest, ScriptedDialogsPutBackTheHooksTheyFound) {
  ScriptedDialogs outer;
  {
    ScriptedDialogs inner;
    inner.Answer(vbNo);
    // The box goes to the inner script, and destroying that script puts the outer one back, so the
    // outer script records only "outer".
    EXPECT_EQ(MsgBox("inner", vbYesNo), vbNo);
  }
  outer.Answer(vbIgnore);
  EXPECT_EQ(MsgBox("outer", vbAbortRetryIgnore), vbIgnore);
  ASSERT_EQ(outer.Shown().size(), 1u);
  EXPECT_EQ(outer.Shown()[0].prompt, "outer");
}

}  // namespace
}  // namespace velmora
