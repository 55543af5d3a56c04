#pragma once
// AstravelPickScreen: the developer's pick screen with forced multipliers besides the forced cards. A multiplier
// button sets PickedMultiplier and marks itself; the next token drawn after a bonus deal takes that value. The
// pick-screen reset (end of a play, start of tracking) and Clear drop it, so a forced value serves one play.
// Forcing is a test tool: where it is not allowed (GaffChecker) or in tracked play a press changes nothing and a
// value already set is not used.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"

namespace Poker::Astravel {

class AstravelPickScreen : public UpdatedPickScreenInterfaceBehaviour {
 public:
  int PickedMultiplier = 0;  // 0: none
  Engine::Ref<Engine::GameObject> multiHighlight;  // set in the scene

  // The engine's pick screen when it is this game's; nullptr otherwise.
  static AstravelPickScreen* Instance();
  // The forced value the next token takes: 0 without one, without a pick screen, or where forcing is refused.
  static int ForcedMultiplier();
  static bool ForcingAllowed();

  // `position`: the button's place in the marker's parent.
  void MultiplierChosen(int multiplier, Engine::Vector2 position);
  void Reset(float ignored) override;
  void ClearButtonClicked(bool playSound) override;
  using UpdatedPickScreenInterfaceBehaviour::ClearButtonClicked;
  void SetJoker() override;

 private:
  void DropMultiplier();
};

}  // namespace Poker::Astravel
