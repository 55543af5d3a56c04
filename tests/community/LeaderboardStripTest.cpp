// The in-game leaderboard strip: its refresh pace around deals, and the rows a list fills.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "backend/APIInterface.h"
#include "community/CommunityHooks.h"
#include "community/leaderboard/KenoLeaderboardManager.h"
#include "community/leaderboard/LeaderboardManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UIBuild.h"
#include "foundation/AppHooks.h"
#include "foundation/PublicMessenger.h"
#include "tests/community/ClubWorld.h"

namespace Common::Core::AppUI::Leaderboard {
namespace {

using Common::Community::CommunityHooks;
using Common::Community::Testing::ClubWorld;
using Common::Core::API::Endpoint;
using Common::Core::API::Testing::ScriptedReply;

// More rows than the ten a list may fill, so the row just past the filled ones exists and can be
// checked as hidden.
constexpr int kRows = 12;

class LeaderboardStripTest : public ::testing::Test {
 protected:
  // Virtual, so the keno fixture can install its machine hooks before loading its own form.
  void SetUp() override { Load<LeaderboardManager>(); }

  // The strip of the given form, with kRows rows, a message box and an alert line.
  template <class Form>
  void Load() {
    CommunityHooks::shell.IsTrackingMode = [] { return true; };
    // The hook answers with an optional; a held false means online. The offline test swaps in a
    // held true later.
    CommunityHooks::shell.IsOffline = []() -> std::optional<bool> { return false; };
    club.world.engine.LoadScene(
        "Strip",
        [](Engine::Scene& scene) {
          Engine::GameObject* canvas = Engine::UI::NewCanvas(scene, "Canvas");
          auto* manager = canvas->AddComponent<Form>();
          for (int i = 0; i < kRows; ++i) {
            Engine::GameObject* row =
                Engine::UI::NewRect(canvas, "Row" + std::to_string(i), Engine::UI::At(i * 100.0f, 0, 90, 40))->gameObject();
            auto* space = row->AddComponent<LeaderboardSpace>();
            space->usernameText = Engine::UI::NewText(row, "Name", "", Engine::UI::Fill());
            space->pointsText = Engine::UI::NewText(row, "Points", "", Engine::UI::Fill());
            space->userImage = Engine::UI::NewImage(row, "Picture", "no_image", Engine::UI::Fill());
            manager->leaderboardSpaces.emplace_back(space);
          }
          Engine::GameObject* box = Engine::UI::NewRect(canvas, "Message", Engine::UI::Fill())->gameObject();
          manager->veepText = Engine::UI::NewText(box, "Text", "", Engine::UI::Fill());
          manager->alertText = Engine::UI::NewText(canvas, "Alert", "", Engine::UI::Fill());
          manager->activeLeaderboardGame = Common::Core::Game::QVGlendorDraw;
        },
        2);
    // Both forms are reached through the base class, so the helpers and tests below drive either
    // one.
    strip = LeaderboardManager::Instance();
    // A fatal failure during SetUp keeps the test body from running, so tests can use strip
    // without checking it.
    ASSERT_NE(strip, nullptr);
  }

  // Settles before counting, so a request sent in the last frames is not missed.
  size_t Requests() {
    club.world.Settle();
    return club.world.backend.RequestsTo(Endpoint::Leaderboard).size();
  }
  // Game time runs at 60 frames a second here, and a part of a frame is cut off.
  void Seconds(double seconds) { club.world.engine.Step(static_cast<int>(seconds * 60)); }
  static void Deal() { PublicMessenger<float>::Broadcast(PublicMessengerMessageType::SollarinDeal, 0); }
  // A list of count leaders "P0".. with the message of the first.
  static std::string List(int count, const std::string& veep) {
    std::string leaders;
    // Leader 0 is "P0" with "1,000" and rank 1, leader 3 is "P3" with "1,003" and rank 4. The
    // message goes in as raw JSON text, so its backslashes must already be escaped for JSON.
    for (int i = 0; i < count; ++i)
      leaders += std::string(i ? "," : "") + R"({"name":"P)" + std::to_string(i) + R"(","score":"1,00)" +
                 std::to_string(i) + R"(","rank":)" + std::to_string(i + 1) + R"(,"veep":")" + (i ? "" : veep) + "\"}";
    return R"({"success":true,"thedate":"today","leaders":[)" + leaders + "]}";
  }
  // Counts rows that hold a leader, whether or not they are drawn.
  int FilledRows() const {
    int filled = 0;
    for (auto& row : strip->leaderboardSpaces) filled += row->isLeaderSet() ? 1 : 0;
    return filled;
  }

  ClubWorld club;
  LeaderboardManager* strip = nullptr;
};

TEST_F(LeaderboardStripTest, RefreshesEveryTwentySecondsWhilePlayedAndWaitsForTheNextDealWhenIdle) {
  club.world.backend.Reply(Endpoint::Leaderboard, ScriptedReply::Json(List(1, "")));
  // Starts the refresh clock; the times below count from here.
  strip->Reset();
  Seconds(19.9);
  EXPECT_EQ(Requests(), 0u);
  Seconds(0.2);
  EXPECT_EQ(Requests(), 1u);  // before the first deal the rate alone paces it
  Seconds(5);                 // t = 25 s
  Deal();
  // Ends near t = 105 s. At 100 s the deal is 75 s back, more than a minute, so that refresh is
  // held: one request before the deal and three after it make four.
  Seconds(80);  // refreshes at 40, 60 and 80 s (15, 35 and 55 s after the deal), none at 100 s
  EXPECT_EQ(Requests(), 4u);
  // Ten more periods pass without a deal. They do not pile up, as the next deal releases a single
  // request.
  Seconds(200);
  EXPECT_EQ(Requests(), 4u);
  Deal();
  club.world.engine.Step(2);
  EXPECT_EQ(Requests(), 5u);  // the overdue refresh goes out on the first frame after a deal
}

TEST_F(LeaderboardStripTest, AListFillsTenRowsOrEightBesideItsMessage) {
  struct Case {
    const char* veep;
    int rows;
    const char* shown;
  };
  // The C++ literal yields two backslashes before u2665, which JSON decodes to one, so the strip
  // receives the six characters of an escape as plain text and must turn them into the heart
  // itself.
  const Case cases[] = {{"", 10, ""}, {"I \\\\u2665 poker", 8, "I \u2665 poker"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    club.world.backend.Reply(Endpoint::Leaderboard, ScriptedReply::Json(List(kRows, c.veep)));
    strip->RefreshLeaderboard();
    // In the second case the request count is already above zero, so the wait rests on the filled
    // rows dropping from ten to eight.
    ASSERT_TRUE(club.world.StepUntilReal([&] { return Requests() > 0 && FilledRows() == c.rows; }));
    EXPECT_EQ(strip->veepText->text, c.shown);
    EXPECT_EQ(strip->leaderboardSpaces[0]->pointsText->text, "1,000");
    // The index is the first row past the filled ones: row 10, then row 8, which the first list
    // had filled and the second must hide again.
    EXPECT_FALSE(strip->leaderboardSpaces[c.rows]->usernameText->gameObject()->activeSelf());
  }
}

TEST_F(LeaderboardStripTest, NamesShowAsWrittenAndOfflinePlayShowsTheOfflineLine) {
  // The entry has neither rank nor message, and the list no date; the row must fill all the same.
  club.world.backend.Reply(Endpoint::Leaderboard,
                           ScriptedReply::Json(R"({"success":true,"leaders":[{"name":"<b>Bo</b>","score":"5"}]})"));
  strip->RefreshLeaderboard();
  ASSERT_TRUE(club.world.StepUntilReal([&] { return FilledRows() == 1; }));
  // The tags must reach the text escaped, or rich text would take them as markup and show a bold
  // Bo.
  EXPECT_EQ(strip->leaderboardSpaces[0]->usernameText->text, Engine::RichText::Escape("<b>Bo</b>"));

  // Changing the hook does nothing by itself; ShowLeaderboard asks it again and replaces the row
  // filled above with the alert line.
  CommunityHooks::shell.IsOffline = []() -> std::optional<bool> { return true; };
  strip->ShowLeaderboard();
  EXPECT_EQ(strip->alertText->text, LeaderboardManager::kOffline);
  EXPECT_FALSE(strip->leaderboardSpaces[0]->usernameText->gameObject()->activeSelf());
}

// The keno strip hears the keno machine: the beginning of a draw is its deal.
class KenoLeaderboardStripTest : public LeaderboardStripTest {
 protected:
  // The hooks come before Load because the strip registers its listener while loading; the
  // listener is kept in machine, through which the tests play the keno machine.
  void SetUp() override {
    Common::Core::AppHooks::keno.AddGameStateListener = [this](auto listener) {
      machine = std::move(listener);
      return Engine::EventHandle{};
    };
    // Removing the listener empties machine, and calling Begin after that would throw.
    Common::Core::AppHooks::keno.RemoveGameStateListener = [this](Engine::EventHandle) { machine = {}; };
    Load<Common::Keno::Core::Leaderboard::KenoLeaderboardManager>();
  }
  // A begin is either a draw or a pick, never both, on a machine that exists.
  void Begin(bool draw) { machine({.machineExists = true, .isPick = !draw, .isDraw = draw}); }

  std::function<void(const Common::Core::AppHooks::Keno::StateBegins&)> machine;
};

TEST_F(KenoLeaderboardStripTest, TheStartOfEachDrawCountsAsADeal) {
  // Stops here if the strip did not register, since Begin would then call an empty function.
  ASSERT_TRUE(machine);
  club.world.backend.Reply(Endpoint::Leaderboard, ScriptedReply::Json(List(1, "")));
  strip->Reset();
  Begin(true);
  Seconds(62);
  const size_t paced = Requests();  // at 20 and 40 s; at 60 s the draw lies just over a minute back
  EXPECT_EQ(paced, 2u);
  // The marks at 80 and 100 s pass as well, so a refresh is overdue when the signals below arrive
  // and would go out at once if either counted as a deal.
  Seconds(40);
  Begin(false);  // a Pick begin is no deal
  club.world.engine.Step(2);
  EXPECT_EQ(Requests(), paced);
  Deal();  // nor is the poker deal message
  club.world.engine.Step(2);
  EXPECT_EQ(Requests(), paced);
  Begin(true);
  club.world.engine.Step(2);
  // Two frames are about 0.033 s, so the limit holds only if this draw restarted the clock; the
  // first draw lies over 100 s back.
  EXPECT_LT(strip->TimeSinceLastDeal(), 0.05f);  // two frames since the draw began
  EXPECT_EQ(Requests(), paced + 1);
}

}  // namespace
}  // namespace Common::Core::AppUI::Leaderboard
