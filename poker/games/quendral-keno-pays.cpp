// quendral-keno-pays [ASSETS]: writes the keno side game's pay table of Glendor Keno Draw Poker from the game's own
// lines (KenoPayTableSource) into ASSETS/games/glendorkeno/KenoPayTable.xml (ASSETS: "assets" by default), after
// reading the text back through the game's own reader and finding every line again. It prints, per keno bet and
// mark count, the expected return of the keno bet: its pay plus the extra poker pay its multiplier brings at the
// maximum poker bet of the game's best paytable (that paytable's return times the maximum poker bet), over the
// hypergeometric odds of the hits when 20 of the 80 balls are drawn.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/CommandLine.h"
#include "poker/games/glendorkeno/GlendorKenoScenes.h"
#include "poker/games/glendorkeno/KenoConfig.h"
#include "poker/games/glendorkeno/KenoPayTableSource.h"
#include "poker/trainer/returns/PaytableReturns.h"

namespace {

using Poker::GlendorKeno::KenoPayTableSource;
using Poker::GlendorKeno::PayTableEntry;

double Choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  double c = 1;
  for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
  return c;
}

double HitOdds(int marks, int hits) { return Choose(marks, hits) * Choose(80 - marks, 20 - hits) / Choose(80, 20); }

bool ReadsBack(const std::string& text) {
  Poker::GlendorKeno::KenoConfig config;
  if (!config.SetPayTableText(text) || config.SkippedEntries() != 0) return false;
  for (int bet : KenoPayTableSource::kBets) {
    for (int marks = KenoPayTableSource::kFewestMarks; marks <= KenoPayTableSource::kMostMarks; ++marks) {
      std::vector<PayTableEntry> expected;
      for (const KenoPayTableSource::Line& line : KenoPayTableSource::Lines()) {
        if (line.bet == bet && line.marks == marks) expected.push_back({line.hits, line.pay, line.multiply});
      }
      const std::optional<std::vector<PayTableEntry>> read = config.GetPayTable(bet, marks);
      if (!read || *read != expected) return false;
    }
  }
  return true;
}

}  // namespace

constexpr const char* kUsage =
    "usage: quendral-keno-pays [ASSETS]\n"
    "Writes Glendor Keno Draw Poker's keno pay table into ASSETS/games/glendorkeno/KenoPayTable.xml (ASSETS: assets)\n"
    "and prints the return of each keno bet.\n";

int main(int argc, char** argv) {
  if (Engine::CommandLine::AskedForHelp(argc, argv, kUsage)) return 0;
  if (argc > 2) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (argc == 2 && Engine::CommandLine::IsOption(argv[1])) return Engine::CommandLine::Refuse("quendral-keno-pays", argv[1], kUsage);
  const std::string assets = argc > 1 ? argv[1] : "assets";
  const std::string text = KenoPayTableSource::Xml();
  if (!ReadsBack(text)) {
    std::fprintf(stderr, "quendral-keno-pays: the pay table does not read back\n");
    return 1;
  }
  const std::filesystem::path file = std::filesystem::path(assets) / KenoPayTableSource::kAddress;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!out) {
    std::fprintf(stderr, "quendral-keno-pays: could not write %s\n", file.string().c_str());
    return 1;
  }
  const Poker::GameFamily best = Poker::GlendorKeno::GlendorKenoTableDesign().paytables.front();
  const double pokerWin = Common::Stoplight::PaytableReturns::Percentage(best).value_or(100) / 100 *
                          Poker::GlendorKeno::kHands * Poker::GlendorKeno::kMaximumBet;
  std::printf("poker win at the maximum bet: %.4f credits\n", pokerWin);
  for (int bet : KenoPayTableSource::kBets) {
    for (int marks = KenoPayTableSource::kFewestMarks; marks <= KenoPayTableSource::kMostMarks; ++marks) {
      double value = 0;
      for (const KenoPayTableSource::Line& line : KenoPayTableSource::Lines()) {
        if (line.bet == bet && line.marks == marks) value += HitOdds(marks, line.hits) * (line.pay + (line.multiply - 1) * pokerWin);
      }
      std::printf("bet %2d, %2d spots: return %.2f %%\n", bet, marks, 100 * value / bet);
    }
  }
  std::printf("wrote %s\n", file.string().c_str());
  return 0;
}
