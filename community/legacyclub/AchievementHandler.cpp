/*
 * Fills one achievement row from two separate deliveries, texts and picture bytes, and sets its
 * locked look. The text SetData zeroes and hides the counter, so SetLock has to follow it for a
 * count to show.
 */
#include "community/legacyclub/AchievementHandler.h"

#include <string>

#include "community/legacyclub/PageText.h"

namespace Common::Mother::Gamification {

void AchievementHandler::Start() {
  // Replaces the scene's sizes for these three labels; the counter keeps its own.
  for (const auto& text : {nameText, descriptionText, detailText})
    if (Engine::Text* t = text.Get()) t->fontSize = 14;
}

void AchievementHandler::SetData(const AchievementHandlerData& data) {
  // Full white also removes the dimming of an earlier SetLock, until SetLock is called again.
  if (Engine::Image* icon = iconImage.Get()) icon->color = Engine::Color::white();
  PageText::Set(nameText, data.name);
  PageText::Set(descriptionText, data.description);
  PageText::Set(detailText, data.details);
  PageText::Set(counterText, "0");
  PageText::Show(counterTransform, false);
}

void AchievementHandler::SetData(const Engine::Bytes& imageBytes) {
  if (imageBytes.empty()) return;
  std::optional<Engine::Texture2D> picture = Engine::Texture2D::Decode(imageBytes);
  if (!picture) return;
  // The renderer draws sprites by name only: the picture is kept here until the engine can draw a downloaded one.
  iconTexture = std::move(picture);
}

void AchievementHandler::SetLock(bool locked, int count) {
  if (Engine::Image* icon = iconImage.Get()) icon->color = Engine::Color(1, 1, 1, locked ? kLockedAlpha : 1);
  PageText::Set(counterText, std::to_string(count));
  PageText::Show(counterTransform, !locked && count > 1);
}

}  // namespace Common::Mother::Gamification
