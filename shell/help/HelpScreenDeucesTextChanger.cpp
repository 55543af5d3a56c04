/*
 * Swaps a label's text on enabling: Awake caches the Text beside it, and OnEnable overwrites that
 * text when the active paytable is a deuces type.
 */
#include "shell/help/HelpScreenDeucesTextChanger.h"

#include "engine/core/GameObject.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/paytables/Paytable.h"

namespace Common::Core::UI {

using Manager = Poker::GameStateManagerBehaviour;

void HelpScreenDeucesTextChanger::Awake() { textComponent = gameObject()->GetComponent<Engine::Text>(); }

void HelpScreenDeucesTextChanger::OnEnable() {
  const Poker::Paytable* paytable = Manager::GetActivePaytable();
  // For any other type nothing is written, so the label keeps what it showed.
  if (paytable == nullptr || !textComponent) return;
  const Poker::GameType type = paytable->GetGameType(Poker::Paytable::PaytableType::Standard);
  if (type == Poker::GameType::Deuces || type == Poker::GameType::DeucesWildBonus) textComponent->text = deucesString;
}

}  // namespace Common::Core::UI
