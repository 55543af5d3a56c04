/*
 * Writes, sizes and shows or hides a page's info box; if one of its three parts is missing, the
 * call changes nothing.
 */
#include "community/legacyclub/DataHandler.h"

#include "engine/core/GameObject.h"

namespace Common::Mother::Gamification {

void DataHandler::SetInfo(const std::string& text, float width, float height, bool show) {
  Engine::RectTransform* box = infoMainTransform.Get();
  Engine::RectTransform* sized = infoDataTransform.Get();
  Engine::Text* label = infoText.Get();
  if (!box || !sized || !label) return;
  label->text = text;
  sized->sizeDelta = {width, height};
  box->gameObject()->SetActive(show);
}

}  // namespace Common::Mother::Gamification
