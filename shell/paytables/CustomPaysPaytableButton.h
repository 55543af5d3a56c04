#pragma once
// CustomPaysPaytableButton: one custom paytable of a family: its heading and return; a click hands the choice
// (hand count and paytable) to the chooser.
//
// Lifecycle: wakes -> finds the button on its object and wires its click.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "poker/core/paytables/CustomPaytableRequest.h"

namespace Common::Core::UI {

class CustomPaysPaytableButton : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Text> headerText;
  Engine::Ref<Engine::Text> percentageText;

  Poker::CustomPaytableInfo info;
  int handCount = 0;
  Poker::GameFamily family = Poker::GameFamily::F0SF1;
  Engine::Ref<Engine::Button> button;

  void SetupPaytableButton(int hands, const Poker::CustomPaytableInfo& paytableInfo);
  void SetPercentage(const std::string& percentage);

 protected:
  void Awake() override;
  void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Common::Core::UI
