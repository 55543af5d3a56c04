/*
 * Filters the hub's game items by switching their objects on and off. The search bar's event
 * reaches SearchUpdate, which compares each object's name with the text and records in hiddenGames
 * what the search itself switched off, so that later matches and ResetSearch touch only those
 * objects. GameTabChanged resets first and then searches again with the text still in the field.
 */
#include "hub/app/MotherGameSearch.h"

#include <algorithm>

#include "hub/rewrite/MotherGameSetup.h"
#include "hub/universal/MotherGameItem.h"

namespace Common::Mother::Redesign::App {

namespace {

// Folds only A to Z, whatever the locale. Other bytes, such as those of accented UTF-8 letters,
// stay as they are and match only exactly.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
  return text;
}

// The hub keeps this item off for the signed-in account (a hidden game that is not a developer's).
bool HeldOffByHub(const Engine::GameObject& object) {
  using Item = Universal::App::Game::Items::MotherGameItem;
  // An object without an item or data is not held off. Without a setup nobody counts as a
  // developer, so a hidden game stays off.
  const Item* item = object.GetComponent<Item>();
  const auto* data = item ? item->DataController() : nullptr;
  const Rewrite::MotherGameSetup* setup = Rewrite::MotherGameSetup::Instance();
  return data && data->GetAvailability() == GameConfig::Availability::Hidden && !(setup && setup->IsDevUser());
}

}  // namespace

void MotherGameSearch::OnEnable() {
  if (searchBar) update_ = searchBar->onUpdate.Add([this](const std::string& text) { SearchUpdate(text); });
}

void MotherGameSearch::OnDisable() {
  if (searchBar) searchBar->onUpdate.Remove(update_);
  update_ = {};
}

void MotherGameSearch::FillGames() {
  const Rewrite::MotherGameSetup* setup = Rewrite::MotherGameSetup::Instance();
  if (!setup) return;
  for (const auto& data : setup->AllGameDatas) {
    if (data->GridItem) games.emplace_back(data->GridItem->gameObject());
    if (data->ListItem) games.emplace_back(data->ListItem->gameObject());
  }
}

void MotherGameSearch::SearchUpdate(const std::string& text) {
  const std::string wanted = Lower(text);
  // Tested on each search, so if the setup was not there yet, the next search tries to fill the
  // list again.
  if (games.empty()) FillGames();
  for (const Engine::Ref<Engine::GameObject>& object : games) {
    if (!object) continue;
    const bool matches = Lower(object->name()).find(wanted) != std::string::npos;
    auto hidden = std::find(hiddenGames.begin(), hiddenGames.end(), object);
    if (matches) {
      // The search did not switch this one off, so it leaves the object's state to whoever set it.
      if (hidden == hiddenGames.end()) continue;
      hiddenGames.erase(hidden);
      if (!HeldOffByHub(*object)) object->SetActive(true);
    } else {
      hiddenGames.push_back(object);
      object->SetActive(false);
    }
  }
}

void MotherGameSearch::ResetSearch(bool clearSearchField) {
  for (const Engine::Ref<Engine::GameObject>& object : hiddenGames)
    if (object && !HeldOffByHub(*object)) object->SetActive(true);
  // Cleared before the field is emptied, because that change can run SearchUpdate, which edits the
  // same list.
  hiddenGames.clear();
  if (clearSearchField && searchBar && searchBar->searchField) searchBar->searchField->SetText("");
}

void MotherGameSearch::GameTabChanged() {
  ResetSearch(false);
  const std::string text = searchBar && searchBar->searchField ? searchBar->searchField->text() : std::string();
  SearchUpdate(text);
}

}  // namespace Common::Mother::Redesign::App
