#pragma once
// RewardInterface: the pop-up (PlayersClubReward) that tells the player what was earned and why, with a share of
// the reward's picture. A share ends with the pop-up closed, whatever its result (a cancel included). Instance is
// the enabled pop-up.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/theme/ThemeButton.h"

namespace Common::Core::AppUI {

class RewardInterface : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Common::Theme::ThemeButton> shareButton;
  Engine::Ref<Common::Theme::ThemeButton> closeButton;
  Engine::Ref<Engine::Text> rewardText;
  Engine::Ref<Engine::Text> reasonText;

  std::string rewardImageURL;

  static RewardInterface* Instance();

  void Show(const std::string& reward, const std::string& reason, const std::string& imageUrl);
  void Close();

  // ---- virtual operations, in slot order
 protected:
  void Start() override;
 public:
  virtual void OnShareClicked();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetButtonsInteractable(bool interactable);
};

}  // namespace Common::Core::AppUI
