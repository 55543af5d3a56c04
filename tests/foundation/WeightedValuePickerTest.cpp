// The weighted picker: every draw over the whole range gives each entry exactly its weight's share, the random
// draws follow the weights, and the fall-backs log their error.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/core/Random.h"
#include "engine/testing/Harness.h"
#include "foundation/WeightedValuePicker.h"

using Common::Core::kWeightedValuePickerCantPick;
using Common::Core::WeightedValuePicker;
using Engine::LogLevel;
using ::testing::ElementsAreArray;

namespace {

struct Multiplier {
  int Weight = 0;
  int index = 0;  // the entry's position, so a draw says which entry it gave
};

WeightedValuePicker<Multiplier> PickerOf(const std::vector<int>& weights) {
  std::vector<Multiplier> entries;
  for (size_t i = 0; i < weights.size(); ++i) entries.push_back({weights[i], static_cast<int>(i)});
  return WeightedValuePicker<Multiplier>(entries);
}

TEST(WeightedValuePickerTest, EveryDrawGivesEachEntryExactlyItsWeightsShare) {
  Engine::Testing::Harness engine;
  const std::vector<std::vector<int>> tables = {{3, 1}, {1, 1, 2}, {0, 5}, {2, 0, 3}, {7}};
  for (const std::vector<int>& weights : tables) {
    SCOPED_TRACE(::testing::PrintToString(weights));
    const auto picker = PickerOf(weights);
    std::vector<int> counts(weights.size(), 0);
    for (int r = 0; r < picker.TotalWeight(); ++r) ++counts[static_cast<size_t>(picker.GetValueForDraw(r).index)];
    EXPECT_THAT(counts, ElementsAreArray(weights));
  }
  // Weights 1, 1, 2: r = 0 gives the first entry, 1 the second, 2 and 3 the third.
  const auto picker = PickerOf({1, 1, 2});
  std::vector<int> byDraw;
  for (int r = 0; r < 4; ++r) byDraw.push_back(picker.GetValueForDraw(r).index);
  EXPECT_THAT(byDraw, ElementsAreArray({0, 1, 2, 2}));
  EXPECT_EQ(engine.log().Count(LogLevel::Error), 0);
}

TEST(WeightedValuePickerTest, RandomDrawsFollowTheWeights) {
  Engine::Testing::Harness engine;
  Engine::Random::InitState(99);
  const std::vector<int> weights = {3, 1, 0, 4};
  const auto picker = PickerOf(weights);
  const int draws = 80000;
  std::vector<int> counts(weights.size(), 0);
  for (int i = 0; i < draws; ++i) ++counts[static_cast<size_t>(picker.GetValue().index)];
  EXPECT_EQ(counts[2], 0);
  double chi2 = 0;
  for (size_t i : {0u, 1u, 3u}) {
    const double expected = draws * weights[i] / 8.0;
    chi2 += (counts[i] - expected) * (counts[i] - expected) / expected;
  }
  EXPECT_LT(chi2, 13.8);  // 2 degrees of freedom, p = 0.001
}

TEST(WeightedValuePickerTest, FallBacksGiveTheFirstEntry) {
  Engine::Testing::Harness engine;
  const auto picker = PickerOf({2, 5, 1});
  EXPECT_EQ(picker.GetValueByIndex(1).index, 1);
  EXPECT_EQ(picker.GetValueByIndex(-1).index, 0);
  EXPECT_EQ(engine.log().Count(LogLevel::Error), 0);
  EXPECT_EQ(picker.GetValueByIndex(3).index, 0);
  EXPECT_EQ(engine.log().Count(LogLevel::Error), 1);
  EXPECT_TRUE(engine.log().Contains(LogLevel::Error, kWeightedValuePickerCantPick));

  // Nothing can be drawn when no running sum ever passes the draw.
  engine.log().Clear();
  EXPECT_EQ(PickerOf({0, 0}).GetValue().index, 0);
  EXPECT_EQ(PickerOf({-2, 1}).GetValue().index, 0);
  EXPECT_EQ(engine.log().Count(LogLevel::Error), 2);
}

TEST(WeightedValuePickerTest, ATableWithoutEntriesOrPastTheIntRangeIsRefused) {
  EXPECT_THROW(PickerOf({}), std::invalid_argument);
  EXPECT_THROW(PickerOf({std::numeric_limits<int>::max(), 1}), std::invalid_argument);
}

}  // namespace
