#pragma once
// OrvixGameLoader: the sales edition's launcher. It skips the play rules and the connection check: a game with a
// catalogue entry becomes the pending game and the completion step runs at once (which only clears it); one
// without is logged ("Game not found ..."). GetLoadScene gives the scene a game would use: the root scene of a
// keno game, else the three-hand scene (a single-scene game's own, or the double double bonus family's).
#include <string>

#include "hub/rewrite/GameLoader.h"

namespace Common::Orvix {

class OrvixGameLoader : public Common::Mother::Rewrite::GameLoader {
 public:
  static constexpr int kHands = 3;
  static constexpr const char* kFamilySuffix = "DDB";

  void LoadGame(Common::Core::Game game) override;
  void OnPollConnectionComplete(bool success) override;
  std::string GetLoadScene(const GameConfig& config) const;
  static std::string GetDDBSceneForGame(const GameConfig& config);
};

}  // namespace Common::Orvix
