#pragma once
// CanvasGroup: alpha, interactivity and raycast blocking for a whole subtree. Groups multiply down the tree until
// one sets ignoreParentGroups. A non-interactable group makes every control below it non-interactable; a group
// that does not block raycasts lets clicks through its whole subtree to what lies behind.
#include "engine/core/Component.h"

namespace Engine {

class GameObject;

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The product of the enabled groups' alphas on the object and above it.
  static float AlphaOf(const GameObject& object);
  static bool AllowsInteraction(const GameObject& object);
  // What the enabled groups on this one object say of interaction, and whether one of them ignores the groups
  // above: AllowsInteraction walks up with it, and so does a caller that remembers answers per object.
  struct Interaction {
    bool allowed = true;
    bool ignoresParents = false;
  };
  static Interaction InteractionOn(const GameObject& object);
  static bool AllowsRaycasts(const GameObject& object);
  // True while some enabled group (on an active object) is not interactable; when false, no group anywhere
  // takes interaction from a control, whatever its place in the tree.
  static bool AnyClosesInteraction();

 protected:
  // Enabled groups are kept in a list (EnabledComponents): a subclass that overrides these calls the base.
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
