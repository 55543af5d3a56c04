#pragma once
// YendrickKenoGameInfo: the help and see-pays panel of a several-card keno game. It opens on the pays of the
// highest card bet and pages its own bet from initialBet + 1 to maxBet (one card's bet); the help has two pages
// (helpPages) with a button each (pageButtons), the shown page's button disabled.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "keno/ui/KenoGameInfo.h"

namespace Keno::Yendrick {

class YendrickKenoGameInfo : public Classic::KenoGameInfo {
 public:
  // ---- set in the scene
  std::vector<Engine::Ref<Engine::Button>> pageButtons;
  std::vector<Engine::Ref<Engine::GameObject>> helpPages;

  void Open() override;
  void OnUpdatePaytable(const KenoPaytable* table) override;
  void OnBetChanged(int bet) override;
  void BetUp() override;
  void BetDown() override;
  virtual void SwitchPage(int page);

 protected:
  void Start() override;

  // A bet of the panel: initialBet + 1 .. maxBet.
  static int Clamped(int bet);
};

}  // namespace Keno::Yendrick
