#pragma once
// CollectWinsObrellanKenoGameState: the several-card collect step; as a win starts to roll up, every card
// selector is usable again (a press switches only once Pick has begun).
#include "keno/games/yendrick/CollectWinsYendrickKenoGameState.h"

namespace Keno::Obrellan {

class CollectWinsObrellanKenoGameState : public Yendrick::CollectWinsYendrickKenoGameState {
 public:
  void OnStateBegins() override;
};

}  // namespace Keno::Obrellan
