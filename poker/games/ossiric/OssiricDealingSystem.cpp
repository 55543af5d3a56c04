/*
 * Adds up what the bet hands and the game-specific part won, then takes one of three paths by that
 * total and the royal flag. The play screen's normalWins is shared state: the losing and royal
 * paths write it here, while a counted win leaves it to the play screen's roll-up. The first two
 * paths report the roll-up finished themselves, since they start no count that would do it.
 */
#include "poker/games/ossiric/OssiricDealingSystem.h"

#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/core/round/WinningsInfo.h"
#include "poker/games/ossiric/OssiricBonusManager.h"
#include "poker/games/ossiric/OssiricPlayScreen.h"

namespace Poker::Ossiric {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
constexpr float kNoRollupSeconds = 1.0f;

void SetNormalWins(int win) {
  if (OssiricPlayScreen* screen = OssiricPlayScreen::Instance()) screen->normalWins = win;
}
void PromptIfEarned() {
  OssiricBonusManager* bonus = OssiricBonusManager::Instance();
  if (bonus != nullptr && bonus->BonusInitiated) bonus->PromptToStartBonus();
}
}  // namespace

OssiricDealingSystem* OssiricDealingSystem::GetInstance() { return dynamic_cast<OssiricDealingSystem*>(DealingSystem::GetInstance()); }

void OssiricDealingSystem::TotalWinnings(float) {
  BettingSystem* bets = BettingSystem::GetInstance();
  const int handsBet = bets != nullptr ? bets->GetHandsBet() : 0;
  int total = 0;
  for (int i = 0; i < handsBet; ++i) {
    // A missing hand adds nothing; hands winning 5, 0 and 10 give 15 before the game-specific
    // part.
    if (Hand* hand = GetHand(i)) total += hand->GetWinnings();
  }
  total += Manager::GetGameSpecificWinnings();
  const float duration = CalculateRollupDuration(total);
  Engine::Log::Info("Total Winnings ", total);
  if (total < 1) {
    // The value outlives a round: with 40 left over, a wheel win of 100 would count from 40 to
    // 140, not from 0 to 100.
    SetNormalWins(0);
    PromptIfEarned();
    PublicMessengerMessage<P::AnnounceRollupDuration>::Broadcast(kNoRollupSeconds);
    MessengerMessage<M::RollUpFinished>::Broadcast(0.0f);
    return;
  }
  if (bRoyalFlushesDealt) {
    SetNormalWins(total);
    RoundServices::Get().PlayRoyalFlushSound();
    MessengerMessage<M::ShowWinnings>::Broadcast(total);
    MessengerMessage<M::RollUpFinished>::Broadcast(0.0f);
    PromptIfEarned();
    return;
  }
  RoundServices::Get().PlayCreditsRollupSound(duration);
  PublicMessengerMessage<P::AnnounceRollupDuration>::Broadcast(duration);
  // The prompt is left out on this path, because prompting now would put it ahead of the count.
  MessengerMessage<M::RollUpWinnings>::Broadcast(WinningsInfo(total, duration));
}

}  // namespace Poker::Ossiric
