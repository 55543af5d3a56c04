#pragma once
// TazzeriGameStateController: holds every deal until the listener has closed the last round's multipliers (at once
// when none were up, after TazzeriListener::kCloseSeconds when they were); every other change passes.
#include "engine/core/Ref.h"
#include "poker/core/round/GameStateController.h"

namespace Poker::Tazzeri {

class TazzeriListener;

class TazzeriGameStateController : public GameStateController {
 public:
  Engine::Ref<TazzeriListener> listener;

  bool InterceptGameState(GameStateType NextState) override;
  // Releases the held deal.
  void deal() { Continue(); }

 protected:
  void Awake() override;

 private:
  TazzeriListener* Listener();
};

}  // namespace Poker::Tazzeri
