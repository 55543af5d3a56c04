#pragma once
// OrvixSidebar: the sales hub's slide-in panel: Open moves it in by its own width over slideDuration and raises
// the blocker, Close moves it back and lowers the blocker, Reset does the same at once. It starts hidden where
// the scene put it.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Common::Orvix {

class OrvixSidebar : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::GameObject> raycastBlockPanel;
  Engine::Ref<Engine::Text> gameTitle;
  float slideDuration = 0.25f;

  float invisiblePositionX = 0;
  Engine::Ref<Engine::RectTransform> thisTransform;

  static OrvixSidebar* Instance();
  float Width() const { return thisTransform ? thisTransform->sizeDelta.x : 0; }
  float VisiblePositionX() const { return invisiblePositionX - Width(); }

  void Open();
  void Close();
  void Reset();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void MoveTo(float x, float duration, bool blocker);
};

}  // namespace Common::Orvix
