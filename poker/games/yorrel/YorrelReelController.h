#pragma once
// YorrelReelController: one reel (column) of a grid, a drum of card images that turns a quarter turn about its
// horizontal axis while a deal or draw spins. The reel's children are its 72 slots, slot n lying n x 5 degrees
// round the drum, so a quarter turn moves the rows by 18 slots: at rest (x angle 0) the rows show slots 71, 0 and
// 1, after a spin (x angle -90) slots 17, 18 and 19. Slot 1 (and later 19) is the upper row.
//
// The table is flat, so the drum is drawn as its front: every frame an image at drum angle a (its slot's angle
// plus the reel's x angle) stands rowStep x sin(a) / sin(5) above the middle row, squashed by cos(a); the reel's
// rect is a mask the size of the three rows, and YorrelCardHider hides the images turned away (angleCheck).
//
// The images come from the spindle controller's pool; ClearLastCard and ResetReel hand them back.
#include <vector>

#include "engine/anim/TweenHandle.h"
#include "engine/anim/Ease.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "poker/core/cards/Card.h"

namespace Poker::Yorrel {

class YorrelReelSpindleController;

class YorrelReelController : public Engine::Behaviour {
 public:
  static constexpr int kSlots = 72;
  static constexpr float kSlotDegrees = 5;
  static constexpr float kSpinDegrees = -90;

  // ---- set in the scene
  bool angleCheck = true;
  float rowStep = 150;  // canvas pixels between two rows' centres

  // ---- state
  Engine::Ref<YorrelReelSpindleController> spindleController;
  bool Held = false;
  std::vector<Engine::Ref<Engine::GameObject>> cardImages;  // oldest first
  bool spinning = false;

  Engine::Ease spinEase = Engine::Ease::OutSine;  // the turn's curve: easing out to the stop, or steady

  // ---- virtual operations, in slot order
  virtual void SpinStart(float duration);

  // ---- plain operations
  // A card's face (or, with createBack and no card, a card back) placed on the slot.
  void SetCard(const std::optional<Card>& card, int slot, bool createBack);
  void Match(Engine::GameObject* image, int slot);
  void ClearLastCard();
  bool IsSpinning() const { return spinning; }
  // Ends a spin at once; with setOnComplete the spin counts as completed (once per spin).
  void SpinSkip(bool setOnComplete);
  void SpinStop();
  void OnSpinComplete();
  void ResetReel();
  // The drum's x angle.
  float Rotation() const;
  // The slot whose image shows a card at it, newest first: what a player sees there (nullptr when nothing).
  Engine::GameObject* ImageAt(int slot) const;
  // The slot an image stands in (-1 when it is not on this reel).
  int SlotOf(const Engine::GameObject* image) const;

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void SetRotation(float degrees);
  void Lay(Engine::GameObject& image) const;
  // The spin has reported its end to the spindle controller: Stop must not report it again, or the reels'
  // count and the stop sound run ahead of the reels still turning.
  bool completedThisSpin_ = true;
  Engine::TweenHandle spin_;
  float laidAt_ = 1e9f;  // the x angle the images were last laid at
};

}  // namespace Poker::Yorrel
