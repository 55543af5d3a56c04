#pragma once
// MotherGameSearch: filters the items of both game groups as the player types. An item matches when its object
// name (display name and search terms, joined by blanks), lower-cased, contains the lower-cased text; the empty
// text matches everything. Unmatched items are switched off and remembered; matched ones that the search had
// switched off come back. There is no ranking: visible items keep their group order.
//
// An item that the hub keeps off because its game is hidden for this account never comes back through the
// search: it is forgotten instead of shown.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "hub/app/SearchBar.h"

namespace Common::Mother::Redesign::App {

class MotherGameSearch : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<SearchBar> searchBar;

  // The item objects the search switched off (an object may appear more than once).
  std::vector<Engine::Ref<Engine::GameObject>> hiddenGames;
  // The item objects searched, filled on first use: each game's grid item, then its list item.
  std::vector<Engine::Ref<Engine::GameObject>> games;

  void SearchUpdate(const std::string& text);
  // Shows every item the search switched off and forgets them; with the flag also empties the field, whose change
  // then searches with the empty text.
  void ResetSearch(bool clearSearchField);
  // The hub's game tab changed: everything back, then the field's current text again.
  void GameTabChanged();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FillGames();
  Engine::EventHandle update_;
};

}  // namespace Common::Mother::Redesign::App
