// Shared tools of the picture painters: blank canvases, fonts, suit shapes, texture.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <string>

namespace velmora {

// A fully transparent canvas.
QImage BlankPicture(int width, int height);

// Antialiased drawing with smooth image scaling.
void PrepareForPainting(QPainter& painter);

QFont PictureFont(double pixelSize, bool bold, bool serif = false);

// The suit shape ('c', 'd', 'h' or 's') filling the box.
QPainterPath SuitPath(char suit, const QRectF& box);
QColor SuitColor(char suit);
void FillSuit(QPainter& painter, char suit, const QRectF& box);

void VerticalGradient(QPainter& p, const QRectF& r, QColor top, QColor bottom);

// A repeatable value in [0, 1) for texture at (x, y); the same picture every time.
double TextureNoise(int x, int y, int seed);

// Speckles the area under the path with light and dark dots, for felt, wood and stone.
void Speckle(QPainter& painter, const QRectF& area, int seed, int alpha, double density = 0.08);

// Gives every fully transparent pixel the mask colour of the picture's list.
void FillClearWith(QImage& image, QColor maskColor);

inline constexpr QRgb kTableTopMask = qRgb(255, 255, 0);
inline constexpr QRgb kLittleCardMask = qRgb(0, 255, 255);

}  // namespace velmora
