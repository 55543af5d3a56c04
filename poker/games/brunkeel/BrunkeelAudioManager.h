#pragma once
// BrunkeelAudioManager: the free-games game's sound manager. Bet sounds by bet size (for n hands: entries
// 0 .. n-1 for 1 .. n credits, then n .. n+3 for 2 .. 5 credits a hand, the bet-max clip from 6 a hand), win
// sounds by the result's row in the active paytable's standard list (the all-held clip instead when all five
// cards were held), the bonus clips and three sources of their own: the bonus loop, the counted bonus win and the
// jammed draw. Clips play on the main source unless their own source is named.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker::Brunkeel {

class BrunkeelAudioManager : public Common::Core::Audio::AudioManagerBehaviour {
 public:
  // ---- set in the scene
  std::vector<Engine::AudioClip> BetSounds;
  std::vector<Engine::AudioClip> MultiplierCountUpSounds;
  Engine::AudioClip BonusTriggeredClip, InitialTriggerClip, ReTriggerClip, MultFallingClip, AllHeldClip, BonusRollUpEnd;
  Engine::Ref<Engine::AudioSource> BonusBg, BonusRollUpSource, FastDrawSource;

  static BrunkeelAudioManager* Instance();

  void SetActualVolume(int level) override;

  // The entry of BetSounds for a total bet on n hands; -1 for the bet-max clip.
  static int BetSoundIndex(int bet, int hands);
  void PlaySoundsForBet(int bet);
  void PlayWinSoundFromResult(HandResultType result);
  void BonusTriggered() { PlayClip(BonusTriggeredClip); }
  void InitialTrigger() { PlayClip(InitialTriggerClip); }
  void ReTrigger() { PlayClip(ReTriggerClip); }
  void MultFalling() { PlayClip(MultFallingClip); }
  void PlayAllHeld() { PlayClip(AllHeldClip); }
  void StartBgLoop();
  void StopBgLoop();
  void BonusRollUpStart();
  void StopBonusRollUp();
  void PlayFastDraw();
  void StopFastDraw();
  void PlayCountUpSound(int i);
  void SetAllHeld(bool held) { _isAllHeld = held; }
  void NewHand() { _isAllHeld = false; }
  bool IsAllHeld() const { return _isAllHeld; }

 private:
  void PlayClip(const Engine::AudioClip& clip);
  bool _isAllHeld = false;
};

}  // namespace Poker::Brunkeel
