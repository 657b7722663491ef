// Small steps that every card display of the table repeats.
#pragma once

#include <string>

#include "platform/forms/controls.h"

namespace velmora {

// Gives a card image its picture, enables and shows it and brings it to the front.
void ShowFaceUpCard(Image& image, const std::string& key);
// Gives a face-down card image its picture, enables and shows it and sends it to the back.
void ShowFaceDownCards(Image& image, const std::string& key);
// Removes the picture, hides and disables.
void EmptyAndHide(Image& image);

}  // namespace velmora
