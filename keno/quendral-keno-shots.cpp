// quendral-keno-shots FOLDER [--size WxH]: plays the four-card themed keno games through the test harness in
// training play (forced draws act) and renders them offscreen during their features:
//   egg-eggs.png        four-card egg keno mid-draw, two balls forced onto card 1's eggs
//   egg-won.png         the round over, card 1 shown with its multiplied pay and the "4X WIN" caption
//   eggplus-bonus.png   the egg game with extra balls: the bonus yell over the board
//   eggplus-balls.png   the three extra balls turned, the third egg hatched by the first of them
//   free-curtain.png    four-card free draws: the opening curtain after the last ball on card 1's marks
//   free-draw.png       a free draw at double pay, the free-draw panel over the play bar
//   free-restored.png   after the closing curtain: the paid round on the board again, the whole win rolled up
//   vornic-move.png     next-game multiplier keno at round start: card 1's earned x7 on its way into place
//   vornic-won.png      the round after: the overview with the multiplied pays and the next multipliers
//   halvory-reel.png    random-multiplier keno: the reel flipping while the draw waits
//   halvory-reveal.png  the revealed x8 beside the paused draw's rest
//   halvory-paid.png    the round over, paid x8: last paid and paid shown
// --size renders at another screen size (default 1280x720); the pictures' names then end in -WxH.
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/CommandLine.h"
#include "engine/platform/Screen.h"
#include "engine/core/Str.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/testing/Harness.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/games/halvory/HalvoryKeno.h"
#include "keno/games/halvory/HalvoryKenoScene.h"
#include "keno/games/vornic/VornicKeno.h"
#include "keno/games/vornic/VornicKenoScene.h"
#include "keno/games/yendrickisamire/YendrickIsamireKeno.h"
#include "keno/games/yendrickisamire/YendrickIsamireKenoScene.h"
#include "keno/games/yendrickwubblet/YendrickWubbletKeno.h"
#include "keno/games/yendrickwubblet/YendrickWubbletKenoScene.h"
#include "keno/games/yendrickwubbletplus/YendrickWubbletPlusKenoScene.h"
#include "keno/ui/KenoPickScreen.h"
#include "keno/ui/KenoPickScreenValue.h"

namespace {

using Keno::GameState;

struct Shots {
  Engine::Testing::Harness& engine;
  Engine::OffscreenRenderer& target;
  std::string folder, suffix;

  bool Save(const std::string& name) {
    engine.Step();
    const std::string path = folder + "/" + name + suffix + ".png";
    if (!target.SavePng(path)) return false;
    std::printf("quendral-keno-shots: wrote %s\n", path.c_str());
    return true;
  }
  static GameState State() { return Keno::KenoGameStateManager::GetState(); }
  bool Until(const std::function<bool()>& pred, int frames = 3000) { return engine.StepUntil(pred, frames); }

  // Card 1 at bet 2 on 1..5, card 3 at bet 1 on a quick pick.
  void PlayTwoCards() {
    engine.Click("Canvas/Draw/Card1");
    engine.Click("Canvas/PlayBar/BetOne");
    engine.Click("Canvas/PlayBar/BetOne");
    for (int n = 1; n <= 5; ++n) engine.Click(Engine::Str("Canvas/Board/Cards/Card_1/Content/Value", n));
    engine.Click("Canvas/Draw/Card3");
    engine.Click("Canvas/PlayBar/BetOne");
    engine.Click("Canvas/PlayBar/QuickPick");
  }
  void Force(const std::vector<int>& numbers) {
    Keno::KenoPickScreen::Open();
    for (int n : numbers) {
      if (Engine::GameObject* value = engine.Find(Engine::Str("Canvas/PickScreen/Container/Panel/Number", n))) {
        Keno::KenoPickScreen::OnPick(value->GetComponent<Keno::KenoPickScreenValue>());
      }
    }
    Keno::KenoPickScreen::Close();
  }
  // START, then the draw forced onto card 1's first two eggs and its marks as they are laid.
  bool StartOnTwoEggs() {
    engine.Click("Canvas/PlayBar/Start");
    auto* card = static_cast<Keno::YendrickWubblet::YendrickWubbletKenoCard*>(
        Keno::YendrickWubblet::YendrickWubbletKenoCardManager::GetInstance()->CardAt(0));
    if (!Until([card] { return card->GetEggCount() == 2; }, 300)) return false;
    Force({card->GetEggValue(0), card->GetEggValue(1), 1, 2, 3, 4, 5});
    return Until([] { return State() == GameState::Draw; }, 300);
  }
};

bool ShootTheEggGame(Shots& shots) {
  namespace Scene = Keno::YendrickWubblet::YendrickWubbletKenoScene;
  shots.engine.LoadScene(Scene::kName, Scene::Build);
  shots.engine.Step(2);
  shots.PlayTwoCards();
  shots.engine.Click("Canvas/Draw/ChangeView");
  if (!shots.StartOnTwoEggs()) return false;
  shots.engine.Step(150);
  bool ok = shots.Save("egg-eggs");
  ok = shots.Until([] { return Shots::State() == GameState::Pick; }) && ok;
  shots.engine.Click("Canvas/Draw/Card1");
  shots.engine.Step(20);
  return shots.Save("egg-won") && ok;
}

bool ShootTheEggPlusGame(Shots& shots) {
  namespace Scene = Keno::YendrickWubbletPlus::YendrickWubbletPlusKenoScene;
  shots.engine.LoadScene(Scene::kName, Scene::Build);
  shots.engine.Step(2);
  shots.PlayTwoCards();
  if (!shots.StartOnTwoEggs()) return false;
  if (!shots.Until([] { return Shots::State() == GameState::Bonus; })) return false;
  auto* card = static_cast<Keno::YendrickWubblet::YendrickWubbletKenoCard*>(
      Keno::YendrickWubblet::YendrickWubbletKenoCardManager::GetInstance()->CardAt(0));
  shots.Force({card->GetEggValue(2)});
  shots.engine.Step(20);
  bool ok = shots.Save("eggplus-bonus");
  ok = shots.Until([] { return Shots::State() == GameState::CollectWinnings; }) && ok;
  shots.engine.Step(30);
  return shots.Save("eggplus-balls") && ok;
}

bool ShootTheFreeDrawsGame(Shots& shots) {
  namespace Scene = Keno::YendrickIsamire::YendrickIsamireKenoScene;
  shots.engine.LoadScene(Scene::kName, Scene::Build);
  shots.engine.Step(2);
  auto* game = Keno::YendrickIsamire::YendrickIsamireKenoGame::GetInstance();
  shots.PlayTwoCards();
  shots.Force({1, 2, 3, 4, 5});
  shots.engine.Click("Canvas/PlayBar/Start");
  if (!shots.Until([] { return Shots::State() == GameState::Bonus; })) return false;
  shots.engine.Step(100);
  bool ok = shots.Save("free-curtain");
  ok = shots.Until([game] { return game->isBonusRound && Shots::State() == GameState::Draw; }) && ok;
  shots.engine.Step(200);
  ok = shots.Save("free-draw") && ok;
  ok = shots.Until([game] { return !game->isBonusRound; }, 60000) && ok;
  ok = shots.Until([] { return Shots::State() == GameState::Pick; }, 3000) && ok;
  shots.engine.Step(30);
  return shots.Save("free-restored") && ok;
}

// ---- the multiplier games: level 2, every card quick-picked
void QuickPickAll(Shots& shots) {
  shots.engine.Click("Canvas/PlayBar/BetOne");
  shots.engine.Click("Canvas/PlayBar/BetOne");
  shots.engine.Click("Canvas/PlayBar/QuickPick");
  shots.engine.StepUntil([&] { return shots.engine.IsInteractable("Canvas/PlayBar/Start"); }, 600);
}

bool ShootTheNextGameMultiplierGame(Shots& shots) {
  namespace Scene = Keno::Vornic::VornicKenoScene;
  shots.engine.LoadScene(Scene::kName, Scene::Build);
  shots.engine.Step(2);
  QuickPickAll(shots);
  const int picks = Keno::Yendrick::YendrickKenoCardManager::Instance()->CardAt(0)->Picks;
  Keno::Vornic::VornicKenoGame::GetInstance()->GetCardData(0)->SetNext(2, picks, 7);
  shots.engine.Click("Canvas/PlayBar/Start");
  shots.engine.Step(30);
  bool ok = shots.Save("vornic-move");
  ok = shots.Until([] { return Shots::State() == GameState::Pick; }) && ok;
  shots.engine.Step(30);
  return shots.Save("vornic-won") && ok;
}

bool ShootTheRandomMultiplierGame(Shots& shots) {
  namespace Scene = Keno::Halvory::HalvoryKenoScene;
  shots.engine.LoadScene(Scene::kName, Scene::Build);
  shots.engine.Step(2);
  QuickPickAll(shots);
  auto* game = Keno::Halvory::HalvoryKenoGame::GetInstance();
  game->SetMultiplierWeights({{.Weight = 1, .Val = 8}});
  shots.engine.Click("Canvas/PlayBar/Start");
  auto* animation = static_cast<Keno::Halvory::HalvoryKenoDrawAnimation*>(Keno::KenoDrawAnimation::Instance());
  if (!shots.Until([animation] { return animation->IsPaused(); })) return false;
  shots.engine.Step(60);
  bool ok = shots.Save("halvory-reel");
  ok = shots.Until([animation] { return !animation->IsPaused(); }) && ok;
  shots.engine.Step(10);
  ok = shots.Save("halvory-reveal") && ok;
  ok = shots.Until([] { return Shots::State() == GameState::Pick; }) && ok;
  shots.engine.Step(30);
  return shots.Save("halvory-paid") && ok;
}

}  // namespace

constexpr const char* kUsage =
    "usage: quendral-keno-shots FOLDER [--size WxH]\n"
    "Plays the four-card themed keno games and writes pictures of their features into FOLDER.\n";

int main(int argc, char** argv) {
  if (Engine::CommandLine::AskedForHelp(argc, argv, kUsage)) return 0;
  std::string folder, suffix;
  int width = 1280, height = 720;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2) return 2;
      suffix = Engine::Str("-", width, "x", height);
    } else if (Engine::CommandLine::IsOption(argv[i])) {
      return Engine::CommandLine::Refuse("quendral-keno-shots", argv[i], kUsage);
    } else {
      folder = argv[i];
    }
  }
  if (folder.empty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  Engine::Testing::Harness engine;
  Engine::Screen::SetSize(width, height);
  Engine::ScopedDataFolder data;
  Engine::OffscreenRenderer target(width, height);
  if (!target.ready()) return 1;
  target.DrawEachFrame();
  Shots shots{engine, target, folder, suffix};
  bool ok = ShootTheEggGame(shots);
  ok = ShootTheEggPlusGame(shots) && ok;
  ok = ShootTheFreeDrawsGame(shots) && ok;
  ok = ShootTheNextGameMultiplierGame(shots) && ok;
  ok = ShootTheRandomMultiplierGame(shots) && ok;
  return ok ? 0 : 1;
}
