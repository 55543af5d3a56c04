#pragma once
// PollandyBonusSeePayTable: the fixed panel of the six-card pays: every six-card row of the bonus list with its
// pay at the 5 + 5 bet, highest pay first (equal pays keep the paytable's order); rows beyond them stay empty.
// Another game's panel derives from it and overrides OnPaytableSet, which the listener calls through the slot.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Poker {
class Paytable;
}

namespace Poker::Pollandy {

class PollandyBonusSeePayTable : public Engine::Behaviour {
 public:
  // ---- set in the scene
  std::vector<Engine::Ref<Engine::Text>> nameColumns;
  std::vector<Engine::Ref<Engine::Text>> payColumns;

  virtual void OnPaytableSet(Paytable* paytable);

 protected:
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }

 private:
  void Listen(bool add);
};

}  // namespace Poker::Pollandy
