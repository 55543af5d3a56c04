#pragma once
// PollandyBonus: the six-card game's bonus state and its signs on the table: the banners and backgrounds of the
// bonus on and off, the legend under the inactive banner that asks for the higher bet, the sixth-card slot of
// every hand (usable only while the bonus is on) and, per hand, how this round's pay was reached (the flags the
// hand views read to choose their result look).
//
// The bonus follows the app-wide PollandyBonusEnabled (the bet model announces every change); the per-hand flags
// are cleared on every bonus change and every HideWinnings (a new bet or round) and set by the draw's evaluation.
//
// Lifecycle: created -> Instance; enabled -> hears PollandyBonusEnabled and HideWinnings; start -> the dealing
// system, the sixth-card buttons of the hand views (off), one cleared flag per hand, the legend.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker::Pollandy {

class PollandyDealingSystem;

class PollandyBonus : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Image> bannerBonusActive;
  Engine::Ref<Engine::Image> bannerBonusInactive;
  Engine::Ref<Engine::Image> dimmedBG;
  Engine::Ref<Engine::Image> bG;

  // ---- state
  PollandyDealingSystem* dealingSystem = nullptr;
  Engine::Ref<Engine::Image> increaseBetLegend;      // the first image under the inactive banner's first child
  std::vector<Engine::Ref<Engine::Button>> bonusCards;  // hand i's sixth-card button
  bool bonusActive = false;
  std::vector<bool> isBonusWin;     // hand i was paid on its six-card hand this round
  std::vector<bool> usesSixthCard;  // hand i was paid on a composed hand (the sixth card in one of the five places)

  static PollandyBonus* GetInstance();
  // The six-card categories, HandResultType 38 to 48.
  static bool IsSixCardPayCategory(HandResultType result);

  void LoadBonusCards();
  void EnableBonusCards(bool enable);
  void ActivateBonus(bool betMaxed);
  void ResetHandStats(int ignored);
  // With show, the legend appears unless the bonus is on (then nothing changes); without, it goes.
  void CheckBetLegend(bool show);
  bool IsBonusActive() const { return bonusActive; }

  // The flags of a hand, false for a hand the table does not have.
  bool IsBonusWin(int hand) const;
  bool UsesSixthCard(int hand) const;
  void SetBonusWin(int hand);
  void SetUsesSixthCard(int hand, bool on);

 protected:
  void Awake() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }
  void Start() override;
  void OnDestroy() override;

 private:
  void Listen(bool add);
  static void SetShown(const Engine::Ref<Engine::Image>& image, bool shown);
};

}  // namespace Poker::Pollandy
