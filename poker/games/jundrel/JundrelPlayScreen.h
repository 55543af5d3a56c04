#pragma once
// JundrelPlayScreen: the bonus-hands game's table screen, with the bonus screen above the table. The bonus screen
// holds the bonus hands and slides down over the table (1.0 s) to show them and back up again, by the player's
// tap or by the round (while the bonus hands draw, and for 3 s after an instant draw or a dealt royal). While it
// is down the table's controls are locked; the Deal, Draw and Jam states the round asks for meanwhile are
// remembered and applied when it comes up. A tap anywhere (not while the bonus hands draw) sends it up again.
//
// The bonus animations are the transformer, glow-ball and background-line pieces of the top screen, each shown
// while the bonus runs; the top screen's label reads the bonus hands' total win.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Poker::Jundrel {

class JundrelDealingSystem;

class JundrelPlayScreen : public PlayScreenInterfaceBehaviour {
 public:
  static constexpr float kSlideSeconds = 1.0f;
  static constexpr float kTapRest = 0.2f;

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> bonusScreenContainer;
  Engine::Ref<Engine::GameObject> lookUpObject;
  Engine::Ref<Engine::Button> bonusScreenButton, clickToReturnMessage, clickToViewBonusMessage;
  Engine::Ref<Engine::Button> betNag;
  Engine::Ref<Engine::Text> topScreenWinLabel;
  // The bonus animations: each piece shows while the bonus runs ("TransformerIn", "Glowball", "BG") and hides
  // again at its end.
  std::vector<Engine::Ref<Engine::GameObject>> transformerAnimators, glowballAnimators, bgLinesAnimators;
  Engine::Ref<Engine::GameObject> machineHighlight;
  float bonusScreenTopPosY = 150, bonusScreenBottomPosY = -647;
  float highlightTopPosY = -29.6f, highlightBottomPosY = -98.8f;

  // ---- state
  Engine::Ref<Engine::Button> lookUpButton;
  float bonusContainerX = 0;
  bool bonusScreenIsDown = false;
  bool bonusScreenRevealed = false;
  bool bonusScreenIsTempSliding = false;
  bool checkingForBonusClicks = false;
  bool transformersActive = false;
  bool drawJammed = false;
  bool waitingForSlideDownAndUp = false;
  Engine::Ref<JundrelDealingSystem> dealingSystem;

  static JundrelPlayScreen* GetInstance();

  void SlideBonusScreen(bool forceDown, bool forceUp);
  void BonusScreenButtonClicked();
  void BonusScreenSlideComplete();
  Engine::Routine CheckForBonusScreenClicks();
  Engine::Routine ShowBonusScreenForTime(float seconds);
  Engine::Routine YieldAndSlideBonusScreen(bool forceDown, bool forceUp, float delay);
  Engine::Routine WaitAndRaiseBonusScreen();
  Engine::Routine WaitForTempSlideAndSetJamEnabled();
  Engine::Routine WaitForBonusRoundAndSetJam();
  // The routines above as this screen's own (they end with it).
  void StartShowBonusScreenForTime(float seconds) { StartRoutine(ShowBonusScreenForTime(seconds)); }
  void StartYieldAndSlideBonusScreen(bool down, bool up, float delay) {
    StartRoutine(YieldAndSlideBonusScreen(down, up, delay));
  }
  void ActivateBonusAnimations();
  void DeactivateBonusAnimations();
  void ActivateLookUpBanner();
  void DeactivateLookUpBanner();
  void SetTopScreenWinLabel(int amount);
  void ClearTopScreenWinLabel();
  void SetClickToViewMessage();
  void HideBetNag();
  void RevealBetNag();
  void SetBetMax(bool on);
  bool AllCardsHeld() const;
  bool IsBonusScreenRevealed() const { return bonusScreenRevealed; }
  bool IsBonusScreenDown() const { return bonusScreenIsDown; }
  bool IsBonusScreenTempSliding() const { return bonusScreenIsTempSliding; }
  bool isWaitingForSlideDownUp() const { return waitingForSlideDownAndUp; }
  bool IsWatchingTaps() const { return watching_; }

  void OnStart() override;
  void OnPaytableSet(Paytable* paytable) override;
  void SetDealButtonEnabled(float ignored) override;
  void SetDealButtonDisabled(float ignored) override;
  void SetJamButtonEnabled(float ignored) override;
  void SetJamButtonDisabled(float ignored) override;
  void SetTotalBet(const std::string& text) override;
  void EnableDealButton(float ignored) override;
  void EnableDrawButton(float ignored) override;
  void ShowFinalWin(int win) override;
  void Draw() override;
  void ReallyDraw(float ignored) override;
  void Deal() override;

 private:
  JundrelDealingSystem* Dealer();
  void LockControls();
  void Tween(float containerY, float highlightY);
  bool watching_ = false;
};

// Detaches its object from its parent 0.1 s after it is made, keeping its place on screen.
class JundrelUnparentCamera : public Engine::Behaviour {
 public:
  void Unparent();

 protected:
  void Awake() override;
};

}  // namespace Poker::Jundrel
