#pragma once
// Egg-bonus keno (Game::WubbletKeno): before every draw three eggs are laid, one game-speed step apart, on random
// cells the player did not mark (the change to Draw waits for them, so the bet is taken after the third). A ball
// that lands on an egg hatches it; two hatched eggs multiply the round's win by 4, three by 8, through the game's
// multiplier and the engine's pay rule. The theme: egg, hatch, volcano, screech and bones sounds, character
// animations that take turns at random during a draw, a pterodactyl over the play bar when the player waits, pick
// badges that turn on drawn cells, and a prompt banner that swaps its pictures.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "keno/core/KenoGame.h"
#include "keno/core/KenoGameStateIntercept.h"
#include "keno/display/KenoAudio.h"
#include "keno/display/KenoBetNag.h"
#include "keno/display/KenoBoardValue.h"
#include "keno/display/KenoDrawAnimation.h"
#include "keno/display/KenoPaytableBoard.h"
#include "keno/ui/KenoPlayBar.h"

namespace Engine {
class Text;
}

namespace Keno::Wubblet {

class WubbletKenoBoardValue;

inline constexpr float kTwoEggMultiplier = 4;
inline constexpr float kThreeEggMultiplier = 8;

class WubbletKenoGame : public KenoGame {
 public:
  static WubbletKenoGame* GetInstance();

  int numEggsHit = 0;
  int numEggsDrawn = 0;
  int maxEggs = 3;
  std::vector<Engine::Ref<WubbletKenoBoardValue>> activeEggBoardValues;

  // The engine's clearing, then the eggs taken off the board.
  void ClearLastGame() override;
  // A cell drawn uniformly from the 80 until one is neither marked nor carrying an egg; nullptr when none is left.
  virtual WubbletKenoBoardValue* RequestRandomUnpickedValue();
  // Lays one egg; the next one a game-speed step later, and after the last the held Draw goes on.
  virtual void DrawDinoEgg();
  // One more egg hatched (at most maxEggs): the multiplier 4 at two, 8 at three; the hatch sound, once.
  virtual void HitEgg();
  void DrawDinoEggs();
};

// Holds the change to Draw while the eggs are laid.
class WubbletKenoIntercept : public KenoGameStateIntercept {
 public:
  void Intercept(GameState state) override;
};

class WubbletKenoBoardValue : public KenoBoardValue {
 public:
  // ---- set in the scene
  Engine::Prefab dinoEggPrefab;  // carries an Animator whose bool "doPlay" hatches it

  Engine::Ref<Engine::Animator> dinoEggAnimator;
  bool dinoEggActive = false;
  Engine::RoutineHandle rotationCoroutine;

  bool HasEgg() const { return dinoEggActive; }
  // A drawn cell hatches its egg and turns its badge; an undrawn one stops the turn and squares the badge.
  void SetHit(bool hit) override;
  virtual void ActivateDinoEgg();
  virtual void DeactivateDinoEgg();
  void CreateDinoEgg();
  void HatchEgg();
  Engine::Routine RotatePickBadge();

 protected:
  void Start() override;

 private:
  Engine::Ref<Engine::GameObject> egg_;
  bool hatched_ = false;
  bool rotating_ = false;
};

// The multiplier header ("4X WIN") in the flash colour of the hits; the several-card egg game shows the same one.
void ShowMultiplierCaption(Engine::Text& header, int multiplier, Engine::Color color);

// The multiplier header ("4X WIN") shows while the round's win is multiplied.
class WubbletKenoPaytableBoard : public Classic::KenoPaytableBoard {
 public:
  static WubbletKenoPaytableBoard* GetInstance();

  WubbletKenoPaytableBoard() {
    hideNoWinHits = true;
    flashRate = 1;
  }

  // ---- set in the scene
  Engine::Ref<Engine::Text> activeMultiplierHeader;

  void OnHit(int hits) override;
  // Every redraw of the rows hides the header until the next test shows it again.
  void ClearBoard() override;
  // As the engine's, and a shown header flashes with the row.
  Engine::Routine DisplayWinnings() override;
  bool IsMultiplierActive() const;
  void UpdatedMultiplier();
  void HideMultiplierHeader();
  void DisplayMultiplierHeader(int multiplier);

 protected:
  // A hit text that is not a number is logged ("HIT TEXT") and passed over; empty rows are passed over quietly.
  int FindWinningRow() const override;

 private:
  void SetHeaderColor(Engine::Color color);
};

class WubbletKenoDrawAnimation : public KenoDrawAnimation {
 public:
  static WubbletKenoDrawAnimation* GetInstance();
  static constexpr int kThemedChance = 26;  // in 100 draws
  static constexpr float kFlightSteps = 4;  // a ball flies four game-speed steps, so up to four are in the air

  // ---- set in the scene
  std::vector<Engine::Ref<Engine::Animator>> wubbletAnimators;
  Engine::Ref<Engine::GameObject> additionalDrawStartPosition;

  int currentWubbletAnimation = -1;
  bool useAdditionalStartPosition = false;

  void BeginAnimation() override;
  // The balls leave from the two start points in turn.
  void DrawChosen(int index, int number) override;
  void TriggerWubbletAnimation();
  void WubbletAnimatorComplete(Engine::GameObject* animated);
  // The fourth animation's bones, 2 s into it.
  static Engine::Routine PlayAnimationSound(int index);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<Engine::EventHandle> completions_;
};

class WubbletKenoBetNag;

class WubbletKenoPlayBar : public KenoPlayBar {
 public:
  static WubbletKenoPlayBar* GetInstance();

  // ---- set in the scene
  Engine::Ref<Engine::Animator> pterodactyl;
  Engine::Ref<WubbletKenoBetNag> betNag;

  Engine::RoutineHandle idleTimer;

  void StartButtonPressed() override;
  // The engine's, then the idle timer (a waiting one is replaced, never doubled).
  void EnablePlayBarButtons() override;
  void StartPterodactylTimer();
  // 30 to 59 whole seconds of waiting, then the flight and, 1.5 s in, the screech.
  Engine::Routine PterodactylTimer();
  void PterodactylAnimationComplete(Engine::GameObject* animated);
  void PterodactylScreech();
  void InterruptPterodactylTimer();
  bool IdleTimerRunning() const { return idleTimerRunning_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool idleTimerRunning_ = false;
  Engine::EventHandle pterodactylDone_;
};

// The banner takes turns with the text and shows its pictures in turn; the pterodactyl hides it while it flies.
class WubbletKenoBetNag : public Classic::KenoBetNag {
 public:
  // ---- set in the scene
  std::vector<std::string> topBetNagSprites;

  int currentBetNagSpriteIndex = 1;
  bool forceHidden = false;

  Engine::Routine AltFlash(float rate) override;
  void HideTopBetNag();
  void ShowTopBetNag();

 protected:
  bool BannerAllowed() const override { return KenoBetNag::BannerAllowed() && !forceHidden; }
  // The picture after the one just shown: 0 and 1 take turns.
  virtual void NextBannerPicture();
  void SetBannerEnabled(bool on);
};

class WubbletKenoAudio : public KenoAudio {
 public:
  static WubbletKenoAudio* Instance();

  // ---- set in the scene
  Engine::AudioClip dinoEggDraw, dinoEggHatch, volcanoErupt, pterodactylScreech, dinoBones;

  Engine::Ref<Engine::AudioSource> volcanoSource;

  static void PlayDinoEggDraw();
  static void PlayDinoEggHatch();
  static void PlayPterodactylScreech();
  static void PlayDinoBones();
  // The rumble loops from the start of a draw's animation to its end.
  static void PlayVolcanoErupt();
  static void StopVolcanoErupt();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::EventHandle drawBegan_, drawEnded_;
};

}  // namespace Keno::Wubblet
