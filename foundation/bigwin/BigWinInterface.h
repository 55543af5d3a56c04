#pragma once
// BigWinInterface: the big-win screen. After a big hit has rolled up, the in-game interfaces call
// OnBigWinAwarded: the screen asks the scene's screenshot capturer for a picture of the play area, shows it
// with an animated entrance (fade in, banner up, buttons pop, banner away, picture up), keeps the picture's
// Base64 text in the win's record and has the game frame post the big hit, whether or not the player shares.
//
// States: hidden -> entering (buttons not yet usable: the screen takes no input and cancel does nothing) ->
// shown (canInteract) -> hidden again by cancel, by the end of a share or by HideInterface. A new big hit while the
// entrance runs restarts it with the new picture. Without a capturer the screen shows without a picture (the
// preview's own panel, never an older hit) and the hit is posted without one.
//
// The picture is drawn as the sprite kPreviewSprite, fitted into the preview keeping its shape.
//
// The capturer, the game frame's post, the social share and the held upload answer are reached through AppHooks.
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/io/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Engine {
class Scene;
}

namespace Common::UI {

struct BigWinInfo {
  int winnings = 0;
  bool debug = false;           // the player's account is a developer account
  std::string base64Screenshot;  // filled by the screen
};

class BigWinInterface : public Engine::Behaviour {
 public:
  using BigWinInfo = Common::UI::BigWinInfo;

  // ---- set in the scene
  Engine::Ref<Engine::CanvasGroup> contentGroup;
  Engine::Ref<Engine::GameObject> previewTransform;
  Engine::Ref<Engine::Image> previewImage;
  Engine::Ref<Engine::GameObject> bigWinTransform;
  Engine::Ref<Engine::Button> shareButton;
  Engine::Ref<Engine::Button> cancelbutton;
  Engine::Ref<Engine::GameObject> overlayTransform;

  Engine::SequenceHandle tweenSequence;
  bool canInteract = false;
  bool isVisible = false;

  static constexpr const char* kPreviewSprite = "big_win:preview";

  static BigWinInterface* Instance();

  void OnBigWinAwarded(BigWinInfo winData, float delay);
  void ShowExistingBigHit(const Engine::Texture2D& bigHit, float delay);
  static void HideInterface();
  static void ShowInterface(float delay) { (void)delay; }
  // The picture currently in the preview (empty before any, and after a hit shown without one).
  const Engine::Texture2D& Preview() const { return preview_; }

  void OnShareClicked();
  void OnCancelClicked();

  // The screen's look: a root canvas "BigWin" with the preview, the banner and the two buttons.
  static BigWinInterface* Build(Engine::Scene& scene);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine AwardRoutine(BigWinInfo winData, float delay);
  void Show(float delay, const Engine::Texture2D* picture);
  void Hide();
  void SetButtonsClickable(bool clickable);

  void ShowPicture(const Engine::Texture2D* picture);

  Engine::Texture2D preview_;
  std::optional<Engine::Sprite> panelSprite_;  // the preview's own sprite, for a hit without a picture
};

}  // namespace Common::UI
