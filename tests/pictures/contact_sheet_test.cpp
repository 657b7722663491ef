// Not a check: with VELMORA_PICTURE_SHEET=/path/sheet.png set, writes contact sheets of the
// pictures (sheet-big.png, sheet-little.png, sheet-chairs.png, sheet-styles.png, sheet-chips.png,
// sheet-rooms.png and sheet-bare-rooms.png) so a person can look at them.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/qt/pictures/picture_keys.h"
#include "platform/qt/pictures/pictures.h"
#include "tests/pictures/qt_app.h"

namespace velmora {
namespace {

// A line of pictures drawn in key order, each scaled by scale from its own size.
struct SheetRow {
  std::vector<std::string> keys;
  double scale;
};

// Two passes with the same wrapping rule: the first only measures the height and the second draws,
// so the two loops must stay identical. Margins are 8, gaps 6 between pictures and wrapped lines,
// and 14 after each row. Big cards at scale 2 are 132x178; from x = 8 each takes 138, so the
// eighth card (974 + 132 > 992) wraps and a line holds 7. Fifty-two cards make 8 lines and a
// height of 8 + 7 x 184 + 178 + 14 = 1488.
QImage Sheet(const std::vector<SheetRow>& rows, int width, QColor background) {
  int height = 8;
  for (const SheetRow& row : rows) {
    int x = 8, rowHeight = 0;
    for (const std::string& key : row.keys) {
      // Multiplying a QSize by a double rounds each dimension to the nearest integer.
      QSize size = PictureSize(key) * row.scale;
      if (x + size.width() > width - 8) {
        height += rowHeight + 6;
        x = 8;
        rowHeight = 0;
      }
      x += size.width() + 6;
      rowHeight = std::max(rowHeight, size.height());
    }
    height += rowHeight + 14;
  }
  QImage sheet(width, height, QImage::Format_ARGB32_Premultiplied);
  sheet.fill(background);
  QPainter p(&sheet);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  int y = 8;
  for (const SheetRow& row : rows) {
    int x = 8, rowHeight = 0;
    for (const std::string& key : row.keys) {
      QSize size = PictureSize(key) * row.scale;
      if (x + size.width() > width - 8) {
        y += rowHeight + 6;
        x = 8;
        rowHeight = 0;
      }
      p.drawPixmap(QRect(QPoint(x, y), size), PicturePixmap(key));
      x += size.width() + 6;
      rowHeight = std::max(rowHeight, size.height());
    }
    y += rowHeight + 14;
  }
  return sheet;
}

// The 52 keys of one deck, suits s, h, d, c each from A down to 2, so "Big-" gives "Big-As"
// through "Big-2c".
std::vector<std::string> Cards(const char* prefix) {
  std::vector<std::string> keys;
  for (char suit : std::string("shdc")) {
    for (char rank : std::string("AKQJT98765432")) {
      keys.push_back(prefix + std::string{rank, suit});
    }
  }
  return keys;
}

// path with "-part" put before its extension.
QString SheetPath(const std::string& path, const std::string& part) {
  // "/tmp/sheet.png" with "big" becomes "/tmp/sheet-big.png"; with no dot, "-big" goes at the end.
  auto dot = path.rfind('.');
  std::string named = path;
  named.insert(dot == std::string::npos ? path.size() : dot, "-" + part);
  return QString::fromStdString(named);
}

TEST(PictureSheet, WritesSheetsWhenAsked) {
  // Without the variable the test is skipped, so ordinary runs write nothing.
  const char* path = std::getenv("VELMORA_PICTURE_SHEET");
  if (path == nullptr) {
    GTEST_SKIP() << "VELMORA_PICTURE_SHEET not set";
  }
  // Pixmaps need a Qt GUI application object, so it is set up before any picture is drawn.
  EnsurePictureApplication();
  const QColor felt(40, 100, 60);

  std::vector<std::string> shaded;
  for (const std::string& card : Cards("Little-"))
    shaded.push_back(OverlayKey("Card Shader", card));
  ASSERT_TRUE(Sheet({{Cards("Big-"), 2}}, 1000, felt).save(SheetPath(path, "big")));
  ASSERT_TRUE(
      Sheet({{Cards("Little-"), 2}, {shaded, 2}}, 1000, felt).save(SheetPath(path, "little")));

  // One style at every chair, then every style side by side.
  std::vector<SheetRow> chairs;
  // Keys are style plus kind plus chair number, for example the first style with "-Folded-" and
  // chair 3.
  for (const char* kind : {"-Folded-", "-1 Dealt-Seat ", "-2 Dealt-Seat "}) {
    std::vector<std::string> keys;
    for (int chair = 1; chair <= kChairs; ++chair) {
      keys.push_back(kDeckStyles[0] + std::string(kind) + std::to_string(chair));
    }
    chairs.push_back({keys, 4});
  }
  ASSERT_TRUE(Sheet(chairs, 1000, felt).save(SheetPath(path, "chairs")));
  std::vector<SheetRow> styles;
  for (const char* style : kDeckStyles) {
    std::string s = style;
    styles.push_back({{s + "-Folded-3", s + "-2 Dealt-Seat 1", s + "-2 Dealt-Seat 6",
                       s + "-1 Dealt-Seat 9", s + "-Flying Card", s + "-Deck"},
                      4});
  }
  ASSERT_TRUE(Sheet(styles, 1000, felt).save(SheetPath(path, "styles")));

  std::vector<SheetRow> chips;
  // Every chip value pictured as stacks of 1, 4 and 10 chips.
  for (int count : {1, 4, 10}) {
    std::vector<std::string> keys;
    for (int32_t value : kChipPictureValues) {
      keys.push_back(std::to_string(count) + "-Chip-" + std::to_string(value));
    }
    chips.push_back({keys, 4});
  }
  std::vector<std::string> small(kGameIconNames.begin(), kGameIconNames.end());
  small.push_back("Dealer Button");
  small.push_back("Checkmark");
  small.push_back("Board Observer Help");
  small.push_back("Office Magician");
  small.push_back("Rabbit Cam");
  chips.push_back({small, 3});
  chips.push_back({std::vector<std::string>(kGuideFrameNames.begin(), kGuideFrameNames.end()), 1});
  ASSERT_TRUE(Sheet(chips, 1000, felt).save(SheetPath(path, "chips")));

  std::vector<std::string> rooms;
  int colour = 0;
  for (const char* room : kCardroomNames) {
    // Table colours are reused in turn, the modulo wrapping back to the first when rooms outnumber
    // colours.
    rooms.push_back(OverlayKey(kTableColors[colour++ % kTableColors.size()], CardroomKey(room)));
  }
  // Rooms are drawn at 0.6 scale on a dark grey instead of felt.
  ASSERT_TRUE(Sheet({{rooms, 0.6}}, 1000, QColor(30, 30, 30)).save(SheetPath(path, "rooms")));
  std::vector<std::string> bare;
  for (const char* room : kCardroomNames) bare.push_back(CardroomKey(room));
  ASSERT_TRUE(Sheet({{bare, 0.6}}, 1000, QColor(30, 30, 30)).save(SheetPath(path, "bare-rooms")));
}

}  // namespace
}  // namespace velmora
