#pragma once
// The hundred-hand side-four game's classes. At the top bet per hand (five coins and the side coin, a bet of 6)
// every played hand plays the side fours on the paytable's bonus rows.
//
//   Brondel100EvalManagerBehaviour  a natural four is always paid as the natural category, wherever the side rows
//                                   stand in the list.
//   Brondel100DealingSystem         the paced draw: each hand's draw waits for its result, and a side four of 2s
//                                   to 4s or of 5s to kings holds the next hand for the voice clip's length.
//   Brondel100_HandBettingSystem    the many-hand bet; the side rows are on exactly at the bet of 6.
//   Brondel100ListeningPost         badges on hand 0's completing cards; the voice per side result, or once at
//                                   the collect in turbo.
//   Brondel100GameStateController   the collect's voice in turbo, the all-held clip as the draw starts.
//   Brondel100WinIndicatorController the win list with its own slot table (the side fours share slot 0).
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/core/round/GameState.h"
#include "poker/core/round/GameStateController.h"
#include "poker/core/side/BrondelInfo.h"
#include "poker/games/morvane/Morvane_DealingSystem.h"
#include "poker/games/morvane/Morvane_HandBettingSystem.h"
#include "poker/games/morvane/Morvane_WinIndicatorController.h"

namespace Engine {
class AudioSource;
}

namespace Games::Poker::_MorvaneBrondel {

using ::Poker::HandResultType;

class Brondel100EvalManagerBehaviour : public ::Poker::EvalManagerBehaviour {
 public:
  void Evaluate(const ::Poker::EvaluationHand& H) override;
  using ::Poker::EvalManagerBehaviour::Evaluate;
  // The natural four a side category stands beside; Nothing for any other category.
  static HandResultType NaturalOf(HandResultType side);

 private:
  void Answer(const ::Poker::EvaluationHand& H, HandResultType result, const ::Poker::BrondelInfo& info, bool unbeatable);
};

class Brondel100DealingSystem : public Morvane::Morvane_DealingSystem {
 public:
  bool moveToNextHand = true;  // the draw may go on
  float BrondelManDelay = 1;   // seconds: the voice clip's length

  void OnAwake() override;
  void BeginDrawing() override;
  void UpdateDraw() override;
  void OnEnableComplete() override;
  void OnDisableComplete() override;
  void RoyalFlushDealt(HandResultType result) override;

  void onEvalReceived(HandResultType result);
  static bool IsBrondel(HandResultType result);
  void DelayMoveToNextHand();
};

class Brondel100_HandBettingSystem : public Morvane::Morvane_HandBettingSystem {
 public:
  bool IsBonusBetActive(int hand) override;
  using Morvane::Morvane_HandBettingSystem::IsBonusBetActive;
  void SelectHandsClicked() override;
  void BetPerHandClicked() override;
  void HandleStopLight();
};

class Brondel100ListeningPost : public Engine::Behaviour {
 public:
  static constexpr int kSideBet = 6;

  Engine::Ref<Engine::GameObject> dealingSystemObject;
  std::vector<Engine::Ref<::Poker::Hand>> Hands;
  int numberOfHands = 0;
  bool BrondelHandStatus = false;
  std::vector<Engine::Ref<Engine::GameObject>> BrondelCardBadges;
  int BrondelCardBadgeCounter = 0;
  Engine::Ref<Engine::GameObject> BrondelCardBadgePrefab;
  Engine::AudioClip Brondelclip, BrondelAllheldClip;
  Engine::Ref<Engine::AudioSource> BrondelAudioSource;
  bool BrondelManSilent = false;
  bool atLeastOneBrondelHand = false;

  void OnBetSet(int bet);
  void GameStateCheck(::Poker::GameState* state);
  void checkForBrondel(const ::Poker::BrondelInfo& info);
  void placeCardBadge(int hand, int c1, int c2);
  void hideCardBadges(int ignored = 0);
  void SilenceBrondelMan();
  bool AnyBrondelHands() const { return atLeastOneBrondelHand; }
  bool IsBrondelManSilent() const { return BrondelManSilent; }

 protected:
  void OnEnable() override;
  void OnDisable() override { Listen(false); }

 private:
  void Listen(bool add);
};

class Brondel100GameStateController : public ::Poker::GameStateController {
 public:
  static constexpr float kTurboVoiceHold = 2.3f, kAllHeldHold = 0.1f;

  Engine::Ref<Engine::GameObject> Hand0;
  Engine::Ref<Engine::GameObject> BrondelGameManager;
  Engine::AudioClip BrondelAllHeldClip;
  Engine::Ref<Engine::AudioSource> BrondelAudioSource;

  bool InterceptGameState(::Poker::GameStateType next) override;
  void ExitCustomState(float delay);

 protected:
  void Start() override;

 private:
  Brondel100ListeningPost* Post();
};

class Brondel100WinIndicatorController : public Morvane::Morvane_WinIndicatorController {
 public:
  void DealEvaluationReceived(HandResultType result) override;
  void EvaluationReceived(HandResultType result) override;
  int MapResultToIndex(HandResultType result) override { return GetBrondelIndicatorIndex(result); }
  static int GetBrondelIndicatorIndex(HandResultType result);

 private:
  int PayAtHandZerosStake(HandResultType result) const;
};

}  // namespace Games::Poker::_MorvaneBrondel
