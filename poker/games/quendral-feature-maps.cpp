// quendral-feature-maps [ASSETS] [--threads N] [--family NAME]: writes Heliorn Poker's fifth-card maps, one per
// paytable family its tables offer that has a strategy table, into ASSETS/heliornmaps/<family>.bin (ASSETS:
// "assets" by default). For each of the 270,725 sets of four cards, in four-card-index order, the byte is the code
// of the card among the 48 others whose five-card hand has the highest expected value for the family (ties to the
// lowest code). Each map is checked by the game's own validation before it is written, so a run writes the same
// bytes every time. It prints, per family, the seconds it took and the expected value of a feature deal (the best
// of three random candidates, exact from the map's values).
//
// A generation run, not a test: it takes a few seconds per family on all cores.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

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

}  // namespace

int main(int argc, char** argv) {
  std::string assets = "assets";
  int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::string only;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--threads" && i + 1 < argc) {
      threads = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--family" && i + 1 < argc) {
      only = argv[++i];
    } else if (!arg.empty() && arg[0] != '-') {
      assets = arg;
    } else {
      std::fprintf(stderr, "usage: quendral-feature-maps [ASSETS] [--threads N] [--family NAME]\n");
      return 2;
    }
  }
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
