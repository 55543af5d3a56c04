#pragma once
// GlassManager: the game's cabinet artwork (its glass) for the chooser, the frames, the phone header and the
// leaderboard. A scene may give an alpha sprite or an animated template of its own; otherwise the picture is the
// hub catalogue entry's artwork of the current game.
//
// The hub's catalogue and its artwork loader sit above the shell; the app fills the two slots below (an empty
// slot reads as no catalogue: the callback gets no sprite). The keno scenes' games come through KenoSceneGame.
//
// Lifecycle: wakes -> instance; destroyed -> instance cleared.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "foundation/catalogue/Game.h"
#include "foundation/catalogue/GameConfig.h"

namespace Common::Core::UI {

class GlassManager : public Engine::Behaviour {
 public:
  enum class GlassType : int { Normal = 0, Alpha = 1, Animated = 2 };
  using SpriteCallback = std::function<void(Engine::Sprite)>;

  // GameConfig::LoadGlass of the hub: loads an entry's artwork and hands it over (an empty sprite on failure).
  static std::function<void(const Mother::Redesign::App::GameConfig&, SpriteCallback)> LoadGlass;
  // The game of a keno scene (the keno state manager's, else the cabinet-look scene manager's); Null when none.
  static std::function<Game()> KenoSceneGame;

  static GlassManager* instance();

  // ---- set in the scene
  std::string alphaGlass;        // a sprite name, or empty
  Engine::Prefab animatedGlass;  // a template, or one without a builder

  Engine::Ref<Engine::GameObject> currentAnimatedGlass;

  bool HasAlphaGlass() const { return !alphaGlass.empty(); }
  bool HasAnimatedGlass() const { return static_cast<bool>(animatedGlass.build); }
  // The chooser's game, else the keno scene's, else Null.
  static Game CurrentGame();

  void SetGlass(Engine::Image* image, GlassType type);
  // The catalogue artwork of CurrentGame; the callback gets an empty sprite without a catalogue or an entry.
  void GetGameSprite(SpriteCallback callback) const;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Common::Core::UI
