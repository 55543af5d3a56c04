#pragma once
// TrainingStatsController: the training window's counts of hands played and hands played correctly, per game.
//
// Stored settings (ints, missing = 0): "TotalHandsPlayed_<game id>" and "CorrectHandsPlayed_<game id>", the game
// id being the running game's server id. The percentage reads like "67%": correct / played rounded to a whole
// per cent, "0%" before the first hand. The reset button asks first (the app's ResetStats alert) and then deletes
// both keys.
//
// FirstAttempt: the next judged attempt is the hand's first; set when enabled and when the round waits for a
// deal (OnIdleBegin), cleared by OnDeal.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Common::Mother::Universal::Game::Training {

class TrainingStatsController : public Engine::Behaviour {
 public:
  static constexpr const char* HANDS_PLAYED_KEY = "TotalHandsPlayed";
  static constexpr const char* HANDS_CORRECT_KEY = "CorrectHandsPlayed";

  // ---- set in the scene
  Engine::Ref<Engine::Button> resetBtn;
  Engine::Ref<Engine::Text> handsPlayedTxt;
  Engine::Ref<Engine::Text> handsCorrectTxt;
  Engine::Ref<Engine::Text> percentageCorrectTxt;

  int handsPlayed = 0;
  int handsCorrect = 0;
  bool FirstAttempt = true;

  int GameId() const;
  std::string HandsPlayedKey() const;
  std::string HandsCorrectKey() const;

  // A hand played at its first attempt (stored, shown); then FirstAttempt is cleared.
  void OnDeal();
  void OnCorrectHold();
  void OnIdleBegin() { FirstAttempt = true; }
  void LoadSavedStats();
  void UpdateStatsDisplay();
  void ResetStatsPressed();
  void ResetStats();

  // "P0" of a fraction as an English-speaking device writes it: "67%".
  static std::string PercentText(int correct, int played);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::EventHandle resetClick_{};
};

}  // namespace Common::Mother::Universal::Game::Training
