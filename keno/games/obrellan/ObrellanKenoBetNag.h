#pragma once
// ObrellanKenoBetNag: the prompt of many-card keno, the several-card prompt unchanged (its texts are the scene's).
#include "keno/games/yendrick/YendrickKenoBetNag.h"

namespace Keno::Obrellan {

class ObrellanKenoBetNag : public Yendrick::YendrickKenoBetNag {};

}  // namespace Keno::Obrellan
