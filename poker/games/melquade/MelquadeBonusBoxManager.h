#pragma once
// MelquadeBonusBoxManager: the box the player taps to apply the multiplier offer. Five looks: no bonus bet, the
// bonus bet without an offer, an offer held between rounds (its coin, the ladder bar), an offer in the hand (the
// offer and the next step, the ladder bar) and an offer applied. A tap while the round waits for the draw applies
// an offer below 12 or takes it back; at 12 the offer is applied already and a tap changes nothing.
//
// A tap shows hand 0's dealt win times the offer, only as a preview: the dealt hand's pay is not stored as its
// deal winnings, which the round would pay again on top of the drawn hand's win.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "poker/core/round/GameStateBehaviour.h"

namespace Poker::Melquade {

class MelquadeBonusBoxManager : public Engine::Behaviour {
 public:
  enum class BonusBoxState { Inactive = 0, Active = 1, ActiveInGame = 2, ActivePostGame = 3, ActiveApplied = 4 };

  // ---- set in the scene
  Engine::Ref<Engine::Button> bonusBoxContainer;
  std::vector<Engine::Ref<Engine::GameObject>> bonusBoxImages;  // the five looks, by image index
  Engine::Ref<Engine::GameObject> bonusBoxBottomBar;
  std::vector<Engine::Ref<Engine::Image>> bottomBarMultiplierCoins;  // 2, 3, 5, 8, 12
  Engine::Ref<Engine::Image> activeInGameCoin, activeInGameMultiplier, activePostGameCoin, activeAppliedCoin;
  std::vector<Engine::Sprite> coinMultipliers, textMultipliers;  // by ladder index - 1

  // ---- state
  bool bonusBetActive = false;
  bool gameHasBonusMultiplier = false;
  bool multiplierApplied = false;
  int currentBonusMultiplierIndex = 0;
  bool hasHandIndicatorBeenHiddenThisGame = false;
  BonusBoxState currentBonusBoxState = BonusBoxState::Inactive;

  static MelquadeBonusBoxManager* Instance();

  void OnBonusBoxGameStateChanged(GameStateType state);
  void SetBonusBoxState(bool active, GameStateType state);
  void SetGameData();
  void SetAllBonusBoxesInactive();
  void SetBottomBarMultipliers(int coinIndex);
  void OnBonusBoxClicked();
  void SetHandIndicatorBeenHiddenThisGame(bool hidden) { hasHandIndicatorBeenHiddenThisGame = hidden; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void EnterLook(BonusBoxState look);
  void ShowImage(int index);
  static void SetPicture(const Engine::Ref<Engine::Image>& image, const std::vector<Engine::Sprite>& pictures, int index);
  Engine::EventHandle clickHandle_;
};

}  // namespace Poker::Melquade
