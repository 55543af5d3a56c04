#pragma once
// LutteramHandInterface: the hand view of the dice game. While a dice multiplier is on its hand it lights its
// flames (from the multiplier message until the controller puts them out at the next deal or paytable change)
// and writes its prospective and final wins already multiplied. The shell's pay table hides the hand indicator
// and the flames while it is open and gives both back exactly as they were.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "poker/core/views/StandardHandInterfaces.h"

namespace Poker::Lutteram {

class LutteramHandInterface : public StandardNoSplitHandInterfaceBehaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::GameObject> flames;

  // ---- state
  bool rememberdFlameState = false;
  bool remberedIndicatorState = false;

  void Enable() override;
  void Disable() override;
  void SetWinningIndicator(int amount) override;
  void BaseShowProspectiveEvaluation(int amount) override;
  void BaseShowStandardEvaluation(HandResultType result) override;

  void HideFlames();
  void OnSetMultiplier(int m);
  void OnPaytableOpen(float ignored);
  void OnPaytableClose(float ignored);

 protected:
  void Start() override;
  void Listen(bool add) override;

 private:
  int Multiplier();
  void SetCardButtonsUsable(bool usable);
};

}  // namespace Poker::Lutteram
