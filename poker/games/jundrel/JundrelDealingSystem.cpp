/*
 * Runs the bonus hands beside the base hands: it sets them up from an award, mirrors hand 0's
 * cards and holds onto them, draws them after the base hands and adds their pay to the game's
 * winnings. SetBonusRound prepares the hands, DrawsOnAfterLastHand starts their draw, and
 * UpdateBonusHandDraw then takes one step at a time until winnings are collected. The instant
 * paths finish the same work through FinishRemainingBonusCards. NextHand and NextCard are shared
 * with the base draw; while isCurrentlyDrawingToBonusHands is set they count bonus hands, so flag
 * and counters must change together.
 */
#include "poker/games/jundrel/JundrelDealingSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/games/jundrel/JundrelAudioManager.h"
#include "poker/games/jundrel/JundrelBonusListener.h"
#include "poker/games/jundrel/JundrelHands.h"
#include "poker/games/jundrel/JundrelPlayScreen.h"

namespace Poker::Jundrel {

namespace {

using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

constexpr float kHeldSlotStep = 0.1f;

JundrelBonusListener* Listener() { return JundrelBonusListener::GetInstance(); }

// True once an award is given; a complete bet alone is not enough. No listener counts as no bonus.
bool BonusActive() {
  JundrelBonusListener* listener = Listener();
  return listener != nullptr && listener->isBonusActive;
}

}  // namespace

JundrelDealingSystem* JundrelDealingSystem::GetInstance() {
  return dynamic_cast<JundrelDealingSystem*>(DealingSystem::GetInstance());
}

JundrelPlayScreen* JundrelDealingSystem::Screen() {
  if (!playScreen) playScreen = JundrelPlayScreen::GetInstance();
  return playScreen.Get();
}

// Null for an index out of range, a view that is gone or a view without a hand; the loops over
// bonus hands rely on this to skip such entries.
JundrelBonusHand* JundrelDealingSystem::BonusHand(int i) const {
  if (i < 0 || i >= BonusHandCount()) return nullptr;
  JundrelBonusHandInterface* view = bonusHandInterfaces[static_cast<size_t>(i)].Get();
  return view != nullptr ? view->BonusHand() : nullptr;
}

void JundrelDealingSystem::OnStart() {
  DealingSystem::OnStart();
  playScreen = JundrelPlayScreen::GetInstance();
}

// ---- the award -------------------------------------------------------------------------------------------------

void JundrelDealingSystem::SetBonusRound(int hands, const std::vector<int>& multipliers) {
  // Hands of an earlier award return their cards and hide their badges while the list still knows
  // them; clearing it first would lose them.
  if (!bonusHandInterfaces.empty()) {
    Engine::Log::Info("Remove old Bonus Interfaces");
    DisableBonusHands();
  }
  // Also switches off views in the container that the old list did not hold.
  DisableAllBonusHands();
  bonusHandInterfaces.clear();
  if (JundrelBonusHandContainer* container = JundrelBonusHandContainer::GetInstance()) {
    for (JundrelBonusHandInterface* view : container->GetBonusHandsList(hands)) bonusHandInterfaces.emplace_back(view);
  }
  // Must follow DisableBonusHands, which sets this count back to 0.
  bonusHandsToDrawTo = hands;
  Engine::Log::Info("Enable Bonus Hands: ", hands, " num: ", bonusHandInterfaces.size());
  // Enabling comes before the silent deal, because it gives every hand a full, shuffled pack to
  // deal from.
  EnableBonusHands();
  SilentDealToBonusHands();
  if (JundrelPlayScreen* screen = Screen()) {
    if (!bRoyalFlushesDealt) screen->ActivateLookUpBanner();
    screen->ActivateBonusAnimations();
  }
  for (size_t i = 0; i < multipliers.size(); ++i) {
    if (JundrelBonusHand* hand = BonusHand(static_cast<int>(i))) hand->SetHandMultiplier(multipliers[i]);
  }
  // Comes after the loop above, so that the badges have the new multipliers to show.
  VisualiseBonusHandMultipliers();
}

void JundrelDealingSystem::DisableBonusHands() {
  shouldDrawToBonusHands = false;
  bonusHandsToDrawTo = 0;
  Engine::Log::Info("Disable Bonus Hands");
  for (const auto& ref : bonusHandInterfaces) {
    JundrelBonusHandInterface* view = ref.Get();
    if (view == nullptr) continue;
    // A hand that was not used yet has no pack, and there is nothing to put back.
    if (JundrelBonusHand* hand = view->BonusHand(); hand != nullptr && hand->GetPack() != nullptr) {
      hand->ReplaceAllCardsAndShuffle();
    }
    view->HideMultiplier();
    view->HideHandIndicator();
    view->SetActive(false);
  }
  bonusHandInterfaces.clear();
}

void JundrelDealingSystem::DisableAllBonusHands() {
  if (JundrelBonusHandContainer* container = JundrelBonusHandContainer::GetInstance()) {
    for (JundrelBonusHandInterface* view : container->GetAllBonusHands()) view->SetActive(false);
  }
}

void JundrelDealingSystem::EnableBonusHands() {
  shouldDrawToBonusHands = true;
  for (int i = 0; i < BonusHandCount(); ++i) {
    Engine::Log::Info("Enable Bonus Hand Inteface ", i);
    JundrelBonusHandInterface* view = bonusHandInterfaces[static_cast<size_t>(i)].Get();
    JundrelBonusHand* hand = view->BonusHand();
    if (hand != nullptr) {
      // A pack from an earlier round is used again; a new one is made the first time.
      if (hand->GetPack() != nullptr) {
        hand->ReplaceAllCardsAndShuffle();
      } else {
        hand->SetPack(CreatePack());  // SetPack shuffles it
      }
      // Pay left from an earlier round would otherwise be counted by GetBonusWinnings.
      hand->SetWinnings(0);
      hand->SetResult(HandResultType::Nothing);
    }
    view->SetActive(true);
  }
}

// Starts each bonus hand with the five cards dealt to hand 0. Empty slots are skipped, and without
// hand 0 nothing is dealt.
void JundrelDealingSystem::SilentDealToBonusHands() {
  Hand* hand0 = GetHand(0);
  if (hand0 == nullptr) return;
  for (int i = 0; i < BonusHandCount(); ++i) {
    JundrelBonusHand* hand = BonusHand(i);
    if (hand == nullptr) continue;
    for (int slot = 0; slot < 5; ++slot) {
      if (const std::optional<Card>& card = hand0->GetCard(slot)) hand->SilentDeal(slot, *card, true, false);
    }
  }
}

void JundrelDealingSystem::VisualiseBonusHandMultipliers() {
  for (const auto& view : bonusHandInterfaces) {
    if (view) view->VisualiseMultiplier();
  }
}

// ---- holds -----------------------------------------------------------------------------------------------------

void JundrelDealingSystem::ShowOtherHands(int slot, const Card& card) {
  DealingSystem::ShowOtherHands(slot, card);
  // Holds are mirrored while the player chooses them, and only with an award. In other states the
  // bonus hands' cards are left to the deal and draw code.
  if (!BonusActive() || Manager::GetState() != GameStateType::WaitingForDraw) return;
  for (int i = 0; i < BonusHandCount(); ++i) {
    if (JundrelBonusHand* hand = BonusHand(i)) hand->ShowCard(slot);
  }
}

void JundrelDealingSystem::HideOtherHands(int slot) {
  DealingSystem::HideOtherHands(slot);
  if (!BonusActive() || Manager::GetState() != GameStateType::WaitingForDraw) return;
  for (int i = 0; i < BonusHandCount(); ++i) {
    if (JundrelBonusHand* hand = BonusHand(i)) hand->HideCard(slot);
  }
}

bool JundrelDealingSystem::Hand0Holds(int slot) const {
  Hand* hand0 = GetHand(0);
  // A missing hand, a slot outside 0 to 4 and an empty slot all count as not held.
  if (hand0 == nullptr || slot < 0 || slot > 4) return false;
  const std::optional<Card>& card = hand0->GetCard(slot);
  return card && card->IsHeld();
}

int JundrelDealingSystem::NextUnheldSlot(int from) const {
  // Gives 5 when no unheld slot is left, which callers read as the end of the hand. With slots 0,
  // 1 and 3 held, a search from 0 gives 2 and one from 3 gives 4.
  int slot = from;
  while (slot <= 4 && Hand0Holds(slot)) ++slot;
  return slot;
}

// ---- the round -------------------------------------------------------------------------------------------------

void JundrelDealingSystem::BeginDealing() {
  // Last round's bonus pay is cleared before the new deal starts, so it cannot enter this round's
  // winnings.
  for (int i = 0; i < BonusHandCount(); ++i) {
    if (JundrelBonusHand* hand = BonusHand(i)) {
      hand->SetWinnings(0);
      hand->SetResult(HandResultType::Nothing);
    }
  }
  drawJammed = false;
  isCurrentlyDrawingToBonusHands = false;
  DealingSystem::BeginDealing();
}

bool JundrelDealingSystem::ShouldDraw(int hand, int slot) {
  // The meaning of hand changes with the flag: a base hand when it is unset, a bonus hand when it
  // is set.
  if (!isCurrentlyDrawingToBonusHands) return DealingSystem::ShouldDraw(hand, slot);
  if (slot > 4) return false;
  JundrelBonusHand* bonus = BonusHand(hand);
  if (bonus == nullptr) return false;
  const std::optional<Card>& card = bonus->GetCard(slot);
  // An empty slot needs a card too, so it counts as one to draw.
  return !card || !card->IsHeld();
}

void JundrelDealingSystem::AnnounceNextDrawnCard(const DealCardRequest& request) {
  if (!isCurrentlyDrawingToBonusHands) {
    DealingSystem::AnnounceNextDrawnCard(request);
    return;
  }
  if (!ShouldDraw(request.Hand, request.Card)) SkipNextDrawnCard();
}

void JundrelDealingSystem::UpdateDraw() {
  if (HoldsDraw()) return;
  if (!isCurrentlyDrawingToBonusHands) {
    StepDraw();
    return;
  }
  AccumulatedTime += Engine::Time::deltaTime();
  // Nothing is drawn to a held slot, so it need not take a card's time. With 0.2 s per card the
  // clock is put to 0.3 and passes the test below in this same frame, as long as the refreshed
  // time per card is still 0.2.
  if (!ShouldDraw(NextHand, NextCard)) AccumulatedTime = TimePerCard + kHeldSlotStep;
  TimePerCard = GetTimePerCard();
  if (!(AccumulatedTime > TimePerCard)) return;
  UpdateBonusHandDraw();
}

bool JundrelDealingSystem::DrawsOnAfterLastHand() {
  if (!shouldDrawToBonusHands) return false;
  // Reached when the base hands are done. Starting the bonus draw here and answering true keeps
  // the draw going instead of ending it.
  BeginBonusDraw();
  return true;
}

void JundrelDealingSystem::BeginBonusDraw() {
  isCurrentlyDrawingToBonusHands = true;
  NextHand = 0;
  // If hand 0 holds all five cards this is already 5, and the first step goes straight to
  // evaluating the hand.
  NextCard = NextUnheldSlot(0);
  AccumulatedTime = 0;
  // Has to run before the first bonus card is drawn, so that hand 0's new cards are already out of
  // the bonus packs.
  DrawToBonusHands();
  if (JundrelPlayScreen* screen = Screen()) screen->SlideBonusScreen(true, false);
}

// Needs hand 0's finished draw. Held slots are left out, because the bonus hands have had those
// cards since SilentDealToBonusHands.
void JundrelDealingSystem::DrawToBonusHands() {
  Hand* hand0 = GetHand(0);
  if (hand0 == nullptr) return;
  for (int i = 0; i < BonusHandCount(); ++i) {
    JundrelBonusHand* hand = BonusHand(i);
    if (hand == nullptr) continue;
    for (int slot = 0; slot < 5; ++slot) {
      const std::optional<Card>& drawn = hand0->GetCard(slot);
      // Hand 0's new card leaves this pack, and the dealt card goes back under it: the draw that follows takes
      // neither.
      if (drawn && !drawn->IsHeld()) hand->SilentDeal(slot, *drawn, true, false);
    }
  }
}

void JundrelDealingSystem::UpdateBonusHandDraw() {
  JundrelPlayScreen* screen = Screen();
  // The clock is not reset here, so the step is tried again in the next frame until the screen is
  // in view. Without a play screen the draw goes on unseen.
  if (screen != nullptr && !screen->IsBonusScreenRevealed()) return;
  NextCard = NextUnheldSlot(NextCard);
  // One call either draws one card or evaluates one hand. With slots 0, 1 and 3 held, the first
  // call draws slot 2, the second slot 4, and the third evaluates the hand and moves on.
  if (NextCard <= 4) {
    OnBonusDrawCard(DealCardRequest(NextHand, NextCard));
    ++NextCard;
  } else {
    // Sent before NextHand moves on and while the drawing flag is set, so the index is the
    // finished hand's and bet questions are answered with hand 0's bet.
    MessengerMessage<M::EvaluateDealtHands>::Broadcast(NextHand);
    ++NextHand;
    if (NextHand < bonusHandsToDrawTo) {
      NextCard = 0;
      PublicMessengerMessage<P::HandWillBeEvaluated>::Broadcast(NextHand);
    } else {
      PublicMessengerMessage<P::FinalCardDrawn>::Broadcast(true);
      // Cleared before the state changes, so that code run by the change gets each base hand's own
      // bet again.
      isCurrentlyDrawingToBonusHands = false;
      SetStateCollectWinnings();
    }
  }
  AccumulatedTime = 0;
  // Skipped after the last hand, when NextHand no longer names a bonus hand.
  if (NextHand < bonusHandsToDrawTo && isCurrentlyDrawingToBonusHands) {
    MessengerMessage<M::AnnounceNextDrawnCard>::Broadcast(DealCardRequest(NextHand, NextCard));
    // With no time per card the remaining cards come at once instead of one per frame.
    if (TimePerCard == 0) FinishDrawingInstantly();
  }
}

void JundrelDealingSystem::OnBonusDrawCard(const DealCardRequest& request) {
  if (JundrelBonusHand* hand = BonusHand(request.Hand)) hand->Draw(request.Card, request.bInstant);
}

void JundrelDealingSystem::FinishRemainingBonusCards() {
  // Set here as well because the instant path can arrive before any bonus card was drawn;
  // evaluation below needs hand 0's bet.
  isCurrentlyDrawingToBonusHands = true;
  // Goes on from where the draw stands. With 9 hands, stopped at hand 4 and slot 3, it finishes
  // hand 4 from slot 3 and then does hands 5 to 8 from slot 0.
  for (; NextHand < bonusHandsToDrawTo; ++NextHand, NextCard = 0) {
    const HandInterfaceBehaviour::FacePass pass;
    for (int slot = NextUnheldSlot(NextCard); slot <= 4; slot = NextUnheldSlot(slot + 1)) {
      Engine::Log::Info("Draw to ", NextHand, " Card ", slot);
      OnBonusDrawCard(DealCardRequest(NextHand, slot, true));
    }
    MessengerMessage<M::EvaluateDealtHands>::Broadcast(NextHand);
  }
  isCurrentlyDrawingToBonusHands = false;
}

void JundrelDealingSystem::FinishDrawingInstantly() {
  Engine::Log::Info("Finish Drawing Instantly");
  if (isCurrentlyDrawingToBonusHands) {
    // The base hands are done and some bonus cards are out already: only what is left comes now.
    bFinishingEarly = true;
    FinishRemainingBonusCards();
    // Calls the base version on purpose. This class's own version would run
    // FinishBonusDrawingInstantly, which starts again at hand 0 and would draw the finished hands
    // a second time.
    DealingSystem::DrawFinishedInstantly();
    return;
  }
  DealingSystem::FinishDrawingInstantly();
}

void JundrelDealingSystem::DrawFinishedInstantly() {
  // The bonus hands are drawn and evaluated before the base class closes the draw, so their pay is
  // known by then.
  if (shouldDrawToBonusHands) FinishBonusDrawingInstantly();
  DealingSystem::DrawFinishedInstantly();
}

void JundrelDealingSystem::FinishBonusDrawingInstantly() {
  // When the bonus draw has begun, BeginBonusDraw has already copied hand 0's cards; otherwise
  // that has to happen now.
  if (!isCurrentlyDrawingToBonusHands) DrawToBonusHands();
  NextHand = 0;
  NextCard = 0;
  FinishRemainingBonusCards();
  if (!drawJammed) {
    if (JundrelPlayScreen* screen = Screen()) screen->StartShowBonusScreenForTime(kShowSeconds);
  }
}

void JundrelDealingSystem::JamDraw() {
  // Set first, because the finish that follows reads it and then leaves out the timed bonus
  // screen. BeginDealing clears it.
  drawJammed = true;
  FinishDrawingInstantly();
}

void JundrelDealingSystem::FinishDrawing() { DealingSystem::FinishDrawing(); }

void JundrelDealingSystem::PlayWinSound(int, HandResultType result) {
  if (result == HandResultType::Nothing) {
    JundrelAudioManager::PlayLooseSound();
  } else {
    JundrelAudioManager::PlayWinSoundFromResult(result);
  }
}

// ---- a dealt royal ---------------------------------------------------------------------------------------------

void JundrelDealingSystem::RoyalFlushDealt(HandResultType result) {
  // The bonus hands are settled before the base class handles the royal.
  RoyalFlushDealt_UpdateBonusRound(result);
  DealingSystem::RoyalFlushDealt(result);
}

// Pays the bonus hands at once: each one becomes a copy of hand 0's royal, with no bonus draw in
// between.
void JundrelDealingSystem::RoyalFlushDealt_UpdateBonusRound(HandResultType result) {
  JundrelBonusListener* listener = Listener();
  if (listener == nullptr || !(listener->isBonusEligible || listener->isBonusActive)) return;
  // Does nothing when the bonus is active but no longer eligible; the award already standing is
  // then paid.
  listener->DecideAward();
  Hand* hand0 = GetHand(0);
  BettingSystem* bets = BettingSystem::GetInstance();
  // No bonus hands here means that no award was given.
  if (hand0 == nullptr || bets == nullptr || BonusHandCount() == 0) return;
  // Worked out once at hand 0's bet, as all bonus hands hold the same royal.
  const int pay = Manager::CollectWinnings(result, bets->GetCurrentBet(0), 0, true, true);
  for (int i = 0; i < BonusHandCount(); ++i) {
    JundrelBonusHand* hand = BonusHand(i);
    if (hand == nullptr) continue;
    for (int slot = 0; slot < 5; ++slot) {
      if (const std::optional<Card>& card = hand0->GetCard(slot)) hand->MatchCard(slot, *card, true);
    }
    hand->SetResult(result);
    hand->SetWinnings(pay, true);
    // The amount shown is read back from the hand rather than taken from pay, so it matches what
    // GetBonusWinnings adds up.
    if (HandInterfaceBehaviour* view = hand->GetInterface()) view->ShowWinnings(result, hand->GetWinnings());
    hand->ShowAllCards();
  }
  isCurrentlyDrawingToBonusHands = false;
  // Must follow the loop, since the sum is taken from the winnings set there.
  Manager::AddCash(GetBonusWinnings());
  JundrelAudioManager::PlayAllHeldWin();
  if (JundrelPlayScreen* screen = Screen()) screen->StartShowBonusScreenForTime(kShowSeconds);
}

int JundrelDealingSystem::GetBonusWinnings() {
  int sum = 0;
  for (int i = 0; i < BonusHandCount(); ++i) {
    if (JundrelBonusHand* hand = BonusHand(i)) sum += hand->GetWinnings();
  }
  return sum;
}

// ---- winnings --------------------------------------------------------------------------------------------------

int JundrelDealingSystem::GetGameWinnings(bool isRollupCheck) {
  return DealingSystem::GetGameWinnings(isRollupCheck) + GetBonusWinnings();
}

bool JundrelDealingSystem::BonusShownNow() const {
  const JundrelPlayScreen* screen = playScreen.Get();
  return screen != nullptr && (screen->IsBonusScreenRevealed() || screen->IsBonusScreenTempSliding());
}

void JundrelDealingSystem::TotalWinnings(float ignored) {
  JundrelPlayScreen* screen = Screen();
  // The total waits while the bonus screen covers the game. The routine calls this method again
  // once the screen is away, and that second pass goes on to the count below.
  if (BonusShownNow()) {
    StartRoutine(WaitForBonusToSlideUpAndTotalWinnings());
    // A slide already under way is left to finish; a second one is not started on top of it.
    if (!screen->IsBonusScreenTempSliding()) screen->StartYieldAndSlideBonusScreen(false, true, kRaiseDelay);
    return;
  }
  const int bonus = GetBonusWinnings();
  if (screen != nullptr && BonusActive() && bonus > 0) screen->SetTopScreenWinLabel(bonus);
  // With nothing won, or after a dealt royal, the bonus animations stop here.
  if (screen != nullptr && (GetGameWinnings(true) < 1 || bRoyalFlushesDealt)) screen->DeactivateBonusAnimations();
  DealingSystem::TotalWinnings(ignored);
}

// Waits first for a running slide and then for the screen to be gone. TotalWinnings tests both
// again, so a screen that came back simply starts another wait. If the play screen disappears, the
// waiting ends.
Engine::Routine JundrelDealingSystem::WaitForBonusToSlideUpAndTotalWinnings() {
  while (playScreen && playScreen->IsBonusScreenTempSliding()) co_await Engine::NextFrame();
  while (playScreen && playScreen->IsBonusScreenRevealed()) co_await Engine::NextFrame();
  TotalWinnings(0);
}

// ---- the controller --------------------------------------------------------------------------------------------

bool JundrelGameStateController::InterceptGameState(GameStateType NextState) {
  // Only the change to waiting-for-draw is held. The listener decides the award and asks the
  // controller to continue within its call, so that has already happened when true is returned.
  if (NextState != GameStateType::WaitingForDraw) return false;
  if (JundrelBonusListener* listener = JundrelBonusListener::GetInstance()) {
    listener->InterceptWaitingForDrawState(true);
  } else {
    // Without the listener nothing decides an award: the change goes on as it came.
    return false;
  }
  return true;
}

}  // namespace Poker::Jundrel
