#include "platform/forms/layout_seams.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

PictureSizeSource& PictureSizes() {
  static PictureSizeSource source;
  return source;
}

TextMeasure& TextMeasurer() {
  static TextMeasure measure;
  return measure;
}

// Headless: every character half an em wide and lines 1.2 em apart, an em being the font's
// point size at 96 pixels per inch. Deterministic, so layout tests can state exact sizes.
PixelSize EstimateText(const std::string& text, const FontSpec& font, int32_t wrapWidth) {
  const double em = font.Size * 96 / 72;
  const auto charWidth = static_cast<int32_t>(std::ceil(em / 2));
  const auto lineHeight = static_cast<int32_t>(std::lround(em * 1.2));
  int32_t width = 0, lines = 0;
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const auto lineWidth = static_cast<int32_t>(end - start) * charWidth;
    const int32_t rows = wrapWidth > 0 ? std::max(1, (lineWidth + wrapWidth - 1) / wrapWidth) : 1;
    width = std::max(width, wrapWidth > 0 ? std::min(lineWidth, wrapWidth) : lineWidth);
    lines += rows;
    start = end + 1;
  }
  return {width, lines * lineHeight};
}

}  // namespace

void SetPictureSizeSource(PictureSizeSource source) {
  PictureSizes() = std::move(source);
}

void SetTextMeasure(TextMeasure measure) {
  TextMeasurer() = std::move(measure);
}

std::optional<PixelSize> PictureSizeFor(const std::string& key) {
  if (key.empty() || !PictureSizes()) return std::nullopt;
  return PictureSizes()(key);
}

PixelSize MeasureText(const std::string& text, const FontSpec& font, int32_t wrapWidth) {
  return TextMeasurer() ? TextMeasurer()(text, font, wrapWidth)
                        : EstimateText(text, font, wrapWidth);
}

}  // namespace velmora
