// The small pieces on the table: the dealer button, the check mark and the little icons of
// the board observer's help and the picture buttons.
#include <QLinearGradient>

#include "platform/qt/pictures/painters.h"
#include "platform/qt/pictures/painting.h"

namespace velmora {

// Paints the dealer button as a short disc seen from above. First a shadow, then the rim: the
// face's ellipse moved down by `edge`, joined to a band from the face's middle. Then come the
// face, a red inner ring and the word, squashed to 80% height.
QImage PaintDealerButton(const PictureSpec& spec) {
  QImage image = BlankPicture(spec.width, spec.height);
  QPainter p(&image);
  PrepareForPainting(p);
  const double edge = 4;
  // The face's height is reduced by `edge`, so the rim drawn below it still fits in the picture.
  QRectF face(0.5, 0.5, spec.width - 1.5, spec.height - 1.5 - edge);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawEllipse(face.translated(1, edge + 0.8));
  QPainterPath side;
  side.addEllipse(face.translated(0, edge));
  side.addRect(QRectF(face.left(), face.center().y(), face.width(), edge));
  QLinearGradient shade(face.left(), 0, face.right(), 0);
  shade.setColorAt(0, QColor(150, 150, 146));
  shade.setColorAt(0.4, QColor(226, 226, 220));
  shade.setColorAt(1, QColor(140, 140, 136));
  // simplified merges the ellipse and the band into one outline, so their overlap fills under the
  // path's fill rule.
  p.fillPath(side.simplified(), shade);
  QLinearGradient top(face.topLeft(), face.bottomRight());
  top.setColorAt(0, QColor(255, 255, 255));
  top.setColorAt(1, QColor(224, 224, 216));
  p.setPen(QPen(QColor(120, 120, 116), 0.7));
  p.setBrush(top);
  p.drawEllipse(face);
  p.setPen(QPen(QColor(180, 30, 40), 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(face.adjusted(2, 1.5, -2, -1.5));
  p.setPen(QColor(20, 20, 20));
  QFont font = PictureFont(7, true);
  font.setStretch(QFont::SemiCondensed);
  p.setFont(font);
  p.save();
  p.translate(face.center());
  // Scaling after translating to the face's centre shortens the text about that centre; the text
  // rect is centred on the origin to match.
  p.scale(1, 0.8);
  p.drawText(QRectF(-face.width() / 2, -face.height() / 2, face.width(), face.height()),
             Qt::AlignCenter, QStringLiteral("DEALER"));
  p.restore();
  return image;
}

QImage PaintCheckmark(const PictureSpec& spec) {
  QImage image = BlankPicture(spec.width, spec.height);
  QPainter p(&image);
  PrepareForPainting(p);
  double w = spec.width, h = spec.height;
  QPainterPath tick;
  tick.moveTo(w * 0.16, h * 0.52);
  tick.lineTo(w * 0.40, h * 0.76);
  tick.lineTo(w * 0.86, h * 0.22);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(10, 50, 10, 200), w * 0.22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(tick.translated(0.8, 0.8));
  p.setPen(QPen(QColor(60, 200, 70), w * 0.15, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(tick);
  return image;
}

namespace {

// Insetting the ellipse by half a pixel keeps its outline inside r; the "?" is set at 80% of r's
// height.
void HelpBadge(QPainter& p, const QRectF& r) {
  p.setPen(QPen(QColor(120, 90, 0), 0.8));
  p.setBrush(QColor(255, 214, 40));
  p.drawEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
  p.setPen(QColor(40, 30, 0));
  p.setFont(PictureFont(r.height() * 0.8, true));
  p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
}

// A wizard's hat with stars.
void MagicianHat(QPainter& p, const QRectF& r) {
  QPainterPath hat;
  // The tip stands 2 pixels right of centre, and the 5-pixel brim ellipse drawn next covers the
  // triangle's base.
  hat.moveTo(r.center().x() + 2, r.top());
  hat.lineTo(r.right() - 4, r.bottom() - 3);
  hat.lineTo(r.left() + 4, r.bottom() - 3);
  hat.closeSubpath();
  p.fillPath(hat, QColor(90, 40, 160));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 20, 110));
  p.drawEllipse(QRectF(r.left(), r.bottom() - 5, r.width(), 5));
  p.setBrush(QColor(255, 220, 60));
  // Star positions are fractions of r's width and height, so they scale with the icon.
  for (QPointF star : {QPointF(0.45, 0.45), QPointF(0.6, 0.7), QPointF(0.38, 0.72)}) {
    p.drawEllipse(QPointF(r.left() + star.x() * r.width(), r.top() + star.y() * r.height()), 1.2,
                  1.2);
  }
}

// A camera with a rabbit's ears.
void RabbitCamera(QPainter& p, const QRectF& r) {
  p.setPen(QPen(QColor(60, 60, 60), 0.8));
  p.setBrush(QColor(240, 240, 240));
  // The ears are drawn first, so the body, which starts 6 pixels down, covers their lower parts.
  p.drawEllipse(QRectF(r.left() + 5, r.top(), 4, 9));
  p.drawEllipse(QRectF(r.left() + 10, r.top(), 4, 9));
  QRectF body(r.left() + 1, r.top() + 6, r.width() - 2, r.height() - 6);
  p.setBrush(QColor(50, 50, 56));
  p.drawRoundedRect(body, 2, 2);
  p.setBrush(QColor(120, 170, 230));
  p.drawEllipse(body.center(), body.height() * 0.33, body.height() * 0.33);
}

}  // namespace

QImage PaintTableIcon(const PictureSpec& spec) {
  QImage image = BlankPicture(spec.width, spec.height);
  QPainter p(&image);
  PrepareForPainting(p);
  QRectF r(0, 0, spec.width, spec.height);
  // Icons are chosen by exact name; any other name gets the camera.
  if (spec.name == "Board Observer Help") {
    HelpBadge(p, r);
  } else if (spec.name == "Office Magician") {
    MagicianHat(p, r);
  } else {
    RabbitCamera(p, r);
  }
  return image;
}

}  // namespace velmora
