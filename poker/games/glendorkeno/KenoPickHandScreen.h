#pragma once
// KenoPickHandScreen: the developer's pick screen of the keno side game: the engine's forced cards and up to ten
// forced keno balls, chosen with the arrows (1-80, wrapping) and the ball button into ten slots in turn (an
// eleventh pick overwrites slot 0; a number already picked is not taken again). Closing the screen hands the balls
// to the manager in slot order for the next draw; the collect step's ResetPickedCards forgets them. Balls are
// picked only where forcing is allowed.
#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"

namespace Poker::GlendorKeno {

class KenoPickHandScreen : public UpdatedPickScreenInterfaceBehaviour {
 public:
  static constexpr int kSlots = 10;

  // ---- set in the scene
  Engine::Ref<Engine::Text> textPickedBalls, textKenoBall;
  Engine::Ref<Engine::Button> buttonLeftArrow, buttonRightArrow, buttonKenoBall;

  // ---- state
  std::array<int, kSlots> pickedNumbers{};  // 0: empty
  int currentNumber = 1;
  int numPicked = 0;  // the next slot to fill

  void Reset(float ignored) override;
  void Close(float f) override;
  void ConfigureButtons() override;
  void ClearButtonClicked(bool playSound) override;
  using UpdatedPickScreenInterfaceBehaviour::ClearButtonClicked;

  void KenoLeftArrow();
  void KenoRightArrow();
  void SelectBall();
  std::string PickedText() const;

 protected:
  void Start() override;

 private:
  void EmptySlots();
  void ShowCurrent();
};

}  // namespace Poker::GlendorKeno
