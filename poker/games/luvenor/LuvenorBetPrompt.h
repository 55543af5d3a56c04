#pragma once
// Luvenor_BetPrompt: the prompt to buy a bonus level. It shows while the machine waits for the deal and the bet
// was started over without a level (BonusBetChanges false), and goes as a level is bought through Bet All Hands
// or Bet Max, or as the round leaves waiting for the deal. The prompt's words are its children: they come and go
// with its image.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Poker {
class GameState;
}

namespace Poker::Luvenor {

class Luvenor_BetPrompt : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Image> thisImage;  // found when created
  bool isWaitingForDeal = false;

  void OnBonusBetChanges(bool on);
  void OnGameStateBegins(GameState* state);
  bool IsShown() const;

 protected:
  void Awake() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }

 private:
  void Listen(bool add);
  void Show(bool shown);
};

}  // namespace Poker::Luvenor
