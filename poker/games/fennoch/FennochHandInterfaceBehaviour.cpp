/*
 * Writes a hand's win label, as a plain pay or as a product, and tints its cards by whether the
 * hand is bet. The form of the label rests on two values read afresh at each call: the manager's
 * bonusActive flag and the dealing system's multiplier for this hand.
 */
#include "poker/games/fennoch/FennochHandInterfaceBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Str.h"
#include "engine/ui/Image.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/views/HandResultInfo.h"
#include "poker/games/fennoch/FennochBonusManager.h"

namespace Poker::Fennoch {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;

// A scene without the manager counts as disarmed, so its labels show the pay alone.
bool Armed() {
  const FennochBonusManager* manager = FennochBonusManager::GetInstance();
  return manager != nullptr && manager->bonusActive;
}
}  // namespace

std::string FennochHandInterfaceBehaviour::MultipliedLabel(int pay, int multiplier) {
  return Engine::Str(pay, " x ", multiplier, " = ", pay * multiplier);
}

int FennochHandInterfaceBehaviour::Multiplier() {
  DealingSystem* dealer = DealingSystem::GetInstance();
  // The fallback of 1 makes Multiplied false when there is no dealing system.
  return dealer != nullptr ? dealer->GetHandMultiplier(GetHandIndex()) : 1;
}

bool FennochHandInterfaceBehaviour::Multiplied() { return Armed() && Multiplier() > 1; }

void FennochHandInterfaceBehaviour::TintCardButtons(Engine::Color color) {
  for (const auto& button : cardButtons) {
    Engine::Button* b = button.Get();
    if (b == nullptr) continue;
    if (auto* image = b->gameObject()->GetComponent<Engine::Image>()) image->color = color;
  }
}

void FennochHandInterfaceBehaviour::Disable() {
  StandardNoSplitHandInterfaceBehaviour::Disable();
  TintCardButtons(kUnbetGrey);
}

void FennochHandInterfaceBehaviour::Enable() {
  StandardNoSplitHandInterfaceBehaviour::Enable();
  TintCardButtons(Engine::Color::white());
}

// The argument is ignored: the label is built from the Winnings member.
void FennochHandInterfaceBehaviour::SetWinningIndicator(int) {
  Engine::Log::Info("Set Winnings Indicator: ", Winnings, " ISBonus ", Armed() ? "True" : "False", " MULTI = ", Multiplier());
  Engine::Text* label = winIndicatorLabel.Get();
  if (label == nullptr) return;
  label->text = Multiplied() ? MultipliedLabel(Winnings, Multiplier()) : std::to_string(Winnings);
}

void FennochHandInterfaceBehaviour::BaseShowWinnings(HandResultType Result, int iWinnings) {
  if (Engine::Button* deal = dealHandIndicatorObject.Get()) deal->gameObject()->SetActive(false);
  PublicMessengerMessage<P::SelectWinIndicator>::Broadcast(HandResultInfo(Result, GetHandIndex()));
  // The steps above run for a losing hand too, so its deal indicator is hidden and its result
  // broadcast before the return.
  if (iWinnings < 1) return;
  ShowHandIndicator();
  int shown = iWinnings;
  if (Multiplied()) {
    // Without this division the label would multiply twice: a win of 3200 at multiplier 4 is cut
    // to 800 and reads "800 x 4 = 3200".
    const DealingSystem* dealer = DealingSystem::GetInstance();
    // A dealt royal hands over its win with the multiplier in it.
    if (dealer != nullptr && dealer->GetRoyalFlushesDealt()) shown = iWinnings / Multiplier();
    if (winIndicatorLabel) winIndicatorLabel->text = MultipliedLabel(shown, Multiplier());
  } else if (winIndicatorLabel) {
    winIndicatorLabel->text = std::to_string(iWinnings);
  }
  if (handIndicatorLabel) handIndicatorLabel->text = SetHandIndicatorLabel(Result);
  Engine::Log::Info("Winnings for ", ToString(Result), " = ", shown);
}

}  // namespace Poker::Fennoch
