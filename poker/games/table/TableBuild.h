#pragma once
// TableBuild: the pieces every table builder shares, whatever its look (the multi-play table, the cabinet): the
// round engine's parts from the kinds, the bet panel the bet model calls for, the paytables under their interface,
// and the scene's tail (the game chooser, the help pages, the standalone start). Each takes the variant's kinds;
// an empty kind keeps the engine's plain part.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Scene.h"
#include "poker/core/bets/BetControl.h"
#include "poker/games/table/TableDesign.h"

namespace Poker::Table {

// The game camera (with the full-screen zoom of phones) and, under the scene's "Scaler" object, the table's
// canvas drawn through it, named `name`. At the camera's start the canvas fills the screen as a screen-space one
// would; the frames' fitting, the phone layouts and the zoom then move the Scaler and the camera, and the table
// with them.
Engine::GameObject* NewTableCanvas(Engine::Scene& scene, const std::string& name, Engine::Color background);

// The engine's values a table's design gives its parts.
struct RoundValues {
  int maximumBetPerHand = 5;
  const float* speedSeconds = nullptr;  // three seconds per card; null keeps the manager's own
  int winSounds = 9;                    // one rising win sound per hand of the count, then the miss
};

// Under `canvas`, the "Game" object with the state machine, the controller, the evaluator, the bet model, the
// dealing system and its view, the pick screen relay and the sounds. Answers the parts made (no screen or panel).
TableParts BuildRoundEngine(Engine::GameObject* canvas, const TableKinds& kinds, const RoundValues& values);

// Whether the bet model bets pay lines on groups of three rows (the dealing system is then told so).
bool IsLineTable(BettingSystem& bets);

// The bet panel on `object`: the kind's, or the plain panel of the bet model's kind; the model reaches it through
// its Interface.
BettingSystemInterfaceBehaviour* BuildBetPanel(Engine::GameObject& object, const TableKinds& kinds, BettingSystem& bets);

// The paytables the game offers, under their interface on "<canvas>/Paytables"; the highest return is the default.
// `hands`: the table's hand count, by which a game whose features pay by the round states its figures.
void BuildPaytables(Engine::GameObject* canvas, Common::Core::Game game, int hands, const std::vector<GameFamily>& families,
                    const std::string& heading, const TableKinds& kinds);

// Calls `dress(object, paytable)` for every paytable under "<canvas>/Paytables" that has a `PaytableKind`, in their
// order: how a variant adds its own data or rows to the paytables the table built.
template <typename PaytableKind, typename Dress>
void DressPaytables(Engine::GameObject* canvas, Dress&& dress) {
  Engine::GameObject* holder = canvas != nullptr ? canvas->Find("Paytables") : nullptr;
  if (holder == nullptr) return;
  for (const auto& child : holder->children()) {
    if (auto* paytable = child->template GetComponent<PaytableKind>()) dress(*child, *paytable);
  }
}

// The chooser of the game's variants: the tabs given, or, for a game of one configuration, one button of `hands`
// hands with the first paytable's type that opens `scene` (the scene it is; the game has no variant scenes).
Common::Core::UI::GameMenuDesign ChooserOf(Common::Core::Game game, const std::string& scene, int hands,
                                           const std::vector<GameFamily>& paytables,
                                           const std::vector<Common::Core::UI::GameMenuDesign::Tab>& tabs,
                                           Engine::Color accent);
// A table has nothing to play without a paytable: true (with the reason in the log) when `paytables` is empty,
// and the builder then leaves the scene empty rather than build a table every part of which expects one.
bool RefusedWithoutPaytables(const Engine::Scene& scene, const std::vector<GameFamily>& paytables);
// What a scene of the game plays: a variant scene (Glendor_5H_DDB, or the root built as the last choice) its
// variant's hands, and its game type's standard paytables under that type's heading where the type is not the
// table's own; the table's own values otherwise.
struct PlayedValues {
  int hands = 1;
  std::vector<GameFamily> paytables;
  std::string heading;
};
PlayedValues PlayedInScene(const Engine::Scene& scene, const Common::Core::UI::GameMenuDesign& chooser, PlayedValues own);

// What a player reads on a bet button, and the sentence of the help page that explains the panel's buttons.
const char* BetCaption(BetControl control);
std::string BetHelpText(const std::vector<BetControl>& controls, int hands);

// The scene's game for the frame and the backend (its chooser: the tabs given, or one tab of `hands` hands with
// the first paytable's game type), the paged help over the canvas, and the table's own start when it is opened
// without the hub.
struct TailValues {
  Common::Core::Game game = Common::Core::Game::Null;
  int hands = 1;
  std::vector<GameFamily> paytables;
  std::vector<Common::Core::UI::GameMenuDesign::Tab> chooserTabs;
  Common::Core::UI::HelpDesign help;
  Engine::Color accent = Engine::Color::FromBytes(255, 215, 90);
};
// The chooser with the parts every table carries (GameSceneParts: the standalone start, the paytables mode's
// lists, the big-hit capture area, the pick board), then the help.
void BuildTableTail(Engine::Scene& scene, Engine::GameObject* canvas, const TailValues& values, const TableKinds& kinds);

}  // namespace Poker::Table
