#pragma once
// PaytableTestingInterface: the paytable tester pop-up (additive type PaytableTesting), opened from the testing
// panel inside a poker game. At start it takes the game's paytables from the paytable chooser, in their order,
// and shows the first; next and last step through them, wrapping at both ends. Developer accounts only: for
// anyone else it closes itself when it starts.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "foundation/loading/AdditiveBase.h"
#include "poker/core/paytables/Paytable.h"
#include "tools/paytable/PaytableTestingTable.h"

namespace Common::Testing {

class PaytableTestingInterface : public Common::Core::AdditiveBase {
 public:
  // ---- set in the scene
  Engine::Ref<PaytableTestingTable> table;
  Engine::Ref<Engine::Button> closeBtn, nextPtBtn, lastPtBtn;

  // A picture of the layout for the preview scene: no account check, and nothing on it can be pressed.
  bool layoutPreview = false;

  std::vector<Engine::Ref<Poker::Paytable>> currentPaytables;
  int activePaytableIndex = 0;

  AdditiveSceneType GetSceneType() const override { return AdditiveSceneType::PaytableTesting; }
  void LoadPaytable(int index);
  void LoadNextPaytable();
  void LoadLastPaytable();

 protected:
  void Start() override;
};

}  // namespace Common::Testing
