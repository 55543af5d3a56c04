// quendral-frame-shots FOLDER: opens Glendor Draw Poker through the loader with the in-game shell, as the hub
// does, for an offline visitor, and renders it offscreen: FOLDER/frame-ready.png (tracking play), frame-training.png
// (after the options' training button), frame-notice.png (a change refused during a training hand) and
// frame-paytables.png (back in tracking play by the trainer's exit).
#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/testing/Harness.h"
#include "foundation/catalogue/GameConfig.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/loading/Loader.h"
#include "foundation/startup/FoundationScenes.h"
#include "foundation/startup/FullGameResponder.h"
#include "poker/core/GameStateManagerBehaviour.h"
#include "poker/games/draw/DrawPokerScenes.h"
#include "shell/GameUIScene.h"
#include "shell/ShellRoundServices.h"
#include "shell/frame/GameUIController.h"

namespace {

using Manager = Poker::GameStateManagerBehaviour;
using Common::Mother::Universal::Game::GameUIController;

bool Save(Engine::Testing::Harness& engine, Engine::OffscreenRenderer& target, const std::string& path) {
  engine.Step();
  if (!target.SavePng(path)) return false;
  std::printf("quendral-frame-shots: wrote %s\n", path.c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: quendral-frame-shots FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder data;
  Engine::OffscreenRenderer target;
  if (!target.ready()) return 1;
  target.DrawEachFrame();

  Common::Core::FoundationScenes::Register();
  Poker::Draw::RegisterScenes();
  Common::Mother::Universal::Game::GameUIScene::Register();
  Common::Mother::Universal::Game::GameUIScene::InstallHooks();
  Common::Mother::Universal::Game::ShellRoundServices services;
  Poker::RoundServices::Install(&services);
  engine.LoadScene("Start", [](Engine::Scene& scene) {
    Common::Core::FoundationScenes::BuildLoader(scene);
    scene.CreateRoot("FullGame")->AddComponent<Common::Init::FullGameResponder>();
  });
  engine.Step(2);

  Common::Mother::Redesign::App::GameConfig config;
  config.game = Common::Core::Game::QVGlendorDraw;
  config.SetGameInformation(Common::Core::GameData::Find(config.game));
  Common::Core::Loading::New::Loader::LoadGame(config);
  engine.StepUntil([] { return GameUIController::Instance() && GameUIController::Instance()->Enabled(); }, 600);
  engine.Step(30);
  bool ok = Save(engine, target, folder + "/frame-ready.png");
  GameUIController::Instance()->ToggleTrainingMode();
  engine.Step(5);
  ok = Save(engine, target, folder + "/frame-training.png") && ok;
  engine.Click("Table/Bar/BetMax");
  engine.Step(3);
  GameUIController::Instance()->ToggleTrainingMode();
  engine.Step(3);
  ok = Save(engine, target, folder + "/frame-notice.png") && ok;
  engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 600);
  // The hand finished (the advice light may hold the first Draw back), training ends by the trainer's own exit,
  // and the paytables are the frame's again.
  engine.Click("Table/Bar/Draw");
  engine.Step(3);
  if (Manager::GetState() == Poker::GameStateType::WaitingForDraw) engine.Click("Table/Bar/Draw");
  engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDeal; }, 600);
  engine.Step(3);
  engine.Click("Table/Trainer/Exit");
  engine.Step(3);
  engine.Click("GameFrame/Footer/Paytables");
  engine.Step(3);
  ok = Save(engine, target, folder + "/frame-paytables.png") && ok;
  Poker::RoundServices::Install(nullptr);
  return ok ? 0 : 1;
}
