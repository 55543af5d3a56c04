#pragma once
// TramedoSeePays: the scrolling see-pays table of the pick-bonus game. It prices the rows at 1 to 5 coins and puts
// the bonus mark (superColumn's copy) at the end of every row whose four of a kind earns picks; in a deuces
// paytable the plain four of a kind earns none, so its row stays unmarked.
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/views/SeePaysTable.h"

namespace Poker::Tramedo {

class TramedoSeePays : public ScrollingSeePaysTable {
 public:
  Engine::Ref<Engine::Text> superColumn;  // set in the scene

  void OnPaytableSet(Paytable* paytable) override;

 protected:
  void Awake() override;
};

}  // namespace Poker::Tramedo
