#pragma once
// WeightedValuePicker<T>: draws one entry of a fixed list at random in proportion to integer weights, or takes
// one by position (the pay-multiplier games draw multipliers, numbers of bonus hands and wheel outcomes with it).
//
// A draw takes r uniformly from [0, total weight) on the shared generator and returns the first entry whose
// running sum of weights is greater than r, so each entry is drawn with probability weight / total and an entry
// of weight 0 never is. When no entry qualifies (every weight 0, or negative weights) the error
// "Weighted Value Picker, cant pick so returning first" is logged and the first entry returned.
//
// A picker needs at least one entry and a total weight that fits an int; anything else is a programming error in
// the table that builds it and throws std::invalid_argument.
#include <concepts>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Common::Core {

// An entry type of a picker: a small value record that pairs a read-write int Weight with its payload.
template <class T>
concept IWeightedValue = requires(T entry, const T constEntry) {
  { constEntry.Weight } -> std::convertible_to<int>;
  entry.Weight = 0;
};

inline constexpr std::string_view kWeightedValuePickerCantPick =
    "Weighted Value Picker, cant pick so returning first";

template <IWeightedValue T>
class WeightedValuePicker {
 public:
  explicit WeightedValuePicker(std::vector<T> values) : _values(std::move(values)), _totalWeight(SumOf(_values)) {}

  const T& GetValue() const { return GetValueForDraw(Engine::Random::Range(0, _totalWeight)); }

  // The entry that the draw r (0 <= r < TotalWeight()) selects; GetValue is this with a random r.
  const T& GetValueForDraw(int r) const {
    int64_t sum = 0;
    for (const T& entry : _values) {
      sum += entry.Weight;
      if (sum > r) return entry;
    }
    Engine::Log::Error(kWeightedValuePickerCantPick);
    return _values.front();
  }

  // A negative position gives the first entry; a position past the end logs the error and gives the first entry.
  const T& GetValueByIndex(int position) const {
    if (position < 0) return _values.front();
    if (static_cast<size_t>(position) >= _values.size()) {
      Engine::Log::Error(kWeightedValuePickerCantPick);
      return _values.front();
    }
    return _values[static_cast<size_t>(position)];
  }

  int TotalWeight() const { return _totalWeight; }
  const std::vector<T>& Values() const { return _values; }

 private:
  static int SumOf(const std::vector<T>& values) {
    if (values.empty()) throw std::invalid_argument("WeightedValuePicker needs at least one entry");
    int64_t sum = 0;
    for (const T& entry : values) sum += entry.Weight;
    if (sum > std::numeric_limits<int>::max() || sum < std::numeric_limits<int>::min()) {
      throw std::invalid_argument("WeightedValuePicker weights add up past the range of an int");
    }
    return static_cast<int>(sum);
  }

  std::vector<T> _values;
  int _totalWeight;
};

}  // namespace Common::Core
