/*
 * Turns a design's values and its optional part factories into the objects of a playable table,
 * piece by piece for a builder to call in turn. Each part goes through one template that runs the
 * variant's factory when there is one and adds the plain component otherwise. The bet model steers
 * later steps: its type tells the dealing system about line betting and picks the default panel,
 * so it has to exist before both. The hand count and paytable list feed the return figures in both
 * the paytables and the chooser, so both should be given the same values.
 */
#include "poker/games/table/TableBuild.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "foundation/catalogue/GameData.h"
#include "poker/core/bets/BasicBetHandBettingSystem.h"
#include "poker/core/bets/BasicBetHandBettingSystemInterfaceBehaviour.h"
#include "poker/core/bets/BetButtonPanels.h"
#include "poker/core/cards/PokerFamilies.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/core/round/GameStateController.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/DealingSystemInterfaceBehaviour.h"
#include "poker/core/views/PaytableInterface.h"
#include "poker/core/views/TableSounds.h"
#include "poker/trainer/returns/PaytableReturns.h"
#include "shell/help/HelpScreenBuilder.h"
#include "shell/layout/CameraZoom.h"
#include "shell/layout/GameTransformData.h"
#include "shell/menu/GameMenuBuilder.h"
#include "shell/GameSceneParts.h"
#include "shell/menu/GameVariants.h"

namespace Poker::Table {

namespace {

using Engine::GameObject;

// The kind's part, or the plain one.
template <class Plain, class Part>
Part* Make(const Kind<Part>& kind, GameObject& object) {
  // An empty std::function tests false, which is how an unset kind falls back to Plain. Plain has
  // to be Part or derive from it for the two branches to share a type. Callers use the result
  // without a null check, so a kind must answer a real component.
  return kind ? kind(object) : object.AddComponent<Plain>();
}

// "A", "A and B", "A, B and C".
std::string Listed(const std::vector<std::string>& items) {
  std::string text;
  for (size_t i = 0; i < items.size(); ++i) {
    // The joint before the last item is " and ", so two items get no comma and a single item gets
    // no joint at all.
    if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
    text += items[i];
  }
  return text;
}

}  // namespace

// ---- the stage ------------------------------------------------------------------------------------------------

GameObject* NewTableCanvas(Engine::Scene& scene, const std::string& name, Engine::Color background) {
  // The camera comes first because the canvas is created against it. The canvas hangs under the
  // scaler object and not at the scene's root, so whatever moves the scaler carries the table
  // along.
  Engine::Camera* camera = Engine::UI::NewCamera(scene, background);
  camera->gameObject()->AddComponent<Common::Core::UI::CameraZoom>();
  GameObject* scaler = scene.CreateRoot(Common::Core::UI::GameTransformData::kScalerName);
  return Engine::UI::NewCameraCanvas(scaler, name, *camera);
}

// ---- the round engine ------------------------------------------------------------------------------------------

bool IsLineTable(BettingSystem& bets) { return bets.GetBetSystemType() == BetSystemType::Lines_Hands_Bet; }

TableParts BuildRoundEngine(GameObject* canvas, const TableKinds& kinds, const RoundValues& values) {
  GameObject* game = canvas->CreateChild("Game");
  TableParts parts;
  parts.canvas = canvas;
  parts.game = game;
  GameStateManagerBehaviour* manager = Make<GameStateManagerBehaviour>(kinds.manager, *game);
  // The array behind speedSeconds must hold at least three floats, since its length can't be
  // checked here. The null test sits in the loop condition, so a null pointer skips the loop
  // altogether.
  for (size_t i = 0; values.speedSeconds != nullptr && i < 3; ++i) manager->TimePerCardSettings[i] = values.speedSeconds[i];
  Make<GameStateController>(kinds.controller, *game);
  Make<EvalManagerBehaviour>(kinds.evaluator, *game);
  // Made before the dealing system, because the line-table test below asks this model for its
  // type.
  parts.bets = Make<BasicBetHandBettingSystem>(kinds.bets, *game);
  parts.bets->MaximumBetPerHand = values.maximumBetPerHand;
  parts.dealingView = Make<DealingSystemInterfaceBehaviour>(kinds.dealingView, *game);
  parts.dealer = Make<DealingSystem>(kinds.dealer, *game);
  // Lines bet on groups of three rows: the dealing system counts the groups and deals the middle rows.
  if (IsLineTable(*parts.bets)) parts.dealer->LineBetting = true;
  // Every deal passes the pick screen; its board opens from the Pick button, shown only in training play.
  Make<UpdatedPickScreenInterfaceBehaviour>(kinds.pickScreen, *game);
  // Kept in a variable because the table's sounds are registered on this very component, which
  // therefore has to exist first.
  auto* audio = Make<Common::Core::Audio::AudioManagerBehaviour>(kinds.audio, *game);
  AddTableSounds(*game, *audio, values.winSounds);
  return parts;
}

// A variant's panel wins whatever the model's type is; without one the type decides. The type is
// read from the live model, so a variant's own bet model gets a fitting panel just by reporting
// the right type.
BettingSystemInterfaceBehaviour* BuildBetPanel(GameObject& object, const TableKinds& kinds, BettingSystem& bets) {
  BettingSystemInterfaceBehaviour* panel = nullptr;
  if (kinds.panel) {
    panel = kinds.panel(object);
  } else {
    switch (bets.GetBetSystemType()) {
      case BetSystemType::Hands_Bet: panel = object.AddComponent<BasicBetHandBettingSystemInterfaceBehaviour>(); break;
      case BetSystemType::Lines_Hands_Bet: panel = object.AddComponent<BasicBetLineHandBettingSystemInterfaceBehaviour>(); break;
      case BetSystemType::SplitBet: panel = object.AddComponent<SplitBettingSystemInterfaceBehaviour>(); break;
      case BetSystemType::NoSplitBet: panel = object.AddComponent<NoSplitBettingSystemInterfaceBehaviour>(); break;
    }
  }
  // Linked here for both branches, so a variant's panel kind need not do it.
  bets.Interface = panel;
  return panel;
}

// ---- the paytables ---------------------------------------------------------------------------------------------

void BuildPaytables(GameObject* canvas, Common::Core::Game game, int hands, const std::vector<GameFamily>& families,
                    const std::string& heading, const TableKinds& kinds) {
  using Common::Core::UI::GameVariants;
  // A list of several game types under the first one's heading (the table's default "JACKS OR BETTER") names each
  // paytable by its own type, so a Double Double Bonus table never reads as Jacks or Better; a heading of the
  // game's own ("CRANDISH") stays on every paytable.
  const bool typeHeading =
      !families.empty() && heading == GameVariants::PaysHeading(PokerFamilies::GetGameType(families.front()));
  // DressPaytables finds the paytables by this object's name and walks its children, so the name
  // and the one-child-per-family layout belong together.
  GameObject* holder = canvas->CreateChild("Paytables");
  Engine::RectTransform::On(*holder);
  auto* interface = holder->AddComponent<PaytableInterface>();
  for (GameFamily family : families) {
    GameObject* object = holder->CreateChild(ToString(family));
    Engine::RectTransform::On(*object);
    Paytable* paytable = Make<Paytable>(kinds.paytable, *object);
    // Family, percentage and heading are written after the kind has run, so whatever a kind puts
    // in these three is overwritten. A variant that wants other values sets them later, for
    // instance through DressPaytables.
    paytable->family = family;
    paytable->percentage = Common::Stoplight::PaytableReturns::PercentageText(game, family, hands);
    // The name alone: the paytable chooser and the custom pays line put the return beside it themselves.
    paytable->heading = typeHeading ? GameVariants::PaysHeading(PokerFamilies::GetGameType(family)) : heading;
    // Added in the order of the families, so an index into this list is also an index into the
    // design's list.
    interface->paytables.emplace_back(paytable);
  }
}

// ---- the variants -----------------------------------------------------------------------------------------------

Common::Core::UI::GameMenuDesign ChooserOf(Common::Core::Game game, const std::string& scene, int hands,
                                           const std::vector<GameFamily>& paytables,
                                           const std::vector<Common::Core::UI::GameMenuDesign::Tab>& tabs,
                                           Engine::Color accent) {
  // Game and accent are set even on the early return below, so a chooser with given tabs still
  // carries them. That return also protects the calls to front() and the index further down, which
  // need at least one paytable.
  Common::Core::UI::GameMenuDesign chooser{.game = game, .tabs = tabs, .accent = accent};
  if (!chooser.tabs.empty() || paytables.empty()) return chooser;
  // The button stands for the scene: the type it opens on (its highest return in this game, as its paytable chooser
  // picks: the game's own figures where its features change what a paytable returns),
  // under that type's name where the scene plays that type alone and under the game's name where it plays several.
  std::vector<std::string> returns;
  // Compares game types, not families: two paytables of one type with different returns still
  // count as one type, and the button then keeps the type's name.
  bool oneType = true;
  for (const GameFamily family : paytables) {
    returns.push_back(Common::Stoplight::PaytableReturns::PercentageText(game, family, hands));
    oneType = oneType && PokerFamilies::GetGameType(family) == PokerFamilies::GetGameType(paytables.front());
  }
  // The returns were pushed in paytable order, so the index of the highest one picks the matching
  // family. Skipping a family in the loop above would shift the two lists apart.
  const GameFamily opening = paytables[static_cast<size_t>(PaytableInterface::HighestReturnIndex(returns))];
  Common::Core::UI::GameMenuDesign::Variant self(hands, PokerFamilies::GetGameType(opening));
  self.scene = scene;
  if (!oneType) {
    self.label = Common::Core::GameData::GetFormattedGameName(game);
    // The cast to unsigned char matters: toupper is undefined for negative values, which a plain
    // char may hold for non-ASCII letters.
    for (char& c : self.label) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  chooser.tabs.push_back({{self}});
  return chooser;
}

// Meant to be asked before anything is built, the caller stopping on true. It only logs and
// answers; it changes nothing in the scene.
bool RefusedWithoutPaytables(const Engine::Scene& scene, const std::vector<GameFamily>& paytables) {
  if (!paytables.empty()) return false;
  Engine::Log::Error("Table '", scene.name(), "' has no paytable to play: it is not built");
  return true;
}

// Takes the table's values by copy and overrides only what the variant changes, so a scene that
// matches no variant gets them back untouched.
PlayedValues PlayedInScene(const Engine::Scene& scene, const Common::Core::UI::GameMenuDesign& chooser, PlayedValues own) {
  using Common::Core::UI::GameVariants;
  const std::optional<GameVariants::Variant> variant = GameVariants::OfScene(chooser, scene.name());
  if (!variant) return own;
  // The hand count follows the variant even when the paytables below stay the table's own.
  own.hands = variant->handCount;
  std::vector<GameFamily> paytables = GameVariants::Paytables(*variant);
  // Only the first paytable's type is compared. A table led by Jacks or Better and opened as a
  // Double Double Bonus variant gets that type's paytables and heading; opened as a Jacks or
  // Better variant it keeps its own list, custom heading included. A type without standard
  // paytables also leaves both alone.
  if (!paytables.empty() &&
      (own.paytables.empty() || PokerFamilies::GetGameType(own.paytables.front()) != variant->family)) {
    own.paytables = std::move(paytables);
    own.heading = GameVariants::PaysHeading(variant->family);
  }
  return own;
}

// ---- the bet buttons' words ------------------------------------------------------------------------------------

const char* BetCaption(BetControl control) {
  // BetHelpText spells these captions out again inside its sentences, so a caption changed here
  // has to be changed there too.
  switch (control) {
    case BetControl::SelectHands: return "HANDS";
    case BetControl::BetPerHand: return "BET PER HAND";
    case BetControl::SelectLines: return "LINES";
    case BetControl::BetPerLine: return "BET PER LINE";
    case BetControl::BetOne: return "BET ONE";
    case BetControl::BetAllHands: return "BET ALL HANDS";
    case BetControl::BetMax: return "BET MAX";
    case BetControl::SelectHands10: return "10 HANDS";
  }
  // Reached only by a value outside the cases above; the empty text keeps the result a valid
  // string.
  return "";
}

// Sorts the controls into counters to choose and buttons to press, then joins them into one
// sentence. SelectHands, BetPerHand and BetMax give "Choose the hands with HANDS and the coins per
// hand with BET PER HAND, or press BET MAX to bet the most and deal at once." The hand count only
// changes the wording for BET ONE.
std::string BetHelpText(const std::vector<BetControl>& controls, int hands) {
  std::vector<std::string> counters;
  std::vector<std::string> presses;
  // Held apart from the two lists so that BET MAX closes the sentence wherever it stands among the
  // controls.
  bool max = false;
  for (BetControl control : controls) {
    switch (control) {
      case BetControl::SelectHands: counters.push_back("the hands with HANDS"); break;
      case BetControl::BetPerHand: counters.push_back("the coins per hand with BET PER HAND"); break;
      case BetControl::SelectLines: counters.push_back("the pay lines with LINES"); break;
      case BetControl::BetPerLine: counters.push_back("the coins per line with BET PER LINE"); break;
      case BetControl::BetOne: presses.push_back(hands > 1 ? "BET ONE to add a coin to the next hand" : "BET ONE to add a coin"); break;
      case BetControl::BetAllHands: presses.push_back("BET ALL HANDS to add a coin to every hand"); break;
      case BetControl::SelectHands10: presses.push_back("10 HANDS to add ten hands at a time"); break;
      case BetControl::BetMax: max = true; break;
    }
  }
  std::string text;
  if (!counters.empty()) text = "Choose " + Listed(counters);
  if (!presses.empty()) {
    std::string press;
    for (size_t i = 0; i < presses.size(); ++i) press += (i > 0 ? ", " : "") + presses[i];
    // Starts the sentence when there are no counters and continues it after them otherwise, hence
    // the capital or the comma.
    text += (text.empty() ? "Press " : ", press ") + press;
  }
  // Each branch ends the sentence with its own full stop. With no controls at all the text stays
  // empty, without a stray stop.
  if (max) text += text.empty() ? "Press BET MAX to bet the most and deal at once." : ", or press BET MAX to bet the most and deal at once.";
  else if (!text.empty()) text += ".";
  return text;
}

// ---- the scene's tail ------------------------------------------------------------------------------------------

void BuildTableTail(Engine::Scene& scene, GameObject* canvas, const TailValues& values, const TableKinds& kinds) {
  // Built from the scene's own name, so a lone default button leads back to this scene.
  Common::Core::UI::GameMenuDesign chooser =
      ChooserOf(values.game, scene.name(), values.hands, values.paytables, values.chooserTabs, values.accent);
  // Set before the scene parts are built, as they receive the finished chooser design.
  chooser.kind = kinds.chooser;
  Common::Core::UI::GameSceneParts::Build(scene, canvas, chooser);
  // A copy, because the values are const and the help kind still has to be added.
  Common::Core::UI::HelpDesign help = values.help;
  help.kind = kinds.help;
  Common::Core::UI::BuildHelpScreen(canvas, help);
}

}  // namespace Poker::Table
