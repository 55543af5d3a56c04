#pragma once
// YorrelPayBox: the box beside a pay line that names a winning line's hand and its pay. Hidden, its background
// image is switched off and its two labels' objects are inactive.
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Poker::Yorrel {

class YorrelPayBox : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Text> HandLabel;
  Engine::Ref<Engine::Text> PayLabel;
  Engine::Ref<Engine::Text> WinningMessage;  // kept for the scene; not read
  Engine::Color WinColor = Engine::Color::white();  // not read
  Engine::Ref<Engine::Image> background;      // its own object's image when unset

  // ---- virtual operations, in slot order
  virtual void Hide(bool hide);
  bool IsShown() const;

 protected:
  void Awake() override;
};

}  // namespace Poker::Yorrel
