// The sizes that form code reads back after an assignment: a picture's (an unstretched image
// takes it) and a text's (an autosized label, a grid's format-string headers). The renderer
// installs the real ones; headless, pictures have no size and texts get a fixed estimate.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/forms/control.h"

namespace velmora {

// Width and height in pixels.
using PixelSize = std::pair<int32_t, int32_t>;

// No size for a key it does not know (such a picture leaves an image's size alone).
using PictureSizeSource = std::function<std::optional<PixelSize>(const std::string& key)>;
// `text` breaks lines at "\n"; a `wrapWidth` above 0 also wraps words at that width.
using TextMeasure =
    std::function<PixelSize(const std::string& text, const FontSpec& font, int32_t wrapWidth)>;

// An empty function restores the headless default.
void SetPictureSizeSource(PictureSizeSource source);
void SetTextMeasure(TextMeasure measure);

std::optional<PixelSize> PictureSizeFor(const std::string& key);
PixelSize MeasureText(const std::string& text, const FontSpec& font, int32_t wrapWidth = 0);

}  // namespace velmora
