#pragma once
// "VornicKeno_ROOT": next-game multiplier keno (Game::VornicKeno): four cards at one bet level (1 to 4, charged
// level x 8), one draw of 20 balls on the VornicKeno pay table, and each card's multiplier earned for the next
// round at that level and pick count, in the keno in-game frame.
#include <string>

#include "keno/games/yendrick/SeveralCardTable.h"

namespace Engine {
class Scene;
}

namespace Keno::Vornic::VornicKenoScene {

inline constexpr const char* kName = "VornicKeno_ROOT";
// The multiplier pictures' names: "<prefix>_x<m>" (a gold plate with the value).
std::string MultiplierPicture(const char* prefix, int multiplier);
// Paints the plates for the given values under the prefix, and the plate for any other value ("<prefix>_x0").
void PaintMultiplierPictures(const char* prefix, const int* values, int count);
// The table's pieces of this game once it stands (prompt, pay groups, pictures, sounds); the random-multiplier
// game runs it before its own.
void FinishTable(const Yendrick::SeveralCardParts& parts);
// The game's values and classes; the random-multiplier game starts from it.
const Yendrick::SeveralCardDesign& Design();
void Build(Engine::Scene& scene);

}  // namespace Keno::Vornic::VornicKenoScene
