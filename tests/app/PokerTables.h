#pragma once
// The poker tables of the app's registry, as the sweeps over them pick them: root scenes ("Glendor_ROOT"),
// hand-count scenes ("Ruddeval_3H") and the first variant of each game and hand count ("Glendor_5H_BP"), or every
// variant where a case turns on the paytable. The keno scenes play on the keno engine and its play bar, not a poker
// table; Glendor Keno is draw poker.
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/SceneRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/Harness.h"

namespace AppTests {

inline std::vector<std::string> PokerTables(bool everyVariant = false) {
  Engine::Testing::Harness engine;
  SceneRegistry::RegisterAll();
  static const std::regex kTable(R"((.+)_(ROOT|\d+H)(_[A-Z0-9]+)?)");
  std::vector<std::string> tables;
  std::set<std::string> variantsSeen;
  for (const std::string& name : Engine::SceneManager::RegisteredNames()) {
    std::smatch m;
    if (!std::regex_match(name, m, kTable)) continue;
    if (m[1].str().find("Keno") != std::string::npos && m[1].str() != "GlendorKeno") continue;
    if (m[3].matched && !everyVariant && !variantsSeen.insert(m[1].str() + "_" + m[2].str()).second) continue;
    tables.push_back(name);
  }
  return tables;
}

}  // namespace AppTests
