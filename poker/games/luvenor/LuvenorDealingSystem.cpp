#include "poker/games/luvenor/LuvenorDealingSystem.h"

#include "engine/core/GameObject.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/games/luvenor/LuvenorBettingSystem.h"
#include "poker/games/luvenor/LuvenorMinis.h"
#include "poker/games/luvenor/LuvenorPlayScreen.h"

namespace Poker::Luvenor {

namespace {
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
    if (Paytable* paytable = child->GetComponent<Paytable>()) {
      bonusPaytable = paytable;
      break;
    }
  }
  DealingSystem::OnStart();
}

void Luvenor_DealingSystem::OnPaytableSet(Paytable* paytable) {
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
        mini->Winnings = 0;
      }
    }
  }
}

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
    if (!mini->CanDraw(request.Card)) Manager::SkipNextDrawnCard();
    return;
  }
  DealingSystem::AnnounceNextDrawnCard(request);
}

void Luvenor_DealingSystem::UseStandardPaytable() {
  Paytable* standard = currentPaytable.Get();
  if (standard != nullptr && Manager::GetActivePaytable() != standard) Manager::SetActivePaytable(standard);
}

void Luvenor_DealingSystem::OnDrawCard(const DealCardRequest& request) {
  if (Hand* mini = MiniOf(request.Hand)) {
    Paytable* bonus = bonusPaytable.Get();
    if (bonus != nullptr && Manager::GetActivePaytable() != bonus) {
      if (Paytable* active = Manager::GetActivePaytable()) bonus->family = active->family;
      Manager::SetActivePaytable(bonus);
    }
    mini->Draw(request.Card, request.bInstant);
    return;
  }
  UseStandardPaytable();
  if (Hand* hand = GetHand(request.Hand)) hand->Draw(request.Card, request.bInstant);
}

void Luvenor_DealingSystem::TotalWinnings(float ignored) {
  UseStandardPaytable();
  DealingSystem::TotalWinnings(ignored);
}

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

bool Luvenor_DealingSystem::acesComplete() {
  if (!bPausingForARoyal) return false;
  bPausingForARoyal = false;
  return true;
}

int Luvenor_GameStateManager::GetHandsToDrawTo() {
  Luvenor_DealingSystem* dealer = Luvenor_DealingSystem::GetInstance();
  if (dealer == nullptr || !dealer->areExtraHandsActive()) return GameStateManagerBehaviour::GetHandsToDrawTo();
  const int level = Level();
  return dealer->GetHandsBet() + (level <= 0 ? 4 : level == 1 ? 8 : 12);
}

}  // namespace Poker::Luvenor
