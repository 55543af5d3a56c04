#pragma once
// ThemeInterface: the theme chooser pop-up (additive kind Theme): a row of preset swatches and three sliders
// (red, green, blue, 0 to 255). Applying stores the theme in the cloud profile and raises OnThemeApplied (the
// theme keeper then paints every themed object and keeps a local copy; the analytics record it); discarding
// stores nothing. Either closes the chooser.
//
// A swatch click ends with configuredColor = the swatch's colour, configuredPreset = its index and the selection
// frame on it (the sliders' change handlers, which clear the preset, run inside it first). A slider move writes
// its channel truncated (127.9 -> 127) while its label shows the value with no decimals (128), clears the preset
// and hides the frame. A swatch button beyond the colours moves the frame only.
//
// Lifecycle: enabled -> Instance; disabled -> cleared; starts -> swatches painted and bound, handlers bound,
// frame hidden, shown with the cloud profile's theme (if any). The look is the prefab at kPrefabAddress.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/theme/Theme.h"

namespace Common::Core::AppUI {

class ThemeInterface : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabAddress = "Popups/Theme";

  // An 8-bit colour, as the chooser edits it.
  struct Color32 {
    uint8_t r = 255, g = 0, b = 0, a = 255;
    bool operator==(const Color32&) const = default;
    static Color32 From(Engine::Color colour);
    Engine::Color ToColor() const;
  };

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> containerObject;
  std::vector<Engine::Ref<Engine::Button>> colorButtons;
  Engine::Ref<Engine::Button> applyButton, discardButton;
  Engine::Ref<Engine::Slider> valueRSlider, valueGSlider, valueBSlider;
  Engine::Ref<Engine::Text> valueRText, valueGText, valueBText;
  Engine::Ref<Engine::RectTransform> highlightTransform;
  std::vector<Engine::Color> availableColors;
  Color32 configuredColor;

  int configuredPreset = -1;
  bool isOpen = false;

  static ThemeInterface* Instance();
  static bool IsOpen();
  static Engine::Event<const Common::Theme::Theme&>& OnThemeApplied();
  static Engine::Prefab Prefab();
  // The colour of swatch `index` ("Swatches/Swatch<index>"), as the chooser offers it.
  static Engine::Color SwatchColour(size_t index);

  // ---- virtual operations, in slot order (the start, enable and disable handlers first)
  virtual void OnColorClicked(int index);
  virtual void OnApplyClicked();
  virtual void OnDiscardClicked();
  virtual void OnValueRChanged(float value);
  virtual void OnValueGChanged(float value);
  virtual void OnValueBChanged(float value);
  virtual void ShowHighlight(float x, float y);
  virtual void HideHighlight();
  virtual void SetColor(Color32 colour);
  virtual void SetActive(bool isActive);
  virtual void Show() {}

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnValueChanged(float value, uint8_t Color32::*channel, const Engine::Ref<Engine::Text>& label,
                      const Engine::Ref<Engine::Slider>& slider);
  void Close();

  // The slider whose change is being handled: the colour is not written back into it, so it stays where the
  // player put it (127.9 stays 127.9 and its label 128, while the colour takes 127).
  const Engine::Slider* moving_ = nullptr;
};

}  // namespace Common::Core::AppUI
