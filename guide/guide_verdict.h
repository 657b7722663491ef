// The guide's verdict on a starting hand. It is never shown as a word: it picks the frame.
#pragma once

namespace velmora {

enum class Verdict { None, Greenlight, Optional, Redlight };

}  // namespace velmora
