#pragma once
// RewardedAdButton: a watch-ad button. While enabled it asks for a rewarded video when pressed and is
// interactable exactly while the advert manager says a video is available (it follows every change).
// MotherRewardedAdButton: the hub's holder of such a button and the group that shows it; the earlier
// players-club earn page drives it, it has no behaviour of its own.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonBindings.h"
#include "foundation/theme/ThemeButton.h"

namespace Common::PlayersClub::Universal {

class RewardedAdButton : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Button> watchAdBtn;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetAvailable(bool available);
  Engine::EventHandle availability_;
  Engine::ButtonBindings bindings_;
};

class MotherRewardedAdButton : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Common::Theme::ThemeButton> button;
  Engine::Ref<Engine::GameObject> groupParent;

  static MotherRewardedAdButton* _instance();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Common::PlayersClub::Universal
