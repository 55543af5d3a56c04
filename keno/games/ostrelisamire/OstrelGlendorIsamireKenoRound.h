#pragma once
// Cabinet multi-board free-draws keno (Game::OstrelIsamireKeno), the round: the cabinet round, plus a bonus. A board
// earns it when the 20th ball of its own draw lands on one of its marks and the board has a win; the spot of that
// ball shows a scarab on every board, winning or not. A triggered round plays numberBonusRounds (12) free draws on
// the main board alone, with its marks and bet, every pay doubled and no bet taken; each further board that
// triggers in the same round adds 12 more. The round's whole win (main board, slave boards and free draws) reaches
// the credits once, after the free draws, and the round is posted once.
//
// The machine of a triggered round (k slave boards with a bet):
//   Pick -> Draw (bet) -> CollectWinnings / [Pick, Draw, CollectWinnings] x k (as the cabinet) -> 1 s -> Bonus
//   (the doors close: 1.1 s, held 2.9 s) -> [Pick -> Draw (x2) -> CollectWinnings (the bonus meter)] x 12 per
//   trigger -> Pick, 3 s -> the doors open (0.6 s, held 4.4 s) -> the main draw shown again, the credits and the
//   win meter roll up by the round's total -> ServerConnection -> Pick.
// IsBonusRound (and the engine's IsPlayingBonusRound) is true from the Bonus state to the doors' opening end.
//
// Payouts: RoundPayout holds the main and slave boards' wins, BonusPayout the free draws'. Stored settings:
// "OstrelKIsamire_Credits" and "OstrelKIsamire_LastPaid".
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/anim/Tweens.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "keno/core/BonusKenoGameState.h"
#include "keno/games/ostrelclassic/OstrelGlendorKenoBets.h"
#include "keno/games/ostrelclassic/OstrelGlendorKenoRound.h"

namespace Engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Keno::Ostrel_Isamire {

inline constexpr std::string_view kCreditsKey = "OstrelKIsamire_Credits";
inline constexpr std::string_view kLastPaidKey = "OstrelKIsamire_LastPaid";
inline constexpr int kFreeDraws = 12;
inline constexpr float kFreeDrawMultiplier = 2;

class OstrelGlendorIsamireKenoGame : public Ostrel_Classic::OstrelGlendorKenoGame {
 public:
  static OstrelGlendorIsamireKenoGame* GetInstance();

  // ---- set in the scene
  int numberBonusRounds = kFreeDraws;

  bool IsBonusRound = false;
  int BonusRoundsRemaining = kFreeDraws;  // numberBonusRounds whenever no bonus is pending
  int BonusRoundsCompleted = 0;
  int RoundWinnings = 0;
  int BonusWinnings = 0;
  bool continueBonusDraws = false;
  bool recentlyPlayedBonusRound = false;  // from the doors' opening end to the end of the closing roll-up
  bool eligibleForBonus = false;

  int Winnings() const override;
  void OnRollupComplete() override;
  // Multiplier 2 during the free draws.
  void StartDraw() override;
  void DrawAnimationsComplete() override;
  // Nothing while the closing roll-up runs; the payouts kept through the free draws.
  void ClearLastGame() override;
  void CommenceAdditionalAnims(Callback callbackValue) override;

  virtual void OnFirstAnimationEnded();
  virtual void OnFinalAnimationEnded();
  virtual void ShowBonusComplete(bool animate);
  virtual Engine::Routine StartBonusDraws();
  virtual void SetBonusRound(bool isBonusRound);
  virtual void IncrementBonusWinnings(int amount);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The Bonus state a second from now.
  void BonusSoon();
  void SetPayouts(int round, int bonus);

  Engine::EventHandle firstEnded_, finalEnded_;
};

class OstrelGlendorIsamireKenoGameStateManager : public Ostrel_Classic::OstrelGlendorKenoGameStateManager {
 public:
  // The theme's states; "Set State: " only in debug builds.
  void SetState(GameState state) override;
  using OstrelGlendorKenoGameStateManager::SetState;
  std::string CreditsKey() const override;

 protected:
  std::shared_ptr<KenoGameState> MakeState(GameState state) override;
  bool LogsStateChanges() const override;
};

// The cabinet's Pick state, unchanged (it runs between the free draws as well).
class PickOstrelGlendorIsamireKenoGameState : public Ostrel_Classic::PickOstrelGlendorKenoGameState {};

// No bet during the free draws either.
class DrawOstrelGlendorIsamireKenoGameState : public DrawKenoGameState {
 public:
  void OnStateBegins() override;
};

// A free draw's win rolls up on the bonus meter (the credits stay); otherwise the cabinet's collect step.
class CollectWinsOstrelGlendorIsamireKenoGameState : public Ostrel_Classic::CollectWinsOstrelGlendorKenoGameState {
 public:
  void OnStateBegins() override;
  void OnStateEnds() override;
};

// The doors close, and the free draws begin.
class BonusOstrelGlendorIsamireKenoGameState : public BonusKenoGameState {
 public:
  void OnStateBegins() override;
};

// A door's picture and the words it carries (our pictures are painted without words).
struct DoorSplash {
  std::string sprite;
  std::string caption;
};

// The cabinet's draw with the last ball noted, no pause after the last ball, and the two-door animation that opens
// and closes the free draws; the doors rest off the table at x = -512 and 512, hidden.
class OstrelGlendorIsamireKenoDrawAnimation : public Ostrel_Classic::OstrelGlendorKenoDrawAnimation {
 public:
  using AnimationAction = std::function<void()>;
  static constexpr float kRestX = 512;

  static OstrelGlendorIsamireKenoDrawAnimation* GetInstance();
  static Engine::Event<> OnFirstAnimationBegan, OnFirstAnimationEnded, OnFinalAnimationBegan, OnFinalAnimationEnded;

  // ---- set in the scene
  Engine::Ref<Engine::RectTransform> panelLeft, panelRight;
  Engine::Ref<Engine::Image> panelLeftImage, panelRightImage;
  Engine::Ref<Engine::Text> panelLeftCaption, panelRightCaption;
  DoorSplash panelLeftSplashPre, panelLeftSplashWin, panelLeftSplashLose;
  DoorSplash panelRightSplashPre, panelRightSplashWin, panelRightSplashLose;
  Engine::Ref<Engine::GameObject> playGroup, winsGroup;  // digit rows (horizontal layouts)
  std::vector<std::string> numerics;                     // the digit pictures 0..9

  int LastDrawnValue = 0;
  bool hasBonusStarted = false;

  Engine::Routine DrawChosenLoop() override;
  // The closing run after an opening one, the opening run otherwise.
  virtual Engine::Routine BonusAnimation();
  void PlayBonusAnimation();
  // The digits of `value`, most significant first, as pictures "IMG_Digit_<d>" of width x 100 under `parent`.
  void CreateNumerics(int value, Engine::GameObject* parent, float width, float spacing, std::function<void()> callback = {});

 private:
  void ShowSplash(const DoorSplash& left, const DoorSplash& right);
  void ShowDoors(bool shown);
  Engine::TweenHandle SlideDoor(const Engine::Ref<Engine::RectTransform>& door, float to, float seconds);
};

class OstrelGlendorIsamireKenoAudio : public Ostrel_Classic::OstrelGlendorKenoAudio {
 public:
  static OstrelGlendorIsamireKenoAudio* GetInstance();

  // ---- set in the scene
  Engine::AudioClip doorOpenClip, doorShutClip, hitBonus, missBonus;

  static void PlayDoorOpen();
  static void PlayDoorShut();
  static void PlayHitBonus();
  static void PlayMissBonus();
};

class OstrelGlendorIsamireKenoSequences {
 public:
  // Three pulses of the object: a scale to 1.25 in 0.2 s and back to 1 in 0.2 s, three times (1.2 s).
  static Engine::SequenceHandle BonusCompleteSequence(Engine::GameObject* object);
  // A banner that pulses three times every 4.2 seconds, hidden between, at most 99 times (`runs` counts them).
  static Engine::Routine RepeatBanner(Engine::Ref<Engine::GameObject> banner, int* runs);
  // A banner popping up: its scale from 0 to 1.25 in 0.25 s, then back to 1 in 0.25 s.
  static void PopBanner(Engine::GameObject* banner);
  // A board's banner shown or taken away, alike for this theme's bonus banners and the egg theme's multiplier
  // banners. Animated, it repeats under the board's `routine` (started by `repeat`, and only while the board is in
  // the hierarchy, since a routine can't start on an inactive object); else it pops up once.
  template <class Repeat>
  static void ShowBanner(Engine::Behaviour& board, const Engine::Ref<Engine::GameObject>& banner, Engine::RoutineHandle& routine,
                         bool show, bool animate, Repeat&& repeat) {
    if (!banner) return;
    if (!show) {
      board.StopRoutine(routine);
      Engine::Tweens::Kill(banner.Get());
    } else if (animate) {
      board.StopRoutine(routine);
      if (board.gameObject()->activeInHierarchy()) routine = board.StartRoutine(repeat());
    } else {
      PopBanner(banner.Get());
    }
    banner->SetActive(show);
  }
};

}  // namespace Keno::Ostrel_Isamire
