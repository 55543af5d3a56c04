// quendral-game-returns: every game of the app (or the scenes named on the command line) played headless through
// its own scene, N rounds at each bet a player can choose, holding the exact-EV best hold of the base paytable;
// one line per game and bet: scene, bet, credits bet, return, the half width of its 95% interval, rounds. Keno
// games follow, each bet's line an exact sum over the draw read off the game's own scene (no rounds played).
//
// The engine keeps process-wide state, so the work goes to worker processes, one table each, as many at once as
// --jobs (all cores by default). Progress goes to stderr, the table to stdout.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/returns/GameFigures.h"
#include "app/returns/GameReturns.h"
#include "engine/core/Processors.h"
#include "foundation/catalogue/GameData.h"
#include "poker/core/cards/GameFamily.h"
#include "poker/games/PokerGames.h"
#include "poker/trainer/returns/PaytableReturns.h"

namespace {

constexpr const char* kName = "quendral-game-returns";

struct Options {
  std::int64_t rounds = 2000;
  std::int64_t chunk = 5000;  // rounds per worker: a long run of one bet spreads over the cores too
  int jobs = Engine::UsableProcessorCount();
  int seed = 1;
  std::vector<std::string> scenes;
  std::string bet;  // only the bets of this label ("min", "max", "bet 20"), when set
  bool paytables = false;  // Bet Max on every paytable of each game too
  bool roundsGiven = false;
  // --write-table FILE: the stated-figure table with the rows of the named games and scenes written again.
  std::string writeTable;
  bool plain = false;        // those rows state their family's own exact figure (the features leave it)
  bool list = false;         // say what would be written, write nothing
  bool byHands = false;      // the named games' rows, one per hand count of their scenes
  bool all = false;          // with no name: every game with rows too, not only those that compute their figures
  bool measure = false;      // played rows measured anew even where the replay plays as it did
  std::int64_t replayRounds = GameReturns::kReplayRounds;  // a test's small table may replay fewer
  int rarePrizeRounds = GameReturns::kRarePrizeRounds;      // and deal each pay row fewer times
  double width = 1.5;        // a measured row plays on until its 95% half width is at most this
  std::int64_t maxRounds = 4'000'000;
};

[[noreturn]] void Refuse(const std::string& message) {
  std::cerr << kName << ": " << message << "\n";
  std::exit(2);
}

std::int64_t Number(const std::string& flag, const char* text, std::int64_t least) {
  std::int64_t value = 0;
  const char* end = text + std::char_traits<char>::length(text);
  const auto [at, error] = std::from_chars(text, end, value);
  if (error != std::errc() || at != end || value < least)
    Refuse(flag + " needs a whole number of at least " + std::to_string(least) + ", not '" + text + "'");
  return value;
}

Options Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) Refuse(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--rounds") {
      options.rounds = Number(arg, value(), 1);
      options.roundsGiven = true;
    } else if (arg == "--write-table") {
      options.writeTable = value();
    } else if (arg == "--plain") {
      options.plain = true;
    } else if (arg == "--list") {
      options.list = true;
    } else if (arg == "--by-hands") {
      options.byHands = true;
    } else if (arg == "--all") {
      options.all = true;
    } else if (arg == "--measure") {
      options.measure = true;
    } else if (arg == "--replay-rounds") {
      options.replayRounds = Number(arg, value(), 1);
    } else if (arg == "--rare-prize-rounds") {
      options.rarePrizeRounds = static_cast<int>(Number(arg, value(), 1));
    } else if (arg == "--max-rounds") {
      options.maxRounds = Number(arg, value(), 1);
    } else if (arg == "--paytables") {
      options.paytables = true;
    } else if (arg == "--bet") {
      options.bet = value();
    } else if (arg == "--chunk") {
      options.chunk = Number(arg, value(), 1);
    } else if (arg == "--jobs") {
      options.jobs = static_cast<int>(Number(arg, value(), 1));
    } else if (arg == "--seed") {
      options.seed = static_cast<int>(Number(arg, value(), 0));
    } else if (arg == "--help" || arg == "-h") {
      std::cout << "usage: " << kName << " [--rounds N] [--chunk N] [--jobs N] [--seed N] [--bet LABEL] [--paytables] [SCENE...]\n"
                << "       " << kName << " --write-table FILE [--plain] [--list] [--all] [--measure] [--by-hands] [--rounds N] [--max-rounds N] [--replay-rounds N] [--rare-prize-rounds N] [--jobs N] [GAME|SCENE...]\n"
                << "Plays every poker game scene (or the named ones) at each bet a player can choose and prints\n"
                << "scene, bet, credits bet, return, 95% half width and rounds, one line each. --paytables adds\n"
                << "Bet Max on each other paytable of a game (max@FAMILY, the opened one first); --bet keeps the\n"
                << "bets of one label (max: every Bet Max row). Keno scenes (every one, or the named ones) follow\n"
                << "with each bet's exact return. The columns after the rounds: rounds held by the exact values\n"
                << "(jokers no strategy table classifies), the figure the paytable states, and 'outside' where a\n"
                << "Bet Max row's stated figure lies outside the 95% interval.\n"
                << "--write-table writes the stated-figure table (poker/trainer/returns/GameReturnsTable.cpp) with\n"
                << "the rows of the named games (every paytable any of their scenes offers) or scenes (the\n"
                << "paytables that scene offers) written again, every other row kept: a game that computes its\n"
                << "figures exactly (poker/games/PokerGames.cpp: ExactFigureGames) by its own function, any other\n"
                << "played through its scene at Bet Max. A played row that still rests on what it was written from\n"
                << "stands ('current'); one whose fingerprint no longer matches is replayed (20000 seeded rounds,\n"
                << "or --replay-rounds, then 100 rounds, or --rare-prize-rounds, dealt each pay row's hand) and,\n"
                << "where its values (pay rows, the game's designer values) and its play are as its digest says,\n"
                << "stands with the fingerprint now ('replayed'; a row whose digest is of the rows and seeded\n"
                << "rounds alone, written before, is 'adopted' where those rounds play as it says and takes the\n"
                << "digest of now); any other, and every one with --measure, is measured (--rounds first, default\n"
                << "50000, the replay's rounds among them, then on until its 95% half width is at most 1.5 points,\n"
                << "at most --max-rounds). A plain row (with --plain, or one that was) states its family's exact\n"
                << "figure where the measurement's interval holds it, else the measured figure. With no name, the\n"
                << "games that compute their figures; --all: every game with rows too. Every row carries the\n"
                << "fingerprint of its paytable's rows, the game's code and the shared code the games play through\n"
                << "(a played row's of the tool's play too). --list says which rows would be computed, stand, be\n"
                << "replayed or be measured, and writes nothing. --by-hands writes a row for each hand count of\n"
                << "the games' scenes (a game whose feature pays by the round returns apart by its hands); a game\n"
                << "whose rows name their hand count keeps doing so.\n";
      std::exit(0);
    } else if (arg.starts_with("--")) {
      Refuse("unknown argument " + arg);
    } else {
      options.scenes.push_back(arg);
    }
  }
  return options;
}

// Runs each job in a child process of its own, at most `jobs` at once; a job's answer is what it writes. `done`
// gets each answer (by job index) as it comes.
void RunInWorkers(const std::vector<std::function<std::string()>>& work, int jobs,
                  const std::function<void(size_t, const std::string&)>& done) {
  struct Running {
    pid_t pid;
    int fd;
    size_t index;
    std::string answer;
  };
  std::vector<Running> running;
  size_t next = 0;
  while (next < work.size() || !running.empty()) {
    while (next < work.size() && static_cast<int>(running.size()) < jobs) {
      int fds[2];
      if (pipe(fds) != 0) Refuse("cannot open a pipe to a worker");
      std::fflush(nullptr);
      const pid_t pid = fork();
      if (pid < 0) Refuse("cannot start a worker process");
      if (pid == 0) {
        close(fds[0]);
        std::string answer;
        try {
          answer = work[next]();
        } catch (const std::exception& e) {
          answer = std::string("error\t") + e.what();
        }
        const char* at = answer.data();
        size_t left = answer.size();
        while (left > 0) {
          const ssize_t wrote = write(fds[1], at, left);
          if (wrote <= 0) break;
          at += wrote;
          left -= static_cast<size_t>(wrote);
        }
        close(fds[1]);
        // The engine's statics are torn down with the process; nothing is left to flush.
        _exit(0);
      }
      close(fds[1]);
      running.push_back({pid, fds[0], next, {}});
      ++next;
    }
    std::vector<pollfd> polls;
    for (const Running& r : running) polls.push_back({r.fd, POLLIN, 0});
    if (poll(polls.data(), polls.size(), -1) < 0 && errno != EINTR) Refuse("lost the workers");
    for (size_t i = running.size(); i-- > 0;) {
      if (polls[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t got = read(running[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        running[i].answer.append(buffer, static_cast<size_t>(got));
        continue;
      }
      close(running[i].fd);
      int status = 0;
      waitpid(running[i].pid, &status, 0);
      std::string answer = std::move(running[i].answer);
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) answer = "error\tthe worker ended abnormally";
      const size_t index = running[i].index;
      running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
      done(index, answer);
    }
  }
}

std::string EncodeBets(const std::vector<GameReturns::Bet>& bets) {
  std::ostringstream out;
  for (const auto& bet : bets)
    out << bet.label << '\t' << bet.button << '\t' << bet.totalBet << '\t' << bet.credits << '\t' << bet.paytable << '\t' << bet.family << '\t'
        << (bet.stated.empty() ? "-" : bet.stated) << '\t' << bet.fingerprint << '\t' << bet.played << '\t' << bet.values << '\t' << bet.legacyRows
        << '\t' << bet.hands << '\n';
  return out.str();
}

std::vector<GameReturns::Bet> DecodeBets(const std::string& text) {
  std::vector<GameReturns::Bet> bets;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    GameReturns::Bet bet;
    std::string total, credits, paytable, fingerprint, played, values, legacy, hands;
    if (std::getline(fields, bet.label, '\t') && std::getline(fields, bet.button, '\t') &&
        std::getline(fields, total, '\t') && std::getline(fields, credits, '\t') && std::getline(fields, paytable, '\t') &&
        std::getline(fields, bet.family, '\t') && std::getline(fields, bet.stated, '\t') &&
        std::getline(fields, fingerprint, '\t') && std::getline(fields, played, '\t') &&
        std::getline(fields, values, '\t') && std::getline(fields, legacy, '\t') && std::getline(fields, hands)) {
      bet.totalBet = std::stoi(total);
      bet.credits = std::stoi(credits);
      bet.paytable = std::stoi(paytable);
      if (bet.stated == "-") bet.stated.clear();
      bet.fingerprint = std::stoull(fingerprint);
      bet.played = std::stoull(played);
      bet.values = std::stoull(values);
      bet.legacyRows = std::stoull(legacy);
      bet.hands = std::stoi(hands);
      bets.push_back(bet);
    }
  }
  return bets;
}

std::string EncodeTally(const GameReturns::Tally& t) {
  char text[512];
  std::snprintf(text, sizeof text, "%lld %.17g %.17g %.17g %.17g %.17g %d %lld %llu", static_cast<long long>(t.rounds),
                t.staked, t.won, t.sumWon2, t.sumStaked2, t.sumWonStaked, t.stuck,
                static_cast<long long>(t.heldByValues), static_cast<unsigned long long>(t.played));
  return text;
}

GameReturns::Tally DecodeTally(const std::string& text) {
  GameReturns::Tally t;
  long long rounds = 0, byValues = 0;
  unsigned long long played = 0;
  if (std::sscanf(text.c_str(), "%lld %lf %lf %lf %lf %lf %d %lld %llu", &rounds, &t.staked, &t.won, &t.sumWon2,
                  &t.sumStaked2, &t.sumWonStaked, &t.stuck, &byValues, &played) == 9) {
    t.rounds = rounds;
    t.heldByValues = byValues;
    t.played = played;
  } else {
    t.stuck = 1;
  }
  return t;
}

}  // namespace

namespace {

using Common::Stoplight::PaytableReturns;

std::optional<Poker::GameFamily> FamilyNamed(const std::string& name) {
  for (int value = 0; value < Poker::kGameFamilyCount; ++value)
    if (Poker::ToString(static_cast<Poker::GameFamily>(value)) == name) return static_cast<Poker::GameFamily>(value);
  return std::nullopt;
}

std::vector<std::vector<GameReturns::Bet>> AllBets(const std::vector<std::string>& scenes, int jobs, bool paytables) {
  std::vector<std::vector<GameReturns::Bet>> bets(scenes.size());
  std::vector<std::function<std::string()>> work;
  for (const std::string& scene : scenes)
    work.push_back([scene, paytables] { return EncodeBets(GameReturns::BetsOf(scene, paytables)); });
  size_t finished = 0;
  RunInWorkers(work, jobs, [&](size_t index, const std::string& answer) {
    bets[index] = DecodeBets(answer);
    std::cerr << "[bets " << ++finished << "/" << scenes.size() << "] " << scenes[index] << ": " << bets[index].size()
              << " bets\n";
  });
  return bets;
}

struct Job {
  std::string scene;
  GameReturns::Bet bet;
};

// Plays every job's rounds in chunks with seeds of their own, on from the tallies given (a replay's rounds count
// too): --rounds at least, and with a width on while the interval is still wider, in rounds enough (by the width's
// square law, a tenth more) to narrow it, up to maxRounds.
std::vector<GameReturns::Tally> Measure(const std::vector<Job>& jobs, const Options& options, double width,
                                        std::vector<GameReturns::Tally> tallies = {}) {
  tallies.resize(jobs.size());
  int seedAt = 0;
  for (;;) {
    std::vector<std::int64_t> wanted(jobs.size(), 0);
    for (size_t j = 0; j < jobs.size(); ++j) {
      const GameReturns::Tally& t = tallies[j];
      if (t.stuck > 0) continue;
      if (t.rounds < options.rounds) {
        wanted[j] = options.rounds - t.rounds;
        continue;
      }
      const double half = t.HalfWidth();
      if (width <= 0 || half <= width || t.rounds >= options.maxRounds) continue;
      const double more = static_cast<double>(t.rounds) * ((half / width) * (half / width) * 1.1 - 1);
      wanted[j] = std::min(options.maxRounds - t.rounds, std::max<std::int64_t>(options.chunk, static_cast<std::int64_t>(more)));
    }
    struct Chunk {
      size_t job;
      std::int64_t rounds;
    };
    std::vector<Chunk> chunks;
    for (size_t j = 0; j < jobs.size(); ++j)
      for (std::int64_t left = wanted[j]; left > 0; left -= options.chunk) chunks.push_back({j, std::min(left, options.chunk)});
    if (chunks.empty()) return tallies;
    std::vector<std::function<std::string()>> work;
    for (const Chunk& chunk : chunks) {
      const Job job = jobs[chunk.job];
      const std::int64_t rounds = chunk.rounds;
      const int seed = options.seed + (seedAt++) * 7919;
      work.push_back([job, rounds, seed] { return EncodeTally(GameReturns::Play(job.scene, job.bet, rounds, seed)); });
    }
    std::vector<size_t> left(jobs.size(), 0);
    for (const Chunk& chunk : chunks) ++left[chunk.job];
    size_t finished = 0;
    RunInWorkers(work, options.jobs, [&](size_t index, const std::string& answer) {
      const size_t j = chunks[index].job;
      tallies[j].Merge(DecodeTally(answer));
      ++finished;
      if (--left[j] > 0) return;
      const GameReturns::Row row{jobs[j].scene, jobs[j].bet.label, jobs[j].bet.credits, tallies[j], jobs[j].bet.stated};
      std::cerr << "[" << finished << "/" << chunks.size() << " chunks] " << GameReturns::FormatRow(row) << "\n";
    });
  }
}

// Each job's replay (GameFigures.h: ReplayDigest), every job's chunks spread over the workers at once and merged
// in their order: the seeded rounds (what a measurement goes on from) and, with the rare prizes' rounds after
// them, all that the digest is of.
struct Replayed {
  GameReturns::Tally rounds;
  GameReturns::Tally all;
};
std::vector<Replayed> Replay(const std::vector<Job>& jobs, const Options& options) {
  struct Chunk {
    size_t job;
    int index;
    std::int64_t rounds;  // 0: the rare prizes' rounds
  };
  std::vector<Chunk> chunks;
  std::vector<std::vector<GameReturns::Tally>> parts(jobs.size());
  for (size_t j = 0; j < jobs.size(); ++j) {
    int index = 0;
    for (std::int64_t left = options.replayRounds; left > 0; left -= GameReturns::kReplayChunk)
      chunks.push_back({j, index++, std::min(left, GameReturns::kReplayChunk)});
    chunks.push_back({j, index++, 0});
    parts[j].resize(static_cast<size_t>(index));
  }
  std::vector<std::function<std::string()>> work;
  for (const Chunk& chunk : chunks) {
    const Job job = jobs[chunk.job];
    const std::int64_t rounds = chunk.rounds;
    const int seed = GameReturns::ReplaySeed(chunk.index);
    if (rounds == 0)
      work.push_back([job, seed, perRow = options.rarePrizeRounds] {
        return EncodeTally(GameReturns::PlayRarePrizes(job.scene, job.bet, perRow, seed));
      });
    else
      work.push_back([job, rounds, seed] { return EncodeTally(GameReturns::Play(job.scene, job.bet, rounds, seed)); });
  }
  size_t finished = 0;
  RunInWorkers(work, options.jobs, [&](size_t index, const std::string& answer) {
    parts[chunks[index].job][static_cast<size_t>(chunks[index].index)] = DecodeTally(answer);
    std::cerr << "[replay " << ++finished << "/" << chunks.size() << "] " << jobs[chunks[index].job].scene << " "
              << jobs[chunks[index].job].bet.family << (chunks[index].rounds == 0 ? " rare prizes" : "") << "\n";
  });
  std::vector<Replayed> replayed(jobs.size());
  for (size_t j = 0; j < jobs.size(); ++j) {
    for (size_t p = 0; p + 1 < parts[j].size(); ++p) replayed[j].rounds.Merge(parts[j][p]);
    replayed[j].all = replayed[j].rounds;
    replayed[j].all.Merge(parts[j].back());
  }
  return replayed;
}

// The scenes a name stands for: the scene of that name, or every scene of the game of that name.
struct Named {
  std::vector<std::string> scenes;
  std::vector<Common::Core::Game> wholeGames;
};

Named Resolve(const std::vector<std::string>& names, const std::vector<std::string>& pokerScenes) {
  Named named;
  const auto add = [&named](const std::string& scene) {
    if (std::find(named.scenes.begin(), named.scenes.end(), scene) == named.scenes.end()) named.scenes.push_back(scene);
  };
  for (const std::string& name : names) {
    if (std::find(pokerScenes.begin(), pokerScenes.end(), name) != pokerScenes.end()) {
      add(name);
      continue;
    }
    const Common::Core::Game game = Common::Core::GameData::GetGameFromScenePrefix(name);
    if (game == Common::Core::Game::Null) Refuse("no poker game or game scene is named " + name);
    if (std::find(named.wholeGames.begin(), named.wholeGames.end(), game) == named.wholeGames.end())
      named.wholeGames.push_back(game);
    // The root scene first: a row is measured on the first scene that offers its paytable.
    const std::string root = Common::Core::GameData::GetRootSceneName(game);
    if (std::find(pokerScenes.begin(), pokerScenes.end(), root) != pokerScenes.end()) add(root);
    for (const std::string& scene : pokerScenes)
      if (GameReturns::GameOfScene(scene) == game) add(scene);
  }
  return named;
}

const Poker::Games::ExactFigureGame* ExactFiguresOf(Common::Core::Game game) {
  for (const Poker::Games::ExactFigureGame& registered : Poker::Games::ExactFigureGames())
    if (registered.game == game) return &registered;
  return nullptr;
}

// Each named game that computes its figures, its figures computed in a worker of its own ("family hands percentage"
// a line, every digit kept).
std::map<Common::Core::Game, Common::Stoplight::ExactFigures> ComputeFigures(const std::vector<Common::Core::Game>& games,
                                                                             int jobs) {
  std::vector<std::function<std::string()>> work;
  for (const Common::Core::Game game : games)
    work.push_back([game] {
      std::string text;
      for (const Common::Stoplight::ExactFigure& figure : ExactFiguresOf(game)->figures()) {
        char line[120];
        std::snprintf(line, sizeof line, "%s %d %.17g\n", Poker::ToString(figure.family).c_str(), figure.hands,
                      figure.percentage);
        text += line;
      }
      return text;
    });
  std::map<Common::Core::Game, Common::Stoplight::ExactFigures> figures;
  RunInWorkers(work, jobs, [&](size_t index, const std::string& answer) {
    const std::string prefix = Common::Core::GameData::GetSceneNamePrefix(games[index]);
    // No row of a game whose function failed is written: the table keeps what it has.
    if (answer.starts_with("error")) Refuse(prefix + "'s figures: " + answer.substr(answer.find('\t') + 1));
    std::istringstream lines(answer);
    std::string family;
    Common::Stoplight::ExactFigure figure{};
    auto& computed = figures[games[index]];
    while (lines >> family >> figure.hands >> figure.percentage) {
      const auto known = FamilyNamed(family);
      if (!known) Refuse(prefix + "'s figures name no family " + family);
      computed.push_back({*known, figure.percentage, figure.hands});
    }
    if (computed.empty()) Refuse(prefix + "'s function gives no figures");
    std::cerr << "[figures] " << prefix << ": " << computed.size() << " figures\n";
  });
  return figures;
}

int WriteTable(const Options& options, const std::vector<std::string>& pokerScenes) {
  using Common::Core::Game;
  // The table as the file holds it (it may be newer than this program's own copy), its header kept as it stands.
  std::vector<PaytableReturns::GameEntry> table;
  std::vector<std::string> tableScenes;
  std::string header;
  {
    std::ifstream in(options.writeTable, std::ios::binary);
    if (!in) Refuse("no table in " + options.writeTable + " (the writer rewrites a table's rows under its own header)");
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<std::string> unread;
    table = GameReturns::ParseTable(text.str(), tableScenes, unread);
    header = GameReturns::TableHeader(text.str());
    for (const std::string& line : unread) std::cerr << kName << ": cannot read the row " << line << "\n";
    if (!unread.empty() || table.empty()) Refuse("cannot read the table in " + options.writeTable);
  }

  // No name: the games that compute their figures; --all: every game with rows as well.
  std::vector<std::string> names = options.scenes;
  if (names.empty()) {
    const auto add = [&names](Game game) {
      const std::string prefix = Common::Core::GameData::GetSceneNamePrefix(game);
      if (std::find(names.begin(), names.end(), prefix) == names.end()) names.push_back(prefix);
    };
    for (const Poker::Games::ExactFigureGame& registered : Poker::Games::ExactFigureGames()) add(registered.game);
    if (options.all)
      for (const PaytableReturns::GameEntry& row : table) add(row.game);
  }
  const Named named = Resolve(names, pokerScenes);

  // The games of the named scenes that compute their figures: computed while the scenes are opened for their bets.
  std::vector<Game> computing;
  for (const std::string& scene : named.scenes) {
    const Game game = GameReturns::GameOfScene(scene);
    if (ExactFiguresOf(game) != nullptr && std::find(computing.begin(), computing.end(), game) == computing.end())
      computing.push_back(game);
  }
  const auto figures = options.list ? std::map<Game, Common::Stoplight::ExactFigures>{} : ComputeFigures(computing, options.jobs);
  const auto bets = AllBets(named.scenes, options.jobs, true);

  // A game whose rows name their hand count returns apart by its hands (a feature that pays by the round): it keeps
  // a row per hand count; --by-hands gives the named games such rows, and a game's figures that name their hand
  // count do.
  const auto byHands = [&](Game game) {
    if (const auto found = figures.find(game); found != figures.end())
      return std::any_of(found->second.begin(), found->second.end(),
                         [](const Common::Stoplight::ExactFigure& f) { return f.hands != 0; });
    return options.byHands || std::any_of(table.begin(), table.end(), [&](const PaytableReturns::GameEntry& e) {
             return e.game == game && e.hands != 0;
           });
  };

  // Each (game, family, hand count where the game returns apart by it) any named scene offers, with the first scene
  // that offers it.
  struct Wanted {
    Game game;
    Poker::GameFamily family;
    int hands;
    std::string scene;
    GameReturns::Bet bet;
  };
  std::vector<Wanted> wanted;
  int failed = 0, disagree = 0;
  for (size_t s = 0; s < named.scenes.size(); ++s) {
    const Game game = GameReturns::GameOfScene(named.scenes[s]);
    if (bets[s].empty()) {
      std::cerr << kName << ": " << named.scenes[s] << " never came to a deal\n";
      ++failed;
    }
    for (const GameReturns::Bet& bet : bets[s]) {
      if (!bet.label.starts_with("max@")) continue;
      const auto family = FamilyNamed(bet.family);
      if (!family) continue;
      const int hands = byHands(game) ? bet.hands : 0;
      const auto same = std::find_if(wanted.begin(), wanted.end(), [&](const Wanted& w) {
        return w.game == game && w.family == *family && w.hands == hands;
      });
      if (same == wanted.end()) {
        wanted.push_back({game, *family, hands, named.scenes[s], bet});
      } else if (same->bet.fingerprint != bet.fingerprint) {
        std::cerr << kName << ": " << named.scenes[s] << " pays " << bet.family << " by other rows than "
                  << same->scene << "; the row is written for " << same->scene << "\n";
      }
    }
  }

  // The rows kept as they stand: every other game's, and the named scenes' game's other paytables.
  std::vector<PaytableReturns::GameEntry> rows;
  std::vector<std::string> scenes;
  const auto rewritten = [&](const PaytableReturns::GameEntry& entry) {
    if (std::find(named.wholeGames.begin(), named.wholeGames.end(), entry.game) != named.wholeGames.end()) return true;
    return std::any_of(wanted.begin(), wanted.end(), [&](const Wanted& w) {
      return w.game == entry.game && w.family == entry.family && w.hands == entry.hands;
    });
  };
  const auto oldRow = [&](Common::Core::Game game, Poker::GameFamily family, int hands) -> const PaytableReturns::GameEntry* {
    for (const PaytableReturns::GameEntry& entry : table)
      if (entry.game == game && entry.family == family && entry.hands == hands) return &entry;
    return nullptr;
  };
  for (size_t t = 0; t < table.size(); ++t) {
    if (rewritten(table[t])) continue;
    rows.push_back(table[t]);
    scenes.push_back(tableScenes[t]);
  }
  const auto say = [](const char* what, const Wanted& want, const std::string& figure) {
    std::cout << what << "\t" << want.scene << "\t" << want.bet.family << (figure.empty() ? "" : "\t" + figure) << "\n";
  };
  const auto figureOf = [](const PaytableReturns::GameEntry& row) {
    char text[40];
    std::snprintf(text, sizeof text, "%.2f", row.percentage);
    return std::string(text);
  };
  // A row played through the scene (measured, or plain where a reading holds the family's figure) that still rests
  // on what it was written from stands; one that no longer does is replayed, and where it plays as it did it stands
  // with the fingerprint of the code now; any other is measured, on from its replay.
  std::vector<Job> jobs;
  std::vector<size_t> playedFor;
  std::vector<const PaytableReturns::GameEntry*> kept;  // the old row a replay may keep, else null
  for (size_t w = 0; w < wanted.size(); ++w) {
    const Wanted& want = wanted[w];
    const PaytableReturns::GameEntry* old = oldRow(want.game, want.family, want.hands);
    if (ExactFiguresOf(want.game) != nullptr) {
      if (options.list) {
        say("compute", want, "");
        continue;
      }
      const auto& computed = figures.at(want.game);
      const auto figure = std::find_if(computed.begin(), computed.end(), [&](const Common::Stoplight::ExactFigure& f) {
        return f.family == want.family && f.hands == want.hands;
      });
      if (figure == computed.end()) {
        std::cerr << kName << ": " << want.scene << " offers " << want.bet.family << ", for which "
                  << Common::Core::GameData::GetSceneNamePrefix(want.game) << "'s figures give none\n";
        ++disagree;
        continue;
      }
      rows.push_back({want.game, want.family, std::round(figure->percentage * 100) / 100, PaytableReturns::Figure::Exact,
                      0, 0, want.bet.fingerprint, 0, want.hands});
      scenes.push_back(want.scene);
      continue;
    }
    const bool played = old != nullptr && old->figure != PaytableReturns::Figure::Exact && old->replay != 0 &&
                        !options.measure && !(options.plain && old->figure == PaytableReturns::Figure::Measured);
    if (played && old->fingerprint == want.bet.played) {
      say("current", want, figureOf(*old));
      rows.push_back(*old);
      scenes.push_back(want.scene);
      continue;
    }
    if (options.list) {
      say(played ? "replay" : "measure", want, played ? figureOf(*old) : want.bet.stated);
      continue;
    }
    jobs.push_back({want.scene, want.bet});
    playedFor.push_back(w);
    kept.push_back(played ? old : nullptr);
  }
  if (options.list) return failed == 0 ? 0 : 1;
  // A figure no scene offers a paytable for is no row: the function and the scenes disagree.
  for (const auto& [game, computed] : figures)
    for (const Common::Stoplight::ExactFigure& figure : computed)
      if (std::none_of(wanted.begin(), wanted.end(), [&](const Wanted& w) {
            return w.game == game && w.family == figure.family && w.hands == figure.hands;
          })) {
        std::cerr << kName << ": " << Common::Core::GameData::GetSceneNamePrefix(game) << "'s figures give "
                  << Poker::ToString(figure.family) << (figure.hands != 0 ? " at " + std::to_string(figure.hands) + " hands" : "")
                  << ", which no named scene offers\n";
        ++disagree;
      }
  // Where a game's function and its scenes disagree the table is left as it is: a row written then would be missing
  // or rest on nothing a player meets.
  if (disagree > 0) {
    std::cerr << kName << ": nothing written to " << options.writeTable << "\n";
    return 1;
  }
  const auto replays = Replay(jobs, options);
  std::vector<Job> measuring;
  std::vector<size_t> measuredFor;
  std::vector<GameReturns::Tally> starts;
  std::vector<std::uint64_t> digests(jobs.size());
  for (size_t j = 0; j < jobs.size(); ++j) {
    const Wanted& want = wanted[playedFor[j]];
    digests[j] = GameReturns::ReplayDigest(want.bet.values, replays[j].all);
    // A row written before its digest held the values and the rare prizes (its digest is of the pay rows and the
    // seeded rounds alone) is adopted where those rounds play as it says: it takes the digest of now.
    const bool former = kept[j] != nullptr && replays[j].all.stuck == 0 &&
                        kept[j]->replay == GameReturns::ReplayDigest(want.bet.legacyRows, replays[j].rounds);
    if (kept[j] != nullptr && replays[j].all.stuck == 0 && (former || kept[j]->replay == digests[j])) {
      say(former ? "adopted" : "replayed", want, figureOf(*kept[j]));
      PaytableReturns::GameEntry row = *kept[j];
      row.fingerprint = want.bet.played;
      row.replay = digests[j];
      rows.push_back(row);
      scenes.push_back(want.scene);
      continue;
    }
    if (kept[j] != nullptr)
      std::cerr << kName << ": " << want.scene << " " << want.bet.family
                << " plays otherwise than its row's replay, or its values changed: measured anew\n";
    measuring.push_back(jobs[j]);
    measuredFor.push_back(j);
    starts.push_back(replays[j].rounds);
  }
  Options measureOptions = options;
  if (!options.roundsGiven) measureOptions.rounds = 50'000;
  const auto tallies = Measure(measuring, measureOptions, options.width, starts);
  for (size_t m = 0; m < measuring.size(); ++m) {
    const size_t j = measuredFor[m];
    const Wanted& want = wanted[playedFor[j]];
    const GameReturns::Tally& t = tallies[m];
    const GameReturns::Row line{measuring[m].scene, measuring[m].bet.label, measuring[m].bet.credits, t, measuring[m].bet.stated};
    std::cout << GameReturns::FormatRow(line) << "\n";
    const PaytableReturns::GameEntry* old = oldRow(want.game, want.family, want.hands);
    if (t.stuck > 0 || t.rounds == 0 || replays[j].all.stuck > 0) {
      std::cerr << kName << ": " << want.scene << " " << want.bet.label << " stuck: its row "
                << (old != nullptr ? "is kept as it stood" : "is not written") << "\n";
      if (old != nullptr) {
        rows.push_back(*old);
        scenes.push_back(want.scene);
      }
      ++failed;
      continue;
    }
    PaytableReturns::GameEntry row{want.game, want.family, std::round(t.Percent() * 100) / 100,
                                   PaytableReturns::Figure::Measured, t.rounds, std::round(t.HalfWidth() * 100) / 100,
                                   want.bet.played, digests[j], want.hands};
    // A row that states its family's figure goes on doing so where the measurement's interval holds that figure.
    if (options.plain || (old != nullptr && old->figure == PaytableReturns::Figure::Plain)) {
      const std::optional<double> own = PaytableReturns::Percentage(want.family);
      if (own && std::abs(*own - t.Percent()) <= t.HalfWidth()) {
        row.percentage = *own;
        row.figure = PaytableReturns::Figure::Plain;
      } else {
        std::cerr << kName << ": " << want.scene << " " << want.bet.family << " returns " << GameReturns::FormatRow(line)
                  << ", which does not hold its family's figure" << (own ? "" : " (it has none)")
                  << ": its row states the measured figure\n";
      }
    }
    rows.push_back(row);
    scenes.push_back(want.scene);
  }
  std::ofstream out(options.writeTable, std::ios::binary | std::ios::trunc);
  out << GameReturns::TableSource(header, rows, scenes);
  if (!out) Refuse("cannot write " + options.writeTable);
  std::cerr << kName << ": wrote " << rows.size() << " rows to " << options.writeTable << "\n";
  return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = Parse(argc, argv);
  if (!options.writeTable.empty()) {
    std::vector<std::string> pokerScenes;
    try {
      pokerScenes = GameReturns::PokerScenes();
    } catch (const std::invalid_argument& e) {
      Refuse(e.what());
    }
    return WriteTable(options, pokerScenes);
  }
  // Keno games are exact sums, poker games are played: a name on the command line goes to the half that knows it.
  const std::vector<std::string> keno = GameReturns::KenoScenes(options.scenes);
  std::vector<std::string> pokerNamed;
  for (const std::string& name : options.scenes)
    if (std::find(keno.begin(), keno.end(), name) == keno.end()) pokerNamed.push_back(name);
  std::vector<std::string> scenes;
  try {
    if (options.scenes.empty() || !pokerNamed.empty()) scenes = GameReturns::PokerScenes(pokerNamed);
  } catch (const std::invalid_argument& e) {
    Refuse(e.what());
  }

  // First each table's bets, then every bet of every table.
  const auto bets = AllBets(scenes, options.jobs, options.paytables);
  std::vector<Job> jobs;
  std::vector<size_t> sceneOf;
  for (size_t s = 0; s < scenes.size(); ++s)
    for (const auto& bet : bets[s])
      if (options.bet.empty() || bet.label == options.bet || bet.label.starts_with(options.bet + "@")) {
        jobs.push_back({scenes[s], bet});
        sceneOf.push_back(s);
      }
  const auto tallies = Measure(jobs, options, 0);

  int failed = 0;
  for (size_t s = 0; s < scenes.size(); ++s) {
    if (bets[s].empty()) {
      std::cout << scenes[s] << "\tnever came to a deal\n";
      ++failed;
    }
    for (size_t j = 0; j < jobs.size(); ++j) {
      if (sceneOf[j] != s) continue;
      const GameReturns::Row row{scenes[s], jobs[j].bet.label, jobs[j].bet.credits, tallies[j], jobs[j].bet.stated};
      std::cout << GameReturns::FormatRow(row) << "\n";
      if (tallies[j].stuck > 0) ++failed;
    }
  }
  {
    std::vector<std::function<std::string()>> work;
    for (const std::string& scene : keno) work.push_back([scene] { return GameReturns::KenoLines(scene); });
    std::vector<std::string> lines(keno.size());
    size_t finished = 0;
    RunInWorkers(work, options.jobs, [&](size_t index, const std::string& answer) {
      lines[index] = answer;
      std::cerr << "[keno " << ++finished << "/" << keno.size() << "] " << keno[index] << "\n";
    });
    for (const std::string& text : lines) std::cout << text;
  }
  return failed == 0 ? 0 : 1;
}
