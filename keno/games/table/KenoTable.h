#pragma once
// KenoTable: the keno table every keno game's scene is built on: the pay column, the board and its prompt, the
// draw with its twenty ball slots, the top and bottom bars, the help panel, the forced-draw pick screen, the rules
// object (state machine, intercept, betting, sounds, game) and the keno in-game frame around them, all from the
// game's KenoTableDesign. A variant gives its classes as kinds and adds its own pieces in the design's finish
// hook; it never copies this builder.
//
// The family's palette, its label and sound helpers, and the pieces several variants place (extra balls beside
// the machine, a ball path) live here too, so the games read as one family.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "keno/core/KenoBettingSystem.h"
#include "keno/core/KenoGame.h"
#include "keno/core/KenoGameStateIntercept.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/core/KenoPaytable.h"
#include "keno/display/KenoAudio.h"
#include "keno/display/KenoBetNag.h"
#include "keno/display/KenoBoard.h"
#include "keno/display/KenoChosenValue.h"
#include "keno/display/KenoDrawAnimation.h"
#include "keno/display/KenoPaytableBoard.h"
#include "keno/games/table/KenoTableDesign.h"
#include "keno/ui/KenoGameInfo.h"
#include "keno/ui/KenoPlayBar.h"

namespace Engine {
class Button;
class Scene;
}  // namespace Engine

namespace Keno::Table {

inline constexpr Engine::Color kGold = Engine::Color::FromBytes(255, 215, 90);
inline constexpr Engine::Color kCream = Engine::Color::FromBytes(246, 240, 224);
inline constexpr Engine::Color kInk = Engine::Color::FromBytes(28, 34, 52);

Engine::Text* Label(Engine::GameObject* parent, std::string name, std::string text, const Engine::UI::Place& place,
                    int size, Engine::Color color = kCream, Engine::TextAnchor align = Engine::TextAnchor::MiddleCenter,
                    Engine::FontStyle style = Engine::FontStyle::Bold);

// A button of the table's bars: the sprite, and its label in bold with a shadow.
Engine::Button* BarButton(Engine::GameObject* parent, std::string name, std::string_view sprite, std::string label,
                          const Engine::UI::Place& place, int size = 22);

// Registers a generated sound clip and hands it back, for the game's audio component to hold: the table's clips
// and each variant's own are written once each, name, length and tone together.
Engine::AudioClip Sound(std::string name, float length, float toneHz);

void BuildKenoTable(Engine::Scene& scene, const KenoTableDesign& design);

// For a game whose cards take at most `spots` spots: its see-pays page (the help panel's) puts away the columns
// and catch rows beyond them, and its columns' plates end under the last row left.
void KeepSeePaysSpots(Engine::GameObject& page, int spots);

// Points of a ball path in the draw panel's ball area (where the machine and the slots are), named as given; the
// machine itself is the first point when `fromMachine` is set.
struct PathPoint {
  const char* name;
  Engine::Vector2 position;
};
std::vector<Engine::Ref<Engine::GameObject>> AddBallPath(Engine::GameObject& canvas, bool fromMachine,
                                                         const std::vector<PathPoint>& points);
// Extra balls drawn after the twenty (bought or free), on the machine's row of the draw panel, the machine moved
// left to make room: `count` balls named <name>0.. with a "?" number text, appended to balls and texts.
void AddExtraBalls(Engine::GameObject& canvas, const char* name, int count, Engine::Color color,
                   std::vector<Engine::Ref<Engine::GameObject>>& balls, std::vector<Engine::Ref<Engine::Text>>& texts);

}  // namespace Keno::Table
