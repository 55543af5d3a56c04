/*
 * Fills the help panel's lines from the active paytable, both when the panel is enabled and when a
 * paytable is set while it is open.
 */
#include "poker/games/delvoni/DelvoniHelpUpdate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/delvoni/DelvoniVerticalPayTable.h"

namespace Poker::Delvoni {

namespace {
using M = Common::Core::MessengerMessageType;

// A line beyond the list or an unset label is skipped, so a scene may wire fewer labels than
// kLines.
void Write(const std::vector<Engine::Ref<Engine::Text>>& lines, size_t line, const std::string& text) {
  if (line < lines.size()) {
    if (Engine::Text* label = lines[line].Get()) label->text = text;
  }
}
}  // namespace

// The panel's page is closed most of the time, so it also reads the active paytable whenever it opens.
void DelvoniHelpUpdate::OnEnable() {
  Wire<M::OnPaytableSet>(true, {this, &DelvoniHelpUpdate::OnPaytableSet});
  if (Paytable* active = GameStateManagerBehaviour::GetActivePaytable()) OnPaytableSet(active);
}
void DelvoniHelpUpdate::OnDisable() { Wire<M::OnPaytableSet>(false, {this, &DelvoniHelpUpdate::OnPaytableSet}); }

void DelvoniHelpUpdate::OnPaytableSet(Paytable* paytable) {
  const DelvoniVerticalPayTable* pays =
      paytable != nullptr ? paytable->gameObject()->GetComponent<DelvoniVerticalPayTable>() : nullptr;
  for (size_t line = 0; line < kLines; ++line) {
    const int held = kLines - static_cast<int>(line);
    Write(numberOfHeldCards, line, std::to_string(held));
    // Without a vertical pay table, or with too few texts in it, the line is blanked so that no
    // figure from the previous paytable stays.
    const bool known = pays != nullptr && line < pays->averageMultiplier.size();
    Write(averageMultiplier, line, known ? pays->averageMultiplier[line] : "");
  }
}

}  // namespace Poker::Delvoni
