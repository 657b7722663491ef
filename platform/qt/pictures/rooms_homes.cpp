// Cardrooms behind closed doors: the backroom, two home games and the gentlemen's club.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "platform/qt/pictures/painting.h"
#include "platform/qt/pictures/room_props.h"
#include "platform/qt/pictures/room_scenes.h"

namespace velmora {

namespace {

// Four horizontal planks per crate height, with seed 9, so every crate shares its grain. A dark
// border and one diagonal brace from top left to bottom right are drawn on top.
void Crate(QPainter& p, const QRectF& r) {
  Planks(p, r, QColor(150, 110, 60), r.height() / 4, false, 9);
  p.setPen(QPen(QColor(70, 45, 20), 4));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r);
  p.drawLine(r.topLeft(), r.bottomRight());
}

// Drawn in order: sky, skyline in the lower 55%, the optional tower, then rain on top. Streaks
// near the bottom reach 12 below r, and only the clip set by Window keeps them on the glass. The
// rain seed is fixed, so both windows show the same streaks.
void RainyWindowView(QPainter& p, const QRectF& r, bool needle) {
  VerticalGradient(p, r, QColor(70, 80, 96), QColor(130, 140, 150));
  Skyline(p, QRectF(r.left(), r.top() + r.height() * 0.45, r.width(), r.height() * 0.55),
          QColor(40, 46, 58), QColor(250, 220, 140), 4);
  if (needle) {
    // The tower with the saucer top that says which city this is.
    double x = r.center().x() + 10;
    double base = r.bottom();
    p.setPen(QPen(QColor(30, 34, 44), 3));
    // Both legs meet 32 below the top, just under the saucer at 30, with the mast rising above it.
    p.drawLine(QPointF(x - 8, base), QPointF(x, r.top() + 32));
    p.drawLine(QPointF(x + 8, base), QPointF(x, r.top() + 32));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 34, 44));
    p.drawEllipse(QPointF(x, r.top() + 30), 22, 6);
    p.drawRect(QRectF(x - 1.5, r.top() + 8, 3, 20));
  }
  p.setPen(QPen(QColor(220, 230, 255, 90), 1));
  // Sixty streaks, each slanting 3 left over a drop of 12.
  for (int i = 0; i < 60; ++i) {
    double x = r.left() + TextureNoise(i, 1, 31) * r.width();
    double y = r.top() + TextureNoise(i, 2, 31) * r.height();
    p.drawLine(QPointF(x, y), QPointF(x - 3, y + 12));
  }
}

// The water band, from 52% to 72% of the height, is painted after the mountains so it hides their
// foot. The pines then stand on the bottom edge every 22 units, each 50 plus noise * 30 tall.
void LakeView(QPainter& p, const QRectF& r) {
  VerticalGradient(p, r, QColor(120, 180, 240), QColor(210, 230, 250));
  Mountains(p, QRectF(r.left(), r.top() + r.height() * 0.15, r.width(), r.height() * 0.45),
            QColor(120, 130, 160), 2, 10);
  p.fillRect(QRectF(r.left(), r.top() + r.height() * 0.52, r.width(), r.height() * 0.2),
             QColor(50, 110, 170));
  for (double x = r.left() + 8; x < r.right(); x += 22) {
    PineTree(p, QPointF(x, r.bottom()), 50 + TextureNoise(static_cast<int>(x), 0, 2) * 30,
             QColor(30, 90, 50));
  }
}

}  // namespace

// Layers run back to front: brick over the whole room, then the floor from y 430 over the bricks,
// then the crates and poster. The vignette comes before the lamp, so the lamp and its 460-radius
// glow are not darkened by it.
void PaintBackroom(QPainter& p, const QRectF& room) {
  Bricks(p, room, QColor(140, 58, 40), QColor(70, 60, 54), 1);
  QRectF floor(room.left(), 430, room.width(), room.bottom() - 430);
  VerticalGradient(p, floor, QColor(70, 66, 62), QColor(40, 38, 36));
  Speckle(p, floor, 2, 30, 0.1);
  // Pipes along the ceiling.
  p.fillRect(QRectF(room.left(), 14, room.width(), 9), QColor(90, 94, 98));
  p.fillRect(QRectF(room.left(), 16, room.width(), 2), QColor(150, 154, 158));
  // The second crate sits higher and narrower, stacked on the first in the left corner.
  Crate(p, QRectF(8, 440, 110, 90));
  Crate(p, QRectF(30, 370, 80, 70));
  Crate(p, QRectF(680, 450, 110, 90));
  // A poster on the wall.
  p.fillRect(QRectF(700, 40, 70, 90), QColor(230, 214, 170));
  p.setPen(QColor(120, 20, 20));
  p.setFont(PictureFont(14, true));
  p.drawText(QRectF(700, 50, 70, 30), Qt::AlignCenter, QStringLiteral("NO"));
  p.drawText(QRectF(700, 75, 70, 30), Qt::AlignCenter, QStringLiteral("LIMIT"));
  Vignette(p, room, 230);
  HangingLamp(p, QPointF(397, 0), 24, QColor(40, 80, 50), 460);
}

// Only the left window passes true, so the tower appears once and the right window shows just the
// rainy skyline.
void PaintSeattleHomeGame(QPainter& p, const QRectF& room) {
  VerticalGradient(p, room, QColor(196, 176, 140), QColor(160, 140, 110));
  Window(p, QRectF(24, 24, 150, 130), QColor(240, 236, 226), 2, 2,
         [&](const QRectF& r) { RainyWindowView(p, r, true); });
  Window(p, QRectF(626, 24, 150, 130), QColor(240, 236, 226), 2, 2,
         [&](const QRectF& r) { RainyWindowView(p, r, false); });
  QRectF floor(room.left(), 420, room.width(), room.bottom() - 420);
  Planks(p, floor, QColor(170, 120, 70), 22, false, 4);
  // A coffee mug on a side table.
  p.fillRect(QRectF(690, 448, 90, 10), QColor(90, 60, 30));
  p.setBrush(QColor(250, 250, 250));
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.drawRoundedRect(QRectF(720, 424, 22, 26), 3, 3);
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(738, 430, 10, 12));
  p.setPen(QPen(QColor(255, 255, 255, 120), 2));
  // Qt measures arcs in sixteenths of a degree, so 180 * 16 is the upper half of the ellipse above
  // the mug: a wisp of steam.
  p.drawArc(QRectF(722, 400, 10, 22), 0, 180 * 16);
  Vignette(p, room, 120);
}

// Green stripes cover the room first. The wainscot from y 380 covers their lower part, and the
// brass rail at y 376 to 384 hides the join.
void PaintGentlemensClub(QPainter& p, const QRectF& room) {
  Stripes(p, room, QColor(40, 70, 50), QColor(34, 60, 44), 26);
  QRectF wainscot(room.left(), 380, room.width(), room.bottom() - 380);
  Planks(p, wainscot, QColor(90, 50, 30), 60, true, 6);
  p.fillRect(QRectF(room.left(), 376, room.width(), 8), QColor(190, 150, 70));
  Picture(p, QRectF(30, 40, 90, 70), QColor(180, 140, 50), QColor(150, 120, 90),
          QColor(70, 80, 50));
  Picture(p, QRectF(680, 40, 90, 70), QColor(180, 140, 50), QColor(120, 140, 170),
          QColor(60, 70, 60));
  // The chandelier: arms and candle flames.
  QPointF hub(397, 26);
  p.setPen(QPen(QColor(200, 160, 60), 3));
  p.drawLine(QPointF(397, 0), hub);
  // Five arms are spaced 26 apart. Each tip hangs 12 below the hub, less 3 per step out: 12 at the
  // centre, 9, then 6 at the ends.
  for (int i = -2; i <= 2; ++i) {
    QPointF tip = hub + QPointF(i * 26, 12 - std::abs(i) * 3);
    p.drawLine(hub, tip);
    Glow(p, tip + QPointF(0, -6), 16, QColor(255, 220, 120, 160));
    p.setBrush(QColor(255, 240, 180));
    p.setPen(Qt::NoPen);
    p.drawEllipse(tip + QPointF(0, -5), 2.5, 4);
    // Glow and the flame leave no pen set, so the brass pen is set again for the next arm's line.
    p.setPen(QPen(QColor(200, 160, 60), 3));
  }
  // Leather armchairs in the front corners.
  for (double x : {-30.0, 660.0}) {
    QRectF chair(x, 460, 170, 140);
    Cushion(p, chair, QColor(140, 40, 30), QColor(70, 16, 12), QColor(40, 10, 6), 30);
    p.setBrush(QColor(200, 160, 80));
    // Brass studs every 22 along the chair back, 18 below its top.
    for (double bx = chair.left() + 20; bx < chair.right() - 10; bx += 22) {
      p.drawEllipse(QPointF(bx, chair.top() + 18), 2, 2);
    }
  }
  Vignette(p, room, 170);
}

// The window has three panes side by side and one row. The fireplace wall covers the room's right
// side from top to bottom.
void PaintTahoeHomeGame(QPainter& p, const QRectF& room) {
  Logs(p, room, QColor(170, 110, 60), 28);
  Window(p, QRectF(26, 30, 180, 120), QColor(110, 70, 40), 3, 1,
         [&](const QRectF& r) { LakeView(p, r); });
  // A stone fireplace with a fire in the right corner.
  QRectF chimney(640, 0, 150, 600);
  p.fillRect(chimney, QColor(120, 116, 110));
  // Sixty stones are placed by noise across the chimney, each with its own shade. Overlaps between
  // stones are left as they fall.
  for (int i = 0; i < 60; ++i) {
    double x = chimney.left() + TextureNoise(i, 1, 8) * chimney.width();
    double y = chimney.top() + TextureNoise(i, 2, 8) * chimney.height();
    p.setPen(QPen(QColor(70, 66, 62), 1.5));
    p.setBrush(QColor(150, 144, 136).darker(90 + static_cast<int>(TextureNoise(i, 3, 8) * 40)));
    p.drawEllipse(QPointF(x, y), 18, 12);
  }
  QRectF hearth(665, 440, 110, 90);
  p.fillRect(hearth, QColor(30, 20, 16));
  Glow(p, hearth.center() + QPointF(0, 25), 60, QColor(255, 140, 30, 200));
  // Five flames, 17 apart; the odd ones are 12 shorter and yellow, between orange ones.
  for (int i = 0; i < 5; ++i) {
    QPainterPath flame;
    double x = hearth.left() + 20 + i * 17;
    flame.moveTo(x - 8, hearth.bottom() - 6);
    flame.quadTo(x - 6, hearth.bottom() - 40, x, hearth.bottom() - 56 + i % 2 * 12);
    flame.quadTo(x + 6, hearth.bottom() - 40, x + 8, hearth.bottom() - 6);
    p.fillPath(flame, i % 2 ? QColor(255, 200, 60) : QColor(250, 120, 20));
  }
  // A wool rug on the floor boards.
  Planks(p, QRectF(room.left(), 430, 640, 170), QColor(150, 96, 50), 24, false, 3);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(150, 40, 30));
  p.drawEllipse(QRectF(60, 440, 520, 150));
  p.setBrush(QColor(220, 190, 120));
  p.drawEllipse(QRectF(100, 460, 440, 110));
  Vignette(p, room, 120);
}

}  // namespace velmora
