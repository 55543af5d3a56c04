#pragma once
// VornicGoldPlayScreen: the gold game's table controls. Draw pressed again during the draw speeds the rest of it
// up (the fast-draw clip once, half the fastest time per card) and disables the button. Once the Deal button may
// be used again "GAME OVER" shows and, with the bonus bet on, takes turns every 3 s with the game-type label,
// until a bet button or the next deal. Jam is ignored while the all-held win clip plays (the roll-up waits for it).
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"

namespace Poker::VornicGold {

class VornicGoldPlayScreen : public PlayScreenInterfaceBehaviour {
 public:
  static constexpr float kFlashSeconds = 3;
  static constexpr const char* kGameOverText = "GAME OVER";

  // ---- set in the scene
  Engine::Sprite drawButtonEnabled, drawButtonDisabled;
  Engine::Ref<Engine::Text> gameTypeInfoLabel;

  // ---- state
  bool gameOverActive = false;
  bool gameOverFlashState = false;
  bool isJammingDraw = false;

  // The scene's play screen when it is the gold one; nullptr otherwise.
  static VornicGoldPlayScreen* GoldInstance();

  void OnStart() override;
  void Enable() override;
  void Disable() override;
  void SetDealButtonEnabled(float ignored) override;
  void Jam() override;
  void SetSpeed(bool playClick) override;
  void Draw() override;
  void Deal() override;

  void HideHeldIndicators(float ignored);
  void FlashGameOverText();
  void JamDraw();

 private:
  void Wiring(bool add);
  void SetDrawSprite(const Engine::Sprite& sprite);
};

}  // namespace Poker::VornicGold
