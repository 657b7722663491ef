/*
 * Checks that picture keys resolve to drawn pixmaps. Every registered key must give a non-null
 * pixmap of its listed size that is more than a fifth painted, and a key that matches nothing must
 * give a null pixmap and an invalid size. Cardroom names must match whatever their case. An
 * overlay key draws its first picture over its second. Within each group of names, no two keys may
 * render the same pixels. The fixture makes sure a QGuiApplication exists before any test loads a
 * pixmap.
 */
#include "platform/qt/pictures/pictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <set>

#include "platform/qt/pictures/picture_keys.h"
#include "tests/pictures/qt_app.h"

namespace velmora {
namespace {

class Pictures : public ::testing::Test {
 protected:
  // SetUpTestSuite runs once, before the first test of the suite, and no pixmap can be created
  // without a running application.
  static void SetUpTestSuite() { EnsurePictureApplication(); }

  static QImage Image(const std::string& key) {
    // Converting every image to ARGB32 gives both sides of a comparison one format, so QImage
    // equality and pixel() reads compare colour and alpha the same way.
    return PicturePixmap(key).toImage().convertToFormat(QImage::Format_ARGB32);
  }

  // How much of the picture is painted at all.
  static double CoveredShare(const QImage& image) {
    int covered = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        // A pixel counts as painted when its alpha is above zero, and the bool adds 0 or 1.
        covered += qAlpha(image.pixel(x, y)) > 0;
      }
    }
    // The result is the painted share from 0 to 1: for example, 50 painted pixels out of 200 give
    // 0.25.
    return covered / static_cast<double>(image.width() * image.height());
  }
};

TEST_F(Pictures, EveryKeyResolvesToAPictureOfItsSize) {
  for (const PictureKeyEntry& entry : AllPictureKeys()) {
    SCOPED_TRACE(entry.key);
    QPixmap picture = PicturePixmap(entry.key);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(entry.width, entry.height));
    // PictureSize has to agree with the size of the pixmap that was actually loaded.
    EXPECT_EQ(PictureSize(entry.key), QSize(entry.width, entry.height));
    // Something is drawn: the smallest pictures, tilted card backs, still cover a fifth.
    EXPECT_GT(CoveredShare(picture.toImage()), 0.2);
  }
}

TEST_F(Pictures, UnknownKeysGiveNoPicture) {
  // Each of these must give both a null pixmap and an invalid size.
  for (const char* key : {"", "Big-Xx", "Purple Haze-Folded-11", "Emerald Isle", "Casino",
                          "11-Chip-5", "Jungle Green over Casino"}) {
    EXPECT_TRUE(PicturePixmap(key).isNull()) << key;
    EXPECT_FALSE(PictureSize(key).isValid()) << key;
  }
}

TEST_F(Pictures, CardroomNamesMatchWithoutRegardToCase) {
  QImage exact = Image("TahoeHomeGame");
  QImage shouted = Image("TAHOEHOMEGAME");
  // QImage equality compares every pixel, so both spellings must produce the same picture.
  EXPECT_EQ(exact, shouted);
}

TEST_F(Pictures, TableTopLeavesTheRoomShowingRoundTheTable) {
  QImage top = Image("Charcoal Gray");
  // Pure yellow marks the corners of the table top that are left open; the centre point at (397,
  // 232) is not yellow.
  EXPECT_EQ(top.pixel(2, 2), qRgb(255, 255, 0));
  EXPECT_EQ(top.pixel(2, 590), qRgb(255, 255, 0));
  EXPECT_NE(top.pixel(397, 232), qRgb(255, 255, 0));

  QImage room = Image("LondonPub");
  // Under the overlay key, the room shows at the corner and the edge, and the table top keeps its
  // centre pixel.
  QImage composed = Image(OverlayKey("Charcoal Gray", "LondonPub"));
  EXPECT_EQ(composed.pixel(2, 2), room.pixel(2, 2));
  EXPECT_EQ(composed.pixel(700, 580), room.pixel(700, 580));
  EXPECT_EQ(composed.pixel(397, 232), top.pixel(397, 232));
}

TEST_F(Pictures, ShaderDarkensTheCardAndKeepsItsCorners) {
  QImage card = Image("Little-Kd");
  QImage shaded = Image(OverlayKey("Card Shader", "Little-Kd"));
  QRgb plain = card.pixel(30, 30);
  QRgb dark = shaded.pixel(30, 30);
  // qGray turns each pixel into a brightness, and the shaded pixel at (30, 30) must be darker than
  // the plain one.
  EXPECT_LT(qGray(dark), qGray(plain));
  // The corner pixel is unchanged, so the shader leaves the card's corners as they were.
  EXPECT_EQ(shaded.pixel(0, 0), card.pixel(0, 0));
}

// A cheap fingerprint of a picture's pixels.
quint64 Fingerprint(const QImage& image) {
  // The hash samples every third pixel across and down and folds each value into sum * 31 + pixel;
  // the quint64 wraps modulo 2^64.
  quint64 sum = 0;
  for (int y = 0; y < image.height(); y += 3) {
    for (int x = 0; x < image.width(); x += 3) {
      sum = sum * 31 + image.pixel(x, y);
    }
  }
  return sum;
}

// Each cardroom, table colour and deck style is its own picture, not one picture renamed.
TEST_F(Pictures, EveryNameHasADistinctPicture) {
  // The three groups are checked separately, so pictures only need to differ within a group.
  std::vector<std::vector<std::string>> groups(3);
  for (const char* room : kCardroomNames) groups[0].push_back(CardroomKey(room));
  for (const char* colour : kTableColors) groups[1].push_back(colour);
  // Every deck style is compared through the same folded card, so only the style changes between
  // keys.
  for (const char* style : kDeckStyles) groups[2].push_back(std::string(style) + "-Folded-3");
  for (const auto& keys : groups) {
    std::set<quint64> seen;
    for (const std::string& key : keys) {
      seen.insert(Fingerprint(Image(key)));
    }
    // The set stays as large as the key list only if no two keys in the group share a fingerprint,
    // and the first key names the group in a failure.
    EXPECT_EQ(seen.size(), keys.size()) << keys.front();
  }
}

}  // namespace
}  // namespace velmora
