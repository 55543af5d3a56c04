#pragma once
// Seven-segment digit pictures 0..9 painted at run time (60 x 90 each) and registered under <prefix>0 ..
// <prefix>9, for the sprite digits of meters and win panels where no digit pictures ship.
#include <string>

#include "engine/core/Color.h"

namespace Engine::UI {

void RegisterDigitPictures(const std::string& prefix, Color color);

}  // namespace Engine::UI
