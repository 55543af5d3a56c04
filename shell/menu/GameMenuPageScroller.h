#pragma once
// GameMenuPageScroller: on phones the chooser's tabs become pages turned with two arrows. Page p is the one
// canvas group that is visible, interactive and hit; the previous arrow shows above page 0 and the next arrow
// below the last page.
//
// Lifecycle: wakes -> wires the arrows and shows currentColumnIndex (the scene may preset it).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace Common::Core::UI {

class GameMenuPageScroller : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Button> lastPageButton;
  Engine::Ref<Engine::Button> nextPageButton;
  std::vector<Engine::Ref<Engine::CanvasGroup>> canvasGroups;
  int currentColumnIndex = 0;

  // Clamped to the pages; no sound.
  void SetActivePage(int page);
  void LastPageButtonPressed();
  void NextPageButtonPressed();
  int PageCount() const { return static_cast<int>(canvasGroups.size()); }

 protected:
  void Awake() override;

 private:
  void ShowPage(int page);
};

}  // namespace Common::Core::UI
