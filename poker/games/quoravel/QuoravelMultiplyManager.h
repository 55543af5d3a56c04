#pragma once
// QuoravelMultiplyManager: the streak boxes. A row of three boxes stands above the hands and one box below it. At
// every deal a new box slides in from the left, the row moves one place right and the rightmost box drops into the
// bottom slot (1.65 s in all); the bottom box's value multiplies every hand's final win. With the bonus bet on, the
// dealt result (or, paying nothing, its pair class) adds a row of three increments from the active paytable's
// increment table to the three boxes of the row, so a box collects from up to three deals before it drops.
//
// Order within a round: dealing begins -> every hand's multiplier back to 1, the sequence starts -> the dealt result
// arrives (a dealt royal is paid with the dropping box at once) -> the sequence ends (Finished) and the increments
// are added -> the draw (hand views and Draw wait for Finished) -> each final result sets the bottom box's value
// on every hand before that hand's win is computed.
//
// Stored settings, tracking play only: "<family>_<top box index>" -> that box's value; never the bottom box. A
// stored value other than 1 to 6 or 10 is ignored (the box keeps its reset value).
//
// Lifecycle: wake -> positions from the placeholders; start -> three top boxes of 1 and a bottom box of 0;
// enable/disable -> the six handlers.
#include <array>
#include <map>
#include <string>

#include "engine/anim/Ease.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "poker/core/cards/HandResultType.h"
#include "poker/games/quoravel/QuoravelPayPayTableMultiplier.h"
#include "shell/frame/GameUIController.h"

namespace Poker {
class GameState;
class Paytable;
}  // namespace Poker

namespace Poker::Quoravel {

class QuoravelMultiplyBox;

class QuoravelMultiplyManager : public Engine::Behaviour {
 public:
  using PlayMode = Common::Mother::Universal::Game::GameUIController::PlayMode;
  // The pair class of a dealt hand that pays nothing.
  using ExtendedHandResultType = QuoravelPairClass;
  enum class AnimationState { SpawnBox = 0, InitialBump = 1, MoveTopBoxes = 2, DropMultiplierBox = 3, CleanUp = 4, Finished = 5 };

  static constexpr float kSpawnSeconds = 0.25f, kBumpSeconds = 0.4f, kMoveSeconds = 0.5f, kDropSeconds = 0.5f;

  // ---- set in the scene
  Engine::Prefab multiplierBox;  // carries QuoravelMultiplyBox
  Engine::Ref<Engine::GameObject> spawnPoint;
  std::array<Engine::Ref<Engine::GameObject>, 3> placeholderTop;
  Engine::Ref<Engine::GameObject> placeholderBottom;
  Engine::Ref<Engine::GameObject> topMask;

  // ---- state
  std::array<Engine::Ref<QuoravelMultiplyBox>, 3> topBoxes;  // 0 newest (left), 2 next to drop (right)
  Engine::Ref<QuoravelMultiplyBox> bottomBox;
  Engine::Ref<QuoravelMultiplyBox> spawnBox;
  HandResultType handResult = HandResultType::Nothing;
  std::map<int, int> twoPairCount;
  Engine::Ref<QuoravelPayPayTableMultiplier> multiplierTable;
  std::string family;
  Engine::Vector3 spawnPosition{}, bottomPosition{};
  std::array<Engine::Vector3, 3> topBoxPositions{};
  float distanceBetweenBoxes = 0;
  Engine::Vector3 moveByAmount{}, topDropPosition{}, initialSpawnMovePosition{};
  AnimationState currentAnimation = AnimationState::SpawnBox;

  static QuoravelMultiplyManager* Instance();

  void GameStateChanges(GameState* state);
  void DealEvaluationsReceived(HandResultType result);
  void FinalEvaluationReceived(HandResultType result);
  void UpdateBetPreviews(float ignored);
  void OnPaytableSet(Paytable* paytable);
  void OnPlayModeChanged(PlayMode mode);
  void SpawnBox();
  void AnimateMultiplier();
  void AssignBoxMultipliers(HandResultType result);
  ExtendedHandResultType EvaluateExtendedType();
  bool CheckForTwoPair();
  void AddToBoxMultiplier(const std::array<int32_t, 3>& increments);
  void ResetBoxMultipliers();
  void GetSavedMultipliers();
  void SaveBoxMultipliers(bool overrideTrainingMode);

  bool IsFinished() const { return currentAnimation == AnimationState::Finished; }
  // The stored key of top box i for the active family.
  std::string StoredKey(int box) const;
  // The values of the row (left to right) and of the bottom box; 0 for a box that is gone.
  int TopValue(int box) const;
  int BottomValue() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }
  void OnDestroy() override;

 private:
  void Listen(bool add);
  QuoravelMultiplyBox* MakeBox(const Engine::Vector3& at, int value);
  static bool BonusBetActive();
  static void SetEveryHandMultiplier(int multiplier);
  // One move of the sequence: a tween (its end continuing the sequence when `next`), or, landing at once, the box
  // put at its end and the next step marked.
  void Step(Engine::GameObject* object, const Engine::Vector3& end, float seconds, Engine::Ease ease, bool next);

  bool sequenceRunning_ = false;
  bool instant_ = false;
  bool pendingStep_ = false;

  Engine::EventHandle playModeHandle_;
};

}  // namespace Poker::Quoravel
