#pragma once
// GrevassePlayScreen: the card-turn game's play screen. It reminds the player to bet the full bet (which arms
// the card turn) while the bonus is off, and a second press of Draw finishes the draw at once.
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"

namespace Poker::Grevasse {

class GrevassePlayScreen : public PlayScreenInterfaceBehaviour {
 public:
  static constexpr float kDelayedStartSeconds = 0.1f;

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> betNag;
  Engine::Ref<Engine::Text> betNagText;  // may be absent

  void OnStart() override;
  void Draw() override;
  void ReallyDraw(float ignored) override;
  void Deal() override;

  // "Bet <full bet of every hand> Credits".
  void DelayedStart();
  void OnBonusBetChange(bool active);
  void ShowBetNag();

  static GrevassePlayScreen* Instance();

 protected:
  void Listen(bool add) override;
};

}  // namespace Poker::Grevasse
