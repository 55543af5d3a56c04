#pragma once
// SidebarExpandableItem: a side-menu row whose button shows and hides its content (hidden when it wakes).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Common::Mother::Redesign::App::Sidebar {

class SidebarExpandableItem : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::GameObject> content;
  Engine::Ref<Engine::Button> btn;

  void Pressed() {
    if (content) content->SetActive(!content->activeInHierarchy());
  }

 protected:
  void Awake() override {
    if (btn) btn->onClick.AddListener([this] { Pressed(); });
    if (content) content->SetActive(false);
  }
};

}  // namespace Common::Mother::Redesign::App::Sidebar
