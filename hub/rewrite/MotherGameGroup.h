#pragma once
// MotherGameGroup: one group of the hub's game lists (the library or the more-games group), holding every game's
// grid item under gridContent and its list item under listContent, both lists in title order. Only one of the
// two contents shows, as the stored view choice says.
//
// Adding moves the items under the contents (scale 1), sorts both lists stably by the items' object names in
// title order (TitleOrder.h) and puts each item at its list position among its siblings; removing takes the
// items out of the lists and leaves the objects where they are. Either ends with OnGameCountUpdated.
// A game is in a group at most once.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "hub/universal/MotherGameData.h"
#include "hub/universal/MotherGameItem.h"

namespace Common::Mother::Rewrite {

class MotherGameGroup : public Engine::Behaviour {
 public:
  using Data = Universal::App::Game::MotherGameData;
  using Item = Universal::App::Game::Items::MotherGameItem;

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> gridContent;
  Engine::Ref<Engine::GameObject> listContent;

  std::vector<Engine::Ref<Item>> GridGames;
  std::vector<Engine::Ref<Item>> ListGames;

  int GameCount() const { return static_cast<int>(GridGames.size()); }
  bool Contains(const Data& data) const;

  void AddGames(const std::vector<Data*>& datas);
  void AddGame(Data& data);
  void RemoveGame(const Data& data);
  void SetGridView();
  void SetListView();

  virtual void OnGameCountUpdated() = 0;

 private:
  // True when the game was not yet in the group.
  bool Append(Data& data);
  void Sort();
};

}  // namespace Common::Mother::Rewrite
