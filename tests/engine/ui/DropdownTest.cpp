// Dropdown by mouse: a click opens the list over the controls below, an option chooses and closes it, the value
// stays inside the options and a change alone is reported.
#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/UIBuild.h"

namespace {

using namespace Engine;

TEST(DropdownTest, ClickOpensChoosesAndCloses) {
  Testing::Harness engine;
  std::vector<int> changes;
  int pressedBelow = 0;
  engine.LoadScene("Form", [&](Scene& scene) {
    GameObject* canvas = UI::NewCanvas(scene, "Canvas", 300);
    Dropdown* choice = UI::NewDropdown(canvas, "Choice", UI::At(0, 100, 300, 40), {"None", "Low", "High"});
    choice->onValueChanged.AddPersistentListener([&changes](int value) { changes.push_back(value); });
    // A button right under the list: covered while the list is open.
    UI::NewButton(canvas, "Below", "ui_button_gray", "Below", UI::At(0, 40, 300, 40), [&pressedBelow] { ++pressedBelow; });
  });
  auto* choice = engine.Find("Canvas/Choice")->GetComponent<Dropdown>();
  EXPECT_EQ(engine.TextOf("Canvas/Choice/Label"), "None");
  ASSERT_TRUE(engine.Click("Canvas/Choice"));
  ASSERT_TRUE(choice->IsExpanded());
  ASSERT_TRUE(engine.Click("Canvas/Choice/List/Option2"));  // drawn over "Below"
  engine.Step();
  EXPECT_FALSE(choice->IsExpanded());
  EXPECT_EQ(choice->value(), 2);
  EXPECT_EQ(engine.TextOf("Canvas/Choice/Label"), "High");
  EXPECT_EQ(pressedBelow, 0);

  // The same option again changes nothing; a value past the end is the last option; no options read 0.
  ASSERT_TRUE(engine.Click("Canvas/Choice"));
  ASSERT_TRUE(engine.Click("Canvas/Choice/List/Option2"));
  choice->SetValue(9);
  EXPECT_EQ(choice->value(), 2);
  EXPECT_EQ(changes, (std::vector<int>{2}));
  choice->SetOptions({});
  EXPECT_EQ(choice->value(), 0);
  EXPECT_EQ(engine.TextOf("Canvas/Choice/Label"), "");
}

}  // namespace
