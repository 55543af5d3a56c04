#pragma once
// HubScene: the scene data of the hub "Mother_Universal" (build index 1), the hub's catalogue component for the
// start-up scene, and the hooks through which the foundation reaches the hub.
//
// Layout (landscape, 1280x720 reference): a header band (logo, the GAMES and PLAYERS CLUB tabs with the back
// button, the version), and under it the games panel with the three areas of the universal root: the visitor
// area (the free game and the way to an account, with featured games), the member area (the your-games row and
// the ALL GAMES button) and the all-games view (search, grid/list switch, the library and more-games groups in
// one scroll view). The players-club panel lies over the games panel, and the account forms and the blocker over
// everything.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Common::Mother {

class HubScene {
 public:
  static constexpr const char* kName = "Mother_Universal";

  // Registers the hub scene under its build index and the catalogue's artwork.
  static void Register();
  static void Build(Engine::Scene& scene);
  // What the hub puts into the start-up scene (built after the foundation's part): the catalogue component
  // (AppConfig with every entry) on its own object, which survives the run, and the hub's pop-ups in the pop-up
  // loader's list.
  static void AddToStartupScene(Engine::Scene& scene);
  // Fills AppHooks::hub (FindGame, MotherIsSettingUp, IsGameFullyCached, the form and sign-in openers) and the
  // backend's hub hooks, and points the hub's service slots (HubServices, AccountServices) at the backend client.
  static void InstallHooks();
};

}  // namespace Common::Mother
