/*
 * Shows one hand's result, bet and win. The evaluation and the winnings display share the same
 * steps, label, bonus icon, colour and only then the indicator itself, so it appears already set
 * for the result. The winnings display first announces the result on the public messenger and goes
 * no further when nothing was won. Eights results get their own text and colour here, and the
 * others fall through to the base label and IndicatorColor.
 */
#include "poker/games/ossiric/OssiricHandInterface.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/HandResultInfo.h"
#include "poker/core/views/WinIndicators.h"
#include "poker/games/ossiric/OssiricBonusManager.h"

namespace Poker::Ossiric {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
using R = HandResultType;
}  // namespace

std::string OssiricHandInterface::SetHandIndicatorLabel(HandResultType eval) {
  switch (eval) {
    case R::FourEights: return "Four 8s";
    case R::FullHouseWithThreeEights: return "Full House w/ Three 8s";
    case R::ThreeEights: return "Three 8s";
    case R::FiveEights: return "Five 8s";
    default: return StandardNoSplitHandInterfaceBehaviour::SetHandIndicatorLabel(eval);
  }
}

Engine::Color OssiricHandInterface::IndicatorColour(HandResultType eval) {
  switch (eval) {
    case R::FourEights: return Engine::Color::FromBytes(0, 168, 0);
    case R::FullHouseWithThreeEights: return Engine::Color::FromBytes(0, 0, 252);
    case R::ThreeEights: return Engine::Color::FromBytes(252, 204, 28);
    case R::FiveEights: return Engine::Color::FromBytes(252, 48, 132);
    default: return IndicatorColor::GetColor(eval);
  }
}

void OssiricHandInterface::SetCurrentBet(int bet) {
  // The broadcast goes out before this hand's own bet and text change, so a handler that runs at
  // once still finds the old text here.
  PublicMessengerMessage<P::AllHandsBetSet>::Broadcast(bet);
  BaseSetCurrentBet(bet);
  if (betIndicatorText) betIndicatorText->text = std::to_string(bet);
}

void OssiricHandInterface::BaseShowStandardEvaluation(HandResultType eval) {
  if (handIndicatorLabel) handIndicatorLabel->text = SetHandIndicatorLabel(eval);
  SetBonusHandIcon(eval);
  SetHandIndicatorColour(eval);
  ShowHandIndicator();
}

void OssiricHandInterface::BaseShowWinnings(HandResultType eval, int winnings) {
  PublicMessengerMessage<P::SelectWinIndicator>::Broadcast(HandResultInfo(eval, GetHandIndex()));
  // With no win the labels, icon and colour stay as they were; a win of 1 already passes.
  if (winnings < 1) return;
  if (winIndicatorLabel) winIndicatorLabel->text = std::to_string(winnings);
  if (handIndicatorLabel) handIndicatorLabel->text = SetHandIndicatorLabel(eval);
  SetBonusHandIcon(eval);
  SetHandIndicatorColour(eval);
  ShowHandIndicator();
}

void OssiricHandInterface::SetBonusHandIcon(HandResultType eval) {
  Engine::GameObject* icon = handIndicatorBonusIcon.Get();
  if (icon == nullptr) return;
  BettingSystem* bets = BettingSystem::GetInstance();
  // Tested anew on each call, so a result shown in a state other than Dealing switches the mark
  // off and does not leave it lit from the deal.
  const bool shown = bets != nullptr && bets->IsBonusBetActive() && OssiricBonusManager::DoesEvalAwardBonus(eval) &&
                     GameStateManagerBehaviour::GetState() == GameStateType::Dealing;
  icon->SetActive(shown);
}

void OssiricHandInterface::SetHandIndicatorColour(HandResultType eval) {
  Engine::Button* indicator = handIndicatorObject.Get();
  // The button or its image may be missing; the colour is then left out and the rest of the
  // display goes on.
  Engine::Image* image = indicator != nullptr ? indicator->image() : nullptr;
  if (image != nullptr) image->color = IndicatorColour(eval);
}

}  // namespace Poker::Ossiric
