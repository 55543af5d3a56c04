/*
 * Holds the current round's split and hands it out to the dealing system and the hands. The bet
 * message sets bonusActive; at the start of a bonus deal SetupSplit clears the last round's cards
 * and then either picks a deal position or waits for the final-card message to choose secret
 * cards. As cards arrive, the hands compare them with that position or with SecretCard and call
 * MakeAtacchedCard. The attachedCard here is one shared slot, so it holds the split made last.
 */
#include "poker/games/viltaro/ViltaroBonus.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "foundation/startup/GaffChecker.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"

namespace Poker::Viltaro {

namespace {
using P = Common::Core::PublicMessengerMessageType;
const char* TrueFalse(bool on) { return on ? "True" : "False"; }
}  // namespace

ViltaroBonus* ViltaroBonus::GetInstance() { return Engine::InstanceSlot<ViltaroBonus>::Get(); }

void ViltaroBonus::Awake() { Engine::InstanceSlot<ViltaroBonus>::Set(this); }

void ViltaroBonus::OnDestroy() { Engine::InstanceSlot<ViltaroBonus>::Release(this); }

void ViltaroBonus::OnDisable() {
  Listen(false);
  // The final-card subscription is made in mid-round and may still be open when the object is
  // disabled.
  ListenForFinalCard(false);
}

void ViltaroBonus::Listen(bool add) {
  WirePublic<P::ViltaroBonusEnabled>(add, {this, [this](const bool& on) { ActivateBonus(on); }});
}

void ViltaroBonus::ListenForFinalCard(bool add) {
  // Makes repeated calls harmless: two setups without a final card between them subscribe once,
  // and OnDisable can unsubscribe at any time.
  if (add == listeningForFinalCard_) return;
  listeningForFinalCard_ = add;
  WirePublic<P::FinalCardDealt>(add, {this, [this](const bool& b) { SetSplitOnDrawCardsDeckIndex(b); }});
}

bool ViltaroBonus::MayForce() {
  return Common::Core::GaffChecker::CanGaff() && !RoundServices::Get().IsTrackingPlay();
}

void ViltaroBonus::ActivateBonus(bool betMaxed) {
  bonusActive = betMaxed;
  Engine::Log::Info("Bonus State: ", TrueFalse(betMaxed));
  if (bannerBonusActive) bannerBonusActive->gameObject()->SetActive(betMaxed);
  if (bannerBonusInactive) bannerBonusInactive->gameObject()->SetActive(!betMaxed);
  if (betMaxed) Common::Core::Audio::AudioManagerBehaviour::PlayBetMaxSound();
}

// ---- the round's split -----------------------------------------------------------------------------------------

bool ViltaroBonus::SetupSplit() {
  Engine::Log::Info("Setting up the split");
  attachedCard.reset();
  splitOnDrawCardsDeckIndex.clear();
  // These defaults send a paytable without data to the draw: r can only be 0, and 0 <= -1 is
  // false.
  int onDealMax = -1, rangeMax = 0;
  const Paytable* paytable = GameStateManagerBehaviour::GetActivePaytable();
  const ViltaroPaytableData* data =
      paytable != nullptr ? paytable->gameObject()->GetComponent<ViltaroPaytableData>() : nullptr;
  if (data != nullptr) {
    onDealMax = data->splitOnDealMax;
    rangeMax = data->splitRangeMax;
  } else {
    Engine::Log::Error("ViltaroBonus: the active paytable has no ViltaroPaytableData; the round splits on the draw");
  }
  // Drawn in every case, so a forced round leaves the generator where an unforced one would.
  const int r = Engine::Random::Range(0, rangeMax + 1);
  // Kept for the whole round, because the position and the offset are chosen after forceViltaro
  // has been cleared.
  forcedThisRound_ = forceViltaro && MayForce();
  if (forceViltaro && !forcedThisRound_) Engine::Log::Warning("ViltaroBonus: a forced split is refused outside test play");
  // The force is spent here whether it was used or refused.
  forceViltaro = false;
  // With splitOnDealMax 2 and splitRangeMax 9, r is one of ten values and 0, 1 and 2 split on the
  // deal, so 3 rounds in 10.
  if (r <= onDealMax || forcedThisRound_) {
    splitOnDeal = true;
    SetSplitOnDealCardHandIndex();
  } else {
    splitOnDeal = false;
    // Secret cards can't be chosen yet, since hand 0's dealt cards must first be known to be left
    // out.
    ListenForFinalCard(true);
  }
  Engine::Log::Info("Split On Deal = ", TrueFalse(splitOnDeal));
  return splitOnDeal;
}

void ViltaroBonus::SetSplitOnDealCardHandIndex() {
  // SetViltaroGaff stores the index as given, so it is brought into range here: 7 becomes 4.
  splitOnDealCardHandIndex = forcedThisRound_ ? std::clamp(forceViltaroIndex, 0, kHandCards - 1)
                                              : Engine::Random::Range(0, kHandCards);
}

void ViltaroBonus::SetSplitOnDrawCardsDeckIndex(bool) {
  // Works once per setup; the next round that splits on the draw subscribes again.
  ListenForFinalCard(false);
  const DealingSystem* dealer = DealingSystem::GetInstance();
  const size_t hands = dealer != nullptr ? dealer->Hands.size() : 0;
  // One entry for each hand, so the hand number is the index; a hand skipped below keeps an empty
  // entry and can't split.
  splitOnDrawCardsDeckIndex.assign(hands, std::nullopt);
  const Hand* hand0 = hands > 0 ? dealer->Hands[0].Get() : nullptr;
  for (size_t i = 1; i < hands; ++i) {
    const Hand* hand = dealer->Hands[i].Get();
    if (hand == nullptr || hand->GetPack() == nullptr) continue;
    // Cards are removed from a copy, because the hand still draws from its real pack.
    Pack copy = GetPackCopy(*hand->GetPack());
    if (hand0 != nullptr) {
      for (const std::optional<Card>& dealt : hand0->Cards) {
        if (dealt) copy.RemoveCard(*dealt);
      }
    }
    if (copy.Cards.empty()) continue;
    // A full pack of 52 less hand 0's five leaves 47 cards, so the index runs from 0 to 46.
    splitOnDrawCardsDeckIndex[i] = copy.Cards[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(copy.Cards.size())))];
  }
}

std::optional<Card> ViltaroBonus::SecretCard(int hand) const {
  if (splitOnDeal || hand <= 0 || hand >= static_cast<int>(splitOnDrawCardsDeckIndex.size())) return std::nullopt;
  return splitOnDrawCardsDeckIndex[static_cast<size_t>(hand)];
}

Pack ViltaroBonus::GetPackCopy(const Pack& pack) {
  Pack copy;
  copy.Cards.reserve(pack.Cards.size());
  // Built from value and suit alone, so other state, such as being held, is not carried over.
  for (const Card& card : pack.Cards) copy.Cards.emplace_back(card.GetValue(), card.GetSuit());
  return copy;
}

// ---- the attached card -----------------------------------------------------------------------------------------

Card::Value ViltaroBonus::OffsetValue(Card::Value value, int offset) {
  // An Ace (0) with offset -1 gives -1 and becomes 12, the King; a King with +1 gives 13 and
  // becomes 0. Only one step past either end wraps correctly, hence the -1..1 limit on offsets.
  int v = static_cast<int>(value) + offset;
  if (v < 0) v = 12;
  if (v >= 13) v = 0;
  return static_cast<Card::Value>(v);
}

void ViltaroBonus::MakeAtacchedCard(const Card& splittingCard) {
  // The upper bound is exclusive, so the draw gives -1, 0 or 1.
  const int offset = forcedThisRound_ && splitOnDeal ? forceViltaroOffset : Engine::Random::Range(-1, 2);
  attachedCard = Card(OffsetValue(splittingCard.GetValue(), offset), splittingCard.GetSuit());
}

Card ViltaroBonus::GetAtacchedCard(const Card& splittingCard, bool bDraw) {
  // On the deal the first card made is returned again; a draw makes a new one each time and
  // replaces the shared card.
  if (attachedCard && !bDraw) return *attachedCard;
  MakeAtacchedCard(splittingCard);
  return *attachedCard;
}

void ViltaroBonus::SetViltaroGaff(bool useViltaro, int viltaroOffset, int viltaroIndex) {
  // A refused request leaves the earlier setting unchanged, while switching the force off is
  // accepted at any time. SetupSplit tests the permission again when the force is used.
  if (useViltaro && !Common::Core::GaffChecker::CanGaff()) {
    Engine::Log::Warning("ViltaroBonus: a forced split is refused outside test play");
    return;
  }
  forceViltaro = useViltaro;
  if (!useViltaro) return;
  forceViltaroOffset = std::clamp(viltaroOffset, -1, 1);
  forceViltaroIndex = viltaroIndex;
}

}  // namespace Poker::Viltaro
