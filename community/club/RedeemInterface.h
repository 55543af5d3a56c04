#pragma once
// RedeemInterface: the pop-up (PlayersClubRedeem) that asks the player to confirm spending points on a product.
// Show states the points and the product and keeps the callback, which learns the choice exactly once: true on
// Confirm, false on Close; either way the pop-up goes. Instance is the enabled pop-up.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/theme/ThemeButton.h"

namespace Common::Core::AppUI {

class RedeemInterface : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Common::Theme::ThemeButton> confirmButton;
  Engine::Ref<Common::Theme::ThemeButton> closeButton;
  Engine::Ref<Engine::Text> headingText;
  Engine::Ref<Engine::Text> productText;
  Engine::Ref<Engine::Text> infoText;

  std::function<void(bool)> resultCallback;

  static RedeemInterface* Instance();

  // ---- virtual operations, in slot order
 protected:
  void Start() override;
 public:
  virtual void OnConfirmClicked();
  virtual void OnCloseClicked();
  virtual void Show(const std::string& product, int value, std::function<void(bool)> callback);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Answer(bool confirmed);
};

}  // namespace Common::Core::AppUI
