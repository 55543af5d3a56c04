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
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/returns/GameReturns.h"

namespace {

constexpr const char* kName = "quendral-game-returns";

struct Options {
  std::int64_t rounds = 2000;
  std::int64_t chunk = 5000;  // rounds per worker: a long run of one bet spreads over the cores too
  int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  int seed = 1;
  std::vector<std::string> scenes;
  std::string bet;  // only the bets of this label ("min", "max", "bet 20"), when set
  bool paytables = false;  // Bet Max on every paytable of each game too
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
                << "Plays every poker game scene (or the named ones) at each bet a player can choose and prints\n"
                << "scene, bet, credits bet, return, 95% half width and rounds, one line each. --paytables adds\n"
                << "Bet Max on each other paytable of a game (max@FAMILY, the opened one first); --bet keeps the\n"
                << "bets of one label (max: every Bet Max row). Keno scenes (every one, or the named ones) follow\n"
                << "with each bet's exact return.\n";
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
  for (const auto& bet : bets) out << bet.label << '\t' << bet.button << '\t' << bet.totalBet << '\t' << bet.paytable << '\n';
  return out.str();
}

std::vector<GameReturns::Bet> DecodeBets(const std::string& text) {
  std::vector<GameReturns::Bet> bets;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    GameReturns::Bet bet;
    std::string total, paytable;
    if (std::getline(fields, bet.label, '\t') && std::getline(fields, bet.button, '\t') &&
        std::getline(fields, total, '\t') && std::getline(fields, paytable)) {
      bet.totalBet = std::stoi(total);
      bet.paytable = std::stoi(paytable);
      bets.push_back(bet);
    }
  }
  return bets;
}

std::string EncodeTally(const GameReturns::Tally& t) {
  char text[512];
  std::snprintf(text, sizeof text, "%lld %.17g %.17g %.17g %.17g %.17g %d", static_cast<long long>(t.rounds), t.staked,
                t.won, t.sumWon2, t.sumStaked2, t.sumWonStaked, t.stuck);
  return text;
}

GameReturns::Tally DecodeTally(const std::string& text) {
  GameReturns::Tally t;
  long long rounds = 0;
  if (std::sscanf(text.c_str(), "%lld %lf %lf %lf %lf %lf %d", &rounds, &t.staked, &t.won, &t.sumWon2, &t.sumStaked2,
                  &t.sumWonStaked, &t.stuck) == 7)
    t.rounds = rounds;
  else
    t.stuck = 1;
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = Parse(argc, argv);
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
  std::vector<std::vector<GameReturns::Bet>> bets(scenes.size());
  {
    std::vector<std::function<std::string()>> work;
    const bool paytables = options.paytables;
    for (const std::string& scene : scenes)
      work.push_back([scene, paytables] { return EncodeBets(GameReturns::BetsOf(scene, paytables)); });
    size_t finished = 0;
    RunInWorkers(work, options.jobs, [&](size_t index, const std::string& answer) {
      bets[index] = DecodeBets(answer);
      std::cerr << "[bets " << ++finished << "/" << scenes.size() << "] " << scenes[index] << ": "
                << bets[index].size() << " bets\n";
    });
  }

  // Every bet of every table, each in chunks of rounds with seeds of their own.
  struct Job {
    size_t scene;
    GameReturns::Bet bet;
  };
  std::vector<Job> jobs;
  for (size_t s = 0; s < scenes.size(); ++s)
    for (const auto& bet : bets[s])
      if (options.bet.empty() || bet.label == options.bet || bet.label.starts_with(options.bet + "@")) jobs.push_back({s, bet});
  std::vector<GameReturns::Tally> tallies(jobs.size());
  {
    struct Chunk {
      size_t job;
      std::int64_t rounds;
    };
    std::vector<Chunk> chunks;
    for (size_t j = 0; j < jobs.size(); ++j)
      for (std::int64_t left = options.rounds; left > 0; left -= options.chunk)
        chunks.push_back({j, std::min(left, options.chunk)});
    std::vector<std::function<std::string()>> work;
    for (size_t c = 0; c < chunks.size(); ++c) {
      const Job job = jobs[chunks[c].job];
      const std::string scene = scenes[job.scene];
      const std::int64_t rounds = chunks[c].rounds;
      const int seed = options.seed + static_cast<int>(c) * 7919;
      work.push_back([scene, job, rounds, seed] { return EncodeTally(GameReturns::Play(scene, job.bet, rounds, seed)); });
    }
    std::vector<size_t> left(jobs.size(), 0);
    for (const Chunk& chunk : chunks) ++left[chunk.job];
    size_t finished = 0;
    RunInWorkers(work, options.jobs, [&](size_t index, const std::string& answer) {
      const size_t j = chunks[index].job;
      tallies[j].Merge(DecodeTally(answer));
      ++finished;
      if (--left[j] > 0) return;
      const GameReturns::Row row{scenes[jobs[j].scene], jobs[j].bet.label, jobs[j].bet.totalBet, tallies[j]};
      std::cerr << "[" << finished << "/" << chunks.size() << " chunks] " << GameReturns::FormatRow(row) << "\n";
    });
  }

  int failed = 0;
  for (size_t s = 0; s < scenes.size(); ++s) {
    if (bets[s].empty()) {
      std::cout << scenes[s] << "\tnever came to a deal\n";
      ++failed;
    }
    for (size_t j = 0; j < jobs.size(); ++j) {
      if (jobs[j].scene != s) continue;
      const GameReturns::Row row{scenes[s], jobs[j].bet.label, jobs[j].bet.totalBet, tallies[j]};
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
