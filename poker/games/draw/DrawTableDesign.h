#pragma once
// DrawTableDesign: the designer values of one multi-play draw poker table: the game's name, its hand count, its
// paytables and the look of its table. Each game's scene builder fills one; DrawPokerTable builds the scene.
#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "foundation/catalogue/Game.h"
#include "poker/core/GameFamily.h"
#include "shell/menu/GameMenuBuilder.h"

namespace Engine {
class GameObject;
}
namespace Common::Core::Audio {
class AudioManagerBehaviour;
}

namespace Poker {
class BasicBetHandBettingSystem;
class DealingSystem;
class DealingSystemInterfaceBehaviour;
class PlayScreenInterfaceBehaviour;
class StandardNoSplitHandInterfaceBehaviour;
}  // namespace Poker

namespace Poker::Draw {

// The built table as a variant finds it after the plain table is up: the canvas, the round engine's object and
// its parts, so the variant adds its own objects (feature displays, listeners) over the table.
struct DrawTableParts {
  Engine::GameObject* canvas = nullptr;
  Engine::GameObject* game = nullptr;
  BasicBetHandBettingSystem* bets = nullptr;
  DealingSystem* dealer = nullptr;
  DealingSystemInterfaceBehaviour* dealingView = nullptr;
  PlayScreenInterfaceBehaviour* screen = nullptr;
};

// A variant's own classes for the round engine's parts; each adds its component to the object it is given. An
// empty one keeps the plain part.
struct DrawTableKinds {
  std::function<BasicBetHandBettingSystem*(Engine::GameObject&)> bets;
  std::function<DealingSystem*(Engine::GameObject&)> dealer;
  std::function<DealingSystemInterfaceBehaviour*(Engine::GameObject&)> dealingView;
  std::function<Common::Core::Audio::AudioManagerBehaviour*(Engine::GameObject&)> audio;
  std::function<PlayScreenInterfaceBehaviour*(Engine::GameObject&)> screen;
  std::function<StandardNoSplitHandInterfaceBehaviour*(Engine::GameObject&)> handView;
};

struct DrawTableDesign {
  Common::Core::Game game = Common::Core::Game::Null;  // the catalogue game the scene plays
  const char* title = "";   // shown in the top bar
  int hands = 3;            // hand 0 is dealt; the others copy it
  std::vector<GameFamily> paytables;  // selectable, in display order; the highest return is the default
  int maximumBetPerHand = 5;
  Engine::Color felt = Engine::Color::white();  // tint of the baize
  Engine::Color accent = Engine::Color::FromBytes(255, 215, 90);  // titles, wins, the lit pay column
  float speedSeconds[3] = {0.3f, 0.1f, 0.05f};  // seconds per card at speeds 1, 2, 3
  const char* paysHeading = "JACKS OR BETTER";  // before the return in the pays panel's heading
  // The chooser's tabs; empty: one tab of this table's hands with its own game type.
  std::vector<Common::Core::UI::GameMenuDesign::Tab> chooserTabs;
  DrawTableKinds kinds;                   // a variant's classes for the engine's parts
  std::function<void(const DrawTableParts&)> finish;  // a variant's additions, run once the table is built
};

}  // namespace Poker::Draw
