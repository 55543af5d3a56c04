#pragma once
// StoplightTable: a strategy table, the object a paytable family selects: a classifier (Classifiers.h, F8.h) and
// the family's value of each of its categories (payScale, credits for a five-credit bet). One class serves every
// family; StoplightTables lists which classifier and which values each family gets.
#include <span>
#include <stdexcept>
#include <string_view>

namespace Common::Stoplight {

template <class Classifier>
class StoplightTable final : public Classifier {
 public:
  // The values live as long as the program (the constant table of StoplightTables); name is the table's class
  // name, for logs.
  StoplightTable(std::string_view name, std::span<const double> payScale) : name_(name), payScale_(payScale) {
    if (static_cast<int>(payScale.size()) != Classifier::kNumCats)
      throw std::logic_error("StoplightTable: one value per category is needed");
  }

  std::span<const double> payScale() const override { return payScale_; }
  std::string_view name() const { return name_; }

 private:
  std::string_view name_;
  std::span<const double> payScale_;
};

}  // namespace Common::Stoplight
