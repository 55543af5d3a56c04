#pragma once
// OssiricPick: the testers' pick screen with a row of wheel forcing buttons. Button k fixes the next wheel bonus:
// 0 a random one of the fifteen below, 1 to 7 the first spin's segment, 8 to 15 a respin and then the respin's
// segment k - 8. The force lives on the bonus manager and is cleared when the screen opens, when the round
// reaches collect winnings and when the bonus ends - so a force counts when set while the spin prompt waits. It
// counts only where GaffChecker allows forcing, never in a tracked round.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"

namespace Poker::Ossiric {

class OssiricPick : public UpdatedPickScreenInterfaceBehaviour {
 public:
  static constexpr int kMaxButtons = 16;

  // ---- set in the scene
  std::vector<Engine::Ref<Engine::Button>> wheelGaffButtons;

  static OssiricPick* Instance();
  void Open(float ignored) override;
  void Reset(float ignored) override;
  void ResetWheelGaff();

 protected:
  void Start() override;

 private:
  void AddButtonListener(int index);
};

}  // namespace Poker::Ossiric
