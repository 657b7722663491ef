/*
 * Drawing helpers that the cardroom backgrounds are layered from, each painting straight onto the
 * caller's QPainter inside a rectangle or around a point. Texture helpers fill a whole rectangle,
 * and fixtures such as Window, Picture and HangingLamp build on smaller helpers like
 * VerticalGradient, Mountains and Glow. Variation in tone and position comes from TextureNoise,
 * fed with a grid position and a seed. Most helpers leave the pen and brush as they set them. Save
 * and restore are used only around the clip in Window and Picture and the transform in Leaf, so
 * callers set their own pen and brush again after a call.
 */
#include "platform/qt/pictures/room_props.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "platform/qt/pictures/painting.h"

namespace velmora {

// Cells are 44 x 18, and each brick is inset 1.5 on every side, leaving 41 x 15 with mortar
// between. Odd rows start half a brick to the left, giving the running bond; these shifted bricks
// and the last row and column are not intersected with r.
void Bricks(QPainter& p, const QRectF& r, QColor brick, QColor mortar, int seed) {
  p.fillRect(r, mortar);
  const double w = 44, h = 18;
  int row = 0;
  for (double y = r.top(); y < r.bottom(); y += h, ++row) {
    double shift = row % 2 ? w / 2 : 0;
    int col = 0;
    for (double x = r.left() - shift; x < r.right(); x += w, ++col) {
      double n = TextureNoise(col, row, seed);
      // The tone factor is 85 plus noise * 40. With noise 0.5 the factor is 105, a slightly darker
      // brick; any factor below 100 makes QColor::darker lighten instead.
      p.fillRect(QRectF(x + 1.5, y + 1.5, w - 3, h - 3),
                 brick.darker(85 + static_cast<int>(n * 40)));
    }
  }
  // Faint speckle is spread over the finished wall so the mortar and bricks are not flat.
  Speckle(p, r, seed, 18, 0.05);
}

// plankWidth must be positive, or the loop never ends. When vertical is true, planks run top to
// bottom and are laid side by side across the width; otherwise they are stacked down the height.
void Planks(QPainter& p, const QRectF& r, QColor wood, double plankWidth, bool vertical, int seed) {
  double span = vertical ? r.width() : r.height();
  for (int i = 0; i * plankWidth < span; ++i) {
    QColor tone = wood.darker(90 + static_cast<int>(TextureNoise(i, 0, seed) * 30));
    QRectF plank = vertical ? QRectF(r.left() + i * plankWidth, r.top(), plankWidth, r.height())
                            : QRectF(r.left(), r.top() + i * plankWidth, r.width(), plankWidth);
    // Only the fill is cut to r, so a last partial plank stops at the edge. Its seam line and
    // grain are drawn on the full plank.
    p.fillRect(plank.intersected(r), tone);
    p.setPen(QPen(wood.darker(160), 1));
    if (vertical) {
      p.drawLine(plank.topLeft(), plank.bottomLeft());
    } else {
      p.drawLine(plank.topLeft(), plank.topRight());
    }
    // Grain: a few long faint lines along the plank.
    p.setPen(QPen(QColor(0, 0, 0, 28), 1));
    for (int g = 1; g < 4; ++g) {
      // Grain lines sit at the quarters of the plank, pushed by up to noise * 3. For example, with
      // plankWidth 24 they fall near 6, 12 and 18 from the plank's edge.
      double at = (vertical ? plank.left() : plank.top()) + plankWidth * g / 4 +
                  TextureNoise(i, g, seed) * 3;
      if (vertical) {
        p.drawLine(QPointF(at, plank.top()), QPointF(at, plank.bottom()));
      } else {
        p.drawLine(QPointF(plank.left(), at), QPointF(plank.right(), at));
      }
    }
  }
}

// Each band shades dark, then light at 35%, then dark again, so it reads as a rounded log. The
// speckle seed is fixed at 21, so every log wall gets the same speckle.
void Logs(QPainter& p, const QRectF& r, QColor wood, double logHeight) {
  for (double y = r.top(); y < r.bottom(); y += logHeight) {
    QLinearGradient g(0, y, 0, y + logHeight);
    g.setColorAt(0, wood.darker(150));
    g.setColorAt(0.35, wood.lighter(115));
    g.setColorAt(1, wood.darker(170));
    p.fillRect(QRectF(r.left(), y, r.width(), logHeight), g);
  }
  Speckle(p, r, 21, 20, 0.04);
}

// The colour follows (row + col) % 2, so the top-left tile and every tile on its diagonals get b,
// and their neighbours get a.
void Tiles(QPainter& p, const QRectF& r, QColor a, QColor b, double size) {
  int row = 0;
  for (double y = r.top(); y < r.bottom(); y += size, ++row) {
    int col = 0;
    for (double x = r.left(); x < r.right(); x += size, ++col) {
      p.fillRect(QRectF(x, y, size, size).intersected(r), (row + col) % 2 ? a : b);
    }
  }
}

// Stripes alternate starting with b, and the last stripe is cut to r.
void Stripes(QPainter& p, const QRectF& r, QColor a, QColor b, double width) {
  int i = 0;
  for (double x = r.left(); x < r.right(); x += width, ++i) {
    p.fillRect(QRectF(x, r.top(), width, r.height()).intersected(r), i % 2 ? a : b);
  }
}

void Window(QPainter& p, const QRectF& r, QColor frame, int columns, int rows,
            const std::function<void(const QRectF&)>& view) {
  p.save();
  p.setClipRect(r);
  view(r);
  p.restore();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(frame, 3));
  // Bars divide the glass evenly, and a count of 1 draws none. For example, columns 3 puts bars at
  // one third and two thirds of the width.
  for (int c = 1; c < columns; ++c) {
    double x = r.left() + r.width() * c / columns;
    p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
  }
  for (int w = 1; w < rows; ++w) {
    double y = r.top() + r.height() * w / rows;
    p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
  }
  p.setPen(QPen(frame, 7));
  p.drawRect(r);
  p.setPen(QPen(frame.darker(140), 1));
  p.drawRect(r.adjusted(-4, -4, 4, 4));
  // The sill sits 3 below the glass, is 6 tall, and reaches 8 past each side.
  p.fillRect(QRectF(r.left() - 8, r.bottom() + 3, r.width() + 16, 6), frame.darker(115));
}

void Curtain(QPainter& p, const QRectF& r, QColor colour, bool leftSide) {
  QLinearGradient folds(r.topLeft(), r.topRight());
  // Nine stops at each eighth of the width alternate light (even) and dark (odd), giving four dark
  // folds across the cloth.
  for (int i = 0; i <= 8; ++i) {
    folds.setColorAt(i / 8.0, i % 2 ? colour.darker(135) : colour.lighter(110));
  }
  QPainterPath drape;
  drape.moveTo(r.topLeft());
  drape.lineTo(r.topRight());
  // A left curtain keeps its left edge straight and curves its right edge in to 20% short of the
  // right at the bottom, as if tied back. A right curtain mirrors this, curving its left edge
  // instead.
  if (leftSide) {
    drape.quadTo(r.right() - r.width() * 0.5, r.center().y(), r.right() - r.width() * 0.2,
                 r.bottom());
    drape.lineTo(r.bottomLeft());
  } else {
    drape.lineTo(r.bottomRight());
    drape.lineTo(r.left() + r.width() * 0.2, r.bottom());
    drape.quadTo(r.left() + r.width() * 0.5, r.center().y(), r.left(), r.top());
  }
  drape.closeSubpath();
  p.fillPath(drape, folds);
}

// Fades from colour at the centre to the same colour at alpha 0 at the radius, so the edge never
// shows. It leaves no pen and the gradient brush set.
void Glow(QPainter& p, QPointF centre, double radius, QColor colour) {
  QRadialGradient g(centre, radius);
  g.setColorAt(0, colour);
  QColor clear = colour;
  clear.setAlpha(0);
  g.setColorAt(1, clear);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(centre, radius, radius);
}

void HangingLamp(QPainter& p, QPointF hook, double length, QColor shade, double glow) {
  QPointF bulb = hook + QPointF(0, length);
  // The light is painted first, 10 below the bulb, so the cord and shade are drawn over it rather
  // than washed out.
  Glow(p, bulb + QPointF(0, 10), glow, QColor(255, 220, 140, 110));
  p.setPen(QPen(QColor(20, 20, 20), 2));
  p.drawLine(hook, bulb);
  QPainterPath cone;
  cone.moveTo(bulb + QPointF(-8, 0));
  cone.lineTo(bulb + QPointF(8, 0));
  // The shade widens from 16 at the bulb to 60 at 22 below it. The bright ellipse at that depth is
  // the open mouth.
  cone.lineTo(bulb + QPointF(30, 22));
  cone.lineTo(bulb + QPointF(-30, 22));
  cone.closeSubpath();
  QLinearGradient metal(bulb + QPointF(-30, 0), bulb + QPointF(30, 0));
  metal.setColorAt(0, shade.darker(160));
  metal.setColorAt(0.4, shade.lighter(130));
  metal.setColorAt(1, shade.darker(170));
  p.setPen(QPen(shade.darker(200), 1));
  p.setBrush(metal);
  p.drawPath(cone);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 246, 200));
  p.drawEllipse(bulb + QPointF(0, 22), 14, 4);
}

void Vignette(QPainter& p, const QRectF& r, int strength) {
  // A radius of half the diagonal makes the gradient reach the corners. The inner 55% stays clear,
  // and strength is the alpha reached at the corners, from 0 to 255.
  QRadialGradient g(r.center(), std::hypot(r.width(), r.height()) / 2);
  g.setColorAt(0.55, QColor(0, 0, 0, 0));
  g.setColorAt(1, QColor(0, 0, 0, strength));
  p.fillRect(r, g);
}

void Mountains(QPainter& p, const QRectF& r, QColor colour, int seed, double jag) {
  QPainterPath ridge;
  ridge.moveTo(r.bottomLeft());
  // The ridge is sampled every 20 units, one step past the right edge so it covers the whole
  // width. Its height from the top is (0.35 + 0.3 * wave) of r's height plus noise * jag. x is
  // absolute, so the wave's phase depends on where r sits as well as on the seed.
  for (double x = r.left(); x <= r.right() + 20; x += 20) {
    double n = TextureNoise(static_cast<int>(x), 0, seed);
    double wave = std::sin(x / r.width() * std::numbers::pi * 3 + seed);
    ridge.lineTo(x, r.top() + r.height() * (0.35 + 0.3 * wave) + n * jag);
  }
  ridge.lineTo(r.bottomRight());
  ridge.closeSubpath();
  p.fillPath(ridge, colour);
}

// The trunk is 8% of height wide and 15% tall. Each tier's tip is 25% lower than the last, and its
// half width grows from 16% to 30%. For example, at height 50 the top tier runs from 50 to 24
// above the base with half width 8. Each lower tier is 12% darker.
void PineTree(QPainter& p, QPointF base, double height, QColor colour) {
  p.fillRect(
      QRectF(base.x() - height * 0.04, base.y() - height * 0.15, height * 0.08, height * 0.15),
      QColor(80, 50, 30));
  for (int tier = 0; tier < 3; ++tier) {
    double top = base.y() - height + tier * height * 0.25;
    double bottom = base.y() - height * 0.12 - (2 - tier) * height * 0.18;
    double half = height * (0.16 + tier * 0.07);
    QPainterPath t;
    t.moveTo(base.x(), top);
    t.lineTo(base.x() + half, bottom);
    t.lineTo(base.x() - half, bottom);
    t.closeSubpath();
    p.fillPath(t, colour.darker(100 + tier * 12));
  }
}

// The blade is built along the local x axis from the origin, after moving to base and rotating.
// The restore then undoes both the transform and the pens set here.
void Leaf(QPainter& p, QPointF base, double angleDegrees, double length, double width,
          QColor colour) {
  p.save();
  p.translate(base);
  p.rotate(angleDegrees);
  QPainterPath blade;
  blade.moveTo(0, 0);
  blade.cubicTo(length * 0.3, -width, length * 0.8, -width * 0.8, length, 0);
  blade.cubicTo(length * 0.8, width * 0.8, length * 0.3, width, 0, 0);
  QLinearGradient g(0, -width, 0, width);
  g.setColorAt(0, colour.lighter(125));
  g.setColorAt(1, colour.darker(130));
  p.fillPath(blade, g);
  p.setPen(QPen(colour.darker(170), 1.4));
  p.drawLine(QPointF(0, 0), QPointF(length * 0.95, 0));
  p.setPen(QPen(colour.darker(150), 0.8));
  // Vein pairs start every 12% of the length from 15% on, each slanting forward to just over half
  // the width on both sides.
  for (double x = length * 0.15; x < length * 0.85; x += length * 0.12) {
    p.drawLine(QPointF(x, 0), QPointF(x + length * 0.08, -width * 0.55));
    p.drawLine(QPointF(x, 0), QPointF(x + length * 0.08, width * 0.55));
  }
  p.restore();
}

// Towers are 22 plus noise * 40 wide with 2-unit gaps. Each is at least 30% of r's height tall.
// The last tower can extend past r's right edge.
void Skyline(QPainter& p, const QRectF& r, QColor building, QColor lit, int seed) {
  double x = r.left();
  int i = 0;
  while (x < r.right()) {
    double w = 22 + TextureNoise(i, 1, seed) * 40;
    double h = r.height() * (0.3 + TextureNoise(i, 2, seed) * 0.65);
    QRectF tower(x, r.bottom() - h, w, h);
    p.fillRect(tower, building.darker(100 + static_cast<int>(TextureNoise(i, 3, seed) * 40)));
    for (double wy = tower.top() + 5; wy < tower.bottom() - 4; wy += 7) {
      for (double wx = tower.left() + 4; wx < tower.right() - 4; wx += 6) {
        // Windows are 3 x 3 squares on a 6 x 7 grid, lit when the noise at that position is below
        // 0.45. Because the noise is keyed by position, which windows are lit depends on where the
        // tower stands.
        if (TextureNoise(static_cast<int>(wx), static_cast<int>(wy), seed) < 0.45) {
          p.fillRect(QRectF(wx, wy, 3, 3), lit);
        }
      }
    }
    x += w + 2;
    ++i;
  }
}

// The frame extends 7 beyond the canvas on every side, with a highlight line at 5. The mountains
// use seed 5 and jag 6 and are clipped to the lower 60%, so every framed picture shares one ridge
// shape.
void Picture(QPainter& p, const QRectF& r, QColor frame, QColor sky, QColor land) {
  p.fillRect(r.adjusted(-7, -7, 7, 7), frame);
  p.setPen(QPen(frame.lighter(140), 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(-5, -5, 5, 5));
  VerticalGradient(p, r, sky, sky.darker(120));
  p.save();
  p.setClipRect(r);
  Mountains(p, QRectF(r.left(), r.top() + r.height() * 0.4, r.width(), r.height() * 0.6), land, 5,
            6);
  p.restore();
}

void Neon(QPainter& p, const QPainterPath& path, QColor colour, double width) {
  p.setBrush(Qt::NoBrush);
  // Four halo strokes, each at alpha 40, are drawn widest first, from width + 16 down to width +
  // 4. They overlap, so the glow is thickest near the tube. The core is then drawn lighter on top.
  for (int i = 4; i >= 1; --i) {
    QColor halo = colour;
    halo.setAlpha(40);
    p.setPen(QPen(halo, width + i * 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
  }
  p.setPen(QPen(colour.lighter(150), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
}

// The pen and the gradient brush stay set after the call.
void Cushion(QPainter& p, const QRectF& r, QColor top, QColor bottom, QColor trim, double radius) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.setPen(QPen(trim, 2));
  p.setBrush(g);
  p.drawRoundedRect(r, radius, radius);
}

}  // namespace velmora
