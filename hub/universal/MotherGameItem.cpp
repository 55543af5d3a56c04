/*
 * Fills one tile from its game's configuration and passes its presses to the game's data.
 * Initialise sets the texts at once and requests the artwork, which may arrive later and is then
 * owned by the tile until ReleaseGlass. The load methods switch the progress display and the
 * button together, so a tile that is loading cannot be pressed.
 */
#include "hub/universal/MotherGameItem.h"

#include "hub/app/GameGlass.h"
#include "hub/loading/AddressableLoader.h"
#include "hub/universal/MotherGameData.h"

namespace Common::Mother::Universal::App::Game::Items {

std::string MotherGameItem::ObjectNameFor(const GameConfig& config) {
  std::string name = config.FormattedName();
  for (const std::string& term : config.SearchTerms()) name += " " + term;
  return name;
}

void MotherGameItem::Initialise(const GameConfig& config, const std::shared_ptr<MotherGameData>& data) {
  // The artwork stays transparent until its sprite arrives, unless the image already has one to
  // show.
  if (glassImg && !glassImg->sprite) SetGlassVisible(false);
  // The callback tests this reference instead of using a bare `this`, because the tile may be
  // destroyed while the artwork loads.
  Engine::Ref<MotherGameItem> self(this);
  Redesign::App::LoadGlass(config, [self](Engine::Sprite sprite) {
    if (!sprite) return;
    // The item or its image went while the artwork loaded: nobody will release it later, so it goes back now.
    if (!self || !self->glassImg) {
      AddressableLoader::UnloadSpriteInstance(sprite);
      return;
    }
    self->glass_ = sprite;
    self->glassImg->sprite = sprite;
    self->SetGlassVisible(true);
  });
  gameObject()->SetName(ObjectNameFor(config));
  if (gameNameLabel) gameNameLabel->text = config.FormattedName();
  GameID = config.ID();
  ShowDevBadge(false);
  if (loadingWidgetGroup) loadingWidgetGroup->SetActive(false);
  data_ = data;
}

void MotherGameItem::OnEnable() {
  if (button) pressed_ = button->onClick.AddListener([this] { OnPressed(); });
}

void MotherGameItem::OnDisable() {
  // Removal pairs with the listener added in OnEnable; without it, each hide and show would add
  // another listener and one press would be handled several times.
  if (button) button->onClick.RemoveListener(pressed_);
  pressed_ = {};
}

void MotherGameItem::OnDestroy() { ReleaseGlass(); }

void MotherGameItem::ReleaseGlass() {
  AddressableLoader::UnloadSpriteInstance(glass_);
  // Clearing the field keeps a second call, such as OnDestroy after an explicit release, from
  // giving the same sprite back twice.
  glass_ = {};
}

void MotherGameItem::OnPressed() {
  if (MotherGameData* data = DataController()) data->OnGameSelected();
}

void MotherGameItem::OnLoadStart() {
  if (loadingWidget) loadingWidget->fillAmount = 0;
  if (loadingWidgetGroup) loadingWidgetGroup->SetActive(true);
  if (button) button->interactable = false;
}

void MotherGameItem::OnLoadComplete() {
  if (loadingWidgetGroup) loadingWidgetGroup->SetActive(false);
  if (button) button->interactable = true;
}

void MotherGameItem::OnLoadProgressUpdated(float progress) {
  if (loadingWidget) loadingWidget->fillAmount = progress;
}

void MotherGameItem::ShowDevBadge(bool show) {
  if (devBadge) devBadge->SetActive(show);
}

void MotherGameItem::SetGlassVisible(bool visible) {
  if (glassCanvasGrp) glassCanvasGrp->alpha = visible ? 1.0f : 0.0f;
}

void MotherGameItem::DestroyItem() { Engine::Destroy(gameObject()); }

}  // namespace Common::Mother::Universal::App::Game::Items
