#pragma once
// AppSpecificText: when it wakes, the text on its object shows the poker app's text in the poker app and the keno
// app's text in every other edition.
#include <string>

#include "engine/core/Behaviour.h"
#include "foundation/startup/App.h"

namespace Common::Core::AppUI {

class AppSpecificText : public Engine::Behaviour {
 public:
  // ---- set in the scene
  std::string qvText;
  std::string vnText;

  void Apply(App::AppType appType);

 protected:
  void Awake() override { Apply(App::CurrentAppType); }
};

}  // namespace Common::Core::AppUI
