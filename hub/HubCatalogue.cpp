/*
 * Derives the hub's tile entries and their artwork from the GameData records. Entries gives each
 * record an artwork address, and RegisterGlass registers a sprite under that address with the face
 * chosen by GlassSpriteFor. Both build the address with GlassRef, so a tile's reference and its
 * registered sprite cannot drift apart.
 */
#include "hub/HubCatalogue.h"

#include <array>
#include <memory>
#include <string_view>

#include "engine/io/Addressables.h"
#include "engine/ui/Sprite.h"
#include "foundation/catalogue/GameData.h"

namespace Common::Mother {

namespace {

// The faces the tiles cycle through, in catalogue order: neighbouring tiles never share a colour.
constexpr std::array<std::string_view, 7> kGlassFaces = {
    "ui_button_red", "ui_button_blue", "ui_button_green", "ui_button_purple",
    "ui_button_orange", "ui_button_teal", "ui_button_gold",
};

std::string GlassRef(const Common::Core::GameInformation& record) { return "Glass/" + record.sceneNamePrefix; }

}  // namespace

std::vector<Redesign::App::GameConfig> HubCatalogue::Entries() {
  std::vector<Redesign::App::GameConfig> entries;
  const auto records = Common::Core::GameData::GameInfo();
  for (size_t i = 0; i < records.size(); ++i) {
    Redesign::App::GameConfig& entry = entries.emplace_back();
    entry.game = Common::Core::GameData::GetGameFromId(records[i].id);
    entry.initialAvailability = Redesign::App::GameConfig::Availability::Available;
    entry.glassRef = GlassRef(records[i]);
  }
  return entries;
}

std::string HubCatalogue::GlassSpriteFor(Common::Core::Game game) {
  const auto records = Common::Core::GameData::GameInfo();
  // The face follows the record's position and wraps after seven: index 6 is gold, index 7 is red
  // again. Reordering the records therefore recolours the games.
  for (size_t i = 0; i < records.size(); ++i)
    if (Common::Core::GameData::GetGameFromId(records[i].id) == game)
      return std::string(kGlassFaces[i % kGlassFaces.size()]);
  // A game with no record gets the first face.
  return std::string(kGlassFaces[0]);
}

void HubCatalogue::RegisterGlass() {
  for (const Common::Core::GameInformation& record : Common::Core::GameData::GameInfo()) {
    const std::string address = GlassRef(record);
    if (Engine::Addressables::Contains(address)) continue;
    const std::string face = GlassSpriteFor(Common::Core::GameData::GetGameFromId(record.id));
    // The factory holds its own copy of the face name, because the local string ends with this
    // pass of the loop.
    Engine::Addressables::RegisterAsset<Engine::Sprite>(
        address, [face] { return std::make_shared<Engine::Sprite>(Engine::Sprite::Named(face)); });
  }
}

}  // namespace Common::Mother
