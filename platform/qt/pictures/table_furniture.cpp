// The small pieces on the table: the dealer button and the check mark.
#include <QLinearGradient>

#include "platform/qt/pictures/painters.h"
#include "platform/qt/pictures/painting.h"

namespace velmora {

QImage PaintDealerButton(const PictureSpec& spec) {
  QImage image = BlankPicture(spec.width, spec.height);
  QPainter p(&image);
  PrepareForPainting(p);
  const double edge = 4;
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

}  // namespace velmora
