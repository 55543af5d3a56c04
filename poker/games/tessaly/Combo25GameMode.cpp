/*
 * Writes the title for the paytable in play, looking for its label through ChooseLabel while it
 * has none. A null paytable leaves the title as it stands.
 */
#include "poker/games/tessaly/Combo25GameMode.h"

#include "poker/core/paytables/Paytable.h"
#include "poker/core/cards/PokerFamilies.h"

namespace Games::Poker::Tessaly {

void Combo25GameMode::OnPaytableSet(::Poker::Paytable* paytable) {
  if (!textGameMode) ChooseLabel();
  if (paytable == nullptr || !textGameMode) return;
  const std::string family = ::Poker::PokerFamilies::GetFormattedFamilyName(
      paytable->GetGameType(::Poker::Paytable::PaytableType::Standard), false);
  textGameMode->text = ShowHalvory ? "Halvory " + family : family;
}

}  // namespace Games::Poker::Tessaly
