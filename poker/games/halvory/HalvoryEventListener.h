#pragma once
// HalvoryEventListener: puts the round's multiplier on the table. It starts a reveal on the card the dealer
// stopped before, gives every bet hand the multiplier when the reveal's digit lands, shows the multiplier on its
// spot, and keeps the background (static, bonus with the multiplier coin bet, paid after a multiplied round) and
// the centre message in step with the bets.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "poker/core/views/HandResultInfo.h"
#include "poker/games/halvory/HalvoryCardMultiply.h"
#include "poker/games/halvory/HalvoryReveal.h"

namespace Engine {
class Text;
}
namespace Poker {
class HandInterfaceBehaviour;
class Paytable;
}  // namespace Poker

namespace Games::Poker::Halvory {

class HalvoryEventListener : public Engine::Behaviour {
 public:
  static constexpr std::array<int, 6> kSpriteValues = {2, 3, 4, 5, 8, 10};

  // ---- set in the scene
  Engine::Ref<HalvoryBackgroundAnimation> backgroundAnimation;
  Engine::Ref<Engine::GameObject> multiplyStatic;
  Engine::Prefab multiplyAnimated;
  float multiplyDistance = 100;
  float flySpeed = 100;
  std::array<Engine::Prefab, 6> multiplySprites;  // Multiply2, 3, 4, 5, 8, 10
  Engine::Ref<::Poker::HandInterfaceBehaviour> mainHandInterface;
  Engine::Prefab bonusCardAnimation;  // its root carries a HalvoryBonusCardAnimationController
  Engine::Ref<Engine::Text> centerMessage;
  std::string BetMaxMessage;
  float MultiplyZOffset = 20;
  float flyingXZOffset = 2;
  bool showXCreditsInsteadOfBetMax = false;

  // ---- state
  Engine::Ref<Engine::GameObject> multiplySpriteInstance;
  Engine::Ref<HalvoryBonusCardAnimationController> bonusCardInstance;
  Engine::Ref<Engine::GameObject> multiplyXInstance;
  std::string PlayXCreditMessage;
  int32_t multiplier = 1;
  float multiplyFlyX = 0;
  bool flyingX = false;

  // ---- virtual operations, in slot order
  virtual void AnimateBonusMultiply(int m);
  virtual void OnSetMultiplier(int m);
  virtual void OnUpdateBetPreviews(float ignored);
  virtual void ResetMultiplier(float ignored);
  virtual void OnZeroDealWinnings(int ignored);

  void OnTriggerMultiplier(const HalvoryCardMultiply& data);
  void SpawnFlyingX();
  void OnPaytableSet(::Poker::Paytable* paytable);
  void SelectWinIndicator(const ::Poker::HandResultInfo& info);

 protected:
  void Start() override;
  void Update() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }

  // The sprite template shown on the spot for a multiplier; nullptr for a value without one. A variant with more
  // multipliers answers its own as well.
  virtual const Engine::Prefab* MultiplySprite(int m) const;
  const std::string& BetPrompt() const { return showXCreditsInsteadOfBetMax ? PlayXCreditMessage : BetMaxMessage; }
  void SetCentre(const std::string& text);
  void SetBackground(int state);
  void SetHandMultipliers(int m);
  int MultiplyBet() const;

 private:
  void Listen(bool add);
};

}  // namespace Games::Poker::Halvory
