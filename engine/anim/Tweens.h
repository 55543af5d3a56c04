#pragma once
// The tween factories: each makes a running tween (it starts in the next frame) and returns its handle.
//
//   Tweens::AnchorPos(panel, {0, 0}, 0.3f).SetEase(Ease::OutQuad);
//   Tweens::Rotate(wheel, {0, 0, -1440}, 4).SetRelative().SetEase(Ease::OutQuad).OnComplete(onStop);
//   auto seq = Tweens::NewSequence();
//   seq.Append(Tweens::Move(card, target, 0.2f)).AppendCallback(flip).Append(Tweens::Scale(card, 1, 0.1f));
//
// Transform tweens (Move, LocalMove, Scale, Rotate, Punch*, Path) have the game object as their target; UI
// tweens the component (RectTransform, Graphic, CanvasGroup, Image). Kill(target) and IsTweening(target) go by
// that target. Positions and rotations are local unless the name says otherwise (Move is world space).
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/PropertyTween.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/TweenHandle.h"
#include "engine/core/Color.h"
#include "engine/core/Vector.h"

namespace Engine {

class CanvasGroup;
class GameObject;
class Graphic;
class Image;
class RectTransform;

class SequenceHandle : public TweenHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(uint64_t id) : TweenHandle(id) {}

  SequenceHandle Append(TweenHandle tween) const;
  SequenceHandle Join(TweenHandle tween) const;
  SequenceHandle Insert(float at, TweenHandle tween) const;
  SequenceHandle AppendInterval(float seconds) const;
  SequenceHandle PrependInterval(float seconds) const;
  SequenceHandle AppendCallback(std::function<void()> callback) const;
  SequenceHandle InsertCallback(float at, std::function<void()> callback) const;
  SequenceHandle JoinCallback(std::function<void()> callback) const;

 private:
  Sequence* sequence() const;
  SequenceHandle Adopting(TweenHandle tween, const std::function<void(Sequence&, std::unique_ptr<Tween>)>& place) const;
};

namespace Tweens {

// Any value through a getter and a setter; `target` (optional) ends the tween quietly when it is destroyed.
template <class T>
TweenHandle To(std::function<T()> get, std::function<void(T)> set, T end, float duration, Object* target = nullptr);
// A value from `from` to `to`, handed to onValue every step.
TweenHandle Value(float from, float to, float duration, std::function<void(float)> onValue, Object* target = nullptr);

TweenHandle Move(GameObject* object, Vector3 worldEnd, float duration);
TweenHandle LocalMove(GameObject* object, Vector3 end, float duration);
TweenHandle LocalMoveX(GameObject* object, float x, float duration);
TweenHandle LocalMoveY(GameObject* object, float y, float duration);
TweenHandle AnchorPos(RectTransform* rect, Vector2 end, float duration);
TweenHandle AnchorPosX(RectTransform* rect, float x, float duration);
TweenHandle AnchorPosY(RectTransform* rect, float y, float duration);
TweenHandle SizeDelta(RectTransform* rect, Vector2 end, float duration);
TweenHandle Scale(GameObject* object, Vector3 end, float duration);
TweenHandle Scale(GameObject* object, float uniform, float duration);
// Local Euler angles (degrees); with SetRelative it turns by the given angles (several turns allowed).
TweenHandle Rotate(GameObject* object, Vector3 eulerEnd, float duration);
TweenHandle ColorTo(Graphic* graphic, Color end, float duration);
TweenHandle Fade(Graphic* graphic, float alpha, float duration);
TweenHandle Fade(CanvasGroup* group, float alpha, float duration);
TweenHandle FillAmount(Image* image, float end, float duration);
// A kick by `punch` that shakes back to where it was: `vibrato` swings, `elasticity` 0 (never past the start)
// to 1 (as far back as out).
TweenHandle PunchScale(GameObject* object, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenHandle PunchPosition(GameObject* object, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenHandle PunchRotation(GameObject* object, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
// A shake about where it was: `vibrato` jumps of `strength` in the screen plane, each heading back the way the
// last one came within `randomness` degrees (the directions come from Engine::Random, so a seed replays them),
// shrinking to nothing when `fadeOut`, ending where it started.
TweenHandle ShakeScale(GameObject* object, float duration, float strength, int vibrato = 10, float randomness = 90,
                       bool fadeOut = true);
TweenHandle ShakePosition(GameObject* object, float duration, float strength, int vibrato = 10, float randomness = 90,
                          bool fadeOut = true);
// Along a smooth curve from where the object is through the points (local positions unless `local` is false).
TweenHandle Path(GameObject* object, std::vector<Vector3> points, float duration, bool local = true);
// Calls `call` after `delay` seconds (a tween with nothing to move).
TweenHandle DelayedCall(float delay, std::function<void()> call, bool unscaledTime = false);
SequenceHandle NewSequence();

int Kill(const Object* target, bool complete = false);
int Kill(std::string_view id, bool complete = false);
void KillAll(bool complete = false);
int Complete(const Object* target, bool withCallbacks = true);
bool IsTweening(const Object* target);

// Starts a tween made by hand (a subclass of Tween).
TweenHandle Start(std::unique_ptr<Tween> tween, Object* target = nullptr);

template <class T>
TweenHandle To(std::function<T()> get, std::function<void(T)> set, T end, float duration, Object* target) {
  auto tween = std::make_unique<PropertyTween<T>>(std::move(get), std::move(set), end);
  tween->duration = duration;
  return Start(std::move(tween), target);
}

}  // namespace Tweens
}  // namespace Engine
