#pragma once
// Yorrel: reel grid poker: draw poker on a grid of three rows of five cards, each column a reel, nine pay lines
// across the rows, every line played at the same bet per line and paid on its own. Kaldry, spin-reel poker, is the
// same game in another cabinet (its own designer values, no classes of its own).
#include "engine/core/Scene.h"
#include "poker/games/yorrel/YorrelTable.h"

namespace Poker::Yorrel {

inline constexpr const char* kYorrelRoot = "Yorrel_ROOT";
inline constexpr const char* kKaldryRoot = "Kaldry_ROOT";
inline constexpr int kMaximumBetPerLine = 5;

ReelTableDesign YorrelDesign();
ReelTableDesign KaldryDesign();
void BuildYorrelRoot(Engine::Scene& scene);
void BuildKaldryRoot(Engine::Scene& scene);
// Registers "Yorrel_ROOT" and "Kaldry_ROOT" (the catalogue records' root scenes) as addressable scenes.
void RegisterScenes();

}  // namespace Poker::Yorrel
