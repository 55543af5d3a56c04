// The wire formats and the client's rules that need no server: packets, addresses and the back-off.
#include <gtest/gtest.h>

#include "engine/net/EngineIOPacket.h"
#include "engine/net/ReconnectBackoff.h"
#include "engine/net/SocketIOClient.h"
#include "engine/net/SocketIOPacket.h"

namespace Engine {
namespace {

TEST(SocketIOPacketTest, DecodesTheGrammarAndRefusesWhatBreaksIt) {
  struct Case {
    const char* text;
    // When false, the columns after it are fillers and are not compared.
    bool valid;
    SocketIOType type;
    const char* nsp;
    std::optional<int64_t> id;
    const char* data;
  };
  // The text is read from left to right: type digit, attachment count and '-' for binary,
  // namespace up to a comma, ack id, data. So "212[\"chat\"]" is type 2 with id 12, not type 21,
  // and "51-[...]" is type 5 with one attachment. A missing namespace reads as "/".
  const Case cases[] = {
      {"0", true, SocketIOType::Connect, "/", {}, ""},
      {"0{\"sid\":\"x\"}", true, SocketIOType::Connect, "/", {}, "{\"sid\":\"x\"}"},
      {"2[\"chat\",1]", true, SocketIOType::Event, "/", {}, "[\"chat\",1]"},
      {"2/lobby,[\"chat\"]", true, SocketIOType::Event, "/lobby", {}, "[\"chat\"]"},
      {"212[\"chat\"]", true, SocketIOType::Event, "/", 12, "[\"chat\"]"},     // an ack id before the data
      {"3/lobby,5[]", true, SocketIOType::Ack, "/lobby", 5, "[]"},
      {"1/lobby,", true, SocketIOType::Disconnect, "/lobby", {}, ""},
      {"51-[\"up\",{\"_placeholder\":true,\"num\":0}]", true, SocketIOType::BinaryEvent, "/", {}, "[\"up\",{\"_placeholder\":true,\"num\":0}]"},
      {"", false, {}, "", {}, ""},
      {"7[]", false, {}, "", {}, ""},                                             // no such type
      {"2[\"chat\"", false, {}, "", {}, ""},                                      // data that is not JSON
      {"21234567890123456[]", false, {}, "", {}, ""},                             // an ack id too long to be ours
      {"5[\"up\"]", false, {}, "", {}, ""},                                       // binary without its count
      {"5\x11,[\"up\"]-", false, {}, "", {}, ""},                               // a count that is no number
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto packet = SocketIOPacket::Decode(c.text);
    ASSERT_EQ(packet.has_value(), c.valid);
    if (!c.valid) continue;
    EXPECT_EQ(packet->type, c.type);
    EXPECT_EQ(packet->nsp, c.nsp);
    EXPECT_EQ(packet->id, c.id);
    EXPECT_EQ(packet->data, c.data);
    // Encoding has to give back the very text that was decoded, so a case added here must leave
    // out the "/" namespace, as Encode does. Binary events are checked on decoding only.
    if (packet->type != SocketIOType::BinaryEvent) {
      EXPECT_EQ(packet->Encode(), c.text);
    }
  }
}

TEST(SocketIOPacketTest, AnEventCarriesItsNameFirstAndArgumentsAsWritten) {
  // The name is plain text and gets quoted and escaped by Event, while the arguments are JSON
  // already, without their outer brackets, and are copied in untouched. Here they are 1.5,"a\\b",
  // which a JSON reader turns into 1.5 and a\b.
  auto packet = SocketIOPacket::Event("/lobby", "say \"hi\"", "1.5,\"a\\\\b\"");
  EXPECT_EQ(packet.Encode(), "2/lobby,[\"say \\\"hi\\\"\",1.5,\"a\\\\b\"]");
  auto event = packet.ReadEvent();
  ASSERT_TRUE(event);
  EXPECT_EQ(event->name, "say \"hi\"");
  EXPECT_EQ(event->arguments, JsonValue::parse(R"([1.5, "a\\b"])"));
  // No arguments means no comma after the name either, or the array would not be valid JSON.
  EXPECT_EQ(SocketIOPacket::Event("/", "ping", "").Encode(), "2[\"ping\"]");

  // An event needs an array whose first element is a string. These fail in turn as an empty array,
  // a number in the name's place, an object and no data at all.
  for (const char* data : {"[]", "[1]", "{\"a\":1}", ""}) {
    SocketIOPacket nameless;
    nameless.data = data;
    EXPECT_FALSE(nameless.ReadEvent()) << data;
  }
}

TEST(EngineIOPacketTest, FramesAndTheHandshake) {
  auto open = EngineIOPacket::Decode(R"(0{"sid":"abc","pingInterval":300,"pingTimeout":200,"maxPayload":5000})");
  ASSERT_TRUE(open);
  EXPECT_EQ(open->type, EngineIOType::Open);
  auto handshake = EngineIOHandshake::Parse(open->data);
  ASSERT_TRUE(handshake);
  EXPECT_EQ(handshake->sid, "abc");
  EXPECT_EQ(handshake->pingInterval, 300);
  EXPECT_EQ(handshake->pingTimeout, 200);
  EXPECT_EQ(handshake->maxPayload, 5000);

  // Heartbeats a client can't honour are held to the nearest sane one; missing ones keep the defaults.
  auto odd = EngineIOHandshake::Parse(R"({"sid":"abc","pingInterval":1,"pingTimeout":99999999999})");
  ASSERT_TRUE(odd);
  // Each field is held to its own bound: an interval of 1 rises to 100, and a timeout of
  // 99999999999 falls to 600000.
  EXPECT_EQ(odd->pingInterval, 100);
  EXPECT_EQ(odd->pingTimeout, 600000);
  EXPECT_EQ(EngineIOHandshake::Parse(R"({"sid":"abc"})")->pingInterval, 25000);
  // The sid is the one field with no default: it must be there, be a string and not be empty.
  for (const char* bad : {"", "[]", "{}", R"({"sid":""})", R"({"sid":7})"}) EXPECT_FALSE(EngineIOHandshake::Parse(bad)) << bad;

  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ((EngineIOPacket{EngineIOType::Pong, "probe"}.Encode()), "3probe");
  EXPECT_EQ(EngineIOPacket::Decode("2")->type, EngineIOType::Ping);
  EXPECT_FALSE(EngineIOPacket::Decode(""));
  EXPECT_FALSE(EngineIOPacket::Decode("x"));
}

TEST(SocketIOClientTest, ResolvesAddressesAndRefusesUnsafeOnes) {
  struct Case {
    const char* url;
    int protocol;
    const char* uri;  // empty: refused
    const char* nsp;
  };
  // The WSS case shows each part of an address at work: the scheme is matched in any letter case,
  // the path /lobby/ becomes the namespace /lobby, ?room=1 is appended after the fixed parameters,
  // and #top is dropped. The server path is /socket.io/ whatever path the address has.
  const Case cases[] = {
      {"http://127.0.0.1:3000", 4, "ws://127.0.0.1:3000/socket.io/?EIO=4&transport=websocket", "/"},
      {"ws://localhost:3000/", 3, "ws://localhost:3000/socket.io/?EIO=3&transport=websocket", "/"},
      {"https://chat.example.com", 4, "wss://chat.example.com/socket.io/?EIO=4&transport=websocket", "/"},
      {"WSS://chat.example.com:8443/lobby/?room=1#top", 4,
       "wss://chat.example.com:8443/socket.io/?EIO=4&transport=websocket&room=1", "/lobby"},
      {"http://[::1]:80/a", 4, "ws://[::1]:80/socket.io/?EIO=4&transport=websocket", "/a"},
      {"http://chat.example.com", 4, "", ""},        // plain text over a network
      {"http://127.0.0.1.example.com", 4, "", ""},   // looks like loopback, isn't
      {"https://user@chat.example.com", 4, "", ""},
      {"https://", 4, "", ""},
      {"ftp://chat.example.com", 4, "", ""},
      {"https://chat.example.com/a b", 4, "", ""},
      {"https://chat.example.com", 5, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    SocketIOSettings settings;
    settings.protocol = c.protocol;
    auto target = SocketIOClient::Resolve(c.url, settings);
    EXPECT_EQ(target.uri, c.uri);
    // An error text and an address exclude each other: a refused URL must say why, and an accepted
    // one must leave the error empty.
    EXPECT_EQ(target.error.empty(), *c.uri != '\0') << target.error;
    if (*c.uri) {
      EXPECT_EQ(target.nsp, c.nsp);
    }
  }
}

// With a spread of 0.5, r from 0 to 1 scales the delay by 0.5 to 1.5. The maximum applies both
// before and after that scaling. For r = 0 the fourth delay doubles to 8, is cut to 5 and halved
// to 2.5; cutting only at the end would give 4. For r = 1 the third is 4 * 1.5 = 6, cut to 5.
TEST(ReconnectBackoffTest, DoublesUpToTheMaximumWithinItsSpread) {
  struct Case {
    double r;
    std::vector<double> delays;
  };
  const Case cases[] = {
      {0.5, {1, 2, 4, 5, 5}},          // the middle of the spread: plain doubling, capped
      {0.0, {0.5, 1, 2, 2.5, 2.5}},    // the bottom: half of it
      {1.0, {1.5, 3, 5, 5, 5}},        // the top: never past the maximum
  };
  for (const Case& c : cases) {
    ReconnectBackoff backoff(1, 5, 0.5);
    for (size_t i = 0; i < c.delays.size(); ++i) EXPECT_DOUBLE_EQ(backoff.Next(c.r), c.delays[i]) << c.r << " #" << i;
    // Counts the calls to Next, so a new case must list five delays too.
    EXPECT_EQ(backoff.attempts(), 5);
    backoff.Reset();
    EXPECT_DOUBLE_EQ(backoff.Next(0.5), 1);
  }
  // An integer doubled a thousand times would overflow; the delay must stay at the maximum however
  // long the server is away.
  ReconnectBackoff many(1, 30, 0);
  for (int i = 0; i < 1000; ++i) many.Next(0.5);
  EXPECT_DOUBLE_EQ(many.Next(0.5), 30);
}

}  // namespace
}  // namespace Engine
