#pragma once
// KenoPickScreenValue: one number button of the forced-draw pick screen. It registers itself with the screen when
// it first starts and is unmarked whenever it is shown.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Keno {

class KenoPickScreenValue : public Engine::Behaviour {
 public:
  // ---- set in the scene
  int value = 0;
  Engine::Ref<Engine::GameObject> pickBadge;

  bool IsPicked = false;

  // The click: flips the mark, tells the screen, shows the badge.
  void ButtonPressed();
  // A refused mark is undone.
  void NotifyGame();
  void DisplayPickState();
  void Reset();

 protected:
  void Start() override;
  void OnEnable() override;
};

}  // namespace Keno
