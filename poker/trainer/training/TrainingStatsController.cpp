/*
 * Keeps two running counts for the current game, hands judged and hands held correctly, and
 * mirrors them in stored settings and on screen. Enabling loads the saved counts and arms
 * FirstAttempt. OnDeal then counts a hand once, and stays idle until OnIdleBegin arms the flag
 * again. Each change is stored and saved before the labels are redrawn, so the display follows
 * what was written.
 */
#include "poker/trainer/training/TrainingStatsController.h"

#include <cmath>

#include "engine/io/Prefs.h"
#include "foundation/alerts/UserAlert.h"
#include "poker/core/round/RoundServices.h"

namespace Common::Mother::Universal::Game::Training {

int TrainingStatsController::GameId() const { return Poker::RoundServices::Get().GetGameIdentifier(); }

std::string TrainingStatsController::HandsPlayedKey() const {
  return std::string(HANDS_PLAYED_KEY) + "_" + std::to_string(GameId());
}

std::string TrainingStatsController::HandsCorrectKey() const {
  return std::string(HANDS_CORRECT_KEY) + "_" + std::to_string(GameId());
}

void TrainingStatsController::OnEnable() {
  if (Engine::Button* button = resetBtn.Get()) resetClick_ = button->onClick.AddListener([this] { ResetStatsPressed(); });
  // The keys are built from the game id at the moment of the call, so loading on each enable picks
  // up the counts of the game then running.
  LoadSavedStats();
  FirstAttempt = true;
}

void TrainingStatsController::OnDisable() {
  if (Engine::Button* button = resetBtn.Get()) button->onClick.RemoveListener(resetClick_);
}

void TrainingStatsController::LoadSavedStats() {
  handsPlayed = Engine::Prefs::GetInt(HandsPlayedKey(), 0);
  handsCorrect = Engine::Prefs::GetInt(HandsCorrectKey(), 0);
  UpdateStatsDisplay();
}

void TrainingStatsController::OnDeal() {
  if (FirstAttempt) {
    ++handsPlayed;
    Engine::Prefs::SetInt(HandsPlayedKey(), handsPlayed);
    Engine::Prefs::Save();
    UpdateStatsDisplay();
  }
  FirstAttempt = false;
}

// There is no FirstAttempt test here, so each call adds one. A caller that wants first attempts
// only has to read the flag before OnDeal clears it.
void TrainingStatsController::OnCorrectHold() {
  ++handsCorrect;
  Engine::Prefs::SetInt(HandsCorrectKey(), handsCorrect);
  Engine::Prefs::Save();
  UpdateStatsDisplay();
}

std::string TrainingStatsController::PercentText(int correct, int played) {
  // The zero test avoids a division by zero before the first hand. 2 of 3 gives 0.667 and reads
  // 67%; 1 of 8 gives 12.5 and rounds away from zero to 13%.
  const float fraction = played == 0 ? 0.0f : static_cast<float>(correct) / static_cast<float>(played);
  return std::to_string(std::lround(static_cast<double>(fraction) * 100.0)) + "%";
}

void TrainingStatsController::UpdateStatsDisplay() {
  if (Engine::Text* t = handsPlayedTxt.Get()) t->text = std::to_string(handsPlayed);
  if (Engine::Text* t = handsCorrectTxt.Get()) t->text = std::to_string(handsCorrect);
  if (Engine::Text* t = percentageCorrectTxt.Get()) t->text = PercentText(handsCorrect, handsPlayed);
}

void TrainingStatsController::ResetStatsPressed() {
  using Common::Core::AppUI::Universal::UserAlert;
  // The alert may outlive the window: the answer finds the controller again, or nothing.
  UserAlert::Show(UserAlert::AlertType::ResetStats, [self = Engine::Ref<TrainingStatsController>(this)] {
    if (TrainingStatsController* stats = self.Get()) stats->ResetStats();
  });
}

void TrainingStatsController::ResetStats() {
  Engine::Prefs::DeleteKey(HandsPlayedKey());
  Engine::Prefs::DeleteKey(HandsCorrectKey());
  Engine::Prefs::Save();
  // FirstAttempt keeps its value, so a hand already counted is not counted again after a reset in
  // its middle.
  handsPlayed = handsCorrect = 0;
  UpdateStatsDisplay();
}

}  // namespace Common::Mother::Universal::Game::Training
