/*
 * Draws a hand's sixth card and its result. The card's face is borrowed from Manager, fitted over
 * the sixth button, shown, and later handed back. The evaluation methods announce or write the
 * result and call ShowHandIndicator, which picks the look from the PollandyBonus flags, so those
 * flags must be set before a result is shown. ShowFinalEvaluation is the one that also collects
 * the winnings; the others only display.
 */
#include "poker/games/pollandy/PollandyNoSplitHandInterface.h"

#include "engine/core/Log.h"
#include "engine/core/Str.h"
#include "engine/ui/RectTransform.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/HandResultInfo.h"
#include "poker/games/pollandy/PollandyAudioManager.h"
#include "poker/games/pollandy/PollandyBonus.h"
#include "poker/games/pollandy/PollandyHand.h"

namespace Poker::Pollandy {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
using Round = GameStateManagerBehaviour;

void Show(const Engine::Ref<Engine::Text>& text, bool shown) {
  if (text) text->gameObject()->SetActive(shown);
}
}  // namespace

std::string PollandyNoSplitHandInterface::MultiplierText(int multiplier, int base, int total) {
  return Engine::Str(multiplier, " x ", base, " = ", total);
}

void PollandyNoSplitHandInterface::Start() {
  for (const Engine::Ref<Engine::Image>& look : HandIndicators) {
    if (look) look->gameObject()->SetActive(false);
  }
  // With no looks set in the scene this stays empty, which the later uses check for.
  CurrentHandIndicator = HandIndicators.empty() ? Engine::Ref<Engine::Image>() : HandIndicators.front();
  StartBase();
  SetCardsColor();
}

// ---- the sixth slot --------------------------------------------------------------------------------------------

void PollandyNoSplitHandInterface::SetCardsColor() {
  Engine::Image* back = sixthCardButton ? sixthCardButton->image() : nullptr;
  if (back != nullptr) back->color = Bet > 0 ? Engine::Color::white() : darkenCardColor;
}

void PollandyNoSplitHandInterface::SetCurrentBet(int bet) {
  // The base runs first so that the colour is chosen from Bet as the base leaves it.
  StandardNoSplitHandInterfaceBehaviour::SetCurrentBet(bet);
  SetCardsColor();
}

void PollandyNoSplitHandInterface::SetSixthCardSprite(const Card& card) {
  // The old face must go back before the reference is overwritten, or nothing here could return it
  // any more.
  DestroySixthCardSprite();
  Engine::GameObject* face = Manager != nullptr ? Manager->GetFrontSprite(card, GetHandIndex()) : nullptr;
  // Without a Manager or a face the reference is empty, and the match, show, hide and destroy
  // steps then do nothing.
  sixthCardSprite = face != nullptr ? face->GetComponent<Engine::Image>() : nullptr;
}

void PollandyNoSplitHandInterface::MatchSixthCardPositionAndScale() {
  if (!sixthCardSprite || !sixthCardButton) return;
  Engine::GameObject* button = sixthCardButton->gameObject();
  Engine::GameObject* face = sixthCardSprite->gameObject();
  // The new parent comes first, since the anchors and position copied below are relative to it.
  face->SetParent(button->parent(), false);
  const Engine::RectTransform& from = Engine::RectTransform::On(*button);
  Engine::RectTransform& to = Engine::RectTransform::On(*face);
  to.anchorMin = from.anchorMin;
  to.anchorMax = from.anchorMax;
  to.pivot = from.pivot;
  to.sizeDelta = from.size();
  // Set after anchors and pivot, because the anchored position is measured from them.
  to.SetAnchoredPosition(from.anchoredPosition());
  // One unit off the button in z and, below, the next place after it among the siblings: a button
  // at index 5 puts the face at 6, so it lies over the card back.
  face->transform.localPosition.z = button->transform.localPosition.z - 1;
  face->transform.localScale = button->transform.localScale;
  face->SetSiblingIndex(button->GetSiblingIndex() + 1);
}

void PollandyNoSplitHandInterface::ShowSixthCardSprite() {
  if (sixthCardSprite) sixthCardSprite->gameObject()->SetActive(true);
}

void PollandyNoSplitHandInterface::HideSixthCardSprite() {
  if (sixthCardSprite) sixthCardSprite->gameObject()->SetActive(false);
}

void PollandyNoSplitHandInterface::DestroySixthCardSprite() {
  if (!sixthCardSprite) return;
  Engine::GameObject* face = sixthCardSprite->gameObject();
  // The reference is cleared before the face is given away, so this view cannot touch a face that
  // Manager may hand out again.
  sixthCardSprite.Reset();
  if (Manager != nullptr) {
    Manager->ReturnFrontSprite(face);
  } else {
    Engine::Destroy(face);
  }
}

void PollandyNoSplitHandInterface::HideAllCards() {
  StandardNoSplitHandInterfaceBehaviour::HideAllCards();
  // The face is only hidden here and keeps its reference; the button, with its card back, shows in
  // its place.
  HideSixthCardSprite();
  if (sixthCardButton) sixthCardButton->gameObject()->SetActive(true);
}

// ---- the result indicator --------------------------------------------------------------------------------------

void PollandyNoSplitHandInterface::HideHandIndicator() {
  // The labels and the look depend on the win label being set; the border and the message below
  // are handled either way.
  if (winIndicatorLabel) {
    Show(winIndicatorLabel, false);
    Show(handIndicatorLabel, false);
    if (CurrentHandIndicator) CurrentHandIndicator->gameObject()->SetActive(false);
  }
  if (winBorder) winBorder->SetActive(false);
  PublicMessengerMessage<P::HideWinIndicators>::Broadcast(GetHandIndex());
}

void PollandyNoSplitHandInterface::ShowHandIndicator() {
  const PollandyBonus* bonus = PollandyBonus::GetInstance();
  const int hand = GetHandIndex();
  auto look = [this](Look which) {
    // A look missing from the list gives an empty reference, so no indicator shows for it.
    return static_cast<size_t>(which) < HandIndicators.size() ? HandIndicators[static_cast<size_t>(which)]
                                                               : Engine::Ref<Engine::Image>();
  };
  // A look chosen anew replaces the one shown before.
  if (CurrentHandIndicator) CurrentHandIndicator->gameObject()->SetActive(false);
  // Starts from the plain look and lets the flags replace it. The six-card flag is tested last and
  // so wins if both are set. The border is only ever lit here; HideHandIndicator puts it out.
  CurrentHandIndicator = look(kPlainWin);
  if (bonus != nullptr && bonus->UsesSixthCard(hand)) {
    CurrentHandIndicator = look(kComposedWin);
    if (winBorder) winBorder->SetActive(true);
  }
  if (bonus != nullptr && bonus->IsBonusWin(hand)) {
    CurrentHandIndicator = look(kSixCardWin);
    if (winBorder) winBorder->SetActive(true);
  }
  if (CurrentHandIndicator) CurrentHandIndicator->gameObject()->SetActive(true);
}

int PollandyNoSplitHandInterface::Multiplier() {
  BettingSystem* bets = BettingSystem::GetInstance();
  // Answers 1 when multipliers are not permitted, so callers can treat that as no multiplier.
  if (bets == nullptr || !bets->bPermitPerHandMultipliers || Manager == nullptr) return 1;
  return Manager->GetHandMultiplier(GetHandIndex());
}

void PollandyNoSplitHandInterface::ShowPay(int pay) {
  const int m = Multiplier();
  // The pay comes in before the multiplier: 20 with m = 3 reads "3 x 20 = 60", and with m = 1 just
  // "20". Callers must have checked that winIndicatorLabel is set.
  winIndicatorLabel->text = m > 1 ? MultiplierText(m, pay, m * pay) : std::to_string(pay);
}

void PollandyNoSplitHandInterface::ShowStandardEvaluation(HandResultType result) {
  PublicMessengerMessage<P::SelectWinIndicator>::Broadcast(HandResultInfo(result, GetHandIndex()));
  if (!winIndicatorLabel) return;
  ShowHandIndicator();
  if (handIndicatorLabel) {
    Show(handIndicatorLabel, true);
    handIndicatorLabel->text = SetHandIndicatorLabel(result);
  }
}

void PollandyNoSplitHandInterface::ShowProspectiveEvaluation(int amount) {
  if (!winIndicatorLabel) return;
  Show(winIndicatorLabel, true);
  ShowHandIndicator();
  ShowPay(amount);
}

void PollandyNoSplitHandInterface::ShowFinalEvaluation(HandResultType result) {
  PublicMessengerMessage<P::SelectWinIndicator>::Broadcast(HandResultInfo(result, GetHandIndex()));
  if (winIndicatorLabel) {
    Show(winIndicatorLabel, true);
    ShowHandIndicator();
  }
  const PollandyBonus* bonus = PollandyBonus::GetInstance();
  BettingSystem* bets = BettingSystem::GetInstance();
  // The same stake PollandyHand::FinalStake uses with the bonus on; without the bonus it is the
  // hand's current bet, or 0 when there is no betting system.
  const int bet = bonus != nullptr && bonus->IsBonusActive() ? PollandyHand::kBonusStake
                  : bets != nullptr                         ? bets->GetCurrentBet(GetHandIndex())
                                                            : 0;
  // Collects as well as computes, so it belongs to the final result only and must run once per
  // hand and round.
  Winnings = Round::CollectWinnings(result, bet, GetHandIndex(), true, true);
  if (Winnings > 0 && winIndicatorLabel) {
    ShowPay(Winnings);
    const Hand* hand0 = Manager != nullptr ? Manager->GetHand(0) : nullptr;
    // Hand 0 decides for all the hands: if it was held whole, or at turbo speed, no win sound
    // plays. A PollandyHand never counts as held whole while the bonus is on.
    const bool heldWhole = hand0 != nullptr && hand0->AreAllCardsHeld();
    if (!Round::IsTurboSpeed() && !heldWhole) {
      if (PollandyAudioManager* audio = PollandyAudioManager::GetInstance()) audio->PlayWinSoundFromResult(result);
    }
  }
  PublicMessengerMessage<P::HandGuideFlicker>::Broadcast(result);
}

void PollandyNoSplitHandInterface::ShowWinnings(HandResultType result, int amount) {
  PublicMessengerMessage<P::SelectWinIndicator>::Broadcast(HandResultInfo(result, GetHandIndex()));
  if (!winIndicatorLabel) return;
  Show(winIndicatorLabel, true);
  ShowHandIndicator();
  if (handIndicatorLabel) {
    Show(handIndicatorLabel, true);
    handIndicatorLabel->text = SetHandIndicatorLabel(result);
  }
  // With nothing won the label is visible but keeps the text it had.
  if (amount <= 0) return;
  const int m = Multiplier();
  if (m > 1) {
    Engine::Log::Info("Hand multiplier is ", m);
    // Unlike in ShowPay, the amount already includes the multiplier, so the base is divided out:
    // 60 with m = 3 reads "3 x 20 = 60".
    winIndicatorLabel->text = MultiplierText(m, amount / m, amount);
  } else {
    winIndicatorLabel->text = std::to_string(amount);
  }
}

}  // namespace Poker::Pollandy
