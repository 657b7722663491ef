/*
 * Shows or empties one card image. The two show steps differ only in z-order: face-up cards come
 * to the front and face-down backs go behind.
 */
#include "table/view/card_images.h"

namespace velmora {

void ShowFaceUpCard(Image& image, const std::string& key) {
  image.Picture = key;
  image.Enabled = true;
  image.Visible = true;
  image.ZOrder(vbBringToFront);
}

void ShowFaceDownCards(Image& image, const std::string& key) {
  image.Picture = key;
  image.Enabled = true;
  image.Visible = true;
  image.ZOrder(vbSendToBack);
}

void EmptyAndHide(Image& image) {
  image.Picture.clear();
  image.Visible = false;
  image.Enabled = false;
}

}  // namespace velmora
