// Flat card backs, one design per deck style: each style has its own colour and pattern, so
// it is known even from the small backs at the far chairs.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <functional>
#include <map>

#include "platform/qt/pictures/painters.h"
#include "platform/qt/pictures/painting.h"

namespace velmora {

namespace {

using BackDesign = std::function<void(QPainter&, const QRectF&)>;

// Draws two sets of 45-degree lines, one falling and one rising, each moving one height across as
// it goes one height down. Starting d at minus the height lets lines that begin left of the rect
// still cross its corners. Line ends spill outside the rect and rely on the caller's clip. With
// width 10, height 20 and step 5, d takes ten values, so twenty lines are drawn.
void Lattice(QPainter& p, const QRectF& r, double step, const QPen& pen) {
  p.setPen(pen);
  for (double d = -r.height(); d < r.width() + r.height(); d += step) {
    p.drawLine(QPointF(r.left() + d, r.top()), QPointF(r.left() + d + r.height(), r.bottom()));
    p.drawLine(QPointF(r.left() + d, r.bottom()), QPointF(r.left() + d + r.height(), r.top()));
  }
}

// The radius is three quarters of the longer side, and a corner is at most about 0.71 of that side
// from the centre. So the edge colour is never quite reached inside the rect: for 40 by 60 the
// radius is 45 and a corner is about 36 away.
void Gradient(QPainter& p, const QRectF& r, QColor centre, QColor edge) {
  QRadialGradient g(r.center(), std::max(r.width(), r.height()) * 0.75);
  g.setColorAt(0, centre);
  g.setColorAt(1, edge);
  p.fillRect(r, g);
}

// The diamond is 1.6 s tall and 1.1 s wide, with s at 0.42 of the shorter side, and the pen never
// goes below 0.8. For the 41-wide inner area of a 50 by 70 back, s is about 17.2. The fill is left
// as the painter's brush.
void Medallion(QPainter& p, const QRectF& r, QColor fill, QColor line) {
  double s = std::min(r.width(), r.height()) * 0.42;
  QPainterPath diamond;
  QPointF c = r.center();
  diamond.moveTo(c.x(), c.y() - s * 0.8);
  diamond.lineTo(c.x() + s * 0.55, c.y());
  diamond.lineTo(c.x(), c.y() + s * 0.8);
  diamond.lineTo(c.x() - s * 0.55, c.y());
  diamond.closeSubpath();
  p.setPen(QPen(line, std::max(0.8, s * 0.08)));
  p.setBrush(fill);
  p.drawPath(diamond);
}

void PurpleHaze(QPainter& p, const QRectF& r) {
  Gradient(p, r, QColor(168, 92, 214), QColor(62, 20, 98));
  // Every design measures in tenths of the width, so it scales with the card. Here six rings grow
  // to 7.2 by 9.6 units, pass the edges and are cut by the clip. Lattice and medallion come after,
  // so they lie on top.
  double unit = r.width() / 10;
  p.setBrush(Qt::NoBrush);
  for (int i = 1; i <= 6; ++i) {
    p.setPen(QPen(QColor(226, 196, 255, 70), unit * 0.35));
    p.drawEllipse(r.center(), unit * i * 1.2, unit * i * 1.6);
  }
  Lattice(p, r, unit * 1.6, QPen(QColor(255, 255, 255, 35), unit * 0.15));
  Medallion(p, r, QColor(214, 180, 250), QColor(90, 40, 130));
}

void GoldenSands(QPainter& p, const QRectF& r) {
  VerticalGradient(p, r, QColor(246, 214, 130), QColor(196, 142, 54));
  double unit = r.width() / 10;
  p.setBrush(Qt::NoBrush);
  // Each dune line is sampled every half unit up to one unit past the right edge, so its last
  // segment reaches that edge. The sine's phase depends only on x, so every row is the same wave
  // shifted down.
  for (double y = r.top() + unit; y < r.bottom(); y += unit * 1.3) {
    QPainterPath dune;
    dune.moveTo(r.left(), y);
    for (double x = r.left(); x <= r.right() + unit; x += unit * 0.5) {
      dune.lineTo(x, y + std::sin((x - r.left()) / unit * 1.1) * unit * 0.45);
    }
    p.setPen(QPen(QColor(140, 88, 24, 150), unit * 0.3));
    p.drawPath(dune);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 244, 200));
  p.drawEllipse(r.center(), unit * 2, unit * 2);
  p.setBrush(QColor(226, 164, 40));
  p.drawEllipse(r.center(), unit * 1.3, unit * 1.3);
}

void RoseRed(QPainter& p, const QRectF& r) {
  Gradient(p, r, QColor(214, 40, 66), QColor(120, 8, 28));
  double unit = r.width() / 10;
  // The lattice is drawn first, then a dot grid 2.2 units apart that is offset by half a step and
  // carried one unit past the far edges.
  Lattice(p, r, unit * 2.2, QPen(QColor(255, 190, 200, 120), unit * 0.22));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 214, 222, 200));
  for (double y = r.top(); y <= r.bottom() + unit; y += unit * 2.2) {
    for (double x = r.left(); x <= r.right() + unit; x += unit * 2.2) {
      p.drawEllipse(QPointF(x + unit * 1.1, y + unit * 1.1), unit * 0.42, unit * 0.42);
    }
  }
  // The smaller shape lies wholly inside the larger one, so the larger shows only as a light rim.
  p.fillPath(SuitPath('h', QRectF(r.center().x() - unit * 2, r.center().y() - unit * 1.8, unit * 4,
                                  unit * 3.9)),
             QColor(255, 230, 236));
  p.fillPath(SuitPath('h', QRectF(r.center().x() - unit * 1.4, r.center().y() - unit * 1.3,
                                  unit * 2.8, unit * 2.8)),
             QColor(190, 20, 50));
}

void MistyBlue(QPainter& p, const QRectF& r) {
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0, QColor(150, 190, 226));
  g.setColorAt(1, QColor(60, 100, 160));
  p.fillRect(r, g);
  double unit = r.width() / 10;
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 9; ++i) {
    // Nine blobs are placed at fractions of the rect that TextureNoise gives. Each gradient fades
    // to fully transparent at the disc's own radius, so no blob has a hard edge.
    QPointF c(r.left() + r.width() * TextureNoise(i, 1, 7),
              r.top() + r.height() * TextureNoise(i, 2, 7));
    QRadialGradient mist(c, unit * 3);
    mist.setColorAt(0, QColor(255, 255, 255, 90));
    mist.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(mist);
    p.drawEllipse(c, unit * 3, unit * 3);
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(235, 245, 255, 200), unit * 0.25));
  p.drawRoundedRect(r.adjusted(unit, unit, -unit, -unit), unit, unit);
  Medallion(p, r, QColor(220, 236, 252), QColor(40, 80, 140));
}

void IslandBounty(QPainter& p, const QRectF& r) {
  VerticalGradient(p, r, QColor(40, 190, 190), QColor(0, 96, 120));
  double unit = r.width() / 10;
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(230, 255, 250, 140), unit * 0.3));
  for (double y = r.top() + unit; y < r.bottom(); y += unit * 1.5) {
    for (double x = r.left() - unit; x < r.right(); x += unit * 2) {
      // Qt counts arc angles in sixteenths of a degree, so 180 * 16 is an upper half circle. Rows
      // start one unit left of the edge, so the first arc is cut by the clip instead of leaving a
      // gap.
      p.drawArc(QRectF(x, y, unit * 2, unit * 1.2), 0, 180 * 16);
    }
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 214, 60));
  p.drawEllipse(r.center() + QPointF(0, -unit * 1.5), unit * 1.6, unit * 1.6);
  // A palm: a curved trunk and four fronds.
  QPointF base = r.center() + QPointF(-unit * 1.2, unit * 3);
  QPointF top = r.center() + QPointF(unit * 0.6, -unit * 0.6);
  QPainterPath trunk;
  trunk.moveTo(base);
  trunk.quadTo(base + QPointF(unit * 1.6, -unit * 1.0), top);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(110, 70, 30), unit * 0.45, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(trunk);
  p.setPen(QPen(QColor(20, 110, 40), unit * 0.55, Qt::SolidLine, Qt::RoundCap));
  for (QPointF tip :
       {QPointF(-2.2, 0.6), QPointF(2.2, 0.8), QPointF(-1.2, -1.4), QPointF(1.6, -1.1)}) {
    QPainterPath frond;
    frond.moveTo(top);
    // The frond curves through a control point half the tip's sideways reach out and one unit up.
    frond.quadTo(top + QPointF(tip.x() * unit * 0.5, -unit), top + tip * unit);
    p.drawPath(frond);
  }
}

void TigerEye(QPainter& p, const QRectF& r) {
  Gradient(p, r, QColor(250, 170, 50), QColor(170, 80, 10));
  double unit = r.width() / 10;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 18, 8));
  // There is one stripe per seventh of the height, coming alternately from the left and right
  // edges. Each is a closed shape that goes out along one curve and back along another, and its
  // length is 0.45 of the width plus 0.2 times TextureNoise.
  for (int i = 0; i < 7; ++i) {
    double y = r.top() + (i + 0.5) * r.height() / 7;
    bool fromLeft = i % 2 == 0;
    double x0 = fromLeft ? r.left() : r.right();
    double dir = fromLeft ? 1 : -1;
    double len = r.width() * (0.45 + 0.2 * TextureNoise(i, 3, 11));
    QPainterPath stripe;
    stripe.moveTo(x0, y - unit * 0.5);
    stripe.quadTo(x0 + dir * len * 0.5, y - unit * 0.9, x0 + dir * len, y + unit * 0.3);
    stripe.quadTo(x0 + dir * len * 0.5, y + unit * 0.1, x0, y + unit * 0.6);
    stripe.closeSubpath();
    p.drawPath(stripe);
  }
  // The gradient's radius is 1.8 units but the ellipse is 2.2 units wide, so its sides take the
  // last colour; a gradient pads beyond its radius by default.
  QRadialGradient eye(r.center(), unit * 1.8);
  eye.setColorAt(0, QColor(30, 20, 0));
  eye.setColorAt(0.35, QColor(120, 180, 40));
  eye.setColorAt(1, QColor(250, 210, 80));
  p.setBrush(eye);
  p.setPen(QPen(QColor(30, 18, 8), unit * 0.25));
  p.drawEllipse(r.center(), unit * 2.2, unit * 1.5);
}

void RainbowBlitz(QPainter& p, const QRectF& r) {
  const QColor bands[] = {{228, 40, 40}, {246, 140, 20}, {250, 220, 30},
                          {60, 180, 60}, {40, 120, 220}, {110, 60, 190}};
  double unit = r.width() / 10;
  double step = unit * 1.3;
  int i = 0;
  p.setPen(Qt::NoPen);
  // Each band is a parallelogram one step wide along the top, slanting back by the height, and the
  // bands cover the rect the way the lattice does. i cycles through the six colours.
  for (double d = -r.height(); d < r.width() + r.height(); d += step, ++i) {
    QPainterPath band;
    band.moveTo(r.left() + d, r.top());
    band.lineTo(r.left() + d + step, r.top());
    band.lineTo(r.left() + d + step - r.height(), r.bottom());
    band.lineTo(r.left() + d - r.height(), r.bottom());
    band.closeSubpath();
    p.fillPath(band, bands[i % 6]);
  }
  QPointF c = r.center();
  QPainterPath bolt;
  bolt.moveTo(c + QPointF(unit * 0.8, -unit * 3.5));
  bolt.lineTo(c + QPointF(-unit * 1.6, unit * 0.4));
  bolt.lineTo(c + QPointF(-unit * 0.1, unit * 0.4));
  bolt.lineTo(c + QPointF(-unit * 0.9, unit * 3.5));
  bolt.lineTo(c + QPointF(unit * 1.7, -unit * 0.6));
  bolt.lineTo(c + QPointF(unit * 0.2, -unit * 0.6));
  bolt.closeSubpath();
  p.setPen(QPen(QColor(40, 40, 40), unit * 0.25));
  p.setBrush(QColor(255, 255, 255));
  p.drawPath(bolt);
}

const std::map<std::string, BackDesign>& Designs() {
  // The map is built once, on first use. A style that is not in it draws no design.
  static const std::map<std::string, BackDesign> designs = {
      {"Purple Haze", PurpleHaze},    {"Golden Sands", GoldenSands},   {"Rose Red", RoseRed},
      {"Misty Blue", MistyBlue},      {"Island Bounty", IslandBounty}, {"Tiger Eye", TigerEye},
      {"Rainbow Blitz", RainbowBlitz}};
  return designs;
}

}  // namespace

QImage PaintFlatCardBack(const std::string& deckStyle, int width, int height) {
  QImage image = BlankPicture(width, height);
  QPainter p(&image);
  PrepareForPainting(p);
  // The half-pixel inset puts the one-pixel outline on pixel centres. With width 50 and height 70,
  // the radius is 4 and the inner area is 41 by 61 at (4.5, 4.5). Both the radius and the inset
  // use the width.
  QRectF card(0.5, 0.5, width - 1, height - 1);
  double radius = width * 0.08;
  p.setPen(QPen(QColor(110, 110, 110), 1));
  p.setBrush(QColor(252, 252, 248));
  p.drawRoundedRect(card, radius, radius);
  QRectF inner = card.adjusted(width * 0.08, width * 0.08, -width * 0.08, -width * 0.08);
  QPainterPath clip;
  clip.addRoundedRect(inner, radius * 0.6, radius * 0.6);
  // The clip keeps designs that draw past their rect, such as lattices and rings, inside the inner
  // rounded area.
  p.setClipPath(clip);
  auto design = Designs().find(deckStyle);
  // An unknown style leaves the inner area showing the card's own fill.
  if (design != Designs().end()) {
    design->second(p, inner);
  }
  return image;
}

}  // namespace velmora
