#pragma once
// LeaderboardGaffer: a leaderboard test tool placed beside the in-game leaderboard manager. It stops the manager
// asking the backend for the list (when it wakes) and, in the rotating set-up, flips the top two rows of the last
// kept reply every 10 seconds from 12 seconds on, showing the message line "Test <rank>" on every other flip.
// The standard set-up (after 2 seconds, in both set-ups) does nothing.
#include "community/leaderboard/LeaderboardManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Common::Testing {

class LeaderboardGaffer : public Engine::Behaviour {
 public:
  enum class TestType : int { StandardUserSetup = 0, RotatingUserSetup = 1 };

  // ---- set in the scene
  TestType testType = TestType::StandardUserSetup;

  Engine::Ref<Common::Core::AppUI::Leaderboard::LeaderboardManager> manager;
  bool turn = false;

  void StandardUserSetup() {}
  // Swaps the first two entries (when there are two) and sets or clears the new first one's message line.
  void Rotate();

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace Common::Testing
