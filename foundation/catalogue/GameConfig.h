#pragma once
// GameConfig: the hub's configuration entry of one game, set in the hub's scene and joined at start-up to the
// game's catalogue record. It is what the hub hands the loader to start a game, and what the catalogue updates
// when the server hides or shows a game.
//
// A plain record (no virtual operations). It lives here, beside the catalogue, because the loader and the
// catalogue below the hub both read it; the hub's configuration component owns the entries and loads their
// cabinet artwork from glassRef.
#include <string>
#include <vector>

#include "foundation/catalogue/Game.h"

namespace Common::Core {
class GameInformation;
}

namespace Common::Mother::Redesign::App {

// The group of a game in the sales-edition hub.
enum class OrvixMotherGroup : int { Newest = 0, ProvenWinners = 1 };

class GameConfig {
 public:
  // The hub's availability of a game; 1 is not used.
  enum class Availability : int { Available = 0, Hidden = 2 };

  Common::Core::Game game = Common::Core::Game::Null;
  Availability initialAvailability = Availability::Available;
  std::string glassRef;  // address of the cabinet artwork sprite
  bool singleScene = false;
  OrvixMotherGroup orvixGroup = OrvixMotherGroup::Newest;

  Availability CurrentAvailability() const { return currentAvailability_; }
  // The catalogue record attached at start-up, or nullptr before.
  Common::Core::GameInformation* gameInformation() const { return gameInformation_; }

  // Read from the attached record; empty text, 0 or false while none is attached.
  std::string FormattedName() const;
  std::string RootSceneName() const;
  std::vector<std::string> SearchTerms() const;
  int ID() const;
  bool IsKeno() const;
  bool LoadSpinCards() const;
  bool LoadWildsCards() const;

  void Initialise() { currentAvailability_ = initialAvailability; }
  void UpdateAvailability(Availability availability) { currentAvailability_ = availability; }
  void SetGameInformation(Common::Core::GameInformation* information) { gameInformation_ = information; }

 private:
  Availability currentAvailability_ = Availability::Available;
  Common::Core::GameInformation* gameInformation_ = nullptr;
};

// "Available", "Hidden", or the number for another value.
std::string NameOf(GameConfig::Availability availability);

}  // namespace Common::Mother::Redesign::App
