// Stacks of chips: each chip an edge-striped disc in its value's colour, the top one showing
// the value.
#include <QLinearGradient>
#include <QRadialGradient>
#include <array>

#include "platform/qt/pictures/painters.h"
#include "platform/qt/pictures/painting.h"

namespace velmora {

namespace {

// The colours and face label for one chip value: body fills the disc and the rim, spots colours
// the edge inlays and dashes, and text colours the label.
struct ChipLook {
  int32_t value;
  QRgb body;
  QRgb spots;
  QRgb text;
  const char* label;
};

// One entry for each value in kChipPictureValues, listed smallest first.
constexpr std::array<ChipLook, 18> kChipLooks = {{
    {1, qRgb(236, 236, 232), qRgb(40, 90, 190), qRgb(30, 30, 30), "1"},
    {5, qRgb(198, 36, 40), qRgb(250, 250, 250), qRgb(255, 255, 255), "5"},
    {10, qRgb(26, 90, 190), qRgb(250, 250, 250), qRgb(255, 255, 255), "10"},
    {25, qRgb(34, 132, 56), qRgb(250, 250, 250), qRgb(255, 255, 255), "25"},
    {100, qRgb(32, 32, 36), qRgb(250, 250, 250), qRgb(255, 255, 255), "100"},
    {500, qRgb(116, 40, 160), qRgb(250, 250, 250), qRgb(255, 255, 255), "500"},
    {1000, qRgb(246, 196, 30), qRgb(120, 60, 10), qRgb(60, 30, 0), "1K"},
    {5000, qRgb(120, 78, 52), qRgb(250, 230, 190), qRgb(255, 255, 255), "5K"},
    {10000, qRgb(90, 190, 240), qRgb(255, 255, 255), qRgb(10, 40, 80), "10K"},
    {25000, qRgb(240, 120, 20), qRgb(255, 255, 255), qRgb(255, 255, 255), "25K"},
    {50000, qRgb(236, 80, 140), qRgb(255, 255, 255), qRgb(255, 255, 255), "50K"},
    {100000, qRgb(150, 156, 164), qRgb(40, 40, 50), qRgb(20, 20, 30), "100K"},
    {500000, qRgb(0, 130, 120), qRgb(255, 230, 120), qRgb(255, 255, 255), "500K"},
    {1000000, qRgb(206, 164, 40), qRgb(30, 30, 30), qRgb(40, 20, 0), "1M"},
    {5000000, qRgb(28, 36, 120), qRgb(230, 190, 60), qRgb(255, 255, 255), "5M"},
    {10000000, qRgb(150, 206, 90), qRgb(30, 80, 20), qRgb(20, 60, 10), "10M"},
    {50000000, qRgb(136, 14, 79), qRgb(255, 210, 230), qRgb(255, 255, 255), "50M"},
    {100000000, qRgb(214, 220, 226), qRgb(20, 20, 24), qRgb(10, 10, 14), "100M"},
}};

// A linear search by exact value; a value that is not in the table gets the first look, the one
// for the 1 chip.
const ChipLook& LookOf(int32_t value) {
  for (const ChipLook& look : kChipLooks) {
    if (look.value == value) {
      return look;
    }
  }
  return kChipLooks[0];
}

// Each chip is 24 pixels wide and its face ellipse is 15 high; the stack rises 3 pixels per chip,
// which is also how thick the rim shows.
constexpr double kWidth = 24;
constexpr double kFaceHeight = 15;
constexpr double kEdge = 3;

// The rim of one chip: its colour with white inlays, darker towards the sides.
void PaintRim(QPainter& p, const ChipLook& look, double top, bool turned) {
  QRectF face(0.5, top, kWidth - 1, kFaceHeight - 1);
  // The rim is the face ellipse moved down by kEdge plus the band between the two ellipse centres.
  // WindingFill keeps the overlap filled, and simplified() merges the two into one outline.
  QPainterPath rim;
  rim.addEllipse(face.translated(0, kEdge));
  rim.addRect(QRectF(face.left(), face.center().y(), face.width(), kEdge));
  rim.setFillRule(Qt::WindingFill);
  // The shading runs horizontally: darkest at both sides and lightest about a third of the way in.
  QLinearGradient shade(face.left(), 0, face.right(), 0);
  QColor body = QColor(look.body);
  shade.setColorAt(0, body.darker(170));
  shade.setColorAt(0.35, body.darker(112));
  shade.setColorAt(0.7, body.darker(125));
  shade.setColorAt(1, body.darker(180));
  p.fillPath(rim.simplified(), shade);
  p.save();
  // Clipping to the rim cuts the inlay bars to its curve; restore() drops the clip before the
  // outline arc is drawn.
  p.setClipPath(rim);
  QColor spot = QColor(look.spots);
  spot.setAlpha(220);
  // Chips lie turned against each other, so their inlays do not line up.
  double shift = turned ? 3.0 : 0.0;
  // Four bars 2.2 wide start halfway down the face and run one face height, so only the part
  // inside the rim shows; turned chips shift them 3 pixels right.
  for (double x : {1.0, 7.0, 13.0, 19.0}) {
    p.fillRect(QRectF(x + shift, top + kFaceHeight / 2, 2.2, kFaceHeight), spot);
  }
  p.restore();
  p.setPen(QPen(body.darker(230), 0.5));
  p.setBrush(Qt::NoBrush);
  // Angles are in sixteenths of a degree, so starting at 180° and sweeping 180° draws the lower
  // half of the rim's bottom edge.
  p.drawArc(face.translated(0, kEdge), 180 * 16, 180 * 16);
}

void PaintFace(QPainter& p, const ChipLook& look, double top) {
  QRectF face(0.5, top, kWidth - 1, kFaceHeight - 1);
  // The gradient centre sits 3 pixels left of and 2 above the face centre, which puts the
  // highlight towards the upper left.
  QRadialGradient g(face.center() + QPointF(-3, -2), kWidth * 0.7);
  QColor body = QColor(look.body);
  g.setColorAt(0, body.lighter(118));
  g.setColorAt(1, body.darker(108));
  p.setPen(QPen(body.darker(160), 0.6));
  p.setBrush(g);
  p.drawEllipse(face);
  // Edge spots: short dashes round the rim.
  QPen dash(QColor(look.spots), 2.2);
  // Dash lengths are measured in pen widths: 1.6 × 2.2 gives 3.5-pixel dashes and 2.2 × 2.2 gives
  // 4.8-pixel gaps.
  dash.setDashPattern({1.6, 2.2});
  dash.setCapStyle(Qt::FlatCap);
  p.setPen(dash);
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(face.adjusted(1.4, 1.1, -1.4, -1.1));
  QRectF inlay = face.adjusted(4.2, 3.0, -4.2, -3.0);
  p.setPen(QPen(QColor(look.spots), 0.5));
  p.setBrush(body.lighter(108));
  p.drawEllipse(inlay);
  QString text = QString::fromLatin1(look.label);
  // "100K" asks for 5.6, "500" for 6.2 and "25" for 7.2; PictureFont rounds these to 6, 6 and 7
  // pixels, and labels of three or more characters are also semi-condensed.
  QFont font = PictureFont(text.size() >= 4 ? 5.6 : text.size() == 3 ? 6.2 : 7.2, true);
  font.setStretch(text.size() >= 3 ? QFont::SemiCondensed : QFont::Unstretched);
  p.setFont(font);
  p.setPen(QColor(look.text));
  p.save();
  p.translate(inlay.center());
  // Squashing the text to 85 % height matches the flattened face; the rectangle is twice the
  // inlay's size and centred on the origin, so AlignCenter puts the label at the inlay centre.
  p.scale(1.0, 0.85);
  p.drawText(QRectF(-inlay.width(), -inlay.height(), inlay.width() * 2, inlay.height() * 2),
             Qt::AlignCenter, text);
  p.restore();
}

}  // namespace

QImage PaintChipStack(const PictureSpec& spec) {
  QImage image = BlankPicture(spec.width, spec.height);
  QPainter p(&image);
  PrepareForPainting(p);
  const ChipLook& look = LookOf(spec.chipValue);
  // Chip 0 is drawn lowest, at top (count−1)×3, and each later chip is drawn 3 pixels higher and
  // over it; 3 chips get tops 6, 3 and 0. Each chip's rim is painted before its face, so the face
  // covers the upper part of the rim.
  for (int chip = 0; chip < spec.chipCount; ++chip) {
    double top = (spec.chipCount - 1 - chip) * kEdge;
    PaintRim(p, look, top, chip % 2 == 1);
    PaintFace(p, look, top);
  }
  return image;
}

}  // namespace velmora
