/*
 * Steps through a copy of the paytable chooser's list and draws one table at a time into a grid.
 * Start takes the copy and shows the first entry; the two step buttons move the index, wrapping at
 * the ends, and leave the drawing to LoadPaytable. Without a chooser the list stays empty and
 * stepping does nothing.
 */
#include "tools/paytable/PaytableTestingInterface.h"

#include "poker/core/views/PaytableInterface.h"
#include "tools/dev/DeveloperAccess.h"

namespace Common::Testing {

void PaytableTestingInterface::Start() {
  if (!DeveloperAccess::Admit(*this, layoutPreview, "PaytableTestingInterface")) return;
  if (Engine::Button* b = closeBtn.Get()) b->onClick.AddListener([this] { SetActive(false, true); });
  if (Engine::Button* b = nextPtBtn.Get()) b->onClick.AddListener([this] { LoadNextPaytable(); });
  if (Engine::Button* b = lastPtBtn.Get()) b->onClick.AddListener([this] { LoadLastPaytable(); });
  currentPaytables.clear();
  if (const Poker::PaytableInterface* chooser = Poker::PaytableInterface::GetInstance())
    currentPaytables = chooser->paytables;
  activePaytableIndex = 0;
  LoadPaytable(0);
}

void PaytableTestingInterface::LoadPaytable(int index) {
  // Start asks for index 0 even when the list is empty; this check turns that into no action.
  if (index < 0 || index >= static_cast<int>(currentPaytables.size())) return;
  Poker::Paytable* paytable = currentPaytables[static_cast<size_t>(index)].Get();
  if (PaytableTestingTable* grid = table.Get(); grid != nullptr && paytable != nullptr) grid->BuildPaytableTable(*paytable);
}

void PaytableTestingInterface::LoadNextPaytable() {
  const int count = static_cast<int>(currentPaytables.size());
  if (count == 0) return;
  // With three tables the index goes 0, 1, 2 and back to 0.
  activePaytableIndex = activePaytableIndex + 1 >= count ? 0 : activePaytableIndex + 1;
  LoadPaytable(activePaytableIndex);
}

void PaytableTestingInterface::LoadLastPaytable() {
  const int count = static_cast<int>(currentPaytables.size());
  if (count == 0) return;
  // Steps backwards: with three tables, 0 goes to 2.
  activePaytableIndex = activePaytableIndex <= 0 ? count - 1 : activePaytableIndex - 1;
  LoadPaytable(activePaytableIndex);
}

}  // namespace Common::Testing
