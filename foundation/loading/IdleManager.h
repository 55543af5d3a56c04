#pragma once
// IdleManager: returns an idle player to the hub. It counts the seconds spent waiting for a deal (keno: in the pick
// state) or in any scene that is not a start-up, hub, flush or game root scene, and after idleTimeoutMaximum
// seconds loads the hub (without the flush scene) and tells the player why.
//
// The timer starts, from 0, on a poker waiting-for-deal state (a class derived from it counts), a keno pick state
// or the load of a scene whose name holds none of the exempt texts (an additive load too: the in-game shell
// starts it). It stops on any other game state and after it has fired. Loading the hub or another exempt scene
// leaves a running timer counting. The count compares, waits one second of game time and then adds one, so with
// the maximum of 3600 the hub comes 3,601 seconds after the start.
//
// Kept alive from its wake; listens while enabled: to every scene load and, in the poker app, to the app-wide
// GameStateBegins (other editions: the keno state event through AppHooks::keno). The round's states are told
// apart through AppHooks::round, which the poker core fills.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "foundation/AppHooks.h"

namespace Common::Core::Loading {

class IdleManager : public Engine::Behaviour {
 public:
  static constexpr int IdleTimeout = 3600;

  // A loaded scene whose name contains any of these never starts the timer.
  static constexpr std::string_view kExemptScenes[] = {
      "Init", "InitKeno", "InitKenoMobile", "InitMobile", "Init_Universal", "Mother", "Mother_Universal",
      "MobileMother", "MobileMotherKeno", "MotherKeno", "MemoryUnload", "_ROOT"};

  static IdleManager* Instance();

  int idleTimeoutMaximum = IdleTimeout;
  int idleTimeoutCurrent = 0;
  bool buildIsPoker = true;
  // ---- set in the scene
  bool enableLogging = false;

  void StartTimer();
  void CeaseTimer();
  bool IsCounting() const { return IsRoutineRunning(idleTimerRoutine); }

  void OnGameStateBeginsQV(Poker::GameState* const& gameState);
  void OnGameStateBeginsVN(const AppHooks::Keno::StateBegins& gameState);
  void OnSceneLoaded(Engine::Scene* scene, Engine::LoadSceneMode mode);

  // "You have been returned to the main menu as you were idle for more than {0} {1}." with the largest unit that
  // fits the span: hour(s), minutes(s) or second(s).
  static std::string TimeoutMessage(int seconds);
  // Waits delayTime seconds, then runs the callback (if any).
  Engine::Routine DelayAction(float delayTime, std::function<void()> methodCallback);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Engine::Routine CountTimer();
  void NotifyUserTimeout();

  Engine::RoutineHandle idleTimerRoutine;
  Engine::EventHandle sceneLoadedListener_;
  Engine::EventHandle kenoListener_;
};

}  // namespace Common::Core::Loading
