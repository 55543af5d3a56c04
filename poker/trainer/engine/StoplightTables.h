#pragma once
// StoplightTables: the strategy table of every paytable family that the trainer supports: the classifier that
// sorts its hands and the value of each category (credits for a five-credit bet). A family without a row has no
// table. Several families share a table (F7SF0 and F7SF0_400800, F203SF2 and F203SF7), and the rows keep the
// name of the table each family gets (F174SF1 gets F174SF0's).
//
// The values are mostly five times the family's pays per credit with the flat royal (4000); where a table differs
// from its paytable (the colour families' straight flush, the bonus that the 181-189 and 1810 tables carry on
// every four natural cards of a rank) the table is what the trainer grades by. Some of the 181-189 tables hold
// their sums at single precision (827.921997 for 827.922), as their values always were.
#include <array>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>

#include "poker/core/cards/GameFamily.h"
#include "poker/trainer/engine/Stoplight.h"

namespace Common::Stoplight {

class StoplightTables {
 public:
  enum class Classifier { F0, F170, F1, F171, F4, F174, F200, F201, F204, F8, F9, F10, F1810, F189 };

  struct PayScale {
    std::array<double, Stoplight::kMaxCategories> values{};
    int size = 0;
    std::span<const double> view() const { return {values.data(), static_cast<size_t>(size)}; }
  };

  struct Row {
    Poker::GameFamily family;
    std::string_view table;
    Classifier classifier;
    PayScale payScale;
  };

  static std::span<const Row> Rows();
  // The row of a family, or nullptr when the family (or a value that is no family) has no table.
  static const Row* Find(Poker::GameFamily family);
  // A fresh table object of the row: full pack, zeroed results.
  static std::unique_ptr<Stoplight> Make(const Row& row);

  static constexpr PayScale Scale(std::initializer_list<double> values) {
    PayScale scale;
    if (values.size() > scale.values.size()) throw std::logic_error("StoplightTables: too many values");
    for (double value : values) scale.values[static_cast<size_t>(scale.size++)] = value;
    return scale;
  }
  // The same values, each held as the nearest single-precision number.
  static constexpr PayScale Single(std::initializer_list<double> values) {
    PayScale scale = Scale(values);
    for (double& value : scale.values) value = static_cast<double>(static_cast<float>(value));
    return scale;
  }
};

}  // namespace Common::Stoplight
