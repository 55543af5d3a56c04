#pragma once
// The ladder game's side columns of pay categories. Each row stands on a background in its category's win colour
// (the hands' result lights use the same colours); the more rows a game type lists, the smaller they are drawn.
#include <optional>
#include <unordered_map>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "poker/core/side/SideCats.h"

namespace Poker::Tavernix {

class TavernixSideCat : public SideCat {
 public:
  Engine::Ref<Engine::Image> sideCatBackground;  // set in the scene

  void Initialise(HandResultType category) override;
  void SetBackgroundColour(HandResultType category);
};

class TavernixSideCatController : public SideCatController {
 public:
  // A category that no entry colours: the rows keep a neutral plate rather than their template's colour.
  static constexpr Engine::Color kDefaultColour = Engine::Color::FromBytes(90, 90, 110, 255);

  std::unordered_map<HandResultType, Engine::Color> bgColourDictionary;
  // ---- set in the scene: the room of a column on the screen and the least type a row's words keep there. A
  // smaller scale gives the rows more of their own units, so the words keep their size on the screen.
  Engine::Vector2 columnRoom{212, 260};
  float rowGap = 4;
  int leastType = 15;

  static TavernixSideCatController* Instance();
  // The row scale for n categories in both columns: 0.9 up to 9, 0.8 for 10 or 11, else 0.7.
  static float ScaleFor(int categories);

  std::optional<Engine::Color> GetWinColour(HandResultType result) const;
  void SetSideCatColours();
  void UpdateSidecatsWithMultipliers(int multiplier);
  void BuildSideCats(const GameTypeConfiguration& config) override;

 protected:
  void FitRows(size_t rows);
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Poker::Tavernix
