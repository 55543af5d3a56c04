/*
 * Draws a hand in which one slot may hold two cards, and shows what the hand has won. The split's
 * state is attachedCardSprite together with viltaroIndex: SplitAt tests both, and the card
 * overrides that hide, show or destroy a slot run the base class first and then treat the second
 * picture and the frame alike. A split is built by SetAttachedCardSprite and then
 * MatchViltaroPositionAndScale, which lays out only pictures that already exist. The evaluation
 * methods given a result broadcast it, then fill the labels the scene has set.
 */
#include "poker/games/viltaro/ViltaroNoSplitHandInterface.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/HandResultInfo.h"
#include "poker/core/views/WinIndicators.h"
#include "poker/games/pollandy/BonusStakeHand.h"
#include "poker/games/pollandy/PollandyNoSplitHandInterface.h"
#include "poker/games/viltaro/ViltaroAudioManager.h"
#include "poker/games/viltaro/ViltaroBonus.h"

namespace Poker::Viltaro {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
using Round = GameStateManagerBehaviour;

void Show(const Engine::Ref<Engine::Text>& text, bool shown) {
  if (text) text->gameObject()->SetActive(shown);
}

// A face laid inside its slot's button: centred on it at the offset, the slot's size at the split scale.
void LayInside(Engine::GameObject& face, Engine::GameObject& button, Engine::Vector2 offset, float scale) {
  face.SetParent(&button, false);
  Engine::RectTransform& rect = Engine::RectTransform::On(face);
  // The anchors meet in one point, so sizeDelta is the full size and the position is an offset
  // from the button's centre. A slot 90 wide at scale 2/3 shows a card 60 wide.
  rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
  rect.sizeDelta = Engine::RectTransform::On(button).size();
  rect.SetAnchoredPosition(offset);
  face.transform.localScale = {scale, scale, 1};
  face.SetSiblingIndex(button.childCount() - 1);
}
}  // namespace

Engine::Vector2 ViltaroNoSplitHandInterface::AttachedOffset(int hands, int hand, int slot) {
  // Hand 0 leaves here whatever the table, so below this line the hand is a copy and hands is 10
  // or 5. Hands 5, hand 2, slot 4 falls to the last line and gives (15, -26).
  if (hand == 0 || (hands != 10 && hands != 5)) return {10, -18};
  if (hands == 10) return slot < 4 ? Engine::Vector2{-8, -13} : Engine::Vector2{10, -18};
  return slot < 4 ? Engine::Vector2{-7, -21} : Engine::Vector2{15, -26};
}

Engine::Vector2 ViltaroNoSplitHandInterface::SplittingOffset(int hands, int hand) {
  return hands == 5 && hand > 0 ? Engine::Vector2{-15, 26} : Engine::Vector2{-10, 18};
}

void ViltaroNoSplitHandInterface::Start() {
  for (const Engine::Ref<Engine::Image>& indicator : HandIndicators) {
    if (indicator) indicator->gameObject()->SetActive(false);
  }
  CurrentHandIndicator = HandIndicators.empty() ? Engine::Ref<Engine::Image>() : HandIndicators.front();
  StartBase();
}

// ---- the split -------------------------------------------------------------------------------------------------

void ViltaroNoSplitHandInterface::SetAttachedCardSprite(const Card& card) {
  // The old picture goes back before a new one is asked for, so repeated calls hold one picture at
  // most. The reference is dropped first so that it does not point at a picture already given
  // back.
  if (attachedCardSprite) {
    Engine::GameObject* old = attachedCardSprite->gameObject();
    attachedCardSprite.Reset();
    if (Manager != nullptr) {
      Manager->ReturnFrontSprite(old);
    } else {
      Engine::Destroy(old);
    }
  }
  // No manager, no picture or no Image on it leaves the reference empty, and SplitAt then answers
  // false for each slot.
  Engine::GameObject* face = Manager != nullptr ? Manager->GetFrontSprite(card, GetHandIndex()) : nullptr;
  attachedCardSprite = face != nullptr ? face->GetComponent<Engine::Image>() : nullptr;
}

void ViltaroNoSplitHandInterface::ShowAttachedCardSprite() {
  if (attachedCardSprite) attachedCardSprite->gameObject()->SetActive(true);
}

void ViltaroNoSplitHandInterface::MatchViltaroPositionAndScale(int slot) {
  Engine::Button* button = slot < static_cast<int>(cardButtons.size()) ? ButtonAt(slot) : nullptr;
  if (button == nullptr) return;
  Engine::GameObject* buttonObject = button->gameObject();
  const int hands = Manager != nullptr ? static_cast<int>(Manager->Hands.size()) : 0;
  const int hand = GetHandIndex();
  // Frame, splitting card, attached card: each LayInside call makes its picture the button's last
  // child, so this order keeps the frame behind and the attached card in front.
  if (viltaroFrame) {
    Engine::GameObject* frame = viltaroFrame->gameObject();
    LayInside(*frame, *buttonObject, {0, 0}, 1);
    frame->SetActive(true);
  }
  if (Engine::Image* face = GetCardSprite(slot)) {
    LayInside(*face->gameObject(), *buttonObject, SplittingOffset(hands, hand), kSplitScale);
  }
  if (attachedCardSprite) {
    LayInside(*attachedCardSprite->gameObject(), *buttonObject, AttachedOffset(hands, hand, slot), kSplitScale);
  }
  // From here on the hide, show and destroy calls for this slot carry the split parts along. A
  // slot without a button returned earlier and left the old index in place.
  viltaroIndex = slot;
}

void ViltaroNoSplitHandInterface::ShowSplitParts(bool shown) {
  if (attachedCardSprite) attachedCardSprite->gameObject()->SetActive(shown);
  if (viltaroFrame) viltaroFrame->gameObject()->SetActive(shown);
}

// ---- card pictures ---------------------------------------------------------------------------------------------

void ViltaroNoSplitHandInterface::HideAllCards() {
  StandardNoSplitHandInterfaceBehaviour::HideAllCards();
  ShowSplitParts(false);
}

void ViltaroNoSplitHandInterface::HideCardSprite(int slot) {
  StandardNoSplitHandInterfaceBehaviour::HideCardSprite(slot);
  if (SplitAt(slot)) ShowSplitParts(false);
}

void ViltaroNoSplitHandInterface::DestroyCardSprite(int slot) {
  StandardNoSplitHandInterfaceBehaviour::DestroyCardSprite(slot);
  // Past this test attachedCardSprite is known to be set, which the next line relies on.
  if (!SplitAt(slot)) return;
  Engine::GameObject* attached = attachedCardSprite->gameObject();
  attachedCardSprite.Reset();
  if (Manager != nullptr) {
    Manager->ReturnFrontSprite(attached);
  } else {
    Engine::Destroy(attached);
  }
  if (viltaroFrame) viltaroFrame->gameObject()->SetActive(false);
}

void ViltaroNoSplitHandInterface::HideCard(int slot) {
  if (GetCardSprite(slot) == nullptr) return;
  StandardNoSplitHandInterfaceBehaviour::HideCard(slot);
  if (SplitAt(slot)) ShowSplitParts(false);
}

void ViltaroNoSplitHandInterface::ShowCard(int slot) {
  if (GetCardSprite(slot) == nullptr) return;
  StandardNoSplitHandInterfaceBehaviour::ShowCard(slot);
  if (SplitAt(slot)) ShowSplitParts(true);
}

void ViltaroNoSplitHandInterface::ShowHeldIndicators(int slot) {
  if (HasHeldMarks()) StandardNoSplitHandInterfaceBehaviour::ShowHeldIndicators(slot);
}

void ViltaroNoSplitHandInterface::ShowAllHeldIndicators() {
  // Held marks come back for hand 0 alone, and only when it has a result; going through
  // ShowHeldIndicators keeps the HasHeldMarks test.
  if (GetHandIndex() != 0) return;
  const auto* hand = gameObject()->GetComponent<Hand>();
  if (hand == nullptr || hand->Result == HandResultType::Nothing) return;
  for (size_t slot = 0; slot < heldIndicators.size(); ++slot) ShowHeldIndicators(static_cast<int>(slot));
}

// ---- the result indicator --------------------------------------------------------------------------------------

void ViltaroNoSplitHandInterface::HideHandIndicator() {
  // winIndicatorLabel stands for the whole label set: without it none of the three is touched, but
  // the broadcast still goes out.
  if (winIndicatorLabel) {
    Show(winIndicatorLabel, false);
    Show(handIndicatorLabel, false);
    if (CurrentHandIndicator) CurrentHandIndicator->gameObject()->SetActive(false);
  }
  PublicMessengerMessage<P::HideWinIndicators>::Broadcast(GetHandIndex());
}

void ViltaroNoSplitHandInterface::ShowIndicator(HandResultType result) {
  if (!CurrentHandIndicator) return;
  CurrentHandIndicator->color = IndicatorColor::GetColor(result);
  CurrentHandIndicator->gameObject()->SetActive(true);
}

// 1 means no multiplier, which is also the answer while multipliers are not permitted or the
// manager is missing. Callers build the longer text only above 1.
int ViltaroNoSplitHandInterface::Multiplier() {
  BettingSystem* bets = BettingSystem::GetInstance();
  if (bets == nullptr || !bets->bPermitPerHandMultipliers || Manager == nullptr) return 1;
  return Manager->GetHandMultiplier(GetHandIndex());
}

void ViltaroNoSplitHandInterface::ShowStandardEvaluation(HandResultType result) {
  PublicMessengerMessage<P::SelectWinIndicator>::Broadcast(HandResultInfo(result, GetHandIndex()));
  if (!winIndicatorLabel) return;
  ShowIndicator(result);
  if (handIndicatorLabel) {
    Show(handIndicatorLabel, true);
    handIndicatorLabel->text = SetHandIndicatorLabel(result);
  }
}

void ViltaroNoSplitHandInterface::ShowProspectiveEvaluation(int amount) {
  if (!winIndicatorLabel) return;
  Show(winIndicatorLabel, true);
  if (CurrentHandIndicator) CurrentHandIndicator->gameObject()->SetActive(true);
  // amount comes without the multiplier: with m = 3 and amount 10 the text is built from 3, 10 and
  // 30.
  const int m = Multiplier();
  winIndicatorLabel->text =
      m > 1 ? Pollandy::PollandyNoSplitHandInterface::MultiplierText(m, amount, amount * m) : std::to_string(amount);
}

void ViltaroNoSplitHandInterface::ShowFinalEvaluation(HandResultType result) {
  PublicMessengerMessage<P::SelectWinIndicator>::Broadcast(HandResultInfo(result, GetHandIndex()));
  if (result != HandResultType::Nothing && winIndicatorLabel) {
    Show(winIndicatorLabel, true);
    ShowIndicator(result);
  }
  const ViltaroBonus* bonus = ViltaroBonus::GetInstance();
  BettingSystem* bets = BettingSystem::GetInstance();
  const bool bonusCategory = bonus != nullptr && result == bonus->bonusCategory;
  // The bonus category takes the fixed stake whatever the hand's bet; without a betting system
  // other results are priced at 0.
  const int bet = bonusCategory ? Pollandy::BonusStakeHand::kBonusStake
                  : bets != nullptr ? bets->GetCurrentBet(GetHandIndex())
                                    : 0;
  // Runs before the label test, so winnings are collected for a view without labels too. Winnings
  // keeps the returned amount and the multiplier enters only the text: 10 at m = 3 reads 10 and 30
  // while Winnings stays 10.
  Winnings = Round::CollectWinnings(result, bet, GetHandIndex(), true, true);
  if (Winnings <= 0 || !winIndicatorLabel) return;
  const int m = Multiplier();
  winIndicatorLabel->text =
      m > 1 ? Pollandy::PollandyNoSplitHandInterface::MultiplierText(m, Winnings, m * Winnings) : std::to_string(Winnings);
  // The win sound is left out at turbo speed and when hand 0 was held whole. If there is no hand
  // 0, the hold counts as false and the sound may play.
  const Hand* hand0 = Manager != nullptr ? Manager->GetHand(0) : nullptr;
  const bool heldWhole = hand0 != nullptr && hand0->AreAllCardsHeld();
  if (!Round::IsTurboSpeed() && !heldWhole) {
    if (ViltaroAudioManager* audio = ViltaroAudioManager::SplitAMInstance) audio->PlayWinSoundFromResult(result);
  }
}

void ViltaroNoSplitHandInterface::ShowWinnings(HandResultType result, int amount) {
  PublicMessengerMessage<P::SelectWinIndicator>::Broadcast(HandResultInfo(result, GetHandIndex()));
  if (result != HandResultType::Nothing && winIndicatorLabel) {
    Show(winIndicatorLabel, true);
    ShowIndicator(result);
    if (handIndicatorLabel) {
      Show(handIndicatorLabel, true);
      handIndicatorLabel->text = SetHandIndicatorLabel(result);
    }
  }
  if (amount <= 0 || !winIndicatorLabel) return;
  BettingSystem* bets = BettingSystem::GetInstance();
  const int m = Multiplier();
  if (bets != nullptr && bets->bPermitPerHandMultipliers) Engine::Log::Info("Hand multiplier is ", m);
  // Here amount already includes the multiplier, so the single win is divided back out: amount 30
  // at m = 3 gives 10 and 30. The test m > 1 also rules out a division by zero.
  winIndicatorLabel->text =
      m > 1 ? Pollandy::PollandyNoSplitHandInterface::MultiplierText(m, amount / m, amount) : std::to_string(amount);
}

}  // namespace Poker::Viltaro
