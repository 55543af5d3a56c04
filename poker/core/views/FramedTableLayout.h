#pragma once
// FramedTableLayout: a table's second arrangement for the hub's tablet game frame, whose header and option rows
// stand in a column at the screen's left. The draw tables leave that column free under their pays panel; a table
// that fills the width (the many-hand ones) says where the column may stand instead and moves its own parts
// around it while the frame is there. Alone the table keeps the look it was built with.
//
// It sits on the table's canvas. The frame reads ColumnTop() of the current table; the table's builder records
// each part's framed place (position and scale) and any hook that must follow, and the layout switches between
// the built and the framed places whenever RoundServices' answer to IsTabletGameFrame changes.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace Engine {
class RectTransform;
}

namespace Poker {

class FramedTableLayout : public Engine::Behaviour {
 public:
  // ---- set in the scene
  // The frame column's top edge, canvas units below the screen's vertical centre (the many-hand tables are laid
  // out from the centre, so the column follows them on every screen shape); empty: the frame's own place.
  std::optional<float> columnTop;
  // Outside the frame the table takes the same places while this holds (a trainer in the left column on a phone
  // wants the room the frame's column would); the frame's column top stays the frame's alone.
  std::function<bool()> alsoWhen;

  // The table on screen that has one, or nullptr; and its column top while it is in the frame.
  static FramedTableLayout* Current();
  static std::optional<float> ColumnTop();

  // The part at `position` (anchored) and `scale` while framed; its built place is taken now.
  void Move(Engine::RectTransform* rect, Engine::Vector2 position, float scale = 1);
  // Called with true when the table goes into the frame and with false when it leaves it.
  void Follow(std::function<void(bool framed)> hook);

  bool Framed() const { return framed_; }
  void Apply(bool framed);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Place {
    Engine::Ref<Engine::RectTransform> rect;
    Engine::Vector2 built, framed;
    Engine::Vector3 builtScale, framedScale;
  };
  std::vector<Place> places_;
  std::vector<std::function<void(bool)>> hooks_;
  bool framed_ = false;
};

}  // namespace Poker
