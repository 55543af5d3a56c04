/*
 * Adds the gold click to a press of a hands tab: the base chooser runs first, even for a null tab,
 * which gets no gold click.
 */
#include "poker/games/vornicgold/VornicGoldGameMenu.h"

#include "poker/games/vornicgold/VornicGoldAudioManager.h"

namespace Poker::VornicGold {

void VornicGoldGameMenu::OnHandsTabPressed(Common::Core::UI::GameMenuTab* tab) {
  GameMenu::OnHandsTabPressed(tab);
  if (tab == nullptr) return;
  if (VornicGoldAudioManager* audio = VornicGoldAudioManager::GoldInstance()) audio->PlayTabClickSound();
}

}  // namespace Poker::VornicGold
