// The twelve cardroom backgrounds, each painted on the whole 800 x 600 room.
#pragma once

#include <QPainter>
#include <QRectF>

namespace velmora {

// PaintBackroom places its floor line at y 430, its crates and its lamp hook at x 397 in fixed
// coordinates, so room is taken to be the 800 x 600 rectangle at the origin. room itself is used
// only for whole-room and full-width fills.
void PaintBackroom(QPainter& p, const QRectF& room);
void PaintSeattleHomeGame(QPainter& p, const QRectF& room);
void PaintGentlemensClub(QPainter& p, const QRectF& room);
void PaintTahoeHomeGame(QPainter& p, const QRectF& room);
void PaintLondonPub(QPainter& p, const QRectF& room);
void PaintVegasHotelSuite(QPainter& p, const QRectF& room);
void PaintVegasLounge(QPainter& p, const QRectF& room);
void PaintTheDollhouse(QPainter& p, const QRectF& room);
void Paint18thHole(QPainter& p, const QRectF& room);
void PaintMarineWorld(QPainter& p, const QRectF& room);
void PaintNaplesCourtyard(QPainter& p, const QRectF& room);
void PaintJungleVeranda(QPainter& p, const QRectF& room);

}  // namespace velmora
