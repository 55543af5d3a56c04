// quendral-table-shots SCENE FOLDER: plays one draw poker table (the multi-play tables or the Ostrel cabinet) by mouse through the test harness (Bet Max on a
// dealt pair of jacks, holds by tap and swipe, Draw) and renders it offscreen: FOLDER/<scene>-ready.png, -dealt.png, -drawn.png and
// -collected.png, the pictures a player sees at those moments; then, on tables with the trainer, it plays a hand
// in training play wired as the app wires it (the full app's marker, the app's round services, a registered
// player): the trainer's panel shown, the jacks thrown away and Draw refused, for -training.png. Halvory_ROOT
// deals with a multiplier of 5 revealed on the third card, and adds -reveal.png while the reveal spins (Dohven_ROOT
// adds a draw multiplier of 3 and -draw-reveal.png while its reveal spins). The wheel
// games play four kings (the multiplier wheel game a full house) at the full bet for -spin-waiting.png, -wheel-turning.png, -wheel.png, -spun.png and, once
// every spin is done, -wheel-win.png (the progressive game pays its MAJOR first and adds -swipe-waiting.png).
// The deluxe wheel game deals three kings at the full bet twice, with the 10- and then the 100-hand segment
// (two pair, with the full-house marks and counter) picked: -spin-offered.png, -wheel.png, -award.png, then -bonus<n>-dealt.png, -bonus<n>-drawn.png and
// -bonus<n>-paid.png for each round. The ladder game forces its ladder start and adds -ladders.png at the next deal.
#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/CommandLine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/testing/Harness.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "backend/APIInterface.h"
#include "foundation/AppHooks.h"
#include "foundation/PublicMessenger.h"
#include "foundation/startup/FullGameResponder.h"
#include "poker/core/round/RoundServices.h"
#include "engine/core/SceneManager.h"
#include "poker/games/ossiric/OssiricBonusManager.h"
#include "poker/games/fennoch/FennochBonusManager.h"
#include "poker/games/tramedo/BonusMode.h"
#include "poker/games/PokerGames.h"
#include "poker/games/fendrix/FendrixDealingSystem.h"
#include "poker/games/fendrix/FendrixWheel.h"
#include "poker/games/dohven/DohvenDealingSystem.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusFeature.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusGame.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxePickScreen.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeWheel.h"
#include "poker/games/vornicwheel/VornicWheelDealingSystem.h"
#include "poker/games/halvory/HalvoryDealingSystem.h"
#include "poker/games/brunkeel/BrunkeelBonusManager.h"
#include "poker/games/tavernix/TavernixBonusManager.h"
#include "poker/games/tavernix/TavernixPickScreenInterface.h"
#include "poker/games/luvenor/LuvenorPlayScreen.h"
#include "poker/games/sulvane/SulvaneDealingSystem.h"
#include "poker/games/sulvane/SulvaneWheel.h"
#include "poker/trainer/light/StopLightInterfaceBehaviour.h"
#include "shell/ShellRoundServices.h"
#include "shell/frame/GameUIController.h"

namespace {

using Manager = Poker::GameStateManagerBehaviour;
using Poker::GameStateType;

bool Save(Engine::Testing::Harness& engine, Engine::OffscreenRenderer& target, const std::string& path) {
  engine.Step();  // draws a fresh frame into the target
  if (!target.SavePng(path)) return false;
  std::printf("quendral-table-shots: wrote %s\n", path.c_str());
  return true;
}

// A registered player: the trainer judges registered players' draws only.
struct RegisteredPlayer : Common::Core::API::APIInterface::Backend {
  Common::Core::API::UserDetailsResponse GetUser() override {
    Common::Core::API::UserDetailsResponse user;
    user.qvid = 7;
    user.accountLevel = "b";
    return user;
  }
};

}  // namespace

constexpr const char* kUsage =
    "usage: quendral-table-shots SCENE FOLDER (SCENE: a poker table's root scene, e.g. Glendor_ROOT)\n";

int main(int argc, char** argv) {
  if (Engine::CommandLine::AskedForHelp(argc, argv, kUsage)) return 0;
  for (int i = 1; i < argc; ++i)
    if (Engine::CommandLine::IsOption(argv[i])) return Engine::CommandLine::Refuse("quendral-table-shots", argv[i], kUsage);
  if (argc != 3) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const std::string scene = argv[1];
  const std::string folder = argv[2];
  Engine::Testing::Harness engine;
  ::Poker::Games::RegisterAllScenes();
  if (!Engine::SceneManager::IsRegistered(scene)) {
    std::fprintf(stderr, "quendral-table-shots: no table is named %s\n", scene.c_str());
    return 2;
  }
  Engine::ScopedDataFolder data;
  Engine::OffscreenRenderer target;
  if (!target.ready()) return 1;
  target.DrawEachFrame();
  // The table as the app opens it, not as a game scene started by itself (which runs without the trainer): the
  // start-up scene's marker of the full app stays across the load.
  engine.LoadScene("Start", [](Engine::Scene& start) {
    Engine::GameObject* fullApp = start.CreateRoot("FullGame");
    Engine::DontDestroyOnLoad(fullApp);
    fullApp->AddComponent<Common::Init::FullGameResponder>();
  });

  engine.LoadScene(std::string_view(scene));
  engine.Step(6);
  // The cabinet's canvas and its one hand sit at their own paths.
  const bool cabinet = Engine::SceneManager::GetActiveScene()->Find("Cabinet") != nullptr;
  const std::string root = cabinet ? "Cabinet/" : "Table/";
  const std::string hand0 = cabinet ? "Cabinet/Hand/" : "Table/Hands/Hand0/";
  bool ok = Save(engine, target, folder + "/" + scene + "-ready.png");
  // A pair of jacks dealt, so the pictures show a prospective win and the wins of the draw.
  using V = Poker::Card::Value;
  using S = Poker::Card::Suit;
  Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(
      {{V::Jack, S::Spades}, {V::Seven, S::Diamonds}, {V::Jack, S::Hearts}, {V::Eight, S::Clubs}, {V::Three, S::Hearts}});
  auto* halvory = dynamic_cast<Games::Poker::Halvory::HalvoryDealingSystem*>(Poker::DealingSystem::GetInstance());
  auto* dohven = dynamic_cast<Games::Poker::Dohven::DohvenDealingSystem*>(halvory);
  const auto wasTraining = Common::Core::AppHooks::shell.IsTrainingMode;
  if (halvory != nullptr) {
    // Forced multipliers are for training play: this round is played as one, as far as the multiplier asks.
    Common::Core::AppHooks::shell.IsTrainingMode = [] { return true; };
    using P = Common::Core::PublicMessengerMessageType;
    Common::Core::PublicMessengerMessage<P::HalvoryPickMultiplier>::Broadcast(5);
    if (dohven != nullptr) Common::Core::PublicMessengerMessage<P::DohvenPickMultiplier>::Broadcast(3);
    halvory->multiplyCard = 2;
  }
  engine.Click(root + "Bar/BetMax");  // deals at once
  if (halvory != nullptr) {
    engine.StepUntil([halvory] { return halvory->pauseDealing; }, 600);
    engine.Step(20);
    ok = Save(engine, target, folder + "/" + scene + "-reveal.png") && ok;
  }
  engine.StepUntil([] { return Manager::GetState() == GameStateType::WaitingForDraw; }, 600);
  engine.Click(hand0 + "Card0");
  engine.Swipe(hand0 + "Card2", hand0 + "Card3");
  ok = Save(engine, target, folder + "/" + scene + "-dealt.png") && ok;
  // A table whose Draw waits for its deal displays is drawn once Draw takes a press.
  engine.StepUntil([&engine, &root] {
    const Engine::GameObject* draw = engine.Find(root + "Bar/Draw");
    const auto* button = draw != nullptr ? draw->GetComponent<Engine::Button>() : nullptr;
    return button == nullptr || (draw->activeInHierarchy() && button->interactable);
  }, 600);
  engine.Click(root + "Bar/Draw");
  if (dohven != nullptr) {
    engine.StepUntil([dohven] { return dohven->pauseDraw; }, 600);
    engine.Step(20);
    ok = Save(engine, target, folder + "/" + scene + "-draw-reveal.png") && ok;
  }
  engine.StepUntil([] { return Manager::GetState() == GameStateType::CollectWinnings; }, 2000);
  engine.Step(20);
  ok = Save(engine, target, folder + "/" + scene + "-drawn.png") && ok;
  engine.StepUntil([] { return Manager::GetState() == GameStateType::WaitingForDeal; }, 2000);
  engine.Step(3);
  ok = Save(engine, target, folder + "/" + scene + "-collected.png") && ok;
  Common::Core::AppHooks::shell.IsTrainingMode = wasTraining;

  // The wheel games: four kings dealt at the full bet and held, the spin waiting for the tap, the wheel in view, and
  // the hands after it.
  if (auto* wheels = Poker::Fendrix::FendrixDealingSystem::GetInstance()) {
    // The multiplier wheel game spins on a full house, held whole; its first spin forced to 1000 credits.
    auto* multiplierWheel = dynamic_cast<Poker::VornicWheel::VornicWheelDealingSystem*>(wheels);
    const V fifth = multiplierWheel != nullptr ? V::Three : V::King;
    Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(
        {{V::King, S::Spades}, {V::King, S::Hearts}, {V::King, S::Diamonds}, {fifth, S::Clubs}, {V::Three, S::Hearts}});
    engine.Click(root + "Bar/BetMax");
    engine.StepUntil([] { return Manager::GetState() == GameStateType::WaitingForDraw; }, 600);
    for (int slot = 0; slot < (multiplierWheel != nullptr ? 5 : 4); ++slot) engine.Click(hand0 + "Card" + std::to_string(slot));
    if (multiplierWheel != nullptr) multiplierWheel->SetNextWheelWin(1);
    engine.Click(root + "Bar/Draw");
    engine.StepUntil([wheels] { return wheels->dealingPaused; }, 2000);
    engine.Step(10);
    ok = Save(engine, target, folder + "/" + scene + "-spin-waiting.png") && ok;
    // The progressive wheel pays its MAJOR (forced, as the pick screen forces it) and waits for a swipe.
    auto* progressive = dynamic_cast<Poker::Sulvane::SulvaneWheel*>(wheels->Wheel.Get());
    // Forced outcomes are for training play: the round is played as one, as far as the wheel asks.
    Common::Core::AppHooks::shell.IsTrainingMode = [] { return true; };
    if (auto* sulvane = dynamic_cast<Poker::Sulvane::SulvaneDealingSystem*>(wheels)) {
      sulvane->SetGaff(Poker::Sulvane::SulvaneDealingSystem::kMajor);
    }
    const auto tapAndSwipe = [&] {
      engine.ClickAt({200, 500});  // a tap anywhere
      if (progressive == nullptr) return;
      engine.StepUntil([progressive] { return progressive->state == 1 && progressive->_waitingForInput; }, 600);
      engine.Step(10);
      ok = Save(engine, target, folder + "/" + scene + "-swipe-waiting.png") && ok;
      engine.PointerDown({100, 400});
      engine.Step();
      engine.PointerMove({250, 510});
      engine.Step();
      engine.PointerUp({400, 620});
      engine.Step();
    };
    tapAndSwipe();
    engine.StepUntil([wheels] { return wheels->Wheel->state == 2; }, 600);
    engine.Step(60);
    ok = Save(engine, target, folder + "/" + scene + "-wheel-turning.png") && ok;
    engine.StepUntil([wheels] { return wheels->Wheel->state == 3; }, 1200);
    engine.Step(30);
    ok = Save(engine, target, folder + "/" + scene + "-wheel.png") && ok;
    engine.StepUntil([wheels] { return wheels->Wheel->state == 0; }, 1200);
    engine.Step(2);
    ok = Save(engine, target, folder + "/" + scene + "-spun.png") && ok;
    // The other hands' spins, then the round's win counted up (the progressive game's big win panel with it).
    while (engine.StepUntil([wheels] { return wheels->dealingPaused || Manager::GetState() == GameStateType::CollectWinnings; },
                            2000) &&
           wheels->dealingPaused) {
      tapAndSwipe();
      engine.StepUntil([wheels] { return wheels->Wheel->state == 0 && !wheels->dealingPaused; }, 2400);
    }
    engine.Step(40);
    ok = Save(engine, target, folder + "/" + scene + "-wheel-win.png") && ok;
    engine.StepUntil([] { return Manager::GetState() == GameStateType::WaitingForDeal; }, 4000);
    Common::Core::AppHooks::shell.IsTrainingMode = nullptr;
  }

  // The deluxe wheel game: the round held for the spin, the wheel, the award and two bonus rounds.
  if (auto* feature = Poker::FendrixDeluxe::FendrixDeluxeBonusFeature::Instance()) {
    using Poker::FendrixDeluxe::FendrixDeluxeBonusGame;
    using Poker::FendrixDeluxe::FendrixDeluxeWheel;
    Common::Core::AppHooks::shell.IsTrainingMode = [] { return true; };  // the picked segment is a test outcome
    for (const int segment : {2, 8}) {
      auto* pick = Poker::FendrixDeluxe::FendrixDeluxePickScreen::Instance();
      pick->ResetWheelPick();
      for (int i = 0; i <= segment; ++i) pick->WheelIndexButtonPressed();
      Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(
          {{V::King, S::Spades}, {V::King, S::Hearts}, {V::King, S::Diamonds}, {V::Four, S::Clubs}, {V::Nine, S::Hearts}});
      engine.Click(root + "Bar/BetMax");
      engine.StepUntil([] { return Manager::GetState() == GameStateType::WaitingForDraw; }, 600);
      for (int slot = 0; slot < 3; ++slot) engine.Click(hand0 + "Card" + std::to_string(slot));
      engine.Click(root + "Bar/Draw");
      engine.StepUntil([&engine] { return engine.IsDrawn("Table/Lane/SpinPanel/Spin"); }, 4000);
      const std::string shot = folder + "/" + scene + "-";
      if (segment == 2) ok = Save(engine, target, shot + "spin-offered.png") && ok;
      engine.Click("Table/Lane/SpinPanel/Spin");
      FendrixDeluxeWheel* wheel = feature->wheel.Get();
      engine.StepUntil([wheel] { return wheel->phase == FendrixDeluxeWheel::State::WaitingToMoveUp; }, 1200);
      if (segment == 2) ok = Save(engine, target, shot + "wheel.png") && ok;
      engine.StepUntil([wheel] { return wheel->phase == FendrixDeluxeWheel::State::Inactive; }, 1200);
      engine.Step(2);
      if (segment == 2) ok = Save(engine, target, shot + "award.png") && ok;
      engine.ClickAt({640, 360});  // a press anywhere starts the round
      engine.Step(12);
      FendrixDeluxeBonusGame* game = FendrixDeluxeBonusGame::Instance();
      const std::string hands = std::to_string(game->BonusHandsCount);
      ok = Save(engine, target, shot + "bonus" + hands + "-dealt.png") && ok;
      engine.Click("Table/BonusRound/Bar/Draw");
      engine.StepUntil([game] { return game->bonusState == FendrixDeluxeBonusGame::State::RollingUp; }, 6000);
      engine.Step(10);
      ok = Save(engine, target, shot + "bonus" + hands + "-drawn.png") && ok;
      engine.Step(150);
      ok = Save(engine, target, shot + "bonus" + hands + "-paid.png") && ok;
      engine.StepUntil([] { return Manager::GetState() == GameStateType::WaitingForDeal; }, 4000);
      engine.Step(3);
    }
    Common::Core::AppHooks::shell.IsTrainingMode = nullptr;
  }

  // The free-games game (its cabinet or its three hands): a forced trigger (a training-play tool) of three games at x3 on a straight at the full
  // bet, all five held: -bonus-box.png (the box's trigger clip), -start-transition.png (the banner over black),
  // -free-games.png (the free-games look, the multipliers out), -free-game-win.png (a free full house at x3),
  // -end-screen.png (the counted bonus win) and -bonus-paid.png (the base look, the total on the meter).
  if (auto* bonus = Poker::Brunkeel::BrunkeelBonusManager::Instance(); bonus != nullptr) {
    Common::Core::AppHooks::shell.IsTrainingMode = [] { return true; };
    bonus->SetGaff(true);
    bonus->SetFreeGamesGaff(3);
    bonus->SetMultGaff(3);
    const auto play = [&](std::vector<Poker::Card> cards, const char* press, const char* shot) {
      engine.StepUntil([&] { return Manager::GetState() == GameStateType::WaitingForDeal && engine.IsInteractable(root + "Bar/Deal"); }, 8000);
      Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(std::move(cards));
      engine.Click(root + press);
      engine.StepUntil([] { return Manager::GetState() == GameStateType::WaitingForDraw; }, 600);
      for (int slot = 0; slot < 5; ++slot) engine.Click(hand0 + "Card" + std::to_string(slot));
      engine.Click(root + "Bar/Draw");
      if (shot != nullptr) {
        engine.StepUntil([] { return Manager::GetState() == GameStateType::CollectWinnings; }, 600);
        engine.Step(40);
        ok = Save(engine, target, folder + "/" + scene + shot) && ok;
      }
    };
    play({{V::Five, S::Clubs}, {V::Six, S::Hearts}, {V::Seven, S::Spades}, {V::Eight, S::Diamonds}, {V::Nine, S::Clubs}},
         "Bar/BetMax", nullptr);
    engine.StepUntil([bonus] { return bonus->InBonus; }, 600);
    engine.Step(20);
    ok = Save(engine, target, folder + "/" + scene + "-bonus-box.png") && ok;
    engine.StepUntil([&] { return engine.IsDrawn(root + "Bonus/Entering"); }, 2000);
    engine.Step(20);
    ok = Save(engine, target, folder + "/" + scene + "-start-transition.png") && ok;
    engine.StepUntil([&] { return Manager::GetState() == GameStateType::WaitingForDeal && engine.IsInteractable(root + "Bar/Deal"); }, 4000);
    engine.Step(90);
    ok = Save(engine, target, folder + "/" + scene + "-free-games.png") && ok;
    play({{V::King, S::Clubs}, {V::King, S::Hearts}, {V::King, S::Spades}, {V::Four, S::Diamonds}, {V::Four, S::Clubs}},
         "Bar/Deal", "-free-game-win.png");
    for (int game = 1; game < 3; ++game) {
      play({{V::Two, S::Clubs}, {V::Five, S::Diamonds}, {V::Nine, S::Hearts}, {V::Jack, S::Spades}, {V::King, S::Diamonds}},
           "Bar/Deal", nullptr);
    }
    engine.StepUntil([&] { return engine.IsDrawn(root + "Bonus/Exit/Count"); }, 4000);
    engine.Step(60);
    ok = Save(engine, target, folder + "/" + scene + "-end-screen.png") && ok;
    engine.StepUntil([&] { return Manager::GetState() == GameStateType::WaitingForDeal && engine.IsInteractable(root + "Bar/Deal"); }, 8000);
    engine.Step(10);
    ok = Save(engine, target, folder + "/" + scene + "-bonus-paid.png") && ok;
    Common::Core::AppHooks::shell.IsTrainingMode = nullptr;
  }

  // The ladder game: the forced ladder start (a training-play tool) at the full bet, then the next deal, where every
  // hand has climbed to x4: -ladders.png.
  if (auto* ladders = Poker::Tavernix::TavernixPickScreenInterface::Instance();
      ladders != nullptr && Poker::Tavernix::TavernixBonusManager::Instance() != nullptr) {
    Common::Core::AppHooks::shell.IsTrainingMode = [] { return true; };
    for (int round = 0; round < 2; ++round) {
      if (round == 0) ladders->ActivateBonusClicked();
      Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(
          {{V::Jack, S::Spades}, {V::Seven, S::Diamonds}, {V::Jack, S::Hearts}, {V::Eight, S::Clubs}, {V::Three, S::Hearts}});
      engine.Click(root + "Bar/BetMax");
      engine.StepUntil([] { return Manager::GetState() == GameStateType::WaitingForDraw; }, 600);
      if (round == 1) {
        engine.Step(10);
        ok = Save(engine, target, folder + "/" + scene + "-ladders.png") && ok;
      }
      engine.Click(root + "Bar/Draw");
      engine.StepUntil([] { return Manager::GetState() == GameStateType::WaitingForDeal; }, 4000);
    }
    Common::Core::AppHooks::shell.IsTrainingMode = nullptr;
  }

  // The mini-hands game: two aces dealt at the top level, copied into the twelve minis (-minis-copied.png), which
  // draw after the table hands (-minis-drawn.png); then a dealt royal settled with the minis played out.
  if (auto* minis = Poker::Luvenor::Luvenor_PlayScreen::GetInstance()) {
    const auto copied = [minis] {
      return Manager::GetState() != GameStateType::Dealing && minis->areExtraHandsActive() && !minis->showingAces;
    };
    Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(
        {{V::Ace, S::Spades}, {V::Seven, S::Diamonds}, {V::Ace, S::Hearts}, {V::Eight, S::Clubs}, {V::Three, S::Hearts}});
    engine.Click(root + "Bar/BetMax");
    engine.StepUntil(copied, 600);
    ok = Save(engine, target, folder + "/" + scene + "-minis-copied.png") && ok;
    engine.Click(hand0 + "Card0");
    engine.Click(hand0 + "Card2");
    engine.Click(root + "Bar/Draw");
    engine.StepUntil([] { return Manager::GetState() == GameStateType::CollectWinnings; }, 4000);
    engine.Step(20);
    ok = Save(engine, target, folder + "/" + scene + "-minis-drawn.png") && ok;
    engine.StepUntil([] { return Manager::GetState() == GameStateType::WaitingForDeal; }, 4000);
    Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(
        {{V::Ten, S::Spades}, {V::Jack, S::Spades}, {V::Queen, S::Spades}, {V::King, S::Spades}, {V::Ace, S::Spades}});
    engine.Click(root + "Bar/BetMax");
    engine.StepUntil([] { return Manager::GetState() == GameStateType::WaitingForDeal; }, 4000);
    engine.Step(3);
    ok = Save(engine, target, folder + "/" + scene + "-minis-royal.png") && ok;
  }

  // The animal-bank game: a full left bank (34 always blows) spread over the hands: the animal bursting with its
  // multiplier rising, then the small multipliers on the hands.
  if (auto* banks = Poker::Fennoch::FennochBonusManager::GetInstance()) {
    banks->multiplierLeft = 34;
    banks->multiplierRight = 20;
    banks->VisualiseMultipliersInContainer(true, true, false, false);
    engine.Step(90);
    engine.Click(root + "Bar/BetMax");
    engine.Step(66);
    ok = Save(engine, target, folder + "/" + scene + "-blowing.png") && ok;
    engine.Step(40);
    ok = Save(engine, target, folder + "/" + scene + "-multiplier-win.png") && ok;
    engine.StepUntil([] { return Manager::GetState() == GameStateType::WaitingForDraw; }, 1200);
    engine.Step(150);
    ok = Save(engine, target, folder + "/" + scene + "-multipliers.png") && ok;
    engine.Click(root + "Bar/Draw");
    engine.StepUntil([] { return Manager::GetState() == GameStateType::CollectWinnings; }, 2000);
    engine.Step(20);
    ok = Save(engine, target, folder + "/" + scene + "-multiplied.png") && ok;
    engine.StepUntil([] { return Manager::GetState() == GameStateType::WaitingForDeal; }, 4000);
  }

  // The pick-bonus game: four aces held at the full bet earn 3 picks on every hand: the indicators, the open
  // board, the shuffled board, the board after three picks and after the last, and the congratulations.
  if (auto* pick = Poker::Tramedo::BonusMode::instance) {
    Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(
        {{V::Ace, S::Spades}, {V::Ace, S::Hearts}, {V::Ace, S::Diamonds}, {V::Ace, S::Clubs}, {V::Nine, S::Hearts}});
    engine.Click(root + "Bar/BetMax");
    engine.StepUntil([] { return Manager::GetState() == GameStateType::WaitingForDraw; }, 600);
    for (int slot = 0; slot < 4; ++slot) engine.Click(hand0 + "Card" + std::to_string(slot));
    engine.Click(root + "Bar/Draw");
    engine.StepUntil([] { return Manager::GetState() == GameStateType::CollectWinnings; }, 2000);
    engine.Step(20);
    ok = Save(engine, target, folder + "/" + scene + "-picks.png") && ok;
    engine.StepUntil([pick] { return pick->waitingForShuffle; }, 3000);
    ok = Save(engine, target, folder + "/" + scene + "-board.png") && ok;
    engine.Click(root + "PickBonus/BonusMain/ShuffleDeal");
    engine.StepUntil([pick] { return pick->usedNumbers.size() == 53; }, 600);
    engine.Step(130);  // the prompt shows
    ok = Save(engine, target, folder + "/" + scene + "-shuffled.png") && ok;
    // Every fifth card down the board, the shot after three picks and again once the last one turned it over.
    for (int place = 4, picked = 0; pick->totalPicks > 0 && place < 53; place += 5, ++picked) {
      if (picked == 3) ok = Save(engine, target, folder + "/" + scene + "-picking.png") && ok;
      engine.Click(root + "PickBonus/Back" + std::to_string(place));
      engine.Step(5);
    }
    engine.Step(30);
    ok = Save(engine, target, folder + "/" + scene + "-picked.png") && ok;
    engine.StepUntil([pick] { return pick->currentScreen && pick->currentScreen->name() == "BonusWon"; }, 3000);
    engine.Step(10);
    ok = Save(engine, target, folder + "/" + scene + "-won.png") && ok;
    engine.StepUntil([] { return Manager::GetState() == GameStateType::WaitingForDeal; }, 4000);
    ok = Save(engine, target, folder + "/" + scene + "-after.png") && ok;
  }

  // The eights wheel game: three eights held at the full bet, the prompt, the wheel seeded onto the respin and
  // then 1888: -eights-paid.png (the prompt over the paid round), -wheel-turning.png, -respin.png, -flipped.png,
  // -wheel-landed.png, -counter.png, then -eights-after.png with the sign's last win.
  if (auto* eights = Poker::Ossiric::OssiricBonusManager::Instance()) {
    Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(
        {{V::Eight, S::Spades}, {V::Eight, S::Hearts}, {V::Eight, S::Diamonds}, {V::King, S::Clubs}, {V::Queen, S::Hearts}});
    engine.Click(root + "Bar/BetMax");
    engine.StepUntil([] { return Manager::GetState() == GameStateType::WaitingForDraw; }, 600);
    for (int slot = 0; slot < 5; ++slot) engine.Click(hand0 + "Card" + std::to_string(slot));
    engine.Click(root + "Bar/Draw");
    engine.StepUntil([&engine, root] { return engine.IsInteractable(root + "SpinPrompt"); }, 3000);
    ok = Save(engine, target, folder + "/" + scene + "-eights-paid.png") && ok;
    // A seed whose first two draws give the respin and then its 1888 (the forcing buttons are the testers' alone).
    const std::vector<int32_t> first = eights->WheelRespinSegmentWeights(), second = eights->WheelSegmentWeights();
    int32_t seed = 1;
    for (;; ++seed) {
      Engine::Random::InitState(seed);
      if (Poker::Ossiric::OssiricBonusManager::GetWeightedSegment(first) == 0 &&
          Poker::Ossiric::OssiricBonusManager::GetWeightedSegment(second) == 2)
        break;
    }
    Engine::Random::InitState(seed);
    engine.Click(root + "SpinPrompt");
    engine.Step(220);
    ok = Save(engine, target, folder + "/" + scene + "-wheel-turning.png") && ok;
    engine.Step(320);
    ok = Save(engine, target, folder + "/" + scene + "-respin.png") && ok;
    engine.ClickAt({640, 360});
    engine.Step(85);
    ok = Save(engine, target, folder + "/" + scene + "-flipped.png") && ok;
    engine.Step(330);
    ok = Save(engine, target, folder + "/" + scene + "-wheel-landed.png") && ok;
    engine.Step(150);
    ok = Save(engine, target, folder + "/" + scene + "-counter.png") && ok;
    engine.StepUntil([] { return Manager::GetState() == GameStateType::WaitingForDeal; }, 4000);
    engine.Step(3);
    ok = Save(engine, target, folder + "/" + scene + "-eights-after.png") && ok;
  }

  // The many-hand tables have no trainer panel.
  auto* trainer = Common::Stoplight::StopLightInterfaceBehaviour::GetInstance();
  if (trainer == nullptr) return ok ? 0 : 1;
  // Training play wired as in the app: the app's round services (the round engine asks the trainer through
  // them), a registered player, and the play mode and trainer panel as the frame's mode button sets them.
  using Common::Mother::Universal::Game::GameUIController;
  Common::Mother::Universal::Game::ShellRoundServices services;
  RegisteredPlayer player;
  Poker::RoundServices::Install(&services);
  Common::Core::API::APIInterface::SetBackend(&player);
  GameUIController::CurrentPlayMode = GameUIController::PlayMode::Training;
  trainer->ActivateTrainingMode();
  engine.Step(2);
  Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(
      {{V::Jack, S::Spades}, {V::Seven, S::Diamonds}, {V::Jack, S::Hearts}, {V::Eight, S::Clubs}, {V::Three, S::Hearts}});
  engine.Click("Table/Bar/Deal");
  engine.StepUntil([] { return Manager::GetState() == GameStateType::WaitingForDraw; }, 600);
  engine.Click("Table/Hands/Hand0/Card1");
  engine.Click("Table/Bar/Draw");  // refused: the light shows red and the jacks as the hold to keep
  engine.Step(3);
  ok = Save(engine, target, folder + "/" + scene + "-training.png") && ok;
  Poker::RoundServices::Install(nullptr);
  Common::Core::API::APIInterface::SetBackend(nullptr);
  return ok ? 0 : 1;
}
