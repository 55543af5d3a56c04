/*
 * Builds and adjusts scene objects for the card-feature games through free functions that keep no
 * state of their own. Some create objects and hand them back or store them in the manager or
 * screen passed in; others look up children by name in a finished window and alter them, so they
 * must run after that window is built. Most lookups skip a name that is absent.
 */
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

// Registration comes first so that the lookup by name finds the clip.
Engine::AudioClip RegisteredClip(const std::string& name, float length) {
  Engine::AudioClip::Register(name, length);
  return Engine::AudioClip::Named(name);
}

// Clips are appended in group order, so the position in categorySounds is the group number. The
// list should be empty beforehand: a second call would add another set behind the first.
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

// Each picture is a transparent image with the digit as a child text, stored at its own value, so
// numberImages[7] reads "7". The inactive holder keeps these originals off the screen.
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
    // Lets a glyph wider than the picture run over its edge instead of wrapping out of sight.
    text->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
    screen.numberImages[static_cast<size_t>(d)] = digit;
  }
}

// The image's own colour and the button's disabled tint are both given zero alpha, so the picture
// stays invisible in either state.
void SeeThroughBanner(Engine::GameObject* banner) {
  if (auto* button = banner->GetComponent<Engine::Button>()) {
    button->image()->color = Engine::Color(0, 0, 0, 0);
    button->colors.disabledColor = Engine::Color(0, 0, 0, 0);
  }
}

// A heading that is not found is left out, not stored as a gap, so those after it move up one
// place in columnHeadings. "Coin4" gets its caption but is not added to the list, so it does not
// scroll with the others.
void CoinHeadings(PollandySeePaysTable& table, Engine::GameObject* panel, const std::string& bonusColumn) {
  for (int i = 0; i < 4; ++i) {
    if (Engine::GameObject* heading = panel->Find("Coin" + std::to_string(i))) table.columnHeadings.emplace_back(heading->GetComponent<Engine::Text>());
  }
  if (Engine::GameObject* bonus = panel->Find("Coin4")) bonus->GetComponent<Engine::Text>()->text = bonusColumn;
}

// The move is relative to the present position: a shift of -100 applied twice ends at -200. Panel
// and backing move by the same amount and stay aligned.
void ShiftPaysWindow(Engine::GameObject* window, float shift) {
  for (const char* name : {"Panel", "Backing"}) {
    if (Engine::GameObject* object = window->Find(name)) {
      Engine::RectTransform& rect = Engine::RectTransform::On(*object);
      rect.SetAnchoredPosition({rect.anchoredPosition().x + shift, rect.anchoredPosition().y});
    }
  }
}

Engine::GameObject* ColumnFrame(Engine::GameObject* panel, int mark, const std::string& name, Engine::Color colour) {
  Engine::GameObject* at = panel->Find("Mark" + std::to_string(mark));
  if (at == nullptr) return nullptr;
  const Engine::RectTransform& rect = Engine::RectTransform::On(*at);
  // The rim grows round the mark's sides and foot only: its top keeps to the mark's, under the column's heading,
  // whose figures it would otherwise underline at a contrast too low to read.
  constexpr float kRim = 4;
  // Lowering the centre by half the rim while adding one rim to the height holds the top still. A
  // mark 100 x 200 centred at y 0 gets a frame 108 x 204 centred at y -2, reaching from -104 to
  // 100.
  Engine::Image* image = Engine::UI::NewImage(panel, name, "ui_frame",
                                              Engine::UI::At(rect.anchoredPosition().x, rect.anchoredPosition().y - kRim / 2,
                                                             rect.sizeDelta.x + 2 * kRim, rect.sizeDelta.y + kRim),
                                              colour);
  image->raycastTarget = false;
  // Drawn with the mark, under the panel's texts.
  image->gameObject()->SetSiblingIndex(at->GetSiblingIndex() + 1);
  // Built hidden; the caller keeps the answered object to show it later.
  image->gameObject()->SetActive(false);
  return image->gameObject();
}

Engine::GameObject* OwnPaysPanel(Engine::GameObject* window, float shift, float width, float height, const std::string& name,
                                 const std::string& backingName, Engine::Color backingColour) {
  // Half the table's width, the shift, a gap of 12 and half the panel's own width. With a shift of
  // -100 and a width of 200 the centre is at 392, so the panel's left edge is at 292, 12 beyond
  // the table's edge at 280.
  const float x = 760 / 2.0f + shift + 12 + width / 2;
  // The backing is created before the panel so that it is drawn beneath it, and is 8 smaller each
  // way so that it does not show outside the rim.
  Engine::UI::NewImage(window, backingName, "ui_white", Engine::UI::At(x, 0, width - 8, height - 8), backingColour);
  return Engine::UI::NewImage(window, name, "ui_panel", Engine::UI::At(x, 0, width, height))->gameObject();
}

}  // namespace Poker::Pollandy
