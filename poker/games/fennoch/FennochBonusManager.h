#pragma once
// FennochBonusManager: the two animal banks of the animal-bank game (one component in the game scene, reached
// through GetInstance). While the bet is at its maximum the banks are armed: every dealt result of hand 0 adds
// points to a bank drawn at random, and at the start of every armed deal one bank may blow; its points are spread
// over the hands as win multipliers for that round (DealingSystem::SetHandMultiplier) and the bank restarts from
// the rule set's restart + the hand count + the reserve.
//
// Index of FennochBonusManager.cpp: lifecycle and bus; the deal hold and the blow; dealt results and adding
// points; set-up, arming and stored banks; animals; doors and bank graphics; counters; the multiplier win; card
// icons.
//
// The deal hold: FennochGameStateController holds every change to Dealing and calls InterceptDeal. Disarmed, or
// armed without a blow, the release routine lets the deal begin after 0.5 s; a blow takes at least 0.4 + 2.2 +
// 0.5 = 3.1 s plus any walking. The step-wise routines (release, blow, adding, counters, animations) run side by
// side and meet only through the walking flags and the waiting-for-dealt-result flags.
//
// Stored banks (tracked play only; training always plays fresh banks that are never stored): five keys per
// paytable family, "fennochMultiplierLeft_" / "Right_" / "Reserve_" (integers) and "fennochAnimalLeft_" /
// "Right_" (animal texts), each followed by the GameFamily name. Restored banks are clamped to 1..36 and the
// reserve to 0..36: an edited store cannot give a huge multiplier. A family without a rule set plays by F0SF1's.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "poker/core/cards/Card.h"
#include "poker/core/cards/HandResultType.h"
#include "poker/core/round/RoundEnd.h"
#include "poker/games/fennoch/FennochAnimal.h"
#include "poker/games/fennoch/FennochMultiplier.h"

namespace Poker {
class Paytable;
}

namespace Poker::Fennoch {

class FennochAudioManager;
class FennochGameStateController;

class FennochBonusManager : public Engine::Behaviour {
 public:
  using Animal = Fennoch::Animal;
  // The last animation request each side made.
  enum class AnimalAnimationState { walk, walkStatic, thinToFat, fatToFat, noise, explosion };
  // Animation requests (PlayAnimalAnimatorOnce).
  static constexpr int kStand = -1, kGrowFatter = 0, kGrow = 1, kNoise = 2, kWalk = 3, kExplode = 4;
  static constexpr float kReleaseSeconds = 0.5f;
  static constexpr float kBlowPauseSeconds = 0.4f;
  static constexpr float kBlowShowSeconds = 2.2f;
  static constexpr float kExplosionDelaySeconds = 0.5f;
  static constexpr float kWalkSpeed = 100;  // units per second, walking and growing
  static constexpr const char* kLeftKey = "fennochMultiplierLeft_";
  static constexpr const char* kRightKey = "fennochMultiplierRight_";
  static constexpr const char* kReserveKey = "fennochMultiplierReserve_";
  static constexpr const char* kAnimalLeftKey = "fennochAnimalLeft_";
  static constexpr const char* kAnimalRightKey = "fennochAnimalRight_";

  // ---- set in the scene
  Engine::Ref<FennochGameStateController> gameStateController;
  bool forceNextAnimalBonus = false;  // every blown bank takes the bonus restart (off in the shipped scene)
  std::array<Engine::Ref<Engine::GameObject>, kAnimalCount> animalTemplates;  // by Animal value
  std::vector<Engine::Ref<Engine::GameObject>> betMaxForBonusGraphics;
  std::array<Engine::Ref<Engine::GameObject>, 2> pigDoorGraphics;  // left, right
  std::vector<Engine::Ref<Engine::GameObject>> multiplierBankGraphics, multiplierBankGraphicsWood;
  std::array<Engine::Ref<Engine::GameObject>, 10> counterDigitTemplates;
  Engine::Ref<Engine::GameObject> panelTemplate;
  std::array<Engine::Ref<Engine::GameObject>, 11> multiplierWinTemplates;  // digits, then the "x" at 10
  Engine::Ref<Engine::GameObject> multiplierPanelLeft, multiplierPanelRight;
  Engine::Ref<Engine::GameObject> multiplierXLeft, multiplierXRight;
  std::vector<Engine::Vector3> handMultiplierPositions;  // in this object's space, one per hand
  Engine::Vector3 localContainerPositionTens{-11.8f, -5.9f, -1};
  Engine::Vector3 localContainerPositionUnits{17.1f, -5.9f, -1};
  Engine::Vector3 localContainerPositionX{45.1f, 0, -1};
  float localContainerDownPositionY = -38.4f;
  float localContainerUpPositionY = -5.9f;
  float animalRestY = -265.4f;  // the first vertical step; the rest places' height
  float leftAnimalX = 80, rightAnimalX = 747;
  Engine::Vector3 leftAnimalInitialScale{36, 36, 1}, rightAnimalInitialScale{-36, 36, 1};
  float animalScaleIncrement = 2;
  std::array<float, FennochMultiplier::kRows> animalYPositionIncrements{-265.4f, -263.7f, -260.9f, -259.2f, -256.06f,
                                                                        -253.3f,  -250.5f, -247.2f, -245.5f, -241.6f};
  float barnDoorLeftOpen = -519, barnDoorRightOpen = 519, barnDoorLeftClosed = -336, barnDoorRightClosed = 345;
  float barnDoorSpeed = 200;
  float delayBetweenMultiplierUpdate = 0.5f;
  float multiplierSlideSpeed = 5;  // units per frame
  float multiplierWinScale = 65;   // the digits and sign of a multiplier win
  Engine::Vector3 resultCardIconPosition{-33, -50, -40};
  Engine::Vector3 resultCardIconScale{12, 12, 1};

  // ---- rules (state)
  Animal animalLeft = Animal::cow, animalRight = Animal::cow;
  int multiplierLeft = 0, multiplierRight = 0, multiplierReserve = 0;
  std::vector<int> handMultipliers;
  bool bonusActive = false;
  bool isLowPair = false;
  int lowPairValue = 0;
  bool leftAnimalWalking = false, rightAnimalWalking = false;
  bool leftAnimalWaitingForDealEval = false, rightAnimalWaitingForDealEval = false;
  int numberOfHands = 0;
  std::optional<FennochMultiplier> currentMultiplier;
  std::array<bool, 5> resultCards{};
  int grownAnimal = 0;  // -1 left, +1 right, 0 none
  bool animalIsWalking = false;
  // ---- set-up (state)
  bool bonusSetUp = false;
  std::string lastPaytableSuffix, currentPaytableSuffix;
  Engine::Ref<FennochAudioManager> audioManager;
  int paytableFamily = 0;
  std::map<int, FennochMultiplier> multipliers;
  bool isTrackingMode = false;
  bool scaleUpAnimalsOnSpawn = false;
  // ---- presentation (state)
  std::array<float, FennochMultiplier::kRows> animalScaleIncrements{};
  Engine::Vector3 leftAnimalPosition, rightAnimalPosition;
  Engine::Ref<Engine::Animator> leftAnimalAnimator, rightAnimalAnimator;
  Engine::Ref<Engine::GameObject> leftAnimalInstance, rightAnimalInstance;
  std::vector<Engine::Ref<Engine::GameObject>> multiplierObjectsLeft, multiplierObjectsRight;
  std::array<Engine::Ref<Engine::GameObject>, 2> multiplierPanelsLeft, multiplierPanelsRight;  // units, tens
  AnimalAnimationState leftLastAnimalAnimationState = AnimalAnimationState::noise;
  AnimalAnimationState rightLastAnimalAnimationState = AnimalAnimationState::noise;
  Engine::Ref<Engine::GameObject> leftMultiplierWin, rightMultiplierWin;
  std::vector<Engine::Ref<Engine::GameObject>> leftMultipliersSplit, rightMultipliersSplit, splitHandMultipliers;
  std::vector<Engine::Ref<Engine::GameObject>> resultCardIcons;
  bool lastBlowWasBonus = false;

  static FennochBonusManager* GetInstance();

  // ---- the deal hold and the bank rules
  void InterceptDeal();
  void SetMultiplierDistribution();
  Engine::Routine ContinueDeal();
  Engine::Routine BlowBank(bool isLeft);
  void DistributeMultiplierAcrossHands(int multiplierTotal);
  void ZeroHandMultipliers();
  void OnAltDealReceived(HandResultType result);
  Engine::Routine AddToMultiplierCounter(bool addToLeft, int amountToAdd);
  bool isBonusActive() const { return bonusActive; }
  bool canChangeGameMode() const { return !animalIsWalking; }
  bool CheckIfMultiplierWillDistribute(int multiplier) const;
  int GetIncrementIndex(int multiplier) const;
  static bool IsTotalBiggerThanMax(int totalMultiplier) { return totalMultiplier > FennochMultiplier::kMaximumBank; }
  void SetResultCards(const std::array<bool, 5>& newResultCards) { resultCards = newResultCards; }
  // The pair finders on hand 0's five cards (rank codes: two 0 .. ace 12), in card order.
  bool FindLowPair(const std::array<std::optional<Card>, 5>& cards);
  bool FindJacksOrBetter(const std::array<std::optional<Card>, 5>& cards);
  bool FindJacksOrBetterWithDeuces(const std::array<std::optional<Card>, 5>& cards);
  bool FindTwoPairs(const std::array<std::optional<Card>, 5>& cards);
  // The rule set in use: the current one, or F0SF1's.
  const FennochMultiplier& Rules() const;

  // ---- set-up, arming, play modes and stored banks
  void OnPaytableSet(Paytable* paytable);
  void OnPlayModeChanged(bool tracking);
  void SetBetMax(bool isBetMax);
  void SaveMultipliers(bool overrideTrainingReturn);
  bool GetSavedMultipliers();
  void ResetMultipliers();
  void SetupBonusRound();
  void SetMultiplierDictionary();
  static std::string GetPrefKeyForAnimal(Animal animal) { return AnimalPrefString(animal); }
  static Animal GetAnimalFromPrefString(const std::string& key) { return AnimalFromPrefString(key); }
  std::string GetCurrentPaytableSuffix() const;
  static Animal DrawStartAnimal();

  // ---- animals
  void PlayAnimalAnimatorOnce(bool isLeft, int state, float delay, bool playSound, bool overrideCurrentAnimationState);
  void PlayAnimatorSound(bool isLeft, int state);
  void IncrementAnimalScale(bool isLeft, bool doAnimate, bool delayScaling);
  Engine::Routine DelayAndIncrementAnimalScale(bool isLeft, bool doAnimate, float delay);
  void SetScaleInstantly();
  void FlipRightAnimal();
  void SetAnimalScaleIncrements();
  Engine::GameObject* SpawnAnimalInstance(Animal animalType);
  Engine::Routine WalkAnimalToCenter(Engine::Ref<Engine::GameObject> animal, float xTarget, bool isLeft,
                                     bool playSoundAfter);
  // The size step of a side: its row's width and height.
  float StepSize(int bank) const;
  float StepHeight(int bank) const;

  // ---- barn doors and bank graphics
  void SetBetMaxForBonusGraphics();
  void SetMultiplierBankGraphicsColour(bool isBonus);
  Engine::Routine OpenBarnDoors();
  Engine::Routine CloseBarnDoors();

  // ---- counters
  void CreateMultiplierPanels();
  void VisualiseMultipliersInContainer(bool doLeft, bool doRight, bool resettingMultipliers, bool playRegisterSounds);
  void UpdateMultipliersLeft(bool isResettingMultiplier, bool onlyDrop, bool onlyRaise, bool playRegisterSounds);
  void UpdateMultipliersRight(bool isResettingMultiplier, bool onlyDrop, bool onlyRaise, bool playRegisterSounds);
  Engine::Routine UpdateMultipliers(bool isLeft, bool isResettingMultiplier, bool onlyDrop, bool onlyRaise,
                                    bool playRegisterSounds);
  Engine::Routine SlideInMultiplier(Engine::Ref<Engine::GameObject> multi, Engine::Ref<Engine::GameObject> multiPanel);
  Engine::Routine SlideOutMultiplier(Engine::Ref<Engine::GameObject> multi, Engine::Ref<Engine::GameObject> multiPanel);
  static std::vector<int> ConvertToArrayOfDigits(int value);
  static int DetermineDigitCount(int x);

  // ---- the multiplier win
  Engine::Routine CreateMultiplierWin(bool isLeft, int winMultiplier);
  // "Winning Multiplier": one digit at x -30 and the sign at 30; two digits at -65 and 0 and the sign at 65.
  Engine::GameObject* SpawnMultiplierWinInstance(int multiplier);
  void SplitOutMultipliers(bool isLeft);
  Engine::Routine MoveSplitMultisToHandPosition(bool isLeft);
  void DestroySplitMultipliers();

  // ---- card icons
  void CreateResultCardIcons();
  Engine::Routine FlashResultCardIcons();
  void RemoveSmallAnimalIcons(float ignored);
  void DestroyAndClearResultCardIcons();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Listen(bool add);
  FennochAudioManager* Audio();
  Animal& AnimalOf(bool isLeft) { return isLeft ? animalLeft : animalRight; }
  int& BankOf(bool isLeft) { return isLeft ? multiplierLeft : multiplierRight; }
  bool& WalkingOf(bool isLeft) { return isLeft ? leftAnimalWalking : rightAnimalWalking; }
  AnimalAnimationState& LastStateOf(bool isLeft) { return isLeft ? leftLastAnimalAnimationState : rightLastAnimalAnimationState; }
  Engine::Ref<Engine::GameObject>& InstanceOf(bool isLeft) { return isLeft ? leftAnimalInstance : rightAnimalInstance; }
  Engine::Ref<Engine::Animator>& AnimatorOf(bool isLeft) { return isLeft ? leftAnimalAnimator : rightAnimalAnimator; }
  bool AnyAnimalWalking() const { return leftAnimalWalking || rightAnimalWalking; }
  // Shows each waiting side's counter again (reset form, raise only, with register sounds) and clears its flag.
  void ShowWaitingCounters();
  // A deal evaluated Nothing: marks and shows the cards that score, or the waiting counters when none do; whether
  // the deal adds points (how many is FennochMultiplier::DealtPoints).
  bool ShowNothingsCards(bool deuces, const std::array<std::optional<Card>, 5>& cards);
  void PlaceAnimal(bool isLeft, Animal animal, float outside, float walkDelay, bool soundAfter);
  Engine::Routine PlayAnimalAnimatorLater(bool isLeft, int state, float delay, bool playSound, bool override);
  Engine::Routine MoveAnimalToStep(bool isLeft, bool delayScaling);
  Engine::Routine ExplodeThenShrink(bool isLeft);
  Engine::Routine PlaySoundLater(bool isLeft, int state, float delay);
  Engine::Routine NoiseBothLater(float delay);
  Engine::Routine RemoveNextFrame(Engine::Ref<Engine::GameObject> object);
  Engine::Routine MoveDoors(bool open);
  void ReplaceAnimal(bool isLeft);
  void RemoveAnimalPictures();

  Engine::RoutineHandle doorRoutine_{};
  Engine::RoutineHandle flashRoutine_{};
  Engine::EventHandle playModeHandle_{};
  RoundEnd roundEnd_;
};

}  // namespace Poker::Fennoch
