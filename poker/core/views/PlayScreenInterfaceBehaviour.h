#pragma once
// PlayScreenInterfaceBehaviour: the controller of the poker table screen: the round controls (Deal, Draw, Jam,
// More Games, Pick, See Pays, Help, Volume, Speed, Turbo), the total-bet label, the credit and win meters and the
// roll-up of a round's win on both meters, at whose end the credits are committed. It sends the player's Deal and
// Draw to the round state machine and follows the machine's and the dealing system's messages to show, hide,
// enable and disable its controls. One per poker game scene; variants subclass it.
//
// The roll-up: RollUpWinnings (win, d) counts both meters up over d seconds of game time, one step per frame; when
// the time is up or Jam cleared RollingUp, the full win is shown, the credits are set to their value at the start
// plus the win (the state machine's SetCash, capped at 9,999,999) and RollUpFinished is sent once.
//
// Stored settings: "<game id>_GameSpeed" (speed level, default 1) and "AudioVolume" (0..3, default 2).
// Every control may be absent from the scene; absent ones are skipped.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "poker/core/views/CoreButtonState.h"
#include "poker/core/round/GameStateBehaviour.h"
#include "poker/core/round/WinningsInfo.h"

namespace Poker {

class Paytable;

class PlayScreenInterfaceBehaviour : public Engine::Behaviour {
 public:
  // Seven win places, one more than the machine this copies: the credit limit has seven digits, so no win is cut.
  static constexpr int kWinPlaces = 7;
  static constexpr int kCreditDigits = 7;
  static constexpr int kDefaultVolume = 2;
  static constexpr int kDefaultSpeed = 1;

  // ---- set in the scene
  int gameSize = 0;  // the older frame's widescreen 0, non-widescreen 1
  Engine::Ref<Engine::Button> buttonDeal, buttonDraw, buttonJam, buttonMoreGames, buttonPick, buttonSeePays,
      buttonHelp, buttonBigMoreGames, buttonVolume, buttonSpeed;
  Engine::Ref<CoreButtonState> buttonTurbo;
  std::vector<Engine::Ref<Engine::GameObject>> volumeGraphics;
  std::vector<Engine::Ref<Engine::GameObject>> speedGraphics;
  Engine::Ref<Engine::Text> betLabel, textWinLabel, textWin, textCredit, textGameOver;
  Engine::Ref<Engine::Image> winImage, creditsImage;
  std::array<Engine::Ref<Engine::Image>, 10> numberImages;
  bool PrefaceBetWithBetWord = true;
  bool ignoreDealButtonClick = false;
  bool useStoplight = true;
  bool UseSpritesForNumbers = true;
  float NonTurboSpeed = 0.03f;
  float winNumberShift = 0;
  float creditsNumberShift = 0;
  bool bCenterWinText = false;
  float bCenterX = 480;

  // ---- state
  int volumeLevel = kDefaultVolume;
  int speedLevel = kDefaultSpeed;
  std::vector<Engine::Ref<Engine::GameObject>> CreditsSprites;
  std::array<std::array<Engine::Ref<Engine::GameObject>, 10>, kWinPlaces> winMoneyImages;
  std::array<int, kWinPlaces> WinMoneyDigits{};
  bool trainingModeActive = false;
  bool pickScreenOpen = false;
  bool showGameOver = false;
  bool initialSpeedSet = false;
  bool bInitialized = false;
  bool DrawButtonState = false, DealButtonState = false, JamButtonState = false, SpeedButtonState = false,
       VolumeButtonState = false, MoreGamesButtonState = false, BigMoreGamesButtonState = false,
       HelpButtonState = false, SeePaysButtonState = false, PickButtonState = false;
  bool RollingUp = false;

  // ================================================================ virtual operations, in slot order
  virtual void SetupButtons();
  virtual void LayerJamButton();
  virtual void OnStart() {}
  virtual void CreateWinMoneySprites();
  virtual void HideWinMoneyLabel();
  virtual void Enable() {}
  virtual void Disable() {}
  virtual void HideGameOver(bool ignored) { (void)ignored, HideGameOver(); }
  virtual void HideGameOver();
  virtual void OnPaytableSet(Paytable* paytable);
  virtual void SetDealButtonEnabled(float ignored);
  virtual void SetDealButtonDisabled(float ignored);
  virtual void SetJamButtonEnabled(float ignored);
  virtual void SetJamButtonDisabled(float ignored);
  virtual void SetTotalBet(const std::string& text);
  virtual void EnablePickButton(float ignored);
  virtual void DisablePickButton(float ignored);
  virtual void EnableMoreGamesButtons(float ignored);
  virtual void DisableMoreGamesButtons(float ignored);
  virtual void DisableAllControls();
  virtual void StoreAllControls();
  virtual void RestoreAllControls();
  virtual void ShowWinMoneyLabel(int win);
  virtual void SetCash(int credits);
  virtual void EnableDealButton(float ignored);
  virtual void EnableDrawButton(float ignored);
  virtual void RollUpWinnings(const WinningsInfo& info);
  virtual void Jam();
  // Makes the count-up routine.
  virtual Engine::Routine RollUpWinnings(WinningsInfo info, bool ignored);
  virtual void ShowStartWin(int win) { (void)win; }
  virtual void ShowFinalWin(int win) { (void)win; }
  virtual void ShowWinnings(int win);
  virtual void HideWinnings(int ignored);
  virtual void BigMoreGames();
  virtual void MoreGames();
  virtual void ToggleTurbo();
  virtual void SetInitialSpeed();
  virtual void SetSpeed(bool playClick);
  virtual void Draw();
  virtual void ReallyDraw(float ignored);
  virtual void Deal();
  virtual void SeePays();
  virtual void PickButtonClicked();
  virtual void CardClicked() {}
  virtual void SetTrainingMode(bool on);
  // Whether the credits cover the deal Deal was pressed for: the whole bet it collects; a variant whose deals are
  // sometimes free answers true for those.
  virtual bool CanAffordDeal() const;

  // ================================================================ plain operations
  static PlayScreenInterfaceBehaviour* GetInstance();
  void Help();
  void VolumeButtonClicked();
  void PickScreenOpened(bool opened);
  // Outside the full app, or without a hold-advice light in the scene.
  bool ShouldSkipStoplight() const;
  int savedSpeedLevel() const;
  void SetSavedSpeedLevel(int level) const;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  virtual void Listen(bool add);

  // The screens with two speeds on the turbo button (the many-hand tables): speed index 1 with the button off,
  // turbo (no wait per card) with it on, kept as the stored speed level 1 or 3.
  static constexpr int kTwoSpeedNormal = 1;
  static constexpr int kTwoSpeedTurbo = 3;
  void SetInitialTwoSpeed();
  void ToggleTwoSpeedTurbo();

  // The win digits (kWinPlaces places of the ten digit images, hidden) cloned under `parent`: the win image's
  // own object in the base, a variant's parent of its choice.
  void MakeWinMoneySprites(Engine::GameObject* parent);
  void ShowNumberOnMeter(Engine::Text* text, int value);
  void ShowGraphics(const std::vector<Engine::Ref<Engine::GameObject>>& graphics, int level);
  void ShowWinDisplay(bool shown);
  // For a Deal enable put off until a show ends: the player may have dealt in the meantime (Bet Max deals by
  // itself), and a round in play keeps its Draw, so the put-off step checks this when it fires and lets it be.
  static bool RoundInPlay();
};

}  // namespace Poker
