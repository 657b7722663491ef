// Pieces the cardroom backgrounds are built from: walls, floors, windows, lamps, plants.
// The table covers the middle of every room, so each room puts what makes it recognisable
// in the top band, the corners and the floor in front.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <functional>

namespace velmora {

void Bricks(QPainter& p, const QRectF& r, QColor brick, QColor mortar, int seed);
void Planks(QPainter& p, const QRectF& r, QColor wood, double plankWidth, bool vertical, int seed);
void Logs(QPainter& p, const QRectF& r, QColor wood, double logHeight);
void Tiles(QPainter& p, const QRectF& r, QColor a, QColor b, double size);
void Stripes(QPainter& p, const QRectF& r, QColor a, QColor b, double width);

// A window: the view is painted clipped to the glass, then the frame and its bars.
void Window(QPainter& p, const QRectF& r, QColor frame, int columns, int rows,
            const std::function<void(const QRectF&)>& view);
void Curtain(QPainter& p, const QRectF& r, QColor colour, bool leftSide);

void HangingLamp(QPainter& p, QPointF hook, double length, QColor shade, double glow);
void Glow(QPainter& p, QPointF centre, double radius, QColor colour);
void Vignette(QPainter& p, const QRectF& r, int strength);

void Mountains(QPainter& p, const QRectF& r, QColor colour, int seed, double jag);
void PineTree(QPainter& p, QPointF base, double height, QColor colour);
void Leaf(QPainter& p, QPointF base, double angleDegrees, double length, double width,
          QColor colour);
void Skyline(QPainter& p, const QRectF& r, QColor building, QColor lit, int seed);
void Picture(QPainter& p, const QRectF& r, QColor frame, QColor sky, QColor land);
void Neon(QPainter& p, const QPainterPath& path, QColor colour, double width);
// An upholstered seat: shaded from top to bottom, with a trim round it.
void Cushion(QPainter& p, const QRectF& r, QColor top, QColor bottom, QColor trim, double radius);

}  // namespace velmora
