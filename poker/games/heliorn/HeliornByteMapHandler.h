#pragma once
// HeliornByteMapHandler: finds and loads the fifth-card byte map of a paytable family. Each entry names a family
// and the address of its map (a file of raw bytes under assets/, read as a text asset); the bytes go to the
// caller's callback on a later frame. The handler keeps no map itself. A family without an entry loads nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "poker/core/cards/GameFamily.h"

namespace Poker::Heliorn {

class HeliornByteMapHandler : public Engine::Behaviour {
 public:
  struct HeliornByteMap {
    GameFamily family = GameFamily::F0SF1;
    std::string asset;  // the map's address
  };
  using Callback = std::function<void(std::shared_ptr<const std::vector<uint8_t>>)>;

  // ---- set in the scene
  std::vector<HeliornByteMap> byteMaps;

  // The enabled handler, or none.
  static HeliornByteMapHandler* Instance();
  static void LoadByteMap(GameFamily family, Callback callback);
  // The address of the family's map (its first entry), none without one; the log names the family without one
  // trailing "A".
  std::optional<std::string> GetByteMapRefForFamily(GameFamily family) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Poker::Heliorn
