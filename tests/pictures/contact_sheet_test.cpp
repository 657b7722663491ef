// Not a check: with VELMORA_PICTURE_SHEET=/path/sheet.png set, writes contact sheets of the
// pictures (sheet.png for cards, backs, chips and icons; sheet-rooms.png for the rooms) so a
// person can look at them.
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

struct SheetRow {
  std::vector<std::string> keys;
  double scale;
};

QImage Sheet(const std::vector<SheetRow>& rows, int width, QColor background) {
  int height = 8;
  for (const SheetRow& row : rows) {
    int x = 8, rowHeight = 0;
    for (const std::string& key : row.keys) {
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

std::vector<std::string> Cards(const char* prefix) {
  std::vector<std::string> keys;
  for (char suit : std::string("shdc")) {
    for (char rank : std::string("AKQJT98765432")) {
      keys.push_back(prefix + std::string{rank, suit});
    }
  }
  return keys;
}

TEST(PictureSheet, WritesSheetsWhenAsked) {
  const char* path = std::getenv("VELMORA_PICTURE_SHEET");
  if (path == nullptr) {
    GTEST_SKIP() << "VELMORA_PICTURE_SHEET not set";
  }
  EnsurePictureApplication();
  std::vector<SheetRow> rows;
  rows.push_back({Cards("Big-"), 1});
  rows.push_back({Cards("Little-"), 1});
  std::vector<std::string> shaded;
  for (const std::string& card : Cards("Little-")) shaded.push_back(OverlayKey("Card Shader", card));
  rows.push_back({shaded, 1});
  for (const char* style : kDeckStyles) {
    std::vector<std::string> backs;
    for (const char* kind : {"-Folded-", "-1 Dealt-Seat ", "-2 Dealt-Seat "}) {
      for (int chair = 1; chair <= kChairs; ++chair) {
        backs.push_back(style + std::string(kind) + std::to_string(chair));
      }
    }
    backs.push_back(style + std::string("-Flying Card"));
    backs.push_back(style + std::string("-Deck"));
    rows.push_back({backs, 2});
  }
  for (int count : {1, 4, 10}) {
    std::vector<std::string> chips;
    for (int32_t value : kChipPictureValues) {
      chips.push_back(std::to_string(count) + "-Chip-" + std::to_string(value));
    }
    rows.push_back({chips, 2});
  }
  std::vector<std::string> small(kGameIconNames.begin(), kGameIconNames.end());
  small.push_back("Dealer Button");
  small.push_back("Checkmark");
  rows.push_back({small, 2});
  rows.push_back({std::vector<std::string>(kGuideFrameNames.begin(), kGuideFrameNames.end()), 1});
  ASSERT_TRUE(Sheet(rows, 1200, QColor(40, 100, 60)).save(path));

  std::vector<std::string> rooms;
  int colour = 0;
  for (const char* room : kCardroomNames) {
    rooms.push_back(OverlayKey(kTableColors[colour++ % kTableColors.size()], CardroomKey(room)));
  }
  std::string roomsPath = std::string(path);
  roomsPath.insert(roomsPath.rfind('.') == std::string::npos ? roomsPath.size() : roomsPath.rfind('.'),
                   "-rooms");
  ASSERT_TRUE(Sheet({{rooms, 0.45}}, 1480, QColor(30, 30, 30)).save(QString::fromStdString(roomsPath)));
}

}  // namespace
}  // namespace velmora
