/*
 * Supplies the text style and sound clips for guide tables, with WinAndBetClips getting each sound
 * through Clip.
 */
#include "poker/games/ombrisk/GuideTableScene.h"

namespace Poker::Ombrisk {

Engine::UI::TextStyle Plain(int size, Engine::Color color, Engine::TextAnchor align) {
  return {.size = size, .color = color, .align = align, .style = Engine::FontStyle::Bold, .shadow = true};
}

// Registering only when Find fails means a name already known keeps its first length, whatever
// seconds says.
Engine::AudioClip Clip(const std::string& name, float seconds) {
  if (!Engine::AudioClip::Find(name)) Engine::AudioClip::Register(name, seconds);
  return Engine::AudioClip::Named(name);
}

void WinAndBetClips(OmbriskAudioManager& audio, const std::string& prefix,
                    const std::array<float, OmbriskAudioManager::kCategorySlots>& winSeconds, int betClips,
                    float betSeconds) {
  // The list must be sized before slots are written by index; bet clips are appended instead,
  // numbered from 1, so step 0 gives "_bet_1".
  audio.categorySounds.resize(OmbriskAudioManager::kCategorySlots);
  for (size_t slot = 0; slot < winSeconds.size(); ++slot) {
    if (winSeconds[slot] > 0) audio.categorySounds[slot] = Clip(prefix + "_win_" + std::to_string(slot), winSeconds[slot]);
  }
  for (int step = 0; step < betClips; ++step) audio.betSounds.push_back(Clip(prefix + "_bet_" + std::to_string(step + 1), betSeconds));
}

}  // namespace Poker::Ombrisk
