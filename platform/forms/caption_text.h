// The text a caption shows: lines end at "\n" (CR LF and lone LF both break a line), and
// with mnemonics "&&" shows one ampersand while a single "&" only marks the access key.
#pragma once

#include <string>

namespace velmora {

std::string ShownLines(const std::string& text);
std::string ShownCaption(const std::string& caption, bool useMnemonic);

}  // namespace velmora
