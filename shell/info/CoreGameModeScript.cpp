/*
 * Keeps a label in step with the paytable: while enabled it listens for OnPaytableSet and writes
 * the formatted family name of the standard game type into the resolved label.
 */
#include "shell/info/CoreGameModeScript.h"

#include "engine/core/GameObject.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/cards/PokerFamilies.h"

namespace Common::Core::UI {

using M = MessengerMessageType;

void CoreGameModeScript::Start() {
  textGameMode = targetText ? targetText : Engine::Ref<Engine::Text>(gameObject()->GetComponent<Engine::Text>());
}

void CoreGameModeScript::OnEnable() {
  Poker::Wire<M::OnPaytableSet>(true, {this, &CoreGameModeScript::OnPaytableSet});
}

void CoreGameModeScript::OnDisable() {
  Poker::Wire<M::OnPaytableSet>(false, {this, &CoreGameModeScript::OnPaytableSet});
}

void CoreGameModeScript::OnPaytableSet(Poker::Paytable* paytable) {
  if (paytable == nullptr) return;
  // The listener is added on enabling, so a paytable can arrive before Start has resolved the
  // label; it is then looked up here in the same order.
  if (!textGameMode) textGameMode = targetText ? targetText : Engine::Ref<Engine::Text>(gameObject()->GetComponent<Engine::Text>());
  if (textGameMode)
    textGameMode->text = Poker::PokerFamilies::GetFormattedFamilyName(
        paytable->GetGameType(Poker::Paytable::PaytableType::Standard), useCapitals);
}

}  // namespace Common::Core::UI
