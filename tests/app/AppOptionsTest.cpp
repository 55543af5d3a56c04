// The desktop app's command line: values that parse but can't be used are refused before the app starts, each
// with its reason, and outside text in the messages can't steer the terminal.
#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"

namespace {

AppOptions Parsed(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "quendral");
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  return AppOptions::Parse(static_cast<int>(argv.size()), argv.data());
}

// The one problem Check finds, or "" when there is none.
std::string ProblemOf(std::vector<std::string> arguments) {
  const auto problems = Parsed(std::move(arguments)).Check();
  EXPECT_LE(problems.size(), 1u);
  return problems.empty() ? "" : problems.front();
}

class AppOptionsTest : public ::testing::Test {
 protected:
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
};

TEST_F(AppOptionsTest, AScreenshotGoesOnlyToARegularFileInAFolderThatExists) {
  const std::string inFolder = (folder.path() / "shot.png").string();
  const std::string existing = (folder.path() / "old.png").string();
  ASSERT_TRUE(Engine::Files::WriteAtomic(existing, std::string("old")));
  const std::pair<std::string, const char*> cases[] = {
      {inFolder, ""},
      {existing, ""},
      {"/dev/null", "exists and is not a regular file"},
      {folder.path().string(), "exists and is not a regular file"},
      {(folder.path() / "missing" / "shot.png").string(), "does not exist"},
      {(folder.path() / "old.png" / "shot.png").string(), "does not exist"},
  };
  for (const auto& [path, problem] : cases) {
    const std::string found = ProblemOf({"--screenshot", path});
    if (*problem == '\0')
      EXPECT_EQ(found, "") << path;
    else
      EXPECT_NE(found.find(problem), std::string::npos) << path << ": " << found;
  }
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "missing")) << "nothing is made by the check";
}

TEST_F(AppOptionsTest, ASizeIsTwoWholeSidesWithinTheLimits) {
  const AppOptions standard = Parsed({});
  EXPECT_EQ(standard.width, 1280);
  EXPECT_EQ(standard.height, 720);
  const AppOptions phone = Parsed({"--size", "720x1280"});
  EXPECT_TRUE(phone.errors.empty());
  EXPECT_EQ(phone.width, 720);
  EXPECT_EQ(phone.height, 1280);
  EXPECT_EQ(Parsed({"--size", "1920X1080"}).width, 1920);
  for (const char* bad : {"720", "720x", "x1280", "0x0", "100x100", "720x99999", "-720x1280", "7a0x1280", "720x1280x2"}) {
    const AppOptions refused = Parsed({"--size", bad});
    ASSERT_EQ(refused.errors.size(), 1u) << bad;
    EXPECT_NE(refused.errors.front().find("--size needs WIDTHxHEIGHT"), std::string::npos) << refused.errors.front();
    EXPECT_EQ(refused.width, 1280) << "a refused size leaves the default: " << bad;
  }
}

// Every scene past the start-up screen lays out landscape, a phone's included, so the help offers no upright
// size: each size it names is wider than tall, and is one --size takes.
TEST_F(AppOptionsTest, TheHelpOffersOnlyLandscapeSizes) {
  const std::string usage = AppOptions::Usage();
  const std::regex size(R"((\d+)x(\d+))");
  int named = 0;
  for (auto it = std::sregex_iterator(usage.begin(), usage.end(), size); it != std::sregex_iterator(); ++it, ++named) {
    SCOPED_TRACE(it->str());
    EXPECT_GT(std::stoi((*it)[1]), std::stoi((*it)[2]));
    EXPECT_TRUE(Parsed({"--size", it->str()}).errors.empty());
  }
  EXPECT_GE(named, 2);
}

TEST_F(AppOptionsTest, ASeedIsAWholeNumber) {
  EXPECT_EQ(Parsed({"--seed", "-42"}).seed, -42);
  EXPECT_FALSE(Parsed({}).seed.has_value());
  const AppOptions wrong = Parsed({"--seed", "lucky"});
  EXPECT_FALSE(wrong.seed.has_value());
  ASSERT_EQ(wrong.errors.size(), 1u);
  EXPECT_NE(wrong.errors.front().find("--seed needs a whole number"), std::string::npos);
}

// Clicks, typing and keys keep the order they were given in, so a run can fill a form field by field.
TEST_F(AppOptionsTest, ClicksTypingAndKeysAreStepsInTheirOrder) {
  using Kind = AppOptions::Step::Kind;
  using Engine::KeyCode;
  const AppOptions o = Parsed({"--click", "Form/E-mail", "--type", "a@b.cd", "--key", "Tab", "--key", "Shift+Tab",
                               "--key", "Ctrl+A", "--key", "Return"});
  ASSERT_TRUE(o.errors.empty());
  ASSERT_EQ(o.steps.size(), 6u);
  EXPECT_EQ(o.steps[0].kind, Kind::Click);
  EXPECT_EQ(o.steps[0].value, "Form/E-mail");
  EXPECT_EQ(o.steps[1].kind, Kind::Type);
  EXPECT_EQ(o.steps[1].value, "a@b.cd");
  struct Key {
    KeyCode key, modifier;
  };
  const Key keys[] = {{KeyCode::Tab, KeyCode::None}, {KeyCode::Tab, KeyCode::LeftShift},
                      {KeyCode::A, KeyCode::LeftControl}, {KeyCode::Return, KeyCode::None}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(o.steps[2 + i].kind, Kind::Key);
    EXPECT_EQ(o.steps[2 + i].key, keys[i].key) << i;
    EXPECT_EQ(o.steps[2 + i].modifier, keys[i].modifier) << i;
  }
  // A key it does not know is refused before the run, not skipped in it.
  for (const char* wrong : {"Tabb", "Shift+", "a", "Alt+Tab"}) {
    const AppOptions refused = Parsed({"--key", wrong});
    ASSERT_EQ(refused.errors.size(), 1u) << wrong;
    EXPECT_NE(refused.errors.front().find("--key names no key it knows"), std::string::npos) << wrong;
  }
}

// --seed 1, 2, 3 ... must start unrelated games: over consecutive seeds the first ball of a draw (0..79) and the
// twelfth are as uneven as chance makes them (neither too even nor too lumpy), and the first ball of one seed
// says nothing of the next seed's. Seeded without a spread, the first balls came out far too even, the twelfth
// leaned and neighbouring seeds followed each other.
TEST_F(AppOptionsTest, ConsecutiveSeedsStartUnrelatedGames) {
  constexpr int kSeeds = 20000;
  std::vector<int> first, twelfth;
  for (int seed = 1; seed <= kSeeds + 1; ++seed) {
    Parsed({"--seed", std::to_string(seed)}).SeedRandom();
    first.push_back(Engine::Random::Range(0, 80));
    for (int ball = 2; ball < 12; ++ball) (void)Engine::Random::Range(0, 80);
    twelfth.push_back(Engine::Random::Range(0, 80));
  }
  // Pearson's statistic of counts against an even spread over `bins`.
  const auto chiSquare = [](const std::vector<int>& counts) {
    const double expected = kSeeds / static_cast<double>(counts.size());
    double sum = 0;
    for (const int count : counts) sum += (count - expected) * (count - expected) / expected;
    return sum;
  };
  std::vector<int> firstCounts(80), twelfthCounts(80), pairCounts(100);
  for (int i = 0; i < kSeeds; ++i) {
    ++firstCounts[static_cast<size_t>(first[static_cast<size_t>(i)])];
    ++twelfthCounts[static_cast<size_t>(twelfth[static_cast<size_t>(i)])];
    ++pairCounts[static_cast<size_t>(first[static_cast<size_t>(i)] / 8 * 10 + first[static_cast<size_t>(i) + 1] / 8)];
  }
  // Bounds about four standard deviations either side of the mean (79 and 99 degrees of freedom).
  for (const auto& [name, counts] : {std::pair{"first ball", firstCounts}, std::pair{"twelfth ball", twelfthCounts}}) {
    EXPECT_GT(chiSquare(counts), 35.0) << name << " too even";
    EXPECT_LT(chiSquare(counts), 135.0) << name << " too uneven";
  }
  EXPECT_GT(chiSquare(pairCounts), 45.0) << "neighbouring seeds too alike";
  EXPECT_LT(chiSquare(pairCounts), 165.0) << "neighbouring seeds follow each other";

  Parsed({"--seed", "7"}).SeedRandom();
  const uint32_t replayed = Engine::Random::NextUInt();
  Parsed({"--seed", "7"}).SeedRandom();
  EXPECT_EQ(Engine::Random::NextUInt(), replayed) << "a seed still replays";
}

TEST_F(AppOptionsTest, ABackendAddressOfTheWrongFormIsRefusedBeforeTheAppStarts) {
  for (const char* url : {"http://127.0.0.1:99999/", "http://localhost:abc/", "http://[::1]evil/"}) {
    const std::string found = ProblemOf({"--backend", url});
    EXPECT_NE(found.find("--backend"), std::string::npos) << url << ": " << found;
    EXPECT_TRUE(found.find("port") != std::string::npos || found.find("host") != std::string::npos) << found;
  }
  EXPECT_EQ(ProblemOf({"--backend", "http://127.0.0.1:8080/"}), "");
}

TEST_F(AppOptionsTest, ARefusedLinkIsQuotedSafelyWithItsReason) {
  const std::pair<std::string, const char*> cases[] = {
      {"quendral://open\x1b]0;owned\x07", "control characters"},
      {"no scheme here", "scheme"},
      {"q://" + std::string(3000, 'a'), "longer than 2048 bytes"},
  };
  for (const auto& [link, why] : cases) {
    const std::string found = ProblemOf({"--link", link});
    EXPECT_NE(found.find(why), std::string::npos) << found;
    EXPECT_EQ(found.find('\x1b'), std::string::npos) << found;
    EXPECT_EQ(found.find('\x07'), std::string::npos) << found;
    EXPECT_LT(found.size(), 200u) << "a long link is cut short";
  }
  EXPECT_EQ(ProblemOf({"--link", "quendral://open?game=7"}), "");
}

TEST_F(AppOptionsTest, AnUnknownSceneIsRefusedWithTheNamesThereAre) {
  EXPECT_EQ(AppOptions::UnknownScene("Lobby", {"Hub", "Sample"}), "no scene named 'Lobby'; the scenes are: Hub Sample");
  EXPECT_EQ(AppOptions::UnknownScene("x\x1b", {}).find('\x1b'), std::string::npos);
}

}  // namespace
