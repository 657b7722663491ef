/*
 * Turns a picture key into an image, painting it on first request and keeping it in a cache
 * bounded by memory. PicturePixmap goes through Kept, which looks the key up first. On a miss,
 * Kept parses the key with ParsePictureKey and paints it through Paint, which chooses a painter by
 * kind. It then converts the result to a pixmap once and stores both under a cost in kilobytes.
 * Overlay pictures fetch their two parts through Picture, so those parts are cached as well.
 * PictureSize only parses the key and never paints.
 */
#include "platform/qt/pictures/pictures.h"

#include <QCache>
#include <QString>

#include "platform/qt/pictures/painters.h"
#include "platform/qt/pictures/painting.h"
#include "platform/qt/pictures/picture_keys.h"

namespace velmora {

namespace {

// Room-sized pictures are large, so the cache is bounded by memory (in kilobytes) and the
// pictures used least lately are painted again when asked for.
constexpr int kCacheKilobytes = 64 * 1024;

// Keeping both forms means a later pixmap request never converts again; because both take memory,
// Kept doubles the image size when it costs the entry.
struct KeptPicture {
  QImage image;
  QPixmap pixmap;
};

// Built on first use. QCache drops the entries used least recently once the summed costs pass its
// capacity, here 65536 kilobytes.
QCache<QString, KeptPicture>& Cache() {
  static QCache<QString, KeptPicture> cache(kCacheKilobytes);
  return cache;
}

// Declared ahead because PaintOverlay fetches its parts through it.
QImage Picture(const std::string& key);

// The over picture's mask colour is left clear, so the under picture shows there.
QImage PaintOverlay(const PictureSpec& spec) {
  QImage under = Picture(spec.underKey);
  QImage over = Picture(spec.overKey).convertToFormat(QImage::Format_ARGB32);
  auto overSpec = ParsePictureKey(spec.overKey);
  QRgb mask = overSpec && overSpec->kind == PictureKind::TableTop ? kTableTopMask : kLittleCardMask;
  for (int y = 0; y < over.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(over.scanLine(y));
    for (int x = 0; x < over.width(); ++x) {
      // A pixel is cleared only if it is fully opaque and its RGB equals the mask's; the alpha
      // byte is masked off in the colour test and checked on its own.
      if ((line[x] & 0xFFFFFFu) == (mask & 0xFFFFFFu) && qAlpha(line[x]) == 255) {
        line[x] = qRgba(0, 0, 0, 0);
      }
    }
  }
  // The under image is a QImage returned by value, so painting on it detaches from the cached copy
  // rather than changing it.
  QPainter p(&under);
  p.drawImage(0, 0, over);
  return under;
}

QImage Paint(const PictureSpec& spec) {
  switch (spec.kind) {
    case PictureKind::BigCard:
    case PictureKind::LittleCard:
      return PaintCardFace(spec);
    case PictureKind::CardShader:
      return PaintCardShader(spec);
    case PictureKind::FoldedCards:
    case PictureKind::DealtOneCard:
    case PictureKind::DealtTwoCards:
    case PictureKind::FlyingCard:
    case PictureKind::DeckGraphic:
      return PaintCardBacksOnTable(spec);
    case PictureKind::Chips:
      return PaintChipStack(spec);
    case PictureKind::TableTop:
      return PaintTableTop(spec);
    case PictureKind::Cardroom:
      return PaintCardroom(spec);
    case PictureKind::GameIcon:
      return PaintGameIcon(spec);
    case PictureKind::GuideFrame:
      return PaintGuideFrame(spec);
    case PictureKind::DealerButton:
      return PaintDealerButton(spec);
    case PictureKind::Checkmark:
      return PaintCheckmark(spec);
    case PictureKind::TableIcon:
      return PaintTableIcon(spec);
    case PictureKind::Overlay:
      return PaintOverlay(spec);
  }
  return {};
}

const KeptPicture* Kept(const std::string& key) {
  QString cacheKey = QString::fromStdString(key);
  if (const KeptPicture* kept = Cache().object(cacheKey)) {
    return kept;
  }
  auto spec = ParsePictureKey(key);
  // For a key that does not parse, nothing is painted or cached, and callers get a null image or
  // pixmap.
  if (!spec) {
    return nullptr;
  }
  // The cache owns painted once it is inserted. QCache may delete an object at once if its cost
  // exceeds the whole capacity, so the entry is looked up again rather than using painted.
  auto* painted = new KeptPicture{Paint(*spec), {}};
  painted->pixmap = QPixmap::fromImage(painted->image);
  // For example, an 800 x 600 image at 4 bytes per pixel is 1,920,000 bytes, so its cost is
  // 1,920,000 * 2 / 1024 = 3750. The floor of 1 keeps tiny pictures from being free.
  qsizetype cost = std::max<qsizetype>(1, painted->image.sizeInBytes() * 2 / 1024);
  Cache().insert(cacheKey, painted, cost);
  return Cache().object(cacheKey);
}

QImage Picture(const std::string& key) {
  const KeptPicture* kept = Kept(key);
  return kept ? kept->image : QImage();
}

}  // namespace

QPixmap PicturePixmap(const std::string& key) {
  const KeptPicture* kept = Kept(key);
  return kept ? kept->pixmap : QPixmap();
}

// Reads the size from the key alone, so asking for a size never paints or touches the cache.
QSize PictureSize(const std::string& key) {
  auto spec = ParsePictureKey(key);
  return spec ? QSize(spec->width, spec->height) : QSize();
}

}  // namespace velmora
