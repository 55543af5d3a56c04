/*
 * Answers the round engine by forwarding to statics or to objects looked up at the moment of the
 * call. The class keeps no pointer between calls, so a frame or menu that comes or goes with a
 * scene needs no rewiring here. Two game frames can stand behind the answers: changing the mode
 * and the finish-hand prompt go to the older frame first and to the newer one only without it,
 * while IsTrackingPlay turns to the older frame only when the newer one is absent.
 */
#include "shell/ShellRoundServices.h"

#include "foundation/catalogue/Game.h"
#include "foundation/startup/FullGameResponder.h"
#include "poker/trainer/light/StopLightBehaviour.h"
#include "poker/trainer/training/TrainingInterface.h"
#include "shell/frame/GameUIController.h"
#include "shell/frame/InGameUIManager.h"
#include "shell/menu/GameMenu.h"
#include "shell/options/GameUIOptions.h"
#include "shell/options/MobileGameUIOptions.h"
#include "shell/standalone/StandaloneGameCreator.h"

namespace Common::Mother::Universal::Game {

bool ShellRoundServices::HasGameUIController() { return GameUIController::Exists(); }

bool ShellRoundServices::IsTrackingPlay() {
  // A scene that carries only the older frame plays in that frame's mode.
  if (!GameUIController::Exists()) {
    // With neither frame present the answer falls through to the static play mode below, which
    // needs no instance.
    if (const auto* older = Common::Core::AppUI::InGameUIManager::GetInstance())
      return older->GetGameMode() == Common::Core::AppUI::InGameUIManager::GameMode::Tracking;
  }
  return GameUIController::CurrentPlayMode == GameUIController::PlayMode::Tracking;
}

// Read from a static, so it gives an answer even when the scene has no newer frame.
bool ShellRoundServices::IsOnlineMode() { return GameUIController::IsOnlineMode; }

namespace {
using Common::Core::AppUI::InGameUIManager;
}  // namespace

bool ShellRoundServices::HasInGameUIManager() { return InGameUIManager::GetInstance() != nullptr; }

bool ShellRoundServices::IsTrainingGameMode() {
  const InGameUIManager* frame = InGameUIManager::GetInstance();
  // Only the older frame is asked: a game that stands in the newer frame alone gets false here,
  // whatever its play mode.
  return frame != nullptr && frame->GetGameMode() == InGameUIManager::GameMode::Training;
}

// The trainer's exit button asks these three of whichever frame the game stands in: the older frame when the
// scene carries it, else the newer one (a hub-launched game), whose own mode button does the same.
bool ShellRoundServices::CanChangeGameMode() {
  // The older frame's answer is final, even when it is false; the newer frame is not asked as a
  // second chance.
  if (InGameUIManager* frame = InGameUIManager::GetInstance()) return frame->CanChangeGameMode();
  return GameUIController::Exists() && GameUIController::CanChangeGameMode();
}

void ShellRoundServices::SetTrackingMode() {
  if (InGameUIManager* frame = InGameUIManager::GetInstance()) {
    frame->SetTrackingMode();
  } else if (GameUIController* newer = GameUIController::Instance()) {
    newer->SetTrackingMode();
    // The frame's mode button names the way into training again, as after its own press.
    GameUIOptions* options = newer->optionsController.Get();
    // Options and label are both optional. The mode call has already been made by now, so a frame
    // without them still gets it and only the label's text is skipped.
    if (options != nullptr && options->gameModeBtnLabel)
      options->gameModeBtnLabel->text = GameUIOptions::GameModeLabel(GameUIController::PlayMode::Tracking);
  }
}

void ShellRoundServices::ShowFinishHandPrompt() {
  if (InGameUIManager* frame = InGameUIManager::GetInstance()) {
    frame->ShowFinishHandPrompt();
  } else if (GameUIController::Exists()) {
    GameUIController::ShowFinishHandPrompt();
  }
}

int ShellRoundServices::GetGameIdentifier() { return Common::Core::UI::GameMenu::GetGameIdentifier(); }

bool ShellRoundServices::IsFullApp() { return Common::Init::FullGameResponder::IsFullGame(); }

// Either source is enough to block: an open options panel stops the table's raycasts even when the
// base would let them through.
bool ShellRoundServices::IgnoreRaycasts() { return RoundServices::IgnoreRaycasts() || MobileGameUIOptions::Open(); }

bool ShellRoundServices::IsTabletGameFrame() {
  GameUIController* frame = GameUIController::Instance();
  // All three conditions must hold: a frame in Tablet mode still gives false while a
  // StandaloneGameCreator exists.
  return frame != nullptr && frame->GetUIMode() == GameUIController::UIMode::Tablet &&
         !Common::Core::UI::StandaloneGameCreator::Exists();
}

std::string ShellRoundServices::GetGameTypeName() {
  const Common::Core::UI::GameMenu* menu = Common::Core::UI::GameMenu::GetInstance();
  return menu != nullptr ? Common::Core::NameOf(menu->gameType) : std::string();
}

bool ShellRoundServices::StoplightEnabled() { return Training::TrainingInterface::StoplightEnabled(); }

bool ShellRoundServices::VerifyHandWithStoplight(const Poker::HandSlots& cards) {
  return Training::TrainingInterface::VerifyHandWithStoplight(cards);
}

bool ShellRoundServices::HasStoplight() { return Common::Stoplight::StopLightBehaviour::Instance() != nullptr; }

}  // namespace Common::Mother::Universal::Game
