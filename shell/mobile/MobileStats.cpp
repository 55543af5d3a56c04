/*
 * Fills the player panel from the signed-in user's data while it is enabled. The login watch fills
 * or clears the details, and each scene load decides isGameScene afresh, which SetUserDetails then
 * uses to update and show the day's score or hide it.
 */
#include "shell/mobile/MobileStats.h"

#include "backend/APIInterface.h"
#include "engine/core/Scene.h"
#include "engine/core/Str.h"
#include "engine/io/Invariant.h"
#include "engine/ui/RichText.h"

namespace Common::Mobile::Core::UI {

using Common::Core::API::APIInterface;

void MobileStats::OnEnable() {
  loginWatch_.Start([this] { OnLogin(); }, [this] { ClearUserDetails(); });
  // The listener is a lambda, so the handle is kept for OnDisable to remove it by.
  sceneHandle_ = Engine::SceneManager::sceneLoaded().Add(
      [this](Engine::Scene* scene, Engine::LoadSceneMode) { OnSceneLoaded(scene); });
}

void MobileStats::OnDisable() {
  loginWatch_.Stop();
  Engine::SceneManager::sceneLoaded().Remove(sceneHandle_);
}

void MobileStats::OnLogin() {
  InitialiseUserDetails();
  ShowStars(true);
  const auto user = APIInterface::GetUser();
  for (size_t i = 0; i < stars.size(); ++i) {
    // Stars fill from the first: with numberOfStars 3, indices 0 to 2 get state 1 and the rest 0.
    // A count above the number of slots fills them all.
    if (stars[i]) stars[i]->SetState(static_cast<int>(i) < user.numberOfStars ? 1 : 0);
  }
  if (achievementsText) achievementsText->text = Engine::Str("Achievements: ", user.numberOfAchievements);
}

void MobileStats::ClearUserDetails() {
  UserInfoInterface::ClearUserDetails();
  ShowStars(false);
  if (achievementsText) achievementsText->text = "";
}

void MobileStats::ShowStars(bool show) {
  // Switches the row through the first star's parent, so the stars must share that parent to
  // appear and vanish together.
  if (!stars.empty() && stars[0] && stars[0]->gameObject()->parent() != nullptr)
    stars[0]->gameObject()->parent()->SetActive(show);
  if (starsLabel) starsLabel->SetActive(show);
}

void MobileStats::OnSceneLoaded(Engine::Scene* scene) {
  if (scene == nullptr) return;
  isGameScene = IsGameSceneIndex(scene->buildIndex());
  if (gameBadge) gameBadge->SetActive(isGameScene);
  if (isGameScene) {
    SetUserDetails();
  } else if (dailyScoreText) {
    dailyScoreText->gameObject()->SetActive(false);
  }
}

void MobileStats::SetUserDetails() {
  // Logged out, this leaves the texts and the score's visibility as they were.
  if (!APIInterface::IsUserLoggedIn()) return;
  UpdatePlayerPoints();
  // The name goes into a rich-text string, so it is escaped to keep markup characters in it from
  // being read as tags.
  if (usernameText) usernameText->text = "Hello <color=yellow>" + Engine::RichText::Escape(APIInterface::GetUser().formattedName) + "</color>";
  if (isGameScene) {
    UpdateDailyScore(APIInterface::GetDailyScore());
    shouldShowDailyScore = true;
  }
  if (dailyScoreText) dailyScoreText->gameObject()->SetActive(isGameScene);
}

void MobileStats::ShowUserDetails(bool) {}

}  // namespace Common::Mobile::Core::UI
