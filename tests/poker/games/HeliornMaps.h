#pragma once
// Stand-in fifth-card maps for Heliorn tables under test: a full map whose fifth card is the lowest code outside
// each set of four, registered for every family a table of the game type offers (the shipped maps come with the
// game's bundle).
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/Addressables.h"
#include "engine/io/TextAsset.h"
#include "poker/games/heliorn/HeliornBonusBehaviour.h"
#include "poker/games/heliorn/HeliornScenes.h"

namespace HeliornTesting {

inline std::vector<uint8_t> LowestOutsideMap() {
  std::vector<uint8_t> map;
  map.reserve(Poker::Heliorn::HeliornBonusBehaviour::kByteMapSize);
  for (int a = 0; a < 49; ++a)
    for (int b = a + 1; b < 50; ++b)
      for (int c = b + 1; c < 51; ++c)
        for (int d = c + 1; d < 52; ++d) {
          int fifth = 0;
          while (fifth == a || fifth == b || fifth == c || fifth == d) ++fifth;
          map.push_back(static_cast<uint8_t>(fifth));
        }
  return map;
}

// In place of the shipped maps of the type's families (the catalogue's own assets come before its files).
inline void RegisterMaps(Poker::GameType type, std::vector<uint8_t> map = LowestOutsideMap()) {
  const auto bytes = std::make_shared<const std::vector<uint8_t>>(std::move(map));
  for (Poker::GameFamily family : Poker::Heliorn::HeliornTableDesign(type).paytables) {
    const std::string address = Poker::Heliorn::ByteMapAddress(family);
    Engine::Addressables::RegisterAsset<Engine::TextAsset>(address, [address, bytes] {
      return std::make_shared<Engine::TextAsset>(Engine::TextAsset{address, Engine::Bytes(bytes->begin(), bytes->end())});
    });
  }
}

}  // namespace HeliornTesting
