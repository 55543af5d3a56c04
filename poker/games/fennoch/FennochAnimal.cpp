/*
 * Converts animals to stored text and back, with the cow standing in for unknown values and
 * unknown text.
 */
#include "poker/games/fennoch/FennochAnimal.h"

#include <array>

namespace Poker::Fennoch {

namespace {
// Indexed by the enum's value, so the order must match Animal: entry 4, goldPig, is goldenPig.
constexpr std::array<std::string_view, kAnimalCount> kPrefNames = {"goat", "sheep", "cow", "pig", "goldPig"};
}

Animal KnownAnimal(Animal animal) {
  const int value = static_cast<int>(animal);
  return value >= 0 && value < kAnimalCount ? animal : Animal::cow;
}

std::string AnimalPrefString(Animal animal) { return std::string(kPrefNames[static_cast<size_t>(KnownAnimal(animal))]); }

Animal AnimalFromPrefString(std::string_view text) {
  for (size_t i = 0; i < kPrefNames.size(); ++i) {
    if (kPrefNames[i] == text) return static_cast<Animal>(i);
  }
  return Animal::cow;
}

}  // namespace Poker::Fennoch
