#pragma once
// PollandyNoSplitHandInterface: the view of a six-card hand. Beside the engine's five slots it has a sixth: a
// button showing a card back (darkened while the hand has no bet) over which the sixth card's picture is laid
// when the hand receives it. Its result indicator has three looks, chosen by how the hand was paid this round
// (PollandyBonus's flags): 0 a plain win, 1 a win using the sixth card in a composed hand, 2 a six-card win; the
// two sixth-card looks also light a border around the hand. The final evaluation starts the game's win sound and
// the flicker of the matching hand-guide row (HandGuideFlicker), whatever the pay.
//
// A win with a hand multiplier m above 1 reads "m x base = total".
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "poker/core/cards/Card.h"
#include "poker/core/views/StandardHandInterfaces.h"

namespace Poker::Pollandy {

class PollandyNoSplitHandInterface : public StandardNoSplitHandInterfaceBehaviour {
 public:
  enum Look { kPlainWin = 0, kComposedWin = 1, kSixCardWin = 2 };

  // ---- set in the scene
  std::vector<Engine::Ref<Engine::Image>> HandIndicators;  // the three looks
  Engine::Ref<Engine::Image> sixthCardFrame;
  Engine::Ref<Engine::Button> sixthCardButton;
  Engine::Ref<Engine::GameObject> winBorder;
  Engine::Color darkenCardColor = Engine::Color::FromBytes(100, 100, 100, 255);

  // ---- state
  Engine::Ref<Engine::Image> CurrentHandIndicator;
  Engine::Ref<Engine::Image> sixthCardSprite;

  // "m x b = t", each number in plain decimal.
  static std::string MultiplierText(int multiplier, int base, int total);

  // ---- overrides, in slot order
  void HideAllCards() override;
  void HideHandIndicator() override;
  void ShowHandIndicator() override;
  void DestroyCollidersOnHandIndicator() override {}
  void ShowStandardEvaluation(HandResultType result) override;
  void ShowProspectiveEvaluation(int amount) override;
  void ShowFinalEvaluation(HandResultType result) override;
  void ShowWinnings(HandResultType result, int amount) override;
  void SetCurrentBet(int bet) override;
  using StandardNoSplitHandInterfaceBehaviour::SetCurrentBet;

  // ---- own operations
  void SetCardsColor();
  void SetSixthCardSprite(const Card& card);
  void MatchSixthCardPositionAndScale();
  void ShowSixthCardSprite();
  void HideSixthCardSprite();
  void DestroySixthCardSprite();

 protected:
  void Start() override;

 private:
  // The hand multiplier when per-hand multipliers apply, else 1.
  int Multiplier();
  void ShowPay(int pay);
};

}  // namespace Poker::Pollandy
