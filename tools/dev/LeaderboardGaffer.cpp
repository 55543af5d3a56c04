/*
 * Feeds the leaderboard altered data for testing: it turns off the live leaders, runs a user setup
 * and, in the rotating mode, keeps reordering the kept reply and has the manager show it.
 */
#include "tools/dev/LeaderboardGaffer.h"

#include <utility>

#include "backend/Persistence.h"
#include "engine/core/GameObject.h"

namespace Common::Testing {

void LeaderboardGaffer::Awake() {
  manager = Engine::Ref<Common::Core::AppUI::Leaderboard::LeaderboardManager>(
      gameObject()->GetComponent<Common::Core::AppUI::Leaderboard::LeaderboardManager>());
  if (auto* board = manager.Get()) board->disconnectLiveLeaders = true;
}

void LeaderboardGaffer::Start() {
  Invoke("StandardUserSetup", [this] { StandardUserSetup(); }, 2);
  // The first rotation is timed after the user setup, at 12 against 2, and then repeats every 10.
  if (testType == TestType::RotatingUserSetup) InvokeRepeating("Rotate", [this] { Rotate(); }, 12, 10);
}

void LeaderboardGaffer::Rotate() {
  // The kept reply is shared: the manager's next rebuild shows what is changed here.
  auto& leaders = Common::Core::API::Persistence::Leaderboard().leaders;
  if (leaders.empty()) return;
  if (leaders.size() >= 2) std::swap(leaders[0], leaders[1]);
  // Successive rotations alternate: one labels the new first entry "Test " plus its rank, the next
  // clears that field.
  if (turn) {
    leaders[0].veep = "Test " + std::to_string(leaders[0].rank);
    turn = false;
  } else {
    leaders[0].veep.clear();
    turn = true;
  }
  if (auto* board = manager.Get()) board->LeaderboardRetrieved(true);
}

}  // namespace Common::Testing
