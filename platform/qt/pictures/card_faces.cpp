// Card faces: corner indices that read at a glance, pips for the numbers, framed court cards.
#include <QLinearGradient>
#include <array>
#include <vector>

#include "platform/qt/pictures/painters.h"
#include "platform/qt/pictures/painting.h"

namespace velmora {

namespace {

QString RankText(char rank) {
  return rank == 'T' ? QStringLiteral("10") : QString(QChar(rank));
}

// The count is the rank's position in the list plus one: 'A' gives 1, '7' gives 7 and 'T' gives
// 10. Any other character, such as a court letter, gives 0.
int PipCount(char rank) {
  constexpr std::string_view kRanks = "A23456789T";
  auto at = kRanks.find(rank);
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

// Pip centres for 2 to 10 as (column 0..2, row 0..1 from top), the classic layouts.
std::vector<QPointF> PipLayout(int count) {
  constexpr double L = 0, C = 0.5, R = 1, T = 0, B = 1;
  switch (count) {
    case 2:
      return {{C, T}, {C, B}};
    case 3:
      return {{C, T}, {C, 0.5}, {C, B}};
    case 4:
      return {{L, T}, {R, T}, {L, B}, {R, B}};
    case 5:
      return {{L, T}, {R, T}, {C, 0.5}, {L, B}, {R, B}};
    case 6:
      return {{L, T}, {R, T}, {L, 0.5}, {R, 0.5}, {L, B}, {R, B}};
    case 7:
      return {{L, T}, {R, T}, {C, 0.25}, {L, 0.5}, {R, 0.5}, {L, B}, {R, B}};
    case 8:
      return {{L, T}, {R, T}, {C, 0.25}, {L, 0.5}, {R, 0.5}, {C, 0.75}, {L, B}, {R, B}};
    case 9:
      return {{L, T},       {R, T},       {L, 1.0 / 3}, {R, 1.0 / 3}, {C, 0.5},
              {L, 2.0 / 3}, {R, 2.0 / 3}, {L, B},       {R, B}};
    // This case is used for ten, since PaintBigCentre handles counts 0 and 1 itself and PipCount
    // gives at most 10.
    default:
      return {{L, T},       {R, T},       {C, 1.0 / 6}, {L, 1.0 / 3}, {R, 1.0 / 3},
              {L, 2.0 / 3}, {R, 2.0 / 3}, {C, 5.0 / 6}, {L, B},       {R, B}};
  }
}

void PaintBlank(QPainter& p, const QRectF& card, double radius) {
  // The paper shades from white at the top-left to a warmer tone at the bottom-right, inside a
  // grey one-pixel outline.
  QLinearGradient paper(card.topLeft(), card.bottomRight());
  paper.setColorAt(0, QColor(255, 255, 255));
  paper.setColorAt(1, QColor(240, 238, 230));
  p.setPen(QPen(QColor(120, 120, 120), 1));
  p.setBrush(paper);
  p.drawRoundedRect(card, radius, radius);
}

// The big suit pip drawn upside down in the lower half, as printed cards do.
void FillPip(QPainter& p, char suit, const QPointF& centre, double w, double h, bool upsideDown) {
  p.save();
  p.translate(centre);
  // After the translate, the shape is centred on the origin, so turning it keeps it on the same
  // centre.
  if (upsideDown) {
    p.rotate(180);
  }
  FillSuit(p, suit, QRectF(-w / 2, -h / 2, w, h));
  p.restore();
}

void PaintIndex(QPainter& p, char rank, char suit, const QRectF& card, double rankPx, double suitPx,
                bool rotated) {
  p.save();
  // Turning the whole painter about the card's centre puts the same top-left drawing at the
  // bottom-right, upside down.
  if (rotated) {
    p.translate(card.center());
    p.rotate(180);
    p.translate(-card.center());
  }
  QRectF rankBox(card.left() + 1, card.top() + 1.5, rankPx * 1.05, rankPx * 1.05);
  p.setPen(SuitColor(suit));
  QFont font = PictureFont(rankPx, true);
  // "10" is two characters in a box sized for one, so its font is narrowed.
  if (rank == 'T') {
    font.setStretch(QFont::Condensed);
    font.setLetterSpacing(QFont::PercentageSpacing, 88);
  }
  p.setFont(font);
  p.drawText(rankBox, Qt::AlignHCenter | Qt::AlignTop, RankText(rank));
  // The suit is centred under the rank box and starts half a pixel past rankPx below the box top.
  double suitLeft = rankBox.center().x() - suitPx / 2;
  FillSuit(p, suit, QRectF(suitLeft, rankBox.top() + rankPx + 0.5, suitPx, suitPx * 1.05));
  p.restore();
}

QColor CourtTint(char suit) {
  // 'h' and 'd' get the warm tint; any other suit gets the cool one.
  return suit == 'h' || suit == 'd' ? QColor(252, 226, 200) : QColor(214, 226, 246);
}

void PaintCourt(QPainter& p, char rank, char suit, const QRectF& frame, bool big) {
  // The tint is lighter at the top of the frame and darker at the bottom.
  QLinearGradient tint(frame.topLeft(), frame.bottomLeft());
  tint.setColorAt(0, CourtTint(suit).lighter(104));
  tint.setColorAt(1, CourtTint(suit).darker(106));
  p.setPen(QPen(QColor(196, 160, 60), big ? 1.4 : 1.0));
  p.setBrush(tint);
  p.drawRoundedRect(frame, 2, 2);
  // A crown over the letter: a gold band with three points.
  double w = frame.width() * 0.5;
  double x0 = frame.center().x() - w / 2;
  double y0 = frame.top() + frame.height() * 0.08;
  double h = frame.height() * 0.16;
  QPainterPath crown;
  crown.moveTo(x0, y0 + h);
  crown.lineTo(x0, y0 + h * 0.3);
  crown.lineTo(x0 + w * 0.25, y0 + h * 0.65);
  crown.lineTo(x0 + w * 0.5, y0);
  crown.lineTo(x0 + w * 0.75, y0 + h * 0.65);
  crown.lineTo(x0 + w, y0 + h * 0.3);
  crown.lineTo(x0 + w, y0 + h);
  crown.closeSubpath();
  // A 'J' gets no crown, but its letter still starts below where the crown would be.
  if (rank != 'J') {
    p.setPen(QPen(QColor(140, 100, 20), 0.6));
    p.setBrush(QColor(232, 188, 64));
    p.drawPath(crown);
  }
  p.setPen(SuitColor(suit));
  p.setFont(PictureFont(frame.height() * 0.42, true, true));
  QRectF letter(frame.left(), y0 + h, frame.width(), frame.height() * 0.45);
  p.drawText(letter, Qt::AlignCenter, QString(QChar(rank)));
  double s = frame.width() * 0.36;
  FillPip(p, suit, QPointF(frame.center().x(), frame.bottom() - s * 0.75), s, s, false);
}

void PaintBigCentre(QPainter& p, char rank, char suit, const QRectF& card) {
  // area is the pip field. centres shrinks it by half a pip on each side, so pips placed at 0 and
  // 1 stay inside the field.
  QRectF area = card.adjusted(17, 8, -17, -8);
  int pips = PipCount(rank);
  if (pips == 1) {
    // An ace gets one large pip, larger for 's'.
    double s = suit == 's' ? 30 : 24;
    FillPip(p, suit, card.center(), s, s * 1.05, false);
    return;
  }
  if (pips == 0) {
    PaintCourt(p, rank, suit, card.adjusted(13, 7, -13, -7), true);
    return;
  }
  double pw = 10.5, ph = 11;
  QRectF centres = area.adjusted(pw / 2, ph / 2, -pw / 2, -ph / 2);
  for (const QPointF& at : PipLayout(pips)) {
    QPointF centre(centres.left() + at.x() * centres.width(),
                   centres.top() + at.y() * centres.height());
    // Pips below the middle are turned; the 0.51 threshold keeps a 0.5 middle pip upright.
    FillPip(p, suit, centre, pw, ph, at.y() > 0.51);
  }
}

}  // namespace

QImage PaintCardFace(const PictureSpec& spec) {
  QImage image = BlankPicture(spec.width, spec.height);
  QPainter p(&image);
  PrepareForPainting(p);
  QRectF card(0.5, 0.5, spec.width - 1, spec.height - 1);
  // spec.card holds the rank, then the suit.
  char rank = spec.card[0];
  char suit = spec.card[1];
  bool big = spec.kind == PictureKind::BigCard;
  PaintBlank(p, card, big ? 5 : 3.5);
  if (big) {
    // A big card shows a top-left index and a turned copy of it at the bottom-right.
    PaintIndex(p, rank, suit, card, 13, 9, false);
    PaintIndex(p, rank, suit, card, 13, 9, true);
    PaintBigCentre(p, rank, suit, card);
  } else {
    // Small cards show a large index and one large suit: legible at any table.
    PaintIndex(p, rank, suit, card.adjusted(1, 0, 0, 0), 20, 12, false);
    double s = 20;
    FillPip(p, suit, QPointF(card.right() - s / 2 - 3, card.bottom() - s / 2 - 3.5), s, s * 1.05,
            false);
  }
  return image;
}

// Darkens a little card; where it is cyan the card shows through untouched.
QImage PaintCardShader(const PictureSpec& spec) {
  QImage image = BlankPicture(spec.width, spec.height);
  {
    QPainter p(&image);
    PrepareForPainting(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 24, 40, 150));
    p.drawRoundedRect(QRectF(0.5, 0.5, spec.width - 1, spec.height - 1), 3.5, 3.5);
  }
  FillClearWith(image, QColor(kLittleCardMask));
  return image;
}

}  // namespace velmora
