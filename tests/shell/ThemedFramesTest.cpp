// The player's theme on the game frames: each frame's own header (the newer frame's, desktop and phone, and the
// older frame's, desktop and phone) is a themed surface, shown in the default red until a theme is painted, and
// painting a theme reaches it but none of the table under it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "foundation/theme/ThemeManager.h"
#include "shell/InGameUIScene.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Theme::ThemeManager;

struct Form {
  const char* name;
  bool phone;
  const char* olderFrame;  // the older frame's scene, or none for the newer frame launched from the hub
  const char* header;
};

TEST(ThemedFramesTest, EachFramesHeaderWearsTheThemeAndTheTableKeepsItsColours) {
  using Common::Core::AppUI::InGameUIScene;
  const Form forms[] = {
      {"newer, desktop", false, nullptr, "GameFrame/Header/Profile"},
      {"newer, phone", true, nullptr, "GameFrame/Header"},
      {"older, desktop", false, InGameUIScene::kName, InGameUIScene::kHeaderPath},
      {"older, phone", true, InGameUIScene::kPhoneName, InGameUIScene::kPhoneHeaderPath},
  };
  const Engine::Color theme = Engine::Color::FromBytes(40, 90, 230);
  for (const Form& form : forms) {
    SCOPED_TRACE(form.name);
    ShellWorld shell;
    if (form.phone) {
      Engine::Device::SetDeviceType(Engine::Device::kHandheld);
      Engine::Screen::SetSize(2340, 1080);
    }
    shell.SetUser("b");
    shell.SetConnected(false);
    ASSERT_TRUE(form.olderFrame == nullptr ? shell.Launch() : shell.OpenWithOlderFrame("Glendor_ROOT", form.olderFrame));
    Engine::GameObject* header = shell.engine.Find(form.header);
    ASSERT_NE(header, nullptr);
    ASSERT_TRUE(header->CompareTag(ThemeManager::kThemedTag));
    const Engine::Image* image = header->GetComponent<Engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->color, ThemeManager::DefaultTheme().PaintColour());

    ThemeManager::UpdateThemedObjects(theme);
    EXPECT_EQ(image->color, theme);
    // The felt, the cards and the table's own bars are the table's, not the frame's.
    shell.engine.Find("Table")->Walk(
        [](Engine::GameObject& object) { EXPECT_FALSE(object.CompareTag(ThemeManager::kThemedTag)) << object.Path(); }, true);
  }
}

}  // namespace
