/*
 * Runs the engine frame by frame without a player: loads scenes, feeds in pointer and key input,
 * and reports what the interface shows. Input is only queued, so it takes effect in the Step that
 * follows, and gestures and key presses run those frames themselves. Path-based calls go through
 * Find; those that need positions rebuild the layout first. The runtime is global state, wiped
 * when a harness is made and again when it is destroyed, so two harnesses must not overlap.
 */
#include "engine/testing/Harness.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Statics.h"
#include "engine/core/SceneManager.h"
#include "engine/io/BackgroundQueue.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"

namespace Engine::Testing {

namespace {
void FreshWorld() {
  Runtime::Shutdown();
  Statics::ResetAll();
}
}  // namespace

Harness::Harness(double frameSeconds, int seed) : frameSeconds_(frameSeconds), log_(false) {
  FreshWorld();
  // Seeded after the reset, so each harness starts from the given seed whatever ran before it.
  Random::InitState(seed);
}

Harness::~Harness() { FreshWorld(); }

Scene& Harness::LoadScene(std::string name, SceneBuilder builder, int buildIndex) {
  SceneManager::Register(name, buildIndex, std::move(builder));
  return LoadScene(std::string_view(name));
}

// Runs whole frames until the load reports done, so scenes that are already live keep advancing
// meanwhile. The name must be that of a scene that can be loaded, as the result is dereferenced
// directly.
Scene& Harness::LoadScene(std::string_view name) {
  auto op = SceneManager::LoadScene(name);
  while (op && !op->isDone()) Step();
  return *SceneManager::GetSceneByName(name);
}

void Harness::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // Drained ahead of every frame, not once per call, so work queued during one frame is dealt
    // with before the next.
    if (settleBackground_) BackgroundQueue::Drain();
    Runtime::Step(frameSeconds_);
  }
}

void Harness::Advance(double seconds) {
  // Rounds up to whole frames: 0.05 s at 0.02 s a frame is 2.5, so 3 frames. The small subtraction
  // absorbs floating-point error: a quotient of 3.0000000000000004 still gives 3, not 4.
  const int frames = static_cast<int>(std::ceil(seconds / frameSeconds_ - 1e-9));
  Step(frames);
}

// The first live scene with a match wins when several hold the same path.
GameObject* Harness::Find(std::string_view path) const {
  for (Scene* scene : SceneManager::LiveScenes())
    if (GameObject* found = scene->Find(path)) return found;
  return nullptr;
}

// ------------------------------------------------------------------------------------------ pointer

namespace {
constexpr int kMouse = 0;

bool OnScreen(Vector2 p) {
  return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(Screen::width()) && p.y <= static_cast<float>(Screen::height());
}

Text* TextOn(GameObject* go) {
  if (!go) return nullptr;
  if (Text* t = go->GetComponent<Text>()) return t;
  return go->GetComponentInChildren<Text>(true);
}
}  // namespace

// Shared first step of the path gestures: gives the object and its screen centre, or logs why it
// can't be aimed at and returns null, so that no input is sent.
GameObject* Harness::Aim(std::string_view path, const char* gesture, Vector2& point) const {
  GameObject* go = Find(path);
  if (!go) {
    Log::Warning("Harness.", gesture, ": no object at '", path, "'");
    return nullptr;
  }
  if (!go->activeInHierarchy()) {
    Log::Warning("Harness.", gesture, ": '", path, "' is not active");
    return nullptr;
  }
  const RectTransform* rt = go->GetComponent<RectTransform>();
  if (!rt) {
    Log::Warning("Harness.", gesture, ": '", path, "' has no RectTransform");
    return nullptr;
  }
  // Pending layout changes would otherwise leave the centre at an outdated position.
  LayoutRebuilder::RebuildAll();
  point = rt->ScreenCenter();
  if (!OnScreen(point)) {
    Log::Warning("Harness.", gesture, ": '", path, "' is off screen at (", point.x, ", ", point.y, ")");
    return nullptr;
  }
  return go;
}

bool Harness::PressLanded(const GameObject* target) const {
  const GameObject* hit = EventSystem::pointerData().pointerPressRaycast.gameObject.Get();
  // A hit on a descendant counts, so pressing a button's label is pressing the button; a hit on
  // something lying over it does not.
  const bool landed = hit && target && (hit == target || hit->IsChildOf(target));
  if (!landed && target)
    Log::Warning("Harness: the press meant for '", target->Path(), "' landed on ", hit ? "'" + hit->Path() + "'" : std::string("nothing"));
  return landed;
}

void Harness::PointerDown(Vector2 p) { Input::QueuePointerDown(kMouse, p); }
void Harness::PointerMove(Vector2 p) { Input::QueuePointerMove(kMouse, p); }
void Harness::PointerUp(Vector2 p) { Input::QueuePointerUp(kMouse, p); }

// Takes moves + 2 frames: one for the press, one per move, one for the release. With 4 moves the
// pointer passes 25, 50, 75 and 100% of the way. With 0 the loop, and its division, is skipped.
bool Harness::Gesture(Vector2 from, Vector2 to, int moves, GameObject* target) {
  // The press's own frame may destroy the target, so it is read back through the Ref; PressLanded
  // treats null as a miss.
  const Ref<GameObject> aimed(target);
  PointerDown(from);
  Step();
  // Judged right after the press, before later frames can change the pointer data. A missed press
  // still runs to its release, so the pointer isn't left down.
  const bool landed = target ? PressLanded(aimed.Get()) : EventSystem::pointerData().pointerPressRaycast.isValid();
  for (int i = 1; i <= moves; ++i) {
    PointerMove(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(moves)));
    Step();
  }
  PointerUp(to);
  Step();
  return landed;
}

bool Harness::Click(std::string_view path) {
  Vector2 p;
  GameObject* go = Aim(path, "Click", p);
  return go && Gesture(p, p, 0, go);
}

bool Harness::ClickAt(Vector2 p) { return Gesture(p, p, 0, nullptr); }

bool Harness::Drag(std::string_view path, Vector2 delta, int frames) {
  Vector2 p;
  GameObject* go = Aim(path, "Drag", p);
  // At least one move is sent, even for a frame count of zero or less. Only the start was checked
  // to be on screen; the end may lie outside.
  return go && Gesture(p, p + delta, std::max(1, frames), go);
}

bool Harness::Swipe(std::string_view fromPath, std::string_view toPath, int frames) {
  Vector2 from, to;
  GameObject* start = Aim(fromPath, "Swipe", from);
  // Both ends are aimed at before the pointer goes down, so a bad destination sends no input. Only
  // the start has to receive the press.
  return start && Aim(toPath, "Swipe", to) && Gesture(from, to, std::max(1, frames), start);
}

Vector2 Harness::ScreenCenterOf(std::string_view path) const {
  GameObject* go = Find(path);
  const RectTransform* rt = go ? go->GetComponent<RectTransform>() : nullptr;
  // A point OnScreen rejects, standing for a missing object or one without a RectTransform; unlike
  // Aim, nothing is logged.
  if (!rt) return {-1, -1};
  LayoutRebuilder::RebuildAll();
  return rt->ScreenCenter();
}

GameObject* Harness::ObjectAt(Vector2 p) const {
  LayoutRebuilder::RebuildAll();
  return EventSystem::Raycast(p).gameObject.Get();
}

void Harness::Type(std::string_view text) {
  Input::QueueText(text);
  Step();
}

// Down and up go in separate frames, so the key is held for a whole frame.
void Harness::PressKey(KeyCode key) {
  Input::QueueKey(key, true);
  Step();
  Input::QueueKey(key, false);
  Step();
}

void Harness::PressKey(KeyCode modifier, KeyCode key) {
  // Queued around the key, first down and last up, so the modifier is held for both of the key's
  // events.
  Input::QueueKey(modifier, true);
  Input::QueueKey(key, true);
  Step();
  Input::QueueKey(key, false);
  Input::QueueKey(modifier, false);
  Step();
}

// ------------------------------------------------------------------------------------------ what a player sees

std::string Harness::TextOf(std::string_view path) const {
  const Text* t = TextOn(Find(path));
  return t ? t->PlainText() : std::string();
}

std::string Harness::RichTextOf(std::string_view path) const {
  const Text* t = TextOn(Find(path));
  return t ? t->text : std::string();
}

std::string Harness::SpriteOf(std::string_view path) const {
  GameObject* go = Find(path);
  const Image* img = go ? go->GetComponent<Image>() : nullptr;
  return img ? img->activeSprite().name : std::string();
}

// Decided from the draw list, for the object's own graphic: a bare container is not drawn even if
// its children are. Being covered by other items is not considered.
bool Harness::IsDrawn(std::string_view path) const {
  GameObject* go = Find(path);
  if (!go || !go->activeInHierarchy()) return false;
  LayoutRebuilder::RebuildAll();
  const Rect screen(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  for (const DrawItem& item : UIDrawList::Collect()) {
    if (item.object != go || !item.visible) continue;
    if (item.graphic->DrawColor(item.alpha).a <= 0) continue;
    // Some part must remain after cutting to screen and mask: on an 800-wide screen, bounds from x
    // 790 to 850 keep 10 pixels, while 810 to 870 keep none.
    Rect visible = Rect::Intersect(item.toScreen.MapBounds(item.localRect), screen);
    if (item.clipped) visible = Rect::Intersect(visible, item.clip);
    if (!visible.empty()) return true;
  }
  return false;
}

bool Harness::IsInteractable(std::string_view path) const {
  GameObject* go = Find(path);
  const Selectable* s = go ? go->GetComponent<Selectable>() : nullptr;
  return s && go->activeInHierarchy() && s->IsInteractable();
}

std::vector<std::string> Harness::PressableButtons() const {
  std::vector<std::string> paths;
  for (Scene* scene : SceneManager::LiveScenes())
    for (GameObject* root : scene->GetRootGameObjects())
      for (Button* button : root->GetComponentsInChildren<Button>()) {
        std::string path = button->gameObject()->Path();
        if (IsPressable(path)) paths.push_back(std::move(path));
      }
  return paths;
}

// Lists texts in draw-list order, repeats included. Unlike IsDrawn, it does not itself compare
// bounds with the screen or the clip.
std::vector<std::string> Harness::VisibleTexts() const {
  LayoutRebuilder::RebuildAll();
  std::vector<std::string> out;
  for (const DrawItem& item : UIDrawList::Collect()) {
    const auto* t = dynamic_cast<const Text*>(item.graphic);
    if (!t || !item.visible || t->DrawColor(item.alpha).a <= 0) continue;
    std::string plain = t->PlainText();
    if (!plain.empty()) out.push_back(std::move(plain));
  }
  return out;
}

}  // namespace Engine::Testing
