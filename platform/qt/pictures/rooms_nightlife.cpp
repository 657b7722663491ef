// Cardrooms for a night out: the pub, the hotel suite, the lounge and the dollhouse.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "platform/qt/pictures/painting.h"
#include "platform/qt/pictures/room_props.h"
#include "platform/qt/pictures/room_scenes.h"

namespace velmora {

namespace {

// A black rim 6 wider than the board, 20 wedges of 18 degrees that alternate to fill the circle,
// red rings at 95% and 55% of the radius, then the green bull at 12%.
void Dartboard(QPainter& p, QPointF centre, double radius) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 20, 20));
  p.drawEllipse(centre, radius + 6, radius + 6);
  for (int i = 0; i < 20; ++i) {
    QPainterPath wedge;
    wedge.moveTo(centre);
    // Angles are in degrees, counter-clockwise from three o'clock, so wedge i spans i * 18 to i *
    // 18 + 18.
    wedge.arcTo(QRectF(centre.x() - radius, centre.y() - radius, radius * 2, radius * 2), i * 18,
                18);
    wedge.closeSubpath();
    p.fillPath(wedge, i % 2 ? QColor(240, 226, 190) : QColor(30, 30, 30));
  }
  p.setBrush(Qt::NoBrush);
  for (double r : {radius * 0.95, radius * 0.55}) {
    p.setPen(QPen(QColor(200, 30, 30), radius * 0.08));
    p.drawEllipse(centre, r, r);
  }
  p.setBrush(QColor(30, 150, 60));
  p.setPen(Qt::NoPen);
  p.drawEllipse(centre, radius * 0.12, radius * 0.12);
}

// Bottles stand on the shelf's bottom line every 15 units, 10 wide and 30 plus noise * 10 tall.
// Each has a 3 x 10 neck above and a label near 60% of its height. Colours cycle through the four
// glasses, and the 6-tall shelf board is drawn just below the line.
void Bottles(QPainter& p, const QRectF& shelf) {
  const QColor glass[] = {{40, 110, 50}, {120, 60, 20}, {180, 170, 150}, {30, 60, 120}};
  int i = 0;
  for (double x = shelf.left() + 6; x < shelf.right() - 10; x += 15, ++i) {
    QColor c = glass[i % 4];
    double h = 30 + TextureNoise(i, 0, 12) * 10;
    p.fillRect(QRectF(x, shelf.bottom() - h, 10, h), c);
    p.fillRect(QRectF(x + 3.5, shelf.bottom() - h - 10, 3, 10), c.darker(120));
    p.fillRect(QRectF(x + 1.5, shelf.bottom() - h * 0.6, 7, 8), QColor(236, 226, 200));
  }
  p.fillRect(QRectF(shelf.left(), shelf.bottom(), shelf.width(), 6), QColor(90, 50, 24));
}

void Bulbs(QPainter& p, double y, double from, double to, QColor colour) {
  for (double x = from; x < to; x += 28) {
    Glow(p, QPointF(x, y), 10, colour);
    p.setPen(Qt::NoPen);
    p.setBrush(colour.lighter(160));
    p.drawEllipse(QPointF(x, y), 3, 3);
  }
}

}  // namespace

void PaintLondonPub(QPainter& p, const QRectF& room) {
  Planks(p, room, QColor(80, 46, 26), 40, true, 14);
  // The back bar with its bottles along the top.
  for (double y : {50.0, 110.0}) {
    Bottles(p, QRectF(190, y - 45, 420, 45));
  }
  Dartboard(p, QPointF(78, 92), 50);
  // The chalkboard of ales.
  QRectF board(660, 30, 120, 120);
  p.fillRect(board.adjusted(-6, -6, 6, 6), QColor(110, 70, 30));
  p.fillRect(board, QColor(36, 44, 40));
  p.setPen(QColor(240, 240, 230));
  p.setFont(PictureFont(15, true, true));
  p.drawText(QRectF(board.left(), board.top() + 6, board.width(), 22), Qt::AlignCenter,
             QStringLiteral("ALES"));
  p.setFont(PictureFont(11, false, true));
  p.drawText(QRectF(board.left() + 10, board.top() + 36, board.width() - 20, 80),
             Qt::AlignLeft | Qt::AlignTop,
             QStringLiteral("Bitter  \u00a33\nStout  \u00a34\nPorter \u00a34\nCider   \u00a33"));
  // Green tiles below the dado rail and a patterned carpet.
  Tiles(p, QRectF(room.left(), 380, room.width(), 60), QColor(30, 100, 70), QColor(24, 84, 58), 20);
  p.fillRect(QRectF(room.left(), 376, room.width(), 6), QColor(170, 130, 60));
  QRectF carpet(room.left(), 440, room.width(), room.bottom() - 440);
  p.fillRect(carpet, QColor(120, 20, 30));
  p.setPen(QPen(QColor(200, 160, 60, 150), 2));
  // Rings sit on a 40-unit grid offset by (20, 10), so the first ring is at y 460.
  for (double x = carpet.left(); x < carpet.right(); x += 40) {
    for (double y = carpet.top() + 10; y < carpet.bottom(); y += 40) {
      p.drawEllipse(QPointF(x + 20, y + 10), 8, 8);
    }
  }
  // A pint on the ledge.
  p.setPen(QPen(QColor(230, 230, 230, 160), 1));
  p.setBrush(QColor(190, 110, 20));
  p.drawRect(QRectF(740, 400, 24, 36));
  p.setBrush(QColor(250, 244, 226));
  p.drawRect(QRectF(740, 396, 24, 8));
  Vignette(p, room, 170);
}

// The window spans nearly the whole width in six panes. Its skyline rectangle starts 40 above the
// glass, so the tallest towers are cut by the glass top and the city reads as seen from high up.
void PaintVegasHotelSuite(QPainter& p, const QRectF& room) {
  VerticalGradient(p, room, QColor(20, 16, 40), QColor(50, 30, 60));
  Window(p, QRectF(10, 10, 780, 200), QColor(30, 26, 30), 6, 1, [&](const QRectF& r) {
    VerticalGradient(p, r, QColor(10, 10, 40), QColor(90, 40, 110));
    Skyline(p, QRectF(r.left(), r.top() - 40, r.width(), r.height() + 40), QColor(30, 26, 50),
            QColor(255, 220, 120), 17);
    Glow(p, QPointF(r.left() + 90, r.bottom() - 30), 70, QColor(255, 80, 200, 120));
    Glow(p, QPointF(r.right() - 120, r.bottom() - 20), 90, QColor(80, 200, 255, 110));
    // The beam of light from the pyramid.
    p.fillRect(QRectF(r.center().x() + 60, r.top(), 4, r.height()), QColor(255, 255, 230, 150));
  });
  // The curtains, 0 to 70 and 730 to 800, overlap both ends of the window, which runs from 10 to
  // 790.
  Curtain(p, QRectF(0, 0, 70, 440), QColor(150, 110, 50), true);
  Curtain(p, QRectF(730, 0, 70, 440), QColor(150, 110, 50), false);
  QRectF carpet(room.left(), 420, room.width(), room.bottom() - 420);
  VerticalGradient(p, carpet, QColor(120, 90, 60), QColor(80, 56, 36));
  p.setPen(QPen(QColor(200, 170, 100, 90), 2));
  // Lines start 40 left of the carpet and each runs 40 to the right over the carpet's height, so
  // the first one reaches the left edge.
  for (double x = carpet.left() - 40; x < carpet.right(); x += 36) {
    p.drawLine(QPointF(x, carpet.top()), QPointF(x + 40, carpet.bottom()));
  }
  // A floor lamp by the window.
  p.fillRect(QRectF(140, 250, 4, 200), QColor(190, 170, 120));
  // The light is drawn before the shade so the shade sits on top of its own glow.
  Glow(p, QPointF(142, 240), 70, QColor(255, 220, 150, 140));
  p.setBrush(QColor(250, 236, 200));
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(QRectF(118, 218, 48, 34), 6, 6);
  Vignette(p, room, 140);
}

void PaintVegasLounge(QPainter& p, const QRectF& room) {
  VerticalGradient(p, room, QColor(36, 8, 50), QColor(14, 4, 24));
  // Noise is scaled by room width and height without room's left and top, so these sparkles assume
  // room starts at the origin.
  for (int i = 0; i < 160; ++i) {
    QPointF at(TextureNoise(i, 1, 40) * room.width(), TextureNoise(i, 2, 40) * room.height());
    Glow(p, at, 3 + TextureNoise(i, 3, 40) * 5, QColor(255, 200, 255, 90));
  }
  // The neon martini glass and the sign.
  QPainterPath martini;
  // The bowl is a closed triangle; the stem and foot are separate subpaths, so Neon strokes them
  // as loose lines.
  martini.moveTo(30, 40);
  martini.lineTo(110, 40);
  martini.lineTo(70, 90);
  martini.closeSubpath();
  martini.moveTo(70, 90);
  martini.lineTo(70, 128);
  martini.moveTo(50, 132);
  martini.lineTo(90, 132);
  Neon(p, martini, QColor(40, 220, 255), 3);
  // A small green glow inside the bowl.
  Glow(p, QPointF(84, 54), 8, QColor(120, 255, 80, 220));
  QPainterPath sign;
  sign.addText(QPointF(632, 90), PictureFont(40, true), QStringLiteral("LOUNGE"));
  // This maps each x to 632 + 0.75 * (x - 632), so the text narrows to three quarters of its width
  // while its start at (632, 90) stays in place.
  QTransform narrow = QTransform::fromTranslate(632, 90).scale(0.75, 1).translate(-632, -90);
  Neon(p, narrow.map(sign), QColor(255, 50, 170), 1.5);
  // A row of bulbs along y 14, every 28 from 150 to 660.
  Bulbs(p, 14, 150, 660, QColor(255, 210, 120, 200));
  // Red velvet booths along the front.
  QRectF booths(room.left(), 440, room.width(), room.bottom() - 440);
  p.fillRect(booths, QColor(20, 6, 14));
  // Booths repeat every 100 units, each 92 wide, leaving 8-unit gaps, and 110 tall from y 450.
  for (double x = booths.left(); x < booths.right(); x += 100) {
    QRectF seat(x + 4, booths.top() + 10, 92, 110);
    Cushion(p, seat, QColor(190, 20, 50), QColor(80, 6, 20), QColor(230, 180, 70), 20);
  }
  Vignette(p, room, 160);
}

void PaintTheDollhouse(QPainter& p, const QRectF& room) {
  Stripes(p, room, QColor(255, 206, 224), QColor(255, 228, 238), 20);
  p.setPen(Qt::NoPen);
  for (double y = 20; y < 420; y += 40) {
    // Each row starts at 10 plus (y % 80) / 2 in integer maths. Row y 20 starts at 20 and row y 60
    // at 40, so alternate rows shift by half the 40-unit step.
    for (double x = 10 + static_cast<int>(y) % 80 / 2; x < 800; x += 40) {
      p.fillPath(SuitPath('h', QRectF(x, y, 9, 9)), QColor(240, 120, 170, 150));
    }
  }
  // Bunting across the top.
  const QColor flags[] = {{120, 200, 230}, {255, 240, 130}, {180, 230, 170}, {240, 150, 190}};
  p.setPen(QPen(QColor(200, 120, 150), 1.5));
  p.drawLine(QPointF(0, 8), QPointF(800, 8));
  int i = 0;
  // Flags are 22 wide every 30, each hanging from the line at y 8 to a point at y 30, with colours
  // cycling through the four.
  for (double x = 6; x < 800; x += 30, ++i) {
    QPainterPath flag;
    flag.moveTo(x, 8);
    flag.lineTo(x + 22, 8);
    flag.lineTo(x + 11, 30);
    flag.closeSubpath();
    p.fillPath(flag, flags[i % 4]);
  }
  // Cottage windows with frilled curtains in the top corners.
  for (double x : {34.0, 636.0}) {
    QRectF glass(x, 50, 130, 100);
    Window(p, glass, QColor(255, 255, 255), 2, 2, [&](const QRectF& r) {
      VerticalGradient(p, r, QColor(150, 210, 255), QColor(220, 240, 255));
      // A pale sun in the upper right of each window.
      Glow(p, QPointF(r.right() - 25, r.top() + 25), 24, QColor(255, 250, 180, 255));
    });
    Curtain(p, QRectF(x - 10, 40, 45, 120), QColor(255, 170, 200), true);
    Curtain(p, QRectF(x + 95, 40, 45, 120), QColor(255, 170, 200), false);
  }
  // A pastel chequered floor.
  Tiles(p, QRectF(room.left(), 420, room.width(), room.bottom() - 420), QColor(255, 255, 255),
        QColor(250, 190, 215), 30);
  // A light vignette, 60 at the corners, keeps the pastels bright.
  Vignette(p, room, 60);
}

}  // namespace velmora
