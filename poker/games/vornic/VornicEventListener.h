#pragma once
// VornicEventListener: the next-hand multiplier game's controller. With the bonus bet on, each hand's final result
// earns a multiplier from the multiplier table (by game type, hand count and pay category); it waits beside that
// hand under a next-hand label and applies to the same hand position at the next deal, where the dealing system
// multiplies the hand's pay by it. The controller holds one pending multiplier per position, moves it into place
// while the deal is held (VornicGameStateController holds every change into Dealing; continueDeal releases it
// 0.1 s later), keeps the pending multipliers in the stored settings between visits in tracking play, and switches
// the bonus-bet logo.
//
// It is the base of the later multiplier controllers (the bonus-streak one among them): they override the virtual
// operations below, call several as base operations and read the fields.
//
// Lifecycle: start -> SetWinIndexDictionary, SetMultiplierDictionary, the betting system and the hand views taken;
// enable/disable -> the nine listeners (FinalEvaluationReceived, EvaluationsBegin, BonusBetChanges,
// SelectWinIndicator, HandActivated, HandDeactivated, OnPaytableSet, the frame's OnPlayModeChanged, the round's
// OnPaytableWillChange) added and removed; destroy -> SaveMultipliers(false).
//
// Stored settings: "Vornic" + family name + hand count + position (VornicF7SF052) = a pending multiplier above 1;
// a load writes 1 back, so a stored multiplier is shown once. A stored value the game cannot award (a damaged or
// edited store) reads as 1 (CanAwardMultiplier).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "poker/core/cards/GameFamily.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/cards/HandResultType.h"
#include "poker/core/round/RoundEnd.h"
#include "poker/core/views/HandResultInfo.h"
#include "shell/frame/GameUIController.h"

namespace Poker {
class BettingSystem;
class HandInterfaceBehaviour;
class Paytable;
}  // namespace Poker

namespace Poker::Vornic {

class VornicGameStateController;

class VornicEventListener : public Engine::Behaviour {
 public:
  using PlayMode = Common::Mother::Universal::Game::GameUIController::PlayMode;
  static constexpr int kPositions = 10;  // hand positions the arrays have room for
  static constexpr int kHighestMultiplier = 12;
  static constexpr float kDealHoldSeconds = 0.1f;
  static constexpr float kMoveSeconds = 1.0f;
  static constexpr Engine::Color kActiveColour{1, 1, 1, 1};
  static constexpr Engine::Color kInactiveColour{0.5f, 0.5f, 0.5f, 1};

  // ---- set in the scene
  Engine::Ref<VornicGameStateController> GSController;
  Engine::Prefab nextHandMultiplierIndicator;
  std::vector<Engine::Prefab> multiplierPrefabs;  // the graphic of multiplier m at entry m (2 .. 12)
  Engine::AudioClip multiplierClip1, multiplierClip2, multiplierClip3;  // moves of 2-4, 5-9, 10 and up
  Engine::Ref<Engine::AudioSource> Source;  // not used by this class
  Engine::Ref<Engine::GameObject> activeLogo, inactiveLogo;  // each with an animator ("LogoActive", "LogoInactive")
  // Local places and scales inside a hand view, one set per hand count (10, 5, any other: 3).
  Engine::Vector3 nextLabel3HPos{-166, 48, -10}, multiUpper3HPos{-100, 48, -10}, multiLower3HPos{-100, -44, -10};
  Engine::Vector3 nextLabelScale3H{88, 88, 1}, multiScaleDown3H{88, 88, 1}, multiScaleUp3H{110, 110, 1};
  Engine::Vector3 nextLabel5HPos{-166, 48, -10}, multiUpper5HPos{-100, 48, -10}, multiLower5HPos{-100, -44, -10};
  Engine::Vector3 nextLabelScale5H{88, 88, 1}, multiScaleDown5H{88, 88, 1}, multiScaleUp5H{110, 110, 1};
  Engine::Vector3 nextLabel10HPos{-166, 48, -10}, multiUpper10HPos{-100, 48, -10}, multiLower10HPos{-100, -44, -10};
  Engine::Vector3 nextLabelScale10H{88, 88, 1}, multiScaleDown10H{88, 88, 1}, multiScaleUp10H{110, 110, 1};

  // ---- state
  std::vector<Engine::Ref<HandInterfaceBehaviour>> Hands;  // the view of every hand, in hand order
  int32_t currentHandIndex = 0;                            // the position whose final result arrives next
  std::unordered_map<std::string, int32_t> multiplierDictionary;
  std::array<int32_t, kPositions> multipliers{};  // pending per position; 1 (or 0 before a paytable) means none
  std::array<Engine::Ref<Engine::GameObject>, kPositions> multiplierSpritesCurrent;
  std::array<Engine::Ref<Engine::GameObject>, kPositions> multiplierSpritesNext;
  std::array<Engine::Ref<Engine::GameObject>, kPositions> multiplierSpriteLabel;
  std::unordered_map<std::string, int32_t> winIndexDictionary;
  Engine::Ref<BettingSystem> bettingSystem;
  GameFamily family = GameFamily::F0SF0;
  int32_t hands = 0;  // hands available when the paytable was set: the bound of reset, save and load
  bool isFirstPaytable = true;

  // ================================================================ virtual operations, in slot order
  virtual std::string SaveKey() const { return "Vornic"; }
  virtual void SetWinIndexDictionary();
  // (3: the start step, Start)
  virtual void SaveMultipliers(bool overrideTrainingMode);
  virtual void GetSavedMultipliers();
  virtual void ResetMultipliers();
  virtual void OnPaytableSet(Paytable* paytable);
  // (8, 9: the enable and disable steps, OnEnable and OnDisable)
  virtual void OnPlayModeChanged(PlayMode mode);
  virtual void SelectWinIndicator(const HandResultInfo& info);
  virtual void onBonusBetChanges(bool enabled);
  virtual void onDealIntercepted();
  virtual Engine::Routine continueDeal();
  virtual void onFinalEvaluationReceived(HandResultType result);
  virtual Engine::Vector3 GetMultScale(int handCount);
  virtual bool ResultCanActivateMultiplier(HandResultType result) { return (void)result, true; }
  // Shows position index's pending multiplier: the table's value for key, or without a key the value it holds.
  virtual void displayNextHandMultipliers(int index, const std::optional<std::string>& key);
  // Whether a stored multiplier is one this game awards at its game type and hand count (and has a graphic for);
  // games that award other values widen it.
  virtual bool CanAwardMultiplier(int multiplier);

  // ================================================================ plain operations
  // The table keys: game type name + count (left out below 1) + category name [+ family name].
  static std::string getKey(GameType gameType, int handCount, HandResultType handType);
  static std::string getKey(GameType gameType, int handCount, HandResultType handType, GameFamily gameFamily);
  void SetMultiplierDictionary();
  // The table's multiplier, 1 without a row; the family-keyed game types take the active paytable's family.
  int getMultiplier(GameType gameType, int handCount, HandResultType handType);
  // The same read off the table itself for a paytable of that family, with no listener.
  static int TableMultiplier(GameType gameType, GameFamily family, int handCount, HandResultType handType);
  // The animation frame of a multiplier graphic: 2..5 -> 0..3, 7, 8 -> 4, 5, 10..12 -> 6..8, any other 9.
  static int getFrameIndex(int mult);
  void onEvaluationsBegin(bool ignored);
  void onHandActivated(int handIndex);
  void onHandDeactivated(int handIndex);
  void UpdateMultiplierSpriteColours(int handIndex, Engine::Color colour);
  void dealMultipliers();
  void OnPaytableWillChange(Paytable* paytable);
  // The stored-settings key of a hand position under the recorded family and hand count.
  std::string StoredKey(int position) const;
  // The current standard game type (None without a paytable).
  static GameType ActiveGameType();

 protected:
  void Start() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }
  // The services it asks about the play mode may be gone by now (the scene outlives them at shutdown); they then
  // answer as a scene without a frame, and nothing is stored.
  void OnDestroy() override { SaveMultipliers(false); }

  // The layout set of a hand count: 10, 5, or the 3-hand set for any other count.
  struct LayoutSet {
    Engine::Vector3 labelPos, upperPos, lowerPos, labelScale, downScale, upScale;
  };
  LayoutSet LayoutFor(int handCount) const;
  // A copy of the template under hand view `index` at a local place and scale; nullptr without a view or build.
  Engine::GameObject* PlaceUnderHand(const Engine::Prefab& prefab, int index, Engine::Vector3 position,
                                     Engine::Vector3 scale);
  static void ClearSlot(Engine::Ref<Engine::GameObject>& slot);
  // Whether position i is inside the arrays and has a view.
  bool HasPosition(int index) const;

 private:
  void Listen(bool add);
  Engine::EventHandle playModeHandle_;
  Engine::EventHandle paytableWillChangeHandle_;
  RoundEnd roundEnd_;
};

// Tints a multiplier graphic: its image and its texts take the colour (white shows the graphic as drawn).
void SetSpriteColour(Engine::GameObject* graphic, Engine::Color colour);

}  // namespace Poker::Vornic
