#include "engine/ui/UIDrawList.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/HierarchyOrder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasEntries.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/core/ComponentCast.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// What the walk carries from a parent to its children.
struct WalkState {
  Vector2 position;
  float rotation = 0;
  Vector2 scale{1, 1};
  Rect rect;
  bool hasRect = false;
  float alpha = 1;
  bool raycastsPass = true;     // no canvas group above lets raycasts through
  bool raycaster = false;
  bool ignoreReversed = true;
  Rect clip;
  bool clipped = false;
};

// An unrotated object moves by its scaled local position as it is: no sine and cosine for the common case (the
// same numbers as the rotation by 0 gives).
Vector2 Rotated(float degrees, Vector2 v) { return degrees == 0 ? v : Affine2::Rotation(degrees).ApplyVector(v); }
Affine2 Placed(Vector2 position, float degrees, Vector2 scale) {
  if (degrees != 0) return Affine2::Placement(position, degrees, scale);
  return {scale.x, 0, 0, scale.y, position.x, position.y};
}

// Whether a screen point falls in a rect mapped to the screen (and, when reversed graphics are ignored, the map
// does not mirror it).
bool HitsRect(const Affine2& toScreen, const Rect& rect, Vector2 p, bool ignoreReversed) {
  // Unrotated (nearly every graphic): the rect's own screen span, without inverting the map.
  if (toScreen.b == 0 && toScreen.c == 0 && toScreen.a != 0 && toScreen.d != 0) {
    if (ignoreReversed && toScreen.a * toScreen.d < 0) return false;
    return rect.Contains({(p.x - toScreen.tx) / toScreen.a, (p.y - toScreen.ty) / toScreen.d});
  }
  if (!rect.Contains(toScreen.Inverse().Apply(p))) return false;
  return !(ignoreReversed && toScreen.Determinant() < 0);
}

// The objects below an entry canvas in walk order (parent first, children in sibling order), kept from one frame
// to the next while no object's place in any hierarchy changes (GameObject::HierarchyVersion): the walk then runs
// down a flat list it can read ahead in, instead of down the tree. Whether an object is active, and so whether its
// subtree is walked, is asked each time; `end` is the index past its subtree.
struct FlatTree {
  struct Node {
    GameObject* object = nullptr;
    ObjectId id;   // the object's, kept here so that looking ahead needs no read of the object itself
    uint32_t end = 0;
    uint32_t depth = 0;
    mutable bool skipped = false;   // not walked (inactive, or a canvas of its own) the last time it was reached
  };
  ObjectId root;
  uint64_t version = 0;
  uint32_t depth = 0;   // the deepest node's
  std::vector<Node> nodes;

  bool Fits(const GameObject& entry) const { return root == entry.id() && version == GameObject::HierarchyVersion() && !nodes.empty(); }
  void Build(GameObject& entry) {
    root = entry.id();
    version = GameObject::HierarchyVersion();
    depth = 0;
    nodes.clear();
    Add(entry, 0);
  }

 private:
  void Add(GameObject& go, uint32_t level) {
    const size_t index = nodes.size();
    nodes.push_back({&go, go.id(), 0, level, false});
    depth = std::max(depth, level);
    for (const auto& child : go.children()) Add(*child, level + 1);
    nodes[index].end = static_cast<uint32_t>(nodes.size());
  }
};

void Prefetch(const GameObject* go) {
  // An object's walked fields (its first 96 bytes) span two or three cache lines, as the allocation falls.
  __builtin_prefetch(go);
  __builtin_prefetch(reinterpret_cast<const char*>(go) + 64);
  __builtin_prefetch(reinterpret_cast<const char*>(go) + 96);
}

struct Walker {
  const Canvas* entryCanvas;
  Affine2 worldToScreen;
  int sortingOrder;
  std::vector<DrawItem>& out;
  // A raycast keeps only the items hit at this point (with their index in the whole list), not the whole list.
  const Vector2* hitPoint = nullptr;
  std::vector<int>* hitIndices = nullptr;
  int* itemCount = nullptr;

  // What one object holds that the walk cares about, found in one pass over its components.
  struct Parts {
    const RectTransform* rect = nullptr;
    const Mask* mask = nullptr;
    const Canvas* canvas = nullptr;
    const GraphicRaycaster* raycaster = nullptr;
    Graphic* graphics[4] = {};
    int graphicCount = 0;
    bool canvasOff = false;  // the object carries a canvas, switched off
  };

  // The kinds of component the walk tells apart; a component is taken as the first of them it is.
  enum class Kind : uint8_t { Graphic, Rect, Group, Mask, Canvas, Raycaster, None };

  // Asked in this order and no further than the first yes: a new component's first answers are real casts.
  static Kind KindOf(Component* comp) {
    if (ComponentAs<Graphic>(comp)) return Kind::Graphic;
    if (ComponentAs<RectTransform>(comp)) return Kind::Rect;
    if (ComponentAs<CanvasGroup>(comp)) return Kind::Group;
    if (ComponentAs<Mask>(comp)) return Kind::Mask;
    if (ComponentAs<Canvas>(comp)) return Kind::Canvas;
    if (ComponentAs<GraphicRaycaster>(comp)) return Kind::Raycaster;
    return Kind::None;
  }

  // An object's components of the walk's kinds, in component order, kept until its components change
  // (GameObject::componentsVersion); one entry per registry slot, the object's id telling a stale one.
  // One cache line an entry: the walk reads one of them for every object of every frame.
  struct alignas(64) Digest {
    static constexpr int kParts = 4;
    ObjectId object;
    uint32_t version = 0;
    int8_t count = -1;   // -1: more parts than an entry holds, the components are asked each time
    Kind kinds[kParts] = {};
    RectTransform* rect = nullptr;   // the first rect (only the first counts), kept out of the parts
    Component* parts[kParts] = {};
  };
  static_assert(sizeof(Digest) == 64);
  static std::vector<Digest>& Digests() {
    static std::vector<Digest> digests;
    return digests;
  }
  // Asks for an object's entry ahead of its turn (when the entry exists yet), by the id its node keeps: reading
  // the object for its id would wait for the very memory the look-ahead is there to fetch.
  static void PrefetchDigest(ObjectId id) {
    const std::vector<Digest>& digests = Digests();
    if (id.index < digests.size()) __builtin_prefetch(&digests[id.index]);
  }
  static void PrefetchParts(ObjectId id) {
    const std::vector<Digest>& digests = Digests();
    if (id.index >= digests.size()) return;
    const Digest& d = digests[id.index];
    if (d.object != id) return;
    // A component's own fields start past the base's first cache line.
    auto both = [](const void* p) {
      __builtin_prefetch(p);
      __builtin_prefetch(static_cast<const char*>(p) + 64);
    };
    if (d.rect) both(d.rect);
    for (int i = 0; i < d.count; ++i) both(d.parts[i]);
  }
  static const Digest& DigestOf(const GameObject& go) {
    std::vector<Digest>& digests = Digests();
    const ObjectId id = go.id();
    if (id.index >= digests.size()) digests.resize(std::max<size_t>(id.index + 1, digests.size() * 2));
    Digest& d = digests[id.index];
    if (d.object == id && d.version == go.componentsVersion()) return d;
    d.object = id;
    d.version = go.componentsVersion();
    d.count = 0;
    d.rect = nullptr;
    for (const auto& c : go.components()) {
      const Kind kind = KindOf(c.get());
      if (kind == Kind::None) continue;
      if (kind == Kind::Rect) {
        if (!d.rect) d.rect = static_cast<RectTransform*>(c.get());
        continue;
      }
      if (d.count == Digest::kParts) {
        d.count = -1;
        break;
      }
      d.kinds[d.count] = kind;
      d.parts[d.count++] = c.get();
    }
    return d;
  }

  static void Take(Kind kind, Component* comp, Parts& p, WalkState& s) {
    switch (kind) {
      case Kind::Graphic: {
        auto* g = static_cast<Graphic*>(comp);
        if (g->enabled() && p.graphicCount < 4) p.graphics[p.graphicCount++] = g;
        break;
      }
      case Kind::Rect:
        if (!p.rect) p.rect = static_cast<RectTransform*>(comp);
        break;
      case Kind::Group: {
        const auto* group = static_cast<CanvasGroup*>(comp);
        if (!group->enabled()) break;
        const float a = std::clamp(group->alpha, 0.0f, 1.0f);
        s.alpha = group->ignoreParentGroups ? a : s.alpha * a;
        s.raycastsPass = group->ignoreParentGroups ? group->blocksRaycasts : s.raycastsPass && group->blocksRaycasts;
        break;
      }
      case Kind::Mask: {
        auto* m = static_cast<Mask*>(comp);
        if (!p.mask && m->enabled()) p.mask = m;
        break;
      }
      case Kind::Canvas: {
        auto* cv = static_cast<Canvas*>(comp);
        if (!cv->enabled()) p.canvasOff = true;
        else if (!p.canvas) p.canvas = cv;
        break;
      }
      case Kind::Raycaster:
        if (!p.raycaster) p.raycaster = static_cast<GraphicRaycaster*>(comp);
        break;
      case Kind::None:
        break;
    }
  }

  static Parts PartsOf(GameObject& go, WalkState& s) {
    Parts p;
    const Digest& d = DigestOf(go);
    if (d.count >= 0) {
      p.rect = d.rect;
      for (int i = 0; i < d.count; ++i) Take(d.kinds[i], d.parts[i], p, s);
    } else {
      for (const auto& c : go.components()) Take(KindOf(c.get()), c.get(), p, s);
    }
    if (p.canvas) {
      s.raycaster = p.raycaster && p.raycaster->enabled();
      s.ignoreReversed = p.raycaster ? p.raycaster->ignoreReversedGraphics : true;
    }
    return p;
  }

  // One object: `in` is its parent's state, `s` becomes its own, handed on to its children. False when nothing
  // beneath it is walked.
  bool Step(GameObject& go, const WalkState& in, WalkState& s, bool isEntry) {
    if (!go.activeInHierarchy()) return false;
    const Transform& t = go.transform;
    s = in;
    const Parts parts = PartsOf(go, s);
    // A canvas switched off draws nothing of its own nor beneath it, and takes no hits (a nested one as a root).
    if (parts.canvasOff && !parts.canvas) return false;
    if (!isEntry && parts.canvas && parts.canvas->overrideSorting) return false;   // drawn as its own entry
    const Rect* parentRect = in.hasRect ? &in.rect : nullptr;
    if (parts.rect) parts.rect->SyncWith(parentRect);
    if (!isEntry) {
      const Vector2 local = Vector2::Scale(t.localPosition.xy(), s.scale);
      s.position = s.position + Rotated(s.rotation, local);
      s.rotation += t.localEulerAngles.z;
      s.scale = Vector2::Scale(s.scale, t.localScale.xy());
    }
    const Rect rect = parts.rect ? parts.rect->RectInParent(parentRect) : Rect{};
    const bool masking = parts.mask != nullptr;
    // A raycast needs the map to the screen only for what it can hit and for masks.
    const bool raycastable = s.raycaster && s.raycastsPass;
    bool placed = false;
    Affine2 toScreen;
    auto place = [&] {
      if (!placed) toScreen = worldToScreen * Placed(s.position, s.rotation, s.scale);
      placed = true;
    };
    if (!hitPoint) place();

    for (int i = 0; i < parts.graphicCount; ++i) {
      Graphic* graphic = parts.graphics[i];
      if (hitPoint) {
        const int index = (*itemCount)++;
        if (!raycastable || !graphic->raycastTarget) continue;
        if (s.clipped && !s.clip.Contains(*hitPoint)) continue;
        place();
        if (!HitsRect(toScreen, rect, *hitPoint, s.ignoreReversed) || !graphic->IsRaycastLocationValid(*hitPoint))
          continue;
        hitIndices->push_back(index);
      }
      DrawItem item;
      item.graphic = graphic;
      item.object = &go;
      item.canvas = entryCanvas;
      item.toScreen = toScreen;
      item.localRect = rect;
      item.clip = s.clip;
      item.clipped = s.clipped;
      item.alpha = s.alpha;
      item.visible = !(masking && !parts.mask->showMaskGraphic);
      item.raycastable = raycastable;
      item.ignoreReversed = s.ignoreReversed;
      item.sortingOrder = sortingOrder;
      out.push_back(item);
    }

    if (masking) {
      place();
      const Rect bounds = toScreen.MapBounds(rect);
      s.clip = s.clipped ? Rect::Intersect(s.clip, bounds) : bounds;
      s.clipped = true;
    }
    s.rect = rect;
    s.hasRect = parts.rect != nullptr;
    return true;
  }

  // The tree below the entry canvas in walk order (see FlatTree), each object's state made from the last state
  // made one level up.
  void Walk(const FlatTree& tree, const WalkState& entry, std::vector<WalkState>& states) {
    const std::vector<FlatTree::Node>& nodes = tree.nodes;
    const size_t n = nodes.size();
    if (states.size() < tree.depth + 2) states.resize(tree.depth + 2);
    states[0] = entry;
    // The objects of a table lie apart in memory, so the walk mostly waits for them: each object is asked for
    // well ahead of its turn, then its entry (by the id its node keeps), then the components it names. The
    // distances are the memory's, not a cache's: at 60 Hz the machine's other work has had the caches for the 16
    // ms since the last frame. The look-ahead goes where the walk will: past the subtrees that were not walked in
    // the last walk (an inactive object's), which a screen may hold far more of than of walked objects.
    constexpr int kObjectsAhead = 32, kPartsAhead = 12;
    const auto next = [&nodes](size_t k) -> size_t { return nodes[k].skipped ? nodes[k].end : k + 1; };
    size_t objects = 0, parts = 0;
    const auto aheadObject = [&] {
      if (objects >= n) return;
      Prefetch(nodes[objects].object);
      PrefetchDigest(nodes[objects].id);
      objects = next(objects);
    };
    const auto aheadParts = [&] {
      if (parts >= n) return;
      PrefetchParts(nodes[parts].id);
      parts = next(parts);
    };
    // From node `from` on: the objects first, then the components of the nearer ones.
    const auto startAhead = [&](size_t from) {
      objects = parts = from;
      for (int k = 0; k < kObjectsAhead; ++k) aheadObject();
      for (int k = 0; k < kPartsAhead; ++k) aheadParts();
    };
    startAhead(0);
    for (size_t i = 0; i < n;) {
      aheadObject();
      aheadParts();
      const FlatTree::Node& node = nodes[i];
      const bool walked = Step(*node.object, states[node.depth], states[node.depth + 1], i == 0);
      node.skipped = !walked;
      i = walked ? i + 1 : node.end;
      // A subtree walked now that was skipped before leaves the look-ahead behind: it starts again from here.
      if (parts <= i && i < n) startAhead(i);
    }
  }

};

// The state an entry canvas starts from: its own world placement and what the objects above it impose.
WalkState EntryState(Canvas& canvas) {
  GameObject& go = *canvas.gameObject();
  WalkState s;
  RectTransform* rt = canvas.rectTransform();
  if (rt) rt->Sync();
  s.position = go.position().xy();
  for (const GameObject* p = &go; p; p = p->parent()) s.rotation += p->transform.localEulerAngles.z;
  s.scale = go.lossyScale().xy();
  if (GameObject* parent = go.parent()) {
    s.alpha = CanvasGroup::AlphaOf(*parent);
    s.raycastsPass = CanvasGroup::AllowsRaycasts(*parent);
    for (GameObject* p = parent; p; p = p->parent()) {
      const Mask* m = p->GetComponent<Mask>();
      const RectTransform* prt = p->GetComponent<RectTransform>();
      if (!m || !m->enabled() || !prt) continue;
      const Rect bounds = prt->ScreenRect();
      s.clip = s.clipped ? Rect::Intersect(s.clip, bounds) : bounds;
      s.clipped = true;
    }
    if (const RectTransform* prt = parent->GetComponent<RectTransform>()) {
      s.rect = prt->rect();
      s.hasRect = true;
    }
  }
  return s;
}

}  // namespace

bool DrawItem::Contains(Vector2 screenPoint) const {
  if (clipped && !clip.Contains(screenPoint)) return false;
  if (!HitsRect(toScreen, localRect, screenPoint, ignoreReversed)) return false;
  return graphic->IsRaycastLocationValid(screenPoint);
}

namespace {
// Into a buffer the caller keeps: both walks run every frame.
void EntriesInDrawOrder(std::vector<Canvas*>& canvases) {
  // Found from the canvases' own short list, not by walking every object.
  CanvasEntries(canvases);
  // Stable: canvases of one sorting order draw in hierarchy order.
  StableSortInPlace(canvases, [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
}

// The buffers of a walk, kept between frames; taken out while in use, so a walk started from inside another
// (a graphic asked whether a point hits it) works with buffers of its own.
struct WalkBuffers {
  std::vector<Canvas*> canvases;
  std::vector<DrawItem> items;
  std::vector<int> indices;
  std::vector<FlatTree> trees;   // one for each entry canvas, in draw order (which frames seldom change)
  std::vector<WalkState> states;

  const FlatTree& TreeOf(size_t entry, GameObject& root) {
    if (trees.size() <= entry) trees.resize(entry + 1);
    FlatTree& tree = trees[entry];
    if (!tree.Fits(root)) tree.Build(root);
    return tree;
  }
};
WalkBuffers& KeptBuffers() {
  thread_local WalkBuffers kept;
  return kept;
}
}  // namespace

std::vector<DrawItem> UIDrawList::Collect() {
  std::vector<DrawItem> items;
  Collect(items);
  return items;
}

void UIDrawList::Collect(std::vector<DrawItem>& items) {
  items.clear();
  WalkBuffers buffers = std::move(KeptBuffers());
  EntriesInDrawOrder(buffers.canvases);
  for (size_t k = 0; k < buffers.canvases.size(); ++k) {
    Canvas* canvas = buffers.canvases[k];
    Walker walker{canvas, canvas->WorldToScreen(), canvas->sortingOrder, items};
    walker.Walk(buffers.TreeOf(k, *canvas->gameObject()), EntryState(*canvas), buffers.states);
  }
  KeptBuffers() = std::move(buffers);
}

std::vector<DrawHit> UIDrawList::CollectHits(Vector2 screenPoint) {
  std::vector<DrawHit> hits;
  CollectHits(screenPoint, hits);
  return hits;
}

void UIDrawList::CollectHits(Vector2 screenPoint, std::vector<DrawHit>& hits) {
  hits.clear();
  WalkBuffers buffers = std::move(KeptBuffers());
  buffers.items.clear();
  buffers.indices.clear();
  int count = 0;
  EntriesInDrawOrder(buffers.canvases);
  for (size_t k = 0; k < buffers.canvases.size(); ++k) {
    Canvas* canvas = buffers.canvases[k];
    Walker walker{canvas, canvas->WorldToScreen(), canvas->sortingOrder, buffers.items, &screenPoint, &buffers.indices, &count};
    walker.Walk(buffers.TreeOf(k, *canvas->gameObject()), EntryState(*canvas), buffers.states);
  }
  for (size_t i = 0; i < buffers.items.size(); ++i) hits.push_back({buffers.items[i], buffers.indices[i]});
  KeptBuffers() = std::move(buffers);
}

}  // namespace Engine
