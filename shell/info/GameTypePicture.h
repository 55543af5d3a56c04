#pragma once
// GameTypeSpecificImage: a picture that differs for the deuces-wild game types (Deuces, Deuces Wild Bonus) from
// every other type. It follows OnPaytableSet while enabled and applies the active paytable the moment it is
// enabled; a missing paytable changes nothing.
#include <string>

#include "engine/core/Behaviour.h"
#include "poker/core/paytables/Paytable.h"

namespace Common::Core::UI {

class GameTypeSpecificImage : public Engine::Behaviour {
 public:
  // ---- set in the scene
  std::string standardContent;
  std::string deucesContent;

  void OnPaytableSet(Poker::Paytable* paytable);
  // Deuces or Deuces Wild Bonus as the paytable's standard game type.
  static bool IsDeuces(const Poker::Paytable& paytable);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Common::Core::UI
