/*
 * Draws the multiplier column for a bonus round and gives each winning hand its multiplier. A new
 * paytable brings its table, and waiting for the deal resets the hand count and all multipliers.
 * The deal evaluation then picks a column and shows its tabs, and each final evaluation looks up
 * its category in that same column. multiplierSelection and HandIndex carry the round between
 * these messages, so their order matters.
 */
#include "poker/games/zindrel/ZindrelMultiplierManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/Messenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/games/zindrel/ZindrelAudioManagerBehaviour.h"
#include "poker/games/zindrel/ZindrelHandGuides.h"
#include "poker/games/zindrel/ZindrelPaytableMultiplier.h"

namespace Poker::Zindrel {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;

void SetEveryHand(int multiplier) {
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->SetHandMultiplier(multiplier);
}
}  // namespace

ZindrelMultiplierManager* ZindrelMultiplierManager::Instance = nullptr;

void ZindrelMultiplierManager::Awake() {
  Instance = this;
  // A guide already assigned is kept; the search is for when there is none.
  if (!handGuide) handGuide = Engine::GameObject::FindObjectOfType<ZindrelHandGuidesBehaviour>();
}

void ZindrelMultiplierManager::OnDestroy() {
  // A newer manager may have taken over Instance, and the old one's destruction must not clear it.
  if (Instance == this) Instance = nullptr;
}

void ZindrelMultiplierManager::Listen(bool add) {
  WirePublic<P::AltDealEvaluationReceived>(add, {this, [this](const HandResultType& r) { DealEvaluationsReceived(r); }});
  WirePublic<P::GameStateBegins>(add, {this, [this](GameState* const& s) { GameStateChanges(s); }});
  WirePublic<P::AltFinalEvaluationReceived>(add, {this, [this](const HandResultType& r) { FinalEvaluationReceived(r); }});
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& p) { OnPaytableSet(p); }});
}

bool ZindrelMultiplierManager::BonusFlag() {
  BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr && bets->IsBonusBetActive();
}

void ZindrelMultiplierManager::OnPaytableSet(Paytable* paytable) {
  // The table is looked up on the paytable's own object, so pays and multipliers change together.
  // Without one, a bonus round spawns no tabs and sets no multipliers.
  multiplierTable = paytable != nullptr ? paytable->gameObject()->GetComponent<ZindrelPaytableMultiplier>() : nullptr;
  if (!multiplierTable) {
    Engine::Log::Warning("Zindrel Multiplier table not found");
  } else {
    Engine::Log::Info("Settting multiplier table ", ToString(paytable->family));
  }
}

void ZindrelMultiplierManager::GameStateChanges(GameState* state) {
  if (state == nullptr) return;
  if (state->GetState() == GameStateType::WaitingForDeal) {
    HandIndex = 0;
    SetEveryHand(1);
    ZindrelAudioManagerBehaviour::ResetMultiplierSounds();
  } else if (state->GetState() == GameStateType::Drawing) {
    // Only the sound threshold starts again at the draw; multipliers set at the deal have to last
    // until the wins are paid.
    ZindrelAudioManagerBehaviour::ResetMultiplierSounds();
  }
}

void ZindrelMultiplierManager::DealEvaluationsReceived(HandResultType category) {
  if (BonusFlag()) {
    Engine::Log::Info("Bonus Bet");
    if (const ZindrelPaytableMultiplier* table = multiplierTable.Get()) {
      multiplierSelection = Engine::Random::Range(0, ZindrelPaytableMultiplier::kColumns);
      if (ZindrelHandGuidesBehaviour* guides = handGuide.Get()) guides->SpawnTabs(*table, multiplierSelection);
      // A dealt royal is multiplied for every hand at once; other categories wait for their final
      // evaluation.
      if (category == HandResultType::RoyalFlush || category == HandResultType::RoyalFlush_NoWild) {
        SetEveryHand(table->GetMultiplier(category, multiplierSelection));
      }
    }
  } else {
    Engine::Log::Info("No Bonus Bet");
  }
  // Sent on every path, with or without a bonus or a table, so that a missing table does not hold
  // up the draw.
  Common::Core::MessengerMessage<M::EnableDrawButton>::Broadcast(0.0f);
}

void ZindrelMultiplierManager::FinalEvaluationReceived(HandResultType category) {
  if (BonusFlag()) {
    Engine::Log::Warning("Final Evaluation Received for Hand ", HandIndex, " Result:", ToString(category));
    const ZindrelPaytableMultiplier* table = multiplierTable.Get();
    DealingSystem* dealer = DealingSystem::GetInstance();
    if (category != HandResultType::Nothing && table != nullptr && dealer != nullptr) {
      dealer->SetHandMultiplier(HandIndex, table->GetMultiplier(category, multiplierSelection));
    }
  }
  // The message carries no hand number, so hands are counted by arrival, losing ones included. If
  // hand 0 has nothing and hand 1 a flush at times 4, skipping the loser would give the 4 to hand
  // 0.
  ++HandIndex;
}

}  // namespace Poker::Zindrel
