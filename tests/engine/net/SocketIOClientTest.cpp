// The client against a real Socket.IO server (tests/support/socketio/echo-server.js) in both protocol versions.
// Waits are for the other thread and process to answer; nothing here measures time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/net/SocketIOClient.h"
#include "engine/testing/Harness.h"
#include "engine/io/ScopedDataFolder.h"
#include "tests/support/SelfSignedCertificate.h"
#include "tests/support/SocketIOServer.h"

namespace Engine {
namespace {

using Testing::SocketIOServer;

// What the client raised, in order, as a journal of short lines.
struct Journal {
  std::vector<std::string> lines;
  // Kept apart from lines, so that a test can compare the whole run of opens and closes whatever
  // was echoed. Each entry is the full argument array, without the event name.
  std::vector<JsonValue> echoes;

  // Call it before Connect, so that the first open is recorded. The handlers hold this journal's
  // address, so it must not move while the client can still raise events.
  void Attach(SocketIOClient& client) {
    client.onOpen.Add([this] { lines.push_back("open"); });
    client.onClose.Add([this](const std::string& reason) { lines.push_back("close " + reason); });
    client.onReconnecting.Add([this](int attempt) { lines.push_back("reconnecting " + std::to_string(attempt)); });
    client.On("echo", [this](const JsonValue& args) { echoes.push_back(args); });
  }
  int Count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
};

// Each test gets a fresh server process and client, and runs once per protocol version; the
// parameter is that version and reaches the client through Settings.
class SocketIOClientLive : public ::testing::TestWithParam<int> {
 protected:
  SocketIOSettings Settings() const {
    SocketIOSettings settings;
    settings.protocol = GetParam();
    // Short delays let the reconnect test get through several attempts quickly.
    settings.reconnectionDelay = 0.05;
    settings.reconnectionDelayMax = 0.2;
    return settings;
  }
  // Steps frames until pred holds and returns false after 20 seconds, so a hang becomes a failed
  // assertion.
  bool Until(const std::function<bool()>& pred) { return engine.StepUntilReal(pred, 20); }
  bool ServerSaw(const std::string& key, const JsonValue& value) {
    // The key is looked for before it is read, since reports of other kinds lack it.
    return Until([&] { return server.Saw([&](const auto& r) { return r.contains(key) && r[key] == value; }); });
  }

  Testing::Harness engine;
  SocketIOServer server{"echo-server.js", {"--ping-interval", "200", "--ping-timeout", "1000"}};
  SocketIOClient client;
  Journal journal;
};

TEST_P(SocketIOClientLive, ConnectsAndCarriesArgumentsBothWaysUnchanged) {
  journal.Attach(client);
  // An early Emit is refused, not kept for later: were it queued, its echo would come first and
  // echoes[0] would not equal args.
  EXPECT_FALSE(client.Emit("echo", JsonValue::array({"too early"})));
  // True means only that the address was accepted and the attempt begun. The session is open once
  // IsConnected holds.
  ASSERT_TRUE(client.Connect(server.url(), Settings()));
  ASSERT_TRUE(Until([&] { return client.IsConnected(); }));
  EXPECT_TRUE(ServerSaw("protocol", GetParam()));

  // Values that careless escaping or number handling would change: quotes and backslashes, a
  // number too precise for a float, nested nulls, a character written as a surrogate pair, and an
  // empty string.
  const JsonValue args = JsonValue::parse(R"(["say \"hi\" \\ back\\slash", 1766870000000.5, {"uid": 7, "pic": "/p.png"},
                                              [1, [2, null]], "\u00e9\u4e2d\ud83c\udccf", "", true])");
  ASSERT_TRUE(client.Emit("echo", args));
  ASSERT_TRUE(Until([&] { return !journal.echoes.empty(); }));
  EXPECT_EQ(journal.echoes[0], args);
  // The server's own report of it travels on another pipe and may come a little later.
  ASSERT_TRUE(Until([&] { return server.EventsNamed("echo").size() == 1; }));
  EXPECT_EQ(server.EventsNamed("echo")[0], args);

  // Pre-written arguments go out exactly as written; a text that is not a list of JSON values goes nowhere.
  EXPECT_TRUE(client.EmitRaw("echo", R"("a\\b",2)"));
  // The first text would close the argument list early if it were pasted between brackets:
  // ["echo",1],["x"]. The others are an unterminated string and a missing value.
  for (const char* broken : {R"(1],["x")", R"("open)", "1,,2"}) EXPECT_FALSE(client.EmitRaw("echo", broken)) << broken;
  ASSERT_TRUE(Until([&] { return journal.echoes.size() == 2; }));
  EXPECT_EQ(journal.echoes[1], JsonValue::parse(R"(["a\\b", 2])"));

  // Server-sent events reach their handlers in order, on this thread; a removed handler hears no more.
  std::vector<std::string> heard;
  const EventHandle first = client.On("news", [&](const JsonValue& a) { heard.push_back("1:" + a[0].get<std::string>()); });
  client.On("news", [&](const JsonValue& a) { heard.push_back("2:" + a[0].get<std::string>()); });
  server.Command({{"emit", "news"}, {"args", {"x"}}});
  ASSERT_TRUE(Until([&] { return heard.size() == 2; }));
  client.Off("news", first);
  server.Command({{"emit", "news"}, {"args", {"y"}}});
  // Handlers run in the order they were added, so if the removed one were still listening, "1:y"
  // would take the third place instead of "2:y".
  ASSERT_TRUE(Until([&] { return heard.size() == 3; }));
  EXPECT_EQ(heard, (std::vector<std::string>{"1:x", "2:x", "2:y"}));
  EXPECT_EQ(journal.lines, std::vector<std::string>{"open"});
}

TEST_P(SocketIOClientLive, KeepsTheHeartbeatAndIgnoresUnreadablePackets) {
  journal.Attach(client);
  ASSERT_TRUE(client.Connect(server.url(), Settings()));
  ASSERT_TRUE(Until([&] { return client.IsConnected(); }));
  // The server pings (4) or expects pings (3) every 200 ms and drops a client silent for 1.2 s: a dozen
  // heartbeats pass while the client stays on.
  engine.StepUntilReal([] { return false; }, 2.5);
  // An event with unclosed JSON and one without a name. The good event sent after them acts as a
  // marker: once its echo arrives, the bad ones have already been passed over.
  server.Command({{"raw", "2[\"broken\""}});
  server.Command({{"raw", "2[]"}});
  server.Command({{"emit", "echo"}, {"args", {"still here"}}});
  ASSERT_TRUE(Until([&] { return !journal.echoes.empty(); }));
  EXPECT_TRUE(client.IsConnected());
  EXPECT_EQ(journal.lines, std::vector<std::string>{"open"});
  EXPECT_FALSE(server.Saw([](const auto& r) { return r.contains("disconnected"); }));
}

TEST_P(SocketIOClientLive, ReportsALostServerAndReconnectsWhenItReturns) {
  journal.Attach(client);
  ASSERT_TRUE(client.Connect(server.url(), Settings()));
  ASSERT_TRUE(Until([&] { return client.IsConnected(); }));

  server.Kill();
  ASSERT_TRUE(Until([&] { return journal.Count("reconnecting 2") == 1; }));  // refused at least once meanwhile
  EXPECT_FALSE(client.IsConnected());
  // Active but not connected is the state between attempts; IsActive turns false only when the
  // client has stopped trying.
  EXPECT_TRUE(client.IsActive());
  // Only the start of the reason is compared; rfind from position 0 is a prefix test.
  EXPECT_EQ(journal.lines[1].rfind("close transport", 0), 0u) << journal.lines[1];
  EXPECT_FALSE(client.Emit("echo", JsonValue::array({"lost"})));

  server.Restart();
  // The count includes the first connection, so the reconnect makes it two.
  ASSERT_TRUE(Until([&] { return journal.Count("open") == 2; }));
  ASSERT_TRUE(client.Emit("echo", JsonValue::array({"back"})));
  ASSERT_TRUE(Until([&] { return !journal.echoes.empty(); }));
  // The event refused while the server was down must not turn up here: it was dropped, not held
  // back for the new session.
  EXPECT_EQ(journal.echoes[0], JsonValue::array({"back"}));
}

TEST_P(SocketIOClientLive, AServerThatEndsTheSessionIsNotCalledAgain) {
  journal.Attach(client);
  ASSERT_TRUE(client.Connect(server.url(), Settings()));
  ASSERT_TRUE(Until([&] { return client.IsConnected(); }));
  client.Emit("kick");
  // Reconnection is still on in these settings, so going inactive shows that a goodbye from the
  // server is treated differently from a lost transport.
  ASSERT_TRUE(Until([&] { return !client.IsActive(); }));
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"open", "close io server disconnect"}));
  EXPECT_EQ(journal.Count("reconnecting 1"), 0);
}

TEST_P(SocketIOClientLive, ClosingSaysGoodbyeAndSilencesWhatWasStillQueued) {
  journal.Attach(client);
  ASSERT_TRUE(client.Connect(server.url() + "/lobby", Settings()));
  ASSERT_TRUE(Until([&] { return client.IsConnected(); }));
  EXPECT_TRUE(ServerSaw("connected", "/lobby"));

  // Events of another namespace are not this client's.
  server.Command({{"emit", "echo"}, {"args", {"root"}}, {"nsp", "/"}});
  // Sent second on purpose: if the root event were let through, it would be recorded ahead of this
  // one.
  server.Command({{"emit", "echo"}, {"args", {"lobby"}}, {"nsp", "/lobby"}});
  ASSERT_TRUE(Until([&] { return !journal.echoes.empty(); }));
  EXPECT_EQ(journal.echoes, std::vector<JsonValue>{JsonValue::array({"lobby"})});

  server.Command({{"emit", "echo"}, {"args", {"late"}}, {"nsp", "/lobby"}});
  // No frame is stepped between the command and Close, so the late event may still be on its way
  // or queued. The frames stepped afterwards give it the chance to show up wrongly.
  client.Close();
  EXPECT_FALSE(client.IsActive());
  EXPECT_TRUE(ServerSaw("reason", "client namespace disconnect"));
  engine.Step(5);
  EXPECT_EQ(journal.echoes.size(), 1u);
  // The client's own Close raises no close event.
  EXPECT_EQ(journal.lines, std::vector<std::string>{"open"});
}

TEST(SocketIOClientTls, AServerWhoseCertificateNoAuthoritySignedIsRefused) {
  Testing::Harness engine;
  ScopedDataFolder scratch;
  const std::string certFile = (scratch.path() / "cert.pem").string();
  const std::string keyFile = (scratch.path() / "key.pem").string();
  ASSERT_TRUE(Testing::WriteSelfSignedCertificate(certFile, keyFile));
  SocketIOServer server("echo-server.js", {"--cert", certFile, "--key", keyFile});

  SocketIOClient client;
  std::vector<std::string> errors;
  bool opened = false;
  client.onError.Add([&](const std::string& reason) { errors.push_back(reason); });
  client.onOpen.Add([&] { opened = true; });
  SocketIOSettings settings;
  // With retries off, one failed handshake makes the client inactive, which ends the wait below
  // and leaves exactly one error.
  settings.reconnection = false;
  ASSERT_TRUE(client.Connect("https://127.0.0.1:" + std::to_string(server.port()), settings));
  ASSERT_TRUE(engine.StepUntilReal([&] { return !client.IsActive(); }, 20));
  EXPECT_FALSE(opened);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "connection failed: TLS handshake failed");
  // Checked from the server's side as well: no session was ever opened there.
  EXPECT_FALSE(server.Saw([](const auto& r) { return r.contains("connected"); }));
}

INSTANTIATE_TEST_SUITE_P(Protocols, SocketIOClientLive, ::testing::Values(3, 4),
                         [](const auto& info) { return "EngineIO" + std::to_string(info.param); });

}  // namespace
}  // namespace Engine
