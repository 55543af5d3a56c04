/*
 * Counts idle seconds in a routine and, once the limit has passed, asks the Loader for the hub and
 * shows the player a notice. Scene loads and game-state events lead to StartTimer or CeaseTimer,
 * which share idleTimerRoutine so that one count runs at a time. Awake has to set buildIsPoker
 * before OnEnable runs, since that flag picks the state event to listen to, and OnDisable reads
 * the same flag to undo it.
 */
#include "foundation/loading/IdleManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Str.h"
#include "foundation/PublicMessenger.h"
#include "foundation/alerts/UserAlert.h"
#include "foundation/loading/Loader.h"
#include "foundation/startup/App.h"

namespace Common::Core::Loading {

namespace {

using GameStateCallback = PublicCallback<Poker::GameState*>;

// The match is a case-sensitive substring search, so "Init" also covers "InitKeno", and "_ROOT"
// covers any name that contains it.
bool IsExempt(const std::string& name) {
  for (std::string_view exempt : IdleManager::kExemptScenes)
    if (name.find(exempt) != std::string::npos) return true;
  return false;
}

std::string ActiveSceneName() {
  const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
  return active ? active->name() : std::string();
}

}  // namespace

IdleManager* IdleManager::Instance() { return Engine::InstanceSlot<IdleManager>::Get(); }

void IdleManager::Awake() {
  Engine::InstanceSlot<IdleManager>::Set(this);
  Engine::DontDestroyOnLoad(gameObject());
  // This overwrites a limit set before the wake; a different one has to be assigned afterwards.
  idleTimeoutMaximum = IdleTimeout;
  buildIsPoker = App::IsQuendral();
}

void IdleManager::OnDestroy() { Engine::InstanceSlot<IdleManager>::Release(this); }

void IdleManager::OnEnable() {
  sceneLoadedListener_ = Engine::SceneManager::sceneLoaded().Add(
      [this](Engine::Scene* scene, Engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
  if (buildIsPoker) {
    PublicMessenger<Poker::GameState*>::AddListener(PublicMessengerMessageType::GameStateBegins,
                                                    GameStateCallback(this, &IdleManager::OnGameStateBeginsQV));
  } else if (AppHooks::keno.AddGameStateListener) {
    kenoListener_ = AppHooks::keno.AddGameStateListener(
        [this](const AppHooks::Keno::StateBegins& state) { OnGameStateBeginsVN(state); });
  }
}

void IdleManager::OnDisable() {
  Engine::SceneManager::sceneLoaded().Remove(sceneLoadedListener_);
  if (buildIsPoker) {
    // No handle was kept for this listener, so the callback is rebuilt from the same object and
    // method as in OnEnable; the two must stay in step.
    PublicMessenger<Poker::GameState*>::RemoveListener(PublicMessengerMessageType::GameStateBegins,
                                                       GameStateCallback(this, &IdleManager::OnGameStateBeginsQV));
  } else if (kenoListener_) {
    AppHooks::Call(AppHooks::keno.RemoveGameStateListener, kenoListener_);
    // Cleared so that a later disable without a new registration does not remove the old handle
    // again.
    kenoListener_ = {};
  }
}

// ---------------------------------------------------------------- what starts and stops the count

void IdleManager::OnGameStateBeginsQV(Poker::GameState* const& gameState) {
  // The machine is checked first, so the waiting-for-deal question is not asked without one; a
  // missing machine stops the timer.
  const bool machine = AppHooks::Call(AppHooks::round.HasGameStateManager, false);
  if (machine && AppHooks::Call(AppHooks::round.IsWaitingForDeal, false, gameState)) {
    StartTimer();
  } else {
    CeaseTimer();
  }
}

void IdleManager::OnGameStateBeginsVN(const AppHooks::Keno::StateBegins& gameState) {
  if (gameState.machineExists && gameState.isPick) {
    // Extra rounds and a bonus round at once leave the timer as it is.
    if (gameState.playingAdditionalRounds && gameState.playingBonusRound) return;
    StartTimer();
  } else {
    CeaseTimer();
  }
}

void IdleManager::OnSceneLoaded(Engine::Scene* scene, Engine::LoadSceneMode) {
  if (!scene) return;
  if (IsExempt(scene->name())) {
    if (enableLogging) Engine::Log::Info("IdleManager: Scene [", scene->name(), "] is whitelisted, timer will not start.");
    return;
  }
  StartTimer();
}

void IdleManager::StartTimer() {
  // The old count must stop first, or two routines would raise the same counter and the limit
  // would come early.
  CeaseTimer();
  idleTimeoutCurrent = 0;
  idleTimerRoutine = StartRoutine(CountTimer());
  if (enableLogging) Engine::Log::Info("IdleManager: Scene [", ActiveSceneName(), "] is blacklisted, timer has started.");
}

void IdleManager::CeaseTimer() {
  if (idleTimerRoutine) StopRoutine(idleTimerRoutine);
  idleTimerRoutine = {};
}

// ---------------------------------------------------------------- the count and the return

Engine::Routine IdleManager::CountTimer() {
  while (true) {
    // Compared before the wait, so the pass that finds the limit reached still waits its second
    // before leaving the loop.
    const bool below = idleTimeoutCurrent < idleTimeoutMaximum;
    co_await Engine::Seconds(1);
    if (!below) break;
    ++idleTimeoutCurrent;
  }
  // The callback looks the manager up again because it runs after a scene change. If the Loader
  // refuses the request, no notice appears and this count still ends; the next start event begins
  // a new one.
  New::Loader::LoadMotherSceneWithCallback(App::Scenes::Mother, [] {
    if (IdleManager* idle = Instance()) idle->NotifyUserTimeout();
  });
  idleTimerRoutine = {};
}

std::string IdleManager::TimeoutMessage(int seconds) {
  int count = seconds;
  const char* unit = "second(s)";
  // Integer division drops the remainder: 3600 and 5400 both give 1 hour(s), 90 gives 1
  // minutes(s), and 59 stays 59 second(s).
  if (seconds >= 3600) {
    count = seconds / 3600;
    unit = "hour(s)";
  } else if (seconds >= 60) {
    count = seconds / 60;
    unit = "minutes(s)";
  }
  return Engine::Str("You have been returned to the main menu as you were idle for more than ", count, " ", unit, ".");
}

void IdleManager::NotifyUserTimeout() {
  using AppUI::Universal::UserAlert;
  UserAlert::Show(UserAlert::LabelType::Default, TimeoutMessage(idleTimeoutMaximum), true, true, {}, {}, "Confirm",
                  "Cancel");
}

Engine::Routine IdleManager::DelayAction(float delayTime, std::function<void()> methodCallback) {
  co_await Engine::Seconds(delayTime);
  if (methodCallback) methodCallback();
}

}  // namespace Common::Core::Loading
