#pragma once
// YorrelHighlight: a highlight object (a card's frame and the lines drawn on it). Enabled with a flash time above
// 0 it shows and then toggles every flashTime seconds; disabled, the flash stops. HideHighlight hides its image's
// object and stops its lines from drawing.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Poker::Yorrel {

class YorrelLineRenderer;

class YorrelHighlight : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Image> highlight;  // its own image at start when unset
  std::vector<Engine::Ref<Engine::Image>> lines;
  bool deleteMe = true;  // not read
  float flashTime = 0.3f;
  std::vector<Engine::Ref<YorrelLineRenderer>> spinLines;  // built at start
  bool isHidden = false;

  void HideHighlight(bool hidden);
  void SetColor(Engine::Color color);
  void SetLineWidth(float width);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine Flash();
  Engine::RoutineHandle flash_{};
  bool running_ = false;
};

// The highlight objects of one line's cards; only Cards is read.
struct YorrelLineHighlightData {
  std::vector<Engine::Ref<YorrelHighlight>> Cards, hitCards, emptyCards;
  void Hide(bool flag);
};

}  // namespace Poker::Yorrel
