#pragma once
// KenoPayTableSource: the game's keno pays, the data quendral-keno-pays writes into the pay-table asset
// (assets/games/glendorkeno/KenoPayTable.xml, read back by KenoConfig). Change the lines here and run the program
// again; a test compares the asset with these lines and checks their return.
//
// Why these numbers: a keno bet pays its credits and multiplies the round's poker wins, which at the maximum poker
// bet (3 hands x 5) of the game's best paytable are worth about 14.93 credits a round. Each bet and mark count is set
// so that its pay plus the multiplier's extra poker pay returns about 92-95 % of the keno bet over the
// hypergeometric odds of its hits (20 of 80 balls drawn). The 10-credit bet leans on larger multipliers, the 5-credit
// bet on credits; ten spots also pay for no hit at all.
#include <span>
#include <string>

namespace Poker::GlendorKeno {

class KenoPayTableSource {
 public:
  struct Line {
    int bet, marks, hits, pay, multiply;
  };
  static constexpr const char* kAddress = "games/glendorkeno/KenoPayTable.xml";
  static constexpr int kBets[] = {5, 10};
  static constexpr int kFewestMarks = 2, kMostMarks = 10;

  // Every line, by bet, then mark count, then in display order (the most hits first).
  static std::span<const Line> Lines();
  // The asset's text for those lines.
  static std::string Xml();
};

}  // namespace Poker::GlendorKeno
