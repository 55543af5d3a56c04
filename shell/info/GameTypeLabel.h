#pragma once
// GameTypeSpecificText: a label that reads differently for the deuces-wild game types; it reacts only to
// OnPaytableSet (not to the paytable already active when it is enabled).
#include <string>

#include "engine/core/Behaviour.h"
#include "poker/core/paytables/Paytable.h"

namespace Common::Core::UI {

class GameTypeSpecificText : public Engine::Behaviour {
 public:
  // ---- set in the scene
  std::string content;
  std::string deucesContent;

  void OnPaytableSet(Poker::Paytable* paytable);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Common::Core::UI
