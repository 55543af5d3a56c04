/*
 * Takes a bonus hand through draw, evaluation and reveal as separate steps. SilentDraw deals
 * without sound and covers the new face, ReceiveEvaluation stores Result and Winnings, and
 * RevealCard and RevealEvaluation then show what is already decided. RevealEvaluation reads the
 * stored Result, so evaluation has to come before it. Greyed slots are remembered in fadedCards
 * until the ErivastResetFade message whitens them.
 */
#include "poker/games/erivast/ErivastHand.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/games/erivast/ErivastAudioManager.h"
#include "poker/games/erivast/ErivastDealingSystem.h"
#include "poker/games/erivast/ErivastGameStateManagerBehaviour.h"

namespace Poker::Erivast {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
}  // namespace

void ErivastHand::OnEnable() {
  Hand::OnEnable();
  Listen(true);
}

void ErivastHand::OnDisable() {
  Hand::OnDisable();
  Listen(false);
}

void ErivastHand::Listen(bool add) {
  WirePublic<P::ErivastResetFade>(add, {this, [this](const bool& b) { ResetFadedCards(b); }});
}

void ErivastHand::ReceiveEvaluation(HandResultType result) {
  ErivastDealingSystem* dealer = ErivastDealingSystem::GetInstance();
  const bool hunt = dealer != nullptr && dealer->bonusRoundEnabled;
  Engine::Log::Info("IS BONUS ROUND? ", hunt ? "True" : "False");
  // The state is read once, so the broadcasts before and after the pay agree even if a listener
  // changes the state in between.
  const bool drawing = Manager::GetState() == GameStateType::Drawing;
  if (drawing) PublicMessengerMessage<P::AltFinalEvaluationReceived>::Broadcast(result);
  Result = result;
  Winnings = 0;
  HandInterfaceBehaviour* view = GetInterface();
  if (result == HandResultType::Nothing) {
    if (view != nullptr) view->ShowNoWinnings();
  } else {
    if (view != nullptr) {
      view->ShowStandardEvaluation(result);
      view->ShowFinalEvaluation(result);
    }
    // During a hunt the pay comes from the bonus stake, otherwise from the ordinary prospective
    // win. Winnings is final before the index is broadcast below, so a listener that looks the
    // hand up finds the finished amount.
    Winnings = hunt ? ErivastGameStateManagerBehaviour::CollectBonusWinnings(result, ErivastGameStateManagerBehaviour::kBonusHandStake)
                    : ProspectiveWin(result);
    BettingSystem* bets = BettingSystem::GetInstance();
    if (bets != nullptr && bets->bPermitPerHandMultipliers) Winnings *= Multiplier;
  }
  if (drawing) {
    PublicMessengerMessage<P::FinalEvaluationReceived_HandIndex>::Broadcast(HandIndex);
    PublicMessengerMessage<P::FinalEvaluationReceived>::Broadcast(result);
  }
  // The indicator stays hidden until RevealEvaluation shows it, which keeps the result from
  // appearing ahead of the cards.
  if (view != nullptr) view->HideHandIndicator();
  FadeUnusedCards(bonusRound);
}

void ErivastHand::playDealCardSound(int slot, bool instant, bool draw) {
  if (silent_) return;
  Hand::playDealCardSound(slot, instant, draw);
}

void ErivastHand::SilentDraw(int slot, bool) {
  const std::optional<Card>& card = GetCard(slot);
  if (card && card->IsHeld()) return;
  // The flag is up just for the length of Deal, so a sound requested within that call is dropped
  // by playDealCardSound.
  silent_ = true;
  Deal(slot, true, true);
  silent_ = false;
  // Hiding follows Deal so that the newly dealt face is the one covered; RevealCard uncovers it.
  if (HandInterfaceBehaviour* view = GetInterface()) view->HideCardSprite(slot);
}

void ErivastHand::RevealCard(int slot) {
  if (HandInterfaceBehaviour* view = GetInterface()) view->ShowCardSprite(slot);
  Hand::playDealCardSound(slot, false, true);
}

void ErivastHand::RevealEvaluation() {
  if (Result == HandResultType::Nothing) return;
  if (HandInterfaceBehaviour* view = GetInterface()) view->ShowHandIndicator();
  if (!Manager::IsTurboSpeed()) ErivastAudioManager::PlayWinSoundFromResult(Result);
}

void ErivastHand::FadeUnusedCards(int round) {
  if (round != bonusRound || Result != HandResultType::Nothing) return;
  ErivastDealingSystem* dealer = ErivastDealingSystem::GetInstance();
  HandInterfaceBehaviour* view = GetInterface();
  if (dealer == nullptr || view == nullptr) return;
  Engine::Log::Info("Fading unused cards BR ", round);
  for (int slot = 0; slot < 5; ++slot) {
    const std::optional<Card>& card = GetCard(slot);
    // An empty slot counts as not royal. With hearts chosen, the king of hearts stays white, while
    // the king of spades and the four of hearts turn grey.
    const bool royal = card && card->IsRoyal() && card->GetSuit() == dealer->GetChosenSuit();
    if (Engine::Image* face = view->GetCardSprite(slot)) {
      face->color = royal ? Engine::Color::white() : Engine::Color{kFadedGrey, kFadedGrey, kFadedGrey, 1};
    }
    fadedCards[static_cast<size_t>(slot)] = !royal;
  }
}

void ErivastHand::ResetFadedCards(bool) {
  HandInterfaceBehaviour* view = GetInterface();
  for (int slot = 0; slot < 5; ++slot) {
    // Slots that were not greyed are skipped, so a repeated reset changes nothing.
    if (!fadedCards[static_cast<size_t>(slot)]) continue;
    if (view != nullptr) {
      if (Engine::GameObject* button = view->GetCardButton(slot)) {
        if (auto* image = button->GetComponent<Engine::Image>()) image->color = Engine::Color::white();
      }
      // The face was greyed; it goes white again with its back.
      if (Engine::Image* face = view->GetCardSprite(slot)) face->color = Engine::Color::white();
    }
    fadedCards[static_cast<size_t>(slot)] = false;
  }
}

void ErivastHand::RemoveAllCards() {
  HandInterfaceBehaviour* view = GetInterface();
  if (view != nullptr) view->HideHandIndicator();
  for (int slot = 0; slot < 5; ++slot) {
    std::optional<Card>& card = Cards[static_cast<size_t>(slot)];
    // Empty slots are passed over, so clearing a partly filled or already empty hand works too.
    if (!card) continue;
    card->Unhold();
    if (view != nullptr) {
      view->DestroyCardSprite(slot);
      view->HideHeldIndicators(slot);
    }
    card.reset();
  }
  MyPack.reset();
}

}  // namespace Poker::Erivast
