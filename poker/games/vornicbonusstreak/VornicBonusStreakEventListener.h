#pragma once
// VornicBonusStreakEventListener: the bonus-streak game's controller. With the bonus bet on, a final result that
// the streak table lists for the paytable's family and the hand count starts a streak at that hand position: a
// list of two, three or five multipliers that apply, one a game, to that position's final win in the following
// games. A listed win while a streak still has multipliers to come raises all of them to 12 (the firework).
//
// Each hand has a queue of six positions: 0 is the multiplier of the game in play, 1..5 those of the next games.
// While the deal is held (0.1 s, VornicGameStateController) the queues shift one step with the bonus bet on and
// every hand is handed its position 0 through the dealer. The queues show as badges beside the hands (position 0
// large at the foot, the coming ones small above it), with a next-hand badge while a hand has multipliers to
// come and a max-bet badge while its streak waits for the bonus bet.
//
// Stored settings, in tracking play: "VornicBonus" + family + hands + hand index = "/a/b/c/d/e" (positions 1..5).
// Stored text is outside input: parts past the six a queue holds are ignored and a value outside 2..12 reads as
// no multiplier. The streak table is rebuilt whenever a paytable of another game type than the one it was built
// for is set, so every game type the chooser offers starts its own streaks.
//
// Lifecycle: start -> win indicators, queues of ones, the next-hand and max-bet badges (hidden); the base's
// listeners while enabled; every paytable set -> the base's (stored queues or a reset), the table, the see-pays;
// destroy -> SaveMultipliers(false).
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "poker/games/vornic/VornicEventListener.h"
#include "poker/games/vornicbonusstreak/VornicBonusStreakQueueText.h"
#include "poker/games/vornicbonusstreak/VornicBonusStreakTable.h"

namespace Poker::VornicBonusStreak {

class VornicBonusStreakEventListener : public Vornic::VornicEventListener {
 public:
  static constexpr int kQueueLength = VornicBonusStreakQueueText::kLength;
  static constexpr float multiplierSlideDuration = 0.4f;
  static constexpr float kFadeStep = 0.2f;
  static constexpr float kDestroyFadeStep = 0.1f;
  static constexpr float kFireworkSeconds = 2.2f;
  static constexpr float kDimmedAlpha = 0.5f;
  using Queue = std::array<int, kQueueLength>;
  using Layout = std::array<Engine::Vector2, kQueueLength>;

  VornicBonusStreakEventListener();

  // ---- set in the scene
  Engine::Prefab nextHandMultiplierBadge;
  Engine::Prefab maxBetBadge;
  std::vector<Engine::Sprite> activeMultiplierSprites;  // by value; an empty entry keeps the badge's look
  Engine::Ref<Engine::GameObject> betMaxPulseGraphic;
  Engine::Prefab fireworkExplosion;

  // ---- state
  std::vector<Engine::Ref<Engine::Image>> nextHandMultiplierBadgeInstances;
  std::vector<Engine::Ref<Engine::Image>> maxBetBadgeInstances;
  std::vector<Queue> multiplierQueue;
  VornicBonusStreakTable::Map initialMultiplierQueueDictionary;
  std::vector<std::array<Engine::Ref<Engine::GameObject>, kQueueLength>> activeMultipliers;
  Layout multiplierLocalPositions_3H, multiplierLocalScales_3H;
  Layout multiplierLocalPositions_5H, multiplierLocalScales_5H;
  Layout multiplierLocalPositions_10H, multiplierLocalScales_10H;
  int maxMultiplier = 12;
  bool multiQueueDictionaryPopulated = false;
  GameType populatedFor = GameType::None;  // the game type whose rows the table holds

  // ---- the base's virtual operations this game replaces
  void SetWinIndexDictionary() override;
  void SaveMultipliers(bool overrideTrainingMode) override;
  void GetSavedMultipliers() override;
  void ResetMultipliers() override;
  void OnPaytableSet(Paytable* paytable) override;
  void OnPlayModeChanged(PlayMode mode) override;
  void onBonusBetChanges(bool beEnabled) override;
  Engine::Routine continueDeal() override;
  void onFinalEvaluationReceived(HandResultType result) override;
  void displayNextHandMultipliers(int index, const std::optional<std::string>& key) override;

  // ---- the queues
  static std::string getKey(GameFamily gameFamily, int handCount, HandResultType result);
  bool QueueExistsAtIndex(int handIndex) const;
  void MaxOutMultipliersAtIndex(int handIndex);
  void AddNewMultiplierQueue(int handIndex, const std::string& key);
  void UpdateMultiplierQueues();
  void RemoveLastCurrentMultiplier(int handIndex);
  std::string getSaveKey(int handIndex) const;
  // The stored text of a queue: "/" and the value of positions 1..5.
  static std::string QueueText(const Queue& queue);
  // A queue from stored text: part i at position i; a part that is no whole number, or a value outside 2..12,
  // is no multiplier (1); parts past the sixth are ignored.
  static Queue ParseQueue(const std::string& text);
  // "2X, 4X, 8X" for the streak the category starts, "1X" without one.
  std::string getMultiplierQueueForSeePays(GameFamily gameFamily, int handCount, HandResultType result) const;
  void PopulateInitialMultiplierQueue();
  void HideHandIndicators();

  // ---- the badges
  Layout getMultiplierPositions(int handIndex) const;
  Layout getMultiplierScales() const;
  void CreateNextHandMultiplierBadges();
  void CreateMaxBetBadges();
  Engine::GameObject* CreateMultiplierInstance(int multiplier);
  void SlideMultiplierInstance(Engine::GameObject* badge, int targetPositionIndex, int handIndex);
  // The fades step once at start and then once a frame; a fade started on an image ends one running on it.
  void FadeInImage(Engine::Image* image, float increment, float targetAlpha);
  void FadeOutImage(Engine::Image* image, float increment, float targetAlpha);
  void FadeOutAndDestroyMultiplierInstance(Engine::GameObject* badge);
  void CreateFireworkAnimation(int index);
  Engine::Routine DestroyFireworkAnimation(Engine::Ref<Engine::GameObject> firework);

 protected:
  void Start() override;

 private:
  int HandCount() const { return static_cast<int>(Hands.size()); }
  bool HasQueue(int handIndex) const {
    return handIndex >= 0 && handIndex < static_cast<int>(multiplierQueue.size());
  }
  Engine::GameObject* HandObject(int handIndex) const;
  void PlaceBadge(int handIndex, int position, int value);
  std::vector<Engine::Ref<Engine::Image>> CreateBadges(const Engine::Prefab& prefab, Engine::Vector3 position);
  void StartFade(Engine::Image* image, float increment, float targetAlpha, bool in);
  Engine::Routine Fade(Engine::Ref<Engine::Image> image, const Engine::Image* key, float increment, float targetAlpha,
                       bool in);
  Engine::Routine FadeAndDestroy(Engine::Ref<Engine::GameObject> badge);
  static void Hide(Engine::Image* image);
  std::unordered_map<const Engine::Image*, Engine::RoutineHandle> fades_;
};

}  // namespace Poker::VornicBonusStreak
