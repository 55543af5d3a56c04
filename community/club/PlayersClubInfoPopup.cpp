/*
 * Shows and hides a one-text panel, turning escaped line breaks into real ones and switching the
 * panel's button between usable and not.
 */
#include "community/club/PlayersClubInfoPopup.h"

#include "engine/core/GameObject.h"

namespace Common::PlayersClub::Universal {

Engine::Button* PlayersClubInfoPopup::button() {
  if (!button_) button_ = GetComponent<Engine::Button>();
  return button_.Get();
}

void PlayersClubInfoPopup::Show(const std::string& text) {
  std::string lines;
  for (size_t i = 0; i < text.size(); ++i) {
    // The four characters a, backslash, n, b become three; a backslash that ends the text has no
    // partner and is kept.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      lines.push_back('\n');
      ++i;
    } else {
      lines.push_back(text[i]);
    }
  }
  if (auto* line = label.Get()) line->text = lines;
  gameObject()->SetActive(true);
  if (Engine::Button* own = button()) own->interactable = true;
}

void PlayersClubInfoPopup::ShowNoInternet() {
  Show(kNoInternet);
  // Must follow Show, which turns the button on.
  if (Engine::Button* own = button()) own->interactable = false;
}

void PlayersClubInfoPopup::Close() { gameObject()->SetActive(false); }

bool PlayersClubInfoPopup::IsOpen() const { return gameObject()->activeSelf(); }

}  // namespace Common::PlayersClub::Universal
