// The leaderboard list views: the player's row in the list (only the first entry of the player's name), the
// separate row, rows that keep their picture, and the 20-second refresh that a lost connection cancels.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "backend/Connection.h"
#include "backend/Persistence.h"
#include "community/CommunityHooks.h"
#include "community/leaderboard/Leaderboard.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "foundation/catalogue/GameData.h"
#include "tests/community/ClubWorld.h"

namespace {

using Common::Community::CommunityHooks;
using Common::Community::Testing::ClubWorld;
using Common::Core::Game;
using Common::Core::API::Connection;
using Common::Core::API::Endpoint;
using Common::Core::API::Testing::ScriptedReply;

// Four rows hold the longest list used below (Bo, Ann, Ann, Cy), so a shorter list leaves rows
// over that have to be hidden.
constexpr int kRows = 4;

// Builds a row with its widgets already wired to the fields the view writes. Texts start empty,
// and "ui_circle" is the starting picture that the picture test expects back when a row changes
// hands.
Leader* Row(Engine::GameObject* parent, const std::string& name) {
  Engine::GameObject* object = Engine::UI::NewRect(parent, name, Engine::UI::Fill())->gameObject();
  auto* row = object->AddComponent<Leader>();
  row->usernameTxt = Engine::UI::NewText(object, "Name", "", Engine::UI::Fill());
  row->pointsTxt = Engine::UI::NewText(object, "Points", "", Engine::UI::Fill());
  row->positionTxt = Engine::UI::NewText(object, "Position", "", Engine::UI::Fill());
  row->userImg = Engine::UI::NewImage(object, "Picture", "ui_circle", Engine::UI::Fill());
  row->highlight = Engine::UI::NewImage(object, "Highlight", "ui_white", Engine::UI::Fill());
  return row;
}

// Rank and score follow from the position: {"Bo", "Ann"} gives Bo rank 1 with 1000 and Ann rank 2
// with 2000. Scores go out without a comma, so the "2,000" a row shows is formatted by the view.
// Names are pasted in unescaped, so a quote or backslash in one would break the JSON; no names at
// all give an empty array.
std::string List(std::initializer_list<const char*> names) {
  std::string leaders;
  int rank = 0;
  for (const char* name : names) {
    ++rank;
    leaders += std::string(rank > 1 ? "," : "") + R"({"name":")" + name + R"(","score":")" + std::to_string(rank * 1000) +
               R"(","rank":)" + std::to_string(rank) + "}";
  }
  return R"({"success":true,"thedate":"today","leaders":[)" + leaders + "]}";
}

class LeaderboardListTest : public ::testing::Test {
 protected:
  // Sets up the player and the hooks first, so that they hold when the view starts, then builds
  // the scene and picks the view up through the shared instance. The cast is unchecked and relies
  // on that instance being the Form just loaded.
  template <class Form>
  Form* Load() {
    club.player.qvid = 5;
    club.player.accountLevel = "b";
    club.player.formattedName = "Ann";
    CommunityHooks::shell.ActiveGame = [] { return static_cast<int>(Game::QVGlendorDraw); };
    // Glendor is the default last game; a test that has stored its own must raise the flag before
    // Load, or its choice is overwritten here.
    if (!lastGameSet_) Common::Core::API::Persistence::SetLastGame(Game::QVGlendorDraw);
    club.world.engine.LoadScene(
        "Lists",
        [](Engine::Scene& scene) {
          Engine::GameObject* canvas = Engine::UI::NewCanvas(scene, "Canvas");
          auto* view = canvas->AddComponent<Form>();
          for (int i = 0; i < kRows; ++i) view->leaders.emplace_back(Row(canvas, "Row" + std::to_string(i)));
          view->player = Row(canvas, "Player");
          view->label = Engine::UI::NewText(canvas, "Status", "", Engine::UI::Fill());
          // The title and the play button are wired for the hub form alone; if constexpr drops the
          // branch for the other forms, which therefore need no such fields.
          if constexpr (std::is_same_v<Form, MotherLeaderboard>) {
            view->gameNameLabel = Engine::UI::NewText(canvas, "Title", "", Engine::UI::Fill());
            view->playLeaderGameBtn = Engine::UI::NewButton(canvas, "Play", "ui_button_green", "PLAY", Engine::UI::Fill());
          }
        },
        2);
    return static_cast<Form*>(Leaderboard::instance());
  }
  // Connects and waits for the list the backend answers.
  void Connect(const std::string& list) {
    // The reply is scripted before the signal, so the request that the signal sets off is answered
    // with this list.
    club.world.backend.Reply(Endpoint::Leaderboard, ScriptedReply::Json(list));
    // Requests add up over a whole test, so the wait compares with the count before the signal; a
    // plain "more than none" would already hold on a second Connect.
    const size_t before = Requests();
    Connection::onNetworkStateChange.Raise(true);
    // A failed ASSERT here leaves Connect but not the calling test, whose own checks still run.
    ASSERT_TRUE(club.world.StepUntilReal([&] { return Requests() > before; }));
    // The count shows that a request was sent, not that its answer has arrived; settling comes
    // before callers read the rows.
    club.world.Settle();
  }
  size_t Requests() const { return club.world.backend.RequestsTo(Endpoint::Leaderboard).size(); }
  static bool Shown(const Engine::Ref<Leader>& row) { return row->gameObject()->activeSelf(); }
  static bool Lit(const Engine::Ref<Leader>& row) { return row->highlight->enabled(); }

  ClubWorld club;
  bool lastGameSet_ = false;
};

TEST_F(LeaderboardListTest, OnlyTheFirstEntryOfThePlayersNameIsThePlayersRow) {
  // Each form on the same list: Ann twice among four entries.
  auto check = [this](Leaderboard* view, bool highlighted, bool separateRowShown) {
    // Ann stands second and third, so her first entry is row 1 with rank 2 and 2000 points, and
    // row 2 must stay unmarked despite the same name.
    Connect(List({"Bo", "Ann", "Ann", "Cy"}));
    EXPECT_EQ(view->leaders[0]->ShownName(), "Bo");
    EXPECT_EQ(view->leaders[1]->pointsTxt->text, "2,000");
    EXPECT_EQ(view->leaders[1]->positionTxt->text, "#2");
    EXPECT_TRUE(view->leaders[1]->IsPlayer);
    // The mark and the light are checked apart because the phone form sets IsPlayer without
    // lighting the row.
    EXPECT_EQ(Lit(view->leaders[1]), highlighted);
    EXPECT_FALSE(view->leaders[2]->IsPlayer);  // the second Ann is an ordinary row
    EXPECT_FALSE(Lit(view->leaders[2]));
    EXPECT_EQ(Shown(view->player), separateRowShown);
    EXPECT_FALSE(view->label->gameObject()->activeSelf());
  };
  {
    SCOPED_TRACE("hub");
    check(Load<MotherLeaderboard>(), true, false);
  }
  {
    SCOPED_TRACE("tablet");
    check(Load<TabletLeaderboard>(), true, false);
  }
  {
    SCOPED_TRACE("phone: marked, not lit; its player row stays");
    check(Load<MobileLeaderboard>(), false, true);
  }
}

TEST_F(LeaderboardListTest, APlayerOffTheListGetsTheSeparateRowAndShorterListsHideTheRest) {
  Leaderboard* view = Load<MotherLeaderboard>();
  // Two leaders for four rows: rows 0 and 1 show, row 2 hides, and since Ann is not among them her
  // separate row appears.
  Connect(List({"Bo", "Cy"}));
  EXPECT_TRUE(Shown(view->player));
  EXPECT_TRUE(Shown(view->leaders[1]));
  EXPECT_FALSE(Shown(view->leaders[2]));
  // Raising "connected" again without a loss in between still fetches, which lets a test swap one
  // list for another.
  Connect(List({}));
  EXPECT_EQ(view->label->text, Leaderboard::kNoLeaders);
  EXPECT_FALSE(Shown(view->leaders[0]));
}

TEST_F(LeaderboardListTest, ARowWhoseNameStaysKeepsItsPictureAndTakesTheNewScore) {
  Leaderboard* view = Load<TabletLeaderboard>();
  Connect(List({"Bo"}));
  // Hands the row a picture directly, as a finished download would, so the test needs no image
  // request.
  view->leaders[0]->UserImageDownloaded("ui_star");
  // Bo is still first, so row 0 keeps its name and with it the star.
  Connect(List({"Bo", "Cy"}));
  EXPECT_EQ(view->leaders[0]->ShownPicture(), "ui_star");
  EXPECT_EQ(view->leaders[0]->pointsTxt->text, "1,000");
  Connect(List({"Cy"}));  // a new leader in the row starts from the starting picture
  EXPECT_EQ(view->leaders[0]->ShownPicture(), "ui_circle");
}

TEST_F(LeaderboardListTest, ListsComeAgainEveryTwentySecondsUntilTheConnectionGoes) {
  auto* view = Load<MotherLeaderboard>();
  Connect(List({"Bo", "Cy"}));
  const size_t after = Requests();
  // 1230 frames at 60 a second: half a second past the 20-second refresh and well short of the
  // next, so exactly one more request is due.
  club.world.engine.Step(static_cast<int>(20.5 * 60));
  club.world.Settle();
  EXPECT_EQ(Requests(), after + 1);
  // The handlers run inside Raise, so the label, rows and timer are checked without stepping a
  // frame.
  Connection::onNetworkStateChange.Raise(false);
  EXPECT_EQ(view->label->text, Leaderboard::kNoInternet);
  EXPECT_FALSE(Shown(view->leaders[0]));
  // The timer is looked up by method name, so the string has to match the name the view schedules.
  EXPECT_FALSE(view->IsInvoking("RefreshLeaderboard"));
  // 25 seconds is longer than a whole period, so a timer left running would have sent another
  // request by now.
  club.world.engine.Step(static_cast<int>(25 * 60));
  club.world.Settle();
  EXPECT_EQ(Requests(), after + 1);
}

TEST_F(LeaderboardListTest, TheHubFormShowsTheLastGamePlayedAndStartsIt) {
  Common::Core::API::Persistence::SetLastGame(Game::QVQuistelDraw);
  lastGameSet_ = true;
  int started = -1;
  // The hook records the game instead of launching it; started stays -1 if the button never
  // reaches it.
  CommunityHooks::hub.LoadGame = [&](int game) { started = game; };
  auto* view = Load<MotherLeaderboard>();
  EXPECT_EQ(view->ActiveGame, Game::QVQuistelDraw);
  EXPECT_EQ(view->gameNameLabel->text,
            Common::Core::GameData::GetFormattedGameName(Game::QVQuistelDraw) + MotherLeaderboard::kTitleSuffix);
  ASSERT_TRUE(club.world.engine.Click("Canvas/Play"));
  EXPECT_EQ(started, static_cast<int>(Game::QVQuistelDraw));
}

TEST_F(LeaderboardListTest, OfflineTheHubFormAsksForNothingAndSaysWhy) {
  auto* view = Load<MotherLeaderboard>();
  // Connect is not called, so no "connected" signal has been raised, and the fixture is new for
  // this test, so the count can be compared with zero itself.
  club.world.Settle();
  EXPECT_EQ(Requests(), 0u);
  EXPECT_EQ(view->label->text, Leaderboard::kNoInternet);
}

}  // namespace
