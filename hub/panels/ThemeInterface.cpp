/*
 * Lets the player pick a theme colour from swatches or mix one on three sliders, and saves and
 * announces it on apply. The colour being edited lives in configuredColor: a swatch click or a
 * slider move writes it there, and SetColor then copies it to the sliders and the tint of the two
 * bottom buttons. Moving a slider from code comes back through its change handler, so the handlers
 * nest, and the order of writes matters throughout. Apply and discard both end in Close, which
 * hides the panel and asks for its scene to be unloaded. Prefab builds the objects that Start
 * later wires up.
 */
#include "hub/panels/ThemeInterface.h"

#include <algorithm>
#include <cmath>

#include "backend/FirebaseDatabase.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Statics.h"
#include "engine/io/Invariant.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuild.h"
#include "hub/panels/PanelLook.h"
#include "hub/panels/PopupExit.h"

namespace Common::Core::AppUI {

namespace {

using Instances = Engine::InstanceSlot<ThemeInterface>;
using Common::Firebase::FirebaseDatabase;

Engine::Event<const Common::Theme::Theme&>& AppliedEvent() {
  static Engine::Event<const Common::Theme::Theme&> event;
  // Initialised once, on the first call, so the clearing of the listeners is registered a single
  // time however often the event is asked for.
  static const bool registered = Engine::Statics::Register([] { AppliedEvent().Clear(); });
  (void)registered;
  return event;
}

uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::nearbyint(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

ThemeInterface::Color32 ThemeInterface::Color32::From(Engine::Color colour) {
  return {ToByte(colour.r), ToByte(colour.g), ToByte(colour.b), ToByte(colour.a)};
}

Engine::Color ThemeInterface::Color32::ToColor() const { return Engine::Color::FromBytes(r, g, b, a); }

ThemeInterface* ThemeInterface::Instance() { return Instances::Get(); }
// False as well when there is no instance to ask.
bool ThemeInterface::IsOpen() { return Instance() && Instance()->isOpen; }
Engine::Event<const Common::Theme::Theme&>& ThemeInterface::OnThemeApplied() { return AppliedEvent(); }

void ThemeInterface::OnEnable() { Instances::Set(this); }
void ThemeInterface::OnDisable() { Instances::Release(this); }

void ThemeInterface::Start() {
  for (size_t i = 0; i < colorButtons.size(); ++i) {
    Engine::Button* button = colorButtons[i].Get();
    if (!button) continue;
    if (i < availableColors.size())
      if (auto* image = button->GetComponent<Engine::Image>()) image->color = availableColors[i];
    button->onClick.AddListener([this, i] { OnColorClicked(static_cast<int>(i)); });
  }
  if (applyButton) applyButton->onClick.AddListener([this] { OnApplyClicked(); });
  if (discardButton) discardButton->onClick.AddListener([this] { OnDiscardClicked(); });
  if (valueRSlider) valueRSlider->onValueChanged.AddListener([this](float v) { OnValueRChanged(v); });
  if (valueGSlider) valueGSlider->onValueChanged.AddListener([this](float v) { OnValueGChanged(v); });
  if (valueBSlider) valueBSlider->onValueChanged.AddListener([this](float v) { OnValueBChanged(v); });
  // Clears the preset to -1 even when no slider moves afterwards. It has to come before a swatch
  // can be chosen, since it would wipe that choice.
  HideHighlight();
  SetActive(true);
}

// Opening reloads the stored colour; with none stored, the colour already being edited stays.
// Closing leaves the colour alone.
void ThemeInterface::SetActive(bool isActive) {
  if (isActive) {
    if (const std::optional<FirebaseDatabase::Theme> stored = FirebaseDatabase::GetTheme()) {
      // Keeps the low eight bits of each stored number and does not clamp: 300 becomes 44. The
      // whole colour is set before SetColor, because the slider handlers it sets off read
      // configuredColor and would push old channels back to the sliders.
      configuredColor = {static_cast<uint8_t>(stored->colorR & 0xFF), static_cast<uint8_t>(stored->colorG & 0xFF),
                         static_cast<uint8_t>(stored->colorB & 0xFF), 255};
      SetColor(configuredColor);
    }
  }
  if (containerObject) containerObject->SetActive(isActive);
  isOpen = isActive;
}

// Takes the colour by value, so handlers that change configuredColor while the sliders are being
// set do not alter what this call is still writing.
void ThemeInterface::SetColor(Color32 colour) {
  const Engine::Color tint = colour.ToColor();
  for (const Engine::Ref<Engine::Button>& button : {applyButton, discardButton})
    if (button)
      if (auto* image = button->GetComponent<Engine::Image>()) image->color = tint;
  auto set = [this](const Engine::Ref<Engine::Slider>& slider, uint8_t value) {
    // Skips the slider whose handler is running: writing the whole-number byte back would pull it
    // from the position it was just given.
    if (slider && slider.Get() != moving_) slider->SetValue(value);
  };
  set(valueRSlider, colour.r);
  set(valueGSlider, colour.g);
  set(valueBSlider, colour.b);
}

void ThemeInterface::OnColorClicked(int index) {
  if (index >= 0 && index < static_cast<int>(availableColors.size())) {
    // The colour is taken whole here as well: a channel whose slider already stood at the swatch's value raises no
    // change, and would otherwise keep whatever the edited colour had.
    configuredColor = Color32::From(availableColors[static_cast<size_t>(index)]);
    SetColor(configuredColor);
    // Set after SetColor, since a slider that moves there ends in HideHighlight, which puts the
    // preset back to -1. The highlight is shown last for the same reason.
    configuredPreset = index;
  }
  if (index >= 0 && index < static_cast<int>(colorButtons.size()) && colorButtons[static_cast<size_t>(index)]) {
    const Engine::Vector2 at = Engine::RectTransform::On(*colorButtons[static_cast<size_t>(index)]->gameObject()).anchoredPosition();
    ShowHighlight(at.x, at.y);
  }
}

void ThemeInterface::OnValueChanged(float value, uint8_t Color32::*channel, const Engine::Ref<Engine::Text>& label,
                                    const Engine::Ref<Engine::Slider>& slider) {
  if (label) label->text = Engine::Invariant::Fixed(value, 0);
  // The fraction is cut off, so 127.9 is stored as 127.
  configuredColor.*channel = static_cast<uint8_t>(std::clamp(static_cast<int>(value), 0, 255));
  // SetColor below can move another slider and enter this method again, so the previous value is
  // kept and put back; the outer call then still knows which slider to leave alone.
  const Engine::Slider* outer = moving_;
  moving_ = slider.Get();
  SetColor(configuredColor);
  moving_ = outer;
  // A colour changed by channel no longer counts as a swatch, so the highlight and the preset go
  // together.
  HideHighlight();
}

void ThemeInterface::OnValueRChanged(float value) { OnValueChanged(value, &Color32::r, valueRText, valueRSlider); }
void ThemeInterface::OnValueGChanged(float value) { OnValueChanged(value, &Color32::g, valueGText, valueGSlider); }
void ThemeInterface::OnValueBChanged(float value) { OnValueChanged(value, &Color32::b, valueBText, valueBSlider); }

void ThemeInterface::ShowHighlight(float x, float y) {
  if (!highlightTransform) return;
  highlightTransform->SetAnchoredPosition({x, y});
  highlightTransform->gameObject()->SetActive(true);
}

void ThemeInterface::HideHighlight() {
  if (highlightTransform) highlightTransform->gameObject()->SetActive(false);
  configuredPreset = -1;
}

// The preset goes along with the channels: swatch 1 left untouched gives preset 1 with 255, 140,
// 0, while moving its green to 150 gives preset -1 with 255, 150, 0. Listeners run before Close,
// while the panel still counts as open.
void ThemeInterface::OnApplyClicked() {
  const Common::Theme::Theme theme{0, configuredPreset, configuredColor.r, configuredColor.g, configuredColor.b};
  FirebaseDatabase::SetTheme({theme.backgroundIndex, theme.presetIndex, theme.colorR, theme.colorG, theme.colorB});
  OnThemeApplied().Raise(theme);
  Close();
}

// Nothing needs undoing: until apply, edits touch just this chooser's own fields and controls.
void ThemeInterface::OnDiscardClicked() { Close(); }

void ThemeInterface::Close() {
  SetActive(false);
  Common::Mother::UnloadAdditiveKind(Common::Streaming::StreamingSceneController::AdditiveSceneType::Theme);
}

// ---- the look

namespace {
// The swatches: the app's red first (the default theme), then the colours players ask for most.
constexpr Engine::Color kSwatches[] = {
    Engine::Color::FromBytes(255, 0, 0),   Engine::Color::FromBytes(255, 140, 0),  Engine::Color::FromBytes(255, 215, 0),
    Engine::Color::FromBytes(46, 184, 92), Engine::Color::FromBytes(0, 170, 200),  Engine::Color::FromBytes(40, 90, 230),
    Engine::Color::FromBytes(140, 60, 220), Engine::Color::FromBytes(230, 60, 160),
};
}  // namespace

// The index is not checked; it must be 0 to 7.
Engine::Color ThemeInterface::SwatchColour(size_t index) { return kSwatches[index]; }

Engine::Prefab ThemeInterface::Prefab() {
  return {"Theme", [](Engine::GameObject& root) {
            using namespace Engine::UI;
            using namespace Common::Mother::PanelLook;
            PopupRoot(root);
            auto* chooser = root.AddComponent<ThemeInterface>();
            Engine::GameObject* panel = Panel(&root, {760, 560});
            // The panel's parent is what gets switched, so anything else under it hides along with
            // the panel.
            chooser->containerObject = panel->parent();
            Heading(panel, "THEME");
            NewText(panel, "Note", "Pick a colour, or mix your own.", At(Anchor::Top, 0, -78, 600, 28),
                    {.size = 18, .color = kSoft});
            Engine::GameObject* swatches = NewRect(panel, "Swatches", At(0, 120, 700, 80))->gameObject();
            // Shares its parent with the swatches, so a swatch's anchored position can be used for
            // it unchanged. At 80 against their 68 it shows a rim of 6 on each side.
            Engine::RectTransform* frame = NewImage(swatches, "Highlight", "ui_round", At(0, 0, 80, 80), kGold)->rectTransform();
            frame->GetComponent<Engine::Image>()->raycastTarget = false;
            chooser->highlightTransform = frame;
            for (size_t i = 0; i < std::size(kSwatches); ++i) {
              // Centres the row: 3.5 is half of eight swatches less one, so x runs from -294 to
              // 294 and must change with their number. The step of 84 leaves gaps of 16.
              const float x = (static_cast<float>(i) - 3.5f) * 84.0f;
              chooser->colorButtons.emplace_back(NewButton(swatches, "Swatch" + std::to_string(i), "ui_round", "",
                                                           At(x, 0, 68, 68)));
              // Added in step with the button, because Start and OnColorClicked use one index for
              // both lists.
              chooser->availableColors.push_back(kSwatches[i]);
            }
            // The colour being edited before any theme is loaded: the app's own red, on the sliders and buttons too.
            chooser->configuredColor = {255, 0, 0, 255};
            auto addChannel = [&](const char* name, float y, Engine::Ref<Engine::Slider>& slider,
                                  Engine::Ref<Engine::Text>& label, Engine::Color colour, uint8_t value) {
              NewText(panel, std::string(name) + "Name", name, At(-300, y, 60, 40), {.size = 24, .color = colour,
                                                                                     .style = Engine::FontStyle::Bold});
              // The range matches a byte, so channel values go to and from the slider without
              // scaling. The label needs its own first text, as its updates come from the change
              // handlers that Start adds.
              slider = NewSlider(panel, std::string(name) + "Slider", At(0, y, 480, 36), 0, 255, value);
              label = NewText(panel, std::string(name) + "Value", std::to_string(value), At(300, y, 80, 40), {.size = 24});
            };
            const ThemeInterface::Color32 start = chooser->configuredColor;
            addChannel("R", 30, chooser->valueRSlider, chooser->valueRText, Engine::Color::FromBytes(255, 110, 110), start.r);
            addChannel("G", -30, chooser->valueGSlider, chooser->valueGText, Engine::Color::FromBytes(110, 230, 130), start.g);
            addChannel("B", -90, chooser->valueBSlider, chooser->valueBText, Engine::Color::FromBytes(120, 160, 255), start.b);
            // Tinted with the colour being edited, so the labels carry a shadow to read on any of them.
            const Engine::UI::TextStyle onColour{.size = 24, .style = Engine::FontStyle::Bold, .shadow = true};
            chooser->applyButton = NewButton(panel, "ApplyBtn", "ui_round", "APPLY", At(Anchor::Bottom, -130, 36, 220, 64),
                                             {}, onColour);
            chooser->discardButton = NewButton(panel, "DiscardBtn", "ui_round", "DISCARD",
                                               At(Anchor::Bottom, 130, 36, 220, 64), {}, onColour);
            // With no stored theme, SetActive does not call SetColor, so the first tint has to be
            // given here.
            for (Engine::Button* button : {chooser->applyButton.Get(), chooser->discardButton.Get()})
              button->GetComponent<Engine::Image>()->color = start.ToColor();
          }};
}

}  // namespace Common::Core::AppUI
