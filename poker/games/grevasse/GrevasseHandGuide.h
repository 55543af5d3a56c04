#pragma once
// GrevasseHandGuide: one pay category's guide panel of the card-turn game. Beside the engine's guide it can be
// highlighted (its background shows the highlight sprite) and can flash its pay text between its own colour and
// the win colour every 0.5 s, from the end of a round it paid in until the next deal.
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "poker/core/views/HandGuides.h"

namespace Poker::Grevasse {

class GrevasseHandGuide : public NoSplitHandGuideBehaviour {
 public:
  static constexpr float kFlashSeconds = 0.5f;

  // ---- set in the scene
  Engine::Sprite highlightSprite;
  Engine::Color winTextColor = Engine::Color::white();

  // ---- state (taken at start)
  Engine::Sprite normalSprite;
  Engine::Ref<Engine::Image> bgImage;
  Engine::Color normalTextColor = Engine::Color::white();
  bool isWinFlashing = false;

  void DoStart() override;
  void SetWin(bool win);
  void AlternateWinTextColor();
  void Highlight(bool on);
  bool Highlighted() const;
};

}  // namespace Poker::Grevasse
