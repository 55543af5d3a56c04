// quendral-feature-maps [ASSETS] [--threads N] [--family NAME] [--maps | --tables]: writes Heliorn Poker's
// fifth-card maps and Grevasse Poker's card-turn override tables, one per paytable family the game's tables offer
// that has a strategy table, into ASSETS/heliornmaps/<family>.bin and ASSETS/grevasseoverrides/<family>.json
// (ASSETS: "assets" by default; --maps or --tables writes only the one kind). For each of the 270,725 sets of four cards, in four-card-index order, the byte is the code
// of the card among the 48 others whose five-card hand has the highest expected value for the family (ties to the
// lowest code). Each map is checked by the game's own validation before it is written, so a run writes the same
// bytes every time. It prints, per family, the seconds it took and the expected value of a feature deal (the best
// of three random candidates, exact from the map's values).
//
// A card-turn table holds an entry only for a dealt hand where, among the turns the game's own search lists (another
// category than the dealt one, paying at least as much at five coins), the one with the highest expected value
// after the turn is not the turn the search would pick. The search breaks equal pays by slot order, which the
// table's key (the unordered five cards) does not know, so a hand gets an entry when any order of its cards would
// lead the search to a turn worth less. The entry names the best turn, equal values to the lowest index and then
// the turn down. Entries are written in hand-ID order and read back through the game's own
// parser before the file is written. It prints, per family, the seconds it took and the number of entries.
//
// A generation run, not a test: it takes a few seconds per family on all cores.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/CommandLine.h"
#include "engine/core/Processors.h"
#include "poker/core/cards/Card.h"
#include "poker/core/cards/HandCategoryTable.h"
#include "poker/core/cards/PayCategories.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/paytables/PaytableValues.h"
#include "poker/games/grevasse/GrevasseBonusFeature.h"
#include "poker/games/grevasse/GrevasseOverrideTable.h"
#include "poker/games/grevasse/GrevasseScenes.h"
#include "poker/games/heliorn/HeliornBonusBehaviour.h"
#include "poker/games/heliorn/HeliornScenes.h"
#include "poker/trainer/engine/StoplightTables.h"

namespace {

using Poker::Heliorn::HeliornBonusBehaviour;
using Common::Stoplight::StoplightTables;

struct Set {
  int a, b, c, d;
};

std::vector<Set> AllSets() {
  std::vector<Set> sets;
  sets.reserve(HeliornBonusBehaviour::kByteMapSize);
  for (int a = 0; a < 49; ++a)
    for (int b = a + 1; b < 50; ++b)
      for (int c = b + 1; c < 51; ++c)
        for (int d = c + 1; d < 52; ++d) sets.push_back({a, b, c, d});
  return sets;
}

// Suits are interchangeable in every offered family's pays, so a set's candidates are worth what those of its
// class's representative are (the set with its suits renamed so that its codes sort lowest): each of the 16,432
// representatives is valued once, its 52 candidates by an engine object per thread (the engine keeps its state per
// object), and every set then takes its best fifth card from them, ties to the lowest code of its own.
using Perm = std::array<int, 4>;  // suit block -> block

int Renamed(int code, const Perm& perm) { return perm[static_cast<size_t>(code / 13)] * 13 + code % 13; }

std::vector<Perm> SuitPerms() {
  std::vector<Perm> perms;
  Perm perm = {0, 1, 2, 3};
  do perms.push_back(perm);
  while (std::next_permutation(perm.begin(), perm.end()));
  return perms;
}

// The representative of the set's class and the renaming that leads there.
std::pair<std::array<int, 4>, Perm> Representative(const Set& s, const std::vector<Perm>& perms) {
  std::array<int, 4> best{99, 99, 99, 99};
  Perm via{};
  for (const Perm& perm : perms) {
    std::array<int, 4> renamed = {Renamed(s.a, perm), Renamed(s.b, perm), Renamed(s.c, perm), Renamed(s.d, perm)};
    std::ranges::sort(renamed);
    if (renamed < best) {
      best = renamed;
      via = perm;
    }
  }
  return {best, via};
}

void Generate(const StoplightTables::Row& row, const std::vector<Set>& sets, int threads, std::vector<uint8_t>& map,
              std::vector<double>& values) {
  const std::vector<Perm> perms = SuitPerms();
  std::vector<int32_t> classOf(sets.size());
  std::vector<Perm> renaming(sets.size());
  std::vector<std::array<int, 4>> representatives;
  std::vector<int32_t> slotOf(sets.size(), -1);  // by the representative's own index
  for (size_t i = 0; i < sets.size(); ++i) {
    const auto [rep, perm] = Representative(sets[i], perms);
    const int32_t repIndex = HeliornBonusBehaviour::Get4CardHandIndex({rep[0], rep[1], rep[2], rep[3]});
    if (slotOf[static_cast<size_t>(repIndex)] < 0) {
      slotOf[static_cast<size_t>(repIndex)] = static_cast<int32_t>(representatives.size());
      representatives.push_back(rep);
    }
    classOf[i] = slotOf[static_cast<size_t>(repIndex)];
    renaming[i] = perm;
  }
  std::vector<std::array<double, 52>> worth(representatives.size());
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      auto engine = StoplightTables::Make(row);
      for (size_t k = static_cast<size_t>(t); k < representatives.size(); k += static_cast<size_t>(threads)) {
        const std::array<int, 4>& r = representatives[k];
        for (int e = 0; e < 52; ++e) {
          if (std::ranges::find(r, e) != r.end()) {
            worth[k][static_cast<size_t>(e)] = -2;
            continue;
          }
          engine->holdArray(r[0], r[1], r[2], r[3], e);
          worth[k][static_cast<size_t>(e)] = engine->analysed() ? engine->lastEV() : -1;
        }
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  map.assign(sets.size(), 0);
  values.assign(sets.size(), 0);
  for (size_t i = 0; i < sets.size(); ++i) {
    const Set& s = sets[i];
    const auto& candidates = worth[static_cast<size_t>(classOf[i])];
    double best = -1;
    int bestCode = -1;
    for (int e = 0; e < 52; ++e) {
      if (e == s.a || e == s.b || e == s.c || e == s.d) continue;
      const double value = candidates[static_cast<size_t>(Renamed(e, renaming[i]))];
      if (value > best) {
        best = value;
        bestCode = e;
      }
    }
    const int32_t index = HeliornBonusBehaviour::Get4CardHandIndex({s.a, s.b, s.c, s.d});
    map[static_cast<size_t>(index)] = static_cast<uint8_t>(bestCode);
    values[static_cast<size_t>(index)] = best;
  }
  std::printf("%-10s %zu classes of four-card sets\n", "", representatives.size());
}

// E[max of three independent candidates], each a uniformly drawn set valued at its best fifth card.
double FeatureValue(std::vector<double> values) {
  std::ranges::sort(values);
  const double n = static_cast<double>(values.size());
  double sum = 0;
  for (size_t k = 0; k < values.size(); ++k) {
    const double upTo = static_cast<double>(k + 1) / n, below = static_cast<double>(k) / n;
    sum += values[k] * (upTo * upTo * upTo - below * below * below);
  }
  return sum;
}

// ---- Grevasse's card-turn override tables ----------------------------------------------------------------------

using Poker::Grevasse::GrevasseBonusFeature;
using Poker::Grevasse::GrevasseOverrideTable;
using Poker::HandCategoryTable;
using Poker::HandResultType;
using Hand5 = std::array<int, 5>;

// The family's categories and pays at five coins, as the game's evaluator and paytable find them.
class FamilyPays {
 public:
  explicit FamilyPays(Poker::GameFamily family)
      : rows_(*Poker::PaytableValues::GetPaytable(family)), table_(RowCodes(rows_), kNoWild, false) {}

  HandResultType CategoryOf(const Hand5& codes) const {
    const int row = table_.FirstRow(codes);
    return row == HandCategoryTable::NoRow ? HandResultType::Nothing : rows_[static_cast<size_t>(row)].eval;
  }
  int PayAtFive(HandResultType category) const {
    return category == HandResultType::Nothing ? 0 : Poker::Paytable::PayRule(rows_, 5, 5, 1.f, category, false);
  }

 private:
  static constexpr std::array<int, 1> kNoWild = {-1};
  static std::vector<int> RowCodes(const std::vector<Poker::PaytableValue>& rows) {
    std::vector<int> codes;
    for (const Poker::PaytableValue& row : rows) codes.push_back(Poker::PayCategories::Code(row.eval));
    return codes;
  }
  std::vector<Poker::PaytableValue> rows_;
  HandCategoryTable table_;
};

// One listed turn: the card (a position in the hand sorted by code), one rank which way (the game's difference:
// 1 down, -1 up), the hand it makes and, when the table may name it, its expected value after the turn.
struct Turn {
  int position = 0;
  int difference = 0;
  HandResultType category = HandResultType::Nothing;
  int pay = 0;
  double value = -1;
  bool nameable = false;  // another category, paying at least the dealt hand
};

struct Turns {
  int count = 0;
  std::array<Turn, 10> turns{};
};

// The turns the search lists for the sorted hand: a turn onto a card of the hand is skipped, a turn to a high pair
// or nothing is not listed; a dealt royal flush is paid during the deal and never examined.
template <typename ValueOf>
Turns ListTurns(const Hand5& hand, const FamilyPays& pays, ValueOf&& valueOf) {
  Turns out;
  const HandResultType dealt = pays.CategoryOf(hand);
  if (Poker::IsRoyalFlush(dealt)) return out;
  const int dealtPay = pays.PayAtFive(dealt);
  for (int position = 0; position < 5; ++position) {
    for (int difference : {1, -1}) {
      const int turned = GrevasseBonusFeature::Turned(Poker::Card(hand[static_cast<size_t>(position)]), difference).ToEval();
      if (std::ranges::find(hand, turned) != hand.end()) continue;
      Hand5 after = hand;
      after[static_cast<size_t>(position)] = turned;
      Turn turn{position, difference, pays.CategoryOf(after), 0, -1, false};
      if (turn.category == HandResultType::JacksOrBetter || turn.category == HandResultType::Nothing) continue;
      turn.pay = pays.PayAtFive(turn.category);
      turn.nameable = turn.category != dealt && turn.pay >= dealtPay;
      if (turn.nameable) turn.value = valueOf(after);
      out.turns[static_cast<size_t>(out.count++)] = turn;
    }
  }
  return out;
}

// The entry of a hand (position, +1 up / -1 down), or none, from its listed turns (positions in the hand's own
// sorted order). The search pays the most and takes the later turn on equal pays; across cards "later" is the
// dealt order, which the key does not know, so each card with a best-paying turn may be the pick (its turn up
// when both of its turns pay the most). The hand needs an entry when one of those possible picks is worth less
// than the best nameable turn, or offers nothing (the dealt category again).
std::optional<std::pair<int, int>> EntryOf(const Turns& listed) {
  int bestPay = -1;
  for (int k = 0; k < listed.count; ++k) bestPay = std::max(bestPay, listed.turns[static_cast<size_t>(k)].pay);
  std::vector<Turn> picks;  // one a card, in listed order
  for (int k = 0; k < listed.count; ++k) {
    const Turn& turn = listed.turns[static_cast<size_t>(k)];
    if (turn.pay != bestPay) continue;
    if (!picks.empty() && picks.back().position == turn.position) {
      picks.back() = turn;  // within a card the turn up comes after the turn down
    } else {
      picks.push_back(turn);
    }
  }
  constexpr double kSame = 1e-9;
  std::optional<Turn> best;  // the highest value, ties to the lowest index and then the turn down
  for (int k = 0; k < listed.count; ++k) {
    const Turn& turn = listed.turns[static_cast<size_t>(k)];
    if (turn.nameable && (!best || turn.value > best->value + kSame)) best = turn;
  }
  if (!best) return std::nullopt;
  const bool needed = std::ranges::any_of(picks, [&](const Turn& pick) { return !pick.nameable || pick.value < best->value - kSame; });
  if (!needed) return std::nullopt;
  return std::pair{best->position, -best->difference};
}

struct TableEntry {
  int32_t handId;
  int index, delta;
  Hand5 codes;
};

std::vector<TableEntry> GenerateTable(Poker::GameFamily family, const StoplightTables::Row& row, int threads) {
  const FamilyPays pays(family);
  const std::vector<Perm> perms = SuitPerms();
  const uint32_t hands = HandCategoryTable::Binomial[5][52];
  auto rankOf = [](const Hand5& codes) {
    uint64_t bits = 0;
    for (int code : codes) bits |= uint64_t{1} << code;
    return HandCategoryTable::RankOfCardSet(bits);
  };
  auto parallel = [threads](size_t count, auto&& work) {
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
      workers.emplace_back([&, t] { work(static_cast<size_t>(t), static_cast<size_t>(threads), count); });
    for (std::thread& worker : workers) worker.join();
  };
  // Each hand's class: its representative (suits renamed so that its codes sort lowest) and the renaming.
  std::vector<uint32_t> repOf(hands);
  std::vector<uint8_t> permOf(hands);
  parallel(hands, [&](size_t first, size_t step, size_t count) {
    for (size_t r = first; r < count; r += step) {
      const Hand5 codes = HandCategoryTable::CardsOfRank(static_cast<uint32_t>(r));
      Hand5 best{99, 99, 99, 99, 99};
      for (size_t p = 0; p < perms.size(); ++p) {
        Hand5 renamed;
        for (size_t i = 0; i < 5; ++i) renamed[i] = Renamed(codes[i], perms[p]);
        std::ranges::sort(renamed);
        if (renamed < best) {
          best = renamed;
          permOf[r] = static_cast<uint8_t>(p);
        }
      }
      repOf[r] = rankOf(best);
    }
  });
  std::vector<int32_t> slotOf(hands, -1);
  std::vector<uint32_t> representatives;
  for (uint32_t r = 0; r < hands; ++r) {
    if (repOf[r] == r) {
      slotOf[r] = static_cast<int32_t>(representatives.size());
      representatives.push_back(r);
    }
  }
  // The listed turns of every representative, valued by an engine object per thread.
  std::vector<Turns> classTurns(representatives.size());
  parallel(representatives.size(), [&](size_t first, size_t step, size_t count) {
    auto engine = StoplightTables::Make(row);
    auto valueOf = [&engine](const Hand5& h) {
      engine->holdArray(h[0], h[1], h[2], h[3], h[4]);
      return engine->analysed() ? engine->lastEV() : -1.0;
    };
    for (size_t k = first; k < count; k += step)
      classTurns[k] = ListTurns(HandCategoryTable::CardsOfRank(representatives[k]), pays, valueOf);
  });
  // Every hand takes its class's turns, its own cards in place of the representative's, and decides for itself.
  std::vector<int8_t> entryOf(hands, 0);  // 0 none, else 1 + 2 x index + (delta up)
  parallel(hands, [&](size_t first, size_t step, size_t count) {
    for (size_t r = first; r < count; r += step) {
      const Hand5 codes = HandCategoryTable::CardsOfRank(static_cast<uint32_t>(r));
      const Hand5 rep = HandCategoryTable::CardsOfRank(repOf[r]);
      const Perm& perm = perms[permOf[r]];
      Turns own = classTurns[static_cast<size_t>(slotOf[repOf[r]])];
      for (int k = 0; k < own.count; ++k) {
        Turn& turn = own.turns[static_cast<size_t>(k)];
        for (int i = 0; i < 5; ++i) {
          if (Renamed(codes[static_cast<size_t>(i)], perm) == rep[static_cast<size_t>(turn.position)]) {
            turn.position = i;
            break;
          }
        }
      }
      if (const auto entry = EntryOf(own)) entryOf[r] = static_cast<int8_t>(1 + 2 * entry->first + (entry->second > 0 ? 1 : 0));
    }
  });
  std::vector<TableEntry> entries;
  for (uint32_t r = 0; r < hands; ++r) {
    if (entryOf[r] == 0) continue;
    const Hand5 codes = HandCategoryTable::CardsOfRank(r);
    const int e = entryOf[r] - 1;
    entries.push_back({GrevasseBonusFeature::HandIdOfCodes(codes), e / 2, e % 2 == 1 ? 1 : -1, codes});
  }
  std::ranges::sort(entries, {}, &TableEntry::handId);
  std::printf("%-10s %zu classes of dealt hands\n", "", representatives.size());
  return entries;
}

std::string TableText(const std::vector<TableEntry>& entries) {
  std::string text = "{";
  for (size_t i = 0; i < entries.size(); ++i) {
    const TableEntry& e = entries[i];
    text += (i == 0 ? "\n\"" : ",\n\"") + std::to_string(e.handId) + "\":{\"flipFound\":true,\"index\":" + std::to_string(e.index) +
            ",\"delta\":" + std::to_string(e.delta) + "}";
  }
  text += entries.empty() ? "}\n" : "\n}\n";
  return text;
}

// The game reads the text back into every entry, and every entry turns a card onto one that is not in the hand.
bool TableServes(const std::string& text, const std::vector<TableEntry>& entries) {
  const std::optional<GrevasseOverrideTable> table = GrevasseOverrideTable::Parse(text);
  if (!table || table->Size() != entries.size() || table->Skipped() != 0) return false;
  for (const TableEntry& e : entries) {
    const GrevasseOverrideTable::Entry* read = table->Find(e.handId);
    if (read == nullptr || !read->flipFound || read->index != e.index || read->delta != e.delta) return false;
    const int slot = GrevasseBonusFeature::GetUnsortedIndex(e.codes, read->index);
    if (slot < 0) return false;
    const int turned = GrevasseBonusFeature::Turned(Poker::Card(e.codes[static_cast<size_t>(slot)]), -read->delta).ToEval();
    if (std::ranges::find(e.codes, turned) != e.codes.end()) return false;
  }
  return true;
}

}  // namespace

namespace {

int WriteMaps(const std::string& assets, int threads, const std::string& only) {
  // Every family a Heliorn table offers, in the chooser's order, once each.
  std::vector<Poker::GameFamily> families;
  std::set<Poker::GameFamily> seen;
  for (const auto& tab : Poker::Heliorn::HeliornChooser().tabs) {
    for (const auto& variant : tab.variants) {
      for (Poker::GameFamily family : Poker::Heliorn::HeliornTableDesign(variant.family).paytables) {
        if (seen.insert(family).second) families.push_back(family);
      }
    }
  }
  const std::vector<Set> sets = AllSets();
  const std::filesystem::path folder = std::filesystem::path(assets) / "heliornmaps";
  std::filesystem::create_directories(folder);
  int written = 0;
  for (Poker::GameFamily family : families) {
    const std::string name = Poker::ToString(family);
    if (!only.empty() && name != only) continue;
    const StoplightTables::Row* row = StoplightTables::Find(family);
    if (row == nullptr) {
      std::printf("%-10s no strategy table: no map\n", name.c_str());
      continue;
    }
    const auto start = std::chrono::steady_clock::now();
    std::vector<uint8_t> map;
    std::vector<double> values;
    Generate(*row, sets, threads, map, values);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!HeliornBonusBehaviour::ValidByteMap(map)) {
      std::fprintf(stderr, "quendral-feature-maps: the map of %s does not validate\n", name.c_str());
      return 1;
    }
    const std::filesystem::path file = folder / (name + ".bin");
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(map.data()), static_cast<std::streamsize>(map.size()));
    if (!out) {
      std::fprintf(stderr, "quendral-feature-maps: could not write %s\n", file.string().c_str());
      return 1;
    }
    std::printf("%-10s map %.1f s, feature deal %.4f (per five credits)\n", name.c_str(), seconds, FeatureValue(values));
    std::fflush(stdout);
    ++written;
  }
  std::printf("%d maps in %s\n", written, folder.string().c_str());
  return 0;
}

int WriteTables(const std::string& assets, int threads, const std::string& only) {
  const std::filesystem::path folder = std::filesystem::path(assets) / "grevasseoverrides";
  std::filesystem::create_directories(folder);
  int written = 0;
  for (Poker::GameFamily family : Poker::Grevasse::GrevasseTableDesign().paytables) {
    const std::string name = Poker::ToString(family);
    if (!only.empty() && name != only) continue;
    const StoplightTables::Row* row = StoplightTables::Find(family);
    if (row == nullptr) {
      std::printf("%-10s no strategy table: no card-turn table\n", name.c_str());
      continue;
    }
    const auto start = std::chrono::steady_clock::now();
    const std::vector<TableEntry> entries = GenerateTable(family, *row, threads);
    const std::string text = TableText(entries);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!TableServes(text, entries)) {
      std::fprintf(stderr, "quendral-feature-maps: the card-turn table of %s does not validate\n", name.c_str());
      return 1;
    }
    const std::filesystem::path file = folder / (name + ".json");
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) {
      std::fprintf(stderr, "quendral-feature-maps: could not write %s\n", file.string().c_str());
      return 1;
    }
    std::printf("%-10s card-turn table %.1f s, %zu turn entries\n", name.c_str(), seconds, entries.size());
    std::fflush(stdout);
    ++written;
  }
  std::printf("%d card-turn tables in %s\n", written, folder.string().c_str());
  return 0;
}

}  // namespace

constexpr const char* kUsage = "usage: quendral-feature-maps [ASSETS] [--threads N] [--family NAME] [--maps | --tables]\n";

int main(int argc, char** argv) {
  if (Engine::CommandLine::AskedForHelp(argc, argv, kUsage)) return 0;
  std::string assets = "assets";
  int threads = Engine::UsableProcessorCount();
  std::string only;
  bool maps = true, tables = true;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--threads" && i + 1 < argc) {
      threads = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--family" && i + 1 < argc) {
      only = argv[++i];
    } else if (arg == "--maps") {
      tables = false;
    } else if (arg == "--tables") {
      maps = false;
    } else if (!arg.empty() && !Engine::CommandLine::IsOption(arg)) {
      assets = arg;
    } else {
      return Engine::CommandLine::Refuse("quendral-feature-maps", arg, kUsage);
    }
  }
  if (maps) {
    if (const int failed = WriteMaps(assets, threads, only)) return failed;
  }
  return tables ? WriteTables(assets, threads, only) : 0;
}
