#pragma once
// VornicStreakPlayScreen: the table controls the Vornic streak games (gold, bonus streak) share. Draw pressed
// again during the draw speeds the rest of it up (the game's fast-draw clip once, half the fastest time per card)
// and disables the button. Once the Deal button may be used again "GAME OVER" shows and, with the bonus bet on,
// takes turns every 3 s with the game-type label, until a bet button or the next deal. Jam is ignored while the
// all-held win clip plays (the roll-up waits for it). Each game names its own sound manager through the two hooks.
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"

namespace Poker::Vornic {

class VornicStreakPlayScreen : public PlayScreenInterfaceBehaviour {
 public:
  static constexpr float kFlashSeconds = 3;
  static constexpr const char* kGameOverText = "GAME OVER";

  // ---- set in the scene
  Engine::Sprite drawButtonEnabled;   // the Draw button from a deal until Draw is pressed
  Engine::Sprite drawButtonDisabled;  // once Draw was pressed (a further press speeds the draw)
  Engine::Ref<Engine::Text> gameTypeInfoLabel;

  void OnStart() override;
  void Enable() override;
  void Disable() override;
  void SetDealButtonEnabled(float ignored) override;
  void Jam() override;
  void Draw() override;
  void Deal() override;

 protected:
  // The game's fast-draw clip, started once by the second Draw press.
  virtual void PlayFastDealSound() = 0;
  // True while the game's all-held win clip plays.
  virtual bool PreRollupSoundsPlaying() const = 0;

  void HideHeldIndicators(float ignored);
  void FlashGameOverText();
  void JamDraw();

  // ---- state
  bool gameOverActive = false;
  bool gameOverFlashState = false;
  bool isJammingDraw = false;

 private:
  void Wiring(bool add);
  void SetDrawSprite(const Engine::Sprite& sprite);
};

}  // namespace Poker::Vornic
