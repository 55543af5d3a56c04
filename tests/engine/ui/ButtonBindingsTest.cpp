// The click keeper removes only the listeners it added, skips unset buttons and survives a destroyed one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonBindings.h"

using namespace Engine;
using EngineTests::UiScene;

namespace {

// Every listener appends its name to one shared list, so a click on Deal shows both which
// listeners ran and in what order; comparing that list before and after Clear tells bound
// listeners from the rest.
TEST(ButtonBindings, ClearRemovesOnlyItsOwnListenersAndSkipsUnsetOrDestroyedButtons) {
  UiScene ui;
  std::vector<std::string> calls;
  ui.Load([&](Scene&, GameObject* canvas) {
    UI::NewButton(canvas, "Deal", "ui_button_green", "DEAL", UI::At(-200, 0, 200, 80), [&] { calls.push_back("scene"); });
    UI::NewButton(canvas, "Gone", "ui_button_green", "GONE", UI::At(200, 0, 200, 80));
  });
  Ref<Button> deal = ui.engine.Find("Canvas/Deal")->GetComponent<Button>();
  Ref<Button> gone = ui.engine.Find("Canvas/Gone")->GetComponent<Button>();
  // Added on the button directly, not through bindings, so it must still fire after Clear.
  deal->onClick.AddListener([&] { calls.push_back("other"); });

  ButtonBindings bindings;
  bindings.Bind(deal, [&] { calls.push_back("bound"); });
  bindings.Bind(gone, [&] { calls.push_back("gone"); });
  bindings.Bind(Ref<Button>(), [&] { calls.push_back("unset"); });
  ui.engine.Click("Canvas/Deal");
  EXPECT_EQ(calls, (std::vector<std::string>{"scene", "other", "bound"}));

  // The frame stepped after Destroy comes before Clear, so bindings still holds an entry for a
  // button already destroyed.
  Destroy(gone->gameObject());
  ui.engine.Step();
  bindings.Clear();
  // A second Clear in a row must be harmless, with nothing left to remove.
  bindings.Clear();
  calls.clear();
  ui.engine.Click("Canvas/Deal");
  EXPECT_EQ(calls, (std::vector<std::string>{"scene", "other"}));
}

}  // namespace
