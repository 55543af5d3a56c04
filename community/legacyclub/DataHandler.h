#pragma once
// DataHandler: the base of the older players-club pages. Each page fills its texts from the club record (and
// the achievement pictures) every time the manager announces a change; the base shows a small info box.
#include <string>

#include "community/legacyclub/LegacyClubRecords.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Common::Mother::Gamification {

class DataHandler : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::RectTransform> infoMainTransform;  // the box, shown or hidden
  Engine::Ref<Engine::RectTransform> infoDataTransform;  // its part sized to the text
  Engine::Ref<Engine::Text> infoText;

  // Only when the box, its sized part and its text all exist.
  virtual void SetInfo(const std::string& text, float width, float height, bool show);
  virtual void SetData(const ClubRecords::ClubData&) {}
  virtual void SetData(const ClubRecords::ImageCache&) {}
};

}  // namespace Common::Mother::Gamification
