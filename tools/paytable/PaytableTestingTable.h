#pragma once
// PaytableTestingTable: the paytable tester's grid. Its columns are children of its own object, each made from
// tableColumnTemplate with cells made from tableEntryTemplate (both templates live outside the table, so that
// clearing the grid leaves them): the names of the standard pay categories, one column of credits per bet
// level from 1 to the maximum bet per hand, and a bonus-bet column when the betting system has a bonus bet.
// The heading reads "<game type> - <family> - <heading> - <percentage>%". Disabling the table clears it.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Poker {
class Paytable;
}

namespace Common::Testing {

class PaytableTestingTableEntry;

class PaytableTestingTable : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::GameObject> tableColumnTemplate;
  Engine::Ref<Engine::GameObject> tableEntryTemplate;
  Engine::Ref<Engine::Text> paytableInfoText;

  void BuildPaytableTable(Poker::Paytable& pt);
  void Clear();

 protected:
  void OnDisable() override;

 private:
  Engine::GameObject* NewColumn();
  PaytableTestingTableEntry* NewEntry(Engine::GameObject* column, const std::string& text);
};

}  // namespace Common::Testing
