#pragma once
// GameMenuBuilder: the scene data of a game's chooser, built by the game's own scene builder from a short design:
// the game, and its tabs (one per hand count) with a button per variant. It makes the root "GameMenu" with the
// chooser, its memory and its glass keeper, the full-screen panel (hidden until the chooser opens) and in it the
// tab buttons, one grid of variant buttons per tab, the glass, RETURN TO GAME, the HOME logo and the
// about-this-game panel.
//
//   GameMenu/Panel                     panelMenuInterface (its own canvas, over the table)
//   GameMenu/Panel/Variants            panelGameType
//   GameMenu/Panel/Variants/Tabs/Tab<i>         the tab buttons
//   GameMenu/Panel/Variants/Tab<i>/Button<j>    the variant buttons of tab i
//   GameMenu/Panel/Return, GameMenu/Panel/Home, GameMenu/Panel/Glass
//   GameMenu/Panel/Info/About                   the about-this-game button (GameInfoManager), and its window:
//   GameMenu/Panel/Info/Window/Title, .../Description, .../Glass, .../FindInCasinos, .../Close
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Scene.h"
#include "foundation/catalogue/Game.h"
#include "poker/core/cards/GameFamily.h"
#include "poker/core/cards/GameType.h"

namespace Common::Core::UI {

class GameMenu;

struct GameMenuDesign {
  struct Variant {
    Variant(int hands, Poker::GameType type, bool offered = true, std::string text = {})
        : handCount(hands), family(type), available(offered), label(std::move(text)) {}
    int handCount = 1;
    Poker::GameType family = Poker::GameType::Jacks;
    bool available = true;
    std::string label;  // empty: the game type's display name
    // The pays tables the variant's table offers; empty: its type's standard ones. A game whose feature is set by
    // the pays table (a table of draws by family) lists its own, so the paytables mode offers only those.
    std::vector<Poker::GameFamily> paytables = {};
    // The scene the button opens; empty: the variant's family scene (GameVariants::SceneName).
    std::string scene = {};
  };
  struct Tab {
    Tab(std::vector<Variant> buttons, std::string text = {}) : variants(std::move(buttons)), label(std::move(text)) {}
    std::vector<Variant> variants;
    std::string label;  // empty: "<hands> HANDS" of its first variant
  };
  Game game = Game::Null;
  std::vector<Tab> tabs;
  Engine::Color accent = Engine::Color::FromBytes(255, 215, 90);
  std::function<GameMenu*(Engine::GameObject&)> kind = {};  // a game's own chooser class; empty: GameMenu
};

// Builds the chooser root in the scene and answers its chooser.
GameMenu* BuildGameMenu(Engine::Scene& scene, const GameMenuDesign& design);

}  // namespace Common::Core::UI
