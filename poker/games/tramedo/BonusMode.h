#pragma once
// BonusMode: the pick screen of the pick-bonus game, one per scene, on a full-table object over the table.
//
// The sequence (LoadBonusScreen, started by the controller at the held change to WaitingForDeal):
//   banner (1.8 s) -> welcome with the pick count (1.5 s) -> the open board: 53 cards (the deck with its joker)
//   face up and dimmed with their amounts, waiting for a shuffle (the button, any press, or 10 s untouched) ->
//   the backs fly to the middle and out again (1.4 s + 1.4 s) and cover the shuffled board -> picking (each picked
//   back shows its card and pays its amount into the round's game-specific winnings) -> after the last pick every
//   card turns over (1 s) -> the picked total counts up onto the credits (any press finishes it) ->
//   congratulations with the total (2 s + 2 s) -> endBonusMode: the flags clear, the picks reset, SetWinLabel
//   (poker win + picks), RemoveBonusIndicator, and the controller continues the machine.
//
// Card amounts go by the card template's name and gameMode (the joker 4000; an ace, a 2-3-4 and any other card by
// the game type's tier); each back keeps its card's amount, so a pick is a field read.
//
// The board: places 0..44 are five rows of nine from topLeftCardStart, places 45..52 a sixth row of eight shifted
// by half a card. The open layout puts deck card b at place b; the shuffled layout draws each place's card from the
// shared generator without repeats (usedNumbers), so every card lies exactly once and --seed replays a board.
#include <array>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/round/WinningsInfo.h"

namespace Poker::Tramedo {

class CardBackCredits;
class TramedoGameStateController;

class BonusMode : public Engine::Behaviour {
 public:
  static constexpr int kCards = 53;
  static constexpr int NumDigits = 10;
  static constexpr float kShuffleAfterSeconds = 10;
  // The pick-card prompt's moves, in the screen's units: one row down per pick under it, back to the top row.
  static constexpr float kPromptTop = -73, kPromptStep = 111, kPromptBottom = -600;

  // ---- set in the scene
  Engine::Prefab bonusInitiatedBanner;
  Engine::Prefab bonusWelcomeScreen;  // its child "Number" marks where the pick count goes
  Engine::Prefab bonusMainScreen;     // "PickCardSprite", "ShuffleDeal" and the six labels (GetBonusScreenElements)
  Engine::Prefab bonusWonScreen;      // its child "Number" marks where the total goes
  GameType gameMode = GameType::Jacks;
  std::vector<Engine::Prefab> BonusSprites;  // 12 amount pictures, in GetArrayPosFromCredits' order
  Engine::Ref<Engine::GameObject> bonusDeck;  // carries the BonusDeck
  Engine::Prefab bonusCardBack;  // carries a CardBackCredits
  Engine::Ref<TramedoGameStateController> controller;
  Engine::AudioClip bonusIndicatorSound;
  std::array<Engine::AudioClip, 4> cardPickWin;         // joker, ace, two-three-four, other
  std::array<Engine::AudioClip, 3> shuffleAndDealAudio;  // shuffle start, to the middle, back out
  std::array<Engine::AudioClip, 2> rollUpAudio;          // count-up loop, count-up end
  Engine::AudioClip bonusLoopAudio, bonusEndAudio;
  std::vector<Engine::Prefab> OrangeNumberSprites;  // the digits 0 .. 9

  Engine::Vector2 cardSize{88, 102};
  Engine::Vector2 cardSpacing{10, 8};
  Engine::Vector3 topLeftCardStart{80, -130, 0};
  Engine::Vector3 cardCreditScale{0.05f, 0.05f, 1};
  Engine::Vector3 midScreen{110, 0, 0};
  float cardCreditY = 10;

  // ---- state
  static BonusMode* instance;
  static bool bonusAudioPlayed, bonusAudioRepeat;

  std::vector<int> usedNumbers;
  std::array<Engine::Ref<Engine::GameObject>, kCards> cardsOnScreen, cardBacksOnScreen, amountSpritesOnScreen;
  std::array<Engine::Vector3, kCards> cardPositions{};
  std::array<int, kCards> cardCredits{};
  Engine::Ref<Engine::GameObject> currentScreen;
  int totalPicks = 0;
  Engine::Ref<Engine::Button> shuffleDealButton;
  Engine::Ref<Engine::Image> pickCardSprite;
  Engine::Ref<Engine::Text> credits, wins, bet, bonusWin, bonusTotalWin, picks;
  int currentWin = 0;
  int lastPickWin = 0, totalPickWin = 0;
  bool dealYet = false, waitingForShuffle = false, rollingUpBonus = false;
  float fDuration = 0;
  std::vector<Engine::Ref<Engine::GameObject>> NumberSprites;

  Engine::Routine LoadBonusScreen();
  void Activate();
  void GetWinnings(const WinningsInfo& info);
  void ShuffleAndDeal();
  void Shuffle();
  Engine::Routine Deal();
  void DealToPositions(bool randomize);
  int GetRandomCardPosition();
  int GetCredits(const Engine::GameObject& card) const;
  // The picture of an amount; -1 for an amount without one.
  static int GetArrayPosFromCredits(int amount);
  void CardBackClicked(CardBackCredits& back);
  const Engine::AudioClip& GetAudioToPlay(const Engine::GameObject& card) const;
  void UpdatePicks(int change);
  void UpdateCounters();
  // Moves the pick-card prompt off the row when the pointer (screen pixels) lies on it.
  void CheckPickCardBanner(Engine::Vector2 pointer);
  Engine::Routine NoMorePicks();
  Engine::Routine RollUpWinnings();
  Engine::Routine LoadCongratsScreen();
  Engine::Routine CountTenAndShuffle();
  Engine::Routine BlinkPickCardSprite();
  void JamBonusWins();
  void endBonusMode();
  void GetBonusScreenElements();
  void SetButtonCallbacks();
  void ShowNumbers(int amount, float x, float y, float z);
  void DeleteNumbeSprites();
  void DeleteAllCardElements();
  void PlayAudioLoop(bool play, const Engine::AudioClip& clip);

  // The amount a card of that template name pays in a game of that type (the name carries the rank).
  static int CreditsFor(std::string_view cardName, GameType type);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  Engine::GameObject* MakeScreen(const Engine::Prefab& screen);
  static void Dim(Engine::GameObject* object);
  static void PlayClip(const Engine::AudioClip& clip);
  Engine::RoutineHandle blink_;
  Engine::Color promptColor_ = Engine::Color::white();
};

}  // namespace Poker::Tramedo
