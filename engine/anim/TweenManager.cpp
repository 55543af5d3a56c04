/*
 * Owns the top-level tweens and steps them once a frame. Add puts a tween in running, which owns
 * it, and in all, which finds it by id; Adopt hands ownership to a sequence while the id stays in
 * all. While Step walks running, entries are emptied or marked ended but not erased, and Compact
 * removes them afterwards.
 */
#include "engine/anim/TweenManager.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {

// `all` is declared first so that it outlives the tweens, whose destructors take themselves out of it.
struct State {
  // Holds plain pointers, nested tweens included; a tween's destructor removes its entry through
  // Forget.
  std::unordered_map<uint64_t, Tween*> all;
  std::vector<std::unique_ptr<Tween>> running;
  bool stepping = false;
  bool installed = false;
  ~State() { running.clear(); }
};

State& S() {
  static State state;
  return state;
}

const bool registered = Statics::Register([] {
  State& s = S();
  // Destroy without callbacks; each destructor forgets itself, so empty the list first.
  auto running = std::move(s.running);
  s.running.clear();
  running.clear();
  s.all.clear();
  s.stepping = false;
  // Lets the next Add register the step with Runtime again.
  s.installed = false;
});

void Compact() {
  auto& r = S().running;
  // Empty slots are those whose tween Adopt has moved out.
  std::erase_if(r, [](const std::unique_ptr<Tween>& t) { return !t || !t->isActive(); });
}

// Ended tweens leave the list at once, unless the step is walking it (it drops them at its end).
void CompactUnlessStepping() {
  if (!S().stepping) Compact();
}

// Looks at running alone, so a tween nested in a sequence is not found by its target or string id;
// the sequence itself has to be addressed.
template <class Match>
std::vector<Tween*> Matching(Match&& match) {
  std::vector<Tween*> out;
  for (auto& t : S().running)
    if (t && t->isActive() && match(*t)) out.push_back(t.get());
  return out;
}

std::vector<Tween*> TargetingObject(const Object& target) {
  const ObjectId id = target.id();
  return Matching([id](const Tween& t) { return t.hasTarget() && t.targetId() == id; });
}

}  // namespace

void TweenManager::EnsureInstalled() {
  State& s = S();
  if (s.installed) return;
  s.installed = true;
  Runtime::AddSystem(FramePhase::Animation, [] { Step(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

void TweenManager::Register(Tween& tween) { S().all[tween.id()] = &tween; }

void TweenManager::Forget(const Tween& tween) { S().all.erase(tween.id()); }

uint64_t TweenManager::Add(std::unique_ptr<Tween> tween) {
  EnsureInstalled();
  // Step skips tweens whose createdFrame is not before the current frame, which leaves the rest of
  // this frame for settings.
  tween->createdFrame = Time::frameCount();
  Register(*tween);
  const uint64_t id = tween->id();
  S().running.push_back(std::move(tween));
  return id;
}

Tween* TweenManager::Find(uint64_t id) {
  auto& all = S().all;
  auto it = all.find(id);
  return it == all.end() ? nullptr : it->second;
}

std::unique_ptr<Tween> TweenManager::Adopt(uint64_t id) {
  auto& r = S().running;
  for (auto& t : r) {
    if (t && t->id() == id) {
      // Leaves an empty slot behind, which Step and Matching skip until Compact drops it.
      std::unique_ptr<Tween> out = std::move(t);
      out->nested = true;
      CompactUnlessStepping();
      return out;
    }
  }
  return nullptr;
}

void TweenManager::Step(double gameDelta, double realDelta) {
  State& s = S();
  s.stepping = true;
  const int frame = Time::frameCount();
  // Callbacks may add tweens and so make the vector reallocate. Hence the walk goes by index, and
  // the count taken here leaves the new ones for later.
  const size_t count = s.running.size();
  for (size_t i = 0; i < count; ++i) {
    Tween* t = s.running[i].get();
    if (!t || !t->isActive() || t->createdFrame >= frame) continue;
    try {
      t->Step(t->unscaledTime ? realDelta : gameDelta);
    } catch (const std::exception& e) {
      Log::Error("Tween callback threw: ", Log::Quote(e.what(), Log::kQuoteErrorBytes));
      // A tween whose callback threw is ended, so it does not throw again every frame, and the
      // tweens after it still get their step.
      t->Kill();
    }
  }
  // Has to be cleared before later kills, or CompactUnlessStepping would go on keeping ended
  // tweens.
  s.stepping = false;
  Compact();
}

int TweenManager::Kill(const Object* target, bool complete) {
  if (!target) return 0;
  const auto found = TargetingObject(*target);
  for (Tween* t : found) t->Kill(complete);
  CompactUnlessStepping();
  return static_cast<int>(found.size());
}

int TweenManager::Kill(std::string_view stringId, bool complete) {
  const auto found = Matching([&](const Tween& t) { return t.stringId == stringId; });
  for (Tween* t : found) t->Kill(complete);
  CompactUnlessStepping();
  return static_cast<int>(found.size());
}

void TweenManager::KillAll(bool complete) {
  for (Tween* t : Matching([](const Tween&) { return true; })) t->Kill(complete);
  CompactUnlessStepping();
}

int TweenManager::Complete(const Object* target, bool withCallbacks) {
  if (!target) return 0;
  const auto found = TargetingObject(*target);
  for (Tween* t : found) t->Complete(withCallbacks);
  CompactUnlessStepping();
  return static_cast<int>(found.size());
}

bool TweenManager::IsTweening(const Object* target) {
  if (!target) return false;
  const auto found = TargetingObject(*target);
  // A paused tween does not count, but one still waiting out its delay does.
  return std::any_of(found.begin(), found.end(), [](const Tween* t) { return t->isPlaying(); });
}

int TweenManager::PlayingCount() {
  // A sequence counts as one, however many tweens it holds.
  return static_cast<int>(Matching([](const Tween& t) { return t.isPlaying(); }).size());
}

}  // namespace Engine
