/*
 * Builds the ready-made tweens and the sequence calls that combine them. Most factories check
 * their object, wrap one of its values in a getter and a setter, and pass both on to a tween bound
 * to that object; punches, shakes and paths use their own Tween subclasses. Start hands the tween
 * to TweenManager and returns a handle with its id. Sequence calls take a tween back out of the
 * manager and place it on the timeline, so each tween has one owner at a time.
 */
#include "engine/anim/Tweens.h"

#include <cmath>
#include <numbers>

#include "engine/anim/Spline.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// Punches: a kick that shakes back to the start, decaying; negative swings scaled by the elasticity.
class PunchTween final : public Tween {
 public:
  PunchTween(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 punch, int vibrato, float elasticity)
      : get_(std::move(get)), set_(std::move(set)), punch_(punch), vibrato_(std::max(1, vibrato)),
        elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {
    // The wave has its own shape and decay, so progress has to run evenly; the base default,
    // OutQuad, would crowd the swings into the first part.
    ease = Ease::Linear;
  }

 protected:
  void Capture() override { start_ = get_(); }
  void Apply(float t, int) override {
    float wave = 0;
    // At both ends the wave is exactly 0, so the value finishes on the captured start and no
    // rounding left by the sine stays in it.
    if (t > 0 && t < 1) {
      // With vibrato 4 and elasticity 0.5, t = 0.125 gives a sine of 1 times 0.875, so 0.875 of
      // the punch; t = 0.375 gives -1 times 0.625, halved to about -0.31. Each unit of vibrato is
      // one half swing.
      wave = std::sin(t * std::numbers::pi_v<float> * static_cast<float>(vibrato_)) * (1 - t);
      if (wave < 0) wave *= elasticity_;
    }
    set_(start_ + punch_ * wave);
  }

 private:
  std::function<Vector3()> get_;
  std::function<void(Vector3)> set_;
  Vector3 punch_;
  int vibrato_;
  float elasticity_;
  Vector3 start_{};
};

// Moves a value in straight lines through a list of random offsets around its start and back. The
// constructor draws the list, Capture reads the start, and Apply finds the piece of the list that
// the progress falls in.
class ShakeTween final : public Tween {
 public:
  ShakeTween(std::function<Vector3()> get, std::function<void(Vector3)> set, float strength, int vibrato,
             float randomness, bool fadeOut)
      : get_(std::move(get)), set_(std::move(set)) {
    ease = Ease::Linear;
    // The jumps are drawn when the shake is made, so the same seed gives the same shake.
    const int jumps = std::max(1, vibrato);
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < jumps; ++i) {
      // With fadeOut, strength 1 and 4 jumps, the sizes are 1, 0.75, 0.5 and 0.25; without it each
      // jump has the full strength.
      const float size = fadeOut ? strength * (1 - static_cast<float>(i) / static_cast<float>(jumps)) : strength;
      const float radians = angle * std::numbers::pi_v<float> / 180;
      // Offsets lie in the x-y plane, so z keeps its start value.
      offsets_.push_back(Vector3{std::cos(radians) * size, std::sin(radians) * size, 0});
      // Each jump goes roughly to the opposite side of the last one, off by at most randomness
      // degrees; with 0 it swings along a single line.
      angle += 180 + Random::Range(-randomness, randomness);
    }
    // The closing zero offset brings the value back to the start, so 4 jumps make 5 pieces. It
    // also means the list is never empty, which Apply needs for size() - 1.
    offsets_.push_back(Vector3{0, 0, 0});
  }

 protected:
  void Capture() override { start_ = get_(); }
  void Apply(float t, int) override {
    // Sets the captured start itself, free of the rounding the interpolation below could leave.
    if (t >= 1) {
      set_(start_);
      return;
    }
    // From the start to each jump in turn, then back: straight pieces of equal time.
    const float at = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(offsets_.size());
    // With 5 offsets, t = 0.5 gives at = 2.5: piece 2 runs from offsets_[1] to offsets_[2], and
    // local 0.5 is halfway between them. The min keeps the index inside the list.
    const size_t piece = std::min(static_cast<size_t>(at), offsets_.size() - 1);
    const Vector3 from = piece == 0 ? Vector3{0, 0, 0} : offsets_[piece - 1];
    const float local = at - static_cast<float>(piece);
    set_(start_ + from + (offsets_[piece] - from) * local);
  }

 private:
  std::function<Vector3()> get_;
  std::function<void(Vector3)> set_;
  std::vector<Vector3> offsets_;
  Vector3 start_{};
};

// Follows a curve through the given points, beginning wherever the object is when the tween starts
// rather than when it was made.
class PathTween final : public Tween {
 public:
  PathTween(std::function<Vector3()> get, std::function<void(Vector3)> set, std::vector<Vector3> points)
      : get_(std::move(get)), set_(std::move(set)), points_(std::move(points)) {}

 protected:
  void Capture() override {
    // The start point goes in first, so even an empty list of points gives a valid path of one
    // point, on which the object stays.
    path_ = {get_()};
    path_.insert(path_.end(), points_.begin(), points_.end());
  }
  // PointOnPath clamps t, so an ease that overshoots stops at the ends of the path. It divides t
  // evenly over the sections: with 3 given points, each section takes a third of the progress,
  // long or short.
  void Apply(float t, int) override { set_(Spline::PointOnPath(path_, t)); }

 private:
  std::function<Vector3()> get_;
  std::function<void(Vector3)> set_;
  std::vector<Vector3> points_;
  std::vector<Vector3> path_;
};

// A tween with nothing to move: its delay is the wait and onComplete the call.
class EmptyTween final : public Tween {
 protected:
  void Capture() override {}
  void Apply(float, int) override {}
};

// The empty handle returned lets the caller's chained settings run on without effect.
TweenHandle Missing(const char* what) {
  Log::Warning("Tweens::", what, ": no target");
  return {};
}

// Binding the target matters because the getters and setters hold plain pointers to it: Step,
// Complete and Rewind check that it still exists before they read or write the value.
template <class T>
TweenHandle Property(Object* target, std::function<T()> get, std::function<void(T)> set, T end, float duration) {
  return Tweens::To<T>(std::move(get), std::move(set), end, duration, target);
}

}  // namespace

// ------------------------------------------------------------------------------------------ SequenceHandle

Sequence* SequenceHandle::sequence() const { return dynamic_cast<Sequence*>(Get()); }

SequenceHandle SequenceHandle::Adopting(TweenHandle tween,
                                        const std::function<void(Sequence&, std::unique_ptr<Tween>)>& place) const {
  Sequence* s = sequence();
  // Comes before the adoption, so when the sequence has ended the tween stays with the manager and
  // plays on by itself.
  if (!s) return *this;
  // Must be tested before Adopt, which would take the sequence out of the running list and leave
  // it owning itself.
  if (tween.id() == id()) {
    Log::Error("A sequence cannot contain itself");
    return *this;
  }
  std::unique_ptr<Tween> adopted = TweenManager::Adopt(tween.id());
  // Adopt searches the running list, where nested tweens no longer are, so a tween cannot be
  // placed twice. The empty handle of a factory that had no object also ends up here.
  if (!adopted) {
    Log::Warning("Sequence: the tween to add has ended or already belongs to a sequence");
    return *this;
  }
  place(*s, std::move(adopted));
  return *this;
}

SequenceHandle SequenceHandle::Append(TweenHandle tween) const {
  return Adopting(tween, [](Sequence& s, std::unique_ptr<Tween> t) { s.Append(std::move(t)); });
}
SequenceHandle SequenceHandle::Join(TweenHandle tween) const {
  return Adopting(tween, [](Sequence& s, std::unique_ptr<Tween> t) { s.Join(std::move(t)); });
}
SequenceHandle SequenceHandle::Insert(float at, TweenHandle tween) const {
  return Adopting(tween, [at](Sequence& s, std::unique_ptr<Tween> t) { s.Insert(at, std::move(t)); });
}
SequenceHandle SequenceHandle::AppendInterval(float seconds) const {
  // sequence() is null once the sequence has ended, so the call is dropped without a warning, here
  // and in the calls below.
  if (Sequence* s = sequence()) s->AppendInterval(seconds);
  return *this;
}
SequenceHandle SequenceHandle::PrependInterval(float seconds) const {
  if (Sequence* s = sequence()) s->PrependInterval(seconds);
  return *this;
}
SequenceHandle SequenceHandle::AppendCallback(std::function<void()> callback) const {
  if (Sequence* s = sequence()) s->AppendCallback(std::move(callback));
  return *this;
}
SequenceHandle SequenceHandle::InsertCallback(float at, std::function<void()> callback) const {
  if (Sequence* s = sequence()) s->InsertCallback(at, std::move(callback));
  return *this;
}
SequenceHandle SequenceHandle::JoinCallback(std::function<void()> callback) const {
  if (Sequence* s = sequence()) s->JoinCallback(std::move(callback));
  return *this;
}

// ------------------------------------------------------------------------------------------ factories

namespace Tweens {

// Takes ownership of the tween and gives it to the manager. The target is set first, so the tween
// is already bound when it enters the running list; a null target leaves it unbound.
TweenHandle Start(std::unique_ptr<Tween> tween, Object* target) {
  tween->SetTarget(target);
  return TweenHandle(TweenManager::Add(std::move(tween)));
}

TweenHandle Value(float from, float to, float duration, std::function<void(float)> onValue, Object* target) {
  // Getter and setter share this one float, as there is no object to hold the value. Capture reads
  // `from` out of it, and each step stores the new value before onValue sees it.
  auto value = std::make_shared<float>(from);
  return To<float>([value] { return *value; },
                   [value, onValue = std::move(onValue)](float v) {
                     *value = v;
                     if (onValue) onValue(v);
                   },
                   to, duration, target);
}

TweenHandle Move(GameObject* go, Vector3 end, float duration) {
  if (!go) return Missing("Move");
  return Property<Vector3>(go, [go] { return go->position(); }, [go](Vector3 v) { go->SetPosition(v); }, end, duration);
}

TweenHandle LocalMove(GameObject* go, Vector3 end, float duration) {
  if (!go) return Missing("LocalMove");
  return Property<Vector3>(go, [go] { return go->transform.localPosition; },
                           [go](Vector3 v) { go->transform.localPosition = v; }, end, duration);
}

TweenHandle LocalMoveX(GameObject* go, float x, float duration) {
  if (!go) return Missing("LocalMoveX");
  // Reads and writes x alone, so a LocalMoveY can run on the same object at the same time without
  // either undoing the other.
  return Property<float>(go, [go] { return go->transform.localPosition.x; },
                         [go](float v) { go->transform.localPosition.x = v; }, x, duration);
}

TweenHandle LocalMoveY(GameObject* go, float y, float duration) {
  if (!go) return Missing("LocalMoveY");
  return Property<float>(go, [go] { return go->transform.localPosition.y; },
                         [go](float v) { go->transform.localPosition.y = v; }, y, duration);
}

TweenHandle AnchorPos(RectTransform* rt, Vector2 end, float duration) {
  if (!rt) return Missing("AnchorPos");
  return Property<Vector2>(rt, [rt] { return rt->anchoredPosition(); }, [rt](Vector2 v) { rt->SetAnchoredPosition(v); },
                           end, duration);
}

TweenHandle AnchorPosX(RectTransform* rt, float x, float duration) {
  if (!rt) return Missing("AnchorPosX");
  return Property<float>(rt, [rt] { return rt->anchoredPosition().x; },
                         [rt](float v) { rt->SetAnchoredPosition({v, rt->anchoredPosition().y}); }, x, duration);
}

TweenHandle AnchorPosY(RectTransform* rt, float y, float duration) {
  if (!rt) return Missing("AnchorPosY");
  return Property<float>(rt, [rt] { return rt->anchoredPosition().y; },
                         [rt](float v) { rt->SetAnchoredPosition({rt->anchoredPosition().x, v}); }, y, duration);
}

TweenHandle SizeDelta(RectTransform* rt, Vector2 end, float duration) {
  if (!rt) return Missing("SizeDelta");
  return Property<Vector2>(rt, [rt] { return rt->sizeDelta; }, [rt](Vector2 v) { rt->sizeDelta = v; }, end, duration);
}

TweenHandle Scale(GameObject* go, Vector3 end, float duration) {
  if (!go) return Missing("Scale");
  return Property<Vector3>(go, [go] { return go->transform.localScale; }, [go](Vector3 v) { go->transform.localScale = v; },
                           end, duration);
}

TweenHandle Scale(GameObject* go, float uniform, float duration) {
  // The overload for vectors does the null check.
  return Scale(go, Vector3{uniform, uniform, uniform}, duration);
}

TweenHandle Rotate(GameObject* go, Vector3 end, float duration) {
  if (!go) return Missing("Rotate");
  // The Euler angles are handled as a plain Vector3; nothing here wraps them at 360 degrees.
  return Property<Vector3>(go, [go] { return go->transform.localEulerAngles; },
                           [go](Vector3 v) { go->transform.localEulerAngles = v; }, end, duration);
}

TweenHandle ColorTo(Graphic* g, Color end, float duration) {
  if (!g) return Missing("ColorTo");
  return Property<Color>(g, [g] { return g->color; }, [g](Color c) { g->color = c; }, end, duration);
}

TweenHandle Fade(Graphic* g, float alpha, float duration) {
  if (!g) return Missing("Fade");
  // Touches the alpha alone, so the other colour channels stay free to be changed while it fades.
  return Property<float>(g, [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, alpha, duration);
}

TweenHandle Fade(CanvasGroup* group, float alpha, float duration) {
  if (!group) return Missing("Fade");
  return Property<float>(group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha, duration);
}

TweenHandle FillAmount(Image* image, float end, float duration) {
  if (!image) return Missing("FillAmount");
  return Property<float>(image, [image] { return image->fillAmount; }, [image](float v) { image->fillAmount = v; }, end,
                         duration);
}

namespace {
// The member pointer picks which vector of the Transform is moved, so scale, position and rotation
// share this code. Callers must have checked go for null.
TweenHandle Punch(GameObject* go, Vector3 Transform::*field, Vector3 punch, float duration, int vibrato, float elasticity) {
  auto tween = std::make_unique<PunchTween>([go, field] { return go->transform.*field; },
                                            [go, field](Vector3 v) { go->transform.*field = v; }, punch, vibrato,
                                            elasticity);
  tween->duration = duration;
  return Start(std::move(tween), go);
}
}  // namespace

namespace {
// Works like Punch, with the member pointer choosing the vector. The random jumps are drawn right
// here, when the tween is built, even if a delay is set later.
TweenHandle Shake(GameObject* go, Vector3 Transform::*field, float duration, float strength, int vibrato,
                  float randomness, bool fadeOut) {
  auto tween = std::make_unique<ShakeTween>([go, field] { return go->transform.*field; },
                                            [go, field](Vector3 v) { go->transform.*field = v; }, strength, vibrato,
                                            randomness, fadeOut);
  tween->duration = duration;
  return Start(std::move(tween), go);
}
}  // namespace

TweenHandle ShakeScale(GameObject* go, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  if (!go) return Missing("ShakeScale");
  // The offsets have no z part, so the shake changes the x and y scale and leaves the depth scale
  // as it was.
  return Shake(go, &Transform::localScale, duration, strength, vibrato, randomness, fadeOut);
}

TweenHandle ShakePosition(GameObject* go, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  if (!go) return Missing("ShakePosition");
  return Shake(go, &Transform::localPosition, duration, strength, vibrato, randomness, fadeOut);
}

TweenHandle PunchScale(GameObject* go, Vector3 punch, float duration, int vibrato, float elasticity) {
  if (!go) return Missing("PunchScale");
  return Punch(go, &Transform::localScale, punch, duration, vibrato, elasticity);
}

TweenHandle PunchPosition(GameObject* go, Vector3 punch, float duration, int vibrato, float elasticity) {
  if (!go) return Missing("PunchPosition");
  return Punch(go, &Transform::localPosition, punch, duration, vibrato, elasticity);
}

TweenHandle PunchRotation(GameObject* go, Vector3 punch, float duration, int vibrato, float elasticity) {
  if (!go) return Missing("PunchRotation");
  // The punch is added to the Euler angles, so its parts are in the same unit as localEulerAngles.
  return Punch(go, &Transform::localEulerAngles, punch, duration, vibrato, elasticity);
}

TweenHandle Path(GameObject* go, std::vector<Vector3> points, float duration, bool local) {
  if (!go) return Missing("Path");
  // The two lambdas have different types, so each is wrapped in std::function to give the
  // conditional one common type. `local` must choose the same space for getter and setter, or the
  // path would begin at a point from the other one.
  std::function<Vector3()> get = local ? std::function<Vector3()>([go] { return go->transform.localPosition; })
                                       : std::function<Vector3()>([go] { return go->position(); });
  std::function<void(Vector3)> set = local ? std::function<void(Vector3)>([go](Vector3 v) { go->transform.localPosition = v; })
                                           : std::function<void(Vector3)>([go](Vector3 v) { go->SetPosition(v); });
  auto tween = std::make_unique<PathTween>(std::move(get), std::move(set), std::move(points));
  tween->duration = duration;
  // Replaces the default OutQuad, so that every section of the path takes the same time unless the
  // caller sets another ease.
  tween->ease = Ease::Linear;
  return Start(std::move(tween), go);
}

// The duration stays 0, so the Step that uses up the delay also completes the tween and runs the
// call: with a delay of 1, that is the step that brings the time waited to 1 s. Without a target,
// the end of an object does not cancel it; killing it through the handle does, and then the call
// is not made.
TweenHandle DelayedCall(float delay, std::function<void()> call, bool unscaledTime) {
  auto tween = std::make_unique<EmptyTween>();
  tween->delay = delay;
  tween->unscaledTime = unscaledTime;
  tween->onComplete = std::move(call);
  return Start(std::move(tween));
}

// The sequence enters the running list while still empty. Its first step comes in the next frame,
// so it should get its tweens in the frame it is made, before it could complete with nothing in
// it.
SequenceHandle NewSequence() { return SequenceHandle(Start(std::make_unique<Sequence>()).id()); }

// Returns how many running tweens matched; a null target matches none and gives 0.
int Kill(const Object* target, bool complete) { return TweenManager::Kill(target, complete); }
int Kill(std::string_view id, bool complete) { return TweenManager::Kill(id, complete); }
void KillAll(bool complete) { TweenManager::KillAll(complete); }
int Complete(const Object* target, bool withCallbacks) { return TweenManager::Complete(target, withCallbacks); }
bool IsTweening(const Object* target) { return TweenManager::IsTweening(target); }

}  // namespace Tweens
}  // namespace Engine
