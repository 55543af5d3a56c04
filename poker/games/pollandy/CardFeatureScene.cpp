#include "poker/games/pollandy/CardFeatureScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/games/pollandy/PollandySeePaysTable.h"
#include "poker/games/pollandy/WinClipAudioManager.h"

namespace Poker::Pollandy {

Engine::AudioClip RegisteredClip(const std::string& name, float length) {
  Engine::AudioClip::Register(name, length);
  return Engine::AudioClip::Named(name);
}

void WinClips(WinClipAudioManager& audio, Engine::GameObject& game, const std::string& prefix) {
  for (int i = 0; i < WinClipAudioManager::kGroups; ++i) {
    audio.categorySounds.push_back(RegisteredClip(prefix + "_win_" + std::to_string(i), 0.8f));
  }
  audio.dealtWinnerSound = RegisteredClip(prefix + "_dealt_winner", 1.6f);
  audio.winSource = game.AddComponent<Engine::AudioSource>();
}

Engine::UI::TextStyle Bold(int size, Engine::Color color) {
  return {.size = size, .color = color, .style = Engine::FontStyle::Bold, .shadow = true};
}

void DigitPictures(PlayScreenInterfaceBehaviour& screen, Engine::GameObject* bar, Engine::Color color, float width,
                   float height) {
  Engine::GameObject* holder = Engine::UI::NewRect(bar, "DigitPictures", Engine::UI::At(0, 0, 1, 1))->gameObject();
  holder->SetActive(false);
  for (int d = 0; d < 10; ++d) {
    Engine::Image* digit = Engine::UI::NewImage(holder, "Digit" + std::to_string(d), "ui_white",
                                                Engine::UI::At(0, 0, width, height), Engine::Color(0, 0, 0, 0));
    digit->raycastTarget = false;
    Engine::Text* text =
        Engine::UI::NewText(digit->gameObject(), "Text", std::to_string(d), Engine::UI::Fill(), Bold(30, color));
    text->raycastTarget = false;
    text->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
    screen.numberImages[static_cast<size_t>(d)] = digit;
  }
}

void SeeThroughBanner(Engine::GameObject* banner) {
  if (auto* button = banner->GetComponent<Engine::Button>()) {
    button->image()->color = Engine::Color(0, 0, 0, 0);
    button->colors.disabledColor = Engine::Color(0, 0, 0, 0);
  }
}

void CoinHeadings(PollandySeePaysTable& table, Engine::GameObject* panel, const std::string& bonusColumn) {
  for (int i = 0; i < 4; ++i) {
    if (Engine::GameObject* heading = panel->Find("Coin" + std::to_string(i))) table.columnHeadings.emplace_back(heading->GetComponent<Engine::Text>());
  }
  if (Engine::GameObject* bonus = panel->Find("Coin4")) bonus->GetComponent<Engine::Text>()->text = bonusColumn;
}

}  // namespace Poker::Pollandy
