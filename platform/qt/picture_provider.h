// Pictures by key for the renderer. Painters register providers; a key is asked of each
// provider in turn until one draws it, and the answer is cached. A key nobody draws gives
// a null pixmap, which shows nothing.
#pragma once

#include <QPixmap>
#include <functional>
#include <string>

namespace velmora {

using PictureProvider = std::function<QPixmap(const std::string& key)>;

void AddPictureProvider(PictureProvider provider);
void ClearPictureProviders();  // providers and cache
QPixmap PictureForKey(const std::string& key);

}  // namespace velmora
