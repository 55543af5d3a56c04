/*
 * Shows what each bonus category pays at the placed level and blinks the ones that were won.
 * Panels and manager listen to the bus separately: bonus changes rewrite the pays and recolour the
 * panels, and a new paytable ends the flashing and starts the win marks afresh. A win runs in
 * order: ShowBonusWin marks it, StartFlashing sets the marked panels blinking, and ResetBonusWin
 * stops them and takes their marks back.
 */
#include "poker/games/noxabel/NoxabelBonusCats.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Time.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/noxabel/NoxabelBetSystem.h"

namespace Poker::Noxabel {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

// ================================================================ one panel

void NoxabelBonusCat::Awake() {
  if (!highlight) highlight = gameObject()->GetComponent<Engine::Image>();
  if (!valueText) valueText = gameObject()->GetComponentInChildren<Engine::Text>(true);
}

void NoxabelBonusCat::Start() { SetBonusActive(false); }

void NoxabelBonusCat::Listen(bool add) {
  WirePublic<P::BonusBetChanges>(add, {this, [this](const bool& on) { SetBonusActive(on); }});
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& paytable) { OnPaytableSet(paytable); }});
}

int NoxabelBonusCat::CurrentBet() const {
  NoxabelBetSystem* bets = NoxabelBetSystem::GetInstance();
  if (bets == nullptr) return 1;
  // The second level has to be asked first, as IsBonusBetActive is true at both. The fixed 10 and
  // 6 are the stakes 5 + 5 and 5 + 1, so they must follow the scene's bet values if those change.
  if (bets->IsSecondBonusBetActive()) return 10;
  return bets->IsBonusBetActive(0) ? 6 : 1;
}

void NoxabelBonusCat::SetValue() {
  if (Engine::Text* text = Value())
    text->text = std::to_string(GameStateManagerBehaviour::CollectWinnings(eval, CurrentBet(), 0, true, false));
}

void NoxabelBonusCat::SetBonusActive(bool on) {
  bonusActive = on;
  // Also runs when the bonus is already on: the rise from the first to the second level sends
  // another true, and the pay is worked out anew.
  if (on) {
    SetValue();
  } else if (Engine::Text* text = Value()) {
    text->text = kBetUp;
  }
}

void NoxabelBonusCat::OnPaytableSet(Paytable*) {
  if (bonusActive) SetValue();
  StopFlashing();
}

void NoxabelBonusCat::StopFlashing() {
  if (Engine::Image* image = highlight.Get()) image->SetEnabled(false);
  FlashState = false;
  blinkClock_ = 0;
  SetBonusActive(bonusActive);
}

void NoxabelBonusCat::FlashHighlight() {
  // A repeated call must not toggle again, or a lit highlight would go dark early.
  if (FlashState) return;
  FlashState = true;
  blinkClock_ = 0;
  ToggleHighlight();
}

void NoxabelBonusCat::ToggleHighlight() {
  if (Engine::Image* image = highlight.Get()) image->SetEnabled(!image->enabled());
}

void NoxabelBonusCat::Update() {
  // Without a positive blinkSeconds the highlight stays as FlashHighlight left it.
  if (!FlashState || blinkSeconds <= 0) return;
  blinkClock_ += Engine::Time::deltaTime();
  if (blinkClock_ < blinkSeconds) return;
  // Keeps the overshoot so that the blink holds its pace: at 0.5 seconds, a clock of 0.52 toggles
  // and goes on from 0.02.
  blinkClock_ -= blinkSeconds;
  ToggleHighlight();
}

// ================================================================ the manager

void NoxabelBonusCatsInterface::Awake() { Engine::InstanceSlot<NoxabelBonusCatsInterface>::Set(this); }
void NoxabelBonusCatsInterface::OnDestroy() { Engine::InstanceSlot<NoxabelBonusCatsInterface>::Release(this); }
NoxabelBonusCatsInterface* NoxabelBonusCatsInterface::Instance() {
  return Engine::InstanceSlot<NoxabelBonusCatsInterface>::Get();
}

void NoxabelBonusCatsInterface::Listen(bool add) {
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& paytable) { OnPaytableSet(paytable); }});
  WirePublic<P::BonusBetChanges>(add, {this, [this](const bool& on) { OnBonusBetChange(on); }});
}

void NoxabelBonusCatsInterface::OnBonusBetChange(bool on) {
  if (!dimGraphicsOnNoMaxBet) return;
  const Engine::Color colour = on ? Engine::Color::white() : kDimmed;
  // The manager's own backing keeps its colour: only what stands on it greys.
  for (Engine::Image* image : gameObject()->GetComponentsInChildren<Engine::Image>(true)) {
    if (image->gameObject() != gameObject()) image->color = colour;
  }
}

void NoxabelBonusCatsInterface::OnPaytableSet(Paytable* paytable) {
  // Has to come before the clear: it writes into the map for panels that flash, which could leave
  // entries the new paytable lacks.
  ResetBonusWin();
  bonusFlashStates.clear();
  if (paytable == nullptr) return;
  for (const PaytableValue& row : paytable->GetValues(Paytable::PaytableType::Bonus)) bonusFlashStates.emplace(row.eval, false);
}

void NoxabelBonusCatsInterface::ShowBonusWin(HandResultType result) {
  // Only marks the win; a result without a panel is ignored.
  for (const Engine::Ref<NoxabelBonusCat>& cat : bonusCats) {
    if (cat && cat->eval == result) {
      bonusFlashStates[result] = true;
      return;
    }
  }
}

bool NoxabelBonusCatsInterface::IsMarked(HandResultType result) const {
  // Looked up with find, so asking adds no entry and an unknown result reads as not marked.
  const auto found = bonusFlashStates.find(result);
  return found != bonusFlashStates.end() && found->second;
}

void NoxabelBonusCatsInterface::StartFlashing() {
  for (const Engine::Ref<NoxabelBonusCat>& cat : bonusCats) {
    if (cat && IsMarked(cat->eval)) cat->FlashHighlight();
  }
}

void NoxabelBonusCatsInterface::ResetBonusWin() {
  for (const Engine::Ref<NoxabelBonusCat>& cat : bonusCats) {
    if (!cat || !cat->FlashState) continue;
    // The mark goes too, or the next StartFlashing would blink the old win again.
    bonusFlashStates[cat->eval] = false;
    cat->StopFlashing();
  }
}

}  // namespace Poker::Noxabel
