#pragma once
// KenoConfig: the keno side game's fixed settings (balls, spot limits) and its pay table, an XML text asset:
//
//   <keno>
//     <bet value="5">                              one keno bet in credits
//       <mark value="2">                           one number of marked spots
//         <entry hits="2" pay="62" multiply="2"/>  lines in display order
//
// Only the first `keno` element counts; for a bet the first `bet` whose value matches, below it the first `mark`
// whose value matches, and its entries in document order. The tree is walked on every call; nothing is cached
// beyond the parsed document.
//
// The asset is outside input and is read checked, never with a throw: text that does not parse leaves no table
// (every question answers none), a `bet` or `mark` without a decimal value never matches, and an entry is left out
// when an attribute is missing or not a decimal integer, its hits are negative or beyond its mark count, its pay is
// negative or its multiplier below 1. What is left out is logged once, when the text is parsed.
//
// Lifecycle: at start the asset at `xmlPayTable` (an address under the assets folder) is loaded and parsed when it
// arrives; a scene or a test may hand the text over directly with SetPayTableText.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "poker/games/glendorkeno/PayTableEntry.h"

namespace pugi {
class xml_document;
}

namespace Poker::GlendorKeno {

class KenoConfig : public Engine::Behaviour {
 public:
  // ---- set in the scene
  int numBalls = 80;
  int minimumSpots = 2;
  int maximumSpots = 10;
  std::string xmlPayTable;  // the pay table's address

  KenoConfig();
  ~KenoConfig() override;

  // Parses the text as the pay table (replacing the last one); false when it is no XML document.
  bool SetPayTableText(const std::string& text);
  bool HasPayTable() const;
  // The lines for a keno bet and a number of marked spots, or none.
  std::optional<std::vector<PayTableEntry>> GetPayTable(int bet, int marked) const;
  // How many entries the last parse left out.
  int SkippedEntries() const { return skipped_; }

 protected:
  void Start() override;

 private:
  void LogSkipped();

  std::unique_ptr<pugi::xml_document> _xmlNode;  // none until a text parsed
  int skipped_ = 0;
  int loads_ = 0;
};

}  // namespace Poker::GlendorKeno
