/*
 * Adapts the shared round to the cabinet in three places: the pace of the deal, the wiring of the
 * play screen's buttons and the messages sent when a hand's result is shown or hidden. The hand
 * view does not call the pays table directly; the two are linked by the SH_FlagBlinking and
 * SH_WinningRow messages that SH_GameSeePays listens for. The flag has to go out before the row,
 * because the row's handler reads the flag to choose between starting and stopping.
 */
#include "poker/games/ostrel/SH_Cabinet.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"

namespace Poker::Ostrel {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

// ---- dealing -----------------------------------------------------------------------------------------------------

float SH_DealingSystem::CabinetTimePerCard() {
  const float seconds = GameStateManagerBehaviour::GetTimePerCard(false);
  return seconds > 0 ? seconds : kMinimumSecondsPerCard;
}

void SH_DealingSystem::UpdateDeal() {
  // A cabinet keeps dealing behind the menu; only an instant finish stops the steps.
  if (bFinishingInstantly) return;
  StepDeal(CabinetTimePerCard());
}

void SH_DealingSystem::PlayDealWinSound(int, HandResultType) { RoundServices::Get().PlayDealWinSound(); }

// ---- play screen -------------------------------------------------------------------------------------------------

void SH_PlayScreenInterfaceBehaviour::SetupButtons() {
  // The ignore flag is read only now; changing it later neither adds nor removes this listener.
  if (buttonDeal && !ignoreDealButtonClick) buttonDeal->onClick.AddListener([this] { Deal(); });
  if (buttonDraw) buttonDraw->onClick.AddListener([this] { Draw(); });
  if (buttonSpeed) buttonSpeed->onClick.AddListener([this] { SetSpeed(true); });
  if (buttonVolume) buttonVolume->onClick.AddListener([this] { VolumeButtonClicked(); });
  if (buttonHelp) buttonHelp->onClick.AddListener([this] { Help(); });
  if (buttonSeePays) buttonSeePays->onClick.AddListener([this] { SeePays(); });
  if (buttonPick) {
    buttonPick->onClick.AddListener([this] { PickButtonClicked(); });
    DisablePickButton(0);
  }
  if (!buttonJam && buttonDraw) {
    // The cabinet's Jam is Draw's twin lying on it: the player sees the same button while the credits count up.
    Engine::GameObject* draw = buttonDraw->gameObject();
    // The twin is made Draw's child, so the zero offset and centred anchors below put it exactly
    // over Draw and it follows Draw around.
    Engine::GameObject* jam = Engine::Instantiate(*draw, draw);
    jam->SetName("ButtonJam");
    jam->transform.localPosition = {0, 0, 0};
    jam->transform.localScale = {1, 1, 1};
    if (auto* rect = jam->GetComponent<Engine::RectTransform>()) {
      rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
      rect->SetAnchoredPosition({0, 0});
    }
    Engine::Button* button = jam->GetComponent<Engine::Button>();
    // Draw received its own listener above, so the twin is cleared before Jam is attached; a press
    // must not draw as well.
    button->onClick.RemoveAllListeners();
    buttonJam = button;
  }
  if (buttonJam) buttonJam->onClick.AddListener([this] { Jam(); });
  if (buttonMoreGames) buttonMoreGames->onClick.AddListener([this] { MoreGames(); });
}

// ---- hand view ---------------------------------------------------------------------------------------------------

void SH_SplitHandInterfaceBehaviour::ShowStandardEvaluation(HandResultType result) {
  if (result != HandResultType::Nothing) {
    PublicMessengerMessage<P::SH_FlagBlinking>::Broadcast(true);
    PublicMessengerMessage<P::SH_WinningRow>::Broadcast(result);
  }
  BaseShowStandardEvaluation(result);
}

void SH_SplitHandInterfaceBehaviour::HideHandIndicator() {
  if (handIndicatorObject) handIndicatorObject->gameObject()->SetActive(false);
  // With the flag already false, the row message makes the table stop its blink and restore the
  // row's colour. Sent the other way round, Nothing would be looked up as a category while
  // blinking was still allowed.
  PublicMessengerMessage<P::SH_FlagBlinking>::Broadcast(false);
  PublicMessengerMessage<P::SH_WinningRow>::Broadcast(HandResultType::Nothing);
}

}  // namespace Poker::Ostrel
