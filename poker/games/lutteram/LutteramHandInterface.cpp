/*
 * Puts the dice multiplier on one hand: messages light or hide the flames, and the win label gets
 * amounts already multiplied. The multiplier message only lights the flames; the factor for the
 * label is asked from the dealer whenever an amount is written, so the two paths share no stored
 * value. Two remembered flags carry the flames and the hand indicator across an opening of the pay
 * table.
 */
#include "poker/games/lutteram/LutteramHandInterface.h"

#include <string>

#include "engine/core/Log.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/BusWiring.h"

namespace Poker::Lutteram {

namespace {
using P = Common::Core::PublicMessengerMessageType;

// Reads the object's own switch, not whether its parents are active; a null object counts as
// hidden.
bool Shown(const Engine::GameObject* object) { return object != nullptr && object->activeSelf(); }
}  // namespace

void LutteramHandInterface::Start() {
  StandardNoSplitHandInterfaceBehaviour::Start();
  HideFlames();
}

void LutteramHandInterface::Listen(bool add) {
  StandardNoSplitHandInterfaceBehaviour::Listen(add);
  WirePublic<P::SollarinPaytableOpen>(add, {this, [this](const float& f) { OnPaytableOpen(f); }});
  WirePublic<P::SollarinPaytableClose>(add, {this, [this](const float& f) { OnPaytableClose(f); }});
  WirePublic<P::LutteramSetMultiplier>(add, {this, [this](const int& m) { OnSetMultiplier(m); }});
}

void LutteramHandInterface::SetCardButtonsUsable(bool usable) {
  for (const Engine::Ref<Engine::Button>& button : cardButtons) {
    if (Engine::Button* b = button.Get()) b->interactable = usable;
  }
}

void LutteramHandInterface::Enable() {
  StandardNoSplitHandInterfaceBehaviour::Enable();
  SetCardButtonsUsable(true);
}

void LutteramHandInterface::Disable() {
  StandardNoSplitHandInterfaceBehaviour::Disable();
  SetCardButtonsUsable(false);
}

// Without a Manager the dealer singleton is asked, and without either the factor is 1, which
// leaves amounts as they are.
int LutteramHandInterface::Multiplier() {
  DealingSystem* dealer = Manager != nullptr ? Manager : DealingSystem::GetInstance();
  return dealer != nullptr ? dealer->GetHandMultiplier(GetHandIndex()) : 1;
}

void LutteramHandInterface::HideFlames() {
  if (Engine::GameObject* f = flames.Get()) f->SetActive(false);
}

void LutteramHandInterface::OnSetMultiplier(int m) {
  // A reset changes nothing: the controller puts the flames out at the next deal.
  if (m > 1) {
    if (Engine::GameObject* f = flames.Get()) f->SetActive(true);
  }
}

void LutteramHandInterface::SetWinningIndicator(int amount) {
  if (!winIndicatorLabel) return;
  const int m = Multiplier();
  // With amount 50 and multiplier 4 the label reads 200; a multiplier of 0 or 1 writes the plain
  // 50.
  winIndicatorLabel->text = std::to_string(m > 1 ? amount * m : amount);
}

// Does not call the base version, so it has to switch the label on and show the hand indicator
// itself.
void LutteramHandInterface::BaseShowProspectiveEvaluation(int amount) {
  if (!winIndicatorLabel) return;
  winIndicatorLabel->gameObject()->SetActive(true);
  ShowHandIndicator();
  const int m = Multiplier();
  Engine::Log::Info("Multiplier is ", m);
  winIndicatorLabel->text = std::to_string(m > 1 ? amount * m : amount);
}

void LutteramHandInterface::BaseShowStandardEvaluation(HandResultType result) {
  StandardNoSplitHandInterfaceBehaviour::BaseShowStandardEvaluation(result);
  Engine::Log::Info("ShowStandardEvaluation");
}

void LutteramHandInterface::OnPaytableOpen(float) {
  Engine::Button* indicator = handIndicatorObject.Get();
  // Both states are read before anything is hidden; read afterwards, they would be false and
  // closing would bring nothing back.
  remberedIndicatorState = Shown(indicator != nullptr ? indicator->gameObject() : nullptr);
  rememberdFlameState = Shown(flames.Get());
  if (indicator != nullptr) indicator->gameObject()->SetActive(false);
  HideFlames();
}

void LutteramHandInterface::OnPaytableClose(float) {
  if (Engine::Button* indicator = handIndicatorObject.Get()) indicator->gameObject()->SetActive(remberedIndicatorState);
  if (Engine::GameObject* f = flames.Get()) f->SetActive(rememberdFlameState);
}

}  // namespace Poker::Lutteram
