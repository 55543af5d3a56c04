#pragma once
// CoreGameModeScript: a label with the display name of the active paytable's game type ("Deuces Wild"), in
// capitals when asked. A twenty-five-hand game's mode label overrides OnPaytableSet.
//
// Lifecycle: starts -> the label written (targetText, else the own text); enabled -> follows OnPaytableSet.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/paytables/Paytable.h"

namespace Common::Core::UI {

class CoreGameModeScript : public Engine::Behaviour {
 public:
  // ---- set in the scene
  bool useCapitals = false;
  Engine::Ref<Engine::Text> targetText;

  Engine::Ref<Engine::Text> textGameMode;

  virtual void OnPaytableSet(Poker::Paytable* paytable);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Common::Core::UI
