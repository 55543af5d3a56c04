#pragma once
// "KenoClassic_ROOT": the root scene of classic single-card keno (Game::KenoClassic): the 80-number board, the
// pay column, the draw with its twenty ball slots, the play bar, the forced-draw pick screen, the help panel and
// the keno in-game frame, with every designer value of the game in the builder.
//
// The single-card variants share this layout: BuildVariant lays it out with the variant's own components (each
// factory adds the variant's subclass where the classic scene adds the core class), its title, game value, pay
// table and bet limit, and lets the variant add its own pieces last (labels, banners, extra balls).
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "foundation/catalogue/Game.h"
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
#include "keno/ui/KenoGameInfo.h"
#include "keno/ui/KenoPlayBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"

namespace Engine {
class Scene;
}

namespace Keno::Classic::KenoClassicScene {

// The keno family's palette and label, shared by every variant's builder so that the games read as one family.
inline constexpr Engine::Color kGold = Engine::Color::FromBytes(255, 215, 90);
inline constexpr Engine::Color kCream = Engine::Color::FromBytes(246, 240, 224);
inline constexpr Engine::Color kInk = Engine::Color::FromBytes(28, 34, 52);
Engine::Text* Label(Engine::GameObject* parent, std::string name, std::string text, const Engine::UI::Place& place,
                    int size, Engine::Color color = kCream, Engine::TextAnchor align = Engine::TextAnchor::MiddleCenter,
                    Engine::FontStyle style = Engine::FontStyle::Bold);

// Registers a generated sound clip and hands it back, for the game's audio component to hold: the classic
// clips and each variant's own are written once each, name, length and tone together.
Engine::AudioClip Sound(std::string name, float length, float toneHz);

// A factory that adds T to an object and hands it back under the core type the layout fills in.
template <class T>
auto Add() {
  return [](Engine::GameObject& object) { return object.AddComponent<T>(); };
}

template <class Base>
using Factory = std::function<Base*(Engine::GameObject&)>;

struct Variant {
  const char* title = "";
  Common::Core::Game gameValue = Common::Core::Game::KenoClassic;
  KenoPaytable::Key paytableKey = KenoPaytable::Key::Classic;
  const char* helpText = "";
  int maxBet = 5;
  Factory<KenoGameStateManager> manager = Add<KenoGameStateManager>();
  Factory<KenoGameStateIntercept> intercept = Add<KenoGameStateIntercept>();
  Factory<KenoGame> game = Add<KenoGame>();
  Factory<KenoBoard> board = Add<KenoBoard>();
  Factory<KenoBoardValue> boardValue = Add<KenoBoardValue>();
  Factory<KenoDrawAnimation> drawAnimation = Add<KenoDrawAnimation>();
  Factory<KenoChosenValue> ball = Add<KenoChosenValue>();
  Factory<KenoPaytableBoard> payColumn = Add<KenoPaytableBoard>();
  Factory<KenoPlayBar> playBar = Add<KenoPlayBar>();
  Factory<KenoAudio> audio = Add<KenoAudio>();
  Factory<KenoGameInfo> gameInfo = Add<KenoGameInfo>();
  Factory<KenoBetNag> betNag = Add<KenoBetNag>();
  // Optional: the variant's own prompt texts, over the classic ones.
  std::function<void(KenoBetNag&)> prompt;
  // Optional: the variant's own pay column content in place of the classic catch rows (the panel and its
  // component are made by the layout).
  std::function<void(Engine::GameObject& panel, KenoPaytableBoard& column)> payColumnLayout;
  // Runs last, with the canvas and the rules object.
  std::function<void(Engine::GameObject& canvas, Engine::GameObject& rules)> extras;
};

// The game's value name and the root suffix, as the poker games' roots are named.
inline constexpr const char* kName = "KenoClassic_ROOT";
// The classic game with the keno in-game frame (its header buttons, user strip, notice and training panel).
void Build(Engine::Scene& scene);
// The same game without the frame: the keno engine alone, as its own tests play it.
void BuildWithoutFrame(Engine::Scene& scene);
// The classic game's values (title, help text; the core components).
const Variant& Classic();
void BuildVariant(Engine::Scene& scene, const Variant& variant);
// Extra balls drawn after the twenty (bought or free), on the machine's row of the draw panel, the machine moved
// left to make room: `count` balls named <name>0.. with a "?" number text, appended to balls and texts.
// Points of a ball path in the draw panel's ball area (where the machine and the slots are), named as given;
// the machine itself is the first point when `fromMachine` is set.
struct PathPoint {
  const char* name;
  Engine::Vector2 position;
};
std::vector<Engine::Ref<Engine::GameObject>> AddBallPath(Engine::GameObject& canvas, bool fromMachine,
                                                         const std::vector<PathPoint>& points);
void AddExtraBalls(Engine::GameObject& canvas, const char* name, int count, Engine::Color color,
                   std::vector<Engine::Ref<Engine::GameObject>>& balls, std::vector<Engine::Ref<Engine::Text>>& texts);
}  // namespace Keno::Classic::KenoClassicScene
