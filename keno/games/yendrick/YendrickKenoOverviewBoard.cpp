/*
 * Builds one grid of 80 cells per overview card on waking, then keeps two independent layers on
 * them: badges for a card's marks and background colours for drawn numbers. RefreshBoard redraws
 * the badges from the card manager and the bets, while the draw event colours backgrounds through
 * ValueDrawn, so clearing one layer leaves the other as it was. The draw event is heard only
 * between OnEnable and OnDisable.
 */
#include "keno/games/yendrick/YendrickKenoOverviewBoard.h"

#include "engine/core/InstanceSlot.h"
#include "engine/core/Str.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "keno/display/KenoDrawAnimation.h"
#include "keno/games/yendrick/YendrickKenoBettingSystem.h"
#include "keno/games/yendrick/YendrickKenoCard.h"
#include "keno/games/yendrick/YendrickKenoCardManager.h"

namespace Keno::Yendrick {

namespace {

// An index past the end takes the last colour: with two colours, index 3 gives colors[1]. The
// empty test has to come first, because size() - 1 wraps to a huge value on an unsigned zero.
Engine::Color ColorAt(const std::vector<Engine::Color>& colors, size_t index) {
  if (colors.empty()) return Engine::Color::white();
  return colors[std::min(index, colors.size() - 1)];
}

}  // namespace

YendrickKenoOverviewBoard* YendrickKenoOverviewBoard::Instance() {
  return Engine::InstanceSlot<YendrickKenoOverviewBoard>::Get();
}

Engine::GameObject* YendrickKenoOverviewBoard::Cell(int boardIndex, int number) const {
  if (boardIndex < 0 || boardIndex >= static_cast<int>(cells_.size()) || number < 1 || number > kCells) return nullptr;
  return cells_[static_cast<size_t>(boardIndex)][static_cast<size_t>(number - 1)].object.Get();
}

void YendrickKenoOverviewBoard::Display(bool display) {
  // Badges are brought up to date before the view appears, since marks and bets may have changed
  // while it was hidden.
  if (display) RefreshBoard();
  if (Engine::GameObject* content = gameObject()->Find("Content")) {
    if (auto* fade = content->GetComponent<Engine::CanvasGroup>()) {
      fade->alpha = display ? 1.0f : 0.0f;
      fade->blocksRaycasts = display;
    }
    // A hidden view also leaves the draw and the pointer's walks: its cells hold no listeners.
    content->SetActive(display);
  }
  isVisible = display;
}

void YendrickKenoOverviewBoard::ClearBoard() {
  for (const auto& grid : cells_) {
    for (const SmallCell& cell : grid) {
      if (cell.badge) cell.badge->SetActive(false);
    }
  }
}

void YendrickKenoOverviewBoard::RefreshBoard() {
  // The loop below only switches badges on, so a mark that was removed would stay lit without
  // this. It also leaves the board blank when there is no card manager.
  ClearBoard();
  const YendrickKenoCardManager* cards = YendrickKenoCardManager::Instance();
  if (cards == nullptr) return;
  for (size_t i = 0; i < cells_.size(); ++i) {
    const YendrickKenoCard* card = cards->CardAt(static_cast<int>(i));
    if (card == nullptr || !ShowsMarksOf(static_cast<int>(i))) continue;
    for (int number : card->MarkedNumbers()) {
      if (number < 1 || number > kCells) continue;
      if (const auto& badge = cells_[i][static_cast<size_t>(number - 1)].badge) badge->SetActive(true);
    }
  }
}

// Without a betting system no card counts as having a bet, so no marks show.
bool YendrickKenoOverviewBoard::ShowsMarksOf(int cardIndex) const {
  const YendrickKenoBettingSystem* betting = YendrickKenoBettingSystem::GetInstance();
  return betting != nullptr && betting->GetBetAtIndex(cardIndex) > 0;
}

// Returns each background to the colour Awake gave it; the badges stay.
void YendrickKenoOverviewBoard::EraseAllHits() {
  for (size_t i = 0; i < cells_.size(); ++i) {
    for (const SmallCell& cell : cells_[i]) {
      if (cell.background) cell.background->color = ColorAt(overviewColors, i);
    }
  }
}

// Colours the number whether or not the card has it marked. Through ColorAt, a miscColors list of
// one entry gives all grids the same colour, and an empty one gives white.
void YendrickKenoOverviewBoard::ValueDrawnForBoard(int boardIndex, int number) {
  if (boardIndex < 0 || boardIndex >= static_cast<int>(cells_.size()) || number < 1 || number > kCells) return;
  const SmallCell& cell = cells_[static_cast<size_t>(boardIndex)][static_cast<size_t>(number - 1)];
  if (cell.background) cell.background->color = ColorAt(miscColors, boardIndex <= 1 ? 0 : 1);
}

void YendrickKenoOverviewBoard::ValueDrawn(int number) {
  for (int i = 0; i < static_cast<int>(cells_.size()); ++i) ValueDrawnForBoard(i, number);
}

void YendrickKenoOverviewBoard::Awake() {
  Engine::InstanceSlot<YendrickKenoOverviewBoard>::Set(this);
  // Sized to the cards up front, so that a grid's index is its card's index.
  cells_.assign(overviewCards.size(), {});
  for (size_t i = 0; i < overviewCards.size(); ++i) {
    if (!overviewCards[i] || !overviewResource.build) continue;
    cells_[i].reserve(kCells);
    // Cells are appended in order from 1, which puts number n at index n - 1; the lookups above
    // rely on that.
    for (int number = 1; number <= kCells; ++number) {
      Engine::GameObject* object = Engine::Instantiate(overviewResource, overviewCards[i].Get());
      object->SetName(Engine::Str("CardValue_", number));
      SmallCell cell;
      cell.object = Engine::Ref<Engine::GameObject>(object);
      cell.badge = Engine::Ref<Engine::GameObject>(object->Find("Badge"));
      cell.background = Engine::Ref<Engine::Image>(object->GetComponent<Engine::Image>());
      if (cell.background) cell.background->color = ColorAt(overviewColors, i);
      if (Engine::GameObject* label = object->Find("Label")) {
        if (auto* text = label->GetComponent<Engine::Text>()) text->text = std::to_string(number);
      }
      cells_[i].push_back(cell);
    }
  }
}

void YendrickKenoOverviewBoard::OnEnable() {
  // The handler captures a bare this, so the handle is kept and OnDisable must remove it before
  // the component goes away.
  drawn_ = KenoDrawAnimation::OnChosenDrawn.Add([this](int number) { ValueDrawn(number); });
}

void YendrickKenoOverviewBoard::OnDisable() { KenoDrawAnimation::OnChosenDrawn.Remove(drawn_); }

void YendrickKenoOverviewBoard::OnDestroy() { Engine::InstanceSlot<YendrickKenoOverviewBoard>::Release(this); }

}  // namespace Keno::Yendrick
