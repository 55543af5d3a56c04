#pragma once
// VornicBonusStreakPlayScreen: the bonus-streak game's table controls. Draw pressed again during the draw speeds
// the rest of it up (the fast-draw clip, half the fastest time per card); a third press does nothing. Between
// rounds "GAME OVER" shows and, with the bonus bet on, takes turns every 3 s with the game-type label. Jam is
// ignored while the all-held win clip plays (the roll-up waits for it).
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"

namespace Poker::VornicBonusStreak {

class VornicBonusStreakPlayScreen : public PlayScreenInterfaceBehaviour {
 public:
  static constexpr float kFlashSeconds = 3;
  static constexpr const char* kGameOverText = "GAME OVER";

  // ---- set in the scene
  Engine::Sprite drawButtonEnabled;   // the Draw button from a deal until Draw is pressed
  Engine::Sprite drawButtonDisabled;  // once Draw was pressed (a further press speeds the draw)
  Engine::Ref<Engine::Text> gameTypeInfoLabel;

  // The scene's play screen when it is this game's; nullptr otherwise.
  static VornicBonusStreakPlayScreen* StreakInstance();
  bool isJammingDraw() const { return isJammingDraw_; }
  bool gameOverActive() const { return gameOverActive_; }

  void OnStart() override;
  void Enable() override;
  void Disable() override;
  void SetDealButtonEnabled(float ignored) override;
  void Jam() override;
  void Draw() override;
  void Deal() override;

 private:
  void HideHeldIndicators(float ignored);
  void FlashGameOverText();
  void JamDraw();
  void Wiring(bool add);
  void SetDrawSprite(const Engine::Sprite& sprite);
  bool gameOverActive_ = false;
  bool gameOverFlashState_ = false;
  bool isJammingDraw_ = false;
};

}  // namespace Poker::VornicBonusStreak
