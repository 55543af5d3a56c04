#pragma once
// YorrelLineRenderer: a drawn piece of a pay line (the table draws a line as a thin image). Every frame it shows
// only while the class-wide YorrelLineRenderManager::renderLine and its own doRender are both set, so the lines
// vanish while another screen covers the game.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Poker::Yorrel {

class YorrelLineRenderer : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Image> line;  // the image on its own object, taken at creation
  bool doRender = true;
  bool renderLine = true;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace Poker::Yorrel
