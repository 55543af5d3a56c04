/*
 * Runs the deal and draw of a Heliorn round on top of the engine's dealing system. BeginDealing
 * decides whether the round is a feature round and gives hand 0 its bonus pack; the deal then
 * pauses before hand 0's fifth card until the feature's show calls back. Between deal and draw,
 * the previous and next events step that card through the remaining pack on the hands' views.
 * BeginDrawing shuffles the active packs and discards the stepping pack, and the win handlers add
 * the game's sounds and a wait before the roll-up.
 */
#include "poker/games/heliorn/HeliornDealingSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/games/heliorn/HeliornBonusAnimation.h"
#include "poker/games/heliorn/HeliornBonusBehaviour.h"
#include "poker/games/heliorn/HeliornHand.h"
#include "poker/games/heliorn/HeliornScreens.h"
#include "poker/games/heliorn/HeliornStandardSplitHandInterfaceBehaviour.h"

namespace Poker::Heliorn {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
using Audio = Common::Core::Audio::AudioManagerBehaviour;
}  // namespace

void HeliornDealingSystem::BeginDealing() {
  HeliornBonusBehaviour* feature = HeliornBonusBehaviour::Instance();
  shallTriggerBonus = feature != nullptr && feature->ShallTrigger();
  // The stepping state belongs to one round: an old pack would still lack the last round's four
  // cards, and an old index would point at the wrong card.
  selectionPack.reset();
  cardIndex = -1;
  auto* hand0 = dynamic_cast<HeliornHand*>(GetHand(0));
  std::shared_ptr<Pack> bonus = shallTriggerBonus ? feature->GetBonusPack() : nullptr;
  // No prepared hand (no fifth card to give): a plain round.
  if (shallTriggerBonus && !bonus) shallTriggerBonus = false;
  // Two flags are needed because shallTriggerBonus is cleared once the show has played, while
  // featureRound stays set for the later card requests and the royal flush handling.
  featureRound = shallTriggerBonus;
  if (featureRound) {
    Engine::Log::Info("Set Bonus Pack for Hand 0");
    if (hand0 != nullptr) hand0->SetBonusPack(bonus);
  } else {
    Engine::Log::Info("Set normal pack for hand 0");
    // Removes a bonus pack left from an earlier feature round, so that hand 0 does not deal from
    // it again.
    if (hand0 != nullptr) hand0->ClearBonusPack();
  }
  // Pack and flags must be settled before the base class starts dealing, since its deal consults
  // them through the overrides below.
  isTriggeringBonus = false;
  DealingSystem::BeginDealing();
}

void HeliornDealingSystem::UpdateDeal() {
  // While the show runs the base update is held back, so no further card is dealt until the
  // callback clears the flag.
  if (isTriggeringBonus) return;
  DealingSystem::UpdateDeal();
}

// Returns true only when the show has been started, which happens at most once a round: slot 4 is
// the fifth card, and the callback clears shallTriggerBonus.
bool HeliornDealingSystem::StopDealBefore(int slot) {
  // An instant finish deals the bonus pack's five without the show.
  if (slot != 4 || !shallTriggerBonus || NextHand != 0 || bFinishingInstantly) return false;
  HeliornBonusBehaviour* feature = HeliornBonusBehaviour::Instance();
  if (feature == nullptr) return false;
  isTriggeringBonus = true;
  // The callback may outlive this object, so it holds a Ref and checks it instead of capturing the
  // raw pointer.
  Engine::Ref<HeliornDealingSystem> self(this);
  feature->TriggerBonus([self] {
    HeliornDealingSystem* dealer = self.Get();
    // A callback arriving after BeginDealing has reset the flag is dropped, so it deals no card.
    if (dealer == nullptr || !dealer->isTriggeringBonus) return;
    // The callback itself requests the fifth card that was held back, then moves NextCard past
    // slot 4 so that the resumed deal does not request it again.
    MessengerMessage<M::PreDealCard>::Broadcast(DealCardRequest(dealer->NextHand, 4));
    dealer->isTriggeringBonus = false;
    dealer->shallTriggerBonus = false;
    dealer->NextCard = 5;
  });
  return true;
}

void HeliornDealingSystem::OnDealCard(const DealCardRequest& request) {
  Hand* hand = GetHand(request.Hand);
  if (hand == nullptr || request.Card < 0 || request.Card > 4) return;
  // In a feature round a specific card requested for hand 0 is ignored, because that hand must
  // come from its prepared pack. Hands other than 0 ignore specific cards in every round.
  if (request.Hand == 0 && request.bSpecific && !featureRound) {
    hand->DealSpecific(request.Card, request.SpecificCard, request.bInstant, false);
  } else {
    hand->Deal(request.Card, request.bInstant);
  }
}

void HeliornDealingSystem::FinishDealing() {
  // A paid deal keeps every hand as it stands; otherwise the copies take hand 0's cards as any split game's.
  if (bRoyalFlushesDealt) return;
  DealingSystem::FinishDealing();
}

void HeliornDealingSystem::BeginDrawing() {
  HeliornBonusBehaviour* feature = HeliornBonusBehaviour::Instance();
  Hand* hand0 = GetHand(0);
  const std::optional<Card>& fifth = hand0 != nullptr ? hand0->GetCard(4) : std::nullopt;
  // The winnings stay up only if hand 0 has a fifth card and it is held; a missing hand or an
  // empty slot counts as not held.
  if (feature != nullptr && !(fifth && fifth->IsHeld())) feature->HideWinnings();
  for (const Engine::Ref<Hand>& ref : Hands) {
    if (auto* hand = dynamic_cast<HeliornHand*>(ref.Get())) {
      // Shuffling comes before the base class begins the draw, so replacement cards come from a
      // new order.
      if (Pack* pack = hand->GetActivePack()) pack->Shuffle();
    }
  }
  selectionPack.reset();
  DealingSystem::BeginDrawing();
}

// ---- stepping the feature card ---------------------------------------------------------------------------------

void HeliornDealingSystem::OnEnableComplete() {
  // The handles are kept because OnDisableComplete needs them to remove exactly these two
  // listeners.
  prev_ = HeliornBonusBehaviour::OnPrevCardPressed().Add([this] { OnPrevCardPressed(); });
  next_ = HeliornBonusBehaviour::OnNextCardPressed().Add([this] { OnNextCardPressed(); });
}

void HeliornDealingSystem::OnDisableComplete() {
  HeliornBonusBehaviour::OnPrevCardPressed().Remove(prev_);
  HeliornBonusBehaviour::OnNextCardPressed().Remove(next_);
  prev_ = next_ = {};
}

void HeliornDealingSystem::OnPrevCardPressed() {
  HeliornBonusBehaviour* feature = HeliornBonusBehaviour::Instance();
  // Stepping is allowed only while the round waits for the draw and the bonus is active; at other
  // times the press makes no sound either.
  if (Manager::GetState() != GameStateType::WaitingForDraw || feature == nullptr || !feature->BonusActive()) return;
  Audio::PlayButtonClick();
  SetHeliorn(-1);
}

void HeliornDealingSystem::OnNextCardPressed() {
  HeliornBonusBehaviour* feature = HeliornBonusBehaviour::Instance();
  if (Manager::GetState() != GameStateType::WaitingForDraw || feature == nullptr || !feature->BonusActive()) return;
  Audio::PlayButtonClick();
  SetHeliorn(1);
}

int HeliornDealingSystem::GetCardIndex(const Pack* pack, const Card& card) {
  if (pack == nullptr) {
    Engine::Log::Error("Pack is null");
    return -1;
  }
  for (size_t i = 0; i < pack->Cards.size(); ++i) {
    if (pack->Cards[i].Matches(card)) return static_cast<int>(i);
  }
  Engine::Log::Info("Index not found for card ", card.ToString());
  return -1;
}

void HeliornDealingSystem::SetHeliorn(int step) {
  Hand* hand0 = GetHand(0);
  if (hand0 == nullptr) return;
  if (!selectionPack) {
    // Built on the first step of a round: 52 cards less hand 0's first four leave 48, still in
    // code order and including the current fifth card.
    selectionPack = HeliornBonusBehaviour::OrderedPack();
    for (int slot = 0; slot < 4; ++slot) {
      if (const std::optional<Card>& card = hand0->GetCard(slot)) selectionPack->RemoveSimilarCard(*card);
    }
  }
  // The card's position is looked up only until a step has stored one. If no match is found the
  // index stays -1, so a step forward lands on 0 and a step back wraps to the last card.
  if (cardIndex == -1) {
    const std::optional<Card>& fifth = hand0->GetCard(4);
    cardIndex = fifth ? GetCardIndex(selectionPack.get(), *fifth) : -1;
  }
  if (HandInterfaceBehaviour* view = hand0->GetInterface()) view->HideHandIndicator();
  const int size = static_cast<int>(selectionPack->Cards.size());
  if (size == 0) return;
  int next = cardIndex + step;
  // Both ends wrap: with 48 cards, forward from 47 goes to 0 and back from 0 goes to 47.
  if (next > size - 1) next = 0;
  if (next < 0) next = size - 1;
  const Card card = selectionPack->Cards[static_cast<size_t>(next)];
  // The same card goes into slot 4 of each hand whose interface is the Heliorn split view; hands
  // with another view or none are passed over.
  for (const Engine::Ref<Hand>& ref : Hands) {
    Hand* hand = ref.Get();
    auto* view = hand != nullptr ? dynamic_cast<HeliornStandardSplitHandInterfaceBehaviour*>(hand->GetInterface()) : nullptr;
    if (view != nullptr) view->SwapCard(4, card);
  }
  cardIndex = next;
}

// ---- sounds and winnings ---------------------------------------------------------------------------------------

void HeliornDealingSystem::PlayWinSound(int, HandResultType result) {
  // Both win sounds depend on the result alone; the hand number is ignored, and without an audio
  // manager nothing plays.
  if (HeliornAudioManagerBehaviour* audio = HeliornAudioManagerBehaviour::Instance()) audio->PlayEvalWinSound(result);
}

void HeliornDealingSystem::PlayDealWinSound(int, HandResultType result) {
  if (HeliornAudioManagerBehaviour* audio = HeliornAudioManagerBehaviour::Instance()) audio->PlayEvalWinSound(result);
}

void HeliornDealingSystem::RoyalFlushDealt(HandResultType result) {
  HeliornBonusBehaviour* feature = HeliornBonusBehaviour::Instance();
  // The backgrounds are hidden before the base class handles the royal, and the indicator returns
  // to the full-bet stage only afterwards.
  if (feature != nullptr && featureRound) feature->ForceHideStaticHeliornBackgrounds();
  DealingSystem::RoyalFlushDealt(result);
  if (feature != nullptr && featureRound) {
    feature->SetStage(1);
    Engine::Log::Info("Change Heliorn Logo");
  }
}

// The roll-up is delayed only when hand 0 has a result and all its cards are held; otherwise it
// starts at once. The amount passed in is not used.
void HeliornDealingSystem::TotalWinnings(float) {
  Hand* hand0 = GetHand(0);
  if (hand0 == nullptr || hand0->GetResult() == HandResultType::Nothing || !hand0->AreAllCardsHeld()) {
    ContinueTotalWinnings();
    return;
  }
  if (HeliornAudioManagerBehaviour* audio = HeliornAudioManagerBehaviour::Instance()) audio->PlayDealtWin();
  StartRoutine(WaitForDealWinAndRollup());
}

// Checks every tenth of a second, so the roll-up can start up to about that long after the sound
// ends.
Engine::Routine HeliornDealingSystem::WaitForDealWinAndRollup() {
  while (Audio::IsDealWinSoundPlaying()) co_await Engine::Seconds(0.1f);
  ContinueTotalWinnings();
}

// The engine's roll-up: the bet hands' wins and the game's own, rolled up, or shown at once after a dealt royal.
void HeliornDealingSystem::ContinueTotalWinnings() { DealingSystem::TotalWinnings(0.0f); }

// ---- not used by the round -------------------------------------------------------------------------------------

void HeliornDealingSystem::SetupJokersInExistingPacks() {
  for (const Engine::Ref<Hand>& ref : Hands) {
    Pack* pack = ref ? ref->GetPack() : nullptr;
    // Packs that already hold the joker are skipped, so a repeated call does not add a second one.
    if (pack == nullptr || pack->ContainsMatchingCard(Card::Value::Joker, Card::Suit::Spades)) continue;
    pack->AddCard(Card(Card::Value::Joker, Card::Suit::Spades));
    pack->Shuffle();
  }
}

void HeliornDealingSystem::_HideAllUnheldCards(int hand) {
  if (Hand* h = GetHand(hand)) h->HideAllUnheldCards();
}

bool HeliornDealingSystem::IsDealtWinSoundPlaying() { return Audio::IsDealWinSoundPlaying(); }

}  // namespace Poker::Heliorn
