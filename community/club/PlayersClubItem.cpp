/*
 * Writes a row's labels and forwards its info button to one static event shared by the rows, so a
 * listener needs no pointer to a row.
 */
#include "community/club/PlayersClubItem.h"

#include <algorithm>

#include "engine/core/Statics.h"
#include "engine/ui/RectTransform.h"

namespace Common::PlayersClub::Universal {

Engine::Event<std::string> PlayersClubItem::OnInfoPressed;

namespace {
const bool registered = Engine::Statics::Register([] { PlayersClubItem::OnInfoPressed.Clear(); });
}  // namespace

void PlayersClubItem::UpdateName(const std::string& text) {
  if (auto* label = nameLabel.Get()) label->text = text;
}

void PlayersClubItem::UpdateValue(const std::string& text) {
  if (auto* label = valueLabel.Get()) label->text = text;
}

void PlayersClubItem::OnCloned(const Engine::CloneMap& map) {
  map.Remap(nameLabel);
  map.Remap(valueLabel);
  map.Remap(infoBtn);
}

void PlayersClubItem::OnEnable() {
  // infoText is read at the press, so a text set after enabling is still the one raised.
  infoBindings_.Bind(infoBtn, [this] { OnInfoPressed.Raise(infoText); });
}

void PlayersClubItem::OnDisable() {
  infoBindings_.Clear();
}

void PlayersClubItem::InsetInfoButton() {
  Engine::Button* button = infoBtn.Get();
  if (!button) return;
  Engine::RectTransform& rect = Engine::RectTransform::On(*button->gameObject());
  // Each call takes another 40 off, never going below zero: 74 becomes 34, and a second call would
  // leave 0.
  rect.sizeDelta = {std::max(0.0f, rect.sizeDelta.x - 40), std::max(0.0f, rect.sizeDelta.y - 40)};
}

}  // namespace Common::PlayersClub::Universal
