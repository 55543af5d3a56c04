#pragma once
// PlayersClubMotherInterface: one tab of the players-club pop-up, a view over the club data that fills its rows
// once, from the first data in which its members are loaded, and then keeps them while the pop-up exists (each
// opening makes fresh views). Rows are found by type, the first row of a type winning; a missing row is skipped.
//
// Lifecycle: enabled -> listens to the data changes and shows the current data at once; disabled -> stops.
// Subclasses that extend the steps call the base first.
#include <vector>

#include "community/club/PlayersClubData.h"
#include "community/club/PlayersClubItem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Common::PlayersClub::Universal::Interface {

class PlayersClubMotherInterface : public Engine::Behaviour {
 public:
  // ---- set in the scene
  std::vector<Engine::Ref<PlayersClubItem>> items;

  bool DataProcessed = false;

  // ---- virtual operations, in slot order
 protected:
  void OnEnable() override;
  void OnDisable() override;
 public:
  virtual void OnPlayersClubDataUpdated(const PlayersClubData& data) = 0;
  virtual void OnPlayersClubDataDestroyed();

 protected:
  // The first row of the given row class whose type is `type`; nullptr when there is none.
  template <class Row, class Type>
  Row* RowOf(Type type) const {
    for (const auto& item : items)
      if (auto* row = dynamic_cast<Row*>(item.Get()); row && row->dataType == type) return row;
    return nullptr;
  }

 private:
  Engine::EventHandle updated_;
};

}  // namespace Common::PlayersClub::Universal::Interface
