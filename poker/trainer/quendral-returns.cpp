// quendral-returns: the exact return of optimal play at the top bet of every paytable family with built-in rows,
// over all dealt hands, to four decimals, at the stake and in the row order of the game that uses the family
// (GameStake): one line a family, "family<TAB>game type<TAB>percent" (or "not priced: why"), by game type and
// family number. The paytable return texts of the game scenes come from this output (PaytableReturns).
//
//   quendral-returns [--family NAME]... [--jobs N] [--write-table FILE]
//
// --family limits the list to the named families; --jobs works through the families on N threads (default: one
// per processor); --write-table also writes the results as the C++ table that PaytableReturns reads (every
// family, so it cannot be combined with --family). Exit status 0, 1 when the table cannot be written, 2 for a
// wrong command line.
#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/core/Processors.h"
#include "poker/core/cards/GameFamily.h"
#include "poker/core/paytables/PaytableValues.h"
#include "poker/core/cards/PokerFamilies.h"
#include "poker/trainer/returns/GameStake.h"
#include "poker/trainer/returns/OptimalReturn.h"
#include "poker/trainer/returns/PaytableReturn.h"
#include "poker/trainer/returns/PaytableReturns.h"

namespace {

using Poker::GameFamily;

constexpr std::string_view kUsage =
    "usage: quendral-returns [--family NAME]... [--jobs N] [--write-table FILE]\n"
    "Prints the exact return of optimal play at the top bet of every paytable family with built-in rows.\n";

struct Options {
  std::vector<GameFamily> families;
  unsigned jobs = static_cast<unsigned>(Engine::UsableProcessorCount());
  std::string tableFile;
};

std::optional<GameFamily> FamilyNamed(std::string_view name) {
  for (int value = 0; value < Poker::kGameFamilyCount; ++value)
    if (Poker::ToString(static_cast<GameFamily>(value)) == name) return static_cast<GameFamily>(value);
  return std::nullopt;
}

// By game type, then family number, subfamily number and suffix (F7SF0 before F7SF0_400800 before F7SF1).
auto OrderKey(GameFamily family) {
  const std::string name = Poker::ToString(family);
  const size_t sf = name.find("SF");
  long number = 0, subfamily = 0;
  const char* end = name.data() + name.size();
  std::from_chars(name.data() + 1, name.data() + sf, number);
  const auto [rest, error] = std::from_chars(name.data() + sf + 2, end, subfamily);
  (void)error;
  return std::make_tuple(static_cast<int>(Poker::PokerFamilies::GetGameType(family)), number, subfamily,
                         std::string(rest, end));
}

// Nothing (with the message on stderr) for a wrong command line.
std::optional<Options> Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      std::exit(0);
    } else if (arg == "--family" && hasValue) {
      const std::string_view name = argv[++i];
      const std::optional<GameFamily> family = FamilyNamed(name);
      if (!family) {
        std::cerr << "quendral-returns: no paytable family is named " << name << "\n";
        return std::nullopt;
      }
      if (!Poker::PaytableValues::GetPaytable(*family)) {
        std::cerr << "quendral-returns: the family " << name << " has no built-in rows\n";
        return std::nullopt;
      }
      options.families.push_back(*family);
    } else if (arg == "--jobs" && hasValue) {
      const std::string_view text = argv[++i];
      unsigned jobs = 0;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), jobs);
      if (error != std::errc() || end != text.data() + text.size() || jobs == 0) {
        std::cerr << "quendral-returns: --jobs takes a whole number above 0, not " << text << "\n";
        return std::nullopt;
      }
      options.jobs = jobs;
    } else if (arg == "--write-table" && hasValue) {
      options.tableFile = argv[++i];
    } else {
      const bool takesValue = arg == "--family" || arg == "--jobs" || arg == "--write-table";
      std::cerr << "quendral-returns: " << (takesValue ? "no value for " : "unknown argument ") << arg << "\n"
                << kUsage;
      return std::nullopt;
    }
  }
  if (!options.tableFile.empty() && !options.families.empty()) {
    std::cerr << "quendral-returns: --write-table writes every family and takes no --family\n";
    return std::nullopt;
  }
  if (options.families.empty())
    for (int value = 0; value < Poker::kGameFamilyCount; ++value)
      if (Poker::PaytableValues::GetPaytable(static_cast<GameFamily>(value)))
        options.families.push_back(static_cast<GameFamily>(value));
  std::stable_sort(options.families.begin(), options.families.end(),
                   [](GameFamily a, GameFamily b) { return OrderKey(a) < OrderKey(b); });
  return options;
}

// Every family's return in percent (nothing for a family that can't be priced), worked out on `jobs` threads.
// Each thread keeps its own suit classes.
std::vector<std::optional<double>> Compute(const std::vector<GameFamily>& families, unsigned jobs) {
  std::vector<std::optional<double>> results(families.size());
  std::atomic<size_t> next{0};
  const auto work = [&] {
    Common::Stoplight::OptimalReturn returns;
    for (size_t i = next++; i < families.size(); i = next++)
      results[i] = Common::Stoplight::PaytableReturn::Of(families[i], returns);
  };
  std::vector<std::thread> threads;
  for (unsigned t = 1; t < std::min<size_t>(jobs, families.size()); ++t) threads.emplace_back(work);
  work();
  for (std::thread& thread : threads) thread.join();
  return results;
}

std::string ShortestText(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

bool WriteTable(const std::string& path, const std::vector<GameFamily>& families,
                const std::vector<std::optional<double>>& results) {
  std::ofstream out(path);
  out << "// The exact return of optimal play at the top bet of every paytable family with built-in rows that can be\n"
         "// priced, in percent of the game's stake. Written by quendral-returns --write-table from the built-in rows;\n"
         "// run it again when they change.\n"
         "#include \"poker/trainer/returns/PaytableReturns.h\"\n\n"
         "namespace Common::Stoplight {\n\n"
         "namespace {\n\n"
         "using Poker::GameFamily;\n\n"
         "constexpr PaytableReturns::Entry kTable[] = {\n";
  for (size_t i = 0; i < families.size(); ++i) {
    if (!results[i]) continue;
    out << "    {GameFamily::" << Poker::ToString(families[i]) << ", " << ShortestText(*results[i]) << ", "
        << Common::Stoplight::PaytableReturns::RowsFingerprint(*Poker::PaytableValues::GetPaytable(families[i]))
        << "ull},  // " << Common::Stoplight::PaytableReturns::PercentageText(*results[i]) << "\n";
  }
  out << "};\n\n"
         "}  // namespace\n\n"
         "std::span<const PaytableReturns::Entry> PaytableReturns::Table() { return kTable; }\n\n"
         "}  // namespace Common::Stoplight\n";
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  Poker::PaytableValues::CreatePaytables();  // built here, before any worker reads it
  const std::optional<Options> options = Parse(argc, argv);
  if (!options) return 2;
  const std::vector<std::optional<double>> results = Compute(options->families, options->jobs);
  for (size_t i = 0; i < options->families.size(); ++i) {
    const GameFamily family = options->families[i];
    std::cout << Poker::ToString(family) << '\t'
              << Poker::PokerFamilies::GetFormattedFamilyName(Poker::PokerFamilies::GetGameType(family), false) << '\t'
              << (results[i] ? Common::Stoplight::PaytableReturns::PercentageText(*results[i])
                             : "not priced: " + Common::Stoplight::GameStake::Of(family)->notPriced)
              << '\n';
  }
  if (!options->tableFile.empty() && !WriteTable(options->tableFile, options->families, results)) {
    std::cerr << "quendral-returns: cannot write " << options->tableFile << "\n";
    return 1;
  }
  return 0;
}
