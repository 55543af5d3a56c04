// The side menu's button (MORE) in a game on a phone stands wholly on the table or wholly beside it, never across
// the table's edge: the newer frame's phone form leaves a band at each side of the fitted table narrower than the
// button (at the screen's edge it stood half on the table, half on the black band); the older form's right column
// holds it whole.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AppHooks.h"
#include "foundation/catalogue/Game.h"
#include "tests/app/LayoutSweep.h"

#ifdef QUENDRAL_APP

namespace {

using namespace LayoutSweep;

// Whether the button's rect lies wholly inside the play area or wholly outside it (a pixel's rounding aside).
void ExpectOnOneSide(LayoutWorld& world, const std::string& where) {
  for (const Size size : kPhoneSizes) {
    Engine::Screen::SetSize(size.width, size.height);
    world.engine.Step(3);
    Engine::GameObject* button = Engine::GameObject::FindInScenes("SideMenuBtn");
    ASSERT_NE(button, nullptr) << where;
    ASSERT_TRUE(button->activeInHierarchy()) << where;
    const std::optional<Engine::Rect> table =
        Common::Core::AppHooks::Call(Common::Core::AppHooks::shell.PlayAreaOnScreen, std::optional<Engine::Rect>{});
    ASSERT_TRUE(table.has_value()) << where;
    const Engine::Rect rect = Engine::RectTransform::On(*button).ScreenRect();
    const bool inside = rect.xMin() >= table->xMin() - 1 && rect.xMax() <= table->xMax() + 1;
    const bool beside = rect.xMin() >= table->xMax() - 1 || rect.xMax() <= table->xMin() + 1;
    EXPECT_TRUE(inside || beside) << where << " at " << size.width << "x" << size.height << ": the button from "
                                  << rect.xMin() << " to " << rect.xMax() << ", the table to " << table->xMax();
  }
}

TEST(PhoneMenuButton, StandsWhollyOnTheTableOrBesideIt) {
  for (const Common::Core::Game game : {Common::Core::Game::QVGlendorDraw, Common::Core::Game::MorvaneDraw}) {
    CaseRecord record("PhoneMenuButton");
    LayoutWorld phone(record, kPhoneSizes[0], true);
    ASSERT_TRUE(phone.StartHub(true));
    ASSERT_TRUE(phone.Launch(game));
    ExpectOnOneSide(phone, "the newer frame, game " + std::to_string(static_cast<int>(game)));
  }
  CaseRecord record("PhoneMenuButton");
  LayoutWorld older(record, kPhoneSizes[0], true);
  older.OpenScene("InGameUI_GlendorPhone");
  ExpectOnOneSide(older, "the older frame");
}

}  // namespace

#endif
