// The starting-hand guide's advice reads in every frame it can be shown in: the text has a
// contrast of at least 4.5 : 1 with every pixel behind it, and it keeps clear of the frame.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <algorithm>
#include <string>

#include "platform/qt/form_renderer.h"
#include "platform/qt/picture_provider.h"
#include "platform/qt/pictures/pictures.h"
#include "platform/qt/qt_conversions.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"
#include "tests/support/contrast.h"
#include "tests/ui/qt_seams_test.h"

namespace velmora {
namespace {

// The longest texts the guide box shows, in the frames the guide and its error path use.
struct FrameCase {
  const char* frame;
  const char* text;
};
constexpr FrameCase kFrames[] = {
    {"SHG Green Frame",
     "If you suspect the late position raise is a steal, you're strong enough to defend. Also, "
     "if you can take the pot here it will keep you from having to play the hand out of "
     "position after the flop. Try a reraise of 2-3x's the size of the original raise."},
    {"SHG Cyan Frame",
     "You're likely facing a steal. Make your reraise the same as every other defense of your "
     "blind. If called, that raise size will now be associated with a strong hand. If he folds, "
     "you could've been defending with any two cards (in his mind)."},
    {"SHG Red Frame",
     "While there are games where a particularly loose or aggressive player will make the "
     "second preflop raise to intimidate. In typical low stakes games, this is an easy fold. "
     "Novices should get out of the way of a second raise with any vulnerable hand."},
    {"SHG Yellow Frame",
     "Do to the need to loosen your starting hand requirements as players drop from the table "
     "the Starting Hand Guide's hints and tips are only relevant to tables with six or more "
     "players."},
    {"SHG Cyan Frame", "Error ..."},  // the advisors' error path in developer mode
};

// Room the text keeps from the frame's border, in pixels.
constexpr int kMargin = 2;

class GuideFrame : public QtSeamsTest {
 protected:
  void SetUp() override {
    QtSeamsTest::SetUp();
    AddPictureProvider(PicturePixmap);
    TableForm& form = *frmTable;
    form.picGuideTextLogicDescription.Move(278, 235);
    form.picGuideTextLogicDescription.Enabled = true;
    form.picGuideTextLogicDescription.Visible = true;
    form.Show();
  }
  void TearDown() override {
    frmTable.Reset();
    DoEvents();
    ClearPictureProviders();
    QtSeamsTest::TearDown();
  }
  // The guide box as drawn with this frame and text.
  static QImage Box(const char* frame, const std::string& text) {
    frmTable->picGuideTextLogicDescription.Picture = frame;
    frmTable->lblGuideTextLogicDescription.Caption = text;
    FormRenderer::Instance().SyncAll();
    return FormRenderer::Instance()
        .WidgetFor(frmTable->picGuideTextLogicDescription)
        ->grab()
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }
};

TEST_F(GuideFrame, EveryFramesTextReadsOnAllOfItsBackgroundAndKeepsClearOfTheBorder) {
  const Label& label = frmTable->lblGuideTextLogicDescription;
  const QRgb ink = ToQColor(label.ForeColor).rgb();
  const QRect textBox(label.Left, label.Top, label.Width, label.Height);
  for (const FrameCase& c : kFrames) {
    SCOPED_TRACE(std::string(c.frame) + ": " + c.text);
    const QImage bare = Box(c.frame, "");
    const QImage written = Box(c.frame, c.text);
    ASSERT_EQ(bare.size(), QSize(246, 81));

    // Everywhere behind the label, the text would read.
    double worst = 21;
    for (int y = textBox.top(); y <= textBox.bottom(); ++y) {
      for (int x = textBox.left(); x <= textBox.right(); ++x) {
        worst = std::min(worst, Contrast(ink, bare.pixel(x, y)));
      }
    }
    EXPECT_GE(worst, 4.5);

    // The panel is the colour at the box's centre; the border is every other colour.
    // No letter comes within the margin of it.
    const QRgb panel = bare.pixel(bare.width() / 2, bare.height() / 2);
    const auto border = [&](int x, int y) {
      return x < 0 || y < 0 || x >= bare.width() || y >= bare.height() ||
             ColourDistance(bare.pixel(x, y), panel) > 24;
    };
    int inkPixels = 0, tooClose = 0;
    for (int y = 0; y < written.height(); ++y) {
      for (int x = 0; x < written.width(); ++x) {
        if (ColourDistance(written.pixel(x, y), bare.pixel(x, y)) <= 24) continue;
        ++inkPixels;
        bool near = false;
        for (int dy = -kMargin; dy <= kMargin && !near; ++dy) {
          for (int dx = -kMargin; dx <= kMargin && !near; ++dx) near = border(x + dx, y + dy);
        }
        tooClose += near;
      }
    }
    EXPECT_GT(inkPixels, 50);
    EXPECT_EQ(tooClose, 0);
  }
}

}  // namespace
}  // namespace velmora
