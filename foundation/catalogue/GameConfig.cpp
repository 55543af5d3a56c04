/*
 * Answers questions about a game by reading the linked gameInformation_, and turns an availability
 * into text. The link may be null, so each accessor tests it and gives an empty or zero value
 * instead.
 */
#include "foundation/catalogue/GameConfig.h"

#include "engine/core/Str.h"
#include "foundation/catalogue/GameInformation.h"

namespace Common::Mother::Redesign::App {

std::string GameConfig::FormattedName() const { return gameInformation_ ? gameInformation_->formattedName : ""; }
std::string GameConfig::RootSceneName() const { return gameInformation_ ? gameInformation_->rootSceneName : ""; }
std::vector<std::string> GameConfig::SearchTerms() const {
  return gameInformation_ ? gameInformation_->searchTerms : std::vector<std::string>{};
}
// A result of 0 can mean that no information is linked.
int GameConfig::ID() const { return gameInformation_ ? gameInformation_->id : 0; }
bool GameConfig::IsKeno() const { return gameInformation_ && gameInformation_->isKeno; }
bool GameConfig::LoadSpinCards() const { return gameInformation_ && gameInformation_->useSpinCards; }
bool GameConfig::LoadWildsCards() const { return gameInformation_ && gameInformation_->useWildsCards; }

std::string NameOf(GameConfig::Availability availability) {
  switch (availability) {
    case GameConfig::Availability::Available:
      return "Available";
    case GameConfig::Availability::Hidden:
      return "Hidden";
  }
  // Reached only by a value outside the two named ones, such as a number cast to the type; it is
  // given as digits.
  return Engine::Str(static_cast<int>(availability));
}

}  // namespace Common::Mother::Redesign::App
