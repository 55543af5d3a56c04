#pragma once
// DelvoniHighBonusUI: the bonus panel: the top panel over the stack (it follows the stack's height, never lower
// than MIN_Y) and the information boxes that say, through the round, how to arm the feature, what was awarded and
// how many hands play. It follows the bonus bet and the paytable (aces or deuces looks) while enabled.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
}

namespace Poker {
class Paytable;
}

namespace Poker::DelvoniHigh {

class DelvoniHighAttention;
class DelvoniHighBonusInfo;

class DelvoniHighBonusUI : public Engine::Behaviour {
 public:
  static constexpr float MIN_Y = 602;

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> topUIContainer;
  Engine::Ref<DelvoniHighBonusInfo> betTriggerInfo, handsAwardedInfo, playHandsInfo, holdTriggerInfo,
      handsPlayedInfo, featureActive, betMaxToActivateFeature, largeLogo, smallLogos;
  Engine::Ref<DelvoniHighAttention> attentionInfo;

  static DelvoniHighBonusUI* Instance();

  float GetYPosition() const;
  void SetYPosition(float y);
  void BonusBetChanges(bool isBonus);
  void OnPaytableSet(Paytable* paytable);
  void DealBegins();
  void DrawBegins();
  void HideAttentionBox();
  void ShowAttentionBox();
  // bonusHands counts the main hands too.
  void BonusHandsAvailable(int bonusHands);
  void RollupBegins();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }
  void OnDestroy() override;

 private:
  void Listen(bool add);
};

}  // namespace Poker::DelvoniHigh
