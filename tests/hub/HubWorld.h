#pragma once
// A world for the hub tests: the app's own start-up scene (loader, pop-up loader, the hub's catalogue) and hub
// scene, booted frame by frame as the app boots, with a stand-in backend whose user record, connection and
// e-mail confirmation a test chooses, the hub's service slots recording what they were asked, one built game
// root scene ("Glendor_ROOT") and a stand-in in-game shell.
#include <optional>
#include <string>
#include <vector>

#include "backend/APIInterface.h"
#include "backend/Connection.h"
#include "engine/io/Addressables.h"
#include "foundation/alerts/UserAlert.h"
#include "engine/core/GameObject.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "foundation/catalogue/Game.h"
#include "hub/rewrite/MotherGameSetup.h"
#include "hub/universal/Mother.h"

namespace HubTesting {

class StandInBackend : public Common::Core::API::APIInterface::Backend {
 public:
  Common::Core::API::UserDetailsResponse user;
  bool connected = true;
  Common::Core::API::UserDetailsResponse GetUser() override { return user; }
  bool IsSessionValid() override { return false; }
  bool IsConnected() override { return connected; }
  void PostDrawDetails() override {}
};

class HubWorld {
 public:
  // The canvas of the hub scene and its main areas, as paths for clicks.
  static constexpr const char* kCanvas = "Mother";
  static constexpr const char* kGamesView = "Mother/GamesPanel/GamesContent";
  static constexpr const char* kGroups = "Mother/GamesPanel/GamesContent/GamesScroll/Viewport/Content";

  HubWorld();
  ~HubWorld();

  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder data;
  StandInBackend backend;
  std::vector<std::string> journal;   // what the hub asked of its services, in order
  std::vector<Common::Core::Game> history;  // most recently played first
  bool emailConfirmed = true;
  bool glendorBuilt = true;  // whether Boot registers the root scene "Glendor_ROOT"

  // Boots from the start-up scene until the hub has built its lists and the loader is idle.
  void Boot();
  // Loads the hub again (as on a return from a game) and waits until it is ready.
  void ReturnToHub();
  bool HubReady() const;
  // A draw table opened in place of the hub with the game frame's scene added over it, as a launch leaves them
  // (the frame stays hidden: this world runs no loader to show it).
  void OpenTableWithFrame();

  // The stand-in backend's user: a registered account unless anonymous; logged in when id != 0.
  void SignIn(bool registered = true, bool dev = false, int id = 42);
  void SignOut();
  // Connection state as the connection check would leave it.
  void SetConnected(bool connected);

  Common::Mother::Universal::App::Mother& root() const;
  Common::Mother::Rewrite::MotherGameSetup& setup() const;
  Common::Mother::Universal::App::Game::MotherGameData& DataOf(Common::Core::Game game) const;
  // The path of a game's grid (or list) tile in its current group.
  std::string TilePath(Common::Core::Game game, bool list = false) const;
  bool InLibrary(Common::Core::Game game) const;
  bool InMoreGames(Common::Core::Game game) const;
  // The active scene's name.
  static std::string ActiveScene();
  bool Has(const std::string& entry) const;
  // Opens the all-games view for the signed-in user through the button, and waits for it.
  void OpenAllGames();
  // Steps until the app-wide alert shows a message (it is a pop-up placed over a few frames); what it shows, or
  // nullptr when none came.
  const Common::Core::AppUI::Universal::UserAlert::Shown* Alert();
  // Types into the all-games view's search field (the player's way to bring a tile into view).
  void Search(const std::string& text);
};

}  // namespace HubTesting
