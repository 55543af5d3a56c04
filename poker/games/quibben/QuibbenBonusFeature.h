#pragma once
// QuibbenBonusFeature: the travelling multipliers with one rule changed: every token takes a new value, drawn
// uniformly from 2, 3, 4, 5, 6, 8, 10 and 12, each time it moves on (its first value comes from the weighted
// table). A drawn token first shows in the award panel and flies to hand 0 while the round waits for it; a value
// of 1, or a value the scene has no token for, lets the round go on at once. The tokens are stored under their
// own key ("Quibben5F0SF1"), apart from Astravel's.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/games/astravel/AstravelBonusFeature.h"

namespace Poker::Quibben {

class QuibbenBonusFeature : public Astravel::AstravelBonusFeature {
 public:
  static constexpr float kNewTokenScale = 0.9f;
  static constexpr float kFiveHandScale = 0.7f;
  static constexpr float kManyHandScale = 0.5f;
  static constexpr float kQuibbenBurstScale = 0.7f;

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> multiplierAwardedPanel;
  Engine::Ref<Engine::Text> activeMultiplier;  // the panel's value

  Engine::Vector2 multiSpawnPos{};

  static QuibbenBonusFeature* Instance();
  int HandCount() const;
  // The scale of a travelling or restored token on a table of this many hands.
  static float TravelScale(int hands);

  std::string SaveKey() const override;
  void SetPositions() override;
  void EnableBonus(bool enable) override;
  void SpawnMultiplier(bool isSaved, int savedMultiplier, int savedHandIndex) override;
  void SpawnBurst(Engine::Vector2 position) override;
  bool SpawnMultiplierIfAble() override;

  void HideMultiplierAwarded();
  void ShowMultiplierAwardedPanel();
  void OnMultiplierReady();

 protected:
  void ShiftForAnchor(int index, int count) override;
  void TokenLeaves(Astravel::AstravelHandMultiplier& token, int toSlot) override;
};

}  // namespace Poker::Quibben
