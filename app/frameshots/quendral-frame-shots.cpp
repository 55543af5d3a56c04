// quendral-frame-shots FOLDER [--older | --phone] [--size WxH] [--game PREFIX]: opens Glendor Draw Poker (or the
// built game of that scene prefix, e.g. Halvory, Morvane, Tessaly, Halvory25, Ostrel) in a game frame and renders it
// offscreen at the moments a player looks at it.
//   (default)  the hub's frame, through the loader with the in-game shell as the hub does, for an offline visitor:
//              FOLDER/frame-ready.png (tracking play), frame-training.png (after the options' training button),
//              frame-notice.png (a change refused during a training hand) and frame-paytables.png (back in
//              tracking play by the trainer's exit).
//   --older    the older frame ("InGameUI_Poker") over the table, for an offline signed-in player:
//              older-ready.png, older-training.png (after the header's training button), older-notice.png (the
//              trainer's exit refused during a hand) and older-tracking.png (back by the trainer's exit).
//   --phone    the same with the older frame's phone form ("InGameUI_PokerPhone"): phone-ready.png and so on.
//   --size     the screen's size (default 1280x720); the pictures' names then end in -WxH.
//   --game     the game to open; the pictures' names then begin with its prefix.
#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/CommandLine.h"
#include "backend/LoginResponse.h"
#include "backend/Persistence.h"
#include "backend/UserDetailsResponse.h"
#include "engine/core/SceneManager.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/testing/Harness.h"
#include "foundation/catalogue/GameConfig.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/loading/Loader.h"
#include "foundation/startup/FoundationScenes.h"
#include "foundation/startup/FullGameResponder.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/PokerGames.h"
#include "shell/GameUIScene.h"
#include "shell/InGameUIScene.h"
#include "shell/ShellPanelHooks.h"
#include "shell/ShellRoundServices.h"
#include "shell/frame/GameUIController.h"
#include "shell/frame/InGameUIManager.h"

namespace {

using Manager = Poker::GameStateManagerBehaviour;
using Common::Core::AppUI::InGameUIManager;
using Common::Mother::Universal::Game::GameUIController;

struct Shots {
  Engine::Testing::Harness& engine;
  Engine::OffscreenRenderer& target;
  std::string folder;
  std::string suffix;  // "-WxH" for a size asked for
  Common::Core::Game game = Common::Core::Game::QVGlendorDraw;
  std::string prefix;  // "<game>-" for a game asked for

  bool Save(const std::string& name) {
    engine.Step();
    const std::string path = folder + "/" + prefix + name + suffix + ".png";
    if (!target.SavePng(path)) return false;
    std::printf("quendral-frame-shots: wrote %s\n", path.c_str());
    return true;
  }
  // The hand under way finished (the advice light may hold the first Draw back).
  void FinishHand() {
    engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 600);
    engine.Click("Table/Bar/Draw");
    engine.Step(3);
    if (Manager::GetState() == Poker::GameStateType::WaitingForDraw) engine.Click("Table/Bar/Draw");
    engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDeal; }, 600);
    engine.Step(3);
  }
};

bool ShootTheHubFrame(Shots& shots) {
  Engine::Testing::Harness& engine = shots.engine;
  Common::Mother::Redesign::App::GameConfig config;
  config.game = shots.game;
  config.SetGameInformation(Common::Core::GameData::Find(config.game));
  Common::Core::Loading::New::Loader::LoadGame(config);
  engine.StepUntil([] { return GameUIController::Instance() && GameUIController::Instance()->Enabled(); }, 600);
  engine.Step(30);
  bool ok = shots.Save("frame-ready");
  GameUIController::Instance()->ToggleTrainingMode();
  engine.Step(5);
  ok = shots.Save("frame-training") && ok;
  engine.Click("Table/Bar/BetMax");
  engine.Step(3);
  GameUIController::Instance()->ToggleTrainingMode();
  engine.Step(3);
  ok = shots.Save("frame-notice") && ok;
  // Training ends by the trainer's own exit, and the paytables are the frame's again.
  shots.FinishHand();
  engine.Click("Table/Trainer/Exit");
  engine.Step(3);
  engine.Click("GameFrame/Footer/Paytables");
  engine.Step(3);
  return shots.Save("frame-paytables") && ok;
}

// A signed-in player as the stored records say (held for this run only).
void SignIn() {
  using namespace Common::Core::API;
  LoginResponse login;
  login.success = true;
  login.qvid = 7;
  login.token = "shots";
  Persistence::SetLogin(login);
  UserDetailsResponse user;
  user.success = true;
  user.qvid = 7;
  user.accountLevel = "b";
  user.formattedName = "Ann";
  Persistence::SetUserDetails(user);
}

bool ShootTheOlderFrame(Shots& shots, bool phone) {
  Engine::Testing::Harness& engine = shots.engine;
  const std::string name = phone ? "phone" : "older";
  SignIn();
  // The phone form runs as a phone, as the app runs it: the table builds the phone's advice light.
  if (phone) Engine::Device::SetDeviceType(Engine::Device::kHandheld);
  Common::Core::AppUI::InGameUIScene::Register();
  Common::Core::AppUI::InGameUIScene::InstallHooks();
  Common::Core::AppUI::ShellPanelHooks::Install();  // the phone frame fits the game as in the app
  Engine::SceneManager::LoadScene(Common::Core::GameData::GetRootSceneName(shots.game));
  engine.Step(2);
  using Common::Core::AppUI::InGameUIScene;
  Engine::SceneManager::LoadScene(phone ? InGameUIScene::kPhoneName : InGameUIScene::kName, Engine::LoadSceneMode::Additive);
  engine.StepUntil([] { return InGameUIManager::GetInstance() != nullptr; }, 600);
  engine.Step(30);
  bool ok = shots.Save(name + "-ready");
  engine.Click(std::string(phone ? Common::Core::AppUI::InGameUIScene::kPhoneHeaderPath : Common::Core::AppUI::InGameUIScene::kHeaderPath) + "/Member/Training");
  engine.Step(5);
  ok = shots.Save(name + "-training") && ok;
  engine.Click("Table/Bar/BetMax");
  engine.Step(3);
  engine.Click("Table/Trainer/Exit");
  engine.Step(3);
  ok = shots.Save(name + "-notice") && ok;
  shots.FinishHand();
  engine.Click("Table/Trainer/Exit");
  engine.Step(3);
  return shots.Save(name + "-tracking") && ok;
}

}  // namespace

constexpr const char* kUsage = "usage: quendral-frame-shots FOLDER [--older | --phone] [--size WxH] [--game PREFIX]\n";

int main(int argc, char** argv) {
  if (Engine::CommandLine::AskedForHelp(argc, argv, kUsage)) return 0;
  bool older = false, phone = false;
  int width = Engine::Screen::kDefaultWidth, height = Engine::Screen::kDefaultHeight;
  std::string folder, suffix, prefix;
  Common::Core::Game game = Common::Core::Game::QVGlendorDraw;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--older" || arg == "--phone") {
      older = true;
      phone = arg == "--phone";
    } else if (arg == "--size" && i + 1 < argc) {
      suffix = std::string("-") + argv[++i];
      if (std::sscanf(argv[i], "%dx%d", &width, &height) != 2 || width < 240 || height < 240 || width > 8192 ||
          height > 8192) {
        std::fprintf(stderr, "quendral-frame-shots: not a size: %s\n", argv[i]);
        return 2;
      }
    } else if (arg == "--game" && i + 1 < argc) {
      game = Common::Core::GameData::GetGameFromScenePrefix(argv[++i]);
      prefix = std::string(argv[i]) + "-";
      if (game == Common::Core::Game::Null) {
        std::fprintf(stderr, "quendral-frame-shots: no game has the scene prefix %s\n", argv[i]);
        return 2;
      }
    } else if (Engine::CommandLine::IsOption(arg)) {
      return Engine::CommandLine::Refuse("quendral-frame-shots", arg, kUsage);
    } else if (folder.empty()) {
      folder = arg;
    } else {
      folder.clear();
      break;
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

  Common::Core::FoundationScenes::Register();
  ::Poker::Games::RegisterAllScenes();
  Common::Mother::Universal::Game::GameUIScene::Register();
  Common::Mother::Universal::Game::GameUIScene::InstallHooks();
  Common::Mother::Universal::Game::ShellRoundServices services;
  Poker::RoundServices::Install(&services);
  engine.LoadScene("Start", [](Engine::Scene& scene) {
    Common::Core::FoundationScenes::BuildLoader(scene);
    scene.CreateRoot("FullGame")->AddComponent<Common::Init::FullGameResponder>();
  });
  engine.Step(2);

  Shots shots{engine, target, folder, suffix, game, prefix};
  const bool ok = older ? ShootTheOlderFrame(shots, phone) : ShootTheHubFrame(shots);
  Poker::RoundServices::Install(nullptr);
  return ok ? 0 : 1;
}
