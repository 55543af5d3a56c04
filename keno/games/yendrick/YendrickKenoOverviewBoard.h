#pragma once
// YendrickKenoOverviewBoard: the small boards of a several-card keno game's overview, one 80-cell grid per card
// (overviewCards[i], filled from overviewResource when the component wakes: cells "CardValue_<n>" with a child
// "Label" and a child "Badge"). A card's marks show as badges while it has a bet; a drawn number takes
// miscColors[0] on the grids of cards 0 and 1 and miscColors[1] on the later ones. The child "Content" carries the
// fade group that shows or hides the view. One per scene (Instance()).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Engine {
class Image;
}

namespace Keno::Yendrick {

class YendrickKenoOverviewBoard : public Engine::Behaviour {
 public:
  static constexpr int kCells = 80;

  static YendrickKenoOverviewBoard* Instance();

  // ---- set in the scene
  Engine::Prefab overviewResource;
  std::vector<Engine::Color> overviewColors;
  std::vector<Engine::Ref<Engine::GameObject>> overviewCards;
  std::vector<Engine::Color> miscColors;

  bool isVisible = false;

  virtual void Display(bool display);
  virtual void RefreshBoard();
  // Whether RefreshBoard shows card `cardIndex`'s marks: while the card has a bet (every card in a game whose
  // cards share one bet).
  virtual bool ShowsMarksOf(int cardIndex) const;
  virtual void ClearBoard();
  virtual void EraseAllHits();
  virtual void ValueDrawn(int number);
  void ValueDrawnForBoard(int boardIndex, int number);

  // Cell `number` of card `boardIndex`'s grid; nullptr off the grids.
  Engine::GameObject* Cell(int boardIndex, int number) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct SmallCell {
    Engine::Ref<Engine::GameObject> object, badge;
    Engine::Ref<Engine::Image> background;
  };
  std::vector<std::vector<SmallCell>> cells_;  // [card][number - 1]
  Engine::EventHandle drawn_;
};

}  // namespace Keno::Yendrick
