#pragma once
// GameInformation: one catalogue record, the facts that the hub, the loader, the shell and the backend client need
// of a poker game. Records are made once by the catalogue (GameData) and live for the whole run at fixed
// addresses; the hub's configurations keep pointers to them, so they see availability changes at once. Only the
// availability code and the description change after start-up.
//
// Availability codes: "h" is Hidden; "a", the initial "s" and any other text read as Available.
#include <string>
#include <string_view>
#include <vector>

#include "foundation/catalogue/GameConfig.h"

namespace Common::Core {

// The screen layout of a game, the in-game frame's game size.
enum class GameSize : int { Wide = 0, Standard = 1 };

class GameInformation {
 public:
  using Availability = Mother::Redesign::App::GameConfig::Availability;

  static constexpr std::string_view kInitialAvailability = "s";
  static constexpr std::string_view kAvailableCode = "a";
  static constexpr std::string_view kHiddenCode = "h";

  GameInformation() = default;
  GameInformation(int id, std::string sceneNamePrefix, std::string formattedName, std::string assetBundleName);

  int id = 0;                  // the server's game id
  std::string sceneNamePrefix;  // the stem of the game's scene names
  std::string formattedName;    // the display title
  std::string assetBundleName;
  std::vector<std::string> dependencyBundleNames;
  std::string rootSceneName;    // the scene the loader opens for the game
  bool isKeno = false;
  GameSize gameSize = GameSize::Standard;
  std::vector<std::string> searchTerms;  // words the hub's search matches besides the title
  bool useSpinCards = false;
  bool useWildsCards = false;

  Availability GetAvailability() const;
  const std::string& AvailabilityString() const { return availability_; }
  // Stores the code as it is.
  void UpdateAvailability(std::string_view code) { availability_ = code; }
  // Writes "a" or "h"; true when the stored code changed. Any other value changes nothing and answers false.
  bool UpdateAvailability(Availability availability);

  // The description, read from the stored settings ("game_description_" + id) the first time it is empty there.
  std::string Description();
  // Keeps the text and stores it under the same key.
  void SetDescription(std::string_view description);
  static std::string DescriptionKey(int id);

 private:
  std::string availability_{kInitialAvailability};
  std::string description_;
};

}  // namespace Common::Core
