#pragma once
// The multiplier-offer game's engine parts that add nothing of their own; they give the scene its own classes
// and the listener its Instance. The game-state controller never holds a state change, so the next-hand
// multipliers of the listener's base never reach the hands: the only multiplier that pays is the offer.
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateController.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/core/views/SeePaysTable.h"
#include "poker/games/vornic/VornicEventListener.h"
#include "shell/menu/GameMenu.h"

namespace Poker::Melquade {

class MelquadeDealingSystem : public DealingSystem {};
class MelquadeGameStateController : public GameStateController {};
class MelquadePlayScreen : public PlayScreenInterfaceBehaviour {};
class MelquadeSeePays : public SeePaysTable {};
class MelquadeGameMenu : public Common::Core::UI::GameMenu {};

class MelquadeEventListener : public Vornic::VornicEventListener {
 public:
  static MelquadeEventListener* Instance();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Poker::Melquade
