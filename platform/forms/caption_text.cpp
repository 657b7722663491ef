/*
 * Turns caption text into what is drawn. ShownLines drops the CR of each CR LF pair, so a lone LF
 * marks every break. ShownCaption also strips mnemonic ampersands.
 */
#include "platform/forms/caption_text.h"

namespace velmora {

std::string ShownLines(const std::string& text) {
  std::string shown;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    shown += text[i];
  }
  return shown;
}

std::string ShownCaption(const std::string& caption, bool useMnemonic) {
  const std::string text = ShownLines(caption);
  if (!useMnemonic) return text;
  std::string shown;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&') {
      if (i + 1 < text.size() && text[i + 1] == '&') {
        shown += '&';
        ++i;
      }
      // A single '&' is dropped, even as the last character.
      continue;
    }
    shown += text[i];
  }
  return shown;
}

}  // namespace velmora
