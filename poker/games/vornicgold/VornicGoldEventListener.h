#pragma once
// VornicGoldEventListener: the gold game's round controller. It keeps the next-hand multiplier controller's wiring
// (bus listeners, paytable and play-mode hooks, win-indicator selection, logos, storing on leave) but switches its
// next-hand multipliers off: none is earned, shown or dealt. In their place it stores and reloads the side-category
// ladders per paytable family and hand count, holds the gold win-indicator table (99 entries), flashes the prompt
// to play the full bet and switches the logo between its lit and unlit forms.
//
// Stored settings: "VornicGold" + family name + hand count + category name ("VornicGoldF0SF03FourOfAKind") = the
// multiplier, a full stop and the rung ("3.2"). A reload is a hand-over: it reads the key of every side category
// first and only when all are there and well formed (two decimal integers around a full stop) puts them back and
// deletes them; a missing or malformed key leaves every key stored and the ladders on their starting rungs.
//
// Listener order: this component listens for OnPaytableSet after the ladder controller (it is enabled on a later
// object), so stored ladders are put back over the starting rungs, never the other way round.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "poker/games/vornic/VornicEventListener.h"

namespace Poker::VornicGold {

class VornicGoldGameStateController;
class VornicGoldSideCatController;

class VornicGoldEventListener : public Vornic::VornicEventListener {
 public:
  static constexpr float kNagFlashSeconds = 2;

  // ---- set in the scene
  Engine::Ref<VornicGoldGameStateController> GameStateController;  // found on the state machine's object when empty
  Engine::Ref<Engine::GameObject> maxBetNag;
  Engine::Ref<Engine::Text> maxBetNagText;

  // ---- state
  bool isBetNagFlashing = false;

  static VornicGoldEventListener* Instance();

  std::string SaveKey() const override { return "VornicGold"; }
  void SetWinIndexDictionary() override;
  void SaveMultipliers(bool overrideTrainingMode) override;
  void GetSavedMultipliers() override;
  void ResetMultipliers() override {}
  void OnPaytableSet(Paytable* paytable) override;
  void OnPlayModeChanged(PlayMode mode) override;
  void onBonusBetChanges(bool enabled) override;
  Engine::Routine continueDeal() override;
  void onFinalEvaluationReceived(HandResultType result) override { (void)result, ++currentHandIndex; }

  using VornicEventListener::getKey;
  static std::string getKey(GameFamily family, int handCount, HandResultType result);
  // "m.r" as [multiplier, rung]; empty for anything else.
  static std::optional<std::pair<int, int>> ParseStoredLadder(const std::string& value);

  void HideHandIndicators();
  std::vector<int> GetActiveMultiplierProgressionByResult(HandResultType result) const;
  std::string getMultiplierQueueForSeePays(GameFamily family, int handCount, HandResultType result) const;

  void OnBonusBetChanges(bool bonusOn);
  void SetMaxBetNagText();
  Engine::Routine FlashMaxBetNeg();
  void CancelFlashingBetNag();
  void SetBetMaxNag(bool show);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ListenGold(bool add);
  std::string LadderKey(HandResultType category) const;
  // The scene's ladders, held from the start: when the scene unloads their Instance may be gone before this
  // component stores them, while the rows themselves are still there.
  VornicGoldSideCatController* Ladders();
  Engine::Ref<VornicGoldSideCatController> ladders_;
  std::optional<Engine::RoutineHandle> flashRoutine_;
};

}  // namespace Poker::VornicGold
