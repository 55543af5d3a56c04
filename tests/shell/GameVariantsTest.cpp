// The variants a chooser offers: a game type only with paytables to play. The standard form leaves out the types
// the floor has no standard tables for; a game's own form carries each type's own paytables (so the variant scene
// and the paytables mode name the same ones) and leaves out a type it has none for.
#include <gtest/gtest.h>

#include <vector>

#include "shell/menu/GameVariants.h"

namespace {

using Common::Core::UI::GameMenuDesign;
using Common::Core::UI::GameVariants;
using F = Poker::GameFamily;
using T = Poker::GameType;

std::vector<T> Types(const GameMenuDesign::Tab& tab) {
  std::vector<T> types;
  for (const GameMenuDesign::Variant& variant : tab.variants) types.push_back(variant.family);
  return types;
}

TEST(GameVariantsTest, TheStandardFormOffersOnlyTypesWithStandardPaytables) {
  const std::vector<GameMenuDesign::Tab> tabs =
      GameVariants::Tabs({3, 5}, {T::Jacks, T::BonusDeluxe, T::Deuces, T::DeucesWildBonus});
  ASSERT_EQ(tabs.size(), 2u);
  for (const GameMenuDesign::Tab& tab : tabs) EXPECT_EQ(Types(tab), (std::vector<T>{T::Jacks, T::Deuces}));
  EXPECT_EQ(tabs[1].variants[1].handCount, 5);
  EXPECT_EQ(GameVariants::Paytables(tabs[0].variants[1]), (std::vector<F>{F::F9SF1, F::F9SF2, F::F9SF3}));
}

TEST(GameVariantsTest, AGamesOwnFormCarriesItsPaytablesToThePaytablesModeAndLeavesOutATypeWithNone) {
  const GameMenuDesign design{
      .game = Common::Core::Game::Fennoch,
      .tabs = GameVariants::Tabs({3}, {T::Jacks, T::BonusDeluxe, T::Bonus}, [](T type) -> std::vector<F> {
        if (type == T::Jacks) return {F::F0SF1, F::F0SF3};
        if (type == T::BonusDeluxe) return {F::F2SF1};
        return {};
      })};
  ASSERT_EQ(design.tabs.size(), 1u);
  EXPECT_EQ(Types(design.tabs[0]), (std::vector<T>{T::Jacks, T::BonusDeluxe}));
  EXPECT_EQ(GameVariants::Paytables(design.tabs[0].variants[1]), (std::vector<F>{F::F2SF1}));

  const std::vector<Poker::FamilyPaytable> lists = GameVariants::CustomPaytables(design);
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[0].gameType, T::Jacks);
  ASSERT_EQ(lists[0].paytables.size(), 2u);
  EXPECT_EQ(lists[0].paytables[1].family, F::F0SF3);
  EXPECT_EQ(lists[1].gameType, T::BonusDeluxe);
  ASSERT_EQ(lists[1].paytables.size(), 1u);
  EXPECT_EQ(lists[1].paytables[0].family, F::F2SF1);
  EXPECT_EQ(lists[1].paytables[0].header, GameVariants::PaysHeading(T::BonusDeluxe));
}

}  // namespace
