#pragma once
// FennochAnimal: the farm animals that stand for the animal-bank game's two banks, and their stored names. The
// golden pig only follows a bonus restart; a start animal is one of the first four.
#include <string>
#include <string_view>

namespace Poker::Fennoch {

enum class Animal : int { goat = 0, sheep = 1, cow = 2, pig = 3, goldenPig = 4 };

inline constexpr int kAnimalCount = 5;
inline constexpr int kStartAnimalCount = 4;

// The stored text of an animal ("goat", "sheep", "cow", "pig", "goldPig"); any other value is written as "cow".
std::string AnimalPrefString(Animal animal);
// The animal of a stored text; any other text (a missing key too) is the cow.
Animal AnimalFromPrefString(std::string_view text);
// An animal value the five cover, else the cow.
Animal KnownAnimal(Animal animal);

}  // namespace Poker::Fennoch
