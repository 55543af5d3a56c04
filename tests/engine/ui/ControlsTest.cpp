// The controls a player uses, driven through the harness's pointer and keyboard.
#include <gtest/gtest.h>

#include <functional>

#include "UiScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace Engine;
using EngineTests::UiScene;

namespace {

// The frame's transitions answer the canvas groups for all controls at once (answers remembered per object for
// its children); each control must still show what its own IsInteractable says.
TEST(Selectable, FrameTransitionsFollowEachControlsCanvasGroups) {
  UiScene ui;
  ui.Load([&](Scene&, GameObject* canvas) {
    GameObject* locked = UI::NewRect(canvas, "Locked", UI::Fill())->gameObject();
    locked->AddComponent<CanvasGroup>()->interactable = false;
    GameObject* free = UI::NewRect(locked, "Free", UI::Fill())->gameObject();
    free->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
    GameObject* plain = UI::NewRect(locked, "Plain", UI::Fill())->gameObject();
    UI::NewButton(locked, "A", "ui_button", "A", UI::At(-300, 0, 80, 40), [] {});
    UI::NewButton(free, "B", "ui_button", "B", UI::At(-100, 0, 80, 40), [] {});
    UI::NewButton(plain, "C", "ui_button", "C", UI::At(100, 0, 80, 40), [] {});
    UI::NewButton(canvas, "D", "ui_button", "D", UI::At(300, 0, 80, 40), [] {});
  });
  const Color disabled = ColorBlock{}.disabledColor, normal = ColorBlock{}.normalColor;
  struct {
    const char* path;
    bool interactable;
  } cases[] = {{"Canvas/Locked/A", false}, {"Canvas/Locked/Free/B", true}, {"Canvas/Locked/Plain/C", false}, {"Canvas/D", true}};
  for (int round = 0; round < 2; ++round) {
    ui.engine.Step();
    for (const auto& c : cases) {
      Button* button = ui.engine.Find(c.path)->GetComponent<Button>();
      EXPECT_EQ(button->IsInteractable(), c.interactable) << c.path;
      EXPECT_EQ(button->targetGraphic->tint(), c.interactable ? normal : disabled) << c.path << " round " << round;
    }
    // Unlocked, every control is normal again on the next frame.
    ui.engine.Find("Canvas/Locked")->GetComponent<CanvasGroup>()->interactable = true;
    for (auto& c : cases) c.interactable = true;
  }
}

// With no closed group the frame skips the groups altogether, so a group that closes, is added, copied, switched
// off or destroyed at run time must still reach its controls on the next frame.
TEST(Selectable, GroupsClosedAtRunTimeReachTheirControlsOnTheNextFrame) {
  UiScene ui;
  ui.Load([&](Scene&, GameObject* canvas) {
    GameObject* panel = UI::NewRect(canvas, "Panel", UI::Fill())->gameObject();
    panel->AddComponent<CanvasGroup>();
    UI::NewButton(panel, "A", "ui_button", "A", UI::At(-100, 0, 80, 40), [] {});
    UI::NewButton(canvas, "B", "ui_button", "B", UI::At(100, 0, 80, 40), [] {});
  });
  const Color disabled = ColorBlock{}.disabledColor, normal = ColorBlock{}.normalColor;
  GameObject* panel = ui.engine.Find("Canvas/Panel");
  GameObject* b = ui.engine.Find("Canvas/B");
  auto tint = [&](const char* path) { return ui.engine.Find(path)->GetComponent<Button>()->targetGraphic->tint(); };
  CanvasGroup* closer = nullptr;
  const struct {
    const char* change;
    std::function<void()> apply;
    Color a, b;
  } steps[] = {
      {"all open", [] {}, normal, normal},
      {"field closed", [&] { panel->GetComponent<CanvasGroup>()->interactable = false; }, disabled, normal},
      {"group off", [&] { panel->GetComponent<CanvasGroup>()->SetEnabled(false); }, normal, normal},
      {"group on", [&] { panel->GetComponent<CanvasGroup>()->SetEnabled(true); }, disabled, normal},
      {"reopened", [&] { panel->GetComponent<CanvasGroup>()->interactable = true; }, normal, normal},
      {"added closed", [&] { (closer = b->AddComponent<CanvasGroup>())->interactable = false; }, normal, disabled},
      {"destroyed", [&] { DestroyImmediate(closer); }, normal, normal},
      {"copied closed", [&] {
         GameObject* copy = Instantiate(*panel, ui.engine.Find("Canvas"));
         copy->GetComponent<CanvasGroup>()->interactable = false;
         copy->SetName("Copy");
       }, normal, normal},
  };
  for (const auto& step : steps) {
    step.apply();
    ui.engine.Step();
    EXPECT_EQ(tint("Canvas/Panel/A"), step.a) << step.change;
    EXPECT_EQ(tint("Canvas/B"), step.b) << step.change;
  }
  EXPECT_EQ(tint("Canvas/Copy/A"), disabled);
}

TEST(Button, SceneWiringSurvivesRemoveAllListenersAndCopiesRuntimeListenersDoNot) {
  UiScene ui;
  std::vector<std::string> calls;
  ui.Load([&](Scene&, GameObject* canvas) {
    UI::NewButton(canvas, "Deal", "ui_button_green", "DEAL", UI::At(-200, 0, 200, 80), [&] { calls.push_back("scene"); });
  });
  Button* deal = ui.engine.Find("Canvas/Deal")->GetComponent<Button>();
  const EventHandle runtime = deal->onClick.AddListener([&] { calls.push_back("runtime"); });
  ui.engine.Click("Canvas/Deal");
  EXPECT_EQ(calls, (std::vector<std::string>{"scene", "runtime"}));

  GameObject* copy = Instantiate(*deal->gameObject(), ui.canvas);
  copy->SetName("Copy");
  copy->GetComponent<RectTransform>()->SetAnchoredPosition({200, 0});
  calls.clear();
  ui.engine.Click("Canvas/Copy");
  EXPECT_EQ(calls, (std::vector<std::string>{"scene"}));

  deal->onClick.RemoveListener(runtime);
  deal->onClick.AddListener([&] { calls.push_back("again"); });
  deal->onClick.RemoveAllListeners();
  calls.clear();
  ui.engine.Click("Canvas/Deal");
  EXPECT_EQ(calls, (std::vector<std::string>{"scene"}));
}

TEST(Button, ColourTintFollowsHoverPressAndInteractivity) {
  UiScene ui;
  ui.Load([&](Scene&, GameObject* canvas) { UI::NewButton(canvas, "B", "ui_button", "B", UI::At(0, 0, 200, 80)); });
  Button* b = ui.engine.Find("Canvas/B")->GetComponent<Button>();
  b->colors.pressedColor = Color::white();   // as the hand views set theirs
  b->colors.highlightedColor = Color(0.9f, 0.9f, 0.9f, 1);
  const Vector2 at = ui.engine.ScreenCenterOf("Canvas/B");
  ui.engine.PointerMove(at);
  ui.engine.Step();
  EXPECT_EQ(b->targetGraphic->tint(), Color(0.9f, 0.9f, 0.9f, 1));
  ui.engine.PointerDown(at);
  ui.engine.Step();
  EXPECT_EQ(b->targetGraphic->tint(), Color::white());
  ui.engine.PointerUp(at);
  b->interactable = false;
  ui.engine.Step();
  EXPECT_EQ(b->targetGraphic->tint(), b->colors.disabledColor);
}

TEST(Button, AReleaseOffTheButtonIsNoClick) {
  UiScene ui;
  int clicks = 0;
  ui.Load([&](Scene&, GameObject* canvas) { UI::NewButton(canvas, "B", "ui_button", "B", UI::At(0, 0, 200, 80), [&] { ++clicks; }); });
  ui.engine.Drag("Canvas/B", {300, 0});
  EXPECT_EQ(clicks, 0);
  ui.engine.Drag("Canvas/B", {20, 0});   // a wobble that stays on the button still clicks
  EXPECT_EQ(clicks, 1);
}

TEST(Toggle, AGroupKeepsOneOn) {
  UiScene ui;
  ui.Load([&](Scene&, GameObject* canvas) {
    auto* group = canvas->AddComponent<ToggleGroup>();
    UI::NewToggle(canvas, "One", "One", UI::At(0, 100, 200, 40), true, group);
    UI::NewToggle(canvas, "Two", "Two", UI::At(0, 0, 200, 40), false, group);
    UI::NewToggle(canvas, "Three", "Three", UI::At(0, -100, 200, 40), false, group);
  });
  auto toggle = [&](const char* name) { return ui.engine.Find(std::string("Canvas/") + name)->GetComponent<Toggle>(); };
  std::vector<bool> changes;
  toggle("One")->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });

  ui.engine.Click("Canvas/Two");
  EXPECT_FALSE(toggle("One")->isOn());
  EXPECT_TRUE(toggle("Two")->isOn());
  EXPECT_EQ(changes, (std::vector<bool>{false}));
  EXPECT_FALSE(ui.engine.IsDrawn("Canvas/One/Background/Checkmark"));
  EXPECT_TRUE(ui.engine.IsDrawn("Canvas/Two/Background/Checkmark"));

  ui.engine.Click("Canvas/Two");   // the one that is on cannot be clicked off
  EXPECT_TRUE(toggle("Two")->isOn());
  auto* group = toggle("Two")->group();
  group->allowSwitchOff = true;
  ui.engine.Click("Canvas/Two");
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST(Slider, PressingAndDraggingSetTheValue) {
  UiScene ui;
  ui.Load([&](Scene&, GameObject* canvas) { UI::NewSlider(canvas, "Volume", UI::At(0, 0, 400, 30), 0, 3, 2); });
  Slider* s = ui.engine.Find("Canvas/Volume")->GetComponent<Slider>();
  s->wholeNumbers = true;
  std::vector<float> values;
  s->onValueChanged.AddListener([&](float v) { values.push_back(v); });
  EXPECT_FLOAT_EQ(s->value(), 2);
  // Press at the left quarter, then drag to the right end.
  ui.engine.ClickAt({640 - 100, 360});
  EXPECT_FLOAT_EQ(s->value(), 1);
  ui.engine.Drag("Canvas/Volume", {250, 0});
  EXPECT_FLOAT_EQ(s->value(), 3);
  EXPECT_EQ(values.front(), 1);
  EXPECT_EQ(values.back(), 3);
  // The fill ends and the handle sits at the value.
  EXPECT_FLOAT_EQ(s->fillRect->anchorMax.x, 1);
  s->SetValueWithoutNotify(1.5f);
  EXPECT_FLOAT_EQ(s->value(), 2);   // whole numbers
  EXPECT_FLOAT_EQ(s->handleRect->anchorMin.x, 2.0f / 3);
}

TEST(InputField, TypingFollowsTheContentTypeAndLimit) {
  UiScene ui;
  std::string submitted;
  std::vector<std::string> ended;
  ui.Load([&](Scene&, GameObject* canvas) {
    InputField* field =
        UI::NewInputField(canvas, "Email", UI::At(0, 100, 400, 50), "E-mail", InputField::ContentType::EmailAddress);
    field->onSubmit.AddListener([&](const std::string& text) { submitted = text; });
    field->onEndEdit.AddListener([&](const std::string& text) { ended.push_back(text); });
    UI::NewInputField(canvas, "Pin", UI::At(0, 0, 400, 50), "PIN", InputField::ContentType::Pin)->characterLimit = 4;
  });
  EXPECT_TRUE(ui.engine.IsDrawn("Canvas/Email/Placeholder"));
  ui.engine.Click("Canvas/Email");
  auto* email = ui.engine.Find("Canvas/Email")->GetComponent<InputField>();
  EXPECT_TRUE(email->isFocused());
  ui.engine.Type("ann..@@x y.com");
  EXPECT_EQ(email->text(), "ann.@xy.com");
  EXPECT_FALSE(ui.engine.IsDrawn("Canvas/Email/Placeholder"));
  ui.engine.PressKey(KeyCode::Backspace);
  EXPECT_EQ(ui.engine.TextOf("Canvas/Email/Text"), "ann.@xy.co");
  ui.engine.PressKey(KeyCode::Return);
  EXPECT_EQ(submitted, "ann.@xy.co");
  EXPECT_EQ(ended, (std::vector<std::string>{"ann.@xy.co"}));   // a submit ends the edit once
  EXPECT_FALSE(email->isFocused());

  ui.engine.Click("Canvas/Pin");
  ui.engine.Type("12a3456");
  auto* pin = ui.engine.Find("Canvas/Pin")->GetComponent<InputField>();
  EXPECT_EQ(pin->text(), "1234");
  EXPECT_EQ(ui.engine.TextOf("Canvas/Pin/Text"), "****");
  // Pressing elsewhere ends the edit.
  ui.engine.ClickAt({10, 10});
  EXPECT_FALSE(pin->isFocused());
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
}

TEST(InputField, BackspaceTakesAWholeCharacterAndTheLimitCountsCharacters) {
  UiScene ui;
  ui.Load([&](Scene&, GameObject* canvas) {
    UI::NewInputField(canvas, "Name", UI::At(0, 0, 400, 50), "Name")->characterLimit = 3;
  });
  auto* field = ui.engine.Find("Canvas/Name")->GetComponent<InputField>();
  ui.engine.Click("Canvas/Name");
  ui.engine.Type("Zoë€x");
  EXPECT_EQ(field->text(), "Zoë");
  ui.engine.PressKey(KeyCode::Backspace);
  EXPECT_EQ(field->text(), "Zo");
}

// A form of three fields and a main button, walked by the keyboard as a desktop form is.
struct KeyedForm {
  UiScene ui;
  int sent = 0;
  KeyedForm() {
    ui.Load([&](Scene&, GameObject* canvas) {
      GameObject* form = UI::NewRect(canvas, "Form", UI::Fill())->gameObject();
      InputField* name = UI::NewInputField(form, "Name", UI::At(0, 200, 400, 50), "Name");
      InputField* hidden = UI::NewInputField(form, "Hidden", UI::At(0, 140, 400, 50), "Hidden");
      InputField* email = UI::NewInputField(form, "Email", UI::At(0, 80, 400, 50), "E-mail", InputField::ContentType::EmailAddress);
      InputField* password = UI::NewInputField(form, "Password", UI::At(0, 20, 400, 50), "Password", InputField::ContentType::Password);
      Button* send = UI::NewButton(form, "Send", "ui_button", "SEND", UI::At(0, -60, 200, 50), [this] { ++sent; });
      // The order is the form's, not the hierarchy's; a hidden field is passed over.
      UI::MakeForm(form, {name, hidden, password, email}, send);
      hidden->gameObject()->SetActive(false);
    });
  }
  InputField* Field(const char* name) { return ui.engine.Find(std::string("Canvas/Form/") + name)->GetComponent<InputField>(); }
  // A click into the field, then the text typed.
  void Fill(const char* name, std::string_view text) {
    ui.engine.Click(std::string("Canvas/Form/") + name);
    ui.engine.Type(text);
  }
};

TEST(InputForm, TabAndShiftTabWalkTheFieldsInTheFormsOrder) {
  KeyedForm form;
  auto& engine = form.ui.engine;
  form.Fill("Name", "Hanna");
  engine.PressKey(KeyCode::Tab);
  EXPECT_TRUE(form.Field("Password")->isFocused());
  EXPECT_FALSE(form.Field("Name")->isFocused());
  engine.Type("Secret 123!");
  engine.PressKey(KeyCode::Tab);
  engine.Type("hanna@example.com");
  // The typed password lands in its own field, shown hidden; nothing of it reaches the others.
  EXPECT_EQ(form.Field("Name")->text(), "Hanna");
  EXPECT_EQ(form.Field("Password")->text(), "Secret 123!");
  EXPECT_EQ(engine.TextOf("Canvas/Form/Password/Text"), "***********");
  EXPECT_EQ(form.Field("Email")->text(), "hanna@example.com");
  // Round the end to the first field; Shift+Tab goes back the other way, round the start.
  engine.PressKey(KeyCode::Tab);
  EXPECT_TRUE(form.Field("Name")->isFocused());
  engine.PressKey(KeyCode::LeftShift, KeyCode::Tab);
  EXPECT_TRUE(form.Field("Email")->isFocused());
  engine.PressKey(KeyCode::RightShift, KeyCode::Tab);
  EXPECT_TRUE(form.Field("Password")->isFocused());
  // A greyed-out field is passed over as a hidden one is.
  form.Field("Name")->interactable = false;
  engine.PressKey(KeyCode::Tab);
  engine.PressKey(KeyCode::Tab);
  EXPECT_TRUE(form.Field("Password")->isFocused());
  EXPECT_EQ(form.sent, 0);   // walking never sends
}

TEST(InputForm, ReturnPressesTheMainButtonOnlyWhileItCanBePressed) {
  KeyedForm form;
  form.Fill("Email", "a@b.cd");
  auto& engine = form.ui.engine;
  engine.PressKey(KeyCode::Return);
  EXPECT_EQ(form.sent, 1);
  EXPECT_FALSE(form.Field("Email")->isFocused());   // the edit ended, as a click on the button ends it
  // A form greyed out while it sends is not sent again by the keyboard.
  engine.Find("Canvas/Form/Send")->GetComponent<Button>()->interactable = false;
  engine.Click("Canvas/Form/Password");
  engine.PressKey(KeyCode::Return);
  EXPECT_EQ(form.sent, 1);
}

TEST(InputField, CtrlASelectsTheTextThatTheNextKeyReplaces) {
  KeyedForm form;
  auto& engine = form.ui.engine;
  InputField* email = form.Field("Email");
  form.Fill("Email", "old@example.com");
  engine.PressKey(KeyCode::LeftControl, KeyCode::A);
  EXPECT_TRUE(email->allSelected());
  EXPECT_EQ(email->text(), "old@example.com");   // selecting changes nothing yet
  // A key the field refuses leaves the selection; a letter it takes replaces it.
  engine.Type("@");
  EXPECT_EQ(email->text(), "old@example.com");
  engine.Type("n");
  EXPECT_EQ(email->text(), "n");
  EXPECT_FALSE(email->allSelected());
  engine.Type("ew@example.com");
  EXPECT_EQ(email->text(), "new@example.com");
  // Selected, Backspace or Delete clears it; unselected, Delete takes nothing (the caret is at the end).
  engine.PressKey(KeyCode::Delete);
  EXPECT_EQ(email->text(), "new@example.com");
  engine.PressKey(KeyCode::RightControl, KeyCode::A);
  engine.PressKey(KeyCode::Delete);
  EXPECT_EQ(email->text(), "");
}

TEST(ScrollRect, DragScrollsAListAndItStaysInItsBounds) {
  UiScene ui;
  ui.Load([&](Scene&, GameObject* canvas) {
    ScrollRect* list = UI::NewScrollView(canvas, "List", UI::At(0, 0, 300, 300));
    list->movementType = ScrollRect::MovementType::Clamped;
    list->inertia = false;
    GameObject* content = list->content->gameObject();
    content->AddComponent<VerticalLayoutGroup>();
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 10; ++i)
      UI::NewButton(content, "Row" + std::to_string(i), "ui_button", "Row " + std::to_string(i), UI::At(0, 0, 300, 100));
  });
  ScrollRect* list = ui.engine.Find("Canvas/List")->GetComponent<ScrollRect>();
  EXPECT_NEAR(list->content->rect().height, 1000, 0.01f);
  EXPECT_NEAR(list->verticalNormalizedPosition(), 1, 1e-4f);   // at the top
  EXPECT_TRUE(ui.engine.IsDrawn("Canvas/List/Viewport/Content/Row0"));
  EXPECT_FALSE(ui.engine.IsDrawn("Canvas/List/Viewport/Content/Row5"));   // below the mask

  ui.engine.Drag("Canvas/List/Viewport/Content/Row1", {0, 350}, 10);
  EXPECT_NEAR(list->verticalNormalizedPosition(), 1 - 350.0f / 700, 0.01f);
  EXPECT_TRUE(ui.engine.IsDrawn("Canvas/List/Viewport/Content/Row5"));
  ui.engine.Drag("Canvas/List/Viewport/Content/Row5", {0, 2000}, 10);
  EXPECT_NEAR(list->verticalNormalizedPosition(), 0, 1e-4f);   // clamped at the bottom

  list->SetVerticalNormalizedPosition(1);
  EXPECT_NEAR(list->content->anchoredPosition().y, 0, 0.01f);
  // Dragging a row scrolled the list without clicking the row.
  int clicks = 0;
  ui.engine.Find("Canvas/List/Viewport/Content/Row1")->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  ui.engine.Drag("Canvas/List/Viewport/Content/Row1", {0, 120}, 6);
  EXPECT_EQ(clicks, 0);
  ui.engine.Click("Canvas/List/Viewport/Content/Row1");
  EXPECT_EQ(clicks, 1);
}

TEST(ScrollRect, TheWheelScrollsAndElasticContentSpringsBack) {
  UiScene ui;
  ui.Load([&](Scene&, GameObject* canvas) {
    ScrollRect* list = UI::NewScrollView(canvas, "List", UI::At(0, 0, 300, 300));
    list->content->sizeDelta = {0, 900};
  });
  ScrollRect* list = ui.engine.Find("Canvas/List")->GetComponent<ScrollRect>();
  Input::QueueHover({640, 360});
  Input::QueueScroll({0, -2});   // two notches towards the player: down the list
  ui.engine.Step();
  EXPECT_NEAR(list->content->anchoredPosition().y, 60, 0.01f);
  // Pulled past the top, the content springs back within a second.
  ui.engine.Drag("Canvas/List", {0, -400}, 4);
  EXPECT_LT(list->content->anchoredPosition().y, 0);
  ui.engine.Advance(1.0);
  EXPECT_NEAR(list->content->anchoredPosition().y, 0, 0.5f);
}

}  // namespace
