#pragma once
// DelvoniHandResult: a result box of the stacked vertical-hands game (a row's or a column's): the category name,
// the win, the box and, on a row's box, its line. Made from the result manager's templates; the hand view tints
// it blue for a row, gold for a column.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Poker::Delvoni {

class DelvoniHandResult : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Text> HandLabel, WinLabel;
  Engine::Ref<Engine::Image> box, line;

  void OnCloned(const Engine::CloneMap& map) override {
    map.Remap(HandLabel);
    map.Remap(WinLabel);
    map.Remap(box);
    map.Remap(line);
  }
};

}  // namespace Poker::Delvoni
