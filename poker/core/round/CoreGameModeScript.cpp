/*
 * Writes the formatted name of the paytable's Standard game type into a label each time
 * OnPaytableSet arrives.
 */
#include "poker/core/round/CoreGameModeScript.h"

#include "engine/core/GameObject.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/cards/PokerFamilies.h"

namespace Poker {

namespace {
using M = Common::Core::MessengerMessageType;
}  // namespace

void CoreGameModeScript::Listen(bool add) {
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& p) { OnPaytableSet(p); }});
}

void CoreGameModeScript::Start() { ChooseLabel(); }

void CoreGameModeScript::ChooseLabel() {
  // targetText wins over the object's own text; if neither exists the label stays empty and the
  // next announcement looks again.
  textGameMode = targetText ? targetText : Engine::Ref<Engine::Text>(GetComponent<Engine::Text>());
}

void CoreGameModeScript::OnPaytableSet(Paytable* paytable) {
  // A paytable announced before the first frame finds the label chosen here.
  if (!textGameMode) ChooseLabel();
  // A null paytable leaves the last name showing.
  if (paytable == nullptr || !textGameMode) return;
  textGameMode->text =
      PokerFamilies::GetFormattedFamilyName(paytable->GetGameType(Paytable::PaytableType::Standard), useCapitals);
}

}  // namespace Poker
