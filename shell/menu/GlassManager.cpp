/*
 * Finds the picture of the current game and puts artwork on an image. SetGlass works from the
 * sprite or template given in the scene, while GetGameSprite looks up the catalogue entry of
 * CurrentGame through the app's hook and passes it to LoadGlass, which answers through the
 * callback. The two function slots are static, so they do not depend on which manager is awake.
 */
#include "shell/menu/GlassManager.h"

#include "engine/core/InstanceSlot.h"
#include "foundation/AppHooks.h"
#include "shell/menu/GameMenu.h"

namespace Common::Core::UI {

std::function<void(const Mother::Redesign::App::GameConfig&, GlassManager::SpriteCallback)> GlassManager::LoadGlass;
std::function<Game()> GlassManager::KenoSceneGame;

namespace {
const bool registered = Engine::Statics::Register([] {
  GlassManager::LoadGlass = {};
  GlassManager::KenoSceneGame = {};
});
}  // namespace

GlassManager* GlassManager::instance() { return Engine::InstanceSlot<GlassManager>::Get(); }

void GlassManager::Awake() { Engine::InstanceSlot<GlassManager>::Set(this); }
void GlassManager::OnDestroy() { Engine::InstanceSlot<GlassManager>::Release(this); }

Game GlassManager::CurrentGame() {
  if (const GameMenu* menu = GameMenu::GetInstance()) return menu->gameType;
  if (KenoSceneGame) return KenoSceneGame();
  return Game::Null;
}

void GlassManager::SetGlass(Engine::Image* image, GlassType type) {
  if (image == nullptr) return;
  if (type == GlassType::Alpha && HasAlphaGlass()) {
    image->SetSprite(alphaGlass);
  } else if (type == GlassType::Animated && HasAnimatedGlass()) {
    // The previous animated glass goes before its successor is made, so they do not pile up. The
    // new one takes the image's place under the same parent, and the image is hidden.
    if (currentAnimatedGlass) Engine::Destroy(currentAnimatedGlass.Get());
    Engine::GameObject* glass = Engine::Instantiate(animatedGlass, image->gameObject()->parent());
    glass->transform.localPosition = image->gameObject()->transform.localPosition;
    glass->transform.localScale = Engine::Vector3(1, 1, 1);
    currentAnimatedGlass = glass;
    image->gameObject()->SetActive(false);
  }
}

void GlassManager::GetGameSprite(SpriteCallback callback) const {
  if (!callback) return;
  Mother::Redesign::App::GameConfig* entry =
      AppHooks::Call(AppHooks::hub.FindGame, static_cast<Mother::Redesign::App::GameConfig*>(nullptr), CurrentGame());
  // An empty std::function throws when called, so LoadGlass is tested along with the entry.
  if (entry == nullptr || !LoadGlass) {
    callback(Engine::Sprite{});
    return;
  }
  LoadGlass(*entry, std::move(callback));
}

}  // namespace Common::Core::UI
