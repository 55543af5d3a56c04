#pragma once
// KenoPlayBar: the buttons and meters under a keno board: start, jam (skip the roll-up), erase, quick pick, game
// information, bet one, bet max, speed, volume and, for training play and developer users, the forced-draw pick
// button; the credit and win meters (digit pictures or text), the bet label and the game-over label. It enables
// its buttons as the round moves on, rolls a win up on both meters and says when the roll-up is over. One per
// keno scene (Instance()); most variants subclass it.
//
// Roll-up: winnings / 30 / d seconds (single precision), d = 1 up to 100, 2 up to 300, 5 up to 1000, 10 up to
// 5000, 50 up to 10000, 100 up to 20000, 200 up to 50000, 1000 above. The win tween (0 -> winnings) and the
// credit tween (balance -> balance + winnings, the meter only) start together, the win first; the win's end
// raises OnRollupComplete, the credits' end adds the winnings to the balance. Jam completes both at once.
//
// Digit meters: position 0 is the rightmost; a value shows without leading zeros. A value longer than the meter is
// abbreviated (thousands K, millions M, billions B) and a negative one carries a minus sign, so the meter never
// shows a wrong number. numberImages: index = digit, then 10 the minus sign and 11, 12, 13 the K, M and B; a
// symbol without a picture leaves its position dark.
//
// Stored settings: "<game identifier>_GameSpeed" (the speed level, default 1) and "AudioVolume" (the volume
// level shared with the other games, default the loudest level).
#include <string>
#include <vector>

#include "engine/anim/TweenHandle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Keno {

class KenoPlayBar : public Engine::Behaviour {
 public:
  static constexpr std::string_view kVolumeKey = "AudioVolume";
  static constexpr int kDefaultSpeedLevel = 1;

  static KenoPlayBar* Instance();

  static Engine::Event<> OnQuickpickBegan;
  static Engine::Event<> OnQuickpickEnded;
  static Engine::Event<> OnRollupComplete;
  // The game information panel's opener; filled by the panel when it wakes (nothing without one).
  static std::function<void()> openGameInfo;

  // ---- set in the scene
  bool quickPickEnablesBetting = true;
  Engine::Ref<Engine::Button> startButton, jamButton, eraseButton, quickPickButton, betMaxButton, betOneButton,
      gameInfoButton, pickButton, volumeButton, speedButton;
  std::vector<Engine::Ref<Engine::GameObject>> volumeGraphics;  // one per volume level
  std::vector<Engine::Ref<Engine::GameObject>> speedGraphics;   // one per speed level
  bool prefixBetLabel = true;
  Engine::Ref<Engine::Text> betLabel;
  Engine::Ref<Engine::GameObject> gameOverLabel;
  float winNumberShiftX = 0, creditNumberShiftX = 0;
  bool useNumberSprites = true;
  std::vector<Engine::Ref<Engine::Image>> numberImages;
  Engine::Ref<Engine::Image> winImage, creditImage;
  Engine::Ref<Engine::Text> creditsLabel, winLabel;
  int winNumDigits = 6;
  int creditsNumDigits = 8;
  std::string speedPrefsKey = "_GameSpeed";

  int volumeLevel = 0;
  int speedLevel = 0;
  bool initialSpeedSet = false;
  bool isTrainingModeActive = false;

  // The text a meter of `positions` shows for a value (see the top of this file).
  static std::string MeterText(long long value, int positions);
  static float CalculateRollupDuration(int winnings);

  // ---- buttons
  virtual void SetupButtons();
  // Only in Pick, not during a quick pick, and only when the credits cover the bet (a refusal darkens START until
  // the bet or the marks change).
  virtual void StartButtonPressed();
  virtual void JamButtonPressed();
  virtual void EraseButtonPressed();
  // Only in Pick and when no quick pick runs: START, ERASE and QUICK PICK stay off until it ends, and a bet press
  // meanwhile lights none of them.
  virtual void QuickPickButtonPressed();
  virtual void GameInfoButtonPressed();
  void PickButtonPressed();
  virtual void EnablePlayBarButtons();
  virtual void DisablePlayBarButtons();
  // In Pick: QUICK PICK, ERASE, START (and the bets) on again; outside Pick only the end is announced.
  virtual void OnQuickPickComplete();
  virtual void EnableStartButton();
  virtual void DisableStartButton();
  void EnableEraseButton();
  void DisableEraseButton();
  void EnableQuickPickButtons();
  void DisableQuickPickButtons();
  virtual void SetBetLabel(int bet);
  virtual void BetMaxButtonPressed();
  virtual void BetOneButtonPressed();
  virtual void OnBetChanged(int bet);
  virtual void EnableBetButtons();
  virtual void DisableBetButtons();
  void EnableJamButton();
  void DisableJamButton();
  void SetTrainingMode(bool on);

  // ---- labels, meters and roll-up
  void ShowGameOver();
  void HideGameOver();
  void SetCredits(int credits);
  virtual void Rollup(int winnings);
  virtual void RollupCredits(int totalWinnings);
  virtual void RollupComplete();
  virtual void RollupCreditsComplete(int winnings);
  void CreateCreditNumbers();
  virtual void CreateWinNumbers();
  virtual void SetWin(int amount);
  virtual void HideWin();
  bool IsRollingUp() const { return winTween_.IsActive() || creditsTween_.IsActive(); }

  // ---- speed and volume
  int SavedSpeedLevel() const;
  void SetSavedSpeedLevel(int level);
  void SetInitialSpeed();
  void SetSpeed();
  void SetInitialVolume();
  void VolumeButtonClicked();
  void SetVolume(int level);
  void SetVolumeGraphics();

  virtual void OnButtonPressed();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The forced-draw pick button is for training play and developer users only.
  bool PickButtonAllowed() const;

  // The win roll-up running on the win meter; a variant's own roll-up keeps its tween here too, so Jam ends it.
  Engine::TweenHandle winTween_;

 private:
  // One meter's digit pictures, [position][picture].
  struct DigitMeter {
    std::vector<std::vector<Engine::Ref<Engine::Image>>> pictures;
    std::vector<int> shown;  // the picture shown at each position, -1 for none
  };
  void CreateNumbers(DigitMeter& meter, const Engine::Ref<Engine::Image>& holder, int positions, float shiftX);
  void ShowOnMeter(DigitMeter& meter, long long value, int positions);
  static void ShowOnly(const std::vector<Engine::Ref<Engine::GameObject>>& graphics, int level);

  DigitMeter winMeter_, creditMeter_;
  Engine::TweenHandle creditsTween_;
  Engine::EventHandle creditsChanged_, betChanged_;
};

}  // namespace Keno
