#pragma once
// RuddevalAnimationController: the feature's own pictures. The bonus box glows while the bonus bet is on (state
// 1) and shows the award (state 2); the bonus info box tells idle (0), bonus won (1) and the sticky warning (2)
// and zooms when pressed; three lightnings (award, draw reaching the bonus hands, warning) and the background
// flames. One per game scene, reached through Instance.
//
// Pictures are sprite names set in the scene; a text picture's lettering is the caption the scene gives that
// name (a child Text "Caption" of the image shows it). Info text pictures: 0 idle, 1 Minor won, 2 Major won, and
// in the deuces set 3, 4, 5 for one, two and three dealt deuces.
//
// Lifecycle: enabled -> Instance, listens to UpdateBetPreviews, OnPaytableSet, RollUpFinished and the info box's
// button; disabled -> all four removed.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Engine {
class Animator;
class Button;
class Image;
}  // namespace Engine

namespace Poker {
class Paytable;
}

namespace Poker::Ruddeval {

class RuddevalAnimationController : public Engine::Behaviour {
 public:
  static constexpr float kZoomScale = 2.5f, kZoomIn = 0.5f, kZoomHold = 5.0f, kZoomOut = 0.5f;
  static constexpr float kMainLightning = 1.5f, kHandLightning = 1.5f, kWarningLightning = 1.0f;
  static constexpr float kGlowStep = 1.0f, kGlowAlpha = 0.75f, kGlowScale = 1.2f;

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> bonusBox, bbLogo, bonusBoxParticles;
  Engine::Ref<Engine::Image> bbBG, bbInfoText;
  std::vector<std::string> bbInfoTextSprites;
  Engine::Ref<Engine::Animator> bonusBoxAnimator;  // optional: states "State0" .. "State2"
  Engine::Ref<Engine::Button> bonusInfoBox;
  Engine::Ref<Engine::Image> bibBG, bibHeader, bibInfoText;
  std::vector<std::string> bibBGSprites, bibHeaderSprites, bibDefaultInfoTextSprites, bibDeucesInfoTextSprites;
  Engine::Ref<Engine::GameObject> mainLightning, handLightning, warningLightning;
  std::vector<Engine::Ref<Engine::GameObject>> backgroundFlames;
  std::unordered_map<std::string, std::string> pictureCaptions;

  // ---- state
  std::vector<std::string> bibInfoTextSprites;
  int currentInfoTextIndex = 0;
  int bonusBoxState = 0;
  int bonusInfoBoxState = 0;
  Engine::SequenceHandle bonusBoxAnim, bonusInfoBoxAnim;
  bool bonusBoxAnimating = false;
  bool bonusInfoBoxAnimating = false;
  bool isWarningLightningPlaying = false;

  static RuddevalAnimationController* Instance();
  bool isMainLightningPlaying() const { return mainPlaying_; }
  bool isHandLightningPlaying() const { return handPlaying_; }

  void OnBetChanged();
  void SetBonusBoxState(int state);
  void SetBonusInfoBox(bool active);
  void OnPaytableChanged(Paytable* paytable);
  void OnRollUpFinished();
  void SetBonusInfoBoxState(int stateIndex, int winInfoTextIndex);
  void SetBoxParticlesAnimation(bool active);
  void PlayMainLightningAnimation();
  void PlayHandLightningAnimation();
  void PlayWarningLightningAnimation();
  void StopWarningAnimation();
  void SetBackgroundFlames(bool active);
  void StopBonusBoxAnimations();
  void StartBonusBoxGlowExpand();
  void StopBonusInfoBoxAnimating(bool isInstant);
  void OnBonusInfoBoxClicked();
  // Shows picture `index` of the list on the image, with its caption.
  void SetPicture(Engine::Image* image, const std::vector<std::string>& sprites, int index);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Engine::Routine MainLightning();
  Engine::Routine HandLightning();
  Engine::Routine WarningLightning();
  void Listen(bool add);

  bool mainPlaying_ = false, handPlaying_ = false;
  Engine::RoutineHandle warningRoutine_;
  Engine::EventHandle infoHandle_;
};

}  // namespace Poker::Ruddeval
