#pragma once
// What presents a win besides the hand views: SingleHandWinIndicator, the badge of single-hand tables that shows a
// picture of the winning pay category, and IndicatorColor, the fixed colours by pay category that variant hand
// views tint a result display with. (WinningsInfo, the roll-up order, is in WinningsInfo.h.)
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker {

class SingleHandWinIndicator : public Engine::Behaviour {
 public:
  // ---- set in the scene: the badge and one picture per category (an unset picture shows nothing)
  Engine::Ref<Engine::Image> image;
  Engine::Sprite jorb, korb, twoPair, threeKind, straight, flush, fullHouse, fourKind, straightFlush, royalFlush,
      fourKind_Aces, fourKind_AcesKicker, fourKind_2thru4, fourKind_2thru4Kicker, fourKind_5thruK, fiveKind,
      rfNoDeuces, rfDeuces, rfNoJoker, rfJoker, fourTwoPlusAce, fiveAces, fiveTwoThreeFoursFives, fiveSizeThurK;

  static SingleHandWinIndicator* Instance();

  // The category's picture on the badge, shown at the picture's own size. Nothing leaves the badge as it was;
  // a category without a picture logs "Eval not found: " and its name.
  void ShowWinIndicator(HandResultType result);
  void HideWinIndicator();
  // The picture field of a category; nullptr for Nothing and the categories without one. The wild royal flushes
  // follow the active paytable (Joker Poker or a deuces game).
  const Engine::Sprite* PictureFor(HandResultType result) const;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

class IndicatorColor : public Engine::Behaviour {
 public:
  static constexpr Engine::Color kWhite = Engine::Color::FromBytes(255, 255, 255, 255);

  static std::array<Engine::Color, 16> colors;
  static bool built;

  // The colour of a category's result display: an entry of the table, opaque white for the unlisted categories.
  static Engine::Color GetColor(HandResultType result);
  // The table entry a category takes, -1 for white.
  static int EntryFor(HandResultType result);
  static void BuildColors();

 protected:
  void OnEnable() override { BuildColors(); }
};

}  // namespace Poker
