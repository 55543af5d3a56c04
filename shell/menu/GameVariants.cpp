/*
 * Derives from a chooser design what the rest of a game needs: its tabs, scene names, scene
 * registrations and pays tables. The Tabs functions make the lists a design holds, SceneName gives
 * each variant its family scene, and OfScene goes the other way, from a scene name back to a
 * variant. Paytables settles which tables a variant offers, and CustomPaytables builds on it.
 */
#include "shell/menu/GameVariants.h"

#include "engine/io/Addressables.h"
#include "engine/io/Prefs.h"
#include "foundation/catalogue/GameData.h"
#include "poker/core/cards/PokerFamilies.h"
#include "poker/core/paytables/StandardPaytables.h"
#include "poker/trainer/returns/PaytableReturns.h"
#include "shell/menu/GameMenuReturnToGameBehaviour.h"

namespace Common::Core::UI {

std::vector<GameVariants::Tab> GameVariants::Tabs(std::initializer_list<int> handCounts,
                                                  std::initializer_list<Poker::GameType> types) {
  // The standard lists are fetched here only to drop the types that have none.
  std::vector<Tab> tabs = Tabs(handCounts, types, [](Poker::GameType type) {
    const auto offered = Poker::StandardPaytables::Of(type);
    return std::vector<Poker::GameFamily>(offered.begin(), offered.end());
  });
  // The standard lists stay implicit: Paytables reads them when a variant names none.
  for (Tab& tab : tabs)
    for (Variant& variant : tab.variants) variant.paytables.clear();
  return tabs;
}

std::vector<GameVariants::Tab> GameVariants::Tabs(std::initializer_list<int> handCounts,
                                                  std::initializer_list<Poker::GameType> types,
                                                  const PaytablesOf& paytablesOf) {
  std::vector<Tab> tabs;
  for (const int hands : handCounts) {
    std::vector<Variant> buttons;
    for (const Poker::GameType type : types) {
      std::vector<Poker::GameFamily> paytables = paytablesOf(type);
      // A type without pays tables gets no button, so later buttons move up: if the second of
      // three types is dropped, the third becomes button 1.
      if (paytables.empty()) continue;
      buttons.emplace_back(hands, type);
      buttons.back().paytables = std::move(paytables);
    }
    // Added even when no type was left, so tab i still belongs to the i-th hand count.
    tabs.emplace_back(std::move(buttons));
  }
  return tabs;
}

std::string GameVariants::SceneName(Game game, const Variant& variant) {
  return GameData::GetGameFamilySceneName(game, Poker::PokerFamilies::GetSceneNameFamilySuffix(variant.family),
                                          variant.handCount);
}

std::optional<GameVariants::Variant> GameVariants::OfScene(const GameMenuDesign& design, std::string_view sceneName) {
  // A family scene names its variant directly, whether or not that variant is available; the first
  // match in design order wins.
  for (const Tab& tab : design.tabs)
    for (const Variant& variant : tab.variants)
      if (SceneName(design.game, variant) == sceneName) return variant;
  // The stored choice counts only in the game's root scene, whose name does not tell which variant
  // was picked.
  if (sceneName != GameData::GetRootSceneName(design.game)) return std::nullopt;
  const std::string name = NameOf(design.game);
  const std::string tabKey = GameMenuReturnToGameBehaviour::TabKey(name);
  const std::string buttonKey = GameMenuReturnToGameBehaviour::ButtonKey(name);
  // GetInt would answer 0 for a missing key, which reads as the first tab or button, so both keys
  // must exist before either is used.
  if (!Engine::Prefs::HasKey(tabKey) || !Engine::Prefs::HasKey(buttonKey)) return std::nullopt;
  const int tab = Engine::Prefs::GetInt(tabKey, 0);
  const int button = Engine::Prefs::GetInt(buttonKey, 0);
  // A stored choice from a chooser that offered more than this one does names nothing here.
  if (tab < 0 || tab >= static_cast<int>(design.tabs.size())) return std::nullopt;
  const std::vector<Variant>& variants = design.tabs[static_cast<size_t>(tab)].variants;
  // With six buttons, 0 to 5 pass and a stored 6 gives no variant.
  if (button < 0 || button >= static_cast<int>(variants.size())) return std::nullopt;
  const Variant& chosen = variants[static_cast<size_t>(button)];
  if (!chosen.available) return std::nullopt;
  return chosen;
}

void GameVariants::RegisterScenes(const GameMenuDesign& design, const Engine::SceneBuilder& build) {
  // The same builder serves every registered scene, so it can use OfScene to learn which variant
  // it is building.
  for (const Tab& tab : design.tabs)
    for (const Variant& variant : tab.variants)
      if (variant.available) Engine::Addressables::RegisterScene(SceneName(design.game, variant), build);
}

std::vector<Poker::GameFamily> GameVariants::Paytables(const Variant& variant) {
  if (!variant.paytables.empty()) return variant.paytables;
  const auto offered = Poker::StandardPaytables::Of(variant.family);
  return {offered.begin(), offered.end()};
}

std::string GameVariants::PaysHeading(Poker::GameType type) {
  return Poker::PokerFamilies::GetFormattedFamilyName(type, true);
}

// Makes one entry per available variant, not per type: a type offered at 1 and 5 hands appears
// twice, because the percentage text is asked for with the hand count.
std::vector<Poker::FamilyPaytable> GameVariants::CustomPaytables(const GameMenuDesign& design) {
  std::vector<Poker::FamilyPaytable> families;
  for (const Tab& tab : design.tabs)
    for (const Variant& variant : tab.variants) {
      if (!variant.available) continue;
      std::vector<Poker::CustomPaytableInfo> paytables;
      for (const Poker::GameFamily family : Paytables(variant))
        paytables.push_back({family, PaysHeading(variant.family),
                             Common::Stoplight::PaytableReturns::PercentageText(design.game, family, variant.handCount)});
      if (!paytables.empty()) families.emplace_back(variant.family, variant.handCount, std::move(paytables), false);
    }
  return families;
}

}  // namespace Common::Core::UI
