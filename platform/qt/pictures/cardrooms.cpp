// The cardroom backgrounds by name.
#include <functional>
#include <map>

#include "platform/qt/pictures/painters.h"
#include "platform/qt/pictures/painting.h"
#include "platform/qt/pictures/room_scenes.h"

namespace velmora {

// Scenes are looked up by room name in a map that is built on the first call.
QImage PaintCardroom(const PictureSpec& spec) {
  using Scene = std::function<void(QPainter&, const QRectF&)>;
  static const std::map<std::string, Scene> scenes = {
      {"Backroom", PaintBackroom},
      {"18th Hole", Paint18thHole},
      {"Seattle Home Game", PaintSeattleHomeGame},
      {"Gentlemen's Club", PaintGentlemensClub},
      {"Tahoe Home Game", PaintTahoeHomeGame},
      {"London Pub", PaintLondonPub},
      {"Marine World", PaintMarineWorld},
      {"Naples Courtyard", PaintNaplesCourtyard},
      {"Jungle Veranda", PaintJungleVeranda},
      {"Vegas Hotel Suite", PaintVegasHotelSuite},
      {"Vegas Lounge", PaintVegasLounge},
      {"The Dollhouse", PaintTheDollhouse},
  };
  QImage image = BlankPicture(spec.width, spec.height);
  // The grey fill is all an unknown name gets; a known scene paints over it across the whole
  // picture.
  image.fill(QColor(224, 224, 224));
  auto scene = scenes.find(spec.name);
  if (scene != scenes.end()) {
    // The painter is made only when a scene is found, and it ends before the image is returned.
    QPainter p(&image);
    PrepareForPainting(p);
    scene->second(p, QRectF(0, 0, spec.width, spec.height));
  }
  return image;
}

}  // namespace velmora
