/*
 * Holds the instance slot while enabled, not from waking, and on each enable asks the GlassManager
 * for the current game's picture.
 */
#include "shell/mobile/MobileAccountPanel.h"

#include <optional>
#include <string>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "shell/menu/GlassManager.h"

namespace Common::Mobile::Core::UI {

// ---------------------------------------------------------------- MobileAccountPanel

MobileAccountPanel* MobileAccountPanel::Instance() { return Engine::InstanceSlot<MobileAccountPanel>::Get(); }

void MobileAccountPanel::Awake() {
  Engine::DontDestroyOnLoad(gameObject());
  Close();
}

void MobileAccountPanel::OnEnable() {
  Engine::InstanceSlot<MobileAccountPanel>::Set(this);
  const Common::Core::UI::GlassManager* manager = Common::Core::UI::GlassManager::instance();
  if (manager == nullptr) {
    Engine::Log::Error(kNoGlass);
    return;
  }
  // The callback captures its own Ref to the image instead of this, and tests it before writing,
  // so an answer that comes after the image is gone changes nothing.
  Engine::Ref<Engine::Image> target = glass;
  manager->GetGameSprite([target](Engine::Sprite sprite) {
    if (target) target->sprite = sprite;
  });
}

void MobileAccountPanel::OnDisable() { Engine::InstanceSlot<MobileAccountPanel>::Release(this); }
void MobileAccountPanel::OnDestroy() { Engine::InstanceSlot<MobileAccountPanel>::Release(this); }

}  // namespace Common::Mobile::Core::UI
