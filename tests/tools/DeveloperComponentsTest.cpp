// The small developer components: the scrubbed log ring, the ticket XML, the network poller, the leaderboard test
// tool, the version label and the crash reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/Persistence.h"
#include "community/leaderboard/LeaderboardManager.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/platform/Application.h"
#include "engine/platform/CrashReports.h"
#include "engine/platform/Device.h"
#include "engine/io/XmlDocument.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/Utf8.h"
#include "tools/dev/CrashReporter.h"
#include "tools/dev/DevCanvasController.h"
#include "tools/dev/LeaderboardGaffer.h"
#include "tools/dev/NetworkManager.h"
#include "tools/ticket/DeviceLogRing.h"
#include "tools/ticket/TicketManager.h"
#include "tools/ticket/TicketXml.h"

namespace {

using Unfuddle::DeviceLogRing;

// Scrub is called directly, so the patterns are tested without Forget and without the ring's
// bound. The rows that come back unchanged matter as much as the others: they keep the scrubber
// from eating ordinary log text.
TEST(DeviceLogRingTest, SecretsNeverStay) {
  struct Case {
    const char* line;
    const char* kept;
  };
  // An address keeps its scheme and host and loses its user part and its path; one without a path
  // stays as it is. In a key-value pair the value ends at the next "&", so "token=abc123&qvid=77"
  // loses two values and keeps both keys.
  const Case cases[] = {
      // A webhook's token sits in its path; the app's own requests carry the player in the query.
      {"POST https://hooks.example/services/T0/B0/XyZ done", "POST https://hooks.example/[removed] done"},
      {"GET https://api.example/qv_api/session/?qvid=5&token=abc", "GET https://api.example/[removed]"},
      {"to https://user:pw@host.example/x", "to https://host.example/[removed]"},
      {"site https://maker.example is up", "site https://maker.example is up"},
      {"Authorization: Basic dGVzczpwdw==", "Authorization: [removed]"},
      {"header Bearer eyJhbGciOi.x.y sent", "header Bearer [removed] sent"},
      {"login token=abc123&qvid=77", "login token=[removed]&qvid=[removed]"},
      {R"(reply {"token":"abc","name":"Tess"})", R"(reply {"token":"[removed]","name":"Tess"})"},
      {"settingsPassword: hunter2", "settingsPassword: [removed]"},
      {"Score: 120 credits", "Score: 120 credits"},
      {"the key is found", "the key is found"},  // a word, not a key-value pair
  };
  DeviceLogRing ring;
  for (const Case& c : cases) EXPECT_EQ(ring.Scrub(c.line), c.kept) << c.line;
}

TEST(DeviceLogRingTest, BoundedAndForgetful) {
  DeviceLogRing ring(3);
  // Copies the lines afresh on each call, since the ring changes between the checks.
  const auto kept = [&ring] { return std::vector<std::string>(ring.Lines().begin(), ring.Lines().end()); };
  ring.Add("typed hunter2 once");
  ring.Add("a");
  ring.Forget("hunter2");  // a line kept before is scrubbed as well, while it is still in the ring
  EXPECT_EQ(kept(), (std::vector<std::string>{"typed [removed] once", "a"}));
  // With room for three, "c" is the fourth line and pushes out "typed [removed] once", which
  // leaves a, b, c. The next Add then pushes out "a".
  for (const char* line : {"b", "c"}) ring.Add(line);
  ring.Add("again hunter2");  // later lines are scrubbed as they come, and the oldest go first
  EXPECT_EQ(kept(), (std::vector<std::string>{"b", "c", "again [removed]"}));
}

// The arguments are assignee, description, milestone, priority and summary, and the elements come
// out in that order. The comparison is on the whole text, so a changed order or added white space
// fails here.
TEST(TicketXmlTest, ValuesAreTextNeverMarkup) {
  EXPECT_EQ(Unfuddle::TicketXml::Ticket(3, "a & b", 0, "2", "<&>"),
            "<ticket><assignee-id>3</assignee-id><description>a &amp; b</description><milestone-id>0</milestone-id>"
            "<priority>2</priority><summary>&lt;&amp;&gt;</summary></ticket>");
  // The bell is a control character XML 1.0 does not allow, so it is dropped and not escaped; the
  // tab is allowed and stays. The blank after \x07 also ends the hex escape in the literal.
  EXPECT_EQ(Unfuddle::TicketXml::Escape(std::string("bell\x07 tab\t")), "bell tab\t");
  EXPECT_EQ(Unfuddle::TicketXml::Attachment("Console_Log_1.txt", "k1"),
            "<attachment><filename>Console_Log_1.txt</filename><content-type>application/octet-stream</content-type>"
            "<upload><key>k1</key></upload></attachment>");
  EXPECT_EQ(Unfuddle::TicketXml::UploadKey("<upload><key>abc</key></upload>"), "abc");
  // No value at all, which a caller can tell apart from a key that was read.
  EXPECT_EQ(Unfuddle::TicketXml::UploadKey("not xml"), std::nullopt);
}

// What the tracker is sent is well-formed UTF-8 and XML 1.0 characters only, whatever a tester pasted.
bool WellFormed(std::string_view text) {
  // Steps by the length of each character read, not by one byte, and fails at the first place
  // where none can be read. Empty text passes.
  for (size_t i = 0; i < text.size();) {
    const auto point = Engine::Utf8::Read(text, i);
    if (!point) return false;
    i += point->length;
  }
  return true;
}

TEST(TicketXmlTest, ValuesAreWellFormedUtf8AndXmlText) {
  // Held as a std::string so the rows below can join it to literals with +.
  const std::string r(Engine::Utf8::kReplacement);
  struct Case {
    const char* what;
    std::string summary;
    std::string read;  // the summary as the tracker's parser reads it back
  };
  // Bad UTF-8 costs one replacement character per refused byte: the cut "\xE2\x82" gives two, the
  // three-byte surrogate three. Characters that are valid UTF-8 but unwelcome in XML vanish
  // without a replacement. Only the escape byte of "\x1b[2J" goes, so "[2J" stays as text, and
  // "\r\n" is read back as a single "\n".
  const Case cases[] = {
      {"plain", "Cards freeze", "Cards freeze"},
      {"markup", "a<b>&c", "a<b>&c"},
      {"characters of every length", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x82\xA1", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x82\xA1"},
      {"a stray continuation byte", "a\x80z", "a" + r + "z"},
      {"a character cut at the end", "euro \xE2\x82", "euro " + r + r},
      {"an overlong slash", "\xC0\xAF", r + r},
      {"a surrogate", "\xED\xA0\x80", r + r + r},
      {"past the last plane", "\xF4\x90\x80\x80", r + r + r + r},
      {"a byte no UTF-8 has", "\xFF", r},
      {"control characters go, line breaks stay", "a\x01\x1b[2J\tb\r\nc\x7f", "a[2J\tb\nc"},
      {"the two non-characters XML refuses", "x\xEF\xBF\xBEy\xEF\xBF\xBFz", "xyz"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The same text goes in as description and as summary, so both pass the encoding check; the
    // summary alone is read back.
    const std::string xml = Unfuddle::TicketXml::Ticket(1, c.summary, 2, "4", c.summary);
    EXPECT_TRUE(WellFormed(xml));
    const Engine::XmlDocument document = Engine::XmlDocument::Parse(xml);
    ASSERT_TRUE(document.ok());
    EXPECT_EQ(std::string(document.root().child("summary").text().as_string()), c.read);
  }
  // Attachments take free text too: here the file name and the key each hold a stray byte.
  EXPECT_TRUE(WellFormed(Unfuddle::TicketXml::Attachment("shot\xE9.png", "k\x80")));
}

// Tickets with ids 1 and 99 still match while the rest is equal. A null ticket matches nothing,
// and a priority changed from "3" to "4" is enough to break the match.
TEST(TicketMatchTest, EveryFieldButTheId) {
  Unfuddle::TicketManager::Ticket a{1, "d", 10, 2, "3", "s"};
  Unfuddle::TicketManager::Ticket b = a;
  b.id = 99;
  EXPECT_TRUE(a.IsMatch(&b));
  EXPECT_FALSE(a.IsMatch(nullptr));
  b.priority = "4";
  EXPECT_FALSE(a.IsMatch(&b));
}

TEST(NetworkManagerTest, PollsEveryFiveSecondsUntilFocusIsLost) {
  Engine::Testing::Harness engine;
  int reachable = 0, unreachable = 0;
  Common::Testing::NetworkManager::OnNetworkBecameReachable.Add([&](auto) { ++reachable; });
  Common::Testing::NetworkManager::OnNetworkBecameUnreachable.Add([&](auto) { ++unreachable; });
  Engine::Application::NotifyFocus(true);  // the app has the focus before the poller starts
  engine.LoadScene("Net", [](Engine::Scene& scene) {
    scene.CreateRoot("Net")->AddComponent<Common::Testing::NetworkManager>();
  });
  engine.Step(2);
  EXPECT_EQ(reachable, 1);  // at once
  EXPECT_TRUE(Common::Testing::NetworkManager::Instance()->InternetReachable());
  Engine::Device::SetInternetReachability(Engine::NetworkReachability::NotReachable);
  // The 0.05 carries the clock just past the five-second poll, so the count does not hang on which
  // frame lands on the mark.
  engine.Advance(5.05);
  EXPECT_EQ(unreachable, 1);  // raised on every poll, not only on a change
  engine.Advance(5);
  EXPECT_EQ(unreachable, 2);
  EXPECT_FALSE(Common::Testing::NetworkManager::Instance()->InternetReachable());
  Engine::Application::NotifyFocus(false);
  EXPECT_TRUE(engine.log().Contains(Engine::LogLevel::Warning, "Application lost focus, stopping PollNetwork."));
  // Twelve seconds would hold two more polls, so a count still at 2 shows that polling has
  // stopped.
  engine.Advance(12);
  EXPECT_EQ(unreachable, 2);
  // Regained focus polls at once: the third count comes within two frames, not five seconds later.
  Engine::Application::NotifyFocus(true);
  engine.Step(2);
  EXPECT_EQ(unreachable, 3);
  EXPECT_TRUE(engine.log().Contains(Engine::LogLevel::Warning, "Application regained focus."));
}

TEST(LeaderboardGafferTest, RotatesTheTopTwoWithATestLineEveryOtherTime) {
  Engine::Testing::Harness engine;
  Common::Core::API::LeaderboardResponse board;
  board.success = true;
  board.leaders = {{"Ann", "900", 1, "", "hi"}, {"Ben", "800", 2, "", ""}};
  Common::Core::API::Persistence::SetLeaderboard(board);
  engine.LoadScene("Board", [](Engine::Scene& scene) {
    Engine::GameObject* object = scene.CreateRoot("Leaderboard");
    object->AddComponent<Common::Core::AppUI::Leaderboard::LeaderboardManager>();
    object->AddComponent<Common::Testing::LeaderboardGaffer>()->testType =
        Common::Testing::LeaderboardGaffer::TestType::RotatingUserSetup;
  });
  EXPECT_TRUE(Common::Core::AppUI::Leaderboard::LeaderboardManager::Instance()->disconnectLiveLeaders);
  // A reference into the stored board, so the checks below see each swap; a copy would keep Ann
  // first for good.
  const auto& leaders = Common::Core::API::Persistence::Leaderboard().leaders;
  // 11.9 and 12.1 seconds bracket the first flip. The ten seconds after that bring the second,
  // which puts Ann back on top with the test line.
  engine.Advance(11.9);
  EXPECT_EQ(leaders[0].name, "Ann");
  engine.Advance(0.2);
  EXPECT_EQ(leaders[0].name, "Ben");
  EXPECT_EQ(leaders[0].veep, "");  // the first flip shows no message line
  engine.Advance(10);
  EXPECT_EQ(leaders[0].name, "Ann");
  EXPECT_EQ(leaders[0].veep, "Test 1");
}

TEST(DevCanvasControllerTest, OnlyDebugBuildsKeepTheVersionLabel) {
  for (const bool debug : {false, true}) {
    SCOPED_TRACE(debug);
    // Made inside the loop, so each kind of build runs under a harness of its own, with the flag
    // set before the scene loads.
    Engine::Testing::Harness engine;
    Engine::Application::SetDebugBuild(debug);
    engine.LoadScene("Dev", [](Engine::Scene& scene) {
      Engine::GameObject* canvas = Engine::UI::NewCanvas(scene, "DevCanvas");
      auto* label = canvas->AddComponent<Common::Testing::DevCanvasController>();
      label->label = Engine::UI::NewText(canvas, "Version", "", Engine::UI::Fill());
    });
    engine.LoadScene("Next", [](Engine::Scene&) {});  // a scene change
    engine.Step(2);
    EXPECT_EQ(engine.Find("DevCanvas") != nullptr, debug);
    // Without a debug build the canvas is gone by now, so there is no label to read.
    if (debug) {
      EXPECT_EQ(engine.TextOf("DevCanvas/Version"), "v2.7.1b2712");
    }
  }
}

TEST(CrashReportsTest, LoggedAtStartListedAndRemoved) {
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder data;
  // The times are milliseconds since 1970: 1000 is shown as 00:00:01 and 2000 as 00:00:02.
  ASSERT_TRUE(Engine::CrashReports::Record("first crash", 1000));
  ASSERT_TRUE(Engine::CrashReports::Record("second crash", 2000));
  engine.LoadScene("Crashes", [](Engine::Scene& scene) {
    Engine::UI::NewCamera(scene);
    Engine::GameObject* canvas = Engine::UI::NewCanvas(scene, "Crashes");
    canvas->AddComponent<Common::Testing::CrashReporter>();
    canvas->AddComponent<Common::Testing::Crashes>();
  });
  engine.Step(2);
  EXPECT_TRUE(engine.log().Contains("CRASH: first crash"));
  EXPECT_TRUE(engine.log().Contains("CRASH: second crash"));
  EXPECT_EQ(engine.TextOf("Crashes/Heading"), "Crash reports:");
  EXPECT_EQ(engine.TextOf("Crashes/Crash 0/Time"), "Crash: 1970-01-01 00:00:01");
  // The start has already logged both reports. Without this the check after the click would pass
  // even if the Log button did nothing.
  engine.log().Clear();
  ASSERT_TRUE(engine.Click("Crashes/Crash 1/Log"));
  EXPECT_TRUE(engine.log().Contains("second crash"));
  // The rows are numbered afresh after a removal: the second report moves up to "Crash 0", known
  // by its time of two seconds, and "Crash 1" no longer exists.
  ASSERT_TRUE(engine.Click("Crashes/Crash 0/Remove"));
  engine.Step(2);
  ASSERT_EQ(Engine::CrashReports::List().size(), 1u);
  EXPECT_EQ(engine.TextOf("Crashes/Crash 0/Time"), "Crash: 1970-01-01 00:00:02");
  EXPECT_EQ(engine.Find("Crashes/Crash 1"), nullptr);
}

}  // namespace
