// The pictures need a running QGuiApplication; every test in this folder shares one.
#pragma once

namespace velmora {

void EnsurePictureApplication();

}  // namespace velmora
