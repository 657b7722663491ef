// Every picture of the game, drawn from its key. A picture is painted once and then kept.
#pragma once

#include <QPixmap>
#include <QSize>
#include <string>

namespace velmora {

// The picture a key names; a null pixmap for a key no list holds.
QPixmap PicturePixmap(const std::string& key);

// The size of the picture a key names; an invalid size for an unknown key.
QSize PictureSize(const std::string& key);

}  // namespace velmora
