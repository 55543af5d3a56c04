/*
 * Questions about an object are answered by walking from it up through its parents and combining
 * the enabled groups met, until an object holds one that ignores its parents. Alphas multiply,
 * while a single refusal settles interaction or raycasts. The list that OnEnable and OnDisable
 * maintain serves only the scene-wide check, which needs no walk.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/EnabledComponents.h"

namespace Engine {

namespace {
// Visits the enabled groups from the object up, stopping after one that ignores its parents.
template <class F>
void ForEachGroup(const GameObject& object, F&& visit) {
  for (const GameObject* go = &object; go; go = go->parent()) {
    bool stop = false;
    for (const auto& c : go->components()) {
      const CanvasGroup* g = ComponentAs<CanvasGroup>(c.get());
      if (!g || !g->enabled()) continue;
      visit(*g);
      // The walk ends only after the whole object is visited, so other groups beside the ignoring
      // one count whatever their component order.
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) return;
  }
}
}  // namespace

void CanvasGroup::OnEnable() { EnabledComponents<CanvasGroup>::Add(this); }
void CanvasGroup::OnDisable() { EnabledComponents<CanvasGroup>::Remove(this); }

bool CanvasGroup::AnyClosesInteraction() {
  // Asked every frame; a read-only look, so in place.
  bool closed = false;
  EnabledComponents<CanvasGroup>::ForEachLive([&closed](const CanvasGroup* g) { closed = closed || !g->interactable; });
  return closed;
}

float CanvasGroup::AlphaOf(const GameObject& object) {
  float a = 1;
  // Each alpha is clamped before multiplying, so 1.5 above 0.5 gives 0.5, not 0.75.
  ForEachGroup(object, [&](const CanvasGroup& g) { a *= std::clamp(g.alpha, 0.0f, 1.0f); });
  return a;
}

CanvasGroup::Interaction CanvasGroup::InteractionOn(const GameObject& object) {
  // An object without enabled groups keeps the defaults, allowed and not ignoring, so the walk in
  // AllowsInteraction goes on past it.
  Interaction answer;
  for (const auto& c : object.components()) {
    const CanvasGroup* g = ComponentAs<CanvasGroup>(c.get());
    if (!g || !g->enabled()) continue;
    answer.allowed = answer.allowed && g->interactable;
    answer.ignoresParents = answer.ignoresParents || g->ignoreParentGroups;
  }
  return answer;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  for (const GameObject* go = &object; go; go = go->parent()) {
    const Interaction answer = InteractionOn(*go);
    // Refusal is tested first: a group that is not interactable still refuses when it also ignores
    // its parents.
    if (!answer.allowed) return false;
    if (answer.ignoresParents) return true;
  }
  return true;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.blocksRaycasts; });
  return allowed;
}

}  // namespace Engine
