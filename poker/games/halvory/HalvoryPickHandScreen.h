#pragma once
// HalvoryPickHandScreen: the developer pick screen of the free game, with seven buttons that force the next
// deal's multiplier (1, 2, 3, 4, 5, 8, 10) beside the card picks. A button only sends HalvoryPickMultiplier;
// the dealing system takes it only while forcing is allowed and never for a tracked round, so in a player's build
// the buttons change nothing. Every reset of the picks (collect-winnings, tracking mode) puts the multiplier
// back to 1.
#include <array>
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"

namespace Games::Poker::Halvory {

class HalvoryPickHandScreen : public ::Poker::UpdatedPickScreenInterfaceBehaviour {
 public:
  static constexpr std::array<int, 7> kMultipliers{1, 2, 3, 4, 5, 8, 10};

  // ---- set in the scene
  std::array<Engine::Ref<Engine::Button>, 7> multiplyButtons;  // in the order of kMultipliers
  Engine::Ref<Engine::Text> multiplyLabel;

  int32_t multiply = 1;

  void Reset(float ignored) override;
  virtual void Multiply1() { Force(1); }
  virtual void Multiply2() { Force(2); }
  virtual void Multiply3() { Force(3); }
  virtual void Multiply4() { Force(4); }
  virtual void Multiply5() { Force(5); }
  virtual void Multiply8() { Force(8); }
  virtual void Multiply10() { Force(10); }

 protected:
  void Start() override;

 private:
  void Force(int m);
  void ShowMultiply();
};

}  // namespace Games::Poker::Halvory
