#pragma once
// Morkesh_BlinkyInfoScreen: the summary of the last bonus round (its hand count and total win), blinking every
// blinkTime seconds while the next bet is chosen; a bet press, a paytable change or any state but waiting for the
// deal stops it. Morkesh_HidePayCats: hides its child pay-category displays while the bonus hands cover the table.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Poker::Morkesh {

class Morkesh_BlinkyInfoScreen : public Engine::Behaviour {
 public:
  float startTime = 0;
  bool isEnabled = false;
  float blinkTime = 2;
  Engine::Ref<Engine::Image> background;
  Engine::Ref<Engine::Text> numHands;
  Engine::Ref<Engine::Text> numCredits;
  bool isVisible = false;

  void setVisible(bool visible);
  void startBlinking();
  void stopBlinking();

 protected:
  void Start() override;
  void Update() override;
};

class Morkesh_HidePayCats : public Engine::Behaviour {
 public:
  void ShowChildren(bool show);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen(bool add);
};

}  // namespace Poker::Morkesh
