#pragma once
// RuddevalSideCatController: the side-category columns, drawn smaller the more rows they hold, and the game's win
// colours by pay category (the background behind a hand's win label). A category without a colour shows the
// default colour.
#include <map>

#include "engine/core/Color.h"
#include "poker/core/cards/HandResultType.h"
#include "poker/core/side/SideCats.h"

namespace Poker::Ruddeval {

class RuddevalSideCatController : public SideCatController {
 public:
  static constexpr Engine::Color kDefaultColour = Engine::Color::FromBytes(40, 40, 60);

  std::map<HandResultType, Engine::Color> bgColourDictionary;

  static RuddevalSideCatController* Instance();
  // The row scale for this many rows, left and right together.
  static float ScaleFor(int rows);
  // The colour of the scene's controller, or of the game's table without one.
  static Engine::Color WinColourOf(HandResultType result);

  void SetSideCatColours();
  Engine::Color GetWinColour(HandResultType result) const;
  void BuildSideCats(const GameTypeConfiguration& config) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Poker::Ruddeval
