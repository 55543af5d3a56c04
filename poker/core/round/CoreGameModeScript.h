#pragma once
// CoreGameModeScript: a label that names the active paytable's game type ("Deuces Wild", "Jacks or Better"),
// rewritten on every OnPaytableSet. It writes into targetText, or into the text on its own object when no target
// is set (chosen when it starts). Variants override OnPaytableSet to put their own words around the name.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Poker {

class Paytable;

class CoreGameModeScript : public Engine::Behaviour {
 public:
  // ---- set in the scene
  bool useCapitals = false;
  Engine::Ref<Engine::Text> targetText;

  Engine::Ref<Engine::Text> textGameMode;  // the label written

  // Nothing without a paytable or a label.
  virtual void OnPaytableSet(Paytable* paytable);

 protected:
  void Start() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }
  void ChooseLabel();

 private:
  void Listen(bool add);
};

}  // namespace Poker
