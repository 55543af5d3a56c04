#pragma once
// Cabinet multi-board egg keno (Game::OstrelWubbletKeno), the round: the cabinet round with eggs. Before the main
// draw of every round three eggs are laid on every board that plays (the main board and each slave board with a
// bet), one egg per board per step, GetGameSpeed + 0.1 s apart, on spots that are not marked and carry no egg of
// that board yet; the change to Draw waits for them (the intercept), so the bet is taken after the third step. An
// egg hatches when its spot is drawn in its own board's draw; a board's pay is multiplied by its hatched eggs:
// two x4, three x8 (the engine's four-argument pay rule). A winning board with a multiplier shows its x4 or x8
// banner. While the player marks and bets (Pick) the screen plays its idle banners and animations; every draw
// runs the volcano with its looped eruption.
//
// Stored settings: "OstrelKWubblet_Credits" and "OstrelKWubblet_LastPaid" (the family's "OstrelKClassic_LastPaid"
// is written too).
#include <map>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "keno/core/KenoGameStateIntercept.h"
#include "keno/games/ostrelclassic/OstrelGlendorKenoBets.h"
#include "keno/games/ostrelclassic/OstrelGlendorKenoRound.h"

namespace Keno::Ostrel_Wubblet {

inline constexpr std::string_view kCreditsKey = "OstrelKWubblet_Credits";
inline constexpr std::string_view kLastPaidKey = "OstrelKWubblet_LastPaid";
inline constexpr int kEggsPerBoard = 3;

class OstrelGlendorWubbletKenoGame : public Ostrel_Classic::OstrelGlendorKenoGame {
 public:
  static OstrelGlendorWubbletKenoGame* GetInstance();

  // Board index (0 the main board, a slave board its boardIndex) -> the spot indices 0..79 with an egg.
  std::map<int, std::vector<int>> spawnedEggs;

  // Both last-paid keys, the collect step finished, then the winning boards' banners repeating.
  void OnRollupComplete() override;
  void DrawAnimationsComplete() override;
  // The family's, then the eggs forgotten (the boards take theirs off on the clear event).
  void ClearLastGame() override;
  void CommenceAdditionalAnims(Callback callbackValue) override;

  virtual void ShowRoundComplete(bool animate);
  // A spot index chosen uniformly among those not marked and without an egg of that board; -1 when none is left.
  virtual int RequestRandomUnpickedIndex(int boardIndex);
  // One egg on every board that plays; the next step a game-speed step and 0.1 s later, or, after the third, the
  // held Draw goes on.
  virtual void DrawDinoEgg();
  void DrawDinoEggs() { DrawDinoEgg(); }

 private:
  int eggSteps_ = 0;
};

// Holds the change into a main draw while the eggs are laid.
class OstrelGlendorWubbletKenoGameStateIntercept : public KenoGameStateIntercept {
 public:
  void Intercept(GameState state) override;
};

class OstrelGlendorWubbletKenoGameStateManager : public Ostrel_Classic::OstrelGlendorKenoGameStateManager {
 public:
  std::string CreditsKey() const override;
};

// The volcano erupts through every draw (not while skipping), and the idle banners and animations take turns
// while the player marks and bets: a banner for 3 s, then an animation until it ends, and so on, each after a
// pause (1 s before the first banner and the first animation, 2 s from then on).
class OstrelGlendorWubbletKenoDrawAnimation : public Ostrel_Classic::OstrelGlendorKenoDrawAnimation {
 public:
  static OstrelGlendorWubbletKenoDrawAnimation* GetInstance();

  // ---- set in the scene
  std::vector<Engine::Ref<Engine::GameObject>> idleAnimations;  // each with an Animator ("doPlay") and an end listener
  std::vector<Engine::Ref<Engine::GameObject>> idleBanners;

  Engine::Ref<Engine::AudioSource> volcanoAudioSource;
  Engine::RoutineHandle idleTimerRoutine;
  Engine::Ref<Engine::GameObject> activeIdleObject;
  bool shouldShowIdleBanner = true;
  int idleAnimationIndex = 0;
  int idleBannerIndex = 0;
  float idleWaitTime = 1;

  void BeginAnimation() override;
  void AnimationComplete() override;

  virtual void OnGameStateBegins(GameState state);
  virtual void StartIdleAnimations();
  virtual void CeaseIdleAnimations();
  virtual void OnIdleAnimationEnded(Engine::GameObject* item);
  virtual Engine::Routine StartIdleTimer();

  bool IdleTimerRunning() const { return idleRunning_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RestartIdleTimer();

  bool idleRunning_ = false;
  Engine::EventHandle stateBegins_;
  std::vector<Engine::EventHandle> idleEnded_;
};

class OstrelGlendorWubbletKenoAudio : public Ostrel_Classic::OstrelGlendorKenoAudio {
 public:
  static OstrelGlendorWubbletKenoAudio* GetInstance();

  // ---- set in the scene
  Engine::AudioClip eggSpawnClip, eggHatchClip, pteroScreechClip, volcanoEruptClip;

  static void PlayEggSpawn();
  static void PlayEggHatch();
  static void PlayPteroScreech();
  // Looped; the caller stops the source.
  static Engine::AudioSource* PlayVolcanoErupt();
};

}  // namespace Keno::Ostrel_Wubblet
