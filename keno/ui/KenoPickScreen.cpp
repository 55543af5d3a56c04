/*
 * Keeps one ordered list of forced numbers, pickedValues_, and the panel on which they are marked.
 * Number buttons add themselves through RegisterPickValue, and their clicks reach OnPick and
 * OnUnpick, which edit the list. The drawing side either takes numbers off with GetNextPick or
 * lays them over its own with UpdateWithPicks. Hiding the panel leaves the list alone; it is
 * emptied by Open, by Clear and at the beginning of Pick.
 */
#include "keno/ui/KenoPickScreen.h"

#include <algorithm>

#include "engine/core/InstanceSlot.h"
#include "engine/ui/Button.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/ui/KenoPickScreenValue.h"

namespace Keno {

KenoPickScreen* KenoPickScreen::Instance() { return Engine::InstanceSlot<KenoPickScreen>::Get(); }

void KenoPickScreen::Open() {
  KenoPickScreen* screen = Instance();
  if (screen == nullptr) return;
  screen->pickedValues_.emplace();
  if (screen->container) screen->container->SetActive(true);
}

void KenoPickScreen::Close() {
  KenoPickScreen* screen = Instance();
  if (screen != nullptr && screen->container) screen->container->SetActive(false);
}

void KenoPickScreen::ClearPicks() {
  if (KenoPickScreen* screen = Instance()) screen->Clear();
}

void KenoPickScreen::Clear() {
  if (pickValues_.empty()) return;
  for (const auto& value : pickValues_) {
    if (value) value->Reset();
  }
  // Reset only unmarks a button and does not call OnUnpick, so the list has to be emptied
  // separately, or unmarked numbers would still be drawn.
  if (pickedValues_) pickedValues_->clear();
}

void KenoPickScreen::RegisterPickValue(KenoPickScreenValue* value) {
  if (KenoPickScreen* screen = Instance()) screen->pickValues_.emplace_back(value);
}

bool KenoPickScreen::OnPick(const KenoPickScreenValue* value) {
  KenoPickScreen* screen = Instance();
  if (screen == nullptr) return false;
  if (!screen->pickedValues_) screen->pickedValues_.emplace();
  std::vector<int>& picks = *screen->pickedValues_;
  if (std::find(picks.begin(), picks.end(), value->value) != picks.end()) return false;
  picks.push_back(value->value);
  // The size is tested after the append: with 19 numbers in the list, the next accepted one makes
  // 20 and hides the panel.
  if (static_cast<int>(picks.size()) >= kMostPicks) Close();
  return true;
}

void KenoPickScreen::OnUnpick(const KenoPickScreenValue* value) {
  KenoPickScreen* screen = Instance();
  if (screen == nullptr || !screen->pickedValues_) return;
  std::vector<int>& picks = *screen->pickedValues_;
  if (auto it = std::find(picks.begin(), picks.end(), value->value); it != picks.end()) picks.erase(it);
}

bool KenoPickScreen::HasPicks() {
  const KenoPickScreen* screen = Instance();
  return screen != nullptr && screen->pickedValues_ && !screen->pickedValues_->empty();
}

std::vector<int> KenoPickScreen::GetPicks() {
  const KenoPickScreen* screen = Instance();
  return screen != nullptr && screen->pickedValues_ ? *screen->pickedValues_ : std::vector<int>{};
}

int KenoPickScreen::GetNextPick() {
  if (!HasPicks()) return -1;
  // HasPicks has already established that the screen and its list exist and that front() has an
  // element to return.
  std::vector<int>& picks = *Instance()->pickedValues_;
  const int next = picks.front();
  picks.erase(picks.begin());
  return next;
}

std::vector<int> KenoPickScreen::UpdateWithPicks(std::vector<int> numbers) {
  const KenoPickScreen* screen = Instance();
  if (screen == nullptr || !screen->pickedValues_ || numbers.empty()) return numbers;
  const std::vector<int>& picks = *screen->pickedValues_;
  // Marks 7, 12 over the numbers 3, 4, 5 give 7, 12, 5. The smaller size bounds the copy, so
  // surplus marks are ignored and the array never grows.
  std::copy_n(picks.begin(), std::min(picks.size(), numbers.size()), numbers.begin());
  return numbers;
}

void KenoPickScreen::Awake() {
  // Must precede Close() below, which finds the screen through Instance().
  Engine::InstanceSlot<KenoPickScreen>::Set(this);
  if (clearButton) {
    clearButton->onClick.AddListener([self = Engine::Ref<KenoPickScreen>(this)] {
      if (self) self->Clear();
    });
  }
  if (closeButton) closeButton->onClick.AddListener([] { Close(); });
  Close();
}

void KenoPickScreen::OnEnable() {
  // The listener holds a bare this, so OnDisable has to remove it through the stored handle.
  stateBegins_ = KenoGameStateManager::OnGameStateBegins.Add([this](GameState state) {
    if (state == GameState::Pick) Clear();
  });
}

void KenoPickScreen::OnDisable() { KenoGameStateManager::OnGameStateBegins.Remove(stateBegins_); }

void KenoPickScreen::OnDestroy() { Engine::InstanceSlot<KenoPickScreen>::Release(this); }

}  // namespace Keno
