#pragma once
// TazzeriListener: the per-hand multipliers of the Tazzeri game. When the bonus bet is on and the dealt hand pays
// anything, each of the three hands draws its own multiplier from the active family's odds (hand 0: 1..12, the
// copies 2..12) and shows it on its two columns (an arrow at the left in the tier's colour, the multiplier at the
// right); the hand's final pay is multiplied by it. Once the third column has opened, the hand views' held wins
// resume (ResumeProspectiveEvaluation) and a dealt royal waiting for its multipliers is paid.
//
// The multipliers stay up through the draw and the payout and close when a bet button is pressed, the paytable
// changes or the next deal is asked for; a deal asked for while they are up waits kCloseSeconds for them to close.
// Animator states: "LeftInitial"/"RightInitial", "Open<m>" and "Close<m>" on the right, "ArrowThinOpen_<colour>"
// and "ArrowThinClose" on the left.
//
// One per game scene, on the round engine's object beside TazzeriGameStateController.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "poker/core/cards/HandResultType.h"
#include "poker/games/tazzeri/Multiplier.h"

namespace Poker {
class Paytable;
}

namespace Poker::Tazzeri {

class TazzeriGameStateController;

class TazzeriListener : public Engine::Behaviour {
 public:
  static constexpr float kCloseSeconds = 1.0f;
  static constexpr float kOpenSettleSeconds = 0.1f;

  // ---- set in the scene
  Engine::Ref<TazzeriGameStateController> gameStateController;
  std::vector<Engine::Ref<Engine::Animator>> multiplierSprites;
  Engine::Ref<Engine::AudioSource> audioSource;
  Engine::Ref<Engine::GameObject> logo_betMax, logo_notBetMax;
  std::vector<Engine::Ref<Engine::Animator>> leftAnimators, rightAnimators;
  Engine::AudioClip mutliplierClose;
  std::vector<Engine::AudioClip> multiplierOpenSounds;  // per tier

  // ---- state
  std::map<int, Multiplier> multipliers;
  Multiplier multiplierGenerator;
  std::array<int, 3> multiplicands{0, 0, 0};
  bool isBonus = false;
  int paytableFamily = 0;
  bool multipliersActive = false;
  int animationCompleteCount = 0;

  static TazzeriListener* GetInstance();

  // ---- the draw and the columns
  void onAltDealReceived(HandResultType result);
  void showMultipliers();
  bool hideMultipliers();
  void interceptDeal();
  Engine::Routine continueDeal();
  Engine::Routine WaitForAnimationComplete(Engine::Animator* animator);
  void MultiplierAnimationComplete();
  void PlayLeftReelAnimator(int reel, bool closing, const std::string& colour);
  void PlayRightReelAnimator(int reel, int multiplier, bool closing);
  static std::string getNonArrowAnimationColour(int multiplier);
  static int getMultiplierSoundIndex(int multiplier);
  void rollupAnimations();

  // ---- bus handlers
  void onBonusBetChanges(bool enabled);
  void OnPaytableSet(Paytable* paytable);
  void onHideWinIndicators(int hand);
  void onVolumeChanged(float volume);
  void DrawBegins(float ignored);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }
  void OnDestroy() override;

 private:
  void Listen(bool add);
  void ShowLogos();
};

}  // namespace Poker::Tazzeri
