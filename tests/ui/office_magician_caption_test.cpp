// The Office Magician's retrieval window shows its whole caption, so the user can tell what
// the small button in the corner of the screen is.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPushButton>

#include "table/model/frmOfficeMagician.h"
#include "tests/ui/shown_form.h"

namespace velmora {
namespace {

using OfficeMagicianCaption = ShownFormTest<OfficeMagicianForm>;

TEST_F(OfficeMagicianCaption, TheWholeCaptionFitsInsideTheButtonsBevel) {
  auto* button = static_cast<QPushButton*>(WidgetOf(form.cmdAbraCadabra));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text().toStdString(), "Velmora");
  EXPECT_EQ(button->size(), QSize(form.ScaleWidth, form.ScaleHeight));
  constexpr int kBevel = 3;  // on each side of the caption
  const QFontMetrics metrics(button->font());
  EXPECT_LE(metrics.horizontalAdvance(button->text()) + 2 * kBevel, button->width());
  EXPECT_LE(metrics.height() + 2 * kBevel, button->height());
}

}  // namespace
}  // namespace velmora
