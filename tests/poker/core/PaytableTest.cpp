// The paytable component: the pay rule, which list pays, custom lists, inserted rows and pay multipliers.
#include <gtest/gtest.h>

#include <functional>

#include "engine/testing/Harness.h"
#include "poker/core/paytables/CustomPaytableWithInsertions.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/paytables/PaytableNumHandBasedPercentageSetter.h"
#include "poker/core/paytables/PaytableModifier.h"

using Poker::CustomPaytable;
using Poker::CustomPaytableWithInsertions;
using Poker::GameFamily;
using Poker::GameType;
using Poker::Paytable;
using Poker::PaytableModifier;
using Poker::PaytableNumHandBasedPercentageSetter;
using Poker::PaytableRows;
using Poker::PaytableValue;
using Poker::PaytableValues;
using H = Poker::HandResultType;
using Type = Poker::Paytable::PaytableType;

namespace {

PaytableValue Row(H eval, int betFactor, int maxBonus, bool onBonusBetOnly = false) {
  PaytableValue row(eval, betFactor, maxBonus);
  row.maxBonusOnBonusBetOnly = onBonusBetOnly;
  return row;
}

PaytableRows Rows(std::vector<PaytableValue> rows) {
  return std::make_shared<const std::vector<PaytableValue>>(std::move(rows));
}

// A scene with one paytable object of type T, set up by the given step before it wakes.
template <class T>
T* MakePaytable(Engine::Testing::Harness& engine, std::function<void(T&, Engine::GameObject&)> setup) {
  T* made = nullptr;
  engine.LoadScene("Table", [&](Engine::Scene& scene) {
    Engine::GameObject* object = scene.CreateRoot("Paytable");
    made = object->AddComponent<T>();
    setup(*made, *object);
  });
  return made;
}

TEST(PayRuleTest, CaseTable) {
  const std::vector<PaytableValue> rows = {
      Row(H::RoyalFlush, 250, 4000),
      Row(H::FullHouse, 9, 50, /*onBonusBetOnly=*/true),
      Row(H::Flush, 6, -1),
      Row(H::Straight, 3, -1),
      Row(H::TwoPair, 5, -1),
      Row(H::ThreeOfAKind, 7, -1),
      Row(H::Ombrisk_RedFlush, -1, 20),
      Row(H::Ombrisk_BlackFlush, -1, -1),
  };
  struct Case {
    H eval;
    int stake;
    bool strict;
    float payMod;
    int expected;
  };
  const Case cases[] = {
      // below, at and above the maximum of 5, with and without the strict test
      {H::RoyalFlush, 1, false, 1.f, 250},
      {H::RoyalFlush, 4, false, 1.f, 1000},
      {H::RoyalFlush, 5, false, 1.f, 4000},
      {H::RoyalFlush, 5, true, 1.f, 4000},
      {H::RoyalFlush, 6, true, 1.f, 4000},
      {H::RoyalFlush, 4, true, 1.f, 1000},
      // a flat amount kept for the bonus bet: only the strict test holds it back at the maximum itself
      {H::FullHouse, 5, true, 1.f, 45},
      {H::FullHouse, 6, true, 1.f, 50},
      {H::FullHouse, 5, false, 1.f, 50},
      {H::FullHouse, 4, false, 1.f, 36},
      // no flat amount: the maximum-bet branch pays five credits' worth, whatever the stake
      {H::Flush, 3, false, 1.f, 18},
      {H::Flush, 5, false, 1.f, 30},
      {H::Flush, 6, false, 1.f, 30},
      {H::Flush, 10, true, 1.f, 30},
      // the multiplier in single precision, halves to even; a flat amount is never multiplied
      {H::Straight, 1, false, 1.5f, 4},      // 4.5
      {H::Straight, 5, false, 1.5f, 22},     // 22.5
      {H::TwoPair, 1, false, 1.5f, 8},       // 7.5
      {H::TwoPair, 1, false, 0.5f, 2},       // 2.5
      {H::ThreeOfAKind, 1, false, 0.5f, 4},  // 3.5
      {H::Flush, 1, false, 0.1f, 1},         // 0.6
      {H::RoyalFlush, 5, false, 2.f, 4000},
      {H::RoyalFlush, 2, false, 2.f, 1000},
      // rows that pay only a flat amount pay nothing below the maximum, never a negative amount
      {H::Ombrisk_RedFlush, 1, false, 1.f, 0},
      {H::Ombrisk_RedFlush, 4, true, 3.f, 0},
      {H::Ombrisk_RedFlush, 5, false, 1.f, 20},
      {H::Ombrisk_BlackFlush, 5, false, 1.f, 0},
      {H::Ombrisk_BlackFlush, 2, false, 1.f, 0},
      // a category without a row
      {H::JacksOrBetter, 5, false, 1.f, 0},
      {H::Nothing, 1, false, 1.f, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Paytable::PayRule(rows, c.stake, 5, c.payMod, c.eval, c.strict), c.expected)
        << Poker::ToString(c.eval) << " stake " << c.stake << (c.strict ? " strict" : "") << " x" << c.payMod;

  // The first row of a category pays.
  const std::vector<PaytableValue> twice = {Row(H::Flush, 7, -1), Row(H::Flush, 2, -1)};
  EXPECT_EQ(Paytable::PayRule(twice, 1, 5, 1.f, H::Flush, false), 7);
  // The maximum is whatever the betting system says.
  EXPECT_EQ(Paytable::PayRule(rows, 5, 10, 1.f, H::RoyalFlush, false), 1250);
}

TEST(PaytableTest, TakesTheBuiltInRowsAndPaysAtTheBettingSystemsMaximum) {
  Engine::Testing::Harness engine;
  Paytable* paytable =
      MakePaytable<Paytable>(engine, [](Paytable& p, Engine::GameObject&) { p.family = GameFamily::F0SF0; });
  EXPECT_EQ(paytable->GetValues(Type::Standard).size(), 9u);
  EXPECT_EQ(paytable->paytableValues, PaytableValues::GetPaytable(GameFamily::F0SF0));
  EXPECT_EQ(paytable->CalculateWinnings(H::RoyalFlush, 4, Type::Standard), 1000);
  EXPECT_EQ(paytable->CalculateWinnings(H::RoyalFlush, 5, Type::Standard), 4000);
  EXPECT_EQ(paytable->GetValsForResult(H::TwoPair), (std::array<int, 5>{2, 4, 6, 8, 10}));
  EXPECT_EQ(paytable->GetValsForResult(H::Nothing), (std::array<int, 5>{0, 0, 0, 0, 0}));

  int maximum = 10;
  Paytable::SetMaximumBetPerHandSource([&maximum] { return maximum; });
  EXPECT_EQ(paytable->CalculateWinnings(H::RoyalFlush, 5, Type::Standard), 1250);
  maximum = 5;  // read at the time of each call
  EXPECT_EQ(paytable->CalculateWinnings(H::RoyalFlush, 5, Type::Standard), 4000);
  EXPECT_EQ(paytable->GetGameType(Type::Standard), GameType::Jacks);
}

TEST(PaytableTest, ChoosesTheListByTypeAndUseFlags) {
  Engine::Testing::Harness engine;
  const PaytableRows sceneBonus = Rows({Row(H::FullHouse, 99, -1)});
  Paytable* paytable = MakePaytable<Paytable>(engine, [&](Paytable& p, Engine::GameObject&) {
    p.family = GameFamily::F0SF0;      // full house 9
    p.dealFamily = GameFamily::F2SF0;  // four of a kind 80
    p.useDealFamily = true;
    p.bonusFamily = GameFamily::F9SF0;  // not loaded: the flag is off
    p.bonusPaytableValues = sceneBonus;
  });
  EXPECT_EQ(paytable->dealPaytableValues, PaytableValues::GetPaytable(GameFamily::F2SF0));
  EXPECT_EQ(paytable->bonusPaytableValues, sceneBonus);

  // Bonus pays from the standard list without a bonus family, while GetValues gives the scene's bonus list.
  EXPECT_EQ(paytable->CalculateWinnings(H::FullHouse, 1, Type::Bonus), 9);
  EXPECT_EQ(paytable->GetValues(Type::Bonus).front().betFactor, 99);
  EXPECT_EQ(paytable->CalculateWinnings(H::FourOfAKind, 1, Type::Deal), 80);
  EXPECT_EQ(paytable->CalculateWinnings(H::FourOfAKind, 1, static_cast<Type>(7)), 80);
  EXPECT_EQ(paytable->CalculateWinnings(H::FourOfAKind, 1, Type::Standard), 25);

  EXPECT_EQ(paytable->CountPayCats(Type::Standard), 9);
  EXPECT_EQ(paytable->CountPayCats(Type::Bonus), 1);
  EXPECT_EQ(paytable->CountPayCats(static_cast<Type>(7)), 0);
  EXPECT_TRUE(paytable->ContainsCategory(H::JacksOrBetter, Type::Deal));
  EXPECT_FALSE(paytable->ContainsCategory(H::JacksOrBetter, static_cast<Type>(7)));  // the bonus list
  EXPECT_TRUE(paytable->ContainsCategory(H::FullHouse, Type::Bonus));
  EXPECT_EQ(paytable->GetValues(static_cast<Type>(7)).size(), 9u);

  EXPECT_EQ(paytable->GetGameType(Type::Deal), GameType::BonusDeluxe);
  EXPECT_EQ(paytable->GetGameType(Type::Bonus), GameType::Deuces);  // whatever the use flags say

  // With the bonus family on, its rows pay the bonus bet.
  paytable->useBonusFamily = true;
  paytable->SetValues();
  EXPECT_EQ(paytable->CalculateWinnings(H::FourW, 1, Type::Bonus), 200);
}

TEST(PaytableTest, AFamilyWithoutRowsLeavesTheScenesListSilently) {
  Engine::Testing::Harness engine;
  const PaytableRows own = Rows({Row(H::Flush, 4, -1)});
  Paytable* paytable = MakePaytable<Paytable>(engine, [&](Paytable& p, Engine::GameObject&) {
    p.family = GameFamily::F1SF10;
    p.paytableValues = own;
  });
  EXPECT_EQ(paytable->paytableValues, own);
  EXPECT_EQ(paytable->CalculateWinnings(H::Flush, 2, Type::Standard), 8);
  EXPECT_EQ(engine.log().Entries().size(), 0u);

  // A list nobody set reads as empty; without a deal family the deal pay comes from the standard list.
  EXPECT_EQ(paytable->GetValues(Type::Deal).size(), 0u);
  EXPECT_EQ(paytable->CalculateWinnings(H::Flush, 2, Type::Deal), 8);
}

TEST(PaytableTest, TheModifierOnTheSameObjectMultipliesComputedPays) {
  Engine::Testing::Harness engine;
  Paytable* paytable = MakePaytable<Paytable>(engine, [](Paytable& p, Engine::GameObject& object) {
    p.family = GameFamily::F0SF0;
    auto* modifier = object.AddComponent<PaytableModifier>();
    modifier->paytableModifiers = {
        {H::FullHouse, {{1, 1.5f}, {3, 2.f}}},
        {H::FullHouse, {{1, 9.f}}},  // a later entry for the same category is never read
        {H::RoyalFlush, {{5, 3.f}, {4, 2.f}}},
    };
  });
  ASSERT_TRUE(paytable->paytableModifier);
  EXPECT_EQ(paytable->GetModifier(1, H::FullHouse), 1.5f);
  EXPECT_EQ(paytable->GetModifier(2, H::FullHouse), 1.f);
  EXPECT_EQ(paytable->GetModifier(1, H::Flush), 1.f);
  EXPECT_EQ(paytable->CalculateWinnings(H::FullHouse, 1, Type::Standard), 14);  // 13.5, halves to even
  EXPECT_EQ(paytable->CalculateWinnings(H::FullHouse, 3, Type::Standard), 54);
  EXPECT_EQ(paytable->CalculateWinnings(H::RoyalFlush, 5, Type::Standard), 4000);  // flat: never multiplied
  EXPECT_EQ(paytable->CalculateWinnings(H::RoyalFlush, 4, Type::Standard), 2000);
}

// The return shown follows the number of hands the scene deals, once the setter has started.
TEST(PaytableTest, HandCountOverridesSetThePercentageWhenTheSetterStarts) {
  struct Case {
    int hands;  // -1: no dealing system in the scene
    std::vector<PaytableNumHandBasedPercentageSetter::Entry> overrides;
    const char* expected;
  };
  const Case cases[] = {
      {3, {{1, "99.54"}, {3, "98.10"}, {3, "90.00"}}, "98.10"},  // the first entry of that count
      {5, {{1, "99.54"}, {3, "98.10"}}, "97.30"},                // no entry of that count
      {3, {}, "97.30"},
      {-1, {{0, "98.10"}}, "97.30"},
  };
  for (const Case& c : cases) {
    Engine::Testing::Harness engine;
    Paytable* paytable = nullptr;
    engine.LoadScene("Table", [&](Engine::Scene& scene) {
      if (c.hands >= 0) {
        auto* dealing = scene.CreateRoot("Dealing")->AddComponent<Poker::DealingSystem>();
        dealing->Hands.resize(static_cast<size_t>(c.hands));
      }
      Engine::GameObject* object = scene.CreateRoot("Paytable");
      paytable = object->AddComponent<Paytable>();
      paytable->percentage = "97.30";
      object->AddComponent<PaytableNumHandBasedPercentageSetter>()->Overrides = c.overrides;
    });
    EXPECT_EQ(paytable->percentage, "97.30");  // not before it starts
    engine.Step();
    EXPECT_EQ(paytable->percentage, c.expected) << c.hands << " hands";
  }
}

TEST(CustomPaytableTest, CustomRowsReplaceOneListOnly) {
  Engine::Testing::Harness engine;
  CustomPaytable* paytable = MakePaytable<CustomPaytable>(engine, [](CustomPaytable& p, Engine::GameObject&) {
    p.family = GameFamily::F0SF0;
    p.bonusFamily = GameFamily::F3SF0;
    p.useBonusFamily = true;
    p.useCustomValues = true;
    p.overrideType = Type::Bonus;
    p.customValues = {Row(H::Flush, 11, -1), Row(H::TwoPair, 3, 33, true)};
  });
  EXPECT_EQ(paytable->GetValues(Type::Bonus).size(), 2u);
  EXPECT_EQ(paytable->CountPayCats(Type::Bonus), 2);
  EXPECT_TRUE(paytable->ContainsCategory(H::Flush, Type::Bonus));
  EXPECT_FALSE(paytable->ContainsCategory(H::RoyalFlush, Type::Bonus));  // no fallback to the family's rows
  EXPECT_EQ(paytable->CalculateWinnings(H::Flush, 2, Type::Bonus), 22);
  EXPECT_EQ(paytable->CalculateWinnings(H::RoyalFlush, 2, Type::Bonus), 0);
  EXPECT_EQ(paytable->CalculateWinnings(H::TwoPair, 5, Type::Bonus), 33);  // without the fix, s = max takes it
  paytable->applyMaxBetBonusFix = true;
  EXPECT_EQ(paytable->CalculateWinnings(H::TwoPair, 5, Type::Bonus), 15);
  EXPECT_EQ(paytable->CalculateWinnings(H::TwoPair, 6, Type::Bonus), 33);
  // The other lists are the base's.
  EXPECT_EQ(paytable->CalculateWinnings(H::Flush, 2, Type::Standard), 12);
  EXPECT_EQ(paytable->CountPayCats(Type::Standard), 9);
  paytable->useCustomValues = false;
  EXPECT_EQ(paytable->CalculateWinnings(H::Flush, 2, Type::Bonus), 14);
}

TEST(CustomPaytableTest, InsertionsGoInFrontOfNewArraysAndWin) {
  Engine::Testing::Harness engine;
  auto* paytable =
      MakePaytable<CustomPaytableWithInsertions>(engine, [](CustomPaytableWithInsertions& p, Engine::GameObject&) {
        p.family = GameFamily::F0SF0;
        p.standardPaytableInsertions = {Row(H::FourEights, 100, -1), Row(H::FullHouse, 12, 70, true)};
        p.dealFamily = GameFamily::F0SF3;
        p.useDealFamily = true;
        p.bonusFamily = GameFamily::F4SF6;  // no built-in rows: no insertions
        p.useBonusFamily = true;
        p.bonusPaytableInsertions = {Row(H::Flush, 1, -1)};
      });
  const PaytableRows builtIn = PaytableValues::GetPaytable(GameFamily::F0SF0);
  const auto& standard = paytable->GetValues(Type::Standard);
  ASSERT_EQ(standard.size(), 11u);
  EXPECT_EQ(standard[0].eval, H::FourEights);
  EXPECT_EQ(standard[1].eval, H::FullHouse);
  EXPECT_EQ(standard[2].eval, H::RoyalFlush);
  EXPECT_EQ(builtIn->size(), 9u);  // the shared array is untouched
  EXPECT_EQ(paytable->dealPaytableValues, PaytableValues::GetPaytable(GameFamily::F0SF3));  // no insertions
  EXPECT_EQ(paytable->GetValues(Type::Bonus).size(), 0u);

  // The inserted full house replaces the family's, and the strict test holds its flat amount for the bonus bet.
  EXPECT_EQ(paytable->CalculateWinnings(H::FullHouse, 1, Type::Standard), 12);
  EXPECT_EQ(paytable->CalculateWinnings(H::FullHouse, 5, Type::Standard), 60);
  EXPECT_EQ(paytable->CalculateWinnings(H::FullHouse, 6, Type::Standard), 70);
  EXPECT_EQ(paytable->CalculateWinnings(H::RoyalFlush, 5, Type::Standard), 4000);

  PaytableRows same = builtIn;
  CustomPaytableWithInsertions::AddPaytableInsertionsToPaytableValues(same, {});
  EXPECT_EQ(same, builtIn);
}

}  // namespace
