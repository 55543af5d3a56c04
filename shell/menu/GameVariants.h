#pragma once
// GameVariants: the variants a game offers in its chooser (tabs of hand counts, a button per game type) as scenes
// of their own. Each variant is the game's family scene, named prefix + "_<hands>H_" + the type's suffix
// (Glendor_5H_DDB), built by the game's own table builder with that hand count and the type's standard
// paytables; the chooser and the paytables mode load these names through the loader.
//
// The root scene (Glendor_ROOT, what the hub opens) is built as the player's last choice in this game (the
// chooser's stored tab and button), so coming back to a game opens the variant left; never chosen: the root's
// own design.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneManager.h"
#include "foundation/catalogue/Game.h"
#include "poker/core/cards/GameFamily.h"
#include "poker/core/paytables/CustomPaytableRequest.h"
#include "shell/menu/GameMenuBuilder.h"

namespace Common::Core::UI {

class GameVariants {
 public:
  using Variant = GameMenuDesign::Variant;
  using Tab = GameMenuDesign::Tab;

  using PaytablesOf = std::function<std::vector<Poker::GameFamily>(Poker::GameType)>;

  // One tab per hand count, in the order given, each with a button per type in the order given that has standard
  // paytables (a type without any is one the table cannot build, so the chooser never offers it).
  static std::vector<Tab> Tabs(std::initializer_list<int> handCounts, std::initializer_list<Poker::GameType> types);
  // The same for a game whose table plays paytables of its own: each button carries the paytables its type plays
  // here (so the variant scene and the paytables mode name the same ones), and a type with none is left out.
  static std::vector<Tab> Tabs(std::initializer_list<int> handCounts, std::initializer_list<Poker::GameType> types,
                               const PaytablesOf& paytablesOf);

  static std::string SceneName(Game game, const Variant& variant);
  // The variant a scene of the game is built as: the variant whose scene it is; for the root scene the stored last
  // choice, when one is stored and names an offered variant; otherwise none (the builder keeps its own design).
  static std::optional<Variant> OfScene(const GameMenuDesign& design, std::string_view sceneName);
  // Registers every variant's scene with the game's table builder (as an addressable scene, so the loader and
  // --scene both find it).
  static void RegisterScenes(const GameMenuDesign& design, const Engine::SceneBuilder& build);

  // The paytables a variant's table offers: its own list, or else its type's standard paytables.
  static std::vector<Poker::GameFamily> Paytables(const Variant& variant);
  // The heading of a type's paytables (its display name in capitals: "DOUBLE DOUBLE BONUS").
  static std::string PaysHeading(Poker::GameType type);
  // The paytables mode's lists: one family per variant, for its hand count, each paytable by heading and return.
  static std::vector<Poker::FamilyPaytable> CustomPaytables(const GameMenuDesign& design);
};

}  // namespace Common::Core::UI
