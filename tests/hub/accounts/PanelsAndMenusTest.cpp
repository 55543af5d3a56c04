// The hub's header and player panels, the two slide-in menus and the account-dependent areas: greeting formats,
// stars, the player's picture, the menu's entries and widths, the side menu's colour cycle and exit panel,
// account deletion, and the areas switching with the account.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "backend/GameAPI.h"
#include "backend/Persistence.h"
#include "backend/PlayerPointsAPI.h"
#include "backend/UserAPI.h"
#include "engine/core/Scene.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/UIBuild.h"
#include "foundation/alerts/UserAlert.h"
#include "hub/accounts/AccountServices.h"
#include "hub/accounts/AppTypeButtonController.h"
#include "hub/accounts/BurgerMenu.h"
#include "hub/accounts/BurgerMenuController.h"
#include "hub/accounts/MotherContentManager.h"
#include "hub/accounts/MotherMembersArea.h"
#include "hub/accounts/MotherPlayerAnonController.h"
#include "hub/accounts/MotherPlayerStars.h"
#include "hub/accounts/MotherUserAccessDependentObject.h"
#include "hub/accounts/MotherUserInfoHeading.h"
#include "hub/accounts/RequestAccountDeletionButton.h"
#include "hub/accounts/TabletMother.h"
#include "hub/accounts/UserDetailsDisplay.h"
#include "hub/accounts/UserPicture.h"
#include "tests/hub/HubWorld.h"

using namespace Common::Mother;
using Common::Core::AppUI::Universal::UserAlert;
using Redesign::MotherUserInfoHeading;
using HubTesting::HubWorld;

namespace {

using Common::Core::API::Persistence;
using Common::Core::API::UserAPI;

// The player's picture (a plain square of one colour) and its look on an image: "" when the image is hidden, its
// sprite's name otherwise, with the drawn picture's width.
Engine::Texture2D Face(int size) { return Engine::Texture2D(size, size, Engine::Color::FromBytes(200, 120, 40)); }
// The faces are all one colour and show under one sprite name, so the width is what tells one
// stored picture from another. That is why the tests store sizes such as 48, 40, 30 and 24.
std::string Look(const Engine::Testing::Harness& engine, const std::string& path) {
  if (!engine.IsDrawn(path)) return "";
  const std::string sprite = engine.SpriteOf(path);
  auto picture = Engine::SpriteCatalog::PictureOf(sprite);
  return picture ? sprite + " " + std::to_string(picture->width()) : sprite;
}

// The formatter is called directly, without a scene. The score line needs both the flag and a
// value: the third row has a score of 5 with the flag off, the fifth has the flag on with no
// score, and neither prints the line.
TEST(GreetingTest, TheGreetingFormats) {
  struct Case {
    bool prefix;
    std::string name;
    // An unset value drops the whole points sentence instead of printing a zero.
    std::optional<int> points;
    bool scoreShown;
    std::optional<int> score;
    const char* text;
  };
  const std::vector<Case> cases = {
      {true, "Ann", std::nullopt, false, std::nullopt, "Hello <color=yellow>Ann</color>"},
      {false, "Ann", std::nullopt, false, std::nullopt, "<color=yellow>Ann</color>"},
      {true, "Ann", 1, false, 5, "Hello <color=yellow>Ann</color>,\nyou have 1 players club points."},
      {true, "Ann", 12345, true, 880, "Hello <color=yellow>Ann</color>,\nyou have 12,345 players club points.\nDaily Score: 880"},
      {true, "Ann", 12345, true, std::nullopt, "Hello <color=yellow>Ann</color>,\nyou have 12,345 players club points."},
      // A name cannot open or close a tag (a zero-width space after its "<"), nor bring control characters.
      {true, "<b>Al</color>", std::nullopt, false, std::nullopt,
       "Hello <color=yellow><\xE2\x80\x8B" "b>Al<\xE2\x80\x8B/color></color>"},
      {true, "\x1B[1mAl\x1B[0m", std::nullopt, false, std::nullopt, "Hello <color=yellow>[1mAl[0m</color>"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MotherUserInfoHeading::Greeting(c.prefix, c.name, c.points, c.scoreShown, c.score), c.text) << c.name;
}

// SetStars(n) lights the stars at index 0 to n, so the count is n + 1, held between none and the
// five in the row: -1 gives 0, and 9 would give 10 but stops at 5.
TEST(StarsTest, NLightsNPlusOneStars) {
  Engine::Testing::Harness engine;
  // The component is added before its stars exist. The single lit star checked after loading
  // relies on the component being enabled once the builder has filled the list.
  engine.LoadScene("Stars", [](Engine::Scene& scene) {
    Engine::GameObject* canvas = Engine::UI::NewCanvas(scene, "Canvas");
    auto* row = canvas->AddComponent<Redesign::MotherPlayerStars>();
    for (int i = 0; i < 5; ++i)
      row->stars.push_back(Engine::UI::NewButton(canvas, "Star" + std::to_string(i), "ui_star", "", Engine::UI::At(40.0f * i, 0, 30, 30)));
  });
  auto* row = engine.Find("Canvas")->GetComponent<Redesign::MotherPlayerStars>();
  // A star counts as lit when its button is interactable. This gives only the number lit, not
  // which ones; the player panel's test checks the positions.
  auto lit = [row] {
    int n = 0;
    for (const auto& star : row->stars) n += star->interactable ? 1 : 0;
    return n;
  };
  EXPECT_EQ(lit(), 1);  // enabling lights the first star
  // The values go up and down on purpose: after 4 has lit all five, -1 must turn every one off
  // again, so a SetStars that only switched stars on would fail here.
  for (auto [n, expected] : std::vector<std::pair<int, int>>{{0, 1}, {4, 5}, {-1, 0}, {2, 3}, {9, 5}}) {
    row->SetStars(n);
    EXPECT_EQ(lit(), expected) << n;
  }
}

// Sprites and colours are two separate pairs, each used only when both its poker and its keno
// value are set. The first button has both pairs complete, the second has neither.
TEST(AppTypeButtonTest, TheButtonTakesTheLookOfTheEdition) {
  using Controller = Universal::App::AppTypeButtonController;
  using Common::Core::App;
  Engine::Testing::Harness engine;
  engine.LoadScene("Edition", [](Engine::Scene& scene) {
    Engine::GameObject* canvas = Engine::UI::NewCanvas(scene, "Canvas");
    Engine::Button* full = Engine::UI::NewButton(canvas, "Full", "ui_button", "", Engine::UI::At(0, 0, 10, 10));
    // The controller's btn is never assigned here yet is read below, so the controller has to find
    // the button on its own object.
    auto* set = full->gameObject()->AddComponent<Controller>();
    set->pokerBtn = Engine::Sprite::Named("ui_button_blue");
    set->kenoBtn = Engine::Sprite::Named("ui_button_green");
    set->pokerInactiveBtn = Engine::Sprite::Named("ui_button_gray");
    set->kenoInactiveBtn = Engine::Sprite::Named("ui_button_teal");
    set->pokerColour = Engine::Color::FromBytes(255, 0, 0);
    set->kenoColour = Engine::Color::FromBytes(0, 0, 255);
    Engine::Button* half = Engine::UI::NewButton(canvas, "Half", "ui_button", "", Engine::UI::At(0, 0, 10, 10));
    auto* partial = half->gameObject()->AddComponent<Controller>();
    partial->kenoBtn = Engine::Sprite::Named("ui_button_green");  // no poker sprite: the pair is not set
    partial->kenoColour = Engine::Color::FromBytes(0, 0, 255);    // no poker colour: neither is used
  });
  auto* full = engine.Find("Canvas/Full")->GetComponent<Controller>();
  EXPECT_EQ(engine.SpriteOf("Canvas/Full"), "ui_button_blue");  // the poker app's look, applied on enabling
  full->Apply(App::AppType::Varnello);
  EXPECT_EQ(engine.SpriteOf("Canvas/Full"), "ui_button_green");
  // The disabled sprite sits in the button's state block and does not show while the button is
  // interactable, so it is read from there and not through SpriteOf.
  EXPECT_EQ(full->btn->spriteState.disabledSprite.name, "ui_button_teal");
  EXPECT_EQ(full->btn->image()->color, Engine::Color::FromBytes(0, 0, 255));
  full->Apply(App::AppType::OrvixSales);  // every edition but the keno app looks like the poker app
  EXPECT_EQ(engine.SpriteOf("Canvas/Full"), "ui_button_blue");
  auto* half = engine.Find("Canvas/Half")->GetComponent<Controller>();
  // Keno is the edition whose sprite and colour are present on this button, so a check of the
  // wanted value alone would apply them. The unchanged sprite and the white colour show that the
  // missing poker partner blocks each pair.
  half->Apply(App::AppType::Varnello);
  EXPECT_EQ(engine.SpriteOf("Canvas/Half"), "ui_button");
  EXPECT_EQ(half->btn->image()->color, Engine::Color::white());
}

class PanelsTest : public ::testing::Test, public HubWorld {
 protected:
  // The user record and the hooks are in place before Boot, so whatever the hub reads or calls
  // while starting already finds them.
  void SetUp() override {
    Record();
    // The hook reads the fixture's field at the time of the call, so a test changes points first
    // and signs in afterwards to have the new number picked up.
    AccountServices::GetPlayerPoints = [this] { return points; };
    AccountServices::AttemptLogout = [this] { journal.push_back("attempt logout"); };
    AccountServices::InitiateAccountDeletion = [this] { journal.push_back("delete account"); };
    Boot();
  }
  // The record the stand-in backend answers once somebody signs in.
  void Record() {
    backend.user.formattedName = "Ann";
    // Two stars on the record light three buttons in the panel, Star0 to Star2.
    backend.user.numberOfStars = 2;
    backend.user.numberOfAchievements = 7;
  }
  // The rich text keeps its colour tags, so the result can be compared with the formatter's full
  // output.
  std::string Greeting() const { return engine.RichTextOf("Mother/MobileHeader/Greeting"); }
  // With zero, a login leaves the points sentence out of the greeting.
  int points = 0;
};

// Points reach the greeting by two routes, both used here: the update event, which changes the
// text without a new login, and the hook read during a login.
TEST_F(PanelsTest, TheGreetingFollowsTheAccountAndItsPoints) {
  EXPECT_EQ(Greeting(), "Hello Guest. Sign in to gain full access.");
  SignIn();
  EXPECT_EQ(Greeting(), "Hello <color=yellow>Ann</color>");  // no points read: no points sentence
  Common::Core::API::PlayerPointsAPI::onPointsUpdated.Raise(12345);
  EXPECT_EQ(Greeting(), "Hello <color=yellow>Ann</color>,\nyou have 12,345 players club points.");
  // The hub never shows the daily score, even when one arrives.
  Common::Core::API::GameAPI::dailyScoreUpdated.Raise(400);
  // The text must be exactly the one from before the score arrived; a heading that passed the
  // score on would add a third line.
  EXPECT_EQ(Greeting(), "Hello <color=yellow>Ann</color>,\nyou have 12,345 players club points.");
  points = 1;
  SignIn();  // a refresh that reads points
  EXPECT_EQ(Greeting(), "Hello <color=yellow>Ann</color>,\nyou have 1 players club points.");
  SignOut();
  EXPECT_EQ(Greeting(), "Hello Guest. Sign in to gain full access.");
  // The player's panel in the member area.
  points = 12345;
  // The record is filled in again before this login, so the panel's values do not depend on what
  // the sign-out left in it.
  Record();
  SignIn();
  EXPECT_EQ(engine.TextOf("Mother/GamesPanel/MemberContent/PlayerPanel/Name"), "Ann");
  EXPECT_EQ(engine.TextOf("Mother/GamesPanel/MemberContent/PlayerPanel/Points"), "12,345");
  EXPECT_EQ(engine.TextOf("Mother/GamesPanel/MemberContent/PlayerPanel/Achievements"), "7");
  // Star2 is the last lit button for two stars and Star3 the first dark one, so this pair of
  // checks pins the boundary.
  EXPECT_TRUE(engine.IsInteractable("Mother/GamesPanel/MemberContent/PlayerPanel/Stars/Star2"));
  EXPECT_FALSE(engine.IsInteractable("Mother/GamesPanel/MemberContent/PlayerPanel/Stars/Star3"));
}

TEST_F(PanelsTest, ThePlayersPictureShowsInTheHeadingAndThePanelForTheirAccountOnly) {
  const std::string heading = "Mother/MobileHeader/Picture";
  const std::string panel = "Mother/GamesPanel/MemberContent/PlayerPanel/PictureFrame/Picture";
  const std::string face = std::string(UserPicture::kSpriteName) + " 48";
  // Both places are read together each time, so a heading and a panel that disagree fail in one
  // comparison.
  auto looks = [&] { return std::vector<std::string>{Look(engine, heading), Look(engine, panel)}; };
  EXPECT_EQ(looks(), (std::vector<std::string>{"", ""}));  // a visitor
  SignIn();
  EXPECT_EQ(looks(), (std::vector<std::string>{"", ""}));  // nothing stored: hidden
  EXPECT_EQ(engine.SpriteOf(heading), "ui_round");          // and the scene's placeholder kept
  // The download arrives: it is stored, then announced.
  Persistence::SetUserImage(Face(48));
  UserAPI::onUserImageUpdated.Raise(Face(48));
  EXPECT_EQ(looks(), (std::vector<std::string>{face, face}));
  SignOut();
  // The image's own switch is read here, because whether it is drawn can also depend on its
  // parents, and the panel lies inside the member area.
  EXPECT_FALSE(engine.Find(heading)->activeSelf());
  EXPECT_FALSE(engine.Find(panel)->activeSelf());
  // Hiding is not enough on logout: the placeholder sprite must come back too, so that no face is
  // left on the image for whoever signs in next.
  EXPECT_EQ(engine.SpriteOf(heading), "ui_round");
  EXPECT_EQ(engine.SpriteOf(panel), "ui_round");
  SignIn();  // the stored picture comes back with the login
  EXPECT_EQ(looks(), (std::vector<std::string>{face, face}));
  // Another player, with no picture of their own, never sees the last one's.
  Persistence::SetUserImage(std::nullopt);
  // No sign-out comes between the two accounts, so taking the last face away cannot be left to the
  // logout; the login itself has to do it.
  SignIn(true, false, 43);
  EXPECT_EQ(looks(), (std::vector<std::string>{"", ""}));
}

TEST_F(PanelsTest, TheVisitorsSignInChoiceOpensTheFormsAndHidesApple) {
  const std::string choice = "Mother/GamesPanel/AnonContent/Join/SignInChoice";
  EXPECT_EQ(engine.TextOf("Mother/GamesPanel/AnonContent/Join/FreeGames"), "Play 68 video poker games for free");
  EXPECT_FALSE(engine.Find(choice)->activeSelf());
  ASSERT_TRUE(engine.Click("Mother/GamesPanel/AnonContent/Join/SignInBtn"));
  EXPECT_TRUE(engine.IsDrawn(choice));
  // Its frame lies on the card's own: one gold border, not two.
  const auto rectOf = [this](const std::string& path) { return Engine::RectTransform::On(*engine.Find(path)).ScreenRect(); };
  EXPECT_EQ(rectOf(choice + "/Frame"), rectOf("Mother/GamesPanel/AnonContent/Join"));
  EXPECT_FALSE(engine.Find(choice + "/Choices/AppleBtn")->activeSelf());  // this platform has no Sign in with Apple
  ASSERT_TRUE(engine.Click(choice + "/Choices/EmailBtn"));
  engine.Step();
  EXPECT_TRUE(engine.IsDrawn("Mother/LoginInterface"));
  // The choice stays open behind the form. Once the form is closed, its guest button can still be
  // clicked, and that click is what hides the choice.
  Rewrite::Mother::Instance()->CloseLoginInterfaces();
  ASSERT_TRUE(engine.Click(choice + "/GuestBtn"));
  EXPECT_FALSE(engine.Find(choice)->activeSelf());
  // Any login closes it.
  ASSERT_TRUE(engine.Click("Mother/GamesPanel/AnonContent/Join/SignInBtn"));
  SignIn(false, false, 3);
  EXPECT_FALSE(engine.Find(choice)->activeSelf());
}

TEST_F(PanelsTest, TheMenuSlidesInWithTheEntriesOfTheAccount) {
  using Menu = Universal::App::BurgerMenuController;
  const std::string rows = "Mother/BurgerMenu/MenuPanel/Rows/";
  Menu& menu = *Menu::Instance();
  // The panel rests at x = 0 when closed and moves left by its own width to open, so every open
  // position below is negative.
  EXPECT_EQ(menu.menuPanel->anchoredPosition().x, 0.0f);
  EXPECT_FALSE(engine.Find("Mother/BurgerMenu/Overlay")->activeSelf());
  ASSERT_TRUE(engine.Click("Mother/MobileHeader/MenuBtn"));
  // The extra 0.05 seconds carry the time past the end of the slide, so the final position can be
  // compared and not one along the way.
  engine.Advance(Menu::SlideDuration + 0.05);
  EXPECT_FLOAT_EQ(menu.menuPanel->anchoredPosition().x, -Menu::MinWidth);
  EXPECT_NEAR(engine.Find("Mother/BurgerMenu/Overlay")->GetComponent<Engine::Image>()->color.a, Menu::OverlayAlpha, 1e-4);

  struct Case {
    const char* who;
    std::vector<bool> shown;  // home, players club, developer, sign out, delete account
  };
  auto shown = [&](const char* entry) { return engine.Find(rows + entry)->activeSelf(); };
  auto entries = [&] {
    // The order of this list is the order of the flags in each expected vector, so an entry added
    // here has to be added to all of those at the same place.
    return std::vector<bool>{shown("HOME"), shown("PLAYERS CLUB"), shown("DEVELOPER"), shown("SIGN OUT"),
                             shown("DELETE ACCOUNT")};
  };
  EXPECT_EQ(entries(), (std::vector<bool>{false, false, false, false, false}));  // a visitor in the hub
  SignIn();
  EXPECT_EQ(entries(), (std::vector<bool>{false, true, false, true, true}));
  // Only the second flag differs in effect from the login before: it adds the developer entry and
  // leaves the others as they were.
  SignIn(true, true);
  EXPECT_EQ(entries(), (std::vector<bool>{false, true, true, true, true}));

  // Sign out: the menu closes, the logout that posts points first runs, the hub's areas go back.
  ASSERT_TRUE(engine.Click(rows + "SIGN OUT"));
  engine.Step(3);
  // The hook set by the fixture only writes to the journal, so the return of the visitor's area
  // checked next does not come from it. Reading the last entry also shows that nothing was logged
  // after the attempt.
  EXPECT_EQ(journal.back(), "attempt logout");
  EXPECT_TRUE(engine.Find("Mother/GamesPanel/AnonContent")->activeSelf());
  engine.Advance(Menu::SlideDuration + 0.05);
  EXPECT_EQ(menu.menuPanel->anchoredPosition().x, 0.0f);
  EXPECT_FALSE(engine.Find("Mother/BurgerMenu/Overlay")->activeSelf());

  // A safe-area margin widens the panel and moves its open position.
  menu.SetSafeAreaPadding(44);
  EXPECT_EQ(menu.menuPanel->sizeDelta.x, 564.0f);
  // The open position is minus the panel's width. With a margin of 44 the width is 564 and the
  // position -564, just as it was -MinWidth without one.
  EXPECT_FLOAT_EQ(menu.VisibleXPos(), -564.0f);
}

TEST_F(PanelsTest, AccountDeletionAsksFirstAndCancellingSendsNothing) {
  SignIn();
  Universal::App::BurgerMenuController::Open();
  // This gives the menu time to slide in before its entry is clicked.
  engine.Advance(0.3);
  const std::string button = "Mother/BurgerMenu/MenuPanel/Rows/DELETE ACCOUNT";
  ASSERT_TRUE(engine.Click(button));
  // The check stops the test when no alert is up, because the lines after it read through the
  // pointer.
  ASSERT_NE(Alert(), nullptr);
  EXPECT_EQ(UserAlert::Current()->heading, "Warning");
  EXPECT_EQ(Alert()->message, std::string(Universal::App::RequestAccountDeletionButton::kWarning));
  // The path is taken from the live alert, so the test does not depend on where the alert's
  // buttons sit in the scene.
  ASSERT_TRUE(engine.Click(UserAlert::Instance()->cancelButton->gameObject()->Path()));
  engine.Step(2);
  EXPECT_EQ(UserAlert::Current(), nullptr);
  EXPECT_FALSE(Has("delete account"));
  // The same entry is clicked again to show that a cancelled request leaves nothing behind that
  // would block a later one.
  ASSERT_TRUE(engine.Click(button));
  ASSERT_NE(Alert(), nullptr);
  ASSERT_TRUE(engine.Click(UserAlert::Instance()->confirmButton->gameObject()->Path()));
  // No step runs between the click and this check, so the request must go out from the confirming
  // click itself, not once the alert has closed.
  EXPECT_TRUE(Has("delete account"));
  engine.Step(2);
  SignOut();
  EXPECT_FALSE(engine.Find(button)->activeSelf());
}

// A scene of its own for the side menu and the areas, laid out as the tests need.
class SideMenuTest : public ::testing::Test {
 protected:
  // The backend is set before the scene is loaded, so components that ask for the account while
  // starting already have one to ask.
  void SetUp() override {
    Common::Core::API::APIInterface::SetBackend(&backend);
    engine.LoadScene("Side", [this](Engine::Scene& scene) { Build(scene); }, 5);
    engine.Step();
  }
  // The interface holds a pointer to a fixture member. Members are destroyed from last to first,
  // so the backend goes before the engine and its scene; the pointer is cleared while it is still
  // valid.
  void TearDown() override { Common::Core::API::APIInterface::SetBackend(nullptr); }
  void Build(Engine::Scene& scene) {
    using namespace Engine::UI;
    Engine::GameObject* canvas = NewCanvas(scene, "Canvas");
    // This and the other components sit on the canvas, which is not among the objects they switch,
    // so none of them can turn itself off and miss the next account event.
    auto* menu = canvas->AddComponent<Redesign::App::Sidebar::BurgerMenu>();
    menu->burgerPanel = NewImage(canvas, "Panel", "ui_white", At(Anchor::Right, 0, 0, 400, 600))->rectTransform();
    menu->exitButtonPanel = NewButton(canvas, "Exit", "ui_white", "", At(Anchor::Left, 0, 0, 400, 600));
    menu->burgerBtn = NewButton(canvas, "Burger", "ui_button", "=", At(Anchor::TopLeft, 10, -10, 60, 60));
    menu->hiddenX = 0;
    Engine::GameObject* rows = NewRect(canvas, "Rows", At(0, 0, 100, 400))->gameObject();
    for (const char* row : {"A", "B", "C", "D"}) NewImage(rows, row, "ui_white", At(0, 0, 50, 50));
    // The row is hidden before any colouring, so it should still have its white at the end. Four
    // rows with two colours make the cycle wrap even with one left out.
    rows->Find("B")->SetActive(false);
    menu->contentObject = rows;
    menu->colors = {Engine::Color::FromBytes(255, 0, 0), Engine::Color::FromBytes(0, 0, 255)};
    menu->user = NewRect(canvas, "User", At(0, 0, 10, 10))->gameObject();
    auto* block = canvas->AddComponent<Redesign::App::Sidebar::UserDetailsDisplay>();
    block->userImg = NewImage(canvas, "UserPicture", "ui_round", At(0, 0, 64, 64));
    auto* members = canvas->AddComponent<Rewrite::MotherMembersArea>();
    members->loggedInUi = NewRect(canvas, "In", At(0, 0, 10, 10))->gameObject();
    members->loggedOutUi = NewRect(canvas, "Out", At(0, 0, 10, 10))->gameObject();
    // The height of 10 is only a starting value; the members area has to replace it with one
    // worked out from the active entries.
    Engine::RectTransform* selection = NewRect(canvas, "Selection", At(0, 0, 300, 10));
    for (const char* choice : {"Email", "Facebook", "Guest"})
      NewButton(selection->gameObject(), choice, "ui_button", choice, At(0, 0, 200, 60));
    // The Apple button is wrapped in a group, so hiding the group takes away one whole entry: four
    // children of the selection become three.
    Engine::GameObject* apple = NewRect(selection->gameObject(), "AppleGroup", At(0, 0, 200, 60))->gameObject();
    NewButton(apple, "Apple", "ui_button", "Apple", At(0, 0, 200, 60));
    members->selectionContent = selection;
    members->appleBtnGrp = apple;
    auto* content = canvas->AddComponent<MotherContentManager>();
    content->anonContent = NewRect(canvas, "Anon", At(0, 0, 10, 10))->gameObject();
    content->loggedInContent = NewRect(canvas, "Registered", At(0, 0, 10, 10))->gameObject();
    auto* access = canvas->AddComponent<MotherUserAccessDependentObject>();
    using Level = MotherUserAccessDependentObject::AccessLevel;
    // Each entry pairs a list of levels with the object they unlock. An empty list matches no
    // account, so its object stays hidden whoever signs in.
    access->accessDependentObjects = {{{Level::Registered}, NewRect(canvas, "ForMembers", At(0, 0, 1, 1))->gameObject()},
                                      {{}, NewRect(canvas, "ForNobody", At(0, 0, 1, 1))->gameObject()}};
  }
  // An id of 0 means signed out and raises the logout event; any other id raises a login, even
  // when it is the same player again. The record is changed before the event, so listeners that
  // read it see the new account.
  void SetUser(int id, const char* level) {
    backend.user.qvid = id;
    backend.user.accountLevel = level;
    if (id) {
      Common::Core::API::UserAPI::onLogin.Raise();
    } else {
      Common::Core::API::UserAPI::onLogout.Raise();
    }
    engine.Step();
  }
  Redesign::App::Sidebar::BurgerMenu& menu() { return *Redesign::App::Sidebar::BurgerMenu::Instance(); }
  Engine::Color ColorOf(const char* row) { return engine.Find(std::string("Canvas/Rows/") + row)->GetComponent<Engine::Image>()->color; }
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder data;
  HubTesting::StandInBackend backend;
};

// The colour index advances only on visible rows: A takes 0, C takes 1 and D takes 2, which wraps
// to 0. Had the hidden B used up a turn, C would be red and D blue.
TEST_F(SideMenuTest, RowsTakeTheColoursInTurnSkippingHiddenOnes) {
  menu().UpdateColors();
  EXPECT_EQ(ColorOf("A"), Engine::Color::FromBytes(255, 0, 0));
  EXPECT_EQ(ColorOf("C"), Engine::Color::FromBytes(0, 0, 255));
  EXPECT_EQ(ColorOf("D"), Engine::Color::FromBytes(255, 0, 0));
  EXPECT_EQ(ColorOf("B"), Engine::Color::white());
}

TEST_F(SideMenuTest, TheExitPanelClosesTheMenuOnceAndALogoutClosesItAtOnce) {
  SetUser(9, "b");
  // The menu goes through three rounds first, so the click below is tried on one that has been
  // opened and closed before, not on a fresh one.
  for (int i = 0; i < 3; ++i) {
    menu().Open();
    menu().Close(true);
  }
  int closes = 0;
  menu().Open();
  ASSERT_TRUE(menu().isOpen);
  menu().exitButtonPanel->onClick.AddListener([&] { ++closes; });
  ASSERT_TRUE(engine.Click("Canvas/Exit"));
  EXPECT_FALSE(menu().isOpen);
  // The exit panel must go away with the menu, or it would stay over the screen and keep taking
  // clicks.
  EXPECT_FALSE(engine.Find("Canvas/Exit")->activeSelf());
  EXPECT_EQ(closes, 1);
  menu().Open();
  EXPECT_TRUE(engine.Find("Canvas/User")->activeSelf());
  // Neither the exit panel nor Close is used this time, so it is the logout event that closes the
  // menu and hides the user's object.
  SetUser(0, "");
  EXPECT_FALSE(menu().isOpen);
  EXPECT_FALSE(engine.Find("Canvas/User")->activeSelf());
}

TEST_F(SideMenuTest, TheUserBlockShowsThePictureExactlyWhenThereIsOne) {
  struct Case {
    int id;
    std::optional<int> stored;  // the stored picture's size
    const char* look;
  };
  const std::string face = std::string(UserPicture::kSpriteName) + " ";
  // The order matters: the second case removes the picture for the same id, so the face of 40 must
  // disappear, and the last has a picture stored but nobody signed in, so it must stay hidden.
  for (const Case& c : std::vector<Case>{{9, 40, "40"}, {9, std::nullopt, ""}, {9, 30, "30"}, {0, 30, ""}}) {
    // The picture is stored before the account event is raised, because the login is the moment
    // the block looks for it.
    Persistence::SetUserImage(c.stored ? std::optional(Face(*c.stored)) : std::nullopt);
    SetUser(c.id, "b");
    engine.Advance(0.2);
    EXPECT_EQ(Look(engine, "Canvas/UserPicture"), *c.look ? face + c.look : "") << c.id << " " << c.stored.value_or(0);
    if (!*c.look) {
      EXPECT_EQ(engine.SpriteOf("Canvas/UserPicture"), "ui_round");
    }
  }
  // A new picture shows as it arrives.
  SetUser(9, "b");
  // Nothing is stored here; the picture left from the last case has a width of 30. A look of 24
  // therefore proves that the block shows the picture carried by the event.
  UserAPI::onUserImageUpdated.Raise(Face(24));
  EXPECT_EQ(Look(engine, "Canvas/UserPicture"), face + "24");
}

TEST_F(SideMenuTest, TheAreasSwitchWithTheAccount) {
  // The sign-in choice is sized to its active buttons: the Apple group was hidden, three are left.
  EXPECT_NEAR(engine.Find("Canvas/Selection")->GetComponent<Engine::RectTransform>()->sizeDelta.y, 253.3f, 0.05f);
  // The function takes the number of active entries. The same result for 3 ties the height of the
  // built selection to its three remaining buttons.
  EXPECT_NEAR(Rewrite::MotherMembersArea::SelectionHeight(3), 253.3f, 0.01f);
  struct Case {
    int id;
    const char* level;
    bool in, anon, forMembers;
  };
  // The middle row is signed in without counting as registered: In and Out go by the login alone,
  // while Anon, Registered and ForMembers also need the level. So the visitor's content stays up
  // for it beside the signed-in area.
  for (const Case& c : std::vector<Case>{{0, "", false, true, false}, {5, "", true, true, false}, {9, "s", true, false, true}}) {
    SetUser(c.id, c.level);
    EXPECT_EQ(engine.Find("Canvas/In")->activeSelf(), c.in) << c.id;
    EXPECT_EQ(engine.Find("Canvas/Out")->activeSelf(), !c.in) << c.id;
    EXPECT_EQ(engine.Find("Canvas/Anon")->activeSelf(), c.anon) << c.id;
    EXPECT_EQ(engine.Find("Canvas/Registered")->activeSelf(), !c.anon) << c.id;
    EXPECT_EQ(engine.Find("Canvas/ForMembers")->activeSelf(), c.forMembers) << c.id;
    EXPECT_FALSE(engine.Find("Canvas/ForNobody")->activeSelf());
  }
}

// None is treated as a request for the games tab: the panel stays up, the active tab reads Games,
// and the games button is disabled because its tab is the current one.
TEST_F(SideMenuTest, TheTabletRootKeepsTheGamesPanelUnderNone) {
  engine.LoadScene("Tablet", [](Engine::Scene& scene) {
    using namespace Engine::UI;
    Engine::GameObject* canvas = NewCanvas(scene, "Canvas");
    auto* root = canvas->AddComponent<Rewrite::Tablet::TabletMother>();
    root->gamesPanel = NewRect(canvas, "Games", Fill())->gameObject();
    root->gamesBtn = NewButton(canvas, "GamesBtn", "ui_button", "GAMES", At(0, 0, 100, 40));
  });
  engine.Step(3);
  auto* root = engine.Find("Canvas")->GetComponent<Rewrite::Tablet::TabletMother>();
  root->ChangeMenuTab(Rewrite::Mother::MenuTab::None);
  EXPECT_TRUE(engine.Find("Canvas/Games")->activeSelf());
  EXPECT_FALSE(root->gamesBtn->interactable);
  EXPECT_EQ(root->activeMenuTab, Rewrite::Mother::MenuTab::Games);
  // The root is moved off the games tab first, so that the logout has something to change.
  root->ChangeMenuTab(Rewrite::Mother::MenuTab::Club);
  SetUser(0, "");  // a logout goes back to the games tab
  EXPECT_EQ(root->activeMenuTab, Rewrite::Mother::MenuTab::Games);
}

}  // namespace
