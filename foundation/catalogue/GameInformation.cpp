/*
 * Keeps a game's availability as a text code that is decoded on each read, and its description as
 * a cached copy of a stored setting. The enum setter reports whether the code changed, which lets
 * the catalogue skip needless writes.
 */
#include "foundation/catalogue/GameInformation.h"

#include "engine/core/Str.h"
#include "engine/io/Prefs.h"

namespace Common::Core {

GameInformation::GameInformation(int id, std::string sceneNamePrefix, std::string formattedName,
                                 std::string assetBundleName)
    : id(id),
      sceneNamePrefix(std::move(sceneNamePrefix)),
      formattedName(std::move(formattedName)),
      assetBundleName(std::move(assetBundleName)) {}

GameInformation::Availability GameInformation::GetAvailability() const {
  return availability_ == kHiddenCode ? Availability::Hidden : Availability::Available;
}

bool GameInformation::UpdateAvailability(Availability availability) {
  std::string_view code;
  switch (availability) {
    case Availability::Available:
      code = kAvailableCode;
      break;
    case Availability::Hidden:
      code = kHiddenCode;
      break;
    default:
      return false;
  }
  // Codes are compared, not meanings: going from the initial "s" to Available writes "a" and
  // answers true, though both read as Available.
  if (availability_ == code) return false;
  availability_ = code;
  return true;
}

std::string GameInformation::DescriptionKey(int id) { return Engine::Str("game_description_", id); }

std::string GameInformation::Description() {
  // While the stored text is empty too, each call reads the settings again.
  if (description_.empty()) description_ = Engine::Prefs::GetString(DescriptionKey(id));
  return description_;
}

void GameInformation::SetDescription(std::string_view description) {
  description_ = description;
  Engine::Prefs::SetString(DescriptionKey(id), description);
}

}  // namespace Common::Core
