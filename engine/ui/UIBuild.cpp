/*
 * Builds ready-made UI objects in code: canvases, images, texts and the usual controls. Each
 * builder creates a child object (or a scene root), places its rect from a Place, adds the
 * components and wires their references to the parts just made. At and Fill turn plain numbers
 * into a Place, and the larger controls are put together from NewImage, NewText and NewRect. The
 * builders return pointers to the new component or object, so callers can go on adjusting it.
 */
#include "engine/ui/UIBuild.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine::UI {

namespace {

// Anchors are fractions of the parent's size and the pivot a fraction of the rect's own, with y
// counted from the bottom up.
struct AnchorPoint {
  Vector2 min, max, pivot;
};

// For the nine single points the pivot equals the anchor, so position {0, 0} sets the rect flush
// against that corner or edge, or at the centre. The stretched edges put the pivot in the middle
// of their edge.
AnchorPoint PointOf(Anchor a) {
  switch (a) {
    case Anchor::TopLeft: return {{0, 1}, {0, 1}, {0, 1}};
    case Anchor::Top: return {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}};
    case Anchor::TopRight: return {{1, 1}, {1, 1}, {1, 1}};
    case Anchor::Left: return {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}};
    case Anchor::Center: return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};
    case Anchor::Right: return {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}};
    case Anchor::BottomLeft: return {{0, 0}, {0, 0}, {0, 0}};
    case Anchor::Bottom: return {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}};
    case Anchor::BottomRight: return {{1, 0}, {1, 0}, {1, 0}};
    case Anchor::StretchTop: return {{0, 1}, {1, 1}, {0.5f, 1}};
    case Anchor::StretchBottom: return {{0, 0}, {1, 0}, {0.5f, 0}};
    case Anchor::StretchLeft: return {{0, 0}, {0, 1}, {0, 0.5f}};
    case Anchor::StretchRight: return {{1, 0}, {1, 1}, {1, 0.5f}};
    case Anchor::Fill: return {{0, 0}, {1, 1}, {0.5f, 0.5f}};
  }
  // Reached only by a value outside the enum, which is treated as Center.
  return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};
}

GameObject* Child(GameObject* parent, std::string name) { return parent->CreateChild(std::move(name)); }

RectTransform* RectOn(GameObject* go, const Place& place) {
  RectTransform& rt = RectTransform::On(*go);
  place.ApplyTo(rt);
  return &rt;
}

void Style(Text& t, const TextStyle& s) {
  t.fontSize = s.size;
  t.color = s.color;
  t.alignment = s.align;
  t.fontStyle = s.style;
  t.font = s.font;
  // The style's size becomes the upper limit. The lower one is 10, or the size itself when that is
  // smaller: size 8 gives 8 for both, so the text never grows past what the style asked for.
  if (s.bestFit) {
    t.resizeTextForBestFit = true;
    t.resizeTextMaxSize = s.size;
    t.resizeTextMinSize = std::min(10, s.size);
  }
  if (s.shadow) {
    // A dark edge all round: a copy moved one way sits beside the strokes on two sides only, and white type on
    // a light button's gloss lost its other sides.
    auto* edge = t.gameObject()->AddComponent<Outline>();
    edge->effectColor = {0, 0, 0, 0.6f};
    edge->effectDistance = {1.5f, -1.5f};
  }
}

}  // namespace

// The position goes last, through its setter, when the anchors, pivot and size it relates to
// already have their new values.
void Place::ApplyTo(RectTransform& rect) const {
  rect.anchorMin = anchorMin;
  rect.anchorMax = anchorMax;
  rect.pivot = pivot;
  rect.sizeDelta = size;
  rect.SetAnchoredPosition(position);
}

Place At(float x, float y, float w, float h) { return At(Anchor::Center, x, y, w, h); }

// At(Anchor::StretchTop, 0, 0, 300, 40) gives size {0, 40}: as wide as the parent and 40 high, the
// 300 being ignored.
Place At(Anchor anchor, float x, float y, float w, float h) {
  const AnchorPoint p = PointOf(anchor);
  Place place{p.min, p.max, p.pivot, {x, y}, {w, h}};
  // Stretched axes take their size from the parent; w or h then sizes the other axis only.
  if (p.min.x != p.max.x) place.size.x = 0;
  if (p.min.y != p.max.y) place.size.y = 0;
  return place;
}

Place Fill(float inset) { return Fill(inset, inset, inset, inset); }

Place Fill(float left, float bottom, float right, float top) {
  Place place{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}};
  // On a stretched rect the size is the difference from the parent, so margins make it negative,
  // and unequal margins shift the centre. Fill(14, 4, 48, 4) gives size {-62, -8} and position
  // {-17, 0}; in a parent 200 wide the rect runs from 14 to 152.
  place.size = {-(left + right), -(bottom + top)};
  place.position = {(left - right) * 0.5f, (bottom - top) * 0.5f};
  return place;
}

namespace {
// The parts of a root canvas on `go`: its rect, the canvas, the scaler from the reference resolution and a raycaster.
Canvas* AddCanvasParts(GameObject* go, int sortingOrder, Vector2 referenceResolution) {
  go->AddComponent<RectTransform>();
  auto* canvas = go->AddComponent<Canvas>();
  canvas->sortingOrder = sortingOrder;
  auto* scaler = go->AddComponent<CanvasScaler>();
  scaler->referenceResolution = referenceResolution;
  // The window can take any shape: every layout is made for the reference, so all of it must stay on screen.
  scaler->screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
  go->AddComponent<GraphicRaycaster>();
  return canvas;
}
}  // namespace

GameObject* NewCanvas(Scene& scene, std::string name, int sortingOrder, Vector2 referenceResolution) {
  GameObject* go = scene.CreateRoot(std::move(name));
  AddCanvasParts(go, sortingOrder, referenceResolution);
  return go;
}

GameObject* NewCameraCanvas(GameObject* parent, std::string name, Camera& camera, int sortingOrder,
                            Vector2 referenceResolution) {
  GameObject* go = Child(parent, std::move(name));
  Canvas* canvas = AddCanvasParts(go, sortingOrder, referenceResolution);
  canvas->renderMode = RenderMode::WorldSpace;
  canvas->worldCamera = Ref<Camera>(&camera);
  // Read from the camera once, here. Nothing in this function follows a later change of the
  // camera's size.
  canvas->cameraViewSize = camera.orthographicSize;
  return go;
}

// A nested canvas over the whole parent, with a sorting order of its own. Unlike a canvas from
// AddCanvasParts it gets no scaler.
GameObject* NewSortingCanvas(GameObject* parent, std::string name, int sortingOrder) {
  GameObject* go = Child(parent, std::move(name));
  RectOn(go, Fill());
  auto* canvas = go->AddComponent<Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = sortingOrder;
  go->AddComponent<GraphicRaycaster>();
  return go;
}

Camera* NewCamera(Scene& scene, Color background, std::string name) {
  GameObject* go = scene.CreateRoot(std::move(name));
  go->SetTag("MainCamera");
  auto* cam = go->AddComponent<Camera>();
  cam->backgroundColor = background;
  return cam;
}

RectTransform* NewRect(GameObject* parent, std::string name, const Place& place) {
  return RectOn(Child(parent, std::move(name)), place);
}

Image* NewImage(GameObject* parent, std::string name, std::string_view sprite, const Place& place, Color color) {
  GameObject* go = Child(parent, std::move(name));
  RectOn(go, place);
  auto* img = go->AddComponent<Image>();
  img->SetSprite(sprite);
  img->color = color;
  return img;
}

Text* NewText(GameObject* parent, std::string name, std::string text, const Place& place, const TextStyle& style) {
  GameObject* go = Child(parent, std::move(name));
  RectOn(go, place);
  auto* t = go->AddComponent<Text>();
  t->text = std::move(text);
  Style(*t, style);
  return t;
}

// The button shares its object with its image. The label shrinks to fit whatever labelStyle says,
// so the style's size is only a maximum. An empty label creates no child, and LabelOf then finds
// nothing.
Button* NewButton(GameObject* parent, std::string name, std::string_view sprite, std::string label, const Place& place,
                  std::function<void()> onClick, const TextStyle& labelStyle) {
  Image* img = NewImage(parent, std::move(name), sprite, place);
  GameObject* go = img->gameObject();
  auto* button = go->AddComponent<Button>();
  button->targetGraphic = Ref<Graphic>(img);
  if (!label.empty()) {
    TextStyle s = labelStyle;
    s.bestFit = true;
    NewText(go, "Label", std::move(label), Fill(8, 4, 8, 4), s);
  }
  // Calling an empty std::function throws, so none is registered.
  if (onClick) button->onClick.AddPersistentListener(std::move(onClick));
  return button;
}

// Turns wrapping off, so that only a smaller size can make the text fit the width. The current
// fontSize becomes the maximum and must be set beforehand. At the minimum the text may still run
// past the rect, and a newline in it still breaks the line. Null is passed through, so the result
// of LabelOf can be given directly.
Text* ShrinkToOneLine(Text* text, int minSize) {
  if (text == nullptr) return nullptr;
  text->horizontalOverflow = HorizontalWrapMode::Overflow;
  text->resizeTextForBestFit = true;
  text->resizeTextMaxSize = text->fontSize;
  text->resizeTextMinSize = std::min(minSize, text->resizeTextMaxSize);
  return text;
}

// Depends on the child name that NewButton uses; renaming it in one place breaks the other.
Text* LabelOf(const Button& button) {
  GameObject* label = button.gameObject()->Find("Label");
  return label ? label->GetComponent<Text>() : nullptr;
}

Toggle* NewToggle(GameObject* parent, std::string name, std::string label, const Place& place, bool isOn,
                  ToggleGroup* group) {
  GameObject* go = Child(parent, std::move(name));
  RectOn(go, place);
  auto* toggle = go->AddComponent<Toggle>();
  // The box is a square as high as the control but at most 40: a height of 30 gives 30, a height
  // of 60 gives 40. The label starts 10 to the right of it.
  const float box = std::min(place.size.y, 40.0f);
  Image* background = NewImage(go, "Background", "ui_checkbox", At(Anchor::Left, 0, 0, box, box));
  Image* check = NewImage(background->gameObject(), "Checkmark", "ui_check", Fill(4));
  check->color = Color::FromBytes(255, 214, 90);
  check->raycastTarget = false;
  // The label is part of the control: pressing it toggles too.
  if (!label.empty())
    NewText(go, "Label", std::move(label), Fill(box + 10, 0, 0, 0), {.size = 22, .align = TextAnchor::MiddleLeft})
        ->raycastTarget = true;
  toggle->targetGraphic = Ref<Graphic>(background);
  toggle->graphic = Ref<Graphic>(check);
  toggle->SetIsOnWithoutNotify(isOn);
  // Toggle::Set returns early when the state does not change, and a new toggle is off. For isOn
  // false the call above therefore does nothing, and the check mark would stay visible without
  // this line.
  check->SetEnabled(isOn);
  // Joined last, with the state already set: if the toggle is on and active, SetGroup switches the
  // others in the group off, and their listeners are told.
  if (group) toggle->SetGroup(group);
  return toggle;
}

Slider* NewSlider(GameObject* parent, std::string name, const Place& place, float min, float max, float value) {
  GameObject* go = Child(parent, std::move(name));
  RectOn(go, place);
  auto* slider = go->AddComponent<Slider>();
  NewImage(go, "Background", "ui_slider_track", Fill(0, 6, 0, 6), Color::FromBytes(40, 48, 60));
  RectTransform* fillArea = NewRect(go, "Fill Area", Fill(0, 6, 0, 6));
  Image* fill = NewImage(fillArea->gameObject(), "Fill", "ui_slider_fill", Fill(), Color::FromBytes(90, 200, 120));
  fill->raycastTarget = false;
  RectTransform* handleArea = NewRect(go, "Handle Slide Area", Fill());
  // A place stretched vertically has a height of 0, so the handle falls back to a width of 28.
  const float handle = place.size.y > 0 ? place.size.y : 28;
  Image* knob = NewImage(handleArea->gameObject(), "Handle", "ui_slider_handle", At(0, 0, handle, handle));
  RectTransform* knobRect = knob->rectTransform();
  // Replaces the centred anchors from At: fixed to the left edge in x and stretched in y. A
  // sizeDelta of {handle, 0} then means a fixed width and the full height of the slide area. The
  // pivot stays in the centre.
  knobRect->anchorMin = {0, 0};
  knobRect->anchorMax = {0, 1};
  knobRect->sizeDelta = {handle, 0};
  slider->fillRect = Ref<RectTransform>(fill->rectTransform());
  slider->handleRect = Ref<RectTransform>(knobRect);
  slider->targetGraphic = Ref<Graphic>(knob);
  slider->minValue = min;
  slider->maxValue = max;
  // The value goes in last, when the rects and the range it belongs to are in place.
  slider->SetValueWithoutNotify(value);
  return slider;
}

ScrollRect* NewScrollView(GameObject* parent, std::string name, const Place& place, bool vertical, bool horizontal) {
  GameObject* go = Child(parent, std::move(name));
  RectOn(go, place);
  auto* background = go->AddComponent<Image>();
  background->SetSprite("ui_round");
  background->color = {0, 0, 0, 0.25f};
  auto* scroll = go->AddComponent<ScrollRect>();
  Image* view = NewImage(go, "Viewport", "ui_white", Fill());
  // The image gives the mask its shape and is not meant to be seen itself.
  view->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
  // Vertical content hangs from the top at the viewport's width; otherwise it starts at the left
  // with the viewport's height. The other dimension begins at 0 and has to be set as content is
  // added. When both directions are asked for, the vertical arrangement is used.
  RectTransform* content = NewRect(view->gameObject(), "Content",
                                   vertical ? At(Anchor::StretchTop, 0, 0, 0, 0) : At(Anchor::StretchLeft, 0, 0, 0, 0));
  scroll->viewport = Ref<RectTransform>(view->rectTransform());
  scroll->content = Ref<RectTransform>(content);
  scroll->vertical = vertical;
  scroll->horizontal = horizontal;
  return scroll;
}

InputField* NewInputField(GameObject* parent, std::string name, const Place& place, std::string placeholder,
                          InputField::ContentType contentType) {
  Image* background = NewImage(parent, std::move(name), "ui_round", place, Color::FromBytes(245, 245, 240));
  GameObject* go = background->gameObject();
  auto* field = go->AddComponent<InputField>();
  Text* hint = NewText(go, "Placeholder", std::move(placeholder), Fill(14, 4, 14, 4),
                       {.size = 22, .color = Color::FromBytes(140, 140, 140), .align = TextAnchor::MiddleLeft,
                        .style = FontStyle::Italic});
  // Has the same margins as the placeholder, so typed text appears exactly where the hint stood.
  Text* text = NewText(go, "Text", "", Fill(14, 4, 14, 4),
                       {.size = 22, .color = Color::FromBytes(30, 30, 30), .align = TextAnchor::MiddleLeft});
  // Without wrapping, a long entry runs on along its line instead of folding into a second one.
  text->horizontalOverflow = HorizontalWrapMode::Overflow;
  field->targetGraphic = Ref<Graphic>(background);
  field->textComponent = Ref<Text>(text);
  field->placeholder = Ref<Graphic>(hint);
  field->contentType = contentType;
  return field;
}

InputForm* MakeForm(GameObject* form, std::vector<Ref<InputField>> fields, Ref<Button> submit) {
  auto* keys = form->AddComponent<InputForm>();
  keys->fields = std::move(fields);
  keys->submitButton = submit;
  return keys;
}

Dropdown* NewDropdown(GameObject* parent, std::string name, const Place& place, std::vector<std::string> options) {
  Image* background = NewImage(parent, std::move(name), "ui_round", place, Color::FromBytes(245, 245, 240));
  GameObject* go = background->gameObject();
  auto* dropdown = go->AddComponent<Dropdown>();
  dropdown->targetGraphic = Ref<Graphic>(background);
  // The right margin of 48 keeps the caption clear of the arrow, which is 28 wide and 10 from the
  // edge, leaving a gap of 10.
  dropdown->captionText = NewText(go, "Label", "", Fill(14, 4, 48, 4),
                                  {.size = 22, .color = Color::FromBytes(30, 30, 30), .align = TextAnchor::MiddleLeft});
  NewImage(go, "Arrow", "ui_arrow_down", At(Anchor::Right, -10, 0, 28, 28), Color::FromBytes(60, 70, 90));
  // The list hangs from the bottom edge, as wide as the drop-down.
  Image* list = NewImage(go, "List", "ui_white", At(Anchor::StretchBottom, 0, 0, 0, 0), Color::FromBytes(230, 232, 236));
  RectTransform& rect = RectTransform::On(*list->gameObject());
  // StretchBottom puts the pivot on the list's lower edge, which would make it grow upwards over
  // the control. With the pivot on its upper edge it extends downwards from the control's bottom.
  rect.pivot = {0.5f, 1};
  // A canvas of its own, so that the open list draws (and is hit) over the controls that follow the drop-down.
  auto* listCanvas = list->gameObject()->AddComponent<Canvas>();
  listCanvas->overrideSorting = true;
  list->gameObject()->AddComponent<GraphicRaycaster>();
  dropdown->list = list->gameObject();
  // The options follow once the caption and the list are assigned, and the list is hidden after
  // that, so the drop-down starts closed.
  dropdown->SetOptions(std::move(options));
  list->gameObject()->SetActive(false);
  return dropdown;
}

}  // namespace Engine::UI
