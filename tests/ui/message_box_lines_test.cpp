// A message box's text comes with its own line breaks: the box is as wide as the longest of
// its lines, up to two thirds of the screen, so a line is never broken again mid-sentence;
// only a line longer than that wraps, and the box still fits on the screen.
#include <gtest/gtest.h>

#include <QDialog>
#include <QFontMetricsF>
#include <QLabel>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/runtime.h"
#include "tests/ui/qt_seams_test.h"

namespace velmora {
namespace {

// A width far wider than any line, so the label's height at it is the height of the text broken
// only at its own line breaks; comparing the height at the label's real width with it tells
// whether the label wrapped.
constexpr int kUnwrapped = 100000;

// Pixel measurements of one shown box: linesKept when the label at its own width is as tall as
// when unwrapped, wrapped when it is taller.
struct BoxLook {
  int labelWidth = 0;
  int boxWidth = 0;
  int screenWidth = 0;
  int longestLine = 0;
  bool linesKept = false;
  bool wrapped = false;
};

class MessageBoxLinesTest : public QtSeamsTest {
 protected:
  // Shows the text in a message box and reads how its label lays the text out.
  static BoxLook Show(const std::string& text, const std::string& title) {
    BoxLook look;
    // The look is queued before MsgBox because MsgBox does not return until the box closes;
    // LookAtTheNextBox rejects it once the look has filled in the measurements.
    LookAtTheNextBox([&look](QDialog& box) {
      auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      ASSERT_NE(label, nullptr);
      const QFontMetricsF metrics(label->font());
      double longest = 0;
      // The text's own breaks arrive as newlines, so the widest piece is the width the box needs
      // to keep every line whole.
      for (const QString& line : label->text().split(u'\n')) {
        longest = std::max(longest, metrics.horizontalAdvance(line));
      }
      // Rounded up so a fractional width such as 412.3 still demands a 413-pixel label.
      look.longestLine = static_cast<int>(std::ceil(longest));
      look.labelWidth = label->width();
      look.boxWidth = box.width();
      look.screenWidth = box.screen()->availableGeometry().width();
      // A label without height-for-width does not wrap, so the size hint's height stands for both
      // heights, giving linesKept true and wrapped false.
      const int height = label->hasHeightForWidth() ? label->heightForWidth(label->width())
                                                    : label->sizeHint().height();
      const int unwrapped = label->hasHeightForWidth() ? label->heightForWidth(kUnwrapped) : height;
      look.linesKept = height == unwrapped;
      look.wrapped = height > unwrapped;
    });
    MsgBox(text, vbOKOnly, title);
    return look;
  }
};

TEST_F(MessageBoxLinesTest, TheTextsOwnLinesStayWholeWhenTheyFit) {
  const struct {
    std::string title, text;
  } kBoxes[] = {
      {"Blind Structure",
       "In No-limit play the value of the Blinds are what drive the action. Using a blind size "
       "that" +
           vbCrLf +
           "is too large results, out of necessity, in players playing less than solid poker "
           "(much like" +
           vbCrLf +
           "advanced tournament play). Blinds that are too small slow the action (in the human "
           "world)." +
           vbCrLf +
           "Ideally, set the size of your Blinds, then set your chipstack at approximately 100x's "
           "the" +
           vbCrLf +
           "size of the Big Blind (or more). For example, if you wish to play with blinds of $5 "
           "and $10,"},
      {"Player Advisement",
       "The minimum AI Delay time allowed is .1, or about 1/10 second. This should be fast "
       "enough" +
           vbCrLf + "to satisfy even the power-users among you."},
      {"Confirm Quit",
       "Confirming, you wish to quit this session and lose any long term record of it "
       "(excepting saves)?"},
      {"Deletion Confirmed", "Structure deleted."},
  };
  // The trace names the box whose check failed.
  for (const auto& shown : kBoxes) {
    SCOPED_TRACE(shown.title);
    const BoxLook look = Show(shown.text, shown.title);
    // This check is the case's premise, not its claim: with a 1920-pixel screen the longest line
    // must be at most 1280 pixels, or the box belongs in the wrapping test below.
    ASSERT_LE(look.longestLine, look.screenWidth * 2 / 3);
    EXPECT_GE(look.labelWidth, look.longestLine);
    EXPECT_TRUE(look.linesKept);
  }
}

TEST_F(MessageBoxLinesTest, ALineLongerThanTwoThirdsOfTheScreenWrapsWithinIt) {
  const std::string offer =
      "The Rebuy period has ended, but this tournament allows an Add-on at the end of the Rebuy "
      "period. An Add-on is the addition of an amount of chips equal to your original starting "
      "chipstack, typically purchased for the same amount as the tournament's original entry "
      "fee." +
      vbCrLf + vbCrLf + "Would you like to now purchase an Add-on (1,500 more chips) for $10?";
  const BoxLook look = Show(offer, "Cashier Add-on");
  // Premise: the first paragraph, one line with no break of its own, is wider than two thirds of
  // the screen.
  ASSERT_GT(look.longestLine, look.screenWidth * 2 / 3);
  EXPECT_TRUE(look.wrapped);
  // The wrapped label keeps to the two-thirds limit, and the box with its margins and button still
  // fits the screen.
  EXPECT_LE(look.labelWidth, look.screenWidth * 2 / 3);
  EXPECT_LE(look.boxWidth, look.screenWidth);
}

}  // namespace
}  // namespace velmora
