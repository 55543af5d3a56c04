/*
 * Turns a card into a fresh copy of one of the scene's template objects. The paytable message
 * stores the game type, which together with the card's value and suit picks the template index.
 */
#include "poker/trainer/light/MiniCardManagerBehaviour.h"

#include "poker/core/round/BusWiring.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/cards/PokerFamilies.h"

namespace Common::Stoplight {

using M = Common::Core::MessengerMessageType;

void MiniCardManagerBehaviour::Listen(bool add) {
  Poker::Wire<M::OnPaytableSet>(add, {this, [this](Poker::Paytable* const& p) { OnPaytableSet(p); }});
}

void MiniCardManagerBehaviour::OnPaytableSet(Poker::Paytable* paytable) {
  if (paytable != nullptr) Game = Poker::PokerFamilies::GetGameType(paytable->family);
}

int MiniCardManagerBehaviour::TemplateIndex(const Poker::Card& card) const {
  using V = Poker::Card::Value;
  const int suit = static_cast<int>(card.GetSuit());
  const V value = card.GetValue();
  // The joker is tested first, so its suit plays no part.
  if (value == V::Joker) return kJokerTemplate;
  if (suit < 0 || suit > 3 || static_cast<int>(value) > static_cast<int>(V::King)) return -1;
  const bool deuces = Game == Poker::GameType::Deuces || Game == Poker::GameType::DeucesWildBonus;
  if (value == V::Two && deuces) return kDeuceTemplates + suit;
  // For example, the Three of Hearts is rank 2, suit 2: 2 * 4 + 2 = 10. The Two of Hearts in a
  // deuces game has already left with 52 + 2 = 54.
  return static_cast<int>(value) * 4 + suit;
}

Engine::Image* MiniCardManagerBehaviour::LoadCard(const Poker::Card& card) const {
  const int index = TemplateIndex(card);
  if (index < 0) return nullptr;
  const Engine::GameObject* original = templates[static_cast<size_t>(index)].Get();
  if (original == nullptr) return nullptr;
  Engine::GameObject* copy = Engine::Instantiate(*original);
  return copy != nullptr ? copy->GetComponent<Engine::Image>() : nullptr;
}

}  // namespace Common::Stoplight
