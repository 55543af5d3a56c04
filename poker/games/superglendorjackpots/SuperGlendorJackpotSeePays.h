#pragma once
// SuperGlendorJackpotSeePays: the jackpot game's scrolling see-pays. Its shown bet runs 1, 2, 3, 4, 5 and then 7
// (the scrolling table's steps with its bonus bet at 7), which stands for the full bet with the bonus coin; the
// fifth column shows the paytable's bonus table at 5 coins. A deuces paytable shows its own information picture.
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "poker/core/views/SeePaysTable.h"

namespace Poker::SuperGlendorJackpots {

class SuperGlendorJackpotSeePays : public ScrollingSeePaysTable {
 public:
  static constexpr int kBonusShown = 7;

  // ---- set in the scene
  Engine::Sprite deucesInfoSprite, deucesBonusInfoSprite;
  Engine::Ref<Engine::Image> infoImage;

  void ShowBet() override;
  void Open(float ignored) override;
  void OnPaytableSet(Paytable* paytable) override;

 protected:
  void Start() override;
  int BonusColumnPay(HandResultType category, const Paytable& paytable) const override;
};

}  // namespace Poker::SuperGlendorJackpots
