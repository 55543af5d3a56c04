#include "poker/games/delvoni/DelvoniVerticalPayTable.h"

#include "engine/core/Random.h"


namespace Poker::Delvoni {

const char* ExtendedName(DelvoniExtendedVerticalHandTypes type) {
  switch (type) {
    case DelvoniExtendedVerticalHandTypes::FourDeuces: return "Four Deuces";
    case DelvoniExtendedVerticalHandTypes::FiveDeuces: return "Five Deuces";
    case DelvoniExtendedVerticalHandTypes::SixesOrBetter: return "Sixes or Better";
    default: return "";
  }
}

// The seed comes from the app's one general generator, so a run given a seed replays its multipliers too.
void DelvoniVerticalPayTable::Awake() { random_.seed(static_cast<uint32_t>(Engine::Random::Range(0, 0x7fffffff))); }

int DelvoniVerticalPayTable::GetWin(DelvoniExtendedVerticalHandTypes type) const {
  for (const DelvoniVerticalWin& entry : verticalWins) {
    if (entry.extendHandType == type) return entry.Win;
  }
  return 0;
}

int DelvoniVerticalPayTable::GetWin(HandResultType category, bool suited) const {
  for (const DelvoniVerticalWin& entry : verticalWins) {
    if (entry.Hand == category && entry.suited == suited) return entry.Win;
  }
  return 0;
}

int DelvoniVerticalPayTable::GetRandom(int max) {
  // 53 bits from two draws, as a uniform double in [0, 1); the narrowing to float may round it up to 1.
  const float u = static_cast<float>(std::generate_canonical<double, 53>(random_));
  return static_cast<int>(u * static_cast<float>(max));
}

int DelvoniVerticalPayTable::GetMultiplier(int held) { return MultiplierFor(held, GetRandom(100)); }

int DelvoniVerticalPayTable::MultiplierFor(int held, int random) const {
  const int discards = 5 - held;
  for (const DelvoniMultiplier& row : multiplierTable) {
    if (row.cardDiscard == discards && row.lowRange <= random && random <= row.highRange) return row.multiplier;
  }
  return 1;
}

std::vector<std::string> DelvoniVerticalPayTable::AverageTexts(const std::vector<DelvoniMultiplier>& rows) {
  std::vector<std::string> texts;
  for (int held = 4; held >= 1; --held) {
    int sum = 0;  // hundredths of the average, exactly: one value per random draw 0..99
    for (int r = 0; r < 100; ++r) {
      const int discards = 5 - held;
      int m = 1;
      for (const DelvoniMultiplier& row : rows) {
        if (row.cardDiscard == discards && row.lowRange <= r && r <= row.highRange) {
          m = row.multiplier;
          break;
        }
      }
      sum += m;
    }
    const int cents = sum % 100;
    texts.push_back("x" + std::to_string(sum / 100) + "." + (cents < 10 ? "0" : "") + std::to_string(cents));
  }
  return texts;
}

}  // namespace Poker::Delvoni
