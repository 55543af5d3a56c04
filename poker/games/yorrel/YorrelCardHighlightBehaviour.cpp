/*
 * Keeps the winning lines of one grid in a list and steps a cursor, iShowIndex, through it,
 * showing one line at a time through that line's manager. AddHand fills the list after Clear has
 * emptied it; ShowNext and ShowLast then hide the lines, move the cursor with wrap-around and show
 * the entry it lands on.
 */
#include "poker/games/yorrel/YorrelCardHighlightBehaviour.h"

#include <algorithm>

#include "poker/games/yorrel/YorrelHandInterfaceBehaviour.h"
#include "poker/games/yorrel/YorrelLineManager.h"

namespace Poker::Yorrel {

// Null for an index outside the list as well as for an unset reference, so callers need one check.
YorrelLineManager* YorrelCardHighlightBehaviour::Line(int line) const {
  if (line < 0 || line >= static_cast<int>(lineManagers.size())) return nullptr;
  return lineManagers[static_cast<size_t>(line)].Get();
}

void YorrelCardHighlightBehaviour::Start() {
  SetLineColors();
  HideAll(true);
  for (const Engine::Ref<YorrelLineManager>& manager : lineManagers) {
    if (manager) manager->SetCardHighlightManager(this);
  }
  if (YorrelHandInterfaceBehaviour* center = CenterHand.Get()) handIndex = center->GetHandIndex();
}

void YorrelCardHighlightBehaviour::SetLineColors() {
  const YorrelHandInterfaceBehaviour* center = CenterHand.Get();
  if (center == nullptr) return;
  for (size_t i = 0; i < lineManagers.size() && i < center->LineColors.size(); ++i) {
    if (YorrelLineManager* manager = lineManagers[i].Get()) manager->SetColorAndLayer(center->LineColors[i]);
  }
}

void YorrelCardHighlightBehaviour::ShowBetLine(int line) {
  if (YorrelLineManager* manager = Line(line)) manager->ShowBetLine();
}

void YorrelCardHighlightBehaviour::HideBetLine(int line) {
  if (YorrelLineManager* manager = Line(line)) manager->HideBetLine();
}

// The cursor goes back together with the list it points into; -1 makes the next ShowNext start at
// entry 0.
void YorrelCardHighlightBehaviour::Clear() {
  iShowIndex = -1;
  activeLineList.clear();
}

void YorrelCardHighlightBehaviour::AddHand(const HandMask& mask) {
  const bool sameLine = std::any_of(activeLineList.begin(), activeLineList.end(),
                                    [&mask](const HandMask& m) { return m.iLine == mask.iLine; });
  // A line is listed once: the first mask stays and a later one for the same line is dropped.
  if (sameLine) return;
  if (YorrelLineManager* manager = Line(mask.iLine)) manager->SetupWinLine(mask);
  activeLineList.push_back(mask);
}

void YorrelCardHighlightBehaviour::ShowNext() {
  if (activeLineList.empty()) return;
  isShowingHighlights = true;
  HideAll(false);
  const int count = static_cast<int>(activeLineList.size());
  // With three entries the cursor runs -1, 0, 1, 2, 0.
  iShowIndex = iShowIndex == -1 ? 0 : iShowIndex + 1;
  if (iShowIndex >= count) iShowIndex = 0;
  ShowLine(activeLineList[static_cast<size_t>(iShowIndex)]);
}

void YorrelCardHighlightBehaviour::ShowLast() {
  if (activeLineList.empty()) return;
  isShowingHighlights = true;
  HideAll(false);
  const int count = static_cast<int>(activeLineList.size());
  // From 0, or from -1 after Clear, the decrement falls below zero and the last entry is taken:
  // with three entries, 2.
  if (iShowIndex == count) {
    iShowIndex = count - 1;
  } else if (--iShowIndex < 0) {
    iShowIndex = count - 1;
  }
  ShowLine(activeLineList[static_cast<size_t>(iShowIndex)]);
}

void YorrelCardHighlightBehaviour::ShowLine(const HandMask& mask) {
  if (YorrelLineManager* manager = Line(mask.iLine)) manager->ShowWinLine(true);
}

void YorrelCardHighlightBehaviour::HideAll(bool canShowBetLine) {
  for (const Engine::Ref<YorrelLineManager>& manager : lineManagers) {
    if (manager) manager->HideAll(canShowBetLine);
  }
}

void YorrelCardHighlightBehaviour::Hide(bool flag) {
  // Before the first ShowNext the cursor is -1 and no line is touched.
  if (iShowIndex < 0 || iShowIndex >= static_cast<int>(activeLineList.size())) return;
  if (YorrelLineManager* manager = Line(activeLineList[static_cast<size_t>(iShowIndex)].iLine)) manager->ShowWinLine(flag);
}

}  // namespace Poker::Yorrel
