/*
 * Deals, draws and pays the mini hands beside the table hands. Draw indices past the hands bet
 * lead through MiniOf to a mini, and OnDrawCard puts the matching paytable in force before the
 * card is drawn. A dealt hand that cannot be beaten skips the draw: the minis are played out at
 * once, and their sum is kept in dealtRoyalMinis_ for the settlement. If the aces show is active,
 * that settlement waits for acesComplete. The bonus manager and the game state manager below size
 * their work by the same hand counts.
 */
#include "poker/games/luvenor/LuvenorDealingSystem.h"

#include "engine/core/GameObject.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/games/vornic/VornicAudioManagerBehaviour.h"
#include "poker/games/luvenor/LuvenorBettingSystem.h"
#include "poker/games/luvenor/LuvenorMinis.h"
#include "poker/games/luvenor/LuvenorPlayScreen.h"

namespace Poker::Luvenor {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

int Level() {
  Luvenor_BettingSystem* bets = Luvenor_BettingSystem::GetInstance();
  return bets != nullptr ? bets->getBonusIndex() : -1;
}
}  // namespace

Luvenor_DealingSystem* Luvenor_DealingSystem::GetInstance() {
  return dynamic_cast<Luvenor_DealingSystem*>(DealingSystem::GetInstance());
}

Luvenor_PlayScreen* Luvenor_DealingSystem::playScreen() const { return Luvenor_PlayScreen::GetInstance(); }

bool Luvenor_DealingSystem::areExtraHandsActive() const {
  Luvenor_PlayScreen* screen = playScreen();
  return screen != nullptr && screen->areExtraHandsActive();
}

void Luvenor_DealingSystem::OnStart() {
  for (const auto& child : gameObject()->children()) {
    // The first child with a paytable is taken as the bonus one. OnPaytableSet recognises it by
    // this reference, so it has to be known before that table is ever made active.
    if (Paytable* paytable = child->GetComponent<Paytable>()) {
      bonusPaytable = paytable;
      break;
    }
  }
  DealingSystem::OnStart();
}

void Luvenor_DealingSystem::OnPaytableSet(Paytable* paytable) {
  // currentPaytable must remain the table hands' own, because UseStandardPaytable restores it;
  // storing the bonus table here would leave nothing to go back to.
  if (paytable == nullptr || paytable == bonusPaytable.Get()) return;
  currentPaytable = paytable;
  if (Manager::GetState() == GameStateType::WaitingForDeal) HideAllCards();
}

void Luvenor_DealingSystem::HideAllCards() {
  DealingSystem::HideAllCards();
  if (Luvenor_PlayScreen* screen = playScreen()) {
    for (const Engine::Ref<Hand>& ref : screen->miniHands) {
      if (Hand* mini = ref.Get()) {
        for (int c = 0; c < 5; ++c) mini->HideCard(c);
        // A mini's cards go back to its pack, so the next trigger starts it empty.
        if (mini->GetPack() != nullptr) mini->ReplaceAllCardsAndShuffle();
        // GetGameWinnings adds up all minis, active or not, so an old win left here would be
        // counted again.
        mini->Winnings = 0;
      }
    }
  }
}

// Draw indices run through the hands bet first and then the active minis. With 3 hands bet at
// level 0, which has 4 minis, indices 3 to 6 give positions 0 to 3, while 2 and 7 give null and
// are treated as table hands by the callers.
Hand* Luvenor_DealingSystem::MiniOf(int drawIndex) const {
  if (!areExtraHandsActive()) return nullptr;
  const int position = drawIndex - const_cast<Luvenor_DealingSystem*>(this)->GetHandsBet();
  if (position < 0 || position >= ActiveMinis(Level())) return nullptr;
  Luvenor_PlayScreen* screen = playScreen();
  return screen != nullptr ? screen->ActiveMini(position) : nullptr;
}

bool Luvenor_DealingSystem::ShouldDraw(int hand, int slot) {
  if (slot > 4) return false;
  if (Hand* mini = MiniOf(hand)) return mini->CanDraw(slot);
  return DealingSystem::ShouldDraw(hand, slot);
}

void Luvenor_DealingSystem::AnnounceNextDrawnCard(const DealCardRequest& request) {
  if (Hand* mini = MiniOf(request.Hand)) {
    // A mini's slot that cannot be drawn is reported to the manager as a card to skip.
    if (!mini->CanDraw(request.Card)) Manager::SkipNextDrawnCard();
    return;
  }
  DealingSystem::AnnounceNextDrawnCard(request);
}

// PlayOutMinis passes over a mini that has no pack, so a mini needs the pack given here before it
// can be played out.
void Luvenor_DealingSystem::getFreshPack(Hand& mini) {
  // Every card goes back before the pack is replaced, so no card is in two packs.
  for (int c = 0; c < 5; ++c) mini.HideCard(c);
  if (mini.GetPack() != nullptr) mini.ReplaceAllCardsAndShuffle();
  mini.SetPack(CreatePack());
  mini.ReplaceAllCardsAndShuffle();
  mini.Winnings = 0;
  mini.Result = HandResultType::Nothing;
  if (HandInterfaceBehaviour* view = mini.GetInterface()) view->SetManager(this);
}

void Luvenor_DealingSystem::PlayWinSound(int, HandResultType result) {
  if (result == HandResultType::Nothing) {
    Vornic::VornicAudioManagerBehaviour::PlayLooseSound();
  } else {
    Vornic::VornicAudioManagerBehaviour::PlayWinSoundFromResult(result);
  }
}

void Luvenor_DealingSystem::HandIsUnbeatable(bool bDeleteListeners) {
  if (bDeleteListeners) ListenForDealEvaluation(true, false);
  PublicMessengerMessage<P::FinalCardDealt>::Broadcast(true);
  SkipDrawing();
  Luvenor_PlayScreen* screen = playScreen();
  if (screen != nullptr && screen->getAcesActive()) {
    // The copying show runs first; its end settles the royal (acesComplete).
    bPausingForARoyal = true;
    SetStatePause();
    return;
  }
  Hand* first = GetHand(0);
  RoyalFlushDealt(first != nullptr ? first->GetResult() : HandResultType::Nothing);
  SetStateCollectWinnings();
}

void Luvenor_DealingSystem::UseBonusPaytable() {
  Paytable* bonus = bonusPaytable.Get();
  if (bonus == nullptr || Manager::GetActivePaytable() == bonus) return;
  // The family is copied before the switch, while the table hands' paytable is still the active
  // one.
  if (Paytable* active = Manager::GetActivePaytable()) bonus->family = active->family;
  Manager::SetActivePaytable(bonus);
}

// Finishes all active minis at once and answers the sum of their wins, or 0 when there are none in
// play or the bet uses wildcards. The standard paytable is back in force when it returns from a
// full run.
int Luvenor_DealingSystem::PlayOutMinis() {
  Luvenor_PlayScreen* screen = playScreen();
  Luvenor_BettingSystem* bets = Luvenor_BettingSystem::GetInstance();
  if (screen == nullptr || bets == nullptr || !areExtraHandsActive() || bets->doesUseWildcards()) return 0;
  const int level = Level();
  const int n = ActivePerGroup(level);
  const int tableHands = bets->GetNumberOfHandsAvailable();
  const int firstBet = bets->GetCurrentBet(0);
  UseBonusPaytable();
  int sum = 0;
  for (int i = 0; i < n; ++i) {
    // The two groups are played in pairs: at level 1 each has 4 active minis, so with groups of
    // six the order is 0, 6, 1, 7, 2, 8, 3, 9.
    for (const int m : {i, i + kMiniGroup}) {
      Hand* mini = m < static_cast<int>(screen->miniHands.size()) ? screen->miniHands[static_cast<size_t>(m)].Get() : nullptr;
      if (mini == nullptr || mini->GetPack() == nullptr) continue;
      for (int c = 0; c < 5; ++c) {
        const std::optional<Card>& card = mini->GetCard(c);
        // Aces are kept, and all other cards and empty slots are drawn: ace, king, ace, seven,
        // empty draws slots 1, 3 and 4.
        if (!card || card->GetValue() != Card::Value::Ace) mini->Draw(c, true);
      }
      const int index = MiniHandIndex(m, level, tableHands);
      // The result is read straight after this broadcast, so it has to come after the last draw,
      // and its listener must set the result before returning.
      MessengerMessage<M::EvaluateDealtHands>::Broadcast(index);
      // What its label shows is what it is paid; nothing reaches the credits before the whole settlement.
      mini->Winnings = firstBet > 0 && mini->GetResult() != HandResultType::Nothing
                           ? Manager::CollectWinnings(mini->GetResult(), firstBet, index, true, false)
                           : 0;
      mini->ShowAllCards();
      sum += mini->Winnings;
    }
  }
  UseStandardPaytable();
  return sum;
}

// The minis are played out before the base settles, so that their sum is ready for
// DealtRoyalOwnWinnings. The win label is written last, from the total that includes them.
void Luvenor_DealingSystem::RoyalFlushDealt(HandResultType result) {
  dealtRoyalMinis_ = PlayOutMinis();
  UseStandardPaytable();
  DealingSystem::RoyalFlushDealt(result);
  if (!LineBetting) MessengerMessage<M::SetWinLabel>::Broadcast(GetGameWinnings(false));
}

int Luvenor_DealingSystem::DealtRoyalOwnWinnings(HandResultType) {
  const int minis = dealtRoyalMinis_;
  // Cleared as it is handed over, so a second call adds nothing.
  dealtRoyalMinis_ = 0;
  return minis;
}

void Luvenor_DealingSystem::UseStandardPaytable() {
  Paytable* standard = currentPaytable.Get();
  // Does nothing when the standard paytable is already active, so calling it before each table
  // card does not set the same table again.
  if (standard != nullptr && Manager::GetActivePaytable() != standard) Manager::SetActivePaytable(standard);
}

void Luvenor_DealingSystem::OnDrawCard(const DealCardRequest& request) {
  if (Hand* mini = MiniOf(request.Hand)) {
    UseBonusPaytable();
    mini->Draw(request.Card, request.bInstant);
    return;
  }
  UseStandardPaytable();
  if (Hand* hand = GetHand(request.Hand)) hand->Draw(request.Card, request.bInstant);
}

void Luvenor_DealingSystem::TotalWinnings(float ignored) {
  // The last card drawn may have been a mini's, which leaves the bonus paytable active.
  UseStandardPaytable();
  DealingSystem::TotalWinnings(ignored);
}

// With minis active the total is the game's own winnings plus the hands bet plus the minis: 10, 5
// and 20 make 35. Minis that are off add nothing as long as their Winnings were cleared.
int Luvenor_DealingSystem::GetGameWinnings(bool isRollupCheck) {
  if (!areExtraHandsActive()) return DealingSystem::GetGameWinnings(isRollupCheck);
  int total = Manager::GetGameSpecificWinnings();
  const int bet = GetHandsBet();
  for (int h = 0; h < bet; ++h) {
    if (Hand* hand = GetHand(h)) total += hand->GetWinnings();
  }
  if (Luvenor_PlayScreen* screen = playScreen()) {
    for (const Engine::Ref<Hand>& ref : screen->miniHands) {
      if (Hand* mini = ref.Get()) total += mini->GetWinnings();
    }
  }
  return total;
}

// Finishes what HandIsUnbeatable put off, with the same settlement and the same next state. It
// answers false when no royal was waiting, and clearing the flag keeps the royal from being
// settled twice.
bool Luvenor_DealingSystem::acesComplete() {
  if (!bPausingForARoyal) return false;
  Hand* first = GetHand(0);
  RoyalFlushDealt(first != nullptr ? first->GetResult() : HandResultType::Nothing);
  SetStateCollectWinnings();
  bPausingForARoyal = false;
  return true;
}

void Luvenor_BonusManager::onEvaluationsBegin(bool) {
  Luvenor_DealingSystem* dealer = Luvenor_DealingSystem::GetInstance();
  const int length = dealer == nullptr ? 0 : dealer->GetHandsBet() + (dealer->areExtraHandsActive() ? kMiniHands : 0);
  ResultIndex = 0;
  // Room is made for every mini, not just the active ones: 3 hands bet and 12 minis give 15
  // results, all starting as Nothing. A length below zero becomes an empty list.
  HandResults.assign(static_cast<size_t>(length > 0 ? length : 0), HandResultType::Nothing);
}

void Luvenor_BonusManager::onFinalEvaluationReceived(HandResultType result) { BonusManager::onFinalEvaluationReceived(result); }

void Luvenor_DealingSystemInterface::HideAllHandIndicators() {
  DealingSystemInterfaceBehaviour::HideAllHandIndicators();
  if (Luvenor_PlayScreen* screen = Luvenor_PlayScreen::GetInstance()) {
    for (const Engine::Ref<Hand>& mini : screen->miniHands) {
      if (HandInterfaceBehaviour* view = mini ? mini->GetInterface() : nullptr) view->HideHandIndicator();
    }
  }
}

void Luvenor_DealingSystemInterface::HideAllCards() {
  DealingSystemInterfaceBehaviour::HideAllCards();
  if (Luvenor_PlayScreen* screen = Luvenor_PlayScreen::GetInstance()) {
    for (const Engine::Ref<Hand>& mini : screen->miniHands) {
      if (HandInterfaceBehaviour* view = mini ? mini->GetInterface() : nullptr) view->HideAllCards();
    }
  }
}

int Luvenor_GameStateManager::GetHandsToDrawTo() {
  Luvenor_DealingSystem* dealer = Luvenor_DealingSystem::GetInstance();
  if (dealer == nullptr || !dealer->areExtraHandsActive()) return GameStateManagerBehaviour::GetHandsToDrawTo();
  const int level = Level();
  // The minis to draw are two groups of 2L + 2, so level 1 with 3 hands bet gives 3 + 8 = 11. This
  // count must agree with ActiveMinis, which MiniOf uses: a surplus index would find no mini and
  // fall through to the table hands.
  return dealer->GetHandsBet() + (level <= 0 ? 4 : level == 1 ? 8 : 12);
}

}  // namespace Poker::Luvenor
