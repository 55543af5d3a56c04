#include "poker/core/views/TableSounds.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace Poker {

void AddTableSounds(Engine::GameObject& game, Common::Core::Audio::AudioManagerBehaviour& audio, int winSounds) {
  using Engine::AudioClip;
  audio.Source = game.AddComponent<Engine::AudioSource>();
  audio.Source2 = game.AddComponent<Engine::AudioSource>();
  audio.sound_press = AudioClip::Named("button_press");
  audio.DealCardSound = AudioClip::Named("card_deal");
  audio.CardClickSound = AudioClip::Named("card_click");
  audio.BetMaxSound = AudioClip::Named("bet_max_press");
  audio.RollupSound = AudioClip::Named("credits_rollup");
  audio.RollUpEndSound = AudioClip::Named("rollup_end_click");
  audio.RoyalFlushSound = AudioClip::Named("royal_win");
  audio.DealWinSound = AudioClip::Named("deal_win");
  audio.MissSound = AudioClip::Named("miss");
  for (int i = 0; i < winSounds; ++i) audio.Trans.push_back(AudioClip::Named("hand_win_" + std::to_string(i + 1)));
  audio.Trans.push_back(AudioClip::Named("miss"));
}

}  // namespace Poker
