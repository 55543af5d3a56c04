/*
 * Switches one pay line between its plain bet markers and a flashing win display. SetupWinLine
 * picks the objects, then ShowWinLine flashes them; showingBetLine remembers whether HideAll may
 * bring the markers back.
 */
#include "poker/games/yorrel/YorrelLineManager.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "poker/games/yorrel/YorrelCardHighlightBehaviour.h"

namespace Poker::Yorrel {

namespace {
void Colour(Engine::GameObject* object, Engine::Color color) {
  if (object == nullptr) return;
  // The object's own image and the drawn lines on its children.
  if (auto* image = object->GetComponent<Engine::Image>()) image->color = color;
  for (int i = 0; i < object->childCount(); ++i) {
    if (auto* line = object->GetChild(i)->GetComponent<Engine::Image>()) line->color = color;
  }
}

using Engine::Show;
}  // namespace

void YorrelLineManager::SetColorAndLayer(Engine::Color color) {
  for (const auto& frame : cardHighlights) Colour(frame.Get(), color);
  for (const auto& marker : cardEmptyLines) Colour(marker.Get(), color);
  for (const auto* list : {&highlightData.Cards, &highlightData.emptyCards}) {
    for (const Engine::Ref<YorrelHighlight>& highlight : *list) {
      if (YorrelHighlight* h = highlight.Get()) h->SetColor(color);
    }
  }
}

void YorrelLineManager::ShowBetLine() {
  const YorrelCardHighlightBehaviour* manager = cardHighlightBehaviour.Get();
  // While the grid shows highlights the request is dropped, not queued: showingBetLine keeps its
  // old value.
  if (manager != nullptr && manager->isShowingHighlights) return;
  showingBetLine = true;
  for (const auto& marker : cardEmptyLines) Show(marker, true);
}

void YorrelLineManager::HideBetLine() {
  showingBetLine = false;
  for (const auto& marker : cardEmptyLines) Show(marker, false);
}

void YorrelLineManager::HideAll(bool canShowBetLine) {
  StopFlash();
  highlightData.Hide(true);
  for (const auto& frame : cardHighlights) Show(frame, false);
  for (const auto& marker : cardEmptyLines) Show(marker, false);
  // The flag survives the hiding above, so the markers of a bet line can return here.
  if (canShowBetLine && showingBetLine) ShowBetLine();
}

void YorrelLineManager::SetupWinLine(const HandMask& mask) {
  // The old objects leave the list in whatever state they are in, so hide them before setting up
  // another win.
  ClearWinLine();
  for (size_t column = 0; column < 5; ++column) {
    // One object per column: a mask with only columns 0 and 1 set gives two frames, then three
    // markers.
    currentHighlights.push_back(mask.Cards[column] ? cardHighlights[column] : cardEmptyLines[column]);
  }
}

void YorrelLineManager::ShowWinLine(bool doShow) {
  Engine::Log::Info("Show Win Line ", doShow ? "True" : "False", " ", gameObject()->name());
  // Cleared even when doShow is false, so a later HideAll(true) leaves the markers off until
  // ShowBetLine sets it again.
  showingBetLine = false;
  ShowCurrent(doShow);
  // Stopping doesn't change what is visible, which is why ShowCurrent has to set that itself.
  StopFlash();
  if (!doShow) return;
  running_ = true;
  flash_ = StartRoutine(Flash());
}

void YorrelLineManager::ShowCurrent(bool shown) {
  for (const auto& object : currentHighlights) Show(object, shown);
}

void YorrelLineManager::StopFlash() {
  if (running_) StopRoutine(flash_);
  running_ = false;
}

Engine::Routine YorrelLineManager::Flash() {
  while (true) {
    ShowCurrent(true);
    co_await Engine::Seconds(kFlashSeconds);
    ShowCurrent(false);
    co_await Engine::Seconds(kFlashSeconds);
  }
}

}  // namespace Poker::Yorrel
