/*
 * Turns one reel and draws its curved face on a flat table. SetCard takes an image from the
 * spindle controller, records it and gives it its slot's angle; LateUpdate lays the images out
 * again whenever the reel's angle has changed. SpinStart runs a tween that ends in OnSpinComplete,
 * while SpinStop and SpinSkip jump to the same final angle. completedThisSpin_ keeps the report to
 * the spindle controller to one per spin, whichever way the spin ends.
 */
#include "poker/games/yorrel/YorrelReelController.h"

#include <cmath>
#include <numbers>

#include "engine/anim/Ease.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "poker/games/yorrel/YorrelCardHider.h"
#include "poker/games/yorrel/YorrelReelSpindleController.h"

namespace Poker::Yorrel {

namespace {
constexpr double kDegrees = std::numbers::pi / 180.0;

// Brings an angle into -180 up to, but not including, 180, so that the front of the drum lies
// around 0. Example: 350 becomes 530, then 170, then -10. The correction for a negative remainder
// is needed because fmod keeps the sign: -200 gives -20, then 340, then 160.
float Normalised(float degrees) {
  float a = std::fmod(degrees + 180.0f, 360.0f);
  if (a < 0) a += 360.0f;
  return a - 180.0f;
}
}  // namespace

void YorrelReelController::Awake() {
  // The slots are places only.
  for (int i = 0; i < gameObject()->childCount(); ++i) gameObject()->GetChild(i)->SetActive(false);
}

// The tween's completion callback holds this reel's pointer, so it must not outlive the reel.
void YorrelReelController::OnDestroy() { spin_.Kill(); }

float YorrelReelController::Rotation() const { return gameObject()->transform.localEulerAngles.x; }

void YorrelReelController::SetRotation(float degrees) { gameObject()->transform.localEulerAngles = {degrees, 0, 0}; }

// ---- images ------------------------------------------------------------------------------------------------------

void YorrelReelController::SetCard(const std::optional<Card>& card, int slot, bool createBack) {
  YorrelReelSpindleController* spindle = spindleController.Get();
  if (spindle == nullptr) return;
  Engine::GameObject* image = spindle->TakeCardImage(createBack && !card ? std::nullopt : card);
  if (image == nullptr) return;
  // Recorded before it is placed, so an image whose slot is out of range is still handed back by
  // ResetReel.
  cardImages.emplace_back(image);
  Match(image, slot);
}

void YorrelReelController::Match(Engine::GameObject* image, int slot) {
  // Slots are found by child index, so they must stay the reel's first children, in order, ahead
  // of the images added here.
  if (image == nullptr || slot < 0 || slot >= gameObject()->childCount()) return;
  Engine::GameObject* place = gameObject()->GetChild(slot);
  image->SetParent(gameObject(), false);
  Engine::RectTransform& rect = Engine::RectTransform::On(*image);
  const Engine::RectTransform& slotRect = Engine::RectTransform::On(*place);
  rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
  rect.sizeDelta = slotRect.sizeDelta;
  image->transform.localScale = place->transform.localScale;
  // The slot's angle round the drum goes with the image; Lay turns it into a place on the flat table.
  image->transform.localEulerAngles = place->transform.localEulerAngles;
  if (auto* hider = image->GetComponent<YorrelCardHider>()) {
    // With angleCheck off the hider no longer runs, so a face it had switched off on a pooled
    // image must be switched on by hand.
    hider->SetEnabled(angleCheck);
    if (!angleCheck) {
      if (Engine::Image* face = hider->cardImage.Get(); face != nullptr && !face->enabled()) face->SetEnabled(true);
    }
  }
  Lay(*image);
}

void YorrelReelController::Lay(Engine::GameObject& image) const {
  const float a = Normalised(image.transform.localEulerAngles.x + Rotation());
  // Images well round the back are hidden by their hider (or the mask): leave them where they are.
  if (angleCheck && std::fabs(a) > 20) return;
  const double radians = a * kDegrees;
  // Dividing by the sine of one slot puts the neighbouring row exactly one rowStep away. After a
  // spin slot 19 is at 95 - 90 = 5 degrees, so y is 150; slot 18 is at 0 and stands in the middle.
  const float y = rowStep * static_cast<float>(std::sin(radians) / std::sin(kSlotDegrees * kDegrees));
  Engine::RectTransform::On(image).SetAnchoredPosition({0, y});
  // Past a quarter turn the cosine is negative; the floor of 0 flattens the image instead of
  // mirroring it.
  image.transform.localScale.y = static_cast<float>(std::max(0.0, std::cos(radians)));
}

void YorrelReelController::LateUpdate() {
  const float rotation = Rotation();
  // A resting reel costs nothing here; images added meanwhile were laid by Match.
  if (rotation == laidAt_) return;
  laidAt_ = rotation;
  for (const Engine::Ref<Engine::GameObject>& ref : cardImages) {
    if (Engine::GameObject* image = ref.Get()) Lay(*image);
  }
}

void YorrelReelController::ClearLastCard() {
  if (cardImages.empty()) {
    Engine::Log::Error("Card Images Count = ", 0, " for reel ", gameObject()->name());
    return;
  }
  Engine::GameObject* newest = cardImages.back().Get();
  if (newest == nullptr) {
    Engine::Log::Error("card image is null");
    return;
  }
  cardImages.pop_back();
  if (YorrelReelSpindleController* spindle = spindleController.Get()) {
    spindle->ReturnCardImage(newest);
  } else {
    Engine::Destroy(newest);
  }
}

void YorrelReelController::ResetReel() {
  YorrelReelSpindleController* spindle = spindleController.Get();
  for (const Engine::Ref<Engine::GameObject>& ref : cardImages) {
    Engine::GameObject* image = ref.Get();
    if (image == nullptr) continue;
    if (spindle != nullptr) {
      spindle->ReturnCardImage(image);
    } else {
      Engine::Destroy(image);
    }
  }
  cardImages.clear();
  CancelInvoke();  // a stopped spin's sound share must not end the next spin's loop
  spin_.Kill();
  spinning = false;
  // With no spin under way, a late completion call must not be reported.
  completedThisSpin_ = true;
  SetRotation(0);
  // No real angle equals this value, so the next LateUpdate lays the images afresh.
  laidAt_ = 1e9f;
}

Engine::GameObject* YorrelReelController::ImageAt(int slot) const {
  // Several images can share a slot; the search runs from the newest, which is the one on top.
  for (auto it = cardImages.rbegin(); it != cardImages.rend(); ++it) {
    Engine::GameObject* image = it->Get();
    if (image != nullptr && SlotOf(image) == slot) return image;
  }
  return nullptr;
}

int YorrelReelController::SlotOf(const Engine::GameObject* image) const {
  if (image == nullptr || image->parent() != gameObject()) return -1;
  // Rounding absorbs small float errors: 94.99 degrees still gives slot 19.
  return static_cast<int>(std::lround(image->transform.localEulerAngles.x / kSlotDegrees));
}

// ---- spinning ----------------------------------------------------------------------------------------------------

void YorrelReelController::SpinStart(float duration) {
  spinning = true;
  completedThisSpin_ = false;
  // The reel's share of the looping sound ends with its spin time, even when Stop ends the turn sooner.
  Engine::Ref<YorrelReelSpindleController> spindle = spindleController;
  Invoke([spindle] {
    if (YorrelReelSpindleController* s = spindle.Get()) s->StopReelSound();
  }, duration);
  // An earlier turn is ended first, or two tweens would set the same angle.
  spin_.Kill();
  spin_ = Engine::Tweens::Rotate(gameObject(), {kSpinDegrees, 0, 0}, duration)
              .SetEase(spinEase)
              .OnComplete([this] { OnSpinComplete(); });
}

void YorrelReelController::OnSpinComplete() {
  spinning = false;
  if (completedThisSpin_) return;
  completedThisSpin_ = true;
  if (YorrelReelSpindleController* spindle = spindleController.Get()) spindle->OnSpinComplete(this);
}

void YorrelReelController::SpinStop() {
  spin_.Kill();
  SetRotation(kSpinDegrees);
  // A held reel, or one already at rest, is put at the final angle without reporting a completion.
  if (!Held && spinning) OnSpinComplete();
}

void YorrelReelController::SpinSkip(bool setOnComplete) {
  spin_.Kill();
  // Needed for a skip without completion, where OnSpinComplete does not run to clear it.
  spinning = false;
  SetRotation(kSpinDegrees);
  if (setOnComplete) OnSpinComplete();
}

}  // namespace Poker::Yorrel
