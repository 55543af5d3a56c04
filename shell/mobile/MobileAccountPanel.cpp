#include "shell/mobile/MobileAccountPanel.h"

#include <optional>
#include <string>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "shell/frame/InGameUIHooks.h"

namespace Common::Mobile::Core::UI {

using Common::Core::AppUI::InGameUIHooks;

// ---------------------------------------------------------------- MobileAccountPanel

MobileAccountPanel* MobileAccountPanel::Instance() { return Engine::InstanceSlot<MobileAccountPanel>::Get(); }

void MobileAccountPanel::Awake() {
  Engine::DontDestroyOnLoad(gameObject());
  Close();
}

void MobileAccountPanel::OnEnable() {
  Engine::InstanceSlot<MobileAccountPanel>::Set(this);
  if (!InGameUIHooks::HasGlass()) {
    Engine::Log::Error(kNoGlass);
    return;
  }
  Engine::Ref<Engine::Image> target = glass;
  InGameUIHooks::panels.GetGameSprite([target](std::optional<std::string> sprite) {
    if (!target) return;
    if (sprite) {
      target->SetSprite(*sprite);
    } else {
      target->sprite = {};
    }
  });
}

void MobileAccountPanel::OnDisable() { Engine::InstanceSlot<MobileAccountPanel>::Release(this); }
void MobileAccountPanel::OnDestroy() { Engine::InstanceSlot<MobileAccountPanel>::Release(this); }

}  // namespace Common::Mobile::Core::UI
