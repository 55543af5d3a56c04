/*
 * Runs the bonus round between deal and draw: it features the dealt hand with the highest expected
 * value, moves it to the main place, lets the player swap hands there, then copies the hand in the
 * main place into every hand. The shared state is currentHandIndices, which maps each hand object
 * to the place it occupies, place 0 being the main one. Swaps change only that map and the screen
 * positions; cards stay with their objects until the copy. The first card click or the draw
 * triggers the copy, and hasResetHandPositions tells the draw that it has already happened.
 */
#include "poker/games/crandish/CrandishBonusManager.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/ui/RectTransform.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateController.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/crandish/CrandishAudioManager.h"
#include "poker/games/crandish/CrandishGameStateController.h"
#include "poker/games/crandish/CrandishHand.h"
#include "poker/games/crandish/CrandishPlayScreenInterfaceBehaviour.h"
#include "poker/games/crandish/CrandishSplitHandInterfaceBehaviour.h"
#include "poker/trainer/engine/StoplightBinding.h"

namespace Poker::Crandish {

namespace {

using Manager = GameStateManagerBehaviour;

// Holds the evaluator set through SetExpectedValue. It is shared by all instances, and the
// registered reset empties it, which puts GetEV back on StoplightBinding.
struct State {
  CrandishBonusManager::ExpectedValue ev;
};
// Built on first use, so the state does not depend on the order in which static objects are
// initialised.
State& S() {
  static State state;
  return state;
}
const bool kReset = Engine::Statics::Register([] { S() = {}; });

}  // namespace

// ---- the expected values ---------------------------------------------------------------------------------------

void CrandishBonusManager::SetExpectedValue(ExpectedValue ev) { S().ev = std::move(ev); }

double CrandishBonusManager::GetEV(GameFamily family, const std::array<int, 5>& codes) {
  if (S().ev) return S().ev(family, codes);
  return Common::Stoplight::StoplightBinding::GetEV(family, codes[0], codes[1], codes[2], codes[3], codes[4]);
}

// Ties go to the lower index, which also avoids a needless move when hand 0 is as good as the
// best. For example (1.0, 2.0, 2.0) gives 1, because hand 2 must beat both others strictly, and
// (2.0, 2.0, 1.0) gives 0.
int CrandishBonusManager::ChooseFeatured(double e0, double e1, double e2) {
  if (e2 > e1 && e2 > e0) return 2;
  if (e1 > e0 && e1 >= e2) return 1;
  return 0;
}

// ---- lifecycle -------------------------------------------------------------------------------------------------

CrandishBonusManager* CrandishBonusManager::GetInstance() { return Engine::InstanceSlot<CrandishBonusManager>::Get(); }

void CrandishBonusManager::Awake() { Engine::InstanceSlot<CrandishBonusManager>::Set(this); }

void CrandishBonusManager::OnDestroy() { Engine::InstanceSlot<CrandishBonusManager>::Release(this); }

// Sizes the per-hand lists to match the dealer's hands, so one index reaches the hand, its view,
// its result and its home position. The local positions read here are the homes ResetHandPositions
// restores later, so the hands must still be in their starting places when this runs.
void CrandishBonusManager::Start() {
  hands.clear();
  if (DealingSystem* dealer = DealingSystem::GetInstance()) hands = dealer->Hands;
  handResults.assign(hands.size(), HandResultType::Nothing);
  handPositions.assign(hands.size(), {});
  handInterfaces.assign(hands.size(), {});
  for (size_t i = 0; i < hands.size(); ++i) {
    Hand* hand = hands[i].Get();
    if (hand == nullptr) continue;
    if (auto* rect = hand->gameObject()->GetComponent<Engine::RectTransform>()) (void)rect->anchoredPosition();
    handPositions[i] = hand->gameObject()->transform.localPosition;
    auto* view = dynamic_cast<CrandishSplitHandInterfaceBehaviour*>(hand->GetInterface());
    handInterfaces[i] = view;
    // The starting place comes from the view when there is one, otherwise from the hand's order in
    // the dealer's list.
    currentHandIndices.push_back(view != nullptr ? view->GetHandIndex() : static_cast<int>(i));
  }
  audioManager = CrandishAudioManager::Current();
  if (handTwoButton) handTwoButton->onClick.AddListener([this] { HandTwoButtonClicked(); });
  if (handThreeButton) handThreeButton->onClick.AddListener([this] { HandThreeButtonClicked(); });
  playScreen = CrandishPlayScreenInterfaceBehaviour::GetCrandishInstance();
}

// ---- reads -----------------------------------------------------------------------------------------------------

void CrandishBonusManager::ActivateBonusRound(bool isActive) {
  Engine::Log::Info("Activate Bonus round ", isActive ? "True" : "False");
  bonusRoundActive = isActive;
}

// Maps a hand object to its place, the inverse of HandAtPosition. An index outside the list gives
// -1, which HandAt and ViewAt in turn answer with nullptr.
int CrandishBonusManager::GetCurrentHandPosition(int realIndex) const {
  if (realIndex < 0 || realIndex >= static_cast<int>(currentHandIndices.size())) return -1;
  return currentHandIndices[static_cast<size_t>(realIndex)];
}

Hand* CrandishBonusManager::HandAt(int real) const {
  if (real < 0 || real >= static_cast<int>(hands.size())) return nullptr;
  return hands[static_cast<size_t>(real)].Get();
}

CrandishSplitHandInterfaceBehaviour* CrandishBonusManager::ViewAt(int real) const {
  if (real < 0 || real >= static_cast<int>(handInterfaces.size())) return nullptr;
  return handInterfaces[static_cast<size_t>(real)].Get();
}

bool CrandishBonusManager::HandLive(int real) const {
  const Hand* hand = HandAt(real);
  return hand != nullptr && hand->isActiveAndEnabled();
}

// Finds which hand object now stands at a place. With the map {2, 1, 0}, place 2 holds hand 0. The
// result is -1 when no hand is there.
int CrandishBonusManager::HandAtPosition(int position) const {
  int found = -1;
  for (size_t i = 0; i < currentHandIndices.size(); ++i) {
    if (currentHandIndices[i] == position) found = static_cast<int>(i);
  }
  return found;
}

// Hands the round back to the state controller after an intercepted state. The controller set on
// this object takes precedence over the global one.
void CrandishBonusManager::Continue() {
  GameStateController* controller = gameStateController ? gameStateController.Get() : GameStateController::GetInstance();
  if (controller != nullptr) controller->Continue();
}

// ---- the choice and the move -----------------------------------------------------------------------------------

Engine::Routine CrandishBonusManager::InterceptWaitingForDrawGameState() {
  // Outside the bonus round the state passes straight through, with no choice and no move.
  if (!bonusRoundActive) {
    Continue();
    co_return;
  }
  Engine::Log::Info("Waiting for deal rollup? ", playScreen && playScreen->dealRollingUp ? "True" : "False");
  while (playScreen && playScreen->dealRollingUp) co_await Engine::NextFrame();
  for (size_t i = 0; i < handResults.size(); ++i) {
    CrandishSplitHandInterfaceBehaviour* view = ViewAt(static_cast<int>(i));
    // A hand that is disabled or has no view counts as Nothing, so a result from an earlier deal
    // cannot linger in the list.
    handResults[i] = HandLive(static_cast<int>(i)) && view != nullptr ? view->GetDealResult() : HandResultType::Nothing;
  }
  Engine::Log::Info("Getting Stoplight Cards + Setting Game Mode");
  const Paytable* paytable = Manager::GetActivePaytable();
  const GameFamily family = paytable != nullptr ? paytable->family : GameFamily::F0SF1;
  // A missing hand keeps -1 and so loses to any hand valued at zero or more. Without a paytable
  // all three stay at -1, and the tie rule features hand 0.
  std::array<double, kHands> ev{-1, -1, -1};
  for (int i = 0; i < kHands; ++i) {
    if (Hand* hand = HandAt(i)) ev[static_cast<size_t>(i)] = paytable != nullptr ? GetEV(family, hand->GetStopLightScenario().GetCards()) : -1;
  }
  crandishIndex = ChooseFeatured(ev[0], ev[1], ev[2]);
  Engine::Log::Info("Crandish = ", crandishIndex);
  // Must be set before the routine starts, because SwapHands returns at once while swapping is
  // off.
  canSwapHands = true;
  StartRoutine(SetCrandishToMainPosition());
}

// Features a given hand without comparing expected values, then follows the same move as the
// normal choice.
void CrandishBonusManager::FeatureHand(int index) {
  crandishIndex = index;
  Engine::Log::Info("Crandish = ", crandishIndex);
  canSwapHands = true;
  StartRoutine(SetCrandishToMainPosition());
}

Engine::Routine CrandishBonusManager::SetCrandishToMainPosition() {
  // Hand 0 needs no move, so it is announced and the round continues without the opening wait.
  if (crandishIndex == 0) {
    AnnounceCrandish();
    Continue();
    co_return;
  }
  co_await Engine::Seconds(kFirstMoveWait);
  Engine::Log::Info("---------Set Crandish to main position");
  SwapHands(crandishIndex, true, false);
  // The round is released by a separate timed routine, since SwapHands only starts the movement
  // and returns before the hands arrive.
  StartRoutine(SetWaitingForDrawGameStateWhenRepositioned());
  if (audioManager) audioManager->PlayInitialCrandish();
}

Engine::Routine CrandishBonusManager::SetWaitingForDrawGameStateWhenRepositioned() {
  co_await Engine::Seconds(handSwapTime + kReleaseAfterSwap);
  Continue();
}

void CrandishBonusManager::AnnounceCrandish() {
  for (int i = 0; i < static_cast<int>(handInterfaces.size()); ++i) {
    if (CrandishSplitHandInterfaceBehaviour* view = ViewAt(i); view != nullptr && HandLive(i)) view->SetCrandish(i == crandishIndex);
  }
}

Engine::Routine CrandishBonusManager::WaitAndAnnounceCrandish() {
  co_await Engine::Seconds(handSwapTime);
  // Waiting out the swap time puts the announcement at the end of the move, not at its start.
  AnnounceCrandish();
}

// ---- swaps -----------------------------------------------------------------------------------------------------

void CrandishBonusManager::SwapHands(int swapIndex, bool initialSwap, bool featuredClicked) {
  if (!canSwapHands) return;
  Engine::Log::Info("Is Swapping hands = ", isSwappingHands ? "True" : "False");
  const int p = GetCurrentHandPosition(swapIndex);
  if (p < 0) return;
  // The sound is left out only when the featured hand is clicked while already in the main place.
  // Any other accepted request sounds, even one that moves nothing because the hand is already
  // there.
  if (!(p == 0 && featuredClicked) && audioManager) audioManager->PlayCrandishSwap();
  Engine::Log::Info("Current index for swapIndex = ", p);
  if (p == 0) {
    for (int i = 0; i < kHands; ++i) Engine::Log::Info("CurrentHandIndex for hand ", i, " = ", GetCurrentHandPosition(i));
    return;
  }
  // m is the hand leaving the main place. Both hands are checked before the map is touched, so a
  // failed lookup leaves the places as they were.
  int m = -1;
  for (size_t i = 0; i < currentHandIndices.size() && m < 0; ++i) {
    if (currentHandIndices[i] == 0) m = static_cast<int>(i);
  }
  Hand* moving = HandAt(swapIndex);
  Hand* leaving = HandAt(m);
  if (m < 0 || moving == nullptr || leaving == nullptr) return;
  for (Hand* hand : {moving, leaving}) {
    if (auto* rect = hand->gameObject()->GetComponent<Engine::RectTransform>()) (void)rect->anchoredPosition();
  }
  // Both world positions are read before either tween starts, because each hand's target is the
  // other's starting point.
  const Engine::Vector3 movingAt = moving->gameObject()->position();
  const Engine::Vector3 leavingAt = leaving->gameObject()->position();
  // Exchanges the two places and leaves the third hand alone. From {0, 1, 2}, swapping in hand 2
  // gives p = 2 and m = 0, and the map becomes {2, 1, 0}. The map changes at once, while the hands
  // are still travelling.
  currentHandIndices[static_cast<size_t>(m)] = p;
  currentHandIndices[static_cast<size_t>(swapIndex)] = 0;

  if (initialSwap) {
    StartRoutine(WaitAndAnnounceCrandish());
  } else {
    // Three cases follow: the featured hand returns to the main place, so every view takes its
    // left animator back; the featured hand leaves it, so the incoming view shows its animator and
    // then hides it; or two other hands trade places, and the leaving one gets its left button
    // back.
    if (featuredClicked) {
      for (int i = 0; i < static_cast<int>(handInterfaces.size()); ++i) {
        if (CrandishSplitHandInterfaceBehaviour* view = ViewAt(i)) {
          view->ReparentLeftAnimator();
          view->StartRoutine(view->RevealLeftAnimator(handSwapTime));
        }
      }
    } else if (m == crandishIndex) {
      if (CrandishSplitHandInterfaceBehaviour* view = ViewAt(swapIndex)) view->UnparentLeftAnimator(true);
      StartRoutine(WaitAndHideSwapSign(swapIndex));
    } else {
      if (CrandishSplitHandInterfaceBehaviour* view = ViewAt(swapIndex)) view->UnparentLeftAnimator(false);
      if (CrandishSplitHandInterfaceBehaviour* view = ViewAt(m); view != nullptr && view->leftButton) {
        view->leftButton->gameObject()->SetActive(true);
      }
    }
    StartRoutine(WaitAndFlashSwapSigns());
  }
  Engine::Tweens::Move(moving->gameObject(), leavingAt, handSwapTime);
  Engine::Tweens::Move(leaving->gameObject(), movingAt, handSwapTime);
  StartRoutine(SetSwappingHandsBool());
}

Engine::Routine CrandishBonusManager::WaitAndHideSwapSign(int index) {
  co_await Engine::Seconds(0.1f);
  if (CrandishSplitHandInterfaceBehaviour* view = ViewAt(index)) view->StartRoutine(view->HideLeftAnimator());
}

Engine::Routine CrandishBonusManager::WaitAndFlashSwapSigns() {
  // The extra quarter second makes the signs flash after the hands have settled. The featured hand
  // is passed over.
  co_await Engine::Seconds(handSwapTime + 0.25f);
  for (int i = 0; i < static_cast<int>(handInterfaces.size()); ++i) {
    if (CrandishSplitHandInterfaceBehaviour* view = ViewAt(i); view != nullptr && i != crandishIndex) view->FlashSwapSign();
  }
}

// Blocks further button swaps for the length of the move plus a margin. A swap begun in mid-move
// would read positions between two places and send the hands to the wrong spots.
Engine::Routine CrandishBonusManager::SetSwappingHandsBool() {
  isSwappingHands = true;
  co_await Engine::Seconds(handSwapTime + kSwapBlock);
  isSwappingHands = false;
}

void CrandishBonusManager::ButtonSwap(int position) {
  // Buttons work only in the WaitingForDraw state, with swapping allowed and no move under way.
  if (!canSwapHands || isSwappingHands || Manager::GetState() != GameStateType::WaitingForDraw) return;
  // The buttons stand for places, not hand objects, so the hand now at that place is looked up on
  // each press. After hand 2 has moved to the main place, the third button brings back hand 0.
  const int swapIndex = HandAtPosition(position);
  if (swapIndex < 0) return;
  // SwapHands plays the swap sound; the press adds none of its own, so one press sounds once.
  SwapHands(swapIndex, false, swapIndex == crandishIndex);
}

void CrandishBonusManager::HandTwoButtonClicked() { ButtonSwap(1); }

void CrandishBonusManager::HandThreeButtonClicked() { ButtonSwap(2); }

// ---- the copy --------------------------------------------------------------------------------------------------

void CrandishBonusManager::CardClicked(int cardIndex) {
  // The first card click ends the swapping phase. The copy must come before the click is passed
  // on, because it can replace hand 0's cards, and the click has to land on the cards that remain.
  if (canSwapHands) {
    canSwapHands = false;
    ResetHandPositionsAndCopyCrandishToZero();
  }
  ContinueCardClick(cardIndex);
}

void CrandishBonusManager::ContinueCardClick(int cardIndex) {
  // Clicks go to hand 0 whichever hand was chosen, since after the copy hand 0 holds the chosen
  // cards.
  if (auto* hand0 = dynamic_cast<CrandishHand*>(HandAt(0))) {
    hand0->BaseClick(cardIndex);
  } else if (Hand* plain = HandAt(0)) {
    plain->Click(cardIndex);
  }
}

void CrandishBonusManager::ResetHandPositions() {
  for (int i = 0; i < static_cast<int>(hands.size()); ++i) {
    Hand* hand = HandAt(i);
    if (hand == nullptr) continue;
    // A tween still running would go on moving the hand after its home position is restored, so it
    // is killed first.
    Engine::Tweens::Kill(hand->gameObject());
    hand->gameObject()->transform.localPosition = handPositions[static_cast<size_t>(i)];
  }
}

void CrandishBonusManager::ResetHandPositionsAndCopyCrandishToZero() {
  if (!bonusRoundActive) return;
  canSwapHands = false;
  // The hand copied is the one the player left in the main place, which need not be the featured
  // one.
  const int a = HandAtPosition(0);
  Hand* source = HandAt(a);
  if (source == nullptr) return;
  // The cards are rebuilt by value and suit before anything is replaced, because the source hand
  // is itself cleared and refilled below. Empty slots stay empty and are skipped by fill.
  std::array<std::optional<Card>, 5> copied;
  for (int slot = 0; slot < 5; ++slot) {
    if (const std::optional<Card>& card = source->GetCard(slot)) copied[static_cast<size_t>(slot)] = Card(card->GetValue(), card->GetSuit());
  }
  ResetHandPositions();
  for (const auto& view : handInterfaces) {
    if (view) view->HideHandIndicator();
  }
  const int count = static_cast<int>(hands.size());
  // Winnings and results are read from all hands before any are written, since the loop below
  // moves them between hands and would otherwise overwrite values not yet read.
  std::vector<int> w(static_cast<size_t>(count), 0);
  std::vector<HandResultType> r(static_cast<size_t>(count), HandResultType::Nothing);
  for (int i = 0; i < count; ++i) {
    if (Hand* hand = HandAt(i)) {
      w[static_cast<size_t>(i)] = hand->GetDealWinnings();
      r[static_cast<size_t>(i)] = hand->GetResult();
    }
  }
  for (int i = 0; i < count; ++i) {
    // Each hand's winnings and result go to the object whose home is the place that hand occupied,
    // so the figures stay where the player saw them. With the map {2, 1, 0} and winnings {0, 5,
    // 25}, the objects end up with {25, 5, 0}.
    const int p = GetCurrentHandPosition(i);
    Hand* hand = HandAt(p);
    if (hand == nullptr) continue;
    hand->SetDealWinnings(w[static_cast<size_t>(i)]);
    hand->SetResult(r[static_cast<size_t>(i)]);
    if (CrandishSplitHandInterfaceBehaviour* view = ViewAt(p)) {
      view->SetDealIndicator(w[static_cast<size_t>(i)] > 0, std::to_string(w[static_cast<size_t>(i)]));
    }
  }
  // Only hand 0 receives the cards face up through DealSpecific; the other hands get the same
  // cards through SilentDeal.
  const auto fill = [&copied](Hand& hand, bool shown) {
    for (int slot = 0; slot < 5; ++slot) {
      const std::optional<Card>& card = copied[static_cast<size_t>(slot)];
      if (!card) continue;
      if (shown) {
        hand.DealSpecific(slot, *card, true, true);
      } else {
        hand.SilentDeal(slot, *card, true);
      }
    }
  };
  // When another object held the main place, all hands including hand 0 are cleared and refilled
  // from the copy.
  if (a != 0) {
    for (int j = 0; j < count; ++j) {
      Hand* hand = HandAt(j);
      CrandishSplitHandInterfaceBehaviour* view = ViewAt(j);
      if (hand == nullptr) continue;
      if (view != nullptr) {
        view->ResetIndicators();
        view->ResetLeftAnimator();
      }
      hand->ReplaceAllCardsAndShuffle();
      if (view != nullptr) view->HideCrandishBanners();
      // The banner returns to hand 0 only if the copied hand was the featured one. It comes after
      // HideCrandishBanners, which would otherwise remove it again.
      if (a == crandishIndex && j == 0 && view != nullptr) view->RevealDefaultCrandishBanner();
      fill(*hand, j == 0);
    }
  } else {
    // Hand 0 was already in the main place, so it keeps its cards and only its banners and
    // animator are reset. The other hands are hidden, cleared and refilled.
    if (CrandishSplitHandInterfaceBehaviour* view0 = ViewAt(0)) {
      view0->HideCrandishBanners();
      view0->ResetLeftAnimator();
      if (crandishIndex == 0) view0->RevealDefaultCrandishBanner();
    }
    for (int j = 1; j < count; ++j) {
      Hand* hand = HandAt(j);
      CrandishSplitHandInterfaceBehaviour* view = ViewAt(j);
      if (hand == nullptr) continue;
      if (view != nullptr) {
        view->ResetIndicators();
        view->ResetLeftAnimator();
        view->HideAllCards();
      }
      hand->ReplaceAllCardsAndShuffle();
      if (view != nullptr) view->HideCrandishBanners();
      fill(*hand, false);
    }
  }
  // Every object is home again, so the map returns to {0, 1, 2}. This has to come last, because
  // the steps above still need the old places and the old featured index.
  for (size_t i = 0; i < currentHandIndices.size(); ++i) currentHandIndices[i] = static_cast<int>(i);
  crandishIndex = 0;
  hasResetHandPositions = true;
}

// ---- the draw and the dealt royal ------------------------------------------------------------------------------

void CrandishBonusManager::InterceptDrawingGameState() {
  if (!bonusRoundActive) {
    Continue();
    return;
  }
  // A card click has already made the copy, so the flag is used up and the draw goes on at once.
  // Copying again here would replace the hands after the player has chosen cards.
  if (hasResetHandPositions) {
    hasResetHandPositions = false;
    Continue();
    return;
  }
  StartRoutine(WaitForHandRepositionAndDraw());
}

// Handles a draw with no card clicked first: the copy is made now, followed by a short wait before
// the round goes on. The flag the copy raised is cleared here, so the next round's draw does not
// take its copy as done.
Engine::Routine CrandishBonusManager::WaitForHandRepositionAndDraw() {
  canSwapHands = false;
  ResetHandPositionsAndCopyCrandishToZero();
  co_await Engine::Seconds(kDrawAfterCopy);
  hasResetHandPositions = false;
  Continue();
}

void CrandishBonusManager::HideAllLeftAnimators() {
  for (const auto& view : handInterfaces) {
    if (view) view->HideCrandishBanners();
  }
}

void CrandishBonusManager::ResetBonusFromRFDeal() {
  // Every hand object is back at its own place: the places say so too, or the next round's swaps would start
  // from the dealt royal's move.
  for (size_t i = 0; i < currentHandIndices.size(); ++i) currentHandIndices[i] = static_cast<int>(i);
  crandishIndex = 0;
  canSwapHands = false;
  // Marks the copy as done, so the next drawing state in a bonus round continues without making
  // one.
  hasResetHandPositions = true;
}

}  // namespace Poker::Crandish
