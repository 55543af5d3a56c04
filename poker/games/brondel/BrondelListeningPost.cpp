/*
 * Turns bet, evaluation and state messages into card backs, badges, indicators and sound. OnEnable
 * builds lists indexed by hand number, and the handlers check the hand against numberOfHands
 * before using them. A side bet marks its hand in BrondelHandStatus, and a side report takes
 * effect only on a marked hand. The state controller shares in this: it reads the time stamped
 * here to delay the collect, and it calls back to mute the voice.
 */
#include "poker/games/brondel/BrondelListeningPost.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/games/brondel/BrondelGameStateController.h"

namespace Poker::Brondel {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
// Sets only the starting size of the badge list: three hands give 9 slots, and placeCardBadge
// grows the list if it needs more.
constexpr int kBadgesPerHand = 3;

Engine::Image* ImageOf(Engine::GameObject* object) {
  return object != nullptr ? object->GetComponent<Engine::Image>() : nullptr;
}
}  // namespace

// For a back 100 wide and 140 high centred at y 0, a share of 0.6 and a template 50 high, the
// badge measures 60 by 30 and sits at y -35; a scale of 1.4 then draws it at 84 by 42. A missing
// back leaves backRect null, so the one check also covers the later uses of back.
Engine::GameObject* PlaceBadgeOnCard(Engine::GameObject* prefab, Engine::GameObject* hand, Engine::GameObject* back,
                                     float scale, float sizeShare) {
  auto* backRect = back != nullptr ? back->GetComponent<Engine::RectTransform>() : nullptr;
  if (prefab == nullptr || hand == nullptr || backRect == nullptr) return nullptr;
  Engine::GameObject* badge = Engine::Instantiate(*prefab, hand);
  badge->SetActive(true);
  badge->SetSiblingIndex(back->GetSiblingIndex() + 2);
  badge->transform.localScale = {scale, scale, 1};
  if (auto* rect = badge->GetComponent<Engine::RectTransform>()) {
    rect->sizeDelta = {backRect->sizeDelta.x * sizeShare, rect->sizeDelta.y * sizeShare};
    const Engine::Vector2 at = backRect->anchoredPosition();
    rect->SetAnchoredPosition({at.x, at.y - backRect->sizeDelta.y * 0.25f});
  }
  return badge;
}

// A controller set beforehand is kept. It may also stay null, so each use tests it.
void BrondelListeningPost::Awake() {
  if (!controller) controller = Engine::GameObject::FindObjectOfType<BrondelGameStateController>();
}

// Enable and disable share this list, so a message added here is also removed. HideWinnings clears
// badges and indicators, HideWinIndicators the indicators alone; both act on all hands, whatever
// number they carry.
void BrondelListeningPost::Listen(bool add) {
  WirePublic<P::PerHandBetSet>(add, {this, [this](const BetInfo& info) { OnBetSet(info); }});
  WirePublic<P::BrondelEvaluationComplete>(add, {this, [this](const BrondelInfo& info) { checkForBrondel(info); }});
  WirePublic<P::GameStateBegins>(add, {this, [this](GameState* const& state) { GameStateCheck(state); }});
  WirePublic<P::HideWinIndicators>(add, {this, [this](const int& i) { HideIndicators(i); }});
  Wire<M::HideWinnings>(add, {this, [this](const int& i) { hideCardBadges(i); }});
}

void BrondelListeningPost::OnEnable() {
  Listen(true);
  DealingSystem* dealer = dealingSystemObject ? dealingSystemObject->GetComponent<DealingSystem>() : DealingSystem::GetInstance();
  // Without a dealer the list is empty and numberOfHands is 0, so the handlers' range checks turn
  // every hand away.
  Hands = dealer != nullptr ? dealer->Hands : std::vector<Engine::Ref<Hand>>{};
  numberOfHands = static_cast<int>(Hands.size());
  BrondelHandStatus.assign(numberOfHands, false);
  BrondelCardBacks.assign(numberOfHands, {});
  BrondelWinIndicators.assign(numberOfHands, {});
  BrondelCardBadges.assign(static_cast<size_t>(numberOfHands) * kBadgesPerHand, {});
  BrondelCardBadgeCounter = 0;
  // The table's card backs are each hand view's five card buttons; its indicator the result banner.
  for (int h = 0; h < numberOfHands; ++h) {
    HandInterfaceBehaviour* view = Hands[h] ? Hands[h]->GetInterface() : nullptr;
    if (view == nullptr) continue;
    for (const Engine::Ref<Engine::Button>& card : view->cardButtons) {
      // A missing button still gets an empty entry, which keeps each list position equal to the
      // card's position; placeCardBadge relies on that.
      BrondelCardBacks[h].emplace_back(card ? card->gameObject() : nullptr);
    }
    if (view->handIndicatorObject) BrondelWinIndicators[h] = view->handIndicatorObject->gameObject();
  }
  if (numberOfHands > 0) {
    // The first hand's first card back and its indicator supply the normal sprites that are later
    // put back on every hand. A back whose image is disabled is not read, and oldBack then keeps
    // its value.
    if (!BrondelCardBacks[0].empty()) {
      if (Engine::Image* back = ImageOf(BrondelCardBacks[0][0].Get()); back != nullptr && back->enabled()) oldBack = back->sprite;
    }
    if (Engine::Image* indicator = ImageOf(BrondelWinIndicators[0].Get())) oldWinIndicator = indicator->sprite;
  }
}

void BrondelListeningPost::OnDisable() { Listen(false); }

// Only a bet of exactly 6 turns the side look on; a bet of 5, for example, restores the normal
// backs and clears the hand's mark.
void BrondelListeningPost::OnBetSet(const BetInfo& info) {
  if (info.iBet == kSideBet) {
    showBrondelCardBacks(info.iHand);
  } else {
    hideBrondelCardBacks(info.iHand);
  }
}

void BrondelListeningPost::SetBacks(int hand, const Engine::Sprite& sprite) {
  if (hand < 0 || hand >= numberOfHands) return;
  for (const Engine::Ref<Engine::GameObject>& back : BrondelCardBacks[hand]) {
    if (Engine::Image* image = ImageOf(back.Get())) image->sprite = sprite;
  }
}

void BrondelListeningPost::showBrondelCardBacks(int hand) {
  if (hand < 0 || hand >= numberOfHands) return;
  SetBacks(hand, brondelBack);
  BrondelHandStatus[hand] = true;
}

void BrondelListeningPost::hideBrondelCardBacks(int hand) {
  if (hand < 0 || hand >= numberOfHands) return;
  SetBacks(hand, oldBack);
  BrondelHandStatus[hand] = false;
}

// A new deal lifts the mute and sets the stamp to 0, which the controller reads as no side result.
// The draw removes the badges of the dealt cards, since those cards may be replaced.
void BrondelListeningPost::GameStateCheck(GameState* state) {
  if (state == nullptr) return;
  if (state->GetState() == GameStateType::Dealing) {
    BrondelManSilent = false;
    if (controller) controller->brondelSoundTime = 0;
  } else if (state->GetState() == GameStateType::Drawing) {
    hideCardBadges();
  }
}

void BrondelListeningPost::SetIndicator(int hand, const Engine::Sprite& sprite) {
  if (hand < 0 || hand >= numberOfHands) return;
  if (Engine::Image* image = ImageOf(BrondelWinIndicators[hand].Get())) image->sprite = sprite;
}

void BrondelListeningPost::checkForBrondel(const BrondelInfo& info) {
  const int hand = info.iHandIndex;
  if (hand < 0 || hand >= numberOfHands) return;
  // The report counts cards from 0 and placeCardBadge from 1, so card 0 is passed as 1 and ends at
  // list index 0 again.
  if (info.IsBrondel && BrondelHandStatus[hand]) {
    placeCardBadge(hand, info.BrondelCard1 + 1, info.BrondelCard2 + 1);
    SetIndicator(hand, brondelWinIndicator);
    // The time is stamped even when the voice is muted; the controller's all-held flag is what
    // skips the wait in that case.
    if (controller) controller->brondelSoundTime = Engine::Time::time();
  } else {
    // Any other result puts the normal sprite back, so a side indicator does not carry over to it.
    SetIndicator(hand, oldWinIndicator);
  }
}

void BrondelListeningPost::placeCardBadge(int hand, int c1, int c2) {
  if (hand < 0 || hand >= numberOfHands) return;
  // The mute stops only the sound. It is tested once per call, so one result plays the clip once
  // for its two badges.
  if (!BrondelManSilent) {
    if (BrondelAudioSource && Brondelclip) BrondelAudioSource->PlayOneShot(Brondelclip);
    Engine::Log::Warning("Playing Brondel Sound ", NameOf(GameStateManagerBehaviour::GetState()));
  }
  for (int c : {c1, c2}) {
    if (c < 1 || c > static_cast<int>(BrondelCardBacks[hand].size())) continue;
    Engine::GameObject* badge = PlaceBadgeOnCard(BrondelCardBadgePrefab.Get(), Hands[hand] ? Hands[hand]->gameObject() : nullptr,
                                                 BrondelCardBacks[hand][c - 1].Get(), 1.4f, 0.6f);
    if (badge == nullptr) continue;
    // The counter moves on only after a badge was really made, so skipped cards leave no gaps. It
    // runs across all hands, not per hand.
    const size_t slot = static_cast<size_t>(BrondelCardBadgeCounter);
    if (slot >= BrondelCardBadges.size()) BrondelCardBadges.resize(slot + 1);
    BrondelCardBadges[slot] = badge;
    ++BrondelCardBadgeCounter;
  }
}

// Destroys the badges of every hand and empties their slots, then sets the counter to 0 so that
// the next badge starts at the first slot. The indicators are hidden along with them.
void BrondelListeningPost::hideCardBadges(int) {
  for (Engine::Ref<Engine::GameObject>& badge : BrondelCardBadges) {
    if (Engine::GameObject* object = badge.Get()) Engine::Destroy(object);
    badge = nullptr;
  }
  HideIndicators();
  BrondelCardBadgeCounter = 0;
}

// Only deactivates the objects; the sprite stays as it was until the next evaluation sets it.
void BrondelListeningPost::HideIndicators(int) {
  for (const Engine::Ref<Engine::GameObject>& indicator : BrondelWinIndicators) {
    if (Engine::GameObject* object = indicator.Get()) object->SetActive(false);
  }
}

}  // namespace Poker::Brondel
