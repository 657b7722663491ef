// Cardrooms in the open air or under water: the clubhouse, the aquarium, the courtyard and
// the veranda.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "platform/qt/pictures/painting.h"
#include "platform/qt/pictures/room_props.h"
#include "platform/qt/pictures/room_scenes.h"

namespace velmora {

namespace {

// Draws one fish around `at`: a body ellipse `size` long and half that high, a tail triangle
// behind it, a white stripe and a black eye near the front. Every coordinate is relative to the
// fish's centre in a translated frame. save and restore also undo the pen and brush changes for
// the caller.
void Fish(QPainter& p, QPointF at, double size, QColor colour, bool facingLeft) {
  p.save();
  p.translate(at);
  if (facingLeft) {
    // Mirroring the frame turns the tail to the right and the eye to the left without changing any
    // coordinate below.
    p.scale(-1, 1);
  }
  QPainterPath body;
  body.addEllipse(QPointF(0, 0), size, size * 0.5);
  body.moveTo(-size * 0.8, 0);
  body.lineTo(-size * 1.6, -size * 0.5);
  body.lineTo(-size * 1.6, size * 0.5);
  body.closeSubpath();
  // The ellipse and the tail triangle overlap between -0.8 and -1.0 times size. simplified merges
  // them into one outline, so the overlap fills instead of leaving a gap under the path's fill
  // rule.
  p.fillPath(body.simplified(), colour);
  p.setPen(QPen(QColor(255, 255, 255, 200), size * 0.15));
  p.drawLine(QPointF(-size * 0.2, -size * 0.45), QPointF(-size * 0.2, size * 0.45));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(10, 10, 10));
  p.drawEllipse(QPointF(size * 0.55, -size * 0.1), size * 0.1, size * 0.1);
  p.restore();
}

// Strokes a frond from (x, bottom) upwards in steps of 20 pixels, each point swayed sideways by up
// to 10 pixels. Adding x to the sine's phase makes neighbouring fronds sway out of step. For
// height 100 the points sit at h = 0, 20, ..., 100.
void Seaweed(QPainter& p, double x, double bottom, double height, QColor colour) {
  QPainterPath frond;
  frond.moveTo(x, bottom);
  for (double h = 0; h <= height; h += 20) {
    frond.lineTo(x + std::sin(h / 25 + x) * 10, bottom - h);
  }
  // Without this, the open path would also be filled with whatever brush the caller left set.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(colour, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(frond);
}

// Fills r with stone except for count round-topped openings, then outlines the openings and lays a
// pier over each of the count + 1 bay boundaries. Each opening is 70% of a bay wide, starts a
// quarter of the way down and is 0.9 of r's height tall, so it runs out through the bottom edge.
// Its corner radius is half its width, giving semicircular tops: for width 880 and 6 bays, w ≈
// 146.7 and the openings are ≈ 102.7 wide with radius ≈ 51.3.
void Arches(QPainter& p, const QRectF& r, int count, QColor stone) {
  double w = r.width() / count;
  QPainterPath openings;
  for (int i = 0; i < count; ++i) {
    QRectF bay(r.left() + i * w + w * 0.15, r.top() + r.height() * 0.25, w * 0.7, r.height() * 0.9);
    openings.addRoundedRect(bay, w * 0.35, w * 0.35);
  }
  QPainterPath wall;
  wall.addRect(r);
  p.fillPath(wall.subtracted(openings), stone);
  p.setPen(QPen(stone.darker(140), 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(openings);
  for (int i = 0; i <= count; ++i) {
    double x = r.left() + i * w;
    // Piers are 30% of a bay wide and centred on the boundaries, so the first and last stand half
    // outside r.
    p.fillRect(QRectF(x - w * 0.15, r.top(), w * 0.3, r.height()), stone.darker(108));
  }
}

// Draws a potted tree standing on `pot`. The terracotta trapezoid runs from 40 pixels above pot to
// 20 below, the trunk from 90 to 40 above, and the canopy is centred 120 above. Nine lemons are
// placed by TextureNoise keyed on each lemon's index.
void LemonTree(QPainter& p, QPointF pot) {
  p.setPen(QPen(QColor(90, 40, 20), 1));
  p.setBrush(QColor(190, 90, 50));
  QPainterPath vase;
  vase.moveTo(pot + QPointF(-34, -40));
  vase.lineTo(pot + QPointF(34, -40));
  vase.lineTo(pot + QPointF(24, 20));
  vase.lineTo(pot + QPointF(-24, 20));
  vase.closeSubpath();
  p.drawPath(vase);
  p.fillRect(QRectF(pot.x() - 3, pot.y() - 90, 6, 50), QColor(100, 70, 40));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(50, 120, 40));
  p.drawEllipse(pot + QPointF(0, -120), 58, 46);
  p.setBrush(QColor(250, 220, 40));
  for (int i = 0; i < 9; ++i) {
    p.drawEllipse(
        pot + QPointF(-44 + TextureNoise(i, 1, 5) * 88, -150 + TextureNoise(i, 2, 5) * 60), 6, 5);
  }
}

}  // namespace

// Paints the golf-course room in layers from back to front: sky over the top 140 pixels, clouds, a
// tree line along y = 130, the striped fairway down to 430, the green, bunker and flag, then the
// deck and railing. The horizontal loops cover a fixed 800 pixels whatever room's width.
void Paint18thHole(QPainter& p, const QRectF& room) {
  VerticalGradient(p, QRectF(room.left(), 0, room.width(), 140), QColor(110, 170, 235),
                   QColor(200, 225, 245));
  for (QPointF cloud : {QPointF(120, 30), QPointF(470, 22), QPointF(690, 40)}) {
    Glow(p, cloud, 40, QColor(255, 255, 255, 200));
    Glow(p, cloud + QPointF(30, 6), 30, QColor(255, 255, 255, 180));
  }
  for (double x = 0; x < 800; x += 26) {
    p.setPen(Qt::NoPen);
    // QColor::darker lightens for factors below 100; the factor here starts at 90 and adds the
    // noise term, so each tree's shade shifts from the base green.
    p.setBrush(QColor(40, 100, 50)
                   .darker(90 + static_cast<int>(TextureNoise(static_cast<int>(x), 0, 3) * 30)));
    p.drawEllipse(QPointF(x, 130), 22, 26);
  }
  // Rolling fairway with mown stripes.
  QRectF fairway(room.left(), 130, room.width(), 300);
  // Twelve 70-pixel stripes span 840 pixels, which covers the 800-pixel width.
  for (int i = 0; i < 12; ++i) {
    p.fillRect(QRectF(fairway.left() + i * 70, fairway.top(), 70, fairway.height()),
               i % 2 ? QColor(90, 170, 70) : QColor(104, 186, 82));
  }
  // The green with the flag in the top right corner, and a bunker on the left.
  p.setBrush(QColor(120, 210, 100));
  // The pen is still NoPen from the tree loop, so the green and the bunker are drawn without
  // outlines.
  p.drawEllipse(QPointF(720, 150), 70, 26);
  p.setBrush(QColor(236, 220, 170));
  p.drawEllipse(QPointF(70, 170), 60, 20);
  p.setPen(QPen(QColor(240, 240, 240), 2.5));
  // The pole's foot at (730, 150) stands on the green; the hole drawn last at (730, 151) covers
  // it.
  p.drawLine(QPointF(730, 150), QPointF(730, 70));
  QPainterPath flag;
  flag.moveTo(731, 70);
  flag.lineTo(766, 80);
  flag.lineTo(731, 90);
  flag.closeSubpath();
  p.fillPath(flag, QColor(220, 30, 30));
  p.setBrush(QColor(30, 30, 30));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(730, 151), 4, 1.6);
  // The clubhouse veranda: boards and a white railing in front.
  QRectF deck(room.left(), 430, room.width(), room.bottom() - 430);
  Planks(p, deck, QColor(180, 140, 96), 20, false, 7);
  // The railing's balusters reach from 428 to 448, into the deck, so they are painted after the
  // planks.
  p.fillRect(QRectF(room.left(), 418, room.width(), 10), QColor(250, 250, 246));
  for (double x = 6; x < 800; x += 24) {
    p.fillRect(QRectF(x, 428, 6, 20), QColor(236, 236, 230));
  }
}

// Paints the aquarium from back to front: a water gradient over the whole room, translucent light
// rays, sand from y = 470, seaweed, corals, five fish and fifty bubbles, all placed for an 800 by
// 600 picture.
void PaintMarineWorld(QPainter& p, const QRectF& room) {
  VerticalGradient(p, room, QColor(40, 150, 200), QColor(6, 40, 90));
  // Sun rays from the surface.
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 7; ++i) {
    QPainterPath ray;
    // Rays start every 115 pixels along the top, 40 wide, and lean right to 80 wide at y = 600;
    // their low alpha lets overlaps add up.
    double x = 60 + i * 115;
    ray.moveTo(x, 0);
    ray.lineTo(x + 40, 0);
    ray.lineTo(x + 140, 600);
    ray.lineTo(x + 60, 600);
    ray.closeSubpath();
    p.fillPath(ray, QColor(255, 255, 255, 22));
  }
  QRectF sand(room.left(), 470, room.width(), room.bottom() - 470);
  VerticalGradient(p, sand, QColor(210, 190, 130), QColor(160, 140, 90));
  // Fronds stand every 46 pixels, rooted at y = 560 inside the sand. Their height and green
  // component are both driven by TextureNoise keyed on x, so each frond differs.
  for (double x = 14; x < 800; x += 46) {
    Seaweed(p, x, 560, 80 + TextureNoise(static_cast<int>(x), 1, 6) * 120,
            QColor(30, 140 + static_cast<int>(TextureNoise(static_cast<int>(x), 2, 6) * 60), 70));
  }
  p.setBrush(QColor(240, 110, 110));
  for (QPointF coral : {QPointF(60, 520), QPointF(740, 510), QPointF(420, 540)}) {
    for (int b = -2; b <= 2; ++b) {
      p.setPen(QPen(QColor(240, 110, 110), 6, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(coral, coral + QPointF(b * 12, -40 - std::abs(b) * -6));
    }
  }
  // Fish mirrors the fish facing left, so these coordinates still give each body's centre.
  Fish(p, QPointF(80, 60), 20, QColor(255, 140, 20), false);
  Fish(p, QPointF(140, 110), 12, QColor(255, 210, 40), false);
  Fish(p, QPointF(700, 70), 22, QColor(60, 120, 255), true);
  Fish(p, QPointF(740, 130), 14, QColor(255, 140, 20), true);
  Fish(p, QPointF(520, 450), 16, QColor(255, 230, 60), true);
  // With no brush, each bubble is only a thin outline.
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 50; ++i) {
    QPointF at(TextureNoise(i, 1, 9) * 800, TextureNoise(i, 2, 9) * 600);
    double r = 2 + TextureNoise(i, 3, 9) * 5;
    p.setPen(QPen(QColor(230, 250, 255, 160), 1));
    p.drawEllipse(at, r, r);
  }
}

// Paints the courtyard: sky, the bay from y = 210, a garden from 260 to 420, then the volcano. The
// arcade drawn after the volcano covers it except through the openings. Flowers go along the
// arcade's top, then terracotta paving from 420 and two lemon trees on it.
void PaintNaplesCourtyard(QPainter& p, const QRectF& room) {
  VerticalGradient(p, QRectF(room.left(), 0, room.width(), 220), QColor(80, 150, 230),
                   QColor(190, 220, 245));
  // The bay below the volcano, then the garden inside the courtyard.
  VerticalGradient(p, QRectF(room.left(), 210, room.width(), 50), QColor(40, 110, 180),
                   QColor(70, 140, 200));
  VerticalGradient(p, QRectF(room.left(), 260, room.width(), 160), QColor(90, 150, 70),
                   QColor(60, 110, 50));
  // The volcano seen through the arches.
  QPainterPath vesuvius;
  vesuvius.moveTo(200, 220);
  vesuvius.lineTo(360, 80);
  vesuvius.lineTo(420, 84);
  vesuvius.lineTo(600, 220);
  vesuvius.closeSubpath();
  p.fillPath(vesuvius, QColor(120, 120, 150));
  Glow(p, QPointF(390, 60), 30, QColor(240, 240, 240, 160));
  // The arcade's rect reaches 40 pixels past each side, so with six bays the outermost piers fall
  // outside the picture.
  Arches(p, QRectF(room.left() - 40, 0, room.width() + 80, 420), 6, QColor(226, 196, 140));
  Speckle(p, QRectF(room.left(), 0, room.width(), 420), 10, 20, 0.05);
  // Bougainvillea over the top of the arcade.
  for (int i = 0; i < 70; ++i) {
    // Blossom y offsets are scaled only by 36, keeping them in a band along the arcade's upper
    // wall.
    QPointF at(TextureNoise(i, 1, 12) * 800, TextureNoise(i, 2, 12) * 36);
    Glow(p, at, 8 + TextureNoise(i, 3, 12) * 8, QColor(220, 40, 140, 200));
  }
  // Terracotta paving in front.
  QRectF paving(room.left(), 420, room.width(), room.bottom() - 420);
  p.fillRect(paving, QColor(170, 90, 50));
  p.setPen(QPen(QColor(120, 60, 30), 2));
  // Rows are 30 pixels high, and each row's vertical joints are 60 apart, starting at 30 or 0 by
  // the row's y, so they alternate as in laid brick. With the paving at 420, the rows at 420, 480,
  // ... start at 30 and those at 450, 510, ... at 0.
  for (double y = paving.top(); y < paving.bottom(); y += 30) {
    p.drawLine(QPointF(paving.left(), y), QPointF(paving.right(), y));
    for (double x = static_cast<int>(y) % 60 ? 0 : 30; x < 800; x += 60) {
      p.drawLine(QPointF(x, y), QPointF(x, y + 30));
    }
  }
  LemonTree(p, QPointF(60, 560));
  LemonTree(p, QPointF(740, 560));
}

// Paints the jungle veranda: a dark green background, ninety scattered leaves in four greens, four
// large leaves hanging in from the corners, a parrot on a branch, then the deck from y = 430 and a
// bamboo railing.
void PaintJungleVeranda(QPainter& p, const QRectF& room) {
  VerticalGradient(p, room, QColor(30, 90, 50), QColor(10, 40, 20));
  const QColor greens[] = {{40, 130, 50}, {70, 160, 60}, {30, 110, 70}, {90, 170, 40}};
  for (int i = 0; i < 90; ++i) {
    QPointF base(TextureNoise(i, 1, 14) * 800, TextureNoise(i, 2, 14) * 440);
    // greens[i % 4] cycles through the four shades, so consecutive leaves differ in colour.
    Leaf(p, base, TextureNoise(i, 3, 14) * 360, 60 + TextureNoise(i, 4, 14) * 70,
         18 + TextureNoise(i, 5, 14) * 14, greens[i % 4]);
  }
  // Big leaves hanging into the corners.
  Leaf(p, QPointF(-10, -10), 40, 190, 50, QColor(50, 150, 60));
  // The corner leaves' anchors lie 10 pixels outside the picture, so the leaves seem to reach in
  // from beyond its edges.
  Leaf(p, QPointF(810, -10), 140, 190, 50, QColor(60, 160, 50));
  Leaf(p, QPointF(-10, 200), -20, 150, 40, QColor(40, 130, 50));
  Leaf(p, QPointF(810, 220), 200, 150, 40, QColor(40, 140, 60));
  // A parrot on the right-hand branch.
  p.setPen(QPen(QColor(90, 60, 30), 6, Qt::SolidLine, Qt::RoundCap));
  // The parrot's parts go from back to front: branch, red body, blue wing, yellow head, black eye.
  p.drawLine(QPointF(660, 120), QPointF(800, 100));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(220, 30, 30));
  p.drawEllipse(QPointF(720, 90), 12, 20);
  p.setBrush(QColor(30, 90, 220));
  p.drawEllipse(QPointF(724, 100), 7, 14);
  p.setBrush(QColor(250, 210, 40));
  p.drawEllipse(QPointF(720, 72), 8, 8);
  p.setBrush(QColor(30, 30, 30));
  p.drawEllipse(QPointF(723, 71), 1.8, 1.8);
  // Bamboo railing and deck boards.
  QRectF deck(room.left(), 430, room.width(), room.bottom() - 430);
  Planks(p, deck, QColor(160, 110, 60), 22, false, 15);
  // Canes are 10 pixels wide every 18, each with its own horizontal gradient that is light in the
  // middle, so it reads as round. The top rail at 388 is painted after them and covers their upper
  // ends.
  for (double x = 4; x < 800; x += 18) {
    QLinearGradient cane(x, 0, x + 10, 0);
    cane.setColorAt(0, QColor(150, 140, 60));
    cane.setColorAt(0.5, QColor(220, 210, 120));
    cane.setColorAt(1, QColor(140, 130, 50));
    p.fillRect(QRectF(x, 392, 10, 40), cane);
  }
  p.fillRect(QRectF(room.left(), 388, room.width(), 8), QColor(200, 180, 90));
}

}  // namespace velmora
