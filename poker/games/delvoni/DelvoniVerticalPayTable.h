#pragma once
// DelvoniVerticalPayTable: what the columns of the stacked vertical-hands game pay, on the object of each
// Paytable the game offers (the game reads the one beside the active paytable): fixed credit wins per column
// result, the multiplier rows drawn by the number of discarded cards, the help's average-multiplier texts, and
// the paytable's own random source.
//
// Lookups take the first matching entry, so entry order is the designer's priority. A column result without an
// entry pays 0, and a random value outside every row of its discard count gives multiplier 1.
//
// Random source: an MT19937 seeded once when the component wakes, from the app's general generator (Engine::Random,
// so a seeded run replays it); each paytable object draws from its own sequence. Tests seed it (Seed) directly.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker::Delvoni {

// The three column results that no pay category expresses; each is paid by an entry of its own.
enum class DelvoniExtendedVerticalHandTypes : int32_t { Nothing = 0, SixesOrBetter = 1, FiveDeuces = 2, FourDeuces = 3 };

// "Four Deuces", "Five Deuces", "Sixes or Better"; empty for Nothing.
const char* ExtendedName(DelvoniExtendedVerticalHandTypes type);

struct DelvoniVerticalWin {
  HandResultType Hand = HandResultType::Nothing;  // Nothing for an extended entry
  bool suited = false;
  DelvoniExtendedVerticalHandTypes extendHandType = DelvoniExtendedVerticalHandTypes::Nothing;
  int Win = 0;  // credits for the column before the multiplier, whatever the bet
};

struct DelvoniMultiplier {
  int32_t cardDiscard = 0;  // discarded cards of hand 0 (5 - held)
  int32_t multiplier = 1;
  int32_t lowRange = 0, highRange = 0;  // inclusive, over a random value 0..99
};

class DelvoniVerticalPayTable : public Engine::Behaviour {
 public:
  // ---- set in the scene
  std::vector<DelvoniVerticalWin> verticalWins;
  std::vector<DelvoniMultiplier> multiplierTable;
  std::vector<std::string> averageMultiplier;  // index 0 for 4 held cards, 1 for 3, 2 for 2, 3 for 1

  int GetWin(DelvoniExtendedVerticalHandTypes type) const;
  int GetWin(HandResultType category, bool suited) const;
  // The integer part of u x max, u the generator's 53-bit uniform double narrowed to single precision.
  int GetRandom(int max);
  // The multiplier row of (5 - held) discards that a draw of GetRandom(100) falls in; 1 without one.
  int GetMultiplier(int held);
  // The row lookup alone, for a given random value.
  int MultiplierFor(int held, int random) const;
  // The expected multiplier of each held count 4, 3, 2, 1 over the rows, as the help shows it ("x1.85").
  static std::vector<std::string> AverageTexts(const std::vector<DelvoniMultiplier>& rows);

  void Seed(uint32_t seed) { random_.seed(seed); }

 protected:
  void Awake() override;

 private:
  std::mt19937 random_;
};

}  // namespace Poker::Delvoni
