#pragma once
// One-line builders for scene builders, so that a screen's layout reads like its scene tree:
//
//   auto* canvas = UI::NewCanvas(scene, "Canvas");
//   UI::NewImage(canvas, "Table", "ui_felt", UI::Fill());
//   auto* title = UI::NewText(canvas, "Title", "<b>JACKS</b> or Better", UI::At(UI::Anchor::Top, 0, -20, 800, 70),
//                             {.size = 48, .color = Color::FromBytes(255, 214, 90)});
//   UI::NewButton(canvas, "Deal", "ui_button_green", "DEAL", UI::At(UI::Anchor::BottomRight, -40, 40, 220, 80),
//                 [] { ... });
//
// Positions and sizes are pixels of the canvas's reference resolution (1280x720 unless the canvas says
// otherwise); y grows upwards. Every builder returns the component it made; its object is ->gameObject().
// Listeners given here are the scene's wiring (persistent: kept by copies, kept by RemoveAllListeners).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/InputForm.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

class Button;
class Camera;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Toggle;
class ToggleGroup;

namespace UI {

// Where a rect hangs in its parent: corners and edge midpoints (anchor = pivot = that point), the centre, or
// stretched along an edge or over the whole parent.
enum class Anchor {
  TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight,
  StretchTop, StretchBottom, StretchLeft, StretchRight, Fill
};

struct Place {
  Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
  Vector2 position{};   // anchored position
  Vector2 size{100, 100};   // sizeDelta (for stretched axes: the size beyond the parent's)

  void ApplyTo(RectTransform& rect) const;
};

// A rect of w x h whose centre is (x, y) from the parent's centre.
Place At(float x, float y, float w, float h);
// A rect of w x h hung from the anchor point, moved by (x, y). Stretch anchors take w or h as the inset size:
// StretchTop with h = 80 is a full-width band 80 high along the top edge.
Place At(Anchor anchor, float x, float y, float w, float h);
// Fills the parent, less the insets.
Place Fill(float inset = 0);
Place Fill(float left, float bottom, float right, float top);

struct TextStyle {
  int size = 24;
  Color color = Color::white();
  TextAnchor align = TextAnchor::MiddleCenter;
  FontStyle style = FontStyle::Normal;
  bool bestFit = false;       // shrink to fit (down to 10) instead of overflowing
  bool shadow = false;        // a soft dark edge round the text (an Outline), so that it reads on any picture
  std::string font = "DejaVuSans";
};

// A root canvas (screen-space, scaled from the reference resolution) with a raycaster.
GameObject* NewCanvas(Scene& scene, std::string name, int sortingOrder = 0, Vector2 referenceResolution = {1280, 720});
// A nested canvas that draws (and is hit) in its own sorting order, e.g. a pop-up over the table.
GameObject* NewSortingCanvas(GameObject* parent, std::string name, int sortingOrder);
// A canvas under `parent` drawn through `camera` in world space, laid out like NewCanvas's and filling the view
// the camera has at its start (Canvas::cameraViewSize): the camera's zoom and the parent's moves move it.
GameObject* NewCameraCanvas(GameObject* parent, std::string name, Camera& camera, int sortingOrder = 0,
                            Vector2 referenceResolution = {1280, 720});
// The main camera (tagged "MainCamera"), for the background colour and camera-space canvases.
Camera* NewCamera(Scene& scene, Color background = Color::FromBytes(15, 23, 31), std::string name = "Main Camera");

RectTransform* NewRect(GameObject* parent, std::string name, const Place& place);
Image* NewImage(GameObject* parent, std::string name, std::string_view sprite, const Place& place,
                Color color = Color::white());
Text* NewText(GameObject* parent, std::string name, std::string text, const Place& place, const TextStyle& style = {});
// A button: an image (the sprite) as its target graphic, and a child "Label" text when the label is not empty.
Button* NewButton(GameObject* parent, std::string name, std::string_view sprite, std::string label, const Place& place,
                  std::function<void()> onClick = {}, const TextStyle& labelStyle = {.size = 26, .style = FontStyle::Bold, .shadow = true});
// Keeps a label on one line at its font size, or smaller down to minSize when the line is wider than its rect: a
// name or a figure that must read whole where a wrap would push its end out of the rect. A later change of the
// font size asks for this again. Returns the text.
Text* ShrinkToOneLine(Text* text, int minSize = 8);
// The label of a button made by NewButton (nullptr without one).
Text* LabelOf(const Button& button);
// A check box (children "Background", "Background/Checkmark", "Label") in an optional group.
Toggle* NewToggle(GameObject* parent, std::string name, std::string label, const Place& place, bool isOn = false,
                  ToggleGroup* group = nullptr);
// A horizontal slider (children "Background", "Fill Area/Fill", "Handle Slide Area/Handle").
Slider* NewSlider(GameObject* parent, std::string name, const Place& place, float min = 0, float max = 1, float value = 0);
// A scroll view with a masking "Viewport" and a "Content" child anchored to its top (vertical) or left edge.
// Add a layout group and a ContentSizeFitter to the content for lists.
ScrollRect* NewScrollView(GameObject* parent, std::string name, const Place& place, bool vertical = true,
                          bool horizontal = false);
// A text field (children "Placeholder" and "Text").
InputField* NewInputField(GameObject* parent, std::string name, const Place& place, std::string placeholder,
                          InputField::ContentType contentType = InputField::ContentType::Standard);
// Makes `form` a form for the keyboard: Tab walks `fields` in that order, Return presses `submit` (InputForm).
InputForm* MakeForm(GameObject* form, std::vector<Ref<InputField>> fields, Ref<Button> submit);

// A drop-down list (children "Label", "Arrow" and the hidden "List" of "Option<i>" buttons under it).
Dropdown* NewDropdown(GameObject* parent, std::string name, const Place& place, std::vector<std::string> options);

}  // namespace UI
}  // namespace Engine
