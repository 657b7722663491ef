// One painter per kind of picture; each returns a picture of the size the key gives.
#pragma once

#include <QImage>
#include <string>

#include "platform/qt/pictures/picture_keys.h"

namespace velmora {

QImage PaintCardFace(const PictureSpec& spec);
QImage PaintCardShader(const PictureSpec& spec);

// A flat card back of the deck style, filling the whole image.
QImage PaintFlatCardBack(const std::string& deckStyle, int width, int height);

// Folded and dealt cards at a chair, the flying card and the deck, in perspective.
QImage PaintCardBacksOnTable(const PictureSpec& spec);

QImage PaintChipStack(const PictureSpec& spec);
QImage PaintTableTop(const PictureSpec& spec);
QImage PaintCardroom(const PictureSpec& spec);
QImage PaintGameIcon(const PictureSpec& spec);
QImage PaintGuideFrame(const PictureSpec& spec);
QImage PaintDealerButton(const PictureSpec& spec);
QImage PaintCheckmark(const PictureSpec& spec);
QImage PaintTableIcon(const PictureSpec& spec);

}  // namespace velmora
