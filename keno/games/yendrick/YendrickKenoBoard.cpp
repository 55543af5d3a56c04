/*
 * Paints the cards' marks onto one number board and colours a cell as its ball is drawn. Refresh
 * wipes the cells through Cleanse, then lays the marks of the cards accepted by ShowsMarksOf over
 * one another, with isPicked noting that an earlier card has claimed a cell. Display refreshes
 * before showing, and OnChosenDrawn handles the balls whether the board is visible or not.
 */
#include "keno/games/yendrick/YendrickKenoBoard.h"

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "keno/display/KenoAudio.h"
#include "keno/games/yendrick/YendrickKenoBettingSystem.h"
#include "keno/games/yendrick/YendrickKenoCard.h"
#include "keno/games/yendrick/YendrickKenoCardManager.h"

namespace Keno::Yendrick {

YendrickKenoBoard* YendrickKenoBoard::GetInstance() { return dynamic_cast<YendrickKenoBoard*>(KenoBoard::instance()); }

void YendrickKenoBoard::Display(bool display) {
  // Done before the content is switched on, so marks changed while the board was hidden are there
  // when it appears.
  if (display) Refresh();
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

KenoBoardValue* YendrickKenoBoard::GetBoardValue(int number) const {
  // The cells are in number order; a scene laid out otherwise is searched.
  if (number >= 1 && number <= static_cast<int>(values.size())) {
    KenoBoardValue* cell = values[static_cast<size_t>(number - 1)].Get();
    if (cell != nullptr && cell->number == number) return cell;
  }
  for (const auto& cell : values) {
    if (cell && cell->number == number) return cell.Get();
  }
  return nullptr;
}

void YendrickKenoBoard::ShowNumber(KenoBoardValue& cell, bool shown) {
  if (Engine::GameObject* text = cell.gameObject()->Find("Text")) text->SetActive(shown);
}

void YendrickKenoBoard::SetBadgeSprite(KenoBoardValue& cell, const std::string& sprite) {
  if (!cell.pickBadge) return;
  if (auto* image = cell.pickBadge->GetComponent<Engine::Image>()) image->SetSprite(sprite);
}

void YendrickKenoBoard::Cleanse() {
  for (const auto& cell : values) {
    if (!cell) continue;
    ShowNumber(*cell, true);
    if (cell->pickBadge) cell->pickBadge->SetActive(false);
    cell->isPicked = false;
  }
}

bool YendrickKenoBoard::ShowsMarksOf(int cardIndex) const {
  // Without a betting system no card counts as having a bet, and the board stays bare.
  const YendrickKenoBettingSystem* betting = YendrickKenoBettingSystem::GetInstance();
  return betting != nullptr && betting->GetBetAtIndex(cardIndex) > 0;
}

void YendrickKenoBoard::Refresh() {
  // Needed before the loop: an isPicked left from the last pass would make a single card's mark
  // look shared.
  Cleanse();
  const YendrickKenoCardManager* cards = YendrickKenoCardManager::Instance();
  if (cards == nullptr) return;
  // A card index past the end of cardBadges yields an empty name instead of reading outside the
  // list.
  const auto badge = [cards](size_t index) {
    return index < cards->cardBadges.size() ? cards->cardBadges[index] : std::string();
  };
  for (int i = 0; i < cards->CardCount(); ++i) {
    const YendrickKenoCard* card = cards->CardAt(i);
    if (card == nullptr || !ShowsMarksOf(i)) continue;
    for (int number : card->MarkedNumbers()) {
      KenoBoardValue* cell = GetBoardValue(number);
      if (cell == nullptr) continue;
      // If cards 0 and 2 both mark 17, card 0 hides the number and shows cardBadges[0]; card 2
      // then finds the cell picked and swaps in the shared badge. A third card sets the same badge
      // again.
      if (cell->isPicked) {
        SetBadgeSprite(*cell, badge(kSharedBadge));
        continue;
      }
      ShowNumber(*cell, false);
      SetBadgeSprite(*cell, badge(static_cast<size_t>(i)));
      if (cell->pickBadge) cell->pickBadge->SetActive(true);
      cell->isPicked = true;
    }
  }
}

void YendrickKenoBoard::OnChosenDrawn(int number) {
  KenoBoardValue* cell = GetBoardValue(number);
  // A number without a cell returns before the sound as well as the colour.
  if (cell == nullptr) return;
  cell->SetHit(true);
  if (IsChosenAHit(number)) {
    KenoAudio::Hit();
  } else {
    KenoAudio::Miss();
  }
}

// Releases the slot of the base type KenoBoard, not one of this class's own.
void YendrickKenoBoard::OnDestroy() { Engine::InstanceSlot<KenoBoard>::Release(this); }

}  // namespace Keno::Yendrick
