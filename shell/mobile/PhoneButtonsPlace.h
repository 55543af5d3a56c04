#pragma once
// PhoneButtonsPlace: where the phone frame's two floating buttons (FULL SCREEN, or its exit, and OPTIONS) stand.
// On the bar while the bar shows. In full screen the bar is gone and the table fills the screen, so they stand over
// the table, and fading to a fifth when left alone they must lie over nothing of it a player reads or plays: the
// place is worked out from what the table draws (Engine::UI::FindFreeSpace over the table canvas's drawings: beside
// the title in its top bar where the bar has the room, else on the first free felt from the top), so every game,
// and a new one, is served alike. It is worked out once the zoom has settled, and again when the screen's size or
// the play mode changes (the trainer's panel comes or goes). The place leaves room under the buttons for the
// OPTIONS list that drops down from them. With nowhere free they keep to the table's left edge under the top bar.
//
// Lifecycle: a LateUpdate follows the bar; nothing is kept across scenes.
#include <optional>
#include <tuple>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/UIBuild.h"

namespace Common::Mother::Universal::Game {

class PhoneButtonsPlace : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::GameObject> header;  // the bar
  Engine::UI::Place onTheBar;              // the buttons' place on it
  Engine::Vector2 size;                    // the buttons' row, in the frame's units
  float listHeight = 0;                    // the dropped-down list under them, in the frame's units
  float fallbackTop = 0;                   // with nowhere free: this far under the screen's top, at its left edge

 protected:
  void LateUpdate() override;

 private:
  void PlaceOverTheTable();

  bool onBar_ = false;
  std::optional<std::tuple<int, int, int>> placedFor_;  // screen width, height and play mode of the last place
};

}  // namespace Common::Mother::Universal::Game
