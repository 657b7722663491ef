// Card backs lying on the table, seen from the user's chair: each chair's cards point towards
// the middle of the table, and the table's tilt flattens them.
#include <QPolygonF>
#include <QTransform>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/qt/pictures/painters.h"
#include "platform/qt/pictures/painting.h"

namespace velmora {

namespace {

constexpr int kFlatWidth = 50;
constexpr int kFlatHeight = 70;
constexpr double kTilt = 0.55;  // how much the table's depth flattens a card

// The direction each chair's cards point, in degrees; chair p and chair 12 - p mirror.
constexpr std::array<double, kChairs> kChairAngles = {0, 38, 72, 108, 142, 180, 218, 252, 288, 322};

struct CardOnTable {
  double angle;   // degrees, turning the card in the table's plane
  QPointF shift;  // in card widths, in the table's plane before turning
};

QPolygonF Project(const CardOnTable& card, double chairAngle) {
  const double w = 1.0, h = 1.4;
  double radians = (chairAngle + card.angle) * std::numbers::pi / 180;
  double chairRadians = chairAngle * std::numbers::pi / 180;
  QTransform place;
  place.rotateRadians(chairRadians);
  QPointF offset = place.map(card.shift);
  QPolygonF quad;
  for (QPointF corner : {QPointF(-w / 2, -h / 2), QPointF(w / 2, -h / 2), QPointF(w / 2, h / 2),
                         QPointF(-w / 2, h / 2)}) {
    QTransform turn;
    turn.rotateRadians(radians);
    QPointF onTable = turn.map(corner) + offset;
    quad << QPointF(onTable.x(), onTable.y() * kTilt);
  }
  return quad;
}

// Lays the cards into the picture: their joint outline is stretched to fill it.
QImage LayCards(const std::string& style, int width, int height,
                const std::vector<CardOnTable>& cards, double chairAngle, double thickness) {
  std::vector<QPolygonF> quads;
  QRectF bounds;
  for (const CardOnTable& card : cards) {
    quads.push_back(Project(card, chairAngle));
    bounds = bounds.united(quads.back().boundingRect());
  }
  QRectF target(0.6, 0.6, width - 1.2 - 1, height - 1.2 - 1 - thickness);
  QTransform fit =
      QTransform::fromTranslate(-bounds.left(), -bounds.top()) *
      QTransform::fromScale(target.width() / bounds.width(), target.height() / bounds.height()) *
      QTransform::fromTranslate(target.left(), target.top());
  QImage flat = PaintFlatCardBack(style, kFlatWidth, kFlatHeight);
  QPolygonF flatQuad(QRectF(0, 0, kFlatWidth, kFlatHeight));
  flatQuad.pop_back();

  QImage image = BlankPicture(width, height);
  QPainter p(&image);
  PrepareForPainting(p);
  for (const QPolygonF& quad : quads) {
    QPolygonF onPicture = fit.map(quad);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPolygon(onPicture.translated(0.8, 0.8 + thickness));
    // A deck shows its edge: layers of paper under the top card.
    for (double layer = thickness; layer > 0; layer -= 1) {
      p.setBrush(layer > 1 && static_cast<int>(layer) % 2 ? QColor(205, 205, 198)
                                                          : QColor(245, 245, 240));
      p.drawPolygon(onPicture.translated(0, layer));
    }
    QTransform onto;
    if (QTransform::quadToQuad(flatQuad, onPicture, onto)) {
      p.save();
      p.setTransform(onto);
      p.drawImage(0, 0, flat);
      p.restore();
    }
  }
  return image;
}

}  // namespace

QImage PaintCardBacksOnTable(const PictureSpec& spec) {
  double chairAngle = spec.chair >= 1 ? kChairAngles[static_cast<std::size_t>(spec.chair - 1)] : 0;
  switch (spec.kind) {
    case PictureKind::DealtOneCard:
      return LayCards(spec.deckStyle, spec.width, spec.height, {{0, {0, 0}}}, chairAngle, 0);
    case PictureKind::DealtTwoCards:
      return LayCards(spec.deckStyle, spec.width, spec.height, {{-7, {-0.18, 0.02}}, {8, {0.2, 0}}},
                      chairAngle, 0);
    case PictureKind::FoldedCards:
      // Mucked: pushed forward and askew.
      return LayCards(spec.deckStyle, spec.width, spec.height,
                      {{-24, {-0.25, 0.05}}, {31, {0.3, -0.1}}}, chairAngle, 0);
    case PictureKind::FlyingCard:
      return LayCards(spec.deckStyle, spec.width, spec.height, {{0, {0, 0}}}, 62, 0);
    default:
      return LayCards(spec.deckStyle, spec.width, spec.height, {{0, {0, 0}}}, 90, 5);
  }
}

}  // namespace velmora
