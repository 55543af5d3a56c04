#pragma once
// TramedoBonusHandGuide: a split-bet hand guide row that takes the bonus look (its own panel sprite, a white pay
// and a side picture) while the hands are bet in full with the bonus coin, and the plain look otherwise. A full
// bet of 6 is priced as the 5-coin pay, which is what the paytable's rows know.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "poker/core/views/HandGuides.h"

namespace Poker::Tramedo {

class TramedoBonusHandGuide : public SplitBetHandGuideBehaviour {
 public:
  static constexpr int kBonusStake = 6, kPricedStake = 5;

  // ---- set in the scene
  Engine::Sprite bonusSprite;
  Engine::Ref<Engine::Image> bonusSideGraphic;

  // ---- taken when it wakes
  Engine::Ref<Engine::Image> equalBGImage;
  Engine::Sprite originalSprite;

  void UpdatePaytable(const std::vector<int>& bets, Paytable* paytable, const std::vector<int>& calculateBets,
                      bool useBonusPaytable) override;
  void SetBonusSprite();
  void SetNormalSprite();

  // The stake a guide prices a bet at.
  static int PricedStake(int bet) { return bet == kBonusStake ? kPricedStake : bet; }

 protected:
  void Awake() override;

 private:
  std::string PayAt(Paytable* paytable, int stake) const;
};

}  // namespace Poker::Tramedo
