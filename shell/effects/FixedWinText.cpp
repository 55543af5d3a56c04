/*
 * Drives one label from three messages: two put it back to plain "WIN" and the end of the count-up
 * writes the total. Enabling and disabling share Listen, so the handlers added and removed stay
 * the same set; a new message belongs there.
 */
#include "shell/effects/FixedWinText.h"

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Str.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/dealing/DealingSystem.h"

namespace Common::Core::UI {

using M = MessengerMessageType;
using P = PublicMessengerMessageType;

FixedWinText* FixedWinText::Instance() { return Engine::InstanceSlot<FixedWinText>::Get(); }

void FixedWinText::Awake() {
  Engine::InstanceSlot<FixedWinText>::Set(this);
  _text = gameObject()->GetComponent<Engine::Text>();
  ResetWinText();
}

void FixedWinText::OnDestroy() { Engine::InstanceSlot<FixedWinText>::Release(this); }
void FixedWinText::OnEnable() { Listen(true); }
void FixedWinText::OnDisable() { Listen(false); }

void FixedWinText::Listen(bool add) {
  Poker::WirePublic<P::DealEvaluationsBegin>(add, {this, &FixedWinText::Clear});
  Poker::Wire<M::UpdateBetNumbers>(add, {this, &FixedWinText::Clear});
  // The lambda makes a virtual call, so a variant's override runs without any wiring of its own.
  Poker::Wire<M::RollUpFinished>(add, {this, [this](const float& unused) { OnRollUpFinished(unused); }});
}

void FixedWinText::ResetWinText() {
  if (_text) _text->text = "WIN";
}

void FixedWinText::SetWin(int win) {
  if (_text) _text->text = Engine::Str("WIN ", win);
}

void FixedWinText::OnRollUpFinished(float) {
  // The amount comes from the dealer, not from the message's float; without a dealer the label
  // keeps its text.
  if (Poker::DealingSystem* dealer = Poker::DealingSystem::GetInstance()) SetWin(dealer->GetGameWinnings(false));
}

void FixedWinText::Clear(bool) { ResetWinText(); }

}  // namespace Common::Core::UI
