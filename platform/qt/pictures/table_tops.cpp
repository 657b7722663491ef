// The table: a padded rail round a felt with depth, on pure yellow where the room shows.
#include <QLinearGradient>
#include <QRadialGradient>
#include <array>

#include "platform/qt/pictures/painters.h"
#include "platform/qt/pictures/painting.h"

namespace velmora {

namespace {

// A felt colour named as in the picture's spec, with the light centre and the dark edge of its
// gradient.
struct FeltLook {
  const char* name;
  QRgb light;
  QRgb dark;
};

constexpr std::array<FeltLook, 4> kFelts = {{
    {"Jungle Green", qRgb(52, 150, 78), qRgb(10, 70, 34)},
    {"Sapphire Blue", qRgb(44, 110, 190), qRgb(10, 40, 100)},
    {"Red Velvet", qRgb(170, 34, 46), qRgb(80, 6, 18)},
    {"Charcoal Gray", qRgb(104, 108, 114), qRgb(40, 42, 46)},
}};

// Looks the felt up by exact name; an unknown name gives the first entry, Jungle Green.
const FeltLook& FeltOf(const std::string& name) {
  for (const FeltLook& felt : kFelts) {
    if (name == felt.name) {
      return felt;
    }
  }
  return kFelts[0];
}

// The table sits where the chairs expect it: centre and half-axes in window pixels.
const QPointF kCentre(397, 232);
constexpr double kRailX = 372, kRailY = 182;
constexpr double kFeltX = 348, kFeltY = 158;

// Draws fourteen ellipses, each larger than the rail by 1.6 and 1.4 pixels per ring and each with
// alpha 9. The shadow darkens towards its middle, where more rings overlap, and sits 14 pixels
// below the table.
void PaintShadow(QPainter& p) {
  p.setPen(Qt::NoPen);
  for (int i = 14; i >= 1; --i) {
    p.setBrush(QColor(0, 0, 0, 9));
    p.drawEllipse(kCentre + QPointF(0, 14), kRailX + i * 1.6, kRailY + i * 1.4);
  }
}

void PaintRail(QPainter& p) {
  // The leather gradient spans the rail's height, from centre.y − 182 to centre.y + 182, that is
  // 50 to 414.
  QLinearGradient leather(0, kCentre.y() - kRailY, 0, kCentre.y() + kRailY);
  leather.setColorAt(0, QColor(92, 62, 44));
  leather.setColorAt(0.12, QColor(58, 36, 24));
  leather.setColorAt(0.85, QColor(34, 20, 14));
  leather.setColorAt(1, QColor(20, 12, 8));
  p.setPen(QPen(QColor(12, 8, 6), 1.5));
  p.setBrush(leather);
  p.drawEllipse(kCentre, kRailX, kRailY);
  // The padding's sheen along the top of the rail.
  QRadialGradient sheen(kCentre + QPointF(0, -kRailY * 0.9), kRailX * 0.8);
  sheen.setColorAt(0, QColor(255, 235, 210, 70));
  sheen.setColorAt(1, QColor(255, 235, 210, 0));
  p.setBrush(sheen);
  p.setPen(Qt::NoPen);
  p.drawEllipse(kCentre, kRailX - 2, kRailY - 2);
  // Stitching in the middle of the rail.
  QPen stitch(QColor(200, 170, 130, 120), 1);
  stitch.setDashPattern({3, 3});
  p.setPen(stitch);
  p.setBrush(Qt::NoBrush);
  // The stitching runs midway between rail and felt, plus 2: (372 + 348) / 2 + 2 = 362 across and
  // (182 + 158) / 2 + 2 = 172 down.
  p.drawEllipse(kCentre, (kRailX + kFeltX) / 2 + 2, (kRailY + kFeltY) / 2 + 2);
  // A wooden trim between rail and felt.
  QLinearGradient wood(0, kCentre.y() - kFeltY, 0, kCentre.y() + kFeltY);
  wood.setColorAt(0, QColor(196, 140, 80));
  wood.setColorAt(1, QColor(120, 72, 36));
  p.setPen(QPen(QBrush(wood), 5));
  // A 5-pixel pen on an ellipse 2.5 larger than the felt puts the trim's inner edge exactly on the
  // felt's edge.
  p.drawEllipse(kCentre, kFeltX + 2.5, kFeltY + 2.5);
}

void PaintFelt(QPainter& p, const FeltLook& felt) {
  QRadialGradient cloth(kCentre + QPointF(0, -20), kFeltX);
  cloth.setColorAt(0, QColor(felt.light).lighter(108));
  cloth.setColorAt(0.6, QColor(felt.light));
  cloth.setColorAt(1, QColor(felt.dark));
  p.setPen(Qt::NoPen);
  p.setBrush(cloth);
  p.drawEllipse(kCentre, kFeltX, kFeltY);
  QPainterPath feltArea;
  feltArea.addEllipse(kCentre, kFeltX, kFeltY);
  p.save();
  p.setClipPath(feltArea);
  // The clip keeps the speckle, drawn over the bounding rectangle, on the cloth alone.
  Speckle(p, feltArea.boundingRect(), 3, 14, 0.12);
  // The rail's shadow falling on the cloth.
  QRadialGradient rim(kCentre, kFeltX);
  rim.setColorAt(0.86, QColor(0, 0, 0, 0));
  rim.setColorAt(1, QColor(0, 0, 0, 110));
  // The rim gradient is radial and so round. Scaling y by 158/348 about the centre turns the
  // circle of radius kFeltX into the felt's ellipse, so the shadow band from 86% outwards follows
  // the felt's edge. setTransform replaces the whole transform, which restore puts back.
  p.setTransform(QTransform::fromTranslate(kCentre.x(), kCentre.y())
                     .scale(1, kFeltY / kFeltX)
                     .translate(-kCentre.x(), -kCentre.y()));
  p.setBrush(rim);
  p.drawEllipse(kCentre, kFeltX, kFeltX);
  p.restore();
  // The betting line.
  p.setPen(QPen(QColor(255, 240, 200, 70), 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(kCentre, kFeltX - 44, kFeltY - 38);
}

}  // namespace

// The painter lives in its own block so it has finished with the image before FillClearWith
// changes it.
QImage PaintTableTop(const PictureSpec& spec) {
  QImage image = BlankPicture(spec.width, spec.height);
  {
    QPainter p(&image);
    PrepareForPainting(p);
    PaintShadow(p);
    PaintRail(p);
    PaintFelt(p, FeltOf(spec.name));
  }
  // Wherever the painting left the image clear, it takes the kTableTopMask colour.
  FillClearWith(image, QColor(kTableTopMask));
  return image;
}

}  // namespace velmora
