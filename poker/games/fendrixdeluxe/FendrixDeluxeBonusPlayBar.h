#pragma once
// FendrixDeluxeBonusPlayBar: the bonus round's own bar: its title (by hand count), the bet, credits and win
// labels and the blinking DRAW that plays the round. Its labels only display: the credits themselves change in
// the play screen's roll-up (FendrixDeluxePlayScreen::BonusRollup), which follows the bar's 3-second count.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace Poker::FendrixDeluxe {

class FendrixDeluxeBonusPlayBar : public Engine::Behaviour {
 public:
  static constexpr float kRollupSeconds = 3;
  static constexpr std::array<int32_t, 5> kTitleHands = {3, 5, 10, 50, 100};

  // ---- set in the scene
  Engine::Ref<Engine::Button> drawButton;
  Engine::Ref<Engine::Text> winLabel, betLabel, creditsLabel;
  Engine::Ref<Engine::Image> bonusGameImage;
  std::array<Engine::Sprite, 5> titleSprites;  // for 3, 5, 10, 50 and 100 hands
  // Drawn pictures carry no words: the title's stand in this label (optional), one caption per title sprite.
  Engine::Ref<Engine::Text> titleLabel;
  std::array<std::string, 5> titleCaptions;

  // ---- state
  int32_t startCredits = 0;
  int32_t startWin = 0;

  static FendrixDeluxeBonusPlayBar* Instance();

  void SetGame(int32_t hands);
  void Rollup(int32_t win);
  void OnDrawButtonPressed();
  void ResetWin();
  void SetBetLabel();
  void SetCreditsLabel();
  void SetInitialWinLabel();
  void SetWinLabel(int32_t win);
  void SetDrawFlashActive(bool on);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace Poker::FendrixDeluxe
