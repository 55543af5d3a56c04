#pragma once
// AstravelBonusFeature: the travelling multipliers. With the bonus bet on, a token may land on hand 0 after each
// deal; at every later bonus deal each token steps one hand on (the one on the last hand leaves first, with a
// burst) and multiplies the final win of the hand it then sits on. Deals without the bonus bet leave the tokens
// where they are, dark and not counting.
//
// Invariant: with the bonus bet on, hand i's engine multiplier is the value of the token in slot i (1 when the
// slot is empty); with it off, 1 for every hand. Clearing the table returns every hand to 1 as well, so no pay is
// ever multiplied by a token that is gone.
//
// Stored: in tracking play only, one string per hand count and paytable family under SaveKey ("Astravel5F0SF1"),
// one value per position joined by "/" (1 for an empty one): "1/3/1/1/8". A stored string is checked whole before
// anything is restored: a wrong count, a part that is not a whole number or a value the table cannot draw restores
// nothing.
//
// Lifecycle: wakes (Instance), first enable (slots, anchors, bonus off), enabled (listens for BonusBetChanges,
// OnPaytableSet and the frame's play-mode event), disabled (stops), destroyed (stores). Overrides of the virtual
// steps call the base where the derived game only adds to a step.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "poker/core/round/RoundEnd.h"
#include "shell/frame/GameUIController.h"

namespace Poker {
class Paytable;
}

namespace Poker::Astravel {

class AstravelHandMultiplier;

class AstravelBonusFeature : public Engine::Behaviour {
 public:
  using PlayMode = Common::Mother::Universal::Game::GameUIController::PlayMode;

  // The multiplier table: a draw r in 0 .. 999,999,999 gives kValues[i - 1] for the first i with r < kThresholds[i].
  static constexpr std::array<int32_t, 9> kValues = {1, 2, 3, 4, 5, 6, 8, 10, 12};
  static constexpr std::array<int32_t, 9> kThresholds = {0,         885057470, 899425286, 913793102, 928160979,
                                                         942528735, 956896551, 971264367, 985632183};
  static constexpr int32_t kDraws = 1000000000;
  // The pause before the shift when the scene has no multiplier-win clip to measure it by.
  static constexpr float kShiftDelayWithoutClip = 0.5f;
  static constexpr float kTokenScale = 0.7f;
  static constexpr float kBurstScale = 0.5f;
  static constexpr float kBurstSeconds = 0.45f;

  // ---- set in the scene
  int multiPosXShift = -90;
  int multiPosYShift = -25;
  Engine::Ref<Engine::GameObject> bonusEnabled, bonusDisabled;
  Engine::Prefab burstAnimator;
  // Token templates, entry value - 1; an entry without a builder never shows a token.
  std::vector<Engine::Prefab> multipliers;

  // ---- state
  std::vector<Engine::Ref<AstravelHandMultiplier>> activeMultipliers;       // one slot per hand position
  std::vector<Engine::Ref<Engine::GameObject>> multiplierSpawnPosTransforms;  // one anchor per position
  PlayMode currentGameMode = PlayMode::Training;
  int currentMultiplier = 1;
  bool isFirstPaytable = true;

  static AstravelBonusFeature* Instance();
  // The table's value for a draw (pure; the draw edges are tested on it).
  static int MultiplierForDraw(int32_t draw);
  // The key under which a game of this name stores its tokens; empty without a paytable.
  static std::string KeyFor(const std::string& game, int hands, const Paytable* paytable);

  bool BonusEnabled() const;
  virtual std::string SaveKey() const;
  int SlotCount() const { return static_cast<int>(activeMultipliers.size()); }
  // The token's value in slot i, 1 for an empty slot or an index outside the table.
  int ValueAt(int slot) const;

  // ---- own virtual operations, in slot order
  virtual void SetPositions();
  virtual void EnableBonus(bool enable);
  virtual void SpawnMultiplier(bool isSaved, int savedMultiplier, int savedHandIndex);
  virtual void SpawnBurst(Engine::Vector2 position);
  virtual bool SpawnMultiplierIfAble();
  virtual bool ShiftMultipliersToNextHand();

  static int GetMultiplier(bool useWeights);
  bool RemoveOldMultiplier();
  void OnShiftMultipliersComplete();
  void GlowBonusHandHighlights(int hand);
  Engine::Vector2 GetMultiplierSpawnPosition(int index) const;
  void DestroyBurstOnComplete(Engine::GameObject* burst);
  void ResetMultipliers();
  void RetrieveSavedMultipliers();
  void SaveMultipliers(bool overrideTrainingMode);

  // ---- handlers
  void OnBonusBet(bool on);
  void OnPaytableSet(Paytable* paytable);
  void OnPlayModeChanged(PlayMode mode);
  void OnDealComplete();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The feature-local centre of an object (a card button, a token), wherever it hangs in the canvas.
  Engine::Vector2 LocalCentreOf(const Engine::GameObject& object) const;
  // A copy of the value's template at a position of the feature, or nullptr without a template.
  AstravelHandMultiplier* CopyTemplate(int value, Engine::Vector2 at, float scale);
  // Slot p takes the token, and hand p's multiplier follows the bonus bet.
  void Seat(int slot, AstravelHandMultiplier* token, int value);
  void SetHandMultiplier(int hand, int value) const;
  // The anchor offsets in force for anchor `index` of `count` (a ten-hand table packs its copies closer).
  virtual void ShiftForAnchor(int index, int count);
  // A token about to travel from its slot to `toSlot`; the plain token travels as it is.
  virtual void TokenLeaves(AstravelHandMultiplier& token, int toSlot);
  void Burst(Engine::Vector2 position, float scale);
  // The first card button of hand i, or nullptr.
  Engine::GameObject* FirstCardButton(int hand, int slot = 0) const;
  int HandPositions() const;
  // The stored string, checked whole: one value per slot, each 1 or a value of the table; empty when unusable.
  std::vector<int> ParseSaved(const std::string& saved) const;

 private:
  bool madeSlots_ = false;
  Engine::EventHandle playModeHandle_{};
  RoundEnd roundEnd_;
  void Listen(bool add);
  void MakeSlots();
};

}  // namespace Poker::Astravel
