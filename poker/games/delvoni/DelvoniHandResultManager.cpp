/*
 * Finds the prefabs that the hand views build their win lines and result boxes from, and runs the
 * timed display that swaps row wins and column wins. Bus messages drive it: ShowWins starts the
 * CycleWins routine, while HideWins and a new paytable stop it. The handlers and the routine share
 * two flags, showWins to keep the loop going and showHorizontal to choose whose turn comes next.
 * On each turn the routine calls the hand views directly, then broadcasts a flash message that
 * DelvoniPlayInterface answers by blinking the matching meter's glow.
 */
#include "poker/games/delvoni/DelvoniHandResultManager.h"

#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/games/delvoni/DelvoniHand.h"
#include "poker/games/delvoni/DelvoniHandInterface.h"

namespace Poker::Delvoni {

namespace {
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

// ---- templates -------------------------------------------------------------------------------------------------

const DelvoniHandResultMap* DelvoniHandResultManager::Find(HandResultType category) const {
  // An empty mapping is the one case that gives null. A category without its own entry gets the
  // first one, so with the single entry the scene builder sets, every category resolves to the
  // same templates.
  if (handResultMapping.empty()) return nullptr;
  for (const DelvoniHandResultMap& entry : handResultMapping) {
    if (entry.Hand == category) return &entry;
  }
  return &handResultMapping.front();
}

const Engine::Prefab* DelvoniHandResultManager::GetHorizontalLine(HandResultType category) const {
  const DelvoniHandResultMap* entry = Find(category);
  // The pointer leads into handResultMapping itself, so it holds only until that vector is
  // changed.
  return entry != nullptr ? &entry->horizontalLine : nullptr;
}

const Engine::Prefab* DelvoniHandResultManager::GetHandIndicator(HandResultType category) const {
  const DelvoniHandResultMap* entry = Find(category);
  return entry != nullptr ? &entry->handIndicator : nullptr;
}

const Engine::Prefab* DelvoniHandResultManager::GetVerticalLine(HandResultType category) const {
  const DelvoniHandResultMap* entry = Find(category);
  return entry != nullptr ? &entry->verticalLine : nullptr;
}

const Engine::Prefab* DelvoniHandResultManager::GetVerticalLine(DelvoniExtendedVerticalHandTypes type) const {
  // Same search as Find, but keyed on extendHand, with the same fallback to the first entry.
  if (handResultMapping.empty()) return nullptr;
  for (const DelvoniHandResultMap& entry : handResultMapping) {
    if (entry.extendHand == type) return &entry.verticalLine;
  }
  return &handResultMapping.front().verticalLine;
}

// ---- lifecycle -------------------------------------------------------------------------------------------------

void DelvoniHandResultManager::Start() {
  dealingSystem = DealingSystem::GetInstance();
  // May store null if hand 0 has no view yet; Hand0View then looks it up again on each call.
  handInterface = Hand0View();
}

void DelvoniHandResultManager::OnEnable() { Listen(true); }
void DelvoniHandResultManager::OnDisable() { Listen(false); }

void DelvoniHandResultManager::Listen(bool add) {
  WirePublic<P::DelvoniShowWins>(add, {this, &DelvoniHandResultManager::ShowWins});
  WirePublic<P::HideAllWinIndicators>(add, {this, &DelvoniHandResultManager::HideWins});
  Wire<M::OnPaytableSet>(add, {this, &DelvoniHandResultManager::OnPaytableSet});
}

DelvoniHandInterface* DelvoniHandResultManager::Hand0View() {
  // The cached view wins. Otherwise the path is dealer, hand 0, its interface, and a gap at any
  // step gives null, which callers must check.
  if (auto* view = dynamic_cast<DelvoniHandInterface*>(handInterface.Get())) return view;
  DealingSystem* dealer = dealingSystem != nullptr ? dealingSystem : DealingSystem::GetInstance();
  Hand* hand0 = dealer != nullptr ? dealer->GetHand(0) : nullptr;
  return hand0 != nullptr ? dynamic_cast<DelvoniHandInterface*>(hand0->GetInterface()) : nullptr;
}

// ---- the cycle -------------------------------------------------------------------------------------------------

void DelvoniHandResultManager::ShowWins(bool) {
  DealingSystem* dealer = dealingSystem != nullptr ? dealingSystem : DealingSystem::GetInstance();
  // A dealt royal leaves before either flag is touched, so no cycle starts.
  if (dealer != nullptr && dealer->GetRoyalFlushesDealt()) return;
  showWins = true;
  showHorizontal = true;
  // The earlier routine has to end first: two running at once would both flip showHorizontal and
  // upset the turns.
  StopRoutine(cycle_);
  cycle_ = StartRoutine(CycleWins());
}

void DelvoniHandResultManager::HideWins(bool) {
  showWins = false;
  StopRoutine(cycle_);
  if (DelvoniHandInterface* view = Hand0View()) view->HideVerticalWins(true);
}

void DelvoniHandResultManager::OnPaytableSet(Paytable*) { HideWins(true); }

Engine::Routine DelvoniHandResultManager::CycleWins() {
  while (showWins) {
    // The wait comes before the first change, so with 3 seconds the rows return at 3, the columns
    // at 6 and the rows again at 9.
    co_await Engine::Seconds(timeBetweenWins);
    // Looked up anew after every wait, because the view or the dealer may have gone in the
    // meantime.
    DelvoniHandInterface* view0 = Hand0View();
    DealingSystem* dealer = dealingSystem != nullptr ? dealingSystem : DealingSystem::GetInstance();
    if (dealer == nullptr || view0 == nullptr) co_return;
    if (showHorizontal) {
      // In both branches the side leaving the display is passed true and the side whose turn it is
      // false.
      view0->HideVerticalWins(true);
      DelvoniHandInterface::ForEachRow([](DelvoniHandInterface& view) { view.HideHorizontalWin(false); });
      PublicMessengerMessage<P::DelvoniFlashHorizontalWin>::Broadcast(true);
      Hand* hand0 = dealer->GetHand(0);
      if (hand0 != nullptr && hand0->AreAllCardsHeld()) {
        // Ends the loop at its next test, which leaves the rows on show.
        showWins = false;
      } else {
        showHorizontal = false;
      }
    } else {
      DelvoniHandInterface::ForEachRow([](DelvoniHandInterface& view) { view.HideHorizontalWin(true); });
      view0->HideVerticalWins(false);
      PublicMessengerMessage<P::DelvoniFlashVerticalWin>::Broadcast(true);
      showHorizontal = true;
    }
  }
}

}  // namespace Poker::Delvoni
