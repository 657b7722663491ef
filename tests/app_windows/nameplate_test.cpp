// Every seat's name stays readable at the table, drawn by the real renderer over every felt
// and cardroom, in each colour the hand engine writes names in.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <map>
#include <string>

#include "core/game_state.h"
#include "platform/forms/forms.h"
#include "platform/qt/form_renderer.h"
#include "platform/qt/form_window.h"
#include "platform/qt/picture_provider.h"
#include "platform/qt/pictures/picture_keys.h"
#include "platform/qt/pictures/pictures.h"
#include "platform/qt/qt_seams.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"
#include "table/view/table_window.h"
#include "tests/support/contrast.h"
#include "tests/support/qt_widgets_app.h"
#include "tests/support/seated_table.h"

namespace velmora {
namespace {

// Brings up its own runtime before any form exists (widgets application, fresh runtime, Qt seams,
// a picture provider, the table window's handlers), and takes down the provider and runtime at the
// end so later tests start without them.
TEST(Nameplates, EverySeatsNameIsReadableOnEveryTableAndInEveryCardroom) {
  EnsureWidgetsApplication();
  ResetRuntime();
  InstallQtSeams();
  AddPictureProvider(PicturePixmap);
  AttachTableWindowHandlers();
  // Even seats get the yellow and odd seats the white, so with ten seats both name colours are
  // measured on every felt and cardroom pair.
  constexpr int32_t kWhite = RGB(255, 255, 255), kThinkingYellow = RGB(255, 255, 192);
  // Every colour is paired with every cardroom; SCOPED_TRACE names the pair in any failure inside
  // the two loops.
  for (const char* color : kTableColors) {
    for (const char* room : kCardroomNames) {
      SCOPED_TRACE(std::string(color) + " in " + room);
      // Game state and the table form are reset on each pass, so one pair's seating or loaded form
      // cannot carry into the next.
      ResetGameState();
      frmTable.Reset();
      SeatOneTableEvent(10, "Sit and Go");
      // Colour and room are set after seating and before the form is loaded and shown.
      udtEvent.strTableColor = color;
      udtEvent.strCardroomName = room;
      TableForm& form = *frmTable;
      form.Load();
      for (int32_t seat = 1; seat <= 10; ++seat) {
        form.lblPlayerName[seat].ForeColor = seat % 2 == 0 ? kThinkingYellow : kWhite;
      }
      form.Show();
      // SyncAll comes first so the form has a window that matches its state; grab then draws that
      // window offscreen into an image.
      FormRenderer::Instance().SyncAll();
      FormWindow* window = FormRenderer::Instance().WindowFor(form);
      ASSERT_NE(window, nullptr);
      const QImage image = window->grab().toImage();
      for (int32_t seat = 1; seat <= 10; ++seat) {
        const Label& name = form.lblPlayerName[seat];
        ASSERT_TRUE(name.Visible) << seat;
        // The label's own position and size serve as the pixel box measured in the grabbed image.
        const QRect box(name.Left, name.Top, name.Width, name.Height);
        // Each name's TextContrast inside its box must reach 4.5; the message gives the seat and
        // its caption.
        EXPECT_GE(TextContrast(image, box), 4.5) << "seat " << seat << ", " << name.Caption.str();
      }
    }
  }
  // Teardown order: drop the form, let pending window events run, then remove the providers and
  // reset the runtime.
  frmTable.Reset();
  DoEvents();
  ClearPictureProviders();
  ResetRuntime();
}

}  // namespace
}  // namespace velmora
