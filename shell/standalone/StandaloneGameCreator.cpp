/*
 * Prepares a game scene that runs without the hub, and refills credits on request. Start decides
 * whether the set-up applies and launches a routine that loads the card atlases one after another,
 * then adjusts the header buttons, play screen and help. Each load reports through a shared flag
 * that the routine polls once a frame, and initialised is raised only at the end. ResetCredits is
 * independent of that routine and can be called without an instance.
 */
#include "shell/standalone/StandaloneGameCreator.h"

#include <functional>
#include <memory>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "foundation/AppHooks.h"
#include "foundation/Messenger.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/startup/App.h"
#include "foundation/startup/FullGameResponder.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "shell/help/HelpScreen.h"
#include "shell/menu/GameMenu.h"

namespace Common::Core::UI {

namespace {

// Starts one atlas load and hands back the flag its callback raises; the flag outlives the routine. An atlas
// service that is not there counts as loaded.
std::shared_ptr<bool> Load(const AppHooks::CardAtlases::Load& load) {
  auto done = std::make_shared<bool>(false);
  if (load) {
    load([done] { *done = true; });
  } else {
    *done = true;
  }
  return done;
}

}  // namespace

StandaloneGameCreator* StandaloneGameCreator::GetInstance() { return Engine::InstanceSlot<StandaloneGameCreator>::Get(); }

// Needs a registered creator as well as a finished set-up, so it answers false again once the
// creator is disabled.
bool StandaloneGameCreator::Initialised() {
  const StandaloneGameCreator* creator = GetInstance();
  return creator != nullptr && creator->initialised;
}

void StandaloneGameCreator::OnEnable() { Engine::InstanceSlot<StandaloneGameCreator>::Set(this); }

void StandaloneGameCreator::OnDisable() { Engine::InstanceSlot<StandaloneGameCreator>::Release(this); }

void StandaloneGameCreator::Start() {
  // Tested before the full-app check, so with the flag off the component stays in place even in
  // the full app.
  if (!doSetStandalone) return;
  if (Common::Init::FullGameResponder::IsFullGame()) {
    Engine::Destroy(this);
    return;
  }
  StartRoutine(SetupStandaloneGame());
}

Engine::Routine StandaloneGameCreator::SetupStandaloneGame() {
  co_await Engine::NextFrame();
  // A reference, so each hook is read when its own load begins, not when the routine starts.
  const AppHooks::CardAtlases& atlases = AppHooks::cardAtlases;
  // The flag is tested before waiting, so a load that completes at once, or has no hook, costs no
  // extra frame.
  std::shared_ptr<bool> main = Load(atlases.LoadMainCards);
  while (!*main) co_await Engine::NextFrame();

  const GameMenu* menu = GameMenu::GetInstance();
  // Without a menu there is no record, and only the main and mini atlases are loaded.
  const GameInformation* record = menu != nullptr ? GameData::Find(menu->gameType) : nullptr;
  // Spin cards take precedence: a record with both flags set loads the spin atlas and not the
  // wilds one.
  if (record != nullptr && record->useSpinCards) {
    std::shared_ptr<bool> reels = Load(atlases.LoadSpinCards);
    while (!*reels) co_await Engine::NextFrame();
  } else if (record != nullptr && record->useWildsCards) {
    std::shared_ptr<bool> wilds = Load(atlases.LoadWildsCards);
    while (!*wilds) co_await Engine::NextFrame();
  }
  std::shared_ptr<bool> mini = Load(atlases.LoadMiniCards);
  while (!*mini) co_await Engine::NextFrame();

  AppHooks::Call(AppHooks::shell.DisableUIButtons);
  if (Poker::PlayScreenInterfaceBehaviour* screen = Poker::PlayScreenInterfaceBehaviour::GetInstance()) {
    screen->useStoplight = false;
    screen->SetTrainingMode(true);
  }
  // A game on its own has no trainer statistics to explain.
  if (HelpScreen* help = HelpScreen::Instance()) help->DisableStoplightPages();
  Engine::Log::Info("Standalone Initialised");
  // Set last, so whoever polls Initialised() sees true only after the atlases and the screen
  // changes are done.
  initialised = true;
}

std::function<bool(int)> StandaloneGameCreator::AddKenoCredits;

namespace {
const bool kenoSlotRegistered = Engine::Statics::Register([] { StandaloneGameCreator::AddKenoCredits = {}; });
}  // namespace

// The keno slot is tested before the call because calling an empty std::function throws. A true
// answer ends the crediting there; a false one falls through to the poker branch, which runs only
// for the Quendral app type.
void StandaloneGameCreator::ResetCredits() {
  // A keno game runs in either app type; its own machine takes the credits.
  const bool keno = AddKenoCredits && AddKenoCredits(kResetCredits);
  if (!keno && App::CurrentAppType == App::AppType::Quendral) {
    Poker::GameStateManagerBehaviour::AddCash(kResetCredits);
    // Sent after the cash is added, so the buttons are tested against the new credits.
    Messenger<float>::Broadcast(MessengerMessageType::TestBetButtons, 0);
  }
  Engine::Log::Info("Standalone - Resetting Credits to 10000");
}

}  // namespace Common::Core::UI
