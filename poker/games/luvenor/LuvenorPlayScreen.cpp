/*
 * Runs the table screen around the mini hands: it checks the cash for a deal, numbers the minis
 * and copies trigger cards into them. The deal's evaluation opens the show; Update then drives
 * ShowStep until the clock passes the last active mini and the dealer is told. While showingAces
 * is set, Draw only asks for the copying to finish. The separate jamming flag is read by the hands
 * during a rushed draw and stays set until a later Deal clears it.
 */
#include "poker/games/luvenor/LuvenorPlayScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "foundation/PublicMessenger.h"
#include "poker/games/luvenor/LuvenorBettingSystem.h"
#include "poker/games/luvenor/LuvenorDealingSystem.h"
#include "poker/games/luvenor/LuvenorMinis.h"

namespace Poker::Luvenor {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

int Level() {
  Luvenor_BettingSystem* bets = Luvenor_BettingSystem::GetInstance();
  return bets != nullptr ? bets->getBonusIndex() : -1;
}

Hand* FirstHand() {
  DealingSystem* dealer = DealingSystem::GetInstance();
  if (dealer == nullptr || dealer->Hands.empty()) return nullptr;
  return dealer->Hands[0].Get();
}
}  // namespace

Luvenor_PlayScreen* Luvenor_PlayScreen::GetInstance() {
  return dynamic_cast<Luvenor_PlayScreen*>(PlayScreenInterfaceBehaviour::GetInstance());
}

void Luvenor_PlayScreen::Awake() {
  PlayScreenInterfaceBehaviour::Awake();
  CollectMiniHands();
}

// A mini's number is its index in this list, so child order decides its group. Clearing first lets
// the list be rebuilt once the scene has added the minis, without duplicates.
void Luvenor_PlayScreen::CollectMiniHands() {
  miniHands.clear();
  Engine::GameObject* parent = miniHandsParent.Get();
  if (parent == nullptr) return;
  for (const auto& child : parent->children()) {
    if (Hand* hand = child->GetComponent<Hand>()) miniHands.emplace_back(hand);
  }
}

void Luvenor_PlayScreen::OnStart() {
  if (Engine::GameObject* icon = luvenor_icon.Get()) icon->SetActive(false);
  PlayScreenInterfaceBehaviour::OnStart();
}

void Luvenor_PlayScreen::Listen(bool add) {
  PlayScreenInterfaceBehaviour::Listen(add);
  WirePublic<P::DealEvaluationReceived>(add, {this, [this](const HandResultType& r) { DealEvaluationsReceived(r); }});
}

void Luvenor_PlayScreen::Deal() {
  // The level's price is part of what the deal must be able to pay.
  if (Manager::GetState() == GameStateType::WaitingForDeal) {
    Luvenor_BettingSystem* bets = Luvenor_BettingSystem::GetInstance();
    const int price = bets != nullptr ? bets->getBonusAmount() : 0;
    // With a bet of 15 and a price of 15, cash of 29 stops here, before the last round's flags or
    // cards are touched.
    if (Manager::GetCash() < Manager::GetTotalBet() + price) return;
  }
  acesActive = false;
  jamming = false;
  if (Manager::GetState() == GameStateType::WaitingForDeal) {
    if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->HideAllCards();
  }
  PlayScreenInterfaceBehaviour::Deal();
}

void Luvenor_PlayScreen::Draw() {
  if (showingAces) {
    // The show uses up this press; drawing takes another call after showingAces has gone false.
    jamAces = true;
    return;
  }
  if (Engine::GameObject* icon = luvenor_icon.Get()) icon->SetActive(false);
  PlayScreenInterfaceBehaviour::Draw();
}

void Luvenor_PlayScreen::ReallyDraw(float ignored) {
  PlayScreenInterfaceBehaviour::ReallyDraw(ignored);
  SetJamButtonEnabled(0);
}

void Luvenor_PlayScreen::Jam() {
  if (Manager::GetState() == GameStateType::Drawing) {
    // Set before the dealer runs, since the hands ask isJamming for each card they draw and skip
    // the card sound when it is true.
    jamming = true;
    if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->FinishDrawingInstantly();
    return;
  }
  PlayScreenInterfaceBehaviour::Jam();
}

void Luvenor_PlayScreen::SetTotalBet(const std::string& text) {
  std::string label = PrefaceBetWithBetWord ? "Bet " + text : text;
  Luvenor_BettingSystem* bets = Luvenor_BettingSystem::GetInstance();
  const int price = bets != nullptr ? bets->getBonusAmount() : 0;
  if (price > 0) label += " + " + std::to_string(price);
  if (betLabel) betLabel->text = label;
  const int level = Level();
  if (level >= 0 && level <= 2) NumberMinis(level);
}

// With 3 table hands and level 0, minis 0 and 1 take indices 3 and 4, minis 6 and 7 take 5 and 6,
// and the rest get -1.
void Luvenor_PlayScreen::NumberMinis(int level) {
  BettingSystem* bets = BettingSystem::GetInstance();
  const int tableHands = bets != nullptr ? bets->GetNumberOfHandsAvailable() : 0;
  for (size_t m = 0; m < miniHands.size(); ++m) {
    if (Hand* mini = miniHands[m].Get()) mini->HandIndex = MiniHandIndex(static_cast<int>(m), level, tableHands);
  }
}

// Leaves HandIndex alone, which NumberMinis sets; the index passed in is only broadcast, and only
// for an active mini.
void Luvenor_PlayScreen::SetMiniActive(int mini, bool active, int handIndex) {
  if (mini < 0 || mini >= static_cast<int>(miniHands.size())) return;
  Hand* hand = miniHands[static_cast<size_t>(mini)].Get();
  if (hand == nullptr) return;
  if (active) {
    PublicMessengerMessage<P::HandActivated>::Broadcast(handIndex);
  } else {
    hand->Winnings = 0;
  }
  // A mini of a level not bought reads dimmed.
  if (HandInterfaceBehaviour* view = hand->GetInterface()) {
    for (const Engine::Ref<Engine::Button>& button : view->cardButtons) {
      if (button) button->interactable = active;
    }
  }
}

// Expects a bought level and a position below ActiveMinis(level). At level 1 each group has 4
// active minis, so position 3 is mini 3 and position 5 is mini 7.
Hand* Luvenor_PlayScreen::ActiveMini(int position) const {
  const int mini = MiniAt(position, Level());
  if (mini < 0 || mini >= static_cast<int>(miniHands.size())) return nullptr;
  return miniHands[static_cast<size_t>(mini)].Get();
}

bool Luvenor_PlayScreen::IsTriggerCard(int position) const {
  Hand* first = FirstHand();
  if (first == nullptr) return false;
  const std::optional<Card>& card = first->GetCard(position);
  if (!card) return false;
  BettingSystem* bets = BettingSystem::GetInstance();
  const bool wild = bets != nullptr && bets->doesUseWildcards();
  return card->GetValue() == (wild ? Card::Value::Two : Card::Value::Ace);
}

void Luvenor_PlayScreen::DealEvaluationsReceived(HandResultType) {
  const int level = Level();
  if (level < 0) {
    extraHandsActive = false;
    return;
  }
  bool any = false;
  for (int c = 0; c < 5; ++c) any = any || IsTriggerCard(c);
  if (!any) {
    extraHandsActive = false;
    return;
  }
  acesActive = true;
  extraHandsActive = true;
  if (auto* audio = Common::Core::Audio::AudioManagerBehaviour::Instance()) audio->PlayClip(LuvenorSound);
  if (Luvenor_DealingSystem* dealer = Luvenor_DealingSystem::GetInstance()) {
    // Every mini gets a pack, active or not. This has to come before the copying, because
    // getFreshPack takes the mini's cards away.
    for (const Engine::Ref<Hand>& mini : miniHands) {
      if (mini) dealer->getFreshPack(*mini);
    }
  }
  lastIndex = -1;
  showingAces = true;
  if (Engine::GameObject* icon = luvenor_icon.Get()) icon->SetActive(true);
  jamAces = false;
  bonusIndex = ActiveMinis(level);
  startTime = Engine::Time::time();
}

void Luvenor_PlayScreen::Update() {
  if (showingAces) ShowStep(Engine::Time::time());
}

void Luvenor_PlayScreen::ShowStep(float now) {
  if (!showingAces) return;
  int k = 0;
  if (jamAces) {
    // Jumps to the full count. lastIndex then keeps later frames idle until the clock itself
    // passes bonusIndex, so the show still ends through the timed branch.
    k = bonusIndex;
    jamAces = false;
  } else {
    // At level 0 bonusIndex is 4: copies fall due at about 0.1, 0.2, 0.3 and 0.4 s, and the show
    // ends at about 0.5 s.
    k = static_cast<int>((now - startTime) / waitTime);
    if (k > bonusIndex) {
      showingAces = false;
      // The icon goes off here when a royal was waiting or there is no dealer; otherwise it stays
      // lit until Draw.
      if (Luvenor_DealingSystem* dealer = Luvenor_DealingSystem::GetInstance(); dealer == nullptr || dealer->acesComplete()) {
        if (Engine::GameObject* icon = luvenor_icon.Get()) icon->SetActive(false);
      }
      return;
    }
  }
  if (k <= lastIndex) return;
  lastIndex = k;
  Hand* first = FirstHand();
  if (k < 1 || first == nullptr) return;
  for (int c = 0; c < 5; ++c) {
    if (!IsTriggerCard(c)) continue;
    const Card card = *first->GetCard(c);
    // Starts from position 0 at each step, so a slow frame going from k = 1 to k = 3 fills both
    // positions 1 and 2; position 0 just gets the same card again.
    for (int p = 0; p < k && p < bonusIndex; ++p) {
      if (Hand* mini = ActiveMini(p)) mini->MatchCard(c, card);
    }
  }
}

}  // namespace Poker::Luvenor
