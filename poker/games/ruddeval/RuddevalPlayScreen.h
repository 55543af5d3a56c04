#pragma once
// RuddevalPlayScreen: the play screen whose Draw button asks the sticky hold rule first: holds that do not
// qualify after a trigger are refused twice with the warning and drawn on the third press. See Pays and Help stay
// usable during a round (the bonus rules are worth reading mid-hand); More Games does not.
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"

namespace Poker::Ruddeval {

class RuddevalPlayScreen : public PlayScreenInterfaceBehaviour {
 public:
  void EnableMoreGamesButtons(float ignored) override;
  void DisableMoreGamesButtons(float ignored) override;
  void Draw() override;
};

}  // namespace Poker::Ruddeval
