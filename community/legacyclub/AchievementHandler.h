#pragma once
// AchievementHandler: one achievement row: its icon (the downloaded picture once it came), name, description,
// detail and a counter. A locked row's icon is dimmed to half; the counter shows only on an unlocked row won
// more than once.
#include <optional>

#include "community/legacyclub/AchievementHandlerData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/io/Bytes.h"
#include "engine/io/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Common::Mother::Gamification {

class AchievementHandler : public Engine::Behaviour {
 public:
  static constexpr float kLockedAlpha = 127.0f / 255.0f;

  // ---- set in the scene
  Engine::Ref<Engine::Image> iconImage;
  Engine::Ref<Engine::Text> counterText;
  Engine::Ref<Engine::Text> nameText;
  Engine::Ref<Engine::Text> descriptionText;
  Engine::Ref<Engine::Text> detailText;
  Engine::Ref<Engine::RectTransform> counterTransform;

  // The decoded picture on the icon, once one arrived.
  std::optional<Engine::Texture2D> iconTexture;

  virtual void SetData(const AchievementHandlerData& data);
  // Bytes that decode as a picture become the icon's picture; anything else leaves it as it was.
  virtual void SetData(const Engine::Bytes& imageBytes);
  virtual void SetLock(bool locked, int count);

 protected:
  void Start() override;
};

}  // namespace Common::Mother::Gamification
