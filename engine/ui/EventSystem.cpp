/*
 * Turns one pointer sample per step into hover, press, drag, click, scroll and selection callbacks
 * on components. Process raycasts once, then runs press, hover, drag and release in that order, so
 * a press and release seen in the same step still make a whole click. The steps share one state,
 * and its event data goes to the handlers by reference: what a handler changes there, such as
 * useDragThreshold, steers the steps that follow. Objects remembered between steps are held as
 * Refs and looked up again before use.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/core/ComponentCast.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/UIDrawList.h"

namespace Engine {

namespace {

// Measured from press to press in unscaled time, so slowing or pausing the game does not stretch
// it.
constexpr float kMultiClickSeconds = 0.3f;

struct State {
  PointerEventData data;
  bool pressed = false;
  std::vector<Ref<GameObject>> hovered;   // the hovered object and its ancestors
  Ref<GameObject> selected;
  bool overUI = false;
  int dragThreshold = 10;
  bool enabled = true;
  Ref<GameObject> lastClicked;
  float lastClickTime = -1;
  // The press camera outlives the step that found it, so it is held by Ref and handed to handlers afresh every
  // step: a camera destroyed in the middle of a gesture reads as none instead of dangling.
  Ref<Camera> pressCamera;
};
State state;
const bool registered = Statics::Register([] { state = State{}; });

// The handlers are gathered before any is called, so a callback that adds a component cannot upset
// the walk over the component list.
template <class I>
std::vector<I*> HandlersOn(GameObject& go) {
  std::vector<I*> out;
  for (const auto& c : go.components())
    if (auto* h = ComponentAs<I>(c.get()); h && c->isActiveAndEnabled()) out.push_back(h);
  return out;
}

template <class I>
bool HasHandler(const GameObject& go) {
  for (const auto& c : go.components())
    if (ComponentAs<I>(c.get()) && c->isActiveAndEnabled()) return true;
  return false;
}

// The object itself or its nearest ancestor that has an enabled handler of that kind.
template <class I>
GameObject* HandlerObject(GameObject* go) {
  for (; go; go = go->parent())
    if (HasHandler<I>(*go)) return go;
  return nullptr;
}

template <class I, class Call>
bool Execute(GameObject* target, Call&& call) {
  if (!target) return false;
  const auto handlers = HandlersOn<I>(*target);
  for (I* h : handlers) {
    try {
      call(*h);
    } catch (const std::exception& e) {
      Log::Error("UI event handler on '", target->name(), "' threw: ", Log::Quote(e.what(), Log::kQuoteErrorBytes));
    }
  }
  return !handlers.empty();
}

Camera* CameraOf(const RaycastResult& hit) {
  const Canvas* canvas = Canvas::NearestTo(hit.gameObject.Get());
  return canvas ? canvas->DrawingCamera() : nullptr;
}

bool InChain(const std::vector<Ref<GameObject>>& chain, const GameObject* go) {
  return std::any_of(chain.begin(), chain.end(), [go](const Ref<GameObject>& r) { return r.Get() == go; });
}

// Compares the old and new ancestor chains, so only the objects that differ are told. Moving from
// button A to button B inside panel P sends exit to A and enter to B, while P, being in both
// chains, hears nothing. Exits go out before enters; null empties the chain and so exits
// everything.
void UpdateHover(GameObject* over) {
  // The chain of every frame goes into the buffer the previous chain leaves: no allocation while the pointer
  // rests.
  thread_local std::vector<Ref<GameObject>> spare;
  std::vector<Ref<GameObject>> next = std::move(spare);
  next.clear();
  for (GameObject* go = over; go; go = go->parent()) next.emplace_back(go);
  PointerEventData& d = state.data;
  d.pointerEnter = Ref<GameObject>(over);
  for (const Ref<GameObject>& old : state.hovered)
    if (GameObject* go = old.Get(); go && !InChain(next, go))
      Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
  for (const Ref<GameObject>& now : next)
    if (GameObject* go = now.Get(); go && !InChain(state.hovered, go))
      Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
  // The chains change places only after both loops, since each loop tests one chain against the
  // other.
  spare = std::move(state.hovered);
  state.hovered = std::move(next);
}

void Press(GameObject* over) {
  PointerEventData& d = state.data;
  d.eligibleForClick = true;
  // Process has just measured delta from the pointer's previous position, which for a new touch
  // may be far away. Clearing it keeps Drag, later in the same step, from passing that jump on.
  d.delta = {};
  d.dragging = false;
  d.useDragThreshold = true;
  d.pressPosition = d.position;
  d.pointerPressRaycast = d.pointerCurrentRaycast;
  state.pressCamera = Ref<Camera>(CameraOf(d.pointerCurrentRaycast));
  d.pressEventCamera = state.pressCamera.Get();

  // Selection moves before the down event, so the old object's OnDeselect runs before the new
  // target's OnPointerDown. A press where nothing takes selection yields null here and deselects.
  GameObject* selectTarget = HandlerObject<ISelectHandler>(over);
  if (selectTarget != state.selected.Get()) EventSystem::SetSelectedGameObject(selectTarget);

  // The nearest down handler wins over a nearer object that only handles clicks. Without one, the
  // click handler is still recorded as the press target, because Release clicks only what was
  // recorded.
  GameObject* pressTarget = HandlerObject<IPointerDownHandler>(over);
  if (pressTarget) Execute<IPointerDownHandler>(pressTarget, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
  else pressTarget = HandlerObject<IPointerClickHandler>(over);

  const float now = Time::unscaledTime();
  // lastClicked and lastClickTime are set by a completed click, not by every press. A second press
  // on the same object 0.2 seconds after the press of that click raises the count; after 0.4
  // seconds, or on another object, it starts at 1 again.
  if (pressTarget && state.lastClicked.Get() == pressTarget && now - state.lastClickTime < kMultiClickSeconds) ++d.clickCount;
  else d.clickCount = 1;
  d.clickTime = now;

  d.pointerPress = Ref<GameObject>(pressTarget);
  d.rawPointerPress = Ref<GameObject>(over);
  // Looked up apart from the press target, so one press can hold two objects: a button to click
  // and the scroll view around it to drag.
  GameObject* dragTarget = HandlerObject<IDragHandler>(over);
  d.pointerDrag = Ref<GameObject>(dragTarget);
  // Sent before any movement counts, which is a handler's chance to clear useDragThreshold and
  // have the drag begin without the minimum distance.
  if (dragTarget)
    Execute<IInitializePotentialDragHandler>(dragTarget,
                                             [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
  state.pressed = true;
}

void Drag() {
  PointerEventData& d = state.data;
  GameObject* dragTarget = d.pointerDrag.Get();
  if (!dragTarget) return;
  if (!d.dragging) {
    const Vector2 moved = d.position - d.pressPosition;
    const float threshold = static_cast<float>(state.dragThreshold);
    // Squared lengths spare the square root. With a threshold of 10, a move of (6, 7) gives 85 <
    // 100 and waits; (6, 8) gives 100 and starts the drag.
    if (d.useDragThreshold && moved.x * moved.x + moved.y * moved.y < threshold * threshold) return;
    Execute<IBeginDragHandler>(dragTarget, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    d.dragging = true;
    // A press that turned into a drag of something else (a button inside a scroll view) is no click any more.
    if (GameObject* press = d.pointerPress.Get(); press && press != dragTarget) {
      // The up event is sent now and pointerPress cleared, so Release does not send it a second
      // time. An object that is both press and drag target skips this and keeps its press until
      // Release.
      Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
      d.eligibleForClick = false;
      d.pointerPress.Reset();
      d.rawPointerPress.Reset();
    }
  }
  if (d.delta != Vector2{}) Execute<IDragHandler>(dragTarget, [&](IDragHandler& h) { h.OnDrag(d); });
}

// Ends the gesture in a fixed order: up, then click or drop, then end of drag, and the clearing
// last, so handlers still find the pressed and dragged objects in the event data. A canceled
// release sends up and end of drag but neither click nor drop.
void Release(GameObject* over, bool canceled) {
  PointerEventData& d = state.data;
  GameObject* press = d.pointerPress.Get();
  if (press) Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
  // The click handler under the pointer now must be the object pressed before; letting go
  // elsewhere gives no click.
  GameObject* clickTarget = HandlerObject<IPointerClickHandler>(over);
  if (!canceled && press && press == clickTarget && d.eligibleForClick) {
    state.lastClicked = Ref<GameObject>(press);
    state.lastClickTime = d.clickTime;
    Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
  } else if (!canceled && d.dragging && over) {
    Execute<IDropHandler>(HandlerObject<IDropHandler>(over), [&](IDropHandler& h) { h.OnDrop(d); });
  }
  if (d.dragging)
    if (GameObject* drag = d.pointerDrag.Get())
      Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
  d.eligibleForClick = false;
  d.dragging = false;
  d.pointerPress.Reset();
  d.rawPointerPress.Reset();
  d.pointerDrag.Reset();
  state.pressed = false;
}

}  // namespace

namespace {
RaycastResult ResultOf(const DrawHit& hit, Vector2 screenPoint, int index) {
  RaycastResult r;
  r.gameObject = Ref<GameObject>(hit.item.object);
  r.screenPosition = screenPoint;
  r.sortingOrder = hit.item.sortingOrder;
  r.depth = hit.index;
  r.index = index;
  return r;
}
}  // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
  std::vector<RaycastResult> hits;
  // Only the hit items, not the whole draw list of every graphic (the input step asks every frame).
  const std::vector<DrawHit> found = UIDrawList::CollectHits(screenPoint);
  // Hits come back to front in draw order, so they are walked backwards: the last one found gets
  // index 0. The decrement inside the test lets the unsigned counter end at zero and skips an
  // empty list.
  for (size_t i = found.size(); i-- > 0;) hits.push_back(ResultOf(found[i], screenPoint, static_cast<int>(hits.size())));
  return hits;
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) {
  results = RaycastAll(data.position);
}

RaycastResult EventSystem::Raycast(Vector2 screenPoint) {
  // The topmost hit is the last one found. The input step asks every frame: the hits go into a kept buffer
  // (taken out while in use, for a raycast asked from inside another).
  thread_local std::vector<DrawHit> kept;
  std::vector<DrawHit> found = std::move(kept);
  UIDrawList::CollectHits(screenPoint, found);
  const RaycastResult top = found.empty() ? RaycastResult{} : ResultOf(found.back(), screenPoint, 0);
  kept = std::move(found);
  return top;
}

bool EventSystem::IsPointerOverGameObject() { return state.overUI; }
GameObject* EventSystem::currentSelectedGameObject() { return state.selected.Get(); }
const PointerEventData& EventSystem::pointerData() { return state.data; }
int EventSystem::pixelDragThreshold() { return state.dragThreshold; }
void EventSystem::SetPixelDragThreshold(int pixels) { state.dragThreshold = std::max(0, pixels); }
bool EventSystem::enabled() { return state.enabled; }

void EventSystem::SetEnabled(bool enabled) {
  // The release runs as canceled, so switching off ends a gesture without a click; the hover chain
  // then gets its exits.
  if (!enabled && state.pressed) Release(nullptr, true);
  if (!enabled) UpdateHover(nullptr);
  state.enabled = enabled;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  GameObject* old = state.selected.Get();
  if (old == object) return;
  // Stored before the callbacks, so a handler that asks for the selection sees the new one, and
  // one that selects the same object again returns at once instead of recursing.
  state.selected = Ref<GameObject>(object);
  if (old) Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
  if (object) Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Process() {
  if (!state.enabled) return;
  const Input::PrimaryPointer& p = Input::primary();
  PointerEventData& d = state.data;
  d.pointerId = p.pointerId;
  // Must come before position is overwritten, since it needs the previous step's position.
  d.delta = p.position - d.position;
  d.position = p.position;
  d.scrollDelta = Input::mouseScrollDelta();

  const RaycastResult hit = Raycast(p.position);
  GameObject* over = hit.gameObject.Get();
  d.pointerCurrentRaycast = hit;
  d.enterEventCamera = CameraOf(hit);
  d.pressEventCamera = state.pressCamera.Get();
  state.overUI = over != nullptr;

  if (p.pressedThisFrame) Press(over);
  // Fingers hover only while they touch; the mouse always does.
  const bool hovering = p.pointerId == 0 || p.pressed || p.releasedThisFrame;
  UpdateHover(hovering ? over : nullptr);
  // Runs before Release so the last movement reaches the drag handler ahead of OnEndDrag.
  if (state.pressed) Drag();
  if (state.pressed && p.releasedThisFrame) {
    Release(over, p.canceled);
    // A lifted finger no longer points at anything, so its exits follow the up and click events.
    if (p.pointerId != 0) UpdateHover(nullptr);
  }

  if (d.scrollDelta != Vector2{} && over)
    Execute<IScrollHandler>(HandlerObject<IScrollHandler>(over), [&](IScrollHandler& h) { h.OnScroll(d); });

  if (GameObject* selected = state.selected.Get()) {
    // A selected object that has been hidden is dropped instead of receiving further updates.
    if (!selected->activeInHierarchy()) SetSelectedGameObject(nullptr);
    else Execute<IUpdateSelectedHandler>(selected, [](IUpdateSelectedHandler& h) { h.OnUpdateSelected(); });
  }
}

}  // namespace Engine
