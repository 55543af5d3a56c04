/*
 * Settles how many jokers a round deals, flies covers over them and counts the flips that open
 * them. CheckMagicCards fixes the count and sets the reveal cursor. AnimateMagicCards then starts
 * a routine that lands covers on hand 0 and finishes in OnFinalCardComplete, which covers the
 * other hands and lets the round go on. During the draw RevealMagicCard starts a flip and
 * RevealCardComplete moves the cursor, while a royal on the deal is opened by a routine of its
 * own. Both ways look covers up in animatedCards, so emptying that list means there is nothing
 * left to flip.
 */
#include "poker/games/tirwell/TirwellManager.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/anim/Spline.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Messenger.h"
#include "foundation/startup/GaffChecker.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameState.h"
#include "poker/core/round/RoundServices.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/games/tirwell/TirwellAudioManager.h"
#include "poker/games/tirwell/TirwellCoverCard.h"
#include "poker/games/tirwell/TirwellDealingSystem.h"
#include "poker/games/tirwell/TirwellGameStateController.h"
#include "poker/games/tirwell/TirwellMagicTable.h"
#include "poker/games/tirwell/TirwellMagicWordBounce.h"
#include "shell/frame/GameUIController.h"

namespace Poker::Tirwell {

namespace {
using Common::Core::MessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;

// Corners 0 and 2 lie diagonally opposite, so their mean is the centre wherever the pivot sits.
Engine::Vector2 WorldCentre(Engine::GameObject& object) {
  const auto corners = Engine::RectTransform::On(object).GetWorldCorners();
  return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}
}  // namespace

int& TirwellManager::debugNumberOfMagics() {
  static int count = -1;
  // The comma expression runs the registration once, when the static is first initialised; the
  // callback puts the count back to -1, the value for not forced.
  static const bool registered = (Engine::Statics::Register([] { count = -1; }), true);
  (void)registered;
  return count;
}

TirwellManager* TirwellManager::GetInstance() { return Engine::InstanceSlot<TirwellManager>::Get(); }

void TirwellManager::Awake() { Engine::InstanceSlot<TirwellManager>::Set(this); }

void TirwellManager::OnDestroy() { Engine::InstanceSlot<TirwellManager>::Release(this); }

void TirwellManager::Start() {
  dealingSystem = DealingSystem::GetInstance();
  // A controller set in the scene wins. The cast gives null for a controller of another type,
  // which is why later uses test the reference.
  if (!gameStateController) gameStateController = dynamic_cast<TirwellGameStateController*>(GameStateController::GetInstance());
  ShowSign(betMaxToActivate.Get(), true);
  ShowSign(featureEnabled.Get(), false);
  for (const auto& sign : magicCardDealt) ShowSign(sign.Get(), false);
  HideMagicWords();
}

void TirwellManager::OnEnable() { Listen(true); }

void TirwellManager::OnDisable() { Listen(false); }

// Adding and removing go through the same calls, so a listener put in here is also taken out on
// disable. The play-mode event is removed by handle, hence the stored playModeListener_.
void TirwellManager::Listen(bool add) {
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& paytable) { OnPaytableSet(paytable); }});
  WirePublic<P::BonusBetChanges>(add, {this, [this](const bool& bonus) { OnBonusBetChange(bonus); }});
  WirePublic<P::GameStateBegins>(add, {this, [this](GameState* const& state) {
                                         if (state != nullptr) OnGameStateBegins(state->GetState());
                                       }});
  using Common::Mother::Universal::Game::GameUIController;
  if (add) {
    playModeListener_ = GameUIController::OnPlayModeChanged.Add([this](GameUIController::PlayMode) { OnPlayModeChanged(); });
  } else {
    GameUIController::OnPlayModeChanged.Remove(playModeListener_);
  }
}

// Takes null so that callers can pass scene references that were left unset.
void TirwellManager::ShowSign(Engine::GameObject* sign, bool shown) {
  if (sign != nullptr) sign->SetActive(shown);
}

// ---- the count

int TirwellManager::NumberOfMagicCards() {
  TirwellManager* self = GetInstance();
  // No instance or a negative count reads as 0, so 5 - n never goes past 5, the position after the
  // last card.
  return self != nullptr && self->numberOfMagics > 0 ? self->numberOfMagics : 0;
}

// A count above 0 set here survives CheckMagicCards only where forcing is allowed; 0 leaves the
// choice to the table.
void TirwellManager::SetMagicCards(int n) {
  if (TirwellManager* self = GetInstance()) self->numberOfMagics = n;
  Engine::Log::Warning("Set Magic Cards ", n);
}

void TirwellManager::CheckMagicCards() {
  TirwellManager* self = GetInstance();
  if (self == nullptr) return;
  // A forced count (the test hook's, or one set on the pick screen) only where outcomes may be forced, and never
  // in a tracked round.
  const bool forcing = Common::Core::GaffChecker::CanGaff() && !RoundServices::Get().IsTrackingPlay();
  // The test count beats one from the pick screen. Only -1 means not forced, so a test count of 0
  // forces a round without jokers.
  if (debugNumberOfMagics() != -1 && forcing) {
    self->numberOfMagics = debugNumberOfMagics();
  } else if (self->numberOfMagics == 0 || !forcing) {
    // Reached with a count of 0, meaning none was chosen, or where forcing is not allowed, so that
    // a leftover count is overwritten by the draw. Without a table the round has no jokers.
    self->numberOfMagics = self->magicTable ? self->magicTable->CheckForMagicCard() : 0;
  }
  const int n = NumberOfMagicCards();
  if (n < 1) {
    for (const auto& sign : self->magicCardDealt) self->ShowSign(sign.Get(), false);
    // Follows the bonus flag; SetMagicCardStatus(0) would light the sign even with the bonus bet
    // off.
    self->ShowSign(self->featureEnabled.Get(), self->bonusActive);
  } else {
    self->RevealHandIndex = 0;
    // The cursor starts at the first joker: with n = 2 it is 3, and the hand is finished after
    // position 4.
    self->RevealCardIndex = 5 - n;
    self->SetMagicCardStatus(n);
  }
  Engine::Log::Warning("Number of Magics is", n);
  // Needed with or without jokers, since the state change held by the controller waits for it
  // either way.
  if (self->gameStateController) self->gameStateController->Release();
}

// The ON sign and the bet-max prompt are opposites, so exactly one of the two is asked to show. A
// count sign from the last deal goes off first, as it stands in the ON sign's place.
void TirwellManager::OnBonusBetChange(bool bonus) {
  bonusActive = bonus;
  for (const auto& sign : magicCardDealt) ShowSign(sign.Get(), false);
  ShowSign(featureEnabled.Get(), bonus);
  ShowSign(betMaxToActivate.Get(), !bonus);
}

void TirwellManager::OnGameStateBegins(GameStateType state) {
  if (state == GameStateType::WaitingForDeal) {
    // Clears the last round's count, which CheckMagicCards could otherwise take for a forced one.
    numberOfMagics = debugNumberOfMagics() >= 1 ? debugNumberOfMagics() : 0;
  } else if (state == GameStateType::Dealing) {
    HideMagicWords();
  }
}

void TirwellManager::OnPlayModeChanged() { numberOfMagics = 0; }

void TirwellManager::OnPaytableSet(Paytable* paytable) {
  // The table is looked up on the paytable's own object. A null paytable clears the reference, so
  // odds from an earlier paytable are not used again.
  magicTable = paytable != nullptr ? paytable->gameObject()->GetComponent<TirwellMagicTable>() : nullptr;
}

void TirwellManager::HideMagicWords() {
  for (const auto& word : magicWords) ShowSign(word.Get(), false);
}

void TirwellManager::SetMagicCardStatus(int n) {
  for (const auto& sign : magicCardDealt) ShowSign(sign.Get(), false);
  if (n == 0) {
    // Signs are indexed from one joker up: n = 2 lights entry 1. A count beyond the list leaves
    // the ON sign as it was.
    ShowSign(featureEnabled.Get(), true);
  } else if (n - 1 < static_cast<int>(magicCardDealt.size())) {
    // The count dealt stands in the ON sign's place and says the more.
    ShowSign(featureEnabled.Get(), false);
    ShowSign(magicCardDealt[static_cast<size_t>(n - 1)].Get(), true);
  }
}

void TirwellManager::MagicWordBounce(int cardIndex) {
  TirwellManager* self = GetInstance();
  if (self == nullptr) return;
  // Words run backwards from the last card: position 4 gives entry 0 and position 2 gives entry 2.
  // A position without a word is ignored below.
  const size_t entry = static_cast<size_t>(std::abs(4 - cardIndex));
  if (entry >= self->magicWords.size() || !self->magicWords[entry]) return;
  if (auto* bounce = self->magicWords[entry]->GetComponent<TirwellMagicWordBounce>()) bounce->Bounce();
}

// ---- the covers

Engine::GameObject* TirwellManager::CardButton(int hand, int slot) const {
  // The button is found by name, "Card3" for slot 3. Callers must test for null, which comes back
  // when the dealing system or the hand is absent.
  DealingSystem* dealer = dealingSystem.Get();
  Hand* h = dealer != nullptr ? dealer->GetHand(hand) : nullptr;
  return h != nullptr ? h->gameObject()->Find("Card" + std::to_string(slot)) : nullptr;
}

void TirwellManager::MatchLocalScale(Engine::GameObject& object, Engine::GameObject& rect) {
  Engine::RectTransform& cover = Engine::RectTransform::On(object);
  const Engine::RectTransform& button = Engine::RectTransform::On(rect);
  // Anchors and pivot have to match before size and position are copied, because sizeDelta and
  // anchoredPosition are measured against them.
  cover.anchorMin = button.anchorMin;
  cover.anchorMax = button.anchorMax;
  cover.pivot = button.pivot;
  // The cover's picture is laid at the button's size; it stands a little taller so no card edge shows under it.
  cover.sizeDelta = button.sizeDelta;
  object.transform.localScale = {1, 1.02f, 1};
}

TirwellCoverCard* TirwellManager::NewCover(int hand, int slot) {
  Engine::GameObject* button = CardButton(hand, slot);
  if (button == nullptr || !animatedCardCover) return nullptr;
  // The copy becomes a sibling of the button, so both share one coordinate space and the button's
  // anchored position can be copied straight over.
  Engine::GameObject* object = Engine::Instantiate(*animatedCardCover, button->parent());
  object->SetName("Cover" + std::to_string(slot));
  object->SetActive(true);
  MatchLocalScale(*object, *button);
  Engine::RectTransform::On(*object).SetAnchoredPosition(Engine::RectTransform::On(*button).anchoredPosition());
  auto* cover = object->GetComponent<TirwellCoverCard>();
  if (cover == nullptr) cover = object->AddComponent<TirwellCoverCard>();
  cover->HandIndex = hand;
  cover->CardIndex = slot;
  cover->manager = this;
  // Covers of every hand go into this one list, which is how a jam or a new round removes them
  // together.
  animatedCards.emplace_back(cover);
  return cover;
}

void TirwellManager::AnimateMagicCards() {
  TirwellManager* self = GetInstance();
  if (self == nullptr) return;
  // Old covers must go first: GetCoverCard returns the first match for a hand and slot and would
  // find last round's cover.
  self->DestroyMagicCards();
  TirwellAudioManager::ResetCardCount();
  self->StartRoutine(self->CreateAnimatedCards());
}

void TirwellManager::DestroyMagicCards() {
  for (const auto& cover : animatedCards) {
    if (cover) Engine::Destroy(cover->gameObject());
  }
  // From here GetCoverCard finds nothing, so a later RevealMagicCard unfreezes the draw at once
  // instead of waiting for a flip.
  animatedCards.clear();
}

void TirwellManager::JamMagicReveal() {
  if (TirwellManager* self = GetInstance()) self->DestroyMagicCards();
}

Engine::Routine TirwellManager::CreateAnimatedCards() {
  dealMagicCardSoundPlayed = false;
  // Must be cleared before OnFinalCardComplete can run, or that method returns at its guard and
  // Draw is never enabled.
  animationComplete = false;
  const int n = NumberOfMagicCards();
  Engine::GameObject* start = betMaxToActivate.Get();
  Engine::GameObject* firstButton = CardButton(0, 0);
  if (start == nullptr || firstButton == nullptr) {
    // With no prompt to fly from or no card to fly to, the animation ends at once so that the
    // round still goes on.
    OnFinalCardComplete();
    co_return;
  }
  // The points in hand 0's own units: the prompt's place seen from each card button.
  const Engine::RectTransform& firstRect = Engine::RectTransform::On(*firstButton);
  const auto corners = firstRect.GetWorldCorners();
  // World units per local unit: a button 100 wide that spans 2 world units gives 0.02, and an
  // offset of 3 world units becomes 150 local ones. A width of 0 falls back to 1 to avoid dividing
  // by it.
  const float unit = firstRect.sizeDelta.x > 0 ? (corners[2].x - corners[0].x) / firstRect.sizeDelta.x : 1;
  std::array<Engine::Vector2, 3> starts{};
  // All three paths are prepared whatever the count; p = 0 belongs to card 4, p = 2 to card 2.
  for (int p = 0; p < 3; ++p) {
    Engine::GameObject* button = CardButton(0, 4 - p);
    if (button == nullptr) continue;
    const Engine::Vector2 end = Engine::RectTransform::On(*button).anchoredPosition();
    const Engine::Vector2 offset = WorldCentre(*start) - WorldCentre(*button);
    const Engine::Vector2 startLocal{end.x + offset.x / unit, end.y + offset.y / unit};
    starts[static_cast<size_t>(p)] = startLocal;
    // Only the raised midpoint and the end are stored. From (0, 0) to (200, 100) the midpoint is
    // (100, 130), the rise of 80 added to 50.
    cardPaths[static_cast<size_t>(p)].cardPath = {
        Engine::Vector3{(startLocal.x + end.x) / 2, (startLocal.y + end.y) / 2 + kFlightRise, 0},
        Engine::Vector3{end.x, end.y, 0}};
  }
  for (int i = 0; i < n; ++i) {
    TirwellCoverCard* cover = NewCover(0, 4 - i);
    if (cover == nullptr) continue;
    Engine::GameObject* object = cover->gameObject();
    // Placed before Fly starts, because Fly takes its first point from where the cover stands.
    Engine::RectTransform::On(*object).SetAnchoredPosition(starts[static_cast<size_t>(i)]);
    StartRoutine(Fly(object, cardPaths[static_cast<size_t>(i)], i == n - 1));
    // Waiting out a whole flight makes the covers land one after another, about 1.8 s for three.
    co_await Engine::Seconds(kFlightSeconds);
    TirwellAudioManager::PlayMagicCardLand();
  }
}

// The path comes by value, so the coroutine keeps its own copy across its waits.
Engine::Routine TirwellManager::Fly(Engine::GameObject* cover, pathToHand path, bool last) {
  // A jam can destroy the cover between frames, so the reference is tested after each wait before
  // the cover is touched.
  Engine::Ref<Engine::GameObject> target = cover;
  const Engine::Vector2 from = Engine::RectTransform::On(*cover).anchoredPosition();
  const std::vector<Engine::Vector3> points = {{from.x, from.y, 0}, path.cardPath[0], path.cardPath[1]};
  float elapsed = 0;
  while (elapsed < kFlightSeconds) {
    co_await Engine::NextFrame();
    if (!target) co_return;
    elapsed += Engine::Time::deltaTime();
    // The clamp puts the last step exactly on the end point: at 0.61 s the fraction is 1, not
    // 1.017.
    const Engine::Vector3 at = Engine::Spline::PointOnPath(points, std::min(1.0f, elapsed / kFlightSeconds));
    Engine::RectTransform::On(*target).SetAnchoredPosition({at.x, at.y});
  }
  if (last) OnFinalCardComplete();
}

void TirwellManager::OnFinalCardComplete() {
  // Makes a second call harmless; without it the other hands would get their covers twice.
  if (animationComplete) return;
  TirwellAudioManager::PlayMagicCardLand();
  animationComplete = true;
  const int n = NumberOfMagicCards();
  DealingSystem* dealer = dealingSystem.Get();
  const int hands = dealer != nullptr ? dealer->HandCount() : 0;
  // Hand 0 already has the covers that flew in. With n = 2 each other hand gets covers at slots 3
  // and 4.
  for (int hand = 1; hand < hands; ++hand) {
    for (int slot = 5 - n; slot <= 4; ++slot) NewCover(hand, slot);
  }
  for (int k = 0; k < n && k < static_cast<int>(magicWords.size()); ++k) ShowSign(magicWords[static_cast<size_t>(k)].Get(), true);
  auto* tirwell = dynamic_cast<TirwellDealingSystem*>(dealer);
  if (tirwell != nullptr && tirwell->GetRoyalFlushesDealt()) {
    // The royal path leaves here, so neither the release nor the Draw broadcast below takes place.
    tirwell->HandleMagicRoyalFlush();
    return;
  }
  if (gameStateController) gameStateController->Release();
  // The value 1.0 matters: with jokers out, TirwellPlayInterface::EnableDrawButton lets Draw
  // through for that source alone.
  MessengerMessage<M::EnableDrawButton>::Broadcast(1.0f);
}

// Covers already flipped are still found, so callers have to check revealed() themselves.
TirwellCoverCard* TirwellManager::GetCoverCard(int hand, int card) const {
  for (const auto& cover : animatedCards) {
    if (cover && cover->HandIndex == hand && cover->CardIndex == card) return cover.Get();
  }
  return nullptr;
}

void TirwellManager::RevealMagicCard(int hand, int card) {
  TirwellCoverCard* cover = GetCoverCard(hand, card);
  if (cover == nullptr || cover->revealed()) {
    // No cover to wait for (a jam took them): the draw goes on at once.
    if (auto* dealer = dynamic_cast<TirwellDealingSystem*>(dealingSystem.Get())) dealer->UnFreeze();
    return;
  }
  // Over the face the draw has just put under it.
  cover->gameObject()->SetSiblingIndex(cover->gameObject()->parent()->childCount() - 1);
  cover->Play();
  // One sound serves all the flips of a draw; CreateAnimatedCards rearms the flag.
  if (!dealMagicCardSoundPlayed) {
    TirwellAudioManager::PlayMagicCardDeal();
    dealMagicCardSoundPlayed = true;
  }
}

// The arguments are ignored and the cursor counts instead, so there must be one call per flip, in
// dealing order. With two jokers and three hands the calls stand for 0/3, 0/4, 1/3, 1/4, 2/3 and
// 2/4, and the sixth ends the round's reveals.
void TirwellManager::RevealCardComplete(int, int) {
  auto* dealer = dynamic_cast<TirwellDealingSystem*>(dealingSystem.Get());
  if (dealer == nullptr) return;
  // Comes before the early returns because the draw has to resume after each flip, not just after
  // a hand's last.
  dealer->UnFreeze();
  if (RevealCardIndex != 4) {
    ++RevealCardIndex;
    return;
  }
  if (Hand* hand = dealer->GetHand(RevealHandIndex)) {
    const HandResultType result = hand->GetResult();
    if (result != HandResultType::Nothing) {
      if (HandInterfaceBehaviour* view = hand->GetInterface()) view->ShowHandIndicator();
      dealer->PlayWinSound(RevealHandIndex, result);
    }
  }
  const int hands = dealer->HandCount();
  // The cursor stays on the last hand here; CheckMagicCards sets it again for the next round.
  if (RevealHandIndex + 1 >= hands) {
    if (dealer->GetRoyalFlushesDealt()) {
      dealer->RoyalRevealComplete();
    } else if (gameStateController) {
      gameStateController->Release();
    }
    return;
  }
  ++RevealHandIndex;
  RevealCardIndex = 5 - NumberOfMagicCards();
}

void TirwellManager::StartRoyalReveal() { StartRoutine(RevealAllMagicCardsForRoyal()); }

Engine::Routine TirwellManager::RevealAllMagicCardsForRoyal() {
  TirwellAudioManager::PlayMagicCardDeal();
  DealingSystem* dealer = dealingSystem.Get();
  const int hands = dealer != nullptr ? dealer->HandCount() : 0;
  for (int hand = 0; hand < hands; ++hand) {
    for (int slot = 2; slot <= 4; ++slot) {
      TirwellCoverCard* cover = GetCoverCard(hand, slot);
      // Slots without a cover are passed over, so fixed bounds of 2 to 4 serve any count up to
      // three.
      if (cover == nullptr || cover->revealed()) continue;
      // Awaiting each flip keeps them strictly one at a time.
      co_await DoRoyalFlushReveal(cover);
    }
  }
}

Engine::Routine TirwellManager::DoRoyalFlushReveal(TirwellCoverCard* cover) {
  Engine::Ref<TirwellCoverCard> flipping = cover;
  // Hand and slot are copied now because the cover may be gone after the wait; past that point
  // only the Ref may be used.
  const int hand = cover->HandIndex, slot = cover->CardIndex;
  cover->Play();
  while (flipping && flipping->isPlaying()) co_await Engine::NextFrame();
  // Position 4 flips last in its hand, so only then is the whole royal open and its indicator
  // shown.
  if (slot != 4) co_return;
  DealingSystem* dealer = dealingSystem.Get();
  if (Hand* h = dealer != nullptr ? dealer->GetHand(hand) : nullptr) {
    if (HandInterfaceBehaviour* view = h->GetInterface()) view->ShowHandIndicator();
  }
}

}  // namespace Poker::Tirwell
