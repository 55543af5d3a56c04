// The hub's promotion tiles for every kind of player and their carousel, the top-scores ticker and its one-entry
// form, the big-hit panel (both forms), and the contest panels fed by the fake backend.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "backend/MotherAPI.h"
#include "backend/ServerPing.h"
#include "backend/UserAPI.h"
#include "community/hubpanels/HubPanels.h"
#include "community/links/ContestPanels.h"
#include "community/links/OpenURLHandler.h"
#include "engine/io/Bytes.h"
#include "engine/testing/Harness.h"
#include "foundation/catalogue/GameData.h"
#include "engine/io/Texture2D.h"
#include "engine/platform/Device.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/UIBuild.h"
#include "foundation/AppHooks.h"
#include "tests/community/ClubWorld.h"
#include "tests/support/FakeBackend.h"

namespace Common::Mother {
namespace {

using Common::Community::CommunityHooks;
using Common::Community::Testing::ClubWorld;
using Common::Core::AppHooks;
using Common::Core::API::Endpoint;
using Common::Core::API::HeroData;
using Common::Core::API::MotherAPI;
using Common::Core::API::Testing::ScriptedReply;

// Builds a small hub by hand: a carousel with three tile slots, their markers, and a daily and a
// weekly contest panel. Tests then hand in tile lists and pictures directly, or let the fake
// backend answer.
class HubPanelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both hooks write to one list, so a test can compare which action each click led to, and in
    // what order.
    AppHooks::hub.OpenSignUpForm = [this] { clicks.push_back("sign-up"); };
    CommunityHooks::hub.LoadFreeGame = [this] { clicks.push_back("free game"); };
    club.world.engine.LoadScene(
        "Panels",
        [this](Engine::Scene& scene) {
          Engine::GameObject* canvas = Engine::UI::NewCanvas(scene, "Canvas");
          // The tiles stand in a carousel of pages 400 wide, their markers in a row of their own.
          Engine::ScrollRect* view = Engine::UI::NewScrollView(canvas, "Carousel", Engine::UI::At(0, 0, 400, 200), false, true);
          Engine::RectTransform* pages = view->content.Get();
          // Anchors and pivot all go to the centre, so the content's position is measured from the
          // middle of the view.
          pages->anchorMin = pages->anchorMax = pages->pivot = {0.5f, 0.5f};
          Engine::GameObject* markers = Engine::UI::NewRect(canvas, "Markers", Engine::UI::At(0, -150, 100, 10))->gameObject();
          heroes = canvas->AddComponent<HeroesInterface>();
          heroes->heroesScrollManager = view->gameObject()->AddComponent<ScrollSnapRect>();
          heroes->selectedGraphicsParent = markers;
          // Three slots are built against two built-in pictures below, so the third starts without
          // a picture and tests can watch it leave and rejoin the carousel.
          for (int i = 0; i < 3; ++i) {
            heroes->heroImages.emplace_back(
                Engine::UI::NewImage(pages->gameObject(), "Tile" + std::to_string(i), "", Engine::UI::At(0, 0, 400, 200)));
            Engine::UI::NewImage(markers, "Marker" + std::to_string(i), "ui_circle", Engine::UI::At(0, 0, 10, 10));
          }
          heroes->anonHeroes = {"hero_a", "hero_b"};
          for (int i = 0; i < 2; ++i) {
            // Each caption is a child of its tile and is switched on and off separately from it.
            // There are as many captions as built-in pictures.
            heroes->anonHeroCaptions.emplace_back(
                Engine::UI::NewRect(heroes->heroImages[static_cast<size_t>(i)]->gameObject(), "Caption", Engine::UI::Fill())->gameObject());
          }
          // Builds one contest panel and returns its component; the name and picture are wired up
          // here because the contest code fills them in later.
          auto panel = [&](const char* name) {
            Engine::GameObject* object = Engine::UI::NewRect(canvas, name, Engine::UI::Fill())->gameObject();
            auto* contest = object->AddComponent<ContestInterface>();
            contest->gameNameText = Engine::UI::NewText(object, "Name", "", Engine::UI::Fill());
            contest->gameImage = Engine::UI::NewImage(object, "Picture", "", Engine::UI::Fill());
            return contest;
          };
          contests = canvas->AddComponent<ContestInterfaceManager>();
          contests->dailyContestInterface = panel("Daily");
          contests->weeklyContestInterface = panel("Weekly");
        },
        2);
    club.world.engine.Step(2);  // the tiles' first frame
  }
  // Hands a list to the listeners as if it had been downloaded. No picture comes with it: a slot
  // keeps its built-in one until OnHeroImage is called for that slot.
  void Tiles(std::vector<HeroData> list) { MotherAPI::onHeroesDownloaded(std::move(list)); }

  ClubWorld club;
  // These point into the loaded scene, which owns the objects; club owns the engine the scene runs
  // in.
  HeroesInterface* heroes = nullptr;
  ContestInterfaceManager* contests = nullptr;
  std::vector<std::string> clicks;
};

// Takes the same clicks through three kinds of player: signed out, an anonymous device account,
// and a registered player.
TEST_F(HubPanelsTest, TheBuiltInTilesShowFirstAndAnAnonymousPlayerCanUseOnlyTheThirdTile) {
  EXPECT_EQ(heroes->heroImages[0]->sprite.name, "hero_a");
  EXPECT_FALSE(heroes->heroImages[2]->gameObject()->activeSelf());  // no built-in picture for it

  heroes->HeroClicked(0);  // not signed in, no list: the sign-up form
  EXPECT_EQ(clicks, std::vector<std::string>{"sign-up"});

  // The account level stays empty, which is what makes the player anonymous although an id and
  // token are present.
  club.SignIn(5);  // an anonymous device account
  Tiles({{"1", "", "[defaultgame]", false}, {"2", "", "", false}, {"3", "", "[defaultgame]", false},
         {"4", "", "", false}, {"5", "", "", false}});  // more tiles than slots
  clicks.clear();
  // Indices 3 and 4 have list entries but no slot on screen. They must still be handled, and lead
  // to the sign-up form like the other closed tiles.
  for (int i = 0; i < 5; ++i) heroes->HeroClicked(i);
  // The third tile, index 2, is the one an anonymous player may follow. Tile 0 has the same link
  // and still leads to the sign-up form.
  EXPECT_EQ(clicks, (std::vector<std::string>{"sign-up", "sign-up", "free game", "sign-up", "sign-up"}));

  club.player.accountLevel = "b";  // a registered player uses every tile
  clicks.clear();
  for (int i = 0; i < 3; ++i) heroes->HeroClicked(i);
  // Three clicks give two entries: tiles 0 and 2 start the free game, and tile 1 has no link, so
  // it does nothing.
  EXPECT_EQ(clicks, (std::vector<std::string>{"free game", "free game"}));
}

// Captions describe the built-in pictures, so each must follow its picture: shown with it, hidden
// when the slot is empty or shows a picture from the site.
TEST_F(HubPanelsTest, ABuiltInTilesCaptionShowsOnlyWithItsBuiltInPicture) {
  auto captionShown = [&](size_t i) { return heroes->anonHeroCaptions[i]->activeSelf(); };
  EXPECT_TRUE(captionShown(0));
  EXPECT_TRUE(captionShown(1));
  club.SignIn(5);
  Tiles({{"1", "", "", false}});  // one tile: the second slot leaves the carousel
  EXPECT_TRUE(captionShown(0));
  EXPECT_FALSE(captionShown(1));
  // The picture is handed in by name for slot 0, taking the place of a finished download.
  heroes->OnHeroImage("site_tile", 0);  // the site's own picture carries its own words
  EXPECT_FALSE(captionShown(0));
  heroes->ShowAnonHeroes();  // as after a logout
  EXPECT_TRUE(captionShown(0));
  EXPECT_TRUE(captionShown(1));
}

// Follows the number and order of pages as slots gain and lose pictures. The page objects are
// compared as well as the count, since the right number of pages could still be in the wrong
// order.
TEST_F(HubPanelsTest, TheTilesThatShowAreTheCarouselsPagesFromItsFirstPageOn) {
  auto pages = [&] { return heroes->heroesScrollManager->pageCount(); };
  // Reads the children of the scroll content, so page i is the i-th child there and not the i-th
  // slot; the two differ once a slot in the middle is out.
  auto pageObject = [&](int i) {
    return heroes->heroesScrollManager->GetComponent<Engine::ScrollRect>()->content->gameObject()->GetChild(i);
  };
  // Two built-in pictures: two pages and two markers, the third tile and marker out of the carousel and hidden.
  EXPECT_EQ(pages(), 2);
  EXPECT_EQ(heroes->selectedGraphicsParent->childCount(), 2);
  EXPECT_EQ(pageObject(0), heroes->heroImages[0]->gameObject());
  EXPECT_FALSE(heroes->heroImages[2]->gameObject()->activeSelf());
  EXPECT_EQ(heroes->GetHeroTransform(), heroes->heroImages[0]->rectTransform());

  club.SignIn(5);
  club.player.accountLevel = "b";
  Tiles({{"1", "", "", false}});  // one tile: the second leaves the carousel
  EXPECT_EQ(pages(), 1);
  // The site's picture for the third slot brings it back in, in its own place after the first.
  Tiles({{"1", "", "", false}, {"2", "", "", false}, {"3", "", "", false}});
  heroes->OnHeroImage("site_tile", 2);
  // Two pages, not three: the list names three tiles, but slot 1 is still out of the carousel.
  // Page 0 is slot 0 and page 1 is slot 2.
  EXPECT_EQ(pages(), 2);
  EXPECT_EQ(pageObject(1), heroes->heroImages[2]->gameObject());
  EXPECT_TRUE(heroes->heroImages[2]->gameObject()->activeInHierarchy());
  // A page joining behind the current one must not move the carousel away from its first page.
  EXPECT_EQ(heroes->heroesScrollManager->currentPage(), 0);

  // After a logout the built-in set is back, page by page.
  club.SignOut();
  Common::Core::API::UserAPI::onLogout.Raise();
  EXPECT_EQ(pages(), 2);
  EXPECT_EQ(heroes->heroImages[1]->sprite.name, "hero_b");
  EXPECT_EQ(pageObject(1), heroes->heroImages[1]->gameObject());
}

// Runs the whole path from the contest reply through the picture downloads to the panels, and then
// checks that coming back online repeats none of it.
TEST_F(HubPanelsTest, ContestsAreParsedAndTheirPicturesFetchedAndShown) {
  // A real 2 by 2 PNG is encoded, because the downloaded bytes have to decode into a picture
  // before the panel can show it.
  const Engine::Bytes png = Engine::Texture2D(2, 2, Engine::Color::white()).EncodePng();
  const std::string body(png.begin(), png.end());
  club.world.backend.ReplyAt("img/daily.png", ScriptedReply::Content(body, "image/png"));
  club.world.backend.ReplyAt("img/weekly.png", ScriptedReply::Content(body, "image/png"));
  // The two forms differ: daily is a single object, while weekly is an array, here with one entry
  // that the weekly panel shows.
  club.world.backend.Reply(Endpoint::Contests, ScriptedReply::Json(
      R"({"success":true,"daily":{"gamename":"Glendor Draw","blurb":"Today","gameImage":"/img/daily.png"},)"
      R"("weekly":[{"gamename":"Quistel Draw","blurb":"Week","gameImage":"/img/weekly.png"}]})"));
  contests->RefreshContests();
  // The two pictures are separate downloads and may finish in either order, so the wait ends when
  // both are visible.
  ASSERT_TRUE(club.world.StepUntilReal([&] {
    return contests->weeklyContestInterface->gameImage->gameObject()->activeSelf() &&
           contests->dailyContestInterface->gameImage->gameObject()->activeSelf();
  }));
  EXPECT_EQ(contests->dailyContestInterface->gameNameText->text, "Glendor Draw");
  EXPECT_EQ(contests->weeklyContestInterface->gameNameText->text, "Quistel Draw");
  // The image holds a sprite name, and the catalogue has to know a picture under it.
  EXPECT_NE(Engine::SpriteCatalog::PictureOf(contests->dailyContestInterface->gameImage->sprite.name), nullptr);

  // Back online with the reply held: nothing is asked again.
  const size_t asked = club.world.backend.RequestsTo(Endpoint::Contests).size();
  // Going offline first makes the next call a real return of the connection. Settling then leaves
  // time for a repeated request to reach the backend before the count is compared.
  contests->InternetAccessible(false);
  contests->InternetAccessible(true);
  club.Settle();
  EXPECT_EQ(club.world.backend.RequestsTo(Endpoint::Contests).size(), asked);
}

// The ticker and the one-entry display, driven by the site's lists and the clock.
class TopScoresTest : public ::testing::Test {
 protected:
  using Entry = Common::Core::API::TopScoreEntry;
  using Game = Common::Core::Game;
  // Entries carry the game id and the score as text, so both numbers are converted here.
  static Entry Score(Game game, std::string user, int score) {
    Entry entry;
    entry.game = std::to_string(Common::Core::GameData::GetGameId(game));
    entry.user = std::move(user);
    entry.score = std::to_string(score);
    return entry;
  }
  void SetUp() override {
    engine.LoadScene("Ticker", [this](Engine::Scene& scene) {
      Engine::GameObject* canvas = Engine::UI::NewCanvas(scene, "Canvas");
      Engine::GameObject* panel = Engine::UI::NewRect(canvas, "Ticker", Engine::UI::At(0, 0, 600, 30))->gameObject();
      ticker = panel->AddComponent<TopScoresMotherInterface>();
      ticker->displayGroup = panel->AddComponent<Engine::CanvasGroup>();
      Engine::GameObject* line = Engine::UI::NewRect(panel, "Data", Engine::UI::Fill())->gameObject();
      // Two groups with separate jobs: displayGroup shows or hides the whole panel depending on
      // whether there are scores, while dataGroup fades the line for each entry.
      ticker->dataGroup = line->AddComponent<Engine::CanvasGroup>();
      for (const char* name : {"Wide", "Narrow"}) ticker->displayTexts.emplace_back(Engine::UI::NewText(line, name, "", Engine::UI::Fill()));

      Engine::GameObject* best = Engine::UI::NewRect(canvas, "Best", Engine::UI::At(0, 100, 600, 30))->gameObject();
      // The object is off while its component is being filled in, so that switching it on finds
      // the group, label and followsSiteLeader already set.
      best->SetActive(false);
      display = best->AddComponent<TopScoresDisplay>();
      display->displayGroup = best->AddComponent<Engine::CanvasGroup>();
      display->label = Engine::UI::NewText(best, "Text", "", Engine::UI::Fill());
      display->followsSiteLeader = true;
      best->SetActive(true);
    });
    engine.Step(2);
  }
  // The opacity of the line, not of the panel; the panel can be fully visible while this is 0
  // between two entries.
  float Shown() const { return ticker->dataGroup->alpha; }
  std::string Text() const { return engine.TextOf("Canvas/Ticker/Data/Wide"); }

  Engine::Testing::Harness engine;
  TopScoresMotherInterface* ticker = nullptr;
  TopScoresDisplay* display = nullptr;
};

// Checks the ticker at chosen moments. An entry takes 4 seconds: half a second fading in, 3
// seconds held and half a second fading out. Two entries therefore come round after 8.
TEST_F(TopScoresTest, EachEntryIsFadedInHeldAndFadedOutInTurnAndANewListStartsAtItsFirst) {
  EXPECT_EQ(ticker->displayGroup->alpha, 0);  // nothing to show yet
  Common::Core::API::MotherAPI::onTopScoresResponse.Raise({Score(Game::QVGlendorDraw, "Bo", 12500), Score(Game::QVQuistelDraw, "<b>Cy</b>", 900)});
  EXPECT_EQ(ticker->displayGroup->alpha, 1);
  EXPECT_EQ(engine.RichTextOf("Canvas/Ticker/Data/Narrow"),
            "Top Scores: <color=#ffe000ff>Glendor Draw Poker</color>    <color=#ffe080ff>Bo</color>    <b>12,500</b>");
  EXPECT_EQ(engine.TextOf("Canvas/Ticker/Data/Narrow"), Text());  // every label shows the same entry
  // A quarter of a second into a half-second fade gives about 0.5; the tolerance covers the fixed
  // frame step.
  engine.Advance(0.25);
  EXPECT_NEAR(Shown(), 0.5f, 0.1f);  // half way through the fade-in
  engine.Advance(2);
  EXPECT_EQ(Shown(), 1);  // held
  // The total is now 0.25 + 2 + 1.85 = 4.1 seconds, just past the first entry's turn, so the
  // second is on show.
  engine.Advance(1.85);
  EXPECT_NE(Text().find("Quistel Draw Poker"), std::string::npos);  // 4 seconds an entry
  EXPECT_NE(Text().find(Engine::RichText::Escape("<b>Cy</b>")), std::string::npos) << "a user name is text, never markup";
  // At 8.1 seconds both entries have had their turn and the first is back.
  engine.Advance(4);
  EXPECT_NE(Text().find("Glendor Draw"), std::string::npos);  // round again

  // The new list arrives in the middle of an entry. Text and opacity are checked without a frame
  // in between, so the restart has to happen inside the event itself.
  Common::Core::API::MotherAPI::onTopScoresResponse.Raise({Score(Game::QVDravikDraw, "Di", 7), Score(Game::Halvory3510, "Ed", 8)});
  EXPECT_NE(Text().find("Dravik Draw Poker"), std::string::npos);
  EXPECT_EQ(Shown(), 0);
}

TEST_F(TopScoresTest, ASingleEntryComesAndGoesAgainAndALogoutEmptiesThePanel) {
  Common::Core::API::MotherAPI::onTopScoresResponse.Raise({Score(Game::QVGlendorDraw, "Bo", 1)});
  float lowest = 1;
  bool backUp = false;
  for (int frame = 0; frame < 60 * 6; ++frame) {
    engine.Step();
    lowest = std::min(lowest, Shown());
    backUp |= lowest < 0.1f && Shown() > 0.9f;
  }
  EXPECT_LT(lowest, 0.1f) << "faded out after its 3 seconds";
  EXPECT_TRUE(backUp) << "and faded in again";
  // With one entry the index comes back to 0 after each turn.
  EXPECT_EQ(ticker->ShownIndex(), 0);

  Common::Core::API::UserAPI::onLogout.Raise();
  EXPECT_EQ(ticker->displayGroup->alpha, 0);
  EXPECT_TRUE(ticker->TopScores().empty());
  // Five seconds is longer than one entry's turn, so a timer still running after the logout would
  // have brought the panel back.
  engine.Advance(5);
  EXPECT_EQ(ticker->displayGroup->alpha, 0);
}

// The one-entry form shares the text layout with the ticker but does not take turns: it fades in
// once and stays.
TEST_F(TopScoresTest, TheDisplayStartsClearAndFadesInTheSitesLeader) {
  EXPECT_EQ(display->displayGroup->alpha, 0);
  EXPECT_EQ(engine.TextOf("Canvas/Best/Text"), "");
  Common::Core::API::MotherAPI::onTopScoresResponse.Raise({Score(Game::QVGlendorDraw, "Bo", 12500), Score(Game::QVQuistelDraw, "Cy", 900)});
  EXPECT_EQ(engine.TextOf("Canvas/Best/Text"), "Top Scores: Glendor Draw Poker    Bo    12,500");
  engine.Advance(0.25);
  EXPECT_NEAR(display->displayGroup->alpha, 0.5f, 0.1f);
  engine.Advance(1);
  EXPECT_EQ(display->displayGroup->alpha, 1);
  // Ten seconds would be more than two turns of the ticker; here the entry must not have faded.
  engine.Advance(10);
  EXPECT_EQ(display->displayGroup->alpha, 1) << "one entry, shown until another comes";
  // An entry can also be given directly, without a list from the site, and its text replaces the
  // old one at once.
  display->ShowTopScore(Score(Game::QVDravikDraw, "Di", 3));
  EXPECT_EQ(engine.TextOf("Canvas/Best/Text"), "Top Scores: Dravik Draw Poker    Di    3");
}

// The big-hit panel, its base form and the hub's, with pictures that fail (their address cannot be reached) or
// arrive (handed in as the download would).
class BigHitTest : public ::testing::Test {
 protected:
  // Works for both forms of the panel, since each has the same container, picture and text fields.
  // The panel is switched on after these are set, and the returned pointer belongs to the scene.
  template <class Form>
  Form* Open() {
    Form* made = nullptr;
    club.world.engine.LoadScene("BigHit", [&made](Engine::Scene& scene) {
      Engine::GameObject* canvas = Engine::UI::NewCanvas(scene, "Canvas");
      Engine::GameObject* panel = Engine::UI::NewRect(canvas, "Panel", Engine::UI::Fill())->gameObject();
      panel->SetActive(false);
      made = panel->AddComponent<Form>();
      made->bigHitContainer = Engine::UI::NewRect(panel, "Container", Engine::UI::Fill())->gameObject();
      made->userImage = Engine::UI::NewImage(made->bigHitContainer.Get(), "Picture", "", Engine::UI::Fill());
      made->dataText = Engine::UI::NewText(made->bigHitContainer.Get(), "Data", "", Engine::UI::Fill());
      panel->SetActive(true);
    });
    club.world.engine.Step(2);
    return made;
  }
  // Sets the device's reachability and the last ping result together, so that code reading either
  // one sees the same state. Both are static, so each test sets them before it opens a panel.
  void SetConnected(bool connected) {
    Engine::Device::SetInternetReachability(connected ? Engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                      : Engine::NetworkReachability::NotReachable);
    Common::Core::API::ServerPing::lastPingState = connected;
  }
  // A big hit whose picture lies where nothing answers.
  static Common::Core::API::BigHitResponse Hit() {
    Common::Core::API::BigHitResponse hit;
    hit.success = true;
    hit.imageURL = Common::Core::API::Testing::FakeBackend::RefusingBaseUrl() + "hit.png";
    // Holds markup and an encoded ampersand, to show that the name is decoded first and then
    // escaped: it should read as <b>Bo</b> & Cy, with the tags visible as text.
    hit.user = "<b>Bo</b> &amp; Cy";
    hit.timeString = "1 minutes ago";
    return hit;
  }
  // The failed downloads so far (the transport logs each).
  size_t FailedDownloads() {
    size_t failed = 0;
    // The log is never cleared here, so the count grows through a test and later checks compare it
    // with an earlier value.
    for (const Engine::LogEntry& entry : club.world.engine.log().Entries()) failed += entry.message.find("UWR ERROR") != std::string::npos;
    return failed;
  }
  bool Shown(const BigHitInterface* panel) const { return panel->bigHitContainer->activeSelf(); }
  Engine::Testing::Harness& engine() { return club.world.engine; }
  // Registers a picture and returns its name, which is what the panels receive for a finished
  // download. The sides differ, 4 by 3, so width and height cannot be confused in the log.
  static std::string Picture() {
    const std::string name = "big_hit_test_picture";
    Engine::SpriteCatalog::RegisterPicture(name, std::make_shared<const Engine::Texture2D>(4, 3, Engine::Color::white()));
    return name;
  }

  ClubWorld club;
};

// Covers the base form in three stages: a failing picture while connected, the same while offline,
// and at last a picture that arrives.
TEST_F(BigHitTest, TheBaseFormShowsOnlyWithItsPictureAndAsksAgainForAFailedOneWhileConnected) {
  SetConnected(true);
  BigHitInterface* panel = Open<BigHitInterface>();
  EXPECT_FALSE(Shown(panel));
  Common::Core::API::UserAPI::onLogin.Raise();
  EXPECT_FALSE(Shown(panel)) << "no picture yet";

  Common::Core::API::MotherAPI::onBigHitDownloaded.Raise(Hit());
  // The time text is corrected too: "1 minutes ago" is shown as "1 minute ago".
  EXPECT_EQ(engine().TextOf("Canvas/Panel/Container/Data"), "1 minute ago | " + Engine::RichText::Escape("<b>Bo</b> & Cy"))
      << "the name decoded, and shown as text";
  // The first attempt plus the allowed retries; the wait is in real time because each refused
  // download has to fail first.
  ASSERT_TRUE(club.world.StepUntilReal([&] { return FailedDownloads() >= 1 + BigHitInterface::kPictureRetries; }));
  // Waits at least another 100 ms, so that one retry too many would be logged before the exact
  // count is checked.
  club.Frames(20);
  EXPECT_EQ(FailedDownloads(), 1u + BigHitInterface::kPictureRetries) << "asked again, but not without end";
  EXPECT_FALSE(Shown(panel));

  // Offline a failed picture is not asked for again.
  SetConnected(false);
  Common::Core::API::MotherAPI::onBigHitDownloaded.Raise(Hit());
  const size_t before = FailedDownloads();
  // The first failure must be seen before the extra frames; just then does a count that stays at
  // one more show that no retry followed.
  ASSERT_TRUE(club.world.StepUntilReal([&] { return FailedDownloads() > before; }));
  club.Frames(20);
  EXPECT_EQ(FailedDownloads(), before + 1);

  panel->OnBigHitImageDownloaded(Picture());
  EXPECT_TRUE(Shown(panel));
  EXPECT_TRUE(panel->BigHitTextureLoaded());
  // The container was visible a moment ago. With forceHide set, even Hide(false) has to leave it
  // hidden.
  panel->forceHide = true;
  panel->Hide(false);
  EXPECT_FALSE(Shown(panel)) << "a panel the scene keeps hidden stays hidden";
}

// Unlike the base form, the hub's container opens at login without waiting for a picture, and a
// failed download closes it and is not tried again.
TEST_F(BigHitTest, TheHubFormSaysItIsLoadingKeepsAFailedPictureHiddenAndTellsTheSideArea) {
  SetConnected(true);
  auto* panel = Open<Rewrite::MotherBigHitInterface>();
  int sideAreaUpdates = 0;
  // The callback counts how often the panel tells its neighbour to update, which should happen
  // when a picture arrives and not when one fails.
  panel->motherAdArea = [&] { ++sideAreaUpdates; };
  EXPECT_EQ(panel->dataText->text, Rewrite::MotherBigHitInterface::kLoading);
  EXPECT_FALSE(Shown(panel));
  EXPECT_FALSE(panel->userImage->gameObject()->activeSelf());
  Common::Core::API::UserAPI::onLogin.Raise();
  EXPECT_TRUE(Shown(panel)) << "the login shows the container, picture or not";

  Common::Core::API::MotherAPI::onBigHitDownloaded.Raise(Hit());
  // The log line marks the point where the failure has been handled; the frames after it would
  // reveal a retry.
  ASSERT_TRUE(club.world.StepUntilReal([&] { return club.world.engine.log().Contains("BIG HIT TEXTURE IS NULL"); }));
  club.Frames(20);
  EXPECT_EQ(FailedDownloads(), 1u) << "no second try";
  EXPECT_FALSE(Shown(panel));
  EXPECT_EQ(sideAreaUpdates, 0);

  panel->OnBigHitImageDownloaded(Picture());
  EXPECT_TRUE(club.world.engine.log().Contains("Big Hit w:4h:3"));
  EXPECT_TRUE(panel->userImage->gameObject()->activeSelf());
  EXPECT_EQ(sideAreaUpdates, 1);
  // The failure closed the container, and the later picture switches on its image alone. The
  // logout below is what opens the container again.
  EXPECT_FALSE(Shown(panel)) << "the container follows the login and logout, not the picture";
  Common::Core::API::UserAPI::onLogout.Raise();
  EXPECT_TRUE(Shown(panel));
}

}  // namespace
}  // namespace Common::Mother
