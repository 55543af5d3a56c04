#pragma once
// PollandyPlayScreen: the six-card game's table controller. It keeps the engine's buttons and meters and changes:
// Deal (cuts a jam clip short and forgets the round's win), Draw (shows Jam, so the player can jam the running
// draw), Jam (the draw while drawing, else the roll-up), the bet label ("Bet 15 + 15 Bonus"), a win meter of six
// digit pictures and the roll-up, which plays the count-up sound and adds the win to the credits when it ends.
//
// The win meter: winMoneyImages positions 0 (rightmost) .. 5 (leftmost), ten digit pictures each, made from
// numberImages under winImage; a win shows its first six digits from the leftmost position on, so a seven-digit win
// reads as its first six while the credits get all of it.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"

namespace Poker::Pollandy {

class PollandyAudioManager;

class PollandyPlayScreen : public PlayScreenInterfaceBehaviour {
 public:
  static constexpr int kWinDigits = 6;

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> winLabelObject;
  Engine::Ref<Engine::GameObject> creditsLabelObject;
  Engine::Ref<Engine::GameObject> winMoneySprites;

  // ---- state
  PollandyAudioManager* audioManager = nullptr;
  bool isBonusRollup = false;
  bool didWin = false;  // a win was rolled up since the last deal

  // ---- overrides, in slot order
  void OnStart() override;
  void CreateWinMoneySprites() override;
  void HideWinMoneyLabel() override;
  void SetTotalBet(const std::string& text) override;
  void ShowWinMoneyLabel(int win) override;
  Engine::Routine RollUpWinnings(WinningsInfo info, bool ignored) override;
  void Jam() override;
  void RollUpWinnings(const WinningsInfo& info) override;
  void ShowWinnings(int win) override;
  void HideWinnings(int ignored) override;
  void MoreGames() override;
  void ReallyDraw(float ignored) override;
  void Deal() override;

  // ---- own operation
  void JamDraw();

 private:
  void ShowWinLabelObject(bool shown);
};

}  // namespace Poker::Pollandy
