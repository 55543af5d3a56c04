#include "poker/games/tramedo/TramedoGameStateController.h"

#include "poker/core/dealing/DealingSystem.h"
#include "poker/games/superglendor/BonusManager.h"
#include "poker/games/tramedo/BonusMode.h"
#include "poker/games/tramedo/TramedoDealingSystem.h"
#include "poker/games/tramedo/TramedoSplitHandInterfaceBehaviour.h"

namespace Poker::Tramedo {

namespace {
bool ActiveBonus() {
  const SuperGlendor::BonusManager* bonus = SuperGlendor::BonusManager::GetInstance();
  return bonus != nullptr && bonus->IsActiveBonus();
}
}  // namespace

bool TramedoGameStateController::InterceptGameState(GameStateType NextState) {
  if (NextState == GameStateType::WaitingForDeal && ActiveBonus()) {
    blinkHandIndicators(false);
    if (BonusMode* mode = bonusMode.Get()) {
      mode->StartRoutine(mode->LoadBonusScreen());
    } else {
      // Without a pick screen nobody would ever release the machine.
      return false;
    }
    return true;
  }
  if (NextState == GameStateType::CollectWinnings && ActiveBonus()) {
    blinkHandIndicators(true);
    Continue();
    return true;
  }
  return false;
}

// The hands' objects carry the views; the message the scene sends them by name ("SetBlinkIndicators") is this call.
void TramedoGameStateController::blinkHandIndicators(bool blink) {
  TramedoDealingSystem* dealer = TramedoDealingSystem::Get();
  if (dealer == nullptr) return;
  for (const Engine::Ref<Hand>& ref : dealer->Hands) {
    Hand* hand = ref.Get();
    if (hand == nullptr) continue;
    if (auto* view = hand->gameObject()->GetComponent<TramedoSplitHandInterfaceBehaviour>()) view->SetBlinkIndicators(blink);
  }
}

}  // namespace Poker::Tramedo
