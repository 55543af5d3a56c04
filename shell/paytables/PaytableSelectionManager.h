#pragma once
// PaytableSelectionManager: the list of the current paytable interface's paytables, a row each with heading and
// return, the active one marked. A tap makes another paytable active in place (no scene change), and only between
// hands: during a hand the finish-hand notice is shown and nothing changes.
//
// It does not follow the bus: the list is built when it is enabled (relabelled and rebuilt when the active
// paytable belongs to another game type than the one last shown, otherwise only the marks move), and afterwards
// only its own choices move the marks.
//
// Lifecycle: enabled -> Instance, OnPaytableSet with the active paytable; disabled -> Instance cleared.
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/paytables/Paytable.h"
#include "shell/paytables/PaytableSelectionItem.h"

namespace Common::Core::UI {

class PaytableSelectionManager : public Engine::Behaviour {
 public:
  static PaytableSelectionManager* Instance();

  // ---- set in the scene
  Engine::Prefab paytableItemPrefab;  // its root carries a PaytableSelectionItem
  Engine::Ref<Engine::GameObject> paytableItemParent;
  Engine::Ref<Engine::Text> gameTypeLabel;

  std::vector<Engine::Ref<PaytableSelectionItem>> paytableItems;
  std::optional<Poker::GameType> GameType;

  void OnPaytableSet(Poker::Paytable* paytable);
  void BuildPaytableList();
  void ClearPaytableList();
  void UpdatePaytableList(const Poker::Paytable* paytable);
  void LoadPaytable(Poker::Paytable* paytable);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Common::Core::UI
