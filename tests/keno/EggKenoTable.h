#pragma once
// A table of the egg-bonus keno games for the keno tests. The eggs land where the shared generator sends them, so
// a test that needs balls on the eggs first plays a dry round from a seed to learn where they will lie, then
// plays the real round from the same seed with the balls forced onto them.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "keno/games/wubblet/WubbletKeno.h"
#include "tests/keno/KenoTable.h"

namespace KenoTest {

struct EggTable : Table {
  EggTable(const char* sceneName, void (*sceneBuild)(Engine::Scene&)) : Table(sceneName, sceneBuild) {}

  Keno::Wubblet::WubbletKenoGame& eggs() const { return *Keno::Wubblet::WubbletKenoGame::GetInstance(); }
  std::vector<int> EggNumbers() const {
    std::vector<int> numbers;
    for (const auto& cell : eggs().activeEggBoardValues) numbers.push_back(cell->number);
    return numbers;
  }
  // Bet 1 and the spots; the balls forced (a draw of `drawn` balls), the generator seeded, Start, until the draw.
  void Start(std::initializer_list<int> spots, const std::vector<int>& balls, int drawn, int seed) {
    engine.Click(kBetOne);
    for (int spot : spots) engine.Click(Cell(spot));
    if (!balls.empty()) {
      playBar().SetTrainingMode(true);
      engine.Click(kPick);
      engine.Step();
      for (int n : balls) engine.Click(PickNumber(n));
      if (Keno::KenoPickScreen::Instance()->IsOpen()) engine.Click(Engine::Str(kPickPanel, "/Close"));
    }
    game().numDrawnNumbers = drawn;
    Engine::Random::InitState(seed);
    engine.Click(kStart);
    engine.StepUntil([this] { return state() == GameState::Draw; }, 600);
  }
};

// Where the eggs of a first round from `seed` lie, on a table of that scene with those spots.
inline std::vector<int> EggsFrom(const char* sceneName, void (*sceneBuild)(Engine::Scene&), std::initializer_list<int> spots,
                                 int seed) {
  EggTable dry(sceneName, sceneBuild);
  dry.Start(spots, {}, 1, seed);
  return dry.EggNumbers();
}

// The sprites the prompt's banner shows, in the order it shows them, over `seconds` of a waiting Pick.
inline std::vector<std::string> BannerPictures(Table& table, double seconds) {
  std::vector<std::string> shown;
  const auto* nag = table.engine.Find("Canvas/Board/Prompt")->GetComponent<Keno::Wubblet::WubbletKenoBetNag>();
  for (double t = 0; t < seconds; t += table.engine.frameSeconds()) {
    table.engine.Step();
    const std::string sprite = table.engine.SpriteOf("Canvas/Board/Banner");
    const bool known = std::find(nag->topBetNagSprites.begin(), nag->topBetNagSprites.end(), sprite) != nag->topBetNagSprites.end();
    if (known && (shown.empty() || shown.back() != sprite)) shown.push_back(sprite);
  }
  return shown;
}

}  // namespace KenoTest
