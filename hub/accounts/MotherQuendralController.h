#pragma once
// MotherQuendralController: the product panel's links, bound while enabled: the website's home page, the review
// and support pop-ups, the product's Facebook and Twitter pages, and the hub's registration form.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonBindings.h"

namespace Common::Mother::Redesign {

class MotherQuendralController : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Button> visitSiteBtn, reviewBtn, supportBtn, facebookBtn, twitterBtn, signUpBtn;

  void VisitSitePressed();
  void ReviewPressed();
  void SupportPressed();
  void FacebookPressed();
  void TwitterPressed();
  void SignUpPressed();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::ButtonBindings bindings_;
};

}  // namespace Common::Mother::Redesign
