/*
 * Keeps one shared list of picture providers and a cache of their answers by key. PictureForKey
 * asks the providers in the order they were added and keeps the first non-null pixmap. Adding or
 * clearing providers empties the cache, so every key is asked afresh.
 */
#include "platform/qt/picture_provider.h"

#include <unordered_map>
#include <vector>

namespace velmora {

namespace {

struct Pictures {
  std::vector<PictureProvider> providers;
  std::unordered_map<std::string, QPixmap> cache;
};

// Never destroyed: pixmaps must not outlive the application object at exit.
Pictures& Registry() {
  static auto* pictures = new Pictures;
  return *pictures;
}

}  // namespace

void AddPictureProvider(PictureProvider provider) {
  Registry().providers.push_back(std::move(provider));
  Registry().cache.clear();
}

void ClearPictureProviders() {
  Registry().providers.clear();
  Registry().cache.clear();
}

QPixmap PictureForKey(const std::string& key) {
  if (key.empty()) return {};
  auto& pictures = Registry();
  if (auto found = pictures.cache.find(key); found != pictures.cache.end()) return found->second;
  QPixmap pixmap;
  for (const auto& provider : pictures.providers) {
    pixmap = provider(key);
    if (!pixmap.isNull()) break;
  }
  // A null answer is cached too, so a key no provider draws is not asked again until the providers
  // change.
  return pictures.cache.emplace(key, pixmap).first->second;
}

}  // namespace velmora
