#pragma once
// "FazzerinKeno_ROOT": the root scene of keno with a bought three-ball draw (Game::FazzerinKeno) on the classic
// keno layout, with the offer panel and its two buttons, the three bought balls and the win banners.
#include "keno/games/table/KenoTable.h"

#include "keno/games/fazzerin/FazzerinKeno.h"

namespace Keno::Fazzerin::FazzerinKenoScene {
inline constexpr const char* kName = "FazzerinKeno_ROOT";
void Build(Engine::Scene& scene);

// The cells of this game and of the last-ball games built on it: the number in sight under the badge, an
// unmarked hit in the classic red, a marked hit's badge coral.
template <class Cell>
Table::Kind<KenoBoardValue> CellWithPictures() {
  return [](Engine::GameObject& object) {
    auto* cell = object.AddComponent<Cell>();
    cell->hitSprite = "ui_round";
    cell->hitTint = KenoBoardValue::kHitColor;
    cell->winSprite = "ui_circle";
    cell->winTint = Engine::Color::FromBytes(255, 96, 64);
    return cell;
  };
}
}  // namespace Keno::Fazzerin::FazzerinKenoScene
