#pragma once
// TavernixEventListener: the next-hand game's controller, kept for its per-result choice of each hand's result
// light. The ladder game's controller never holds the deal, so the controller's next-hand multipliers are never
// dealt into the hands. Its stored multipliers go under the ladder game's own key, never over the next-hand game's.
#include "poker/games/vornic/VornicEventListener.h"

namespace Poker::Tavernix {

class TavernixEventListener : public Vornic::VornicEventListener {
 public:
  static TavernixEventListener* Instance();
  std::string SaveKey() const override { return "Tavernix"; }

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Poker::Tavernix
