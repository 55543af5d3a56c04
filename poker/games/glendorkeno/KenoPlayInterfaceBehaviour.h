#pragma once
// KenoPlayInterfaceBehaviour: the play screen of the keno side game. Deal closes the keno screen and clears the
// board; with a keno bet and fewer than 2 marked spots it opens the keno screen instead of dealing, and it deals
// only with credits for the keno bet on top of the poker bet. The bet label adds the keno bet ("BET 15 + 10").
// Erase and Quick Pick show while the keno screen is open; there Deal, Draw, the speed button and the game chooser
// follow the keno screen's state.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"

namespace Poker::GlendorKeno {

class KenoPlayInterfaceBehaviour : public PlayScreenInterfaceBehaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Button> buttonErase, buttonQuickPick;
  Engine::Ref<Engine::GameObject> sharedInterface;  // the controls that draw over the keno screen while it is open

  // ---- state
  int kenoBet = 0;
  int kenoSpotsMarked = 0;
  std::string totalBetDisplay;
  bool kenoScreenOpen = false;

  void SetupButtons() override;
  void Enable() override { ListenKeno(true); }
  void Disable() override { ListenKeno(false); }
  void SetTotalBet(const std::string& text) override;
  void Deal() override;
  bool CanAffordDeal() const override;
  void SetKenoBet(int credits);

 private:
  void ListenKeno(bool add);
  void KenoScreenOpened();
  void KenoScreenClosed();
  void KenoSpotsMarked(int count);
};

}  // namespace Poker::GlendorKeno
