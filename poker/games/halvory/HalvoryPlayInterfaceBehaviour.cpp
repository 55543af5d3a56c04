/*
 * Adds a turbo level to the table screen's speed cycle and switches the help button as the round
 * moves on. SetInitialSpeed must run before SetSpeed has an effect; both show the level's graphic
 * and hand the level to ApplySpeed. The round overrides call the base screen and set the help
 * button beside it.
 */
#include "poker/games/halvory/HalvoryPlayInterfaceBehaviour.h"

#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/halvory/HalvoryAudioManager.h"

namespace Games::Poker::Halvory {

namespace {
using Manager = ::Poker::GameStateManagerBehaviour;
// Turbo is asked for with a tiny time: the turbo flag, not the time, makes the deal instant.
constexpr float kTurboRequestSeconds = 0.001f;
}  // namespace

void HalvoryPlayInterfaceBehaviour::SetHelpUsable(bool usable) {
  if (buttonHelp) buttonHelp->interactable = usable;
}

void HalvoryPlayInterfaceBehaviour::ApplySpeed(int level) {
  if (level == kTurboLevel) {
    Manager::SetGameSpeed(1, kTurboRequestSeconds);
    return;
  }
  if (level == 2) {
    const Manager* manager = Manager::GetInstance();
    const float first = manager != nullptr ? manager->TimePerCardSettings[0] : Manager::kDefaultTimePerCardSettings[0];
    // A first time of 0 makes level 2 the same request as turbo. With no manager yet, the default
    // settings decide.
    if (first == 0) {
      Manager::SetGameSpeed(1, kTurboRequestSeconds);
      return;
    }
  }
  Manager::SetGameSpeed(level);
}

void HalvoryPlayInterfaceBehaviour::SetInitialSpeed() {
  // A level outside the graphics, such as 4 with four of them, falls back to 0 before it is used
  // as an index.
  if (speedLevel >= static_cast<int>(speedGraphics.size()) || speedLevel < 0) speedLevel = 0;
  ShowGraphics(speedGraphics, speedLevel);
  ApplySpeed(speedLevel);
  initialSpeedSet = true;
}

void HalvoryPlayInterfaceBehaviour::SetSpeed(bool playClick) {
  if (!initialSpeedSet) return;
  ++speedLevel;
  // With four graphics the levels run 0, 1, 2, 3 and then 0 again.
  if (speedLevel >= static_cast<int>(speedGraphics.size())) speedLevel = 0;
  ShowGraphics(speedGraphics, speedLevel);
  if (playClick) ::Poker::RoundServices::Get().PlayButtonClick();
  ApplySpeed(speedLevel);
  SetSavedSpeedLevel(speedLevel);
}

void HalvoryPlayInterfaceBehaviour::Deal() {
  PlayScreenInterfaceBehaviour::Deal();
  SetHelpUsable(false);
  // The state is read after the base call, so the clip sounds only if the round is then in
  // Dealing.
  if (Manager::GetState() == ::Poker::GameStateType::Dealing) HalvoryAudioManager::PlayDealing();
}

void HalvoryPlayInterfaceBehaviour::ReallyDraw(float ignored) {
  PlayScreenInterfaceBehaviour::ReallyDraw(ignored);
  SetHelpUsable(false);
}

void HalvoryPlayInterfaceBehaviour::EnableMoreGamesButtons(float ignored) {
  SetHelpUsable(true);
  PlayScreenInterfaceBehaviour::EnableMoreGamesButtons(ignored);
}

void HalvoryPlayInterfaceBehaviour::DisableMoreGamesButtons(float ignored) {
  PlayScreenInterfaceBehaviour::DisableMoreGamesButtons(ignored);
  SetHelpUsable(false);
}

// The player is choosing holds at this point, so help opens again after Deal closed it.
void HalvoryPlayInterfaceBehaviour::EnableDrawButton(float ignored) {
  PlayScreenInterfaceBehaviour::EnableDrawButton(ignored);
  SetHelpUsable(true);
}

}  // namespace Games::Poker::Halvory
