#pragma once
// RuddevalPlayScreen: the play screen whose Draw button asks the sticky hold rule first: holds that do not
// qualify after a trigger are refused twice with the warning and drawn on the third press.
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"

namespace Poker::Ruddeval {

class RuddevalPlayScreen : public PlayScreenInterfaceBehaviour {
 public:
  void Draw() override;
};

}  // namespace Poker::Ruddeval
