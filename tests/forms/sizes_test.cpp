/*
 * Checks that Image and Label sizes follow their content. The fixture installs a picture size
 * source that knows two keys, so unstretched Images take the size of a known picture. AutoSize
 * Labels take the measured size of their caption, either from a built-in estimate or from an
 * installed text measure, which grid FormatString widths also use. TearDown clears both sources
 * before ResetRuntime so a later test does not inherit them.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/forms/forms.h"
#include "platform/runtime.h"

namespace velmora {
namespace {

struct SizesForm : Form {
  SizesForm() : Form("frmSizes") {}
  Image imgCard{*this, "imgCard"};
  Label lblPot{*this, "lblPot"};
  // Single-element arrays, so Load(2) copies element 1.
  ControlArray<Image> imgChips{*this, "imgChips", 1, 1};
  ControlArray<Label> lblSeat{*this, "lblSeat", 1, 1};
  Grid flxResults{*this, "flxResults"};
};

class SizesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRuntime();
    // Known keys map to fixed pixel sizes, and any other key yields nullopt.
    SetPictureSizeSource([](const std::string& key) -> std::optional<PixelSize> {
      const std::map<std::string, PixelSize> known = {{"Big-As", {71, 96}}, {"Chips", {30, 12}}};
      auto found = known.find(key);
      if (found == known.end()) return std::nullopt;
      return found->second;
    });
  }
  void TearDown() override {
    SetPictureSizeSource({});
    SetTextMeasure({});
    ResetRuntime();
  }
  SizesForm form;
};

TEST_F(SizesTest, AnUnstretchedImageTakesTheSizeOfEachPictureAssigned) {
  struct Case {
    const char* key;
    bool stretch;
    PixelSize expected;
  };
  const Case cases[] = {
      {"Big-As", false, {71, 96}}, {"Chips", false, {30, 12}}, {"Big-As", true, {5, 6}},
      {"Unknown", false, {5, 6}},  {"", false, {5, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Image& image = form.imgCard;
    // Each case resets the size to 5×6. A stretched image or a key the source does not know leaves
    // 5×6, while a known key replaces it; Picture keeps whatever key was set in every case.
    image.Move(0, 0, 5, 6);
    image.Stretch = c.stretch;
    image.Picture = c.key;
    EXPECT_EQ(PixelSize(image.Width, image.Height), c.expected);
    EXPECT_EQ(image.Picture, c.key);
  }
  form.imgCard.Stretch = false;
  form.imgCard.Picture = "Chips";
  // Clearing the picture leaves the last size, 30×12, in place.
  form.imgCard.Picture.clear();
  EXPECT_EQ(PixelSize(form.imgCard.Width, form.imgCard.Height), PixelSize(30, 12));

  Image& loaded = form.imgChips.Load(2);
  loaded.Picture = "Big-As";
  EXPECT_EQ(PixelSize(loaded.Width, loaded.Height), PixelSize(71, 96));
  // The loaded copy resizes on its own; element 1 has no picture and keeps 0×0.
  EXPECT_EQ(PixelSize(form.imgChips[1].Width, form.imgChips[1].Height), PixelSize(0, 0));
}

TEST_F(SizesTest, PictureKeysReadAsText) {
  Image& image = form.imgCard;
  const std::string key = "Big-As";
  image.Picture = key;
  std::set<std::string> keys;
  keys.insert(image.Picture);
  // Picture converts to const std::string& and supports concatenation, empty and comparison as a
  // string does.
  const std::string& read = image.Picture;
  EXPECT_EQ(read, key);
  EXPECT_TRUE(keys.count(key));
  EXPECT_EQ("[" + image.Picture + "]", "[Big-As]");
  EXPECT_FALSE(image.Picture.empty());
  EXPECT_NE(image.Picture, "Chips");
}

// The headless estimate: 8 pt gives 6 pixels a character and 13 a line, 12 pt 8 and 19.
TEST_F(SizesTest, AnAutosizedLabelFollowsItsCaption) {
  struct Case {
    const char* caption;
    double fontSize;
    bool wordWrap;
    PixelSize expected;
  };
  // Traces: at 8 pt the 11 characters of Pot: $1,500 give 66. At 12 pt the longer line, Main pot,
  // gives 8×8 = 64 and two lines give 38. The doubled && shows one & and &C loses its marker,
  // leaving 12 characters, 72. Wrapping 20 characters at width 50 fits 8 per line, so three lines
  // give 39 and the width stays 50.
  const Case cases[] = {
      {"Pot: $1,500", 8, false, {66, 13}},         {"Main pot\r\n$2,000", 12, false, {64, 38}},
      {"Fish && &Chips", 8, false, {72, 13}},      {"", 8, false, {0, 13}},
      {"abcdefghijklmnopqrst", 8, true, {50, 39}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    Label& label = form.lblPot;
    // Move resets the label to 50×10 in each case, which also sets the wrap width.
    label.Move(0, 0, 50, 10);
    label.AutoSize = true;
    label.WordWrap = c.wordWrap;
    label.Font.Size = c.fontSize;
    label.Caption = c.caption;
    EXPECT_EQ(PixelSize(label.Width, label.Height), c.expected);
  }
  Label& fixed = form.lblSeat[1];
  fixed.Move(0, 0, 50, 10);
  fixed.Caption = "a caption longer than the label";
  // Without AutoSize, a long caption leaves the size alone.
  EXPECT_EQ(PixelSize(fixed.Width, fixed.Height), PixelSize(50, 10));
  fixed.AutoSize = true;
  Label& loaded = form.lblSeat.Load(2);
  loaded.Caption = "abc";
  // AutoSize set on element 1 carries into the copy: three characters at the 8 pt figures give
  // 18×13.
  EXPECT_EQ(PixelSize(loaded.Width, loaded.Height), PixelSize(18, 13));
}

TEST_F(SizesTest, TextIsMeasuredByTheInstalledMeasureInTheControlsFont) {
  std::string measured;
  SetTextMeasure([&](const std::string& text, const FontSpec& font, int32_t wrapWidth) {
    measured = text;
    // Width is 10 per character plus 1 when bold, and height is the wrap width plus 20.
    return PixelSize(static_cast<int32_t>(text.size()) * 10 + (font.Bold ? 1 : 0), wrapWidth + 20);
  });
  form.lblPot.AutoSize = true;
  form.lblPot.Font.Bold = true;
  form.lblPot.Caption = "&Pot";
  EXPECT_EQ(measured, "Pot");
  // The accelerator & is dropped before measuring: Pot gives 30, plus 1 for bold, and a height of
  // 20 shows a wrap width of 0.
  EXPECT_EQ(PixelSize(form.lblPot.Width, form.lblPot.Height), PixelSize(31, 20));

  Grid& grid = form.flxResults;
  grid.SetFixedCols(0);
  grid.SetFormatString("^Winning hand  |<Pot");
  EXPECT_EQ(grid.TextMatrix(0, 0), "Winning hand  ");
  // Fourteen header characters measure 140 and Pot measures 30; each column adds 6.
  EXPECT_EQ(grid.ColWidth(0), 140 + 6);
  EXPECT_EQ(grid.ColWidth(1), 30 + 6);
}

}  // namespace
}  // namespace velmora
