// The ticket form and client against a fake issue tracker on loopback, played through the form by mouse and
// keyboard: sign-in, details with the drop-downs, the attachments (log and screenshot), the review, and the
// progress lines of the filing; then the failures: a wrong login, malformed answers, a plain-http tracker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/Persistence.h"
#include "engine/core/Log.h"
#include "engine/io/Base64.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/io/Texture2D.h"
#include "engine/io/XmlDocument.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/testing/Harness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIBuild.h"
#include "tests/support/FakeBackend.h"
#include "tests/tools/DeveloperAccount.h"
#include "tools/ticket/TicketForm.h"
#include "tools/ticket/TicketInterface.h"
#include "tools/ticket/TicketManager.h"
#include "tools/ticket/TicketTrackerConfig.h"

namespace {

using Common::Core::API::Testing::FakeBackend;
using Common::Core::API::Testing::RecordedRequest;
using Common::Core::API::Testing::ScriptedReply;
using Unfuddle::TicketInterface;
using Unfuddle::TicketManager;

constexpr const char* kPanel = "DeveloperTools/Ticket/Panel";
// These paths have no leading slash, while recorded requests do, so comparisons add one. The 7 and
// the 9 in the paths below must match the projectID and messageID given to the client in SetUp.
constexpr const char* kAccount = "api/v1/account.json";
constexpr const char* kPeople = "api/v1/projects/7/people.json";
constexpr const char* kMilestones = "api/v1/projects/7/milestones.json";
constexpr const char* kTickets = "api/v1/projects/7/tickets";
// Differs from kTickets only by its ending: the ticket is posted to the one, and its id is looked
// up afterwards through the other.
constexpr const char* kTicketList = "api/v1/projects/7/tickets.json";
constexpr const char* kUpload = "api/v1/projects/7/messages/9/attachments/upload";

// Page0 is the sign-in, Page1 the details, Page2 the attachments and Page3 the review; the
// progress lines follow as page 4.
std::string Page(int n) { return std::string(kPanel) + "/Page" + std::to_string(n); }


// A 4x3 picture with every pixel different, as the screen the client reads.
Engine::Texture2D Screen() {
  Engine::Texture2D picture(4, 3);
  // Red runs through 0, 40, 80, 120 and green through 0, 70, 140, all within a byte, so a flipped
  // or shifted picture can't compare equal.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) picture.SetPixel(x, y, Engine::Color::FromBytes(uint8_t(40 * x), uint8_t(70 * y), 200));
  return picture;
}

class TicketFlowTest : public ::testing::Test {
 protected:
  // Each test starts with a developer signed in, the form and its client in one scene, and a
  // tracker that accepts the login. The sign-in is qualified because the fixture's own SignIn,
  // which logs in to the tracker, hides the other name.
  void SetUp() override {
    ToolsTest::SignIn();
    engine.LoadScene("Tools", [](Engine::Scene& scene) {
      Engine::UI::NewCamera(scene);
      Engine::GameObject* tools = Engine::UI::NewCanvas(scene, "DeveloperTools", Unfuddle::TicketForm::kSortingOrder);
      tools->AddComponent<TicketManager>();
      Unfuddle::TicketForm::Build(*tools);
    });
    // client() and form() dereference their instances, so this can come only after the scene has
    // been loaded.
    client().apiRoot = tracker.BaseUrl() + "api/v1";
    client().projectID = 7;
    client().messageID = 9;
    tracker.ReplyAt(kAccount, ScriptedReply::Json(R"({"id":1,"subdomain":"maker"})"));
    // The ids are what a ticket carries, and the drop-down positions are what a test clicks:
    // position 0 is unassigned and position 1 is Ada with id 11.
    tracker.ReplyAt(kPeople, ScriptedReply::Json(
                                 R"([{"id":11,"first_name":"Ada","last_name":"Lovelace"},{"id":12,"first_name":"Bo","last_name":""}])"));
    tracker.ReplyAt(kMilestones, ScriptedReply::Json(R"([{"id":21,"title":"Release 2.8"}])"));
    // A task reports more than once as its status changes, so this list holds updates, not
    // distinct tasks.
    TicketManager::OnDataUpdate.Add([this](const TicketManager::Task& task) { tasks.push_back(task); });
    TicketManager::OnUserUpdate.Add([this](const std::string& text) { statuses.push_back(text); });
    TicketManager::OnDataDone.Add([this](bool ok, const std::string&) { filed = ok ? 1 : 0; });
    TicketManager::OnUserDone.Add([this](bool ok, const std::string&) { signedIn = ok ? 1 : 0; });
    engine.Step(2);
  }

  TicketManager& client() { return *TicketManager::Instance(); }
  TicketInterface& form() { return *TicketInterface::Instance(); }

  // As with any helper that uses ASSERT, a failure leaves only the helper, and the calling test
  // goes on.
  void TypeInto(const std::string& path, const std::string& text) {
    ASSERT_TRUE(engine.Click(path));
    engine.Type(text);
    engine.Step();
  }

  void SignIn(const std::string& user, const std::string& password) {
    // Cleared first, or the result of an earlier login would end the wait below at once.
    signedIn = -1;
    TypeInto(Page(0) + "/Username", user);
    TypeInto(Page(0) + "/Password", password);
    ASSERT_TRUE(engine.Click(std::string(kPanel) + "/Continue"));
    ASSERT_TRUE(engine.StepUntilReal([this] { return signedIn >= 0; }));
    // The answer has arrived by now; these steps give the form time to change its page before a
    // test looks at it.
    engine.Step(2);
  }

  // Opens the list first, because the option is clicked inside it. Options count from 0.
  void Choose(const std::string& dropdown, int option) {
    ASSERT_TRUE(engine.Click(Page(1) + "/" + dropdown));
    ASSERT_TRUE(engine.Click(Page(1) + "/" + dropdown + "/List/Option" + std::to_string(option)));
    engine.Step();
  }

  void Continue() {
    ASSERT_TRUE(engine.Click(std::string(kPanel) + "/Continue"));
    engine.Step();
  }

  // Waits in real time, as the answers come over a socket. It relies on filed being -1 beforehand,
  // so a test that files more than once must reset it each time.
  bool WaitForFiling() {
    return engine.StepUntilReal([this] { return filed >= 0; });
  }

  // Keeps the first appearance of each id: updates for 0, 0, 1, 0, 2 give {0, 1, 2}. This shows
  // the order in which the tasks began, whatever the number of updates.
  std::vector<int> TaskOrder() const {
    std::vector<int> order;
    for (const TicketManager::Task& task : tasks)
      if (std::find(order.begin(), order.end(), task.id) == order.end()) order.push_back(task.id);
    return order;
  }

  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder data;
  FakeBackend tracker{false};
  std::vector<TicketManager::Task> tasks;
  std::vector<std::string> statuses;
  // For this and the next field, -1 means no answer yet, 0 a failure and 1 a success; the waits
  // end as soon as the value is no longer negative.
  int filed = -1;
  int signedIn = -1;
};

TEST_F(TicketFlowTest, AFilingWithLogAndScreenshotShowsSixLinesInOrder) {
  tracker.ReplyAt(kUpload, ScriptedReply::Content("<upload><key>k-upload</key></upload>", "application/xml"));
  tracker.ReplyAt(kTickets, ScriptedReply::Content("", "application/xml"));
  // The new ticket's id is found through this list. Ticket 500 is a decoy, and 501 repeats the
  // values entered in the form, so activeID must end as 501. Only 501 has an attachments address
  // scripted below.
  tracker.ReplyAt(kTicketList, ScriptedReply::Json(
      R"([{"id":500,"summary":"older","description":"x","priority":"3","assignee_id":0,"milestone_id":0},
          {"id":501,"summary":"<&","description":"Freeze on draw","priority":"4","assignee_id":11,"milestone_id":21}])"));
  tracker.ReplyAt("api/v1/projects/7/tickets/501/attachments.xml", ScriptedReply::Content("", "application/xml"));
  form().Show();
  engine.Step(2);
  EXPECT_EQ(form().activePageIndex, 0);
  EXPECT_FALSE(engine.IsInteractable(std::string(kPanel) + "/Continue"));  // no login typed yet
  // The password contains a colon on purpose. Basic authentication splits at the first colon, so
  // "tess:s3cret:pass" must still be sent whole.
  SignIn("tess", "s3cret:pass");
  EXPECT_EQ(statuses, (std::vector<std::string>{"Verifying credentials...", "Downloading assignees...",
                                                 "Downloading milestones...", ""}));
  ASSERT_EQ(form().activePageIndex, 1);
  const std::string expectedAuth = "Basic " + Engine::Base64::Encode("tess:s3cret:pass");
  EXPECT_EQ(tracker.Requests().at(0).Header("Authorization"), expectedAuth);

  // The drop-downs: a person, then unassigned and the person again; a milestone; priority High.
  Choose("Assignee", 1);
  EXPECT_EQ(form().assignee, 11);
  Choose("Assignee", 0);
  EXPECT_EQ(form().assignee, 0);
  Choose("Assignee", 1);
  Choose("Milestone", 1);
  // Position 3 is High, which the tracker knows as priority "4": positions start at 0 and
  // priorities at 1.
  Choose("Priority", 3);
  EXPECT_EQ(engine.TextOf(Page(1) + "/Assignee/Label"), "Ada L.");
  TypeInto(Page(1) + "/Summary", "<&");
  EXPECT_FALSE(engine.IsInteractable(std::string(kPanel) + "/Continue"));  // a summary without a description
  TypeInto(Page(1) + "/Description", "Freeze on draw");
  EXPECT_TRUE(engine.IsInteractable(std::string(kPanel) + "/Continue"));
  Continue();

  // Logged before the log is attached, so the line is part of what gets uploaded. It holds a
  // webhook address and the very password typed above, and the upload is searched for both further
  // down.
  Engine::Log::Warning("Posting to https://hooks.example/services/T000/B000/SECRETTOKEN with s3cret:pass");
  ASSERT_TRUE(engine.Click(Page(2) + "/AttachLog"));
  // The whole form, backdrop and all, is out of the picture for the frame that is read, and back after it.
  const Engine::CanvasGroup* group = engine.Find("DeveloperTools/Ticket")->GetComponent<Engine::CanvasGroup>();
  // Starts outside the range of an alpha, so a capture that never ran can't pass for a hidden
  // form. The installed function holds a reference to this local, which is why the test uninstalls
  // it before returning.
  float alphaWhenRead = -1;
  Engine::ScreenCapture::Install([group, &alphaWhenRead] {
    alphaWhenRead = group->alpha;
    return std::optional<Engine::Texture2D>(Screen());
  });
  ASSERT_TRUE(engine.Click(Page(2) + "/TakeScreenshot"));
  // The picture isn't read during the click: the form hides, the frame is read, and the form comes
  // back within these steps.
  engine.Step(2);
  EXPECT_EQ(alphaWhenRead, 0.0f);
  EXPECT_EQ(group->alpha, 1.0f);
  ASSERT_TRUE(client().activeScreenshot.has_value());
  Continue();

  EXPECT_EQ(engine.TextOf(Page(3) + "/SummaryText"), "<&");
  EXPECT_EQ(engine.TextOf(Page(3) + "/AssigneeText"), "Ada L.");
  EXPECT_EQ(engine.TextOf(Page(3) + "/MilestoneText"), "Release 2.8");
  EXPECT_EQ(engine.TextOf(Page(3) + "/PriorityText"), "High");
  EXPECT_EQ(engine.TextOf(Page(3) + "/AttachmentsText"), "Device Log & Screenshot.");
  Continue();
  ASSERT_TRUE(WaitForFiling());
  EXPECT_EQ(filed, 1);
  // Tasks 0 and 1 upload the log and the screenshot, 2 posts the ticket, 3 looks up its id, and 4
  // and 5 link the two uploads to it. The ids are fixed, so a skipped task leaves a gap and the
  // others aren't renumbered.
  EXPECT_EQ(TaskOrder(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(form().activePageIndex, 4);
  EXPECT_EQ(engine.TextOf(std::string(kPanel) + "/Discard"), "Close");
  EXPECT_EQ(client().activeID, 501);

  std::vector<RecordedRequest> upload, ticket, links;
  for (const RecordedRequest& r : tracker.Requests()) {
    // Compared whole, because kTickets is also the beginning of the list and attachment paths, and
    // a prefix test would mix them up.
    if (r.path == std::string("/") + kUpload) upload.push_back(r);
    if (r.path == std::string("/") + kTickets) ticket.push_back(r);
    if (r.path.find("/attachments.xml") != std::string::npos) links.push_back(r);
    EXPECT_EQ(r.Header("Authorization"), expectedAuth);
  }
  // Requests are recorded in order of arrival, so the first upload is the log and the second the
  // screenshot.
  ASSERT_EQ(upload.size(), 2u);
  // The log: the warning is there, its webhook path and the password are not.
  EXPECT_NE(upload[0].body.find("[Warning]["), std::string::npos);
  EXPECT_NE(upload[0].body.find("https://hooks.example/[removed]"), std::string::npos);
  EXPECT_EQ(upload[0].body.find("SECRETTOKEN"), std::string::npos);
  EXPECT_EQ(upload[0].body.find("s3cret:pass"), std::string::npos);
  EXPECT_EQ(upload[0].Header("Content-Type"), "application/octet-stream");
  // The screenshot arrives as a PNG of the screen, pixel for pixel.
  const auto png = Engine::Texture2D::Decode(Engine::ToBytes(upload[1].body));
  ASSERT_TRUE(png.has_value());
  EXPECT_EQ(*png, Screen());
  // The summary's markup characters arrive as that text.
  ASSERT_EQ(ticket.size(), 1u);
  // Parsed instead of searched as text: "<&" has to be escaped inside XML, and only the parser
  // turns it back into what was typed.
  const Engine::XmlDocument xml = Engine::XmlDocument::Parse(ticket[0].body);
  ASSERT_TRUE(xml.ok());
  EXPECT_EQ(std::string(xml.root().child("summary").text().as_string()), "<&");
  EXPECT_EQ(xml.root().child("assignee-id").text().as_int(), 11);
  EXPECT_EQ(xml.root().child("milestone-id").text().as_int(), 21);
  EXPECT_EQ(std::string(xml.root().child("priority").text().as_string()), "4");
  EXPECT_EQ(ticket[0].Header("Content-Type"), "application/xml");
  // One link for each upload. The key the tracker returned for the upload is what connects the
  // file to the ticket.
  ASSERT_EQ(links.size(), 2u);
  EXPECT_NE(links[0].body.find("<key>k-upload</key>"), std::string::npos);

  // Closed and opened again: the login is kept, the form starts at the details, emptied.
  ASSERT_TRUE(engine.Click(std::string(kPanel) + "/Discard"));
  form().Show();
  engine.Step(2);
  // With a login that worked, the form skips page 0 and opens at page 1.
  EXPECT_EQ(form().activePageIndex, 1);
  EXPECT_EQ(form().summary, "");
  EXPECT_FALSE(form().attachDeviceLog);
  Engine::ScreenCapture::Install({});
}

TEST_F(TicketFlowTest, AWrongLoginStopsAfterVerifyingAndReopensAtSignIn) {
  // Replaces the accepting answer from SetUp. The login is the first of three calls, so a refusal
  // must leave the tracker with a single request and the people and milestones unasked.
  tracker.ReplyAt(kAccount, ScriptedReply::Status(401, "Access denied"));
  form().Show();
  engine.Step(2);
  SignIn("tess", "wrong");
  EXPECT_EQ(signedIn, 0);
  EXPECT_EQ(statuses, (std::vector<std::string>{"Verifying credentials..."}));
  EXPECT_EQ(tracker.RequestCount(), 1u);
  // The warning shows the text of the tracker's own answer.
  EXPECT_EQ(engine.TextOf(std::string(kPanel) + "/Warning"), "Access denied");
  EXPECT_EQ(form().activePageIndex, 0);
  form().Show();
  engine.Step(2);
  EXPECT_EQ(form().activePageIndex, 0);
  // A refused login isn't kept: opening the form again leads back to page 0 with nothing filled
  // in, unlike the reopening after a successful filing.
  EXPECT_EQ(engine.Find(Page(0) + "/Username")->GetComponent<Engine::InputField>()->text(), "");
  EXPECT_EQ(form().password, "");
}

TEST_F(TicketFlowTest, WithoutAttachmentsTheFilingEndsAfterTheTicket) {
  tracker.ReplyAt(kTickets, ScriptedReply::Content("", "application/xml"));
  ToolsTest::SignIn();
  // Goes straight to the client, without the form; the filing below waits until this login has
  // been answered.
  client().SetCredentials("tess", "pw");
  ASSERT_TRUE(engine.StepUntilReal([this] { return signedIn >= 0; }));
  // Asked for a log with none captured and for a screenshot never taken: neither line appears.
  client().activeDebugLog.Clear();
  // The last two arguments ask for the log and the screenshot, in that order. A request for
  // something that isn't there is dropped and doesn't fail the filing.
  client().CreateTicket(0, "d", 0, "3", "s", true, true);
  ASSERT_TRUE(WaitForFiling());
  EXPECT_EQ(filed, 1);
  EXPECT_EQ(TaskOrder(), (std::vector<int>{2}));
  // The id is needed only to link attachments, so without any the list is never fetched.
  for (const RecordedRequest& r : tracker.Requests()) EXPECT_NE(r.path, std::string("/") + kTicketList);
}

TEST_F(TicketFlowTest, MalformedAnswersEndTheFilingAsAFailure) {
  struct Case {
    const char* what;
    ScriptedReply upload;
    ScriptedReply list;
    std::vector<int> tasks;
  };
  // The task list shows where each filing stops. An unusable upload answer ends it at task 0,
  // before any ticket is posted. A broken id list is noticed only at task 3, after the ticket was
  // posted; 1 is absent because no screenshot was asked for. Two keys count as a failure too, as
  // nothing tells which one to link.
  const Case cases[] = {
      {"upload answer that is no XML", ScriptedReply::Content("<upload><key>", "application/xml"), ScriptedReply::Json("[]"), {0}},
      {"upload answer without a key", ScriptedReply::Content("<upload/>", "application/xml"), ScriptedReply::Json("[]"), {0}},
      {"upload answer with two keys", ScriptedReply::Content("<u><key>a</key><key>b</key></u>", "application/xml"),
       ScriptedReply::Json("[]"), {0}},
      {"id lookup that is no JSON", ScriptedReply::Content("<upload><key>k</key></upload>", "application/xml"),
       ScriptedReply::Json("[{\"id\":"), {0, 2, 3}},
  };
  tracker.ReplyAt(kTickets, ScriptedReply::Content("", "application/xml"));
  client().SetCredentials("tess", "pw");
  ASSERT_TRUE(engine.StepUntilReal([this] { return signedIn >= 0; }));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tracker.ReplyAt(kUpload, c.upload);
    tracker.ReplyAt(kTicketList, c.list);
    // One login serves all the cases, so the results of the case before are cleared here.
    tasks.clear();
    filed = -1;
    client().activeDebugLog.Clear();
    // With an empty log there would be no upload, and the first three cases would never meet their
    // bad answer.
    client().activeDebugLog.Add("one line");
    client().CreateTicket(0, "d", 0, "3", "s", true, false);
    ASSERT_TRUE(WaitForFiling());
    EXPECT_EQ(filed, 0);
    EXPECT_EQ(TaskOrder(), c.tasks);
    EXPECT_EQ(tasks.back().status, TicketManager::kFailed);
  }
}

TEST_F(TicketFlowTest, TheLoginGoesOverHttpsOnly) {
  client().apiRoot = "http://tracker.example/api/v1";
  std::string why;
  // Added next to the handler from SetUp, which keeps the outcome but drops the text.
  TicketManager::OnUserDone.Add([&why](bool, const std::string& text) { why = text; });
  client().SetCredentials("tess", "pw");
  ASSERT_TRUE(engine.StepUntilReal([this] { return signedIn >= 0; }));
  EXPECT_EQ(signedIn, 0);
  EXPECT_EQ(why, "The ticket tracker's address must be https.");
  // The refusal comes before anything is sent, so the login never leaves the client.
  EXPECT_EQ(tracker.RequestCount(), 0u);
}

TEST_F(TicketFlowTest, OnlyDevelopersOpenTheForm) {
  // Takes away the developer account that SetUp signed in. The form already exists at this point,
  // so the account has to be checked when it is shown, not just when it is built.
  Common::Core::API::Persistence::SetUserDetails(std::nullopt);
  form().Show();
  engine.Step(2);
  EXPECT_FALSE(TicketInterface::IsOpen());
  EXPECT_TRUE(engine.log().Contains("TicketInterface: developer accounts only"));
}

// A tracker number past int must not wrap into some other project's address.
TEST(TicketTrackerConfigTest, NumbersThatDoNotFitAreRefused) {
  Engine::ScopedDataFolder data;
  // Writes a complete settings file around the given numbers and loads it, replacing the file of
  // the previous call. The folder is scoped, so nothing is left behind for other tests.
  const auto load = [](const std::string& numbers) {
    Engine::Files::WriteAtomic(Engine::Paths::DataFolder() / std::string(Unfuddle::TicketTrackerConfig::kFileName),
                               R"({"apiRoot":"https://t.example/api/v1",)" + numbers + "}");
    return Unfuddle::TicketTrackerConfig::Load();
  };
  // The largest int is still accepted, which puts the limit exactly between this value and the
  // next.
  const auto fits = load(R"("projectID":2147483647,"messageID":3)");
  ASSERT_TRUE(fits);
  EXPECT_EQ(fits->projectID, 2147483647);
  EXPECT_EQ(fits->messageID, 3);
  // 4294967297 is 2^32 + 1 and would wrap to project 1; 9223372036854775808 is 2^63, one past a
  // signed 64-bit number. A fraction isn't rounded, and a number in quotes isn't converted.
  const char* const misfits[] = {R"("projectID":4294967297,"messageID":3)",
                                 R"("projectID":1,"messageID":9223372036854775808)",
                                 R"("projectID":1.5,"messageID":3)", R"("projectID":"7","messageID":3)"};
  for (const char* numbers : misfits) {
    EXPECT_FALSE(load(numbers)) << numbers;
  }
}

}  // namespace
