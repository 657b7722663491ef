// The table window and the painters share one key space: every key the window can put on
// a control must draw a picture of the size the painters list for it.
#include <QGuiApplication>
#include <QPixmap>
#include <cstdlib>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "core/deck.h"
#include "platform/qt/pictures/picture_keys.h"
#include "platform/qt/pictures/pictures.h"
#include "table/model/frmTable.h"
#include "table/view/table_picture_keys.h"

namespace velmora {
namespace {

// Creates the one QGuiApplication the test binary needs before any QPixmap is drawn; later calls
// find it and return at once.
void EnsureGuiApplication() {
  if (QGuiApplication::instance() != nullptr) {
    return;
  }
  // The offscreen platform lets pictures draw without a display; the final 0 keeps any value
  // already set in the environment.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Static, since QGuiApplication keeps argc and argv by reference and must outlive every test.
  static int argc = 1;
  static char name[] = "test_table_pictures";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
}

// A key listed twice keeps the size of its last entry.
std::map<std::string, QSize> ListedSizes() {
  std::map<std::string, QSize> sizes;
  for (const PictureKeyEntry& entry : AllPictureKeys()) {
    sizes[entry.key] = QSize(entry.width, entry.height);
  }
  return sizes;
}

// An ASSERT failure returns only from this helper, so the caller's loop still checks the remaining
// keys.
void ExpectDrawnAtListedSize(const std::string& key, const std::map<std::string, QSize>& listed) {
  const auto found = listed.find(key);
  ASSERT_NE(found, listed.end()) << "no painter lists the key \"" << key << "\"";
  const QPixmap picture = PicturePixmap(key);
  ASSERT_FALSE(picture.isNull()) << key;
  EXPECT_EQ(picture.size(), found->second) << key;
}

TEST(TablePictureKeys, EveryKeyTheWindowProducesIsDrawnAtItsListedSize) {
  EnsureGuiApplication();
  BuildDeck();
  const std::map<std::string, QSize> listed = ListedSizes();
  const std::vector<std::string> keys = TableViewPictureKeys();
  // An empty list would let the loop pass without checking anything.
  ASSERT_FALSE(keys.empty());
  for (const std::string& key : keys) {
    ExpectDrawnAtListedSize(key, listed);
  }
}

TEST(TablePictureKeys, EveryPictureTheWindowDefinitionCarriesIsDrawn) {
  EnsureGuiApplication();
  frmTable.Reset();
  const std::map<std::string, QSize> listed = ListedSizes();
  for (const Control* control : frmTable->Controls()) {
    const std::string key = control->Picture;
    // An empty Picture means the control shows none, so nothing is drawn for it.
    if (!key.empty()) {
      ExpectDrawnAtListedSize(key, listed);
    }
  }
}

}  // namespace
}  // namespace velmora
