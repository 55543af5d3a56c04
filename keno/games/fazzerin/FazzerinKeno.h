#pragma once
// Keno with a bought three-ball draw (Game::FazzerinKeno): a draw that caught some but not all of the spots ends
// in an offer of three more balls for a second bet equal to the round's bet. Bought, the three balls are revealed
// one by one and their catch joins the draw's; the round then pays once, at the round's bet, for the total catch
// (the second bet buys balls, not a higher pay). A banner splits the win into the first win and the bonus win.
// The offer is refused when the credits cannot cover the second bet.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "keno/display/KenoAudio.h"
#include "keno/display/KenoBoard.h"
#include "keno/display/KenoBoardValue.h"
#include "keno/display/KenoChosenValue.h"
#include "keno/display/KenoDrawAnimation.h"
#include "keno/display/KenoPaytableBoard.h"
#include "keno/core/KenoGame.h"
#include "keno/core/KenoGameState.h"
#include "keno/core/KenoPaytable.h"
#include "keno/ui/KenoPlayBar.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Keno::Fazzerin {

inline constexpr int kBoughtBalls = 3;
inline constexpr float kOfferDelay = 1.785f;  // the bonus-start clip plays out before the offer shows
// Every ball runs the whole path in the same time, whatever the game speed, then takes half a second to its
// slot; the last one completes the draw half a second after it lands.
inline constexpr float kPathSeconds = 1.25f;
inline constexpr float kSlotSeconds = 0.5f;
inline constexpr float kNotifyDelay = 0.5f;

class FazzerinKenoGame : public KenoGame {
 public:
  static FazzerinKenoGame* GetInstance();

  int baseGameWin = 0;

  // The record's round payout when there is a record, else the field; writing sets both.
  int BaseGameWin() const;
  void SetBaseGameWin(int value);

  // No offer without a catch, at ten spots below 3 caught, at six to nine spots with 1 caught, nor with every
  // spot caught; otherwise there is one.
  static bool ShouldTriggerFazzerin(const KenoPaytable* table, int picks, int hits);
  // With an offer the draw waits for the player's answer in Draw; without one the round collects.
  void DrawAnimationsComplete() override;
  virtual void TriggerFazzerin();
  virtual void CallEnableBonusAnimator();
  // Buys the three balls; false (and nothing taken) when the credits are below the second bet.
  virtual bool StartFazzerin();
  virtual void CancelFazzerin();
};

// A drawn ball that runs the draw's waypoint path (a smooth curve through its points) before it goes to its slot;
// the draw's last ball carries the call that completes the draw.
class FazzerinKenoChosenValue : public KenoChosenValue {
 public:
  std::function<void()> completeCallback;

  // The number, then the path in kPathSeconds (the duration is the slot move's in other games: unused here).
  void Init(int number, Engine::Vector2 target, float duration) override;
  void NotifyOnComplete(std::function<void()> callback) { completeCallback = std::move(callback); }
  // The path is run: to the slot, and the complete call kNotifyDelay later.
  void MoveComplete(Engine::Vector2 target);
  void Notify();
};

class FazzerinKenoDrawAnimation : public KenoDrawAnimation {
 public:
  static FazzerinKenoDrawAnimation* GetInstance();

  // ---- set in the scene
  std::vector<Engine::Ref<Engine::GameObject>> pathWaypoints;  // the first one is the launch point
  Engine::Ref<Engine::GameObject> drawParent;
  std::vector<Engine::Ref<Engine::GameObject>> fazzerinBalls;
  std::vector<Engine::Ref<Engine::Text>> fazzerinTexts;
  float fazzerinRotateDuration = 0.4f;

  int lastDrawIndex = -1;
  // The path points' world positions, copied at the first draw.
  const std::vector<Engine::Vector3>& WaypointPositions() const { return waypointPositions_; }
  void SetWaypoints();

  bool BonusDraw() const { return bonusDraw_; }
  // Without the base's drawing flag: the last ball's arrival completes the draw.
  void BeginAnimation() override;
  Engine::Routine DrawChosenLoop() override;
  // A ball at the path's first point, turned at random, reported at once.
  void DrawChosen(int index, int number) override;
  void ClearChosenInstances() override;
  // Reveals the bought balls; the board counts each as it turns; then CollectWinnings.
  virtual Engine::Routine Fazzerin(std::vector<int> values);

 private:
  bool bonusDraw_ = false;
  std::vector<Engine::Vector3> waypointPositions_;
};

// A board cell whose number stays in sight when marked, and whose hit shows as a picture: hitSprite on an
// unmarked cell, winSprite on the badge of a marked one. (Our pictures are drawn in code, so each may take a
// tint with it.) Clearing the hit brings back the pictures the cell started with.
class FazzerinKenoBoardValue : public KenoBoardValue {
 public:
  // ---- set in the scene
  std::string hitSprite, winSprite;
  std::optional<Engine::Color> hitTint, winTint;

  std::string defaultButtonSprite, defaultPickedSprite;

  void Pick(bool doPick, bool silent) override;
  void SetHit(bool hit) override;

 protected:
  void Start() override;
  // Remembers the cell's and the badge's pictures and lets the number show under the badge.
  void KeepDefaultPictures();

 private:
  Engine::Color defaultButtonColor_ = Engine::Color::white(), defaultPickedColor_ = Engine::Color::white();
};

// The pay column with every catch listed (row i is catch i + 1): the catches that bring the offer of bought balls
// are coloured triggerBonusColor, and the row of the current catch lights as the balls fall.
class FazzerinKenoPaytableBoard : public Classic::KenoPaytableBoard {
 public:
  // By spots marked: the first row coloured and how many.
  static constexpr std::array<int, 11> kHighlightCounts = {0, 0, 0, 2, 3, 4, 4, 5, 6, 7, 7};
  static constexpr std::array<int, 11> kHighlightOffset = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2};

  // ---- set in the scene
  Engine::Color triggerBonusColor = Engine::Color(0, 1, 0, 1);
  Engine::Color normalColor = Engine::Color::white();
  std::array<int, 11> highlightCounts = kHighlightCounts;
  std::array<int, 11> highlightOffset = kHighlightOffset;

  Engine::Color BaseColor() const { return rowRestColor_; }

  void OnHit(int hits) override;
  void UpdateDisplay(int picks, int bet, float multi) override;
  void ClearBoard() override;
  void StopDisplayingWins() override;
  virtual void UpdateTexts(int picks);
};

// The offer's cost picture: credits[bet - 1] for a bet from 1 to the pictures' count, set when shown.
class FazzerinKenoBonusStartBanner : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Image> creditImage;
  std::vector<std::string> credits;
  // Our pictures are drawn in code: the bet also goes into this text, when the scene has one.
  Engine::Ref<Engine::Text> creditLabel;

  void SetBet(int bet);

 protected:
  void OnEnable() override;
};

class FazzerinKenoBoard : public KenoBoard {
 public:
  // A bought ball on a spot plays the bonus-hit clip.
  void OnChosenDrawn(int number) override;
};

class FazzerinKenoAudio : public KenoAudio {
 public:
  // ---- set in the scene
  Engine::AudioClip bonusStart, bonusAnimation, bonusHit;

  static FazzerinKenoAudio* GetInstance();
  static void PlayBonusStart();
  static void PlayBonusAnimation();
  static void StopBonusAnimation();
  static void PlayBonusHit();

 private:
  Engine::AudioSource* bonusAnimationSource_ = nullptr;
};

class FazzerinKenoPlayBar : public KenoPlayBar {
 public:
  static FazzerinKenoPlayBar* GetInstance();

  // ---- set in the scene
  Engine::Ref<Engine::Button> startNewGameButton, fazzerinStartButton;
  Engine::Ref<Engine::GameObject> fazzerinBanner, fazzerinWinBanner, sideBanner;
  Engine::Ref<Engine::Text> winBannerFirstWinLabel, winBannerBonusWinLabel, winBannerTotalWinLabel;
  Engine::Ref<Engine::Animator> bonusRoundAnimator;
  Engine::Ref<Engine::GameObject> bonusRoundObject;  // the animator's object

  void SetupButtons() override;
  void EnableBonusAnimator();
  void DisableBonusAnimator();
  void ShowBanner(bool reveal);
  void ShowBonusCompleteBanner(bool show);
  virtual void OnGameStateBegins(GameState state);
  virtual void StartNewGamePressed();
  virtual void StartFazzerinPressed();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::EventHandle stateBegins_;
};

}  // namespace Keno::Fazzerin
