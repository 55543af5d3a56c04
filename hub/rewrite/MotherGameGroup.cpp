/*
 * Keeps a group's grid and list vectors in step with the objects under the two contents. Additions
 * pass through Append, then Sort, then the count hook. Membership and the count rest on GridGames
 * alone, because a game may have no list item.
 */
#include "hub/rewrite/MotherGameGroup.h"

#include <algorithm>

#include "hub/rewrite/TitleOrder.h"

namespace Common::Mother::Rewrite {

namespace {

void MoveUnder(MotherGameGroup::Item& item, const Engine::Ref<Engine::GameObject>& parent) {
  if (!parent) return;
  item.gameObject()->SetParent(parent.Get(), false);
  item.gameObject()->transform.localScale = {1, 1, 1};
}

void SortByName(std::vector<Engine::Ref<MotherGameGroup::Item>>& items) {
  // Empty refs go first because the comparison dereferences both sides. Three entries with an
  // empty one in the middle become two, which take sibling indexes 0 and 1.
  std::erase_if(items, [](const Engine::Ref<MotherGameGroup::Item>& item) { return !item; });
  std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
    return TitleLess(a->gameObject()->name(), b->gameObject()->name());
  });
  for (size_t i = 0; i < items.size(); ++i) items[i]->gameObject()->SetSiblingIndex(static_cast<int>(i));
}

}  // namespace

bool MotherGameGroup::Contains(const Data& data) const {
  return std::find(GridGames.begin(), GridGames.end(), data.GridItem) != GridGames.end();
}

bool MotherGameGroup::Append(Data& data) {
  // A game without a grid item is never taken in, even if it has a list item.
  if (!data.GridItem || Contains(data)) return false;
  GridGames.push_back(data.GridItem);
  MoveUnder(*data.GridItem, gridContent);
  if (data.ListItem) {
    ListGames.push_back(data.ListItem);
    MoveUnder(*data.ListItem, listContent);
  }
  return true;
}

void MotherGameGroup::AddGames(const std::vector<Data*>& datas) {
  for (Data* data : datas)
    if (data) Append(*data);
  Sort();
  OnGameCountUpdated();
}

void MotherGameGroup::AddGame(Data& data) {
  // A game already present is not added twice, but the sort and the count hook still run.
  Append(data);
  Sort();
  OnGameCountUpdated();
}

void MotherGameGroup::RemoveGame(const Data& data) {
  std::erase(GridGames, data.GridItem);
  std::erase(ListGames, data.ListItem);
  OnGameCountUpdated();
}

void MotherGameGroup::Sort() {
  SortByName(GridGames);
  SortByName(ListGames);
}

void MotherGameGroup::SetGridView() {
  if (gridContent) gridContent->SetActive(true);
  if (listContent) listContent->SetActive(false);
}

void MotherGameGroup::SetListView() {
  if (gridContent) gridContent->SetActive(false);
  if (listContent) listContent->SetActive(true);
}

}  // namespace Common::Mother::Rewrite
