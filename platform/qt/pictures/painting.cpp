/*
 * Shared drawing helpers for the picture painters. BlankPicture and PrepareForPainting start every
 * picture with a transparent premultiplied ARGB canvas and antialiased painting. Each suit shape
 * is built in a unit square and mapped onto any box by SuitPath, which FillSuit then fills in the
 * suit's colour. TextureNoise is a pure integer hash, so Speckle puts the same dots in the same
 * places on every run for a given seed. FillClearWith turns the pixels a painter left fully
 * transparent into an opaque mask colour.
 */
#include "platform/qt/pictures/painting.h"

#include <QLinearGradient>
#include <QTransform>
#include <cmath>

namespace velmora {

QImage BlankPicture(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

void PrepareForPainting(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setRenderHint(QPainter::TextAntialiasing);
}

QFont PictureFont(double pixelSize, bool bold, bool serif) {
  QFont font(serif ? "DejaVu Serif" : "DejaVu Sans");
  // Sizes are rounded to whole pixels and never go below 1, so 5.6 becomes 6 and 0.3 becomes 1;
  // hinting is turned off.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

namespace {

// Suits drawn in a unit square, so one shape serves every size.
QPainterPath UnitHeart() {
  QPainterPath path;
  // The heart starts at its bottom point, rises through the left lobe to the notch at (0.5, 0.2)
  // and comes back down the right lobe.
  path.moveTo(0.5, 1.0);
  path.cubicTo(0.36, 0.8, 0.0, 0.62, 0.0, 0.3);
  path.cubicTo(0.0, 0.1, 0.14, 0.0, 0.27, 0.0);
  path.cubicTo(0.4, 0.0, 0.48, 0.1, 0.5, 0.2);
  path.cubicTo(0.52, 0.1, 0.6, 0.0, 0.73, 0.0);
  path.cubicTo(0.86, 0.0, 1.0, 0.1, 1.0, 0.3);
  path.cubicTo(1.0, 0.62, 0.64, 0.8, 0.5, 1.0);
  path.closeSubpath();
  return path;
}

QPainterPath UnitStem() {
  QPainterPath stem;
  // A flared foot that runs from the middle down to the bottom edge, 0.48 wide at its base.
  stem.moveTo(0.5, 0.55);
  stem.quadTo(0.5, 0.92, 0.26, 1.0);
  stem.lineTo(0.74, 1.0);
  stem.quadTo(0.5, 0.92, 0.5, 0.55);
  stem.closeSubpath();
  return stem;
}

QPainterPath UnitSuit(char suit) {
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  switch (suit) {
    case 'h':
      return UnitHeart();
    case 'd':
      path.moveTo(0.5, 0.0);
      path.quadTo(0.68, 0.28, 0.92, 0.5);
      path.quadTo(0.68, 0.72, 0.5, 1.0);
      path.quadTo(0.32, 0.72, 0.08, 0.5);
      path.quadTo(0.32, 0.28, 0.5, 0.0);
      path.closeSubpath();
      return path;
    case 's': {
      // This maps y to 0.8 − 0.8y, which turns the heart upside down and squeezes it into 0..0.8
      // with its point at the top; the stem then fills 0.55 to 1.
      QTransform flip(1, 0, 0, -0.8, 0, 0.8);
      path.addPath(flip.map(UnitHeart()));
      path.addPath(UnitStem());
      return path.simplified();
    }
    // Any other character gives the club: three circles, a small centre disc that closes the gap
    // between them, and the stem; simplified() merges the overlaps into one outline.
    default:
      path.addEllipse(QPointF(0.5, 0.25), 0.235, 0.235);
      path.addEllipse(QPointF(0.24, 0.58), 0.235, 0.235);
      path.addEllipse(QPointF(0.76, 0.58), 0.235, 0.235);
      path.addEllipse(QPointF(0.5, 0.5), 0.13, 0.13);
      path.addPath(UnitStem());
      return path.simplified();
  }
}

}  // namespace

QPainterPath SuitPath(char suit, const QRectF& box) {
  // Scales the unit square to the box and moves it to the box's corner, so a unit x of 0.5 lands
  // at left + width/2.
  QTransform toBox(box.width(), 0, 0, box.height(), box.left(), box.top());
  return toBox.map(UnitSuit(suit));
}

QColor SuitColor(char suit) {
  // Hearts and diamonds are red; every other code is near-black.
  return suit == 'h' || suit == 'd' ? QColor(200, 16, 46) : QColor(24, 24, 28);
}

void FillSuit(QPainter& painter, char suit, const QRectF& box) {
  painter.fillPath(SuitPath(suit, box), SuitColor(suit));
}

void VerticalGradient(QPainter& p, const QRectF& r, QColor top, QColor bottom) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(r, g);
}

double TextureNoise(int x, int y, int seed) {
  // Wrapping 32-bit arithmetic mixes the coordinates and the seed; the low 24 bits divided by 2^24
  // give a value in [0, 1).
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFFFFu) / static_cast<double>(0x1000000);
}

void Speckle(QPainter& painter, const QRectF& area, int seed, int alpha, double density) {
  painter.save();
  painter.setPen(Qt::NoPen);
  // Each whole pixel is tested once. A pixel gets a dot when its noise is below density: light in
  // the lower half of that range, dark in the upper half. With the default 0.08, about 8 % of
  // pixels get a dot and about half of those are light.
  for (int y = static_cast<int>(area.top()); y < static_cast<int>(area.bottom()); ++y) {
    for (int x = static_cast<int>(area.left()); x < static_cast<int>(area.right()); ++x) {
      double n = TextureNoise(x, y, seed);
      if (n < density) {
        bool light = n < density / 2;
        painter.fillRect(QRect(x, y, 1, 1),
                         light ? QColor(255, 255, 255, alpha) : QColor(0, 0, 0, alpha));
      }
    }
  }
  painter.restore();
}

void FillClearWith(QImage& image, QColor maskColor) {
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(line[x]) == 0) {
        // rgb() is opaque, so cleared pixels become solid mask colour, while partly transparent
        // pixels are kept. The image must have 32 bits per pixel, as BlankPicture makes it.
        line[x] = maskColor.rgb();
      }
    }
  }
}

}  // namespace velmora
