/*
 * Shows a hand's bet and results in three styles, each adding its own widgets around the Base
 * calls that do the shared work. In the two views with bet labels a new bet is broadcast first,
 * then handed to the base, then written to the labels. The split view's shared state is bGold: a
 * pay table update sets it, and the evaluation and winnings calls copy it to the hand indicator.
 * Scene references are tested before use, so a widget may be left unset.
 */
#include "poker/core/views/StandardHandInterfaces.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/views/HandResultInfo.h"

namespace Poker {

namespace {
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

// ---- one bet indicator -----------------------------------------------------------------------------------------

void StandardNoSplitHandInterfaceBehaviour::Disable() {
  BaseDisable();
  if (betIndicator) betIndicator->color = kUnbetGrey;
}

void StandardNoSplitHandInterfaceBehaviour::Enable() {
  BaseEnable();
  if (betIndicator) betIndicator->color = Engine::Color::white();
  BettingSystem* bets = BettingSystem::GetInstance();
  // The label is filled from the betting system's bet for this hand; without a betting system it
  // keeps its old text.
  if (betIndicatorText && bets != nullptr) betIndicatorText->text = std::to_string(bets->GetCurrentBet(GetHandIndex()));
}

void StandardNoSplitHandInterfaceBehaviour::SetCurrentBet(int bet) {
  PublicMessengerMessage<P::AllHandsBetSet>::Broadcast(bet);
  BaseSetCurrentBet(bet);
  if (betIndicatorText) betIndicatorText->text = std::to_string(bet);
}

void StandardNoSplitHandInterfaceBehaviour::ShowWinnings(HandResultType result, int amount) {
  Engine::Log::Info("Show Winnings ", amount);
  BaseShowWinnings(result, amount);
}

// ---- gold and silver bet indicators ----------------------------------------------------------------------------

void StandardSplitHandInterfaceBehaviour::Start() {
  SetGold(true);
  // Hand 0 starts with a bet of 1 and the others with 0. This call broadcasts, so PerHandBetSet
  // goes out before StartBase runs.
  SetCurrentBet(GetHandIndex() == 0 ? 1 : 0);
  StartBase();
}

void StandardSplitHandInterfaceBehaviour::Listen(bool add) {
  HandInterfaceBehaviour::Listen(add);
  Wire<M::UpdatePayTableWithoutBonus>(add, {this, [this](const std::vector<int>& bets) { UpdatePayTable(bets); }});
}

void StandardSplitHandInterfaceBehaviour::SetGold(bool gold) {
  bGold = gold;
  if (goldBetIndicator) goldBetIndicator->SetEnabled(gold);
  if (silverBetIndicator) silverBetIndicator->SetEnabled(!gold);
}

void StandardSplitHandInterfaceBehaviour::UpdatePayTable(const std::vector<int>& bets) {
  // The size test must come first, as bets[1] exists only with two entries. With bets {1, 3} a
  // hand betting 3 turns gold and one betting 1 turns silver; a shorter list gives gold.
  SetGold(bets.size() < 2 || Bet >= bets[1]);
}

void StandardSplitHandInterfaceBehaviour::SetCurrentBet(int bet) {
  PublicMessengerMessage<P::PerHandBetSet>::Broadcast(BetInfo(GetHandIndex(), bet));
  BaseSetCurrentBet(bet);
  // Both labels get the number whichever indicator is on, so SetGold can swap the indicators
  // without rewriting text.
  if (textGoldBet) textGoldBet->text = std::to_string(bet);
  if (textSilverBet) textSilverBet->text = std::to_string(bet);
}

void StandardSplitHandInterfaceBehaviour::MarkIndicator() {
  if (handIndicatorObject) handIndicatorObject->interactable = bGold;
}

void StandardSplitHandInterfaceBehaviour::ShowStandardEvaluation(HandResultType result) {
  MarkIndicator();
  BaseShowStandardEvaluation(result);
}

void StandardSplitHandInterfaceBehaviour::ShowProspectiveEvaluation(int amount) {
  MarkIndicator();
  BaseShowProspectiveEvaluation(amount);
}

void StandardSplitHandInterfaceBehaviour::ShowFinalEvaluation(HandResultType result) {
  MarkIndicator();
  BaseShowFinalEvaluation(result);
}

void StandardSplitHandInterfaceBehaviour::ShowWinnings(HandResultType result, int amount) {
  BaseShowWinnings(result, amount);
  // Marked after the base call here, so bGold has the last word on the indicator.
  MarkIndicator();
}

// ---- a coloured result background ------------------------------------------------------------------------------

void ColoredBGNoBetHandInterfaceBehaviour::Start() {
  StartBase();
  if (ResultSprite) ResultSprite->gameObject()->SetActive(false);
}

void ColoredBGNoBetHandInterfaceBehaviour::HideHandIndicator() {
  if (ResultSprite) ResultSprite->gameObject()->SetActive(false);
  // Both messages go out even without a ResultSprite; the second carries no hand index.
  PublicMessengerMessage<P::HideWinIndicators>::Broadcast(GetHandIndex());
  PublicMessengerMessage<P::HideAllWinIndicators>::Broadcast(true);
}

void ColoredBGNoBetHandInterfaceBehaviour::ShowResult(HandResultType result) {
  if (!ResultSprite) return;
  ResultSprite->gameObject()->SetActive(true);
  ResultSprite->color = GetResultColor(result);
}

}  // namespace Poker
