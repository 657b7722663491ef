// The window icons by game type and the coloured frames of the starting-hand guide.
#include <QRadialGradient>
#include <functional>
#include <map>

#include "platform/qt/pictures/painters.h"
#include "platform/qt/pictures/painting.h"

namespace velmora {

namespace {

using IconPainter = std::function<void(QPainter&, const QRectF&)>;

// A shaded sea disc with two green land shapes; withMeridians adds a white equator, a central
// meridian and a pair of curved meridians.
void Globe(QPainter& p, const QRectF& r, bool withMeridians) {
  // The gradient centre is moved up and left by 15 % of the box, which puts the highlight there.
  QRadialGradient sea(r.center() + QPointF(-r.width() * 0.15, -r.height() * 0.15), r.width() * 0.6);
  sea.setColorAt(0, QColor(110, 180, 250));
  sea.setColorAt(1, QColor(20, 70, 160));
  p.setPen(QPen(QColor(10, 40, 100), 1));
  p.setBrush(sea);
  p.drawEllipse(r);
  QPainterPath land;
  double w = r.width(), h = r.height();
  land.moveTo(r.left() + w * 0.25, r.top() + h * 0.2);
  land.quadTo(r.left() + w * 0.5, r.top() + h * 0.15, r.left() + w * 0.45, r.top() + h * 0.4);
  land.quadTo(r.left() + w * 0.35, r.top() + h * 0.6, r.left() + w * 0.42, r.top() + h * 0.85);
  land.quadTo(r.left() + w * 0.2, r.top() + h * 0.6, r.left() + w * 0.12, r.top() + h * 0.4);
  land.closeSubpath();
  // The land is one closed curved blob on the left plus an ellipse on the right, both given as
  // fractions of the box so they scale with it.
  land.addEllipse(QPointF(r.left() + w * 0.7, r.top() + h * 0.4), w * 0.14, h * 0.18);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 170, 70));
  QPainterPath clip;
  clip.addEllipse(r);
  // Intersecting the land with the disc keeps it from spilling past the globe's edge.
  p.drawPath(land.intersected(clip));
  if (withMeridians) {
    p.setPen(QPen(QColor(255, 255, 255, 150), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r.center(), w * 0.22, h / 2);
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
  }
}

// The hands are two rounded bars, the right one 2 pixels lower and darker; the cuffs reach 1 pixel
// past the box on each side.
void Handshake(QPainter& p, const QRectF& r) {
  p.setPen(QPen(QColor(90, 50, 20), 1.2));
  p.setBrush(QColor(240, 196, 150));
  QRectF left(r.left(), r.center().y() - 5, r.width() * 0.6, 10);
  QRectF right(r.right() - r.width() * 0.6, r.center().y() - 3, r.width() * 0.6, 10);
  p.drawRoundedRect(left, 5, 5);
  p.setBrush(QColor(200, 150, 110));
  p.drawRoundedRect(right, 5, 5);
  p.setBrush(QColor(40, 60, 120));
  p.drawRect(QRectF(r.left() - 1, r.center().y() - 6, 5, 12));
  p.drawRect(QRectF(r.right() - 4, r.center().y() - 4, 5, 12));
}

void Bullseye(QPainter& p, const QRectF& r) {
  p.setPen(Qt::NoPen);
  // Five discs, each inset a tenth of the width further than the last and drawn over it, alternate
  // red and white; the last one is red and 0.2 of the width across.
  for (int ring = 0; ring < 5; ++ring) {
    double inset = ring * r.width() / 10;
    p.setBrush(ring % 2 ? QColor(250, 250, 250) : QColor(210, 30, 40));
    p.drawEllipse(r.adjusted(inset, inset, -inset, -inset));
  }
}

void Stopwatch(QPainter& p, const QRectF& r) {
  // The dial is lowered 5 pixels to leave room for the 5-pixel crown drawn at the top.
  QRectF dial = r.adjusted(2, 5, -2, 1);
  p.setPen(QPen(QColor(60, 60, 60), 1.5));
  p.setBrush(QColor(200, 200, 204));
  p.drawRect(QRectF(r.center().x() - 3, r.top(), 6, 5));
  p.setBrush(QColor(250, 250, 246));
  p.drawEllipse(dial);
  // The red long hand points up and to the right; the black short hand points straight up.
  p.setPen(QPen(QColor(200, 20, 30), 1.8, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(dial.center(), dial.center() + QPointF(6, -7));
  p.setPen(QPen(QColor(30, 30, 30), 1.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(dial.center(), dial.center() + QPointF(0, -5));
}

void Suit(QPainter& p, const QRectF& r, char suit) {
  // The suit fills the box inset by 3 pixels at the sides and 2 at the top and bottom.
  FillSuit(p, suit, r.adjusted(3, 2, -3, -2));
}

void HistoryFile(QPainter& p, const QRectF& r) {
  QRectF sheet = r.adjusted(5, 1, -5, -1);
  p.setPen(QPen(QColor(120, 100, 60), 1));
  p.setBrush(QColor(250, 244, 220));
  p.drawRect(sheet);
  p.setPen(QPen(QColor(90, 90, 120), 1));
  // Lines are ruled every 4 pixels, starting 6 below the sheet's top and stopping 3 above its
  // bottom. In a 32 × 32 icon the sheet spans y 2 to 30, which gives lines at 8, 12, 16, 20 and
  // 24.
  for (double y = sheet.top() + 6; y < sheet.bottom() - 3; y += 4) {
    p.drawLine(QPointF(sheet.left() + 3, y), QPointF(sheet.right() - 3, y));
  }
}

void Book(QPainter& p, const QRectF& r) {
  QRectF cover = r.adjusted(4, 2, -4, -2);
  p.setPen(QPen(QColor(60, 20, 10), 1));
  p.setBrush(QColor(150, 40, 30));
  p.drawRoundedRect(cover, 2, 2);
  p.setBrush(QColor(250, 246, 230));
  // A pale strip inside the right edge stands for the page edges; the gold line below it is the
  // title.
  p.drawRect(QRectF(cover.right() - 4, cover.top() + 2, 3, cover.height() - 4));
  p.setPen(QPen(QColor(230, 190, 70), 1.2));
  p.drawLine(QPointF(cover.left() + 5, cover.top() + 8),
             QPointF(cover.right() - 8, cover.top() + 8));
}

void SignUp(QPainter& p, const QRectF& r) {
  // The sheet from HistoryFile, with a thick blue stroke across it from the upper right.
  HistoryFile(p, r);
  QPainterPath pen;
  pen.moveTo(r.right() - 3, r.top() + 6);
  pen.lineTo(r.left() + 12, r.bottom() - 6);
  p.setPen(QPen(QColor(30, 30, 140), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(pen);
}

// The map is built once, on first use, and its keys must match the requested names exactly. Earth
// and Globe share one painter and differ only in the meridians.
const std::map<std::string, IconPainter>& Icons() {
  static const std::map<std::string, IconPainter> icons = {
      {"Earth", [](QPainter& p, const QRectF& r) { Globe(p, r, false); }},
      {"Globe", [](QPainter& p, const QRectF& r) { Globe(p, r, true); }},
      {"Handshake", Handshake},
      {"Bullseye", Bullseye},
      {"Stopwatch", Stopwatch},
      {"Heart", [](QPainter& p, const QRectF& r) { Suit(p, r, 'h'); }},
      {"Club", [](QPainter& p, const QRectF& r) { Suit(p, r, 'c'); }},
      {"Diamond", [](QPainter& p, const QRectF& r) { Suit(p, r, 'd'); }},
      {"Spade", [](QPainter& p, const QRectF& r) { Suit(p, r, 's'); }},
      {"History File", HistoryFile},
      {"Book", Book},
      {"Sign-up", SignUp},
  };
  return icons;
}

// Any name not matched here, including "SHG Yellow Frame", gets yellow.
QColor FrameColour(const std::string& name) {
  if (name == "SHG Red Frame") return QColor(210, 40, 40);
  if (name == "SHG Green Frame") return QColor(40, 170, 70);
  if (name == "SHG Cyan Frame") return QColor(30, 180, 200);
  return QColor(230, 190, 30);
}

}  // namespace

QImage PaintGameIcon(const PictureSpec& spec) {
  QImage image = BlankPicture(spec.width, spec.height);
  QPainter p(&image);
  PrepareForPainting(p);
  // A name with no painter leaves the picture fully transparent.
  auto icon = Icons().find(spec.name);
  if (icon != Icons().end()) {
    // There is one pixel of margin on each side, so a 32 × 32 icon is painted into (1, 1, 30, 30).
    icon->second(p, QRectF(1, 1, spec.width - 2, spec.height - 2));
  }
  return image;
}

// The guide's advice is written in white on a deep shade of the verdict's colour, framed by
// a band of the colour itself; the label inside keeps a margin from the band.
QImage PaintGuideFrame(const PictureSpec& spec) {
  constexpr double kBand = 2;
  QImage image = BlankPicture(spec.width, spec.height);
  QPainter p(&image);
  PrepareForPainting(p);
  const QColor colour = FrameColour(spec.name);
  const QRectF outer(0, 0, spec.width, spec.height);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  // The outer corners have radius 7 and the inner ones, 2 pixels in, radius 5, so the band keeps
  // its width round the corners; darker(250) divides the colour's value by 2.5 for the inner fill.
  p.drawRoundedRect(outer, 7, 7);
  p.setBrush(colour.darker(250));
  p.drawRoundedRect(outer.adjusted(kBand, kBand, -kBand, -kBand), 5, 5);
  return image;
}

}  // namespace velmora
