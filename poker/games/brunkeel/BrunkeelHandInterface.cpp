/*
 * Shows a hand's result and win, switching between the normal indicator, a separate bonus
 * indicator and the single-hand badge. The inherited label references are the switch: SetBonus
 * points them at one set or the other, and the show methods write through whichever is current.
 * During a bonus the win text spells out the multiplication. Start must run before SetBonus(false)
 * can restore anything, because it saves the normal references.
 */
#include "poker/games/brunkeel/BrunkeelHandInterface.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Str.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/views/WinIndicators.h"
#include "poker/games/brunkeel/BrunkeelBonusManager.h"

namespace Poker::Brunkeel {

namespace {

using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;

bool InBonus() {
  const BrunkeelBonusManager* manager = BrunkeelBonusManager::Instance();
  return manager != nullptr && manager->InBonus;
}

int HandCount() {
  const DealingSystem* dealer = DealingSystem::GetInstance();
  return dealer != nullptr ? static_cast<int>(dealer->Hands.size()) : 0;
}

bool RoyalDealt() {
  const DealingSystem* dealer = DealingSystem::GetInstance();
  return dealer != nullptr && dealer->bRoyalFlushesDealt;
}

}  // namespace

std::string BrunkeelHandInterface::MultipliedWin(int winnings, int multiplier) {
  // The product is formed in 64 bits, so a large win cannot overflow int. A win of 25 with
  // multiplier 4 reads "25 x 4 = 100".
  return Engine::Str(winnings, " x ", multiplier, " = ", static_cast<int64_t>(winnings) * multiplier);
}

int BrunkeelHandInterface::Multiplier() {
  DealingSystem* dealer = DealingSystem::GetInstance();
  return dealer != nullptr ? dealer->GetHandMultiplier(GetHandIndex()) : 1;
}

void BrunkeelHandInterface::Start() {
  StandardSplitHandInterfaceBehaviour::Start();
  // Saved before the first SetBonus call, which writes these references back into the inherited
  // fields and would otherwise clear them.
  _baseWinIndicatorObject = handIndicatorObject;
  _baseWinIndicartorWinText = winIndicatorLabel;
  _baseWinIndicartorWinTypeText = handIndicatorLabel;
  if (BonusWinIndicatorObject) BonusWinIndicatorObject->gameObject()->SetActive(false);
  SetBonus(false);
}

void BrunkeelHandInterface::HideHandIndicator() {
  StandardSplitHandInterfaceBehaviour::HideHandIndicator();
  // During a bonus the inherited reference may point at the bonus indicator, so the normal one is
  // switched off through its saved reference.
  if (_baseWinIndicatorObject) _baseWinIndicatorObject->gameObject()->SetActive(false);
  if (SingleHandWinIndicator* badge = SingleHandWinIndicator::Instance()) badge->HideWinIndicator();
  PublicMessengerMessage<P::HideWinIndicators>::Broadcast(GetHandIndex());
  // Undoes the blinking and the highlighted row that ShowStandardEvaluation broadcasts for a
  // winning result.
  PublicMessengerMessage<P::SH_FlagBlinking>::Broadcast(false);
  PublicMessengerMessage<P::SH_WinningRow>::Broadcast(HandResultType::Nothing);
}

void BrunkeelHandInterface::SetWinningIndicator(int winnings) {
  if (!InBonus()) {
    StandardSplitHandInterfaceBehaviour::SetWinningIndicator(winnings);
    return;
  }
  if (winIndicatorLabel) winIndicatorLabel->text = MultipliedWin(winnings, Multiplier());
}

void BrunkeelHandInterface::ShowStandardEvaluation(HandResultType result) {
  SingleHandWinIndicator* badge = SingleHandWinIndicator::Instance();
  // The badge stands in for the label only after a dealt royal flush. The broadcasts below are
  // sent on both paths, but not for Nothing, so a losing hand does not clear an earlier highlight;
  // HideHandIndicator does that.
  if (RoyalDealt() && badge != nullptr) {
    badge->ShowWinIndicator(result);
    if (handIndicatorLabel) handIndicatorLabel->text.clear();
  } else {
    StandardSplitHandInterfaceBehaviour::ShowStandardEvaluation(result);
  }
  if (result != HandResultType::Nothing) {
    PublicMessengerMessage<P::SH_FlagBlinking>::Broadcast(true);
    PublicMessengerMessage<P::SH_WinningRow>::Broadcast(result);
  }
}

void BrunkeelHandInterface::ShowProspectiveEvaluation(int winnings) {
  StandardSplitHandInterfaceBehaviour::ShowProspectiveEvaluation(winnings);
  // Written after the base call so that the multiplied text is the one left on the label.
  if (InBonus() && winIndicatorLabel) winIndicatorLabel->text = MultipliedWin(winnings, Multiplier());
  UpperCaseLabelForOneHand();
}

void BrunkeelHandInterface::ShowFinalEvaluation(HandResultType result) {
  // Unlike the standard evaluation, this uses the badge whenever one exists, with or without a
  // royal flush, and clears the label so that the result appears in one place only.
  if (SingleHandWinIndicator* badge = SingleHandWinIndicator::Instance()) {
    badge->ShowWinIndicator(result);
    if (handIndicatorLabel) handIndicatorLabel->text.clear();
    return;
  }
  StandardSplitHandInterfaceBehaviour::ShowFinalEvaluation(result);
}

void BrunkeelHandInterface::ShowWinnings(HandResultType result, int winnings) {
  SingleHandWinIndicator* badge = SingleHandWinIndicator::Instance();
  if (RoyalDealt() && badge != nullptr) {
    badge->ShowWinIndicator(result);
    if (handIndicatorLabel) handIndicatorLabel->text.clear();
    return;
  }
  StandardSplitHandInterfaceBehaviour::ShowWinnings(result, winnings);
  UpperCaseLabelForOneHand();
}

void BrunkeelHandInterface::UpperCaseLabelForOneHand() {
  if (HandCount() != 1 || !handIndicatorLabel) return;
  std::string& text = handIndicatorLabel->text;
  // The lambda takes unsigned char because std::toupper is undefined for negative values other
  // than EOF, which a plain char can hold.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
}

void BrunkeelHandInterface::SetBonus(bool isBonus) {
  // With one hand or none the references are never swapped, so the normal labels serve during a
  // bonus too, and nothing is hidden here.
  if (HandCount() <= 1) return;
  // Hiding comes before the swap, while the references still point at the set being left;
  // afterwards the old indicator could stay on screen.
  HideHandIndicator();
  if (isBonus) {
    // Each reference is replaced on its own, so a bonus part that is not set in the scene leaves
    // the current one in use.
    if (BonusWinIndicatorObject) handIndicatorObject = BonusWinIndicatorObject;
    if (BonusWinIndicatorWinTypeText) handIndicatorLabel = BonusWinIndicatorWinTypeText;
    if (BonusWinIndicatorWinText) winIndicatorLabel = BonusWinIndicatorWinText;
  } else {
    handIndicatorObject = _baseWinIndicatorObject;
    handIndicatorLabel = _baseWinIndicartorWinTypeText;
    winIndicatorLabel = _baseWinIndicartorWinText;
  }
}

}  // namespace Poker::Brunkeel
