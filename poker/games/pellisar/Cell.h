#pragma once
// Cell: one weighted set of aces multipliers. The candidates and their weights are kept as given (table order,
// repeats allowed) and expanded once into a draw bag in which every candidate stands as many times as its weight,
// so a draw is one random index and one read: a candidate comes up with probability weight / total weight, and
// two equal candidates add their weights.
//
// A blank cell (a place no dealt hand can reach) holds the single value -1 with weight 1.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Poker::Pellisar {

class Cell {
 public:
  static constexpr int32_t kBlank = -1;

  Cell(std::vector<int32_t> values, std::vector<int32_t> weights);
  // C0's candidates and weights without their first iIndex entries (an extra ace drops the lowest candidates).
  Cell(const Cell& C0, int iIndex);
  static Cell Blank() { return Cell({kBlank}, {1}); }

  void Init(std::vector<int32_t> values, std::vector<int32_t> weights);
  // A uniform index into the bag from the app's generator.
  int32_t GetValue() const;
  int32_t GetValue(int i) const { return Values.at(static_cast<size_t>(i)); }
  int GetLength() const { return static_cast<int>(Values.size()); }
  const std::vector<int32_t>& GetValues() const { return Values; }
  const std::vector<int32_t>& GetSourceVals() const { return SourceVals; }
  const std::vector<int32_t>& GetSourceWeights() const { return SourceWeights; }

  std::vector<int32_t> SourceVals;
  std::vector<int32_t> SourceWeights;
  std::vector<int32_t> Values;
};

}  // namespace Poker::Pellisar
