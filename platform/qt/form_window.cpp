#include "platform/qt/form_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTableView>
#include <algorithm>
#include <tuple>

#include "platform/qt/changed.h"
#include "platform/qt/dialog_window.h"
#include "platform/qt/form_renderer.h"
#include "platform/qt/picture_provider.h"
#include "platform/qt/qt_conversions.h"

namespace velmora {

namespace {

constexpr int32_t kTwipsPerPixel = 15;

bool ClickedByMouse(ControlKind kind) {
  return kind == ControlKind::Label || kind == ControlKind::Image ||
         kind == ControlKind::PictureBox || kind == ControlKind::Frame || kind == ControlKind::Grid;
}

bool IsButtonLike(ControlKind kind) {
  return kind == ControlKind::CommandButton || kind == ControlKind::CheckBox ||
         kind == ControlKind::OptionButton;
}

bool HasMouseMoveHandler(const Control& control) {
  return control.MouseMove || (control.Array() && control.Array()->MouseMove);
}

// A form shown modally is a dialog of the window that opened it, as a fixed dialog is.
bool IsDialog(const Form& form) {
  return form.IsModal() || form.BorderStyle == vbFormFixedDialog;
}

// What the window manager is told the window is, by the form's border and how it is shown.
Qt::WindowFlags WindowFlagsFor(const Form& form) {
  switch (form.BorderStyle) {
    case vbFormNone:
      return (form.IsModal() ? Qt::Dialog : Qt::Window) | Qt::FramelessWindowHint;
    case vbFormFixedToolWindow:
    case vbFormSizableToolWindow:
      return Qt::Tool;
    default:
      break;
  }
  if (!form.ControlBox) {
    return (IsDialog(form) ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint |
           Qt::WindowTitleHint;
  }
  return IsDialog(form) ? kDialogWindowFlags : Qt::WindowFlags(Qt::Window);
}

uint64_t windowsShown = 0;

// Turns the mouse and focus events of a control's widgets into the control's events.
class InputWatcher : public QObject {
 public:
  InputWatcher(QWidget* watched, QWidget* controlWidget, ControlHandle handle, ControlKind kind,
               FormWindow* window, uint64_t serial)
      : QObject(watched),
        controlWidget_(controlWidget),
        handle_(handle),
        kind_(kind),
        window_(window),
        serial_(serial) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
        return Mouse(watched, static_cast<QMouseEvent*>(event));
      case QEvent::FocusIn:
        if (window_) window_->FocusArrived(serial_);
        return false;
      default:
        return false;
    }
  }

 private:
  // The grid cell under the mouse as model row and column, or (-1, -1).
  std::pair<int32_t, int32_t> GridCell(QObject* watched, QPoint pos) const {
    auto* table = qobject_cast<QTableView*>(controlWidget_.data());
    if (!table) return {-1, -1};
    const int offset = table->horizontalHeader()->isHidden() ? 0 : 1;
    if (watched == table->horizontalHeader()) {
      return {0, table->horizontalHeader()->logicalIndexAt(pos)};
    }
    if (watched != table->viewport()) return {-1, -1};
    const QModelIndex index = table->indexAt(pos);
    if (!index.isValid()) return {-1, -1};
    return {index.row() + offset, index.column()};
  }

  // A press that a control inside this one ignored (a check box takes only the left button)
  // travels on to its container; it is still the inner control's, never the container's.
  bool PassedOnByInnerControl(QObject* watched, QPoint pos) const {
    if (watched != controlWidget_ || !window_) return false;
    QWidget* under = controlWidget_->childAt(pos);
    if (!under || !under->isEnabled()) return false;
    const Control* owner = window_->ControlOf(under);
    return owner && owner != window_->FindControl(serial_);
  }

  bool Mouse(QObject* watched, QMouseEvent* event) {
    if (!controlWidget_ || !controlWidget_->isEnabled()) return false;
    if (event->type() != QEvent::MouseMove &&
        PassedOnByInnerControl(watched, event->position().toPoint())) {
      return true;
    }
    auto* source = static_cast<QWidget*>(watched);
    const QPointF at = source == controlWidget_
                           ? event->position()
                           : QPointF(source->mapTo(controlWidget_, event->position().toPoint()));
    const auto x = static_cast<float>(at.x()), y = static_cast<float>(at.y());
    const int32_t shift = VbShiftMask(event->modifiers());
    const int32_t button = VbButton(event->button());
    const auto [row, col] = kind_ == ControlKind::Grid
                                ? GridCell(watched, event->position().toPoint())
                                : std::pair<int32_t, int32_t>(-1, -1);
    const bool passive = ClickedByMouse(kind_) && kind_ != ControlKind::Grid;
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        handle_.Deliver([=](Control& c) {
          if (row >= 0) PointGrid(static_cast<Grid&>(c), row, col, button == vbLeftButton, false);
          c.RaiseMouseDown(button, shift, x, y);
        });
        return passive;
      case QEvent::MouseButtonRelease: {
        const bool inside = controlWidget_->rect().contains(at.toPoint());
        handle_.Deliver([=, this](Control& c) {
          c.RaiseMouseUp(button, shift, x, y);
          if (ClickedByMouse(kind_) && button == vbLeftButton && inside) c.RaiseClick();
        });
        return passive;
      }
      case QEvent::MouseButtonDblClick:
        handle_.Deliver([=, this](Control& c) {
          if (IsButtonLike(kind_)) {
            c.RaiseMouseDown(button, shift, x, y);  // the button takes it as a second press
          } else {
            c.RaiseDblClick();
          }
        });
        return passive;
      default: {
        const int32_t buttons = VbButtons(event->buttons());
        // Most moves concern nobody; only those do that reach a handler or drag a selection.
        const Control* control = window_ ? window_->FindControl(serial_) : nullptr;
        const bool dragging = row >= 0 && buttons == vbLeftButton;
        if (!control || (!dragging && !HasMouseMoveHandler(*control))) return false;
        handle_.Deliver([=](Control& c) {
          if (row >= 0) PointGrid(static_cast<Grid&>(c), row, col, buttons == vbLeftButton, true);
          if (HasMouseMoveHandler(c)) c.RaiseMouseMove(buttons, shift, x, y);
        });
        return false;
      }
    }
  }

  // The mouse over a grid: a left press makes the cell current, dragging extends the rows.
  static void PointGrid(Grid& grid, int32_t row, int32_t col, bool left, bool dragging) {
    grid.MouseRow = row;
    grid.MouseCol = col;
    if (!left || row < grid.FixedRows() || col < 0) return;
    if (dragging) {
      grid.SetRowSel(row);
      return;
    }
    grid.SetRow(row);
    grid.SetCol(col);
    if (grid.SelectionMode == flexSelectionByRow) {
      grid.SetCol(grid.FixedCols());
      grid.SetColSel(grid.Cols() - 1);
    }
  }

  QPointer<QWidget> controlWidget_;
  ControlHandle handle_;
  ControlKind kind_;
  QPointer<FormWindow> window_;
  uint64_t serial_;
};

}  // namespace

// ---- RendererAtWork, ControlHandle and ControlView -----------------------------------------

namespace {
int rendererWorkDepth = 0;
}  // namespace

RendererAtWork::RendererAtWork() {
  ++rendererWorkDepth;
}

RendererAtWork::~RendererAtWork() {
  --rendererWorkDepth;
}

bool RendererAtWork::Active() {
  return rendererWorkDepth > 0;
}

void ControlHandle::Deliver(const std::function<void(Control&)>& action) const {
  if (!window_ || !window_->TakesUserInput()) return;
  FormWindow* window = window_;
  const uint64_t serial = serial_;
  window->Deliver([window, serial, &action] {
    if (Control* control = window->FindControl(serial)) action(*control);
  });
}

ControlView::ControlView(FormWindow& window, Control& control, QWidget* widget)
    : window_(window), widget_(widget), serial_(control.Serial()), kind_(control.Kind()) {
  widget_->hide();
}

ControlView::~ControlView() {
  const RendererAtWork work;
  if (widget_) {
    widget_->hide();
    widget_->deleteLater();  // its own handlers may still be on the stack
  }
}

ControlHandle ControlView::Handle() const {
  return ControlHandle(&window_, serial_);
}

void ControlView::WatchInput(QWidget* widget) {
  widget->setMouseTracking(true);
  widget->installEventFilter(new InputWatcher(widget, widget_, Handle(), kind_, &window_, serial_));
}

void ControlView::Sync(Control& control, QWidget* parent, QPoint origin) {
  if (Changed(parent_, parent)) {
    widget_->setParent(parent);
    visible_.reset();  // reparenting hides the widget
  }
  const QRect geometry(origin.x() + control.Left, origin.y() + control.Top,
                       std::max(control.Width, 0), std::max(control.Height, 0));
  if (Changed(geometry_, geometry)) widget_->setGeometry(geometry);
  if (Changed(enabled_, control.Enabled)) widget_->setEnabled(control.Enabled);
  if (Changed(toolTip_, control.ToolTipText)) widget_->setToolTip(DisplayText(control.ToolTipText));
  if (Changed(font_, control.Font)) widget_->setFont(ToQFont(control.Font));
  if (Changed(cursor_, control.MousePointer)) {
    if (control.MousePointer == vbDefault) {
      widget_->unsetCursor();
    } else {
      widget_->setCursor(ToCursorShape(control.MousePointer));
    }
  }
  Apply(control);
  if (Changed(visible_, control.Visible)) widget_->setVisible(control.Visible);
}

// ---- FormWindow ----------------------------------------------------------------------------

FormWindow::FormWindow(Form& form) : form_(&form), formSerial_(form.Serial()) {
  setWindowFlags(WindowFlagsFor(form));
  setAttribute(Qt::WA_DeleteOnClose, false);
}

FormWindow::~FormWindow() {
  // The widgets go while the window still stands: whatever they signal on the way is ours.
  const RendererAtWork work;
  hide();
  views_.clear();
}

Form* FormWindow::Model() const {
  const auto& forms = AllForms();
  const bool alive =
      std::find(forms.begin(), forms.end(), form_) != forms.end() && form_->Serial() == formSerial_;
  return alive ? form_ : nullptr;
}

Control* FormWindow::FindControl(uint64_t serial) const {
  Form* form = Model();
  if (!form) return nullptr;
  for (Control* control : form->Controls()) {
    if (control->Serial() == serial) return control;
  }
  return nullptr;
}

ControlView* FormWindow::ViewOf(uint64_t serial) const {
  auto found = views_.find(serial);
  return found == views_.end() ? nullptr : found->second.get();
}

Control* FormWindow::ControlOf(const QWidget* widget) const {
  for (; widget && widget != this; widget = widget->parentWidget()) {
    for (const auto& [serial, view] : views_) {
      if (view->Widget() == widget) return FindControl(serial);
    }
  }
  return nullptr;
}

void FormWindow::Deliver(const std::function<void()>& action) {
  FormRenderer::Instance().Deliver(action);
}

bool FormWindow::TakesUserInput() const {
  const Form* form = Model();
  return !RendererAtWork::Active() && isVisible() && form && form->Visible();
}

void FormWindow::Sync() {
  Form* form = Model();
  if (!form) return;
  // Views first, so that every container's widget exists before its children are placed.
  const auto& controls = form->Controls();
  const bool sameControls =
      views_.size() + timers_.size() == controls.size() &&
      std::all_of(controls.begin(), controls.end(), [this](const Control* control) {
        return views_.count(control->Serial()) || timers_.count(control->Serial());
      });
  if (!sameControls) RebuildViews(*form);
  SyncTitle(*form);
  for (Control* control : form->Controls()) {
    ControlView* view = ViewOf(control->Serial());
    if (!view) continue;
    ControlView* container = control->Container ? ViewOf(control->Container->Serial()) : nullptr;
    if (container) {
      view->Sync(*control, container->Widget());
    } else {
      view->Sync(*control, this, origin_);
    }
  }
  SyncZOrder(*form);
  SyncTimers(*form);
  SyncWindow(*form);
  SyncFocus(*form);
}

void FormWindow::RebuildViews(Form& form) {
  std::map<uint64_t, std::unique_ptr<ControlView>> kept;
  for (Control* control : form.Controls()) {
    auto found = views_.find(control->Serial());
    if (found != views_.end()) {
      kept.emplace(control->Serial(), std::move(found->second));
    } else if (auto view = MakeControlView(*this, *control)) {
      kept.emplace(control->Serial(), std::move(view));
    }
  }
  views_.swap(kept);  // the views of vanished controls go with `kept`
}

void FormWindow::SyncZOrder(Form& form) {
  // Per parent widget: labels, images and shapes beneath the rest, each layer by ZOrder.
  std::map<QWidget*, std::vector<std::tuple<bool, int64_t, uint64_t>>> layers;
  for (Control* control : form.Controls()) {
    ControlView* view = ViewOf(control->Serial());
    if (!view) continue;
    layers[view->Widget()->parentWidget()].emplace_back(!control->IsGraphical(),
                                                        control->ZPosition(), control->Serial());
  }
  for (auto& [parent, entries] : layers) {
    std::sort(entries.begin(), entries.end());
    std::vector<uint64_t> order;
    for (const auto& entry : entries) order.push_back(std::get<2>(entry));
    if (zOrder_[parent] == order) continue;
    zOrder_[parent] = order;
    for (uint64_t serial : order) ViewOf(serial)->Widget()->raise();
  }
}

void FormWindow::SyncTimers(Form& form) {
  std::map<uint64_t, std::unique_ptr<QTimer>> kept;
  std::map<uint64_t, std::pair<bool, int32_t>> keptState;
  for (Control* control : form.Controls()) {
    if (control->Kind() != ControlKind::Timer) continue;
    const auto& timerControl = static_cast<const TimerControl&>(*control);
    const uint64_t serial = control->Serial();
    auto& timer = kept[serial];
    if (auto found = timers_.find(serial); found != timers_.end()) {
      timer = std::move(found->second);
    } else {
      timer = std::make_unique<QTimer>();
      QObject::connect(timer.get(), &QTimer::timeout, this, [this, serial] { FireTimer(serial); });
    }
    const std::pair state(timerControl.Enabled && timerControl.Interval > 0, timerControl.Interval);
    auto previous = timerState_.find(serial);
    if (previous == timerState_.end() || previous->second != state) {
      // Setting Enabled or Interval starts the count again, as the classic timer does.
      if (state.first) {
        timer->start(state.second);
      } else {
        timer->stop();
      }
    }
    keptState[serial] = state;
  }
  timers_.swap(kept);
  timerState_.swap(keptState);
}

bool FormWindow::FireTimer(uint64_t serial) {
  auto found = timers_.find(serial);
  if (found == timers_.end() || !found->second->isActive()) return false;
  Control* control = FindControl(serial);
  if (!control) return false;
  Deliver([control] { control->RaiseTimer(); });
  return true;
}

// A dialog is at least as wide as its whole title; the model's client area stands centred
// in a dialog widened for that. A main window keeps its size whatever its caption says.
void FormWindow::SyncTitle(Form& form) {
  if (Changed(caption_, DisplayText(form.Caption))) {
    setWindowTitle(*caption_);
    titleWidth_ = TitleBarWidth(*caption_);
  }
  const int width = form.BorderStyle != vbFormNone && IsDialog(form) ? titleWidth_ : 0;
  origin_ = QPoint(std::max(0, (width - form.ScaleWidth) / 2), 0);
}

void FormWindow::SyncWindow(Form& form) {
  const QSize windowSize(form.ScaleWidth + 2 * origin_.x(), form.ScaleHeight);
  if (Changed(size_, windowSize)) {
    if (form.BorderStyle == vbFormSizable || form.BorderStyle == vbFormSizableToolWindow) {
      resize(*size_);
    } else {
      setFixedSize(*size_);
    }
  }
  if (Changed(enabled_, form.Enabled)) setEnabled(form.Enabled);
  // Both are noted before the one repaint, so neither reads as new again at the next sync.
  const bool backChanged = Changed(backColor_, form.BackColor);
  const bool pictureChanged = Changed(picture_, form.Picture);
  if (backChanged || pictureChanged) update();
  if (Changed(cursor_, form.MousePointer)) setCursor(ToCursorShape(form.MousePointer));
  if (Changed(icon_, form.Icon)) setWindowIcon(QIcon(PictureForKey(form.Icon)));
  const bool shown = form.Visible();
  if (shown && Changed(modal_, form.IsModal())) {
    if (isVisible()) hide();  // the kind of window and its modality are set on a hidden window
    setWindowFlags(WindowFlagsFor(form));
    setWindowModality(form.IsModal() ? Qt::ApplicationModal : Qt::NonModal);
    shown_.reset();
  }
  if (!shown_ && shown) PlaceAtStartUp(form, windowSize);
  if (Changed(position_, std::pair(form.Left, form.Top))) {
    placing_ = true;
    move(form.Left / kTwipsPerPixel, form.Top / kTwipsPerPixel);
    placing_ = false;
  }
  if (Changed(shown_, shown)) {
    if (shown) {
      if (windowType() == Qt::Dialog) {
        SetDialogOwner(*this, FormRenderer::Instance().TopWindow(this));
      }
      shownOrder_ = ++windowsShown;
      show();
      activateWindow();
    } else {
      hide();
    }
  }
}

// A window that opens centred does so on the screen's free area, or on the window it opens
// over (the screen's when there is none). Its Left and Top place its frame, so the frame is
// taken to be as thick as the owner's: then the client areas share their centre.
void FormWindow::PlaceAtStartUp(Form& form, QSize windowSize) {
  if (form.StartUpPosition != vbStartUpScreen && form.StartUpPosition != vbStartUpOwner) return;
  QRect around;
  QPoint frame;
  if (form.StartUpPosition == vbStartUpOwner) {
    if (const QWidget* owner = FormRenderer::Instance().TopWindow(this)) {
      around = owner->geometry();
      frame = owner->geometry().topLeft() - owner->frameGeometry().topLeft();
    }
  }
  if (around.isNull()) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    around = screen->availableGeometry();
  }
  form.Left = (around.x() + (around.width() - windowSize.width()) / 2 - frame.x()) * kTwipsPerPixel;
  form.Top =
      (around.y() + (around.height() - windowSize.height()) / 2 - frame.y()) * kTwipsPerPixel;
}

void FormWindow::SyncFocus(Form& form) {
  Control* active = form.ActiveControl();
  const uint64_t serial = active ? active->Serial() : 0;
  if (!Changed(activeControl_, serial) || !active) return;
  ControlView* view = ViewOf(serial);
  if (view && ControlOf(focusWidget()) != active) view->Widget()->setFocus();
}

void FormWindow::FocusArrived(uint64_t serial) {
  if (!isVisible()) return;  // the focus leaving a window that is hidden or going
  if (RendererAtWork::Active()) {
    // A sync moved the focus (the control that had it was hidden): the model follows from
    // the event loop, where the focus ended up, never from inside the sync.
    QTimer::singleShot(0, this, [this, serial] {
      if (Control* control = FindControl(serial); control && ControlOf(focusWidget()) == control) {
        FocusArrived(serial);
      }
    });
    return;
  }
  Form* form = Model();
  Control* control = FindControl(serial);
  if (!form || !control || form->ActiveControl() == control) return;
  bool moved = true;
  Deliver([&] { moved = form->MoveFocus(control); });
  if (!moved && form->ActiveControl()) {
    // Validate kept the focus where it was.
    activeControl_.reset();
    QTimer::singleShot(0, this, [this] { Sync(); });
  }
}

void FormWindow::paintEvent(QPaintEvent*) {
  Form* form = Model();
  if (!form) return;
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(form->BackColor));
  const QPixmap picture = PictureForKey(form->Picture);
  if (!picture.isNull()) painter.drawPixmap(origin_, picture);
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // The model decides: Unload may be cancelled, and an unloaded form's window goes at sync.
  event->ignore();
  if (Form* form = Model()) Deliver([form] { form->Unload(vbFormControlMenu); });
}

void FormWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  Form* form = Model();
  if (placing_ || !form || !isVisible()) return;
  // The user moved the window: the model's Left and Top follow, in twips.
  form->Left = x() * kTwipsPerPixel;
  form->Top = y() * kTwipsPerPixel;
  position_ = std::pair(form->Left, form->Top);
}

void FormWindow::mousePressEvent(QMouseEvent* event) {
  Form* form = Model();
  if (!form || !form->Form_MouseDown) return;
  const auto x = static_cast<float>(event->position().x() - origin_.x()),
             y = static_cast<float>(event->position().y() - origin_.y());
  Deliver([&] {
    form->Form_MouseDown(VbButton(event->button()), VbShiftMask(event->modifiers()), x, y);
  });
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event) {
  Form* form = Model();
  if (!form) return;
  const auto x = static_cast<float>(event->position().x() - origin_.x()),
             y = static_cast<float>(event->position().y() - origin_.y());
  Deliver([&] {
    if (form->Form_MouseUp)
      form->Form_MouseUp(VbButton(event->button()), VbShiftMask(event->modifiers()), x, y);
    if (event->button() == Qt::LeftButton && form->Form_Click) form->Form_Click();
  });
}

void FormWindow::mouseDoubleClickEvent(QMouseEvent*) {
  Form* form = Model();
  if (form && form->Form_DblClick) Deliver([form] { form->Form_DblClick(); });
}

}  // namespace velmora
