#pragma once
// "YendrickWubbletKeno_ROOT": the root scene of four-card egg keno (Game::YendrickWubbletKeno): the four-card
// table with three eggs laid on every card with a bet before the draw, the eggs on the cards, the small boards and
// the overview rows, the "<n>X WIN" caption, the view toggle, the paged help, the pterodactyl and the themed
// decorations, in the keno in-game frame. The egg game with extra balls builds on this scene's pieces.
#include <functional>

#include "keno/games/yendrick/SeveralCardTable.h"

namespace Engine {
class Scene;
}

namespace Keno::YendrickWubblet::YendrickWubbletKenoScene {

inline constexpr const char* kName = "YendrickWubbletKeno_ROOT";

const Yendrick::SeveralCardDesign& Design();
void Build(Engine::Scene& scene);

// The egg theme's pieces, for a scene that builds on it: the design with the egg game's kinds, selector, rows,
// small cells and finish filled in (the caller sets its title, game, pay table, help and any kinds it replaces).
Yendrick::SeveralCardDesign EggDesign();
// The selector of the egg and free-draws themes: the card buttons, then the view toggle "ChangeView" (the
// manager's selector button after the cards') that calls `onToggle`.
void AddViewToggle(Engine::GameObject& panel, Yendrick::YendrickKenoCardManager& cards, const Yendrick::SeveralCardDesign& d,
                   std::function<void()> onToggle);
// The view toggle's pictures: the four small boards and the one big board.
inline constexpr const char* kViewQuad = "ywub_view_quad";
inline constexpr const char* kViewSingle = "ywub_view_single";

}  // namespace Keno::YendrickWubblet::YendrickWubbletKenoScene
