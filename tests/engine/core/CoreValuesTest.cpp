// The small engine services: random generator, events, statics, time, dispatcher, text joining.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <thread>

#include "engine/core/Dispatcher.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/core/Str.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"

using namespace Engine;
using ::testing::ElementsAre;

namespace {

TEST(RandomTest, SeededSequenceRepeatsAndRangesHoldTheirBounds) {
  Testing::Harness engine;
  Random::InitState(2024);
  std::vector<int> first;
  for (int i = 0; i < 100; ++i) first.push_back(Random::Range(0, 52));
  Random::InitState(2024);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(Random::Range(0, 52), first[static_cast<size_t>(i)]);

  const auto saved = Random::GetState();
  const float a = Random::value();
  // Putting the saved state back replays the draw made after the save, so the two floats must
  // match exactly.
  Random::SetState(saved);
  EXPECT_EQ(Random::value(), a);

  for (int i = 0; i < 10000; ++i) {
    // The upper bound is left out for ints, giving -3 to 3 here, but may be reached for floats.
    const int r = Random::Range(-3, 4);
    EXPECT_GE(r, -3);
    EXPECT_LT(r, 4);
    const float f = Random::Range(2.0f, 3.0f);
    EXPECT_GE(f, 2.0f);
    EXPECT_LE(f, 3.0f);
  }
  // An empty or reversed range returns its first argument.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 1), 5);
}

// Seeded rounds, shuffles and tests replay only while a seed gives exactly these numbers (raw words, small and
// large spans, a span across zero, the widest span, and a float).
TEST(RandomTest, ASeedGivesTheseNumbers) {
  Testing::Harness engine;
  Random::InitState(2024);
  // 64 bits wide so that raw unsigned words such as 4139740144 keep their value beside negative
  // ints. The numbers form one sequence from one seed, so adding or moving a draw changes those
  // after it.
  std::vector<int64_t> seen;
  for (int i = 0; i < 4; ++i) seen.push_back(Random::NextUInt());
  for (int span : {2, 7, 52, 53, 1000003}) seen.push_back(Random::Range(0, span));
  seen.push_back(Random::Range(-5, 5));
  // This span is 4294967295, too wide for an int, so a range that subtracted its bounds as ints
  // would overflow.
  seen.push_back(Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  for (int i = 0; i < 3; ++i) seen.push_back(Random::Range(0, 0x7fffffff));
  // Scaling by 2^24 - 1 turns the float into a whole number that can be compared exactly.
  seen.push_back(static_cast<int64_t>(Random::value() * 16777215.0f));
  EXPECT_EQ(seen, (std::vector<int64_t>{420636429, 2954479784, 4139740144, 2265421956, 0, 3, 25, 40, 960639, 1,
                                        273666051, 1789454357, 555087807, 741472499, 11944645}));
}

TEST(RandomTest, RangeIsUniform) {
  Testing::Harness engine;
  Random::InitState(7);
  std::array<int, 6> counts{};
  const int draws = 60000;
  for (int i = 0; i < draws; ++i) ++counts[static_cast<size_t>(Random::Range(0, 6))];
  double chi2 = 0;
  // Each face is expected 10000 times; a count of 10100 would add 100 * 100 / 10000 = 1 to the
  // sum. The fixed seed gives the same sum on each run.
  for (int c : counts) chi2 += (c - draws / 6.0) * (c - draws / 6.0) / (draws / 6.0);
  EXPECT_LT(chi2, 20.5);  // 5 degrees of freedom, p = 0.001
}

TEST(EventTest, RaiseUsesTheListAsItStoodWhenTheRaiseBegan) {
  Event<int> event;
  std::vector<std::string> calls;
  EventHandle second;
  // Captures the second handle by reference because it is filled in only after this Add; by the
  // time of the raise it is set.
  event.Add([&](int v) {
    calls.push_back("first " + std::to_string(v));
    event.Remove(second);                                           // still called in this raise
    event.Add([&](int w) { calls.push_back("added " + std::to_string(w)); });  // from the next raise
  });
  second = event.Add([&](int v) { calls.push_back("second " + std::to_string(v)); });
  event.Raise(1);
  EXPECT_THAT(calls, ElementsAre("first 1", "second 1"));
  calls.clear();
  event.Raise(2);
  EXPECT_EQ(calls.front(), "first 2");
  // Each raise adds one more handler, but only the one from the first raise was in the list when
  // this one began. The first handler also removes the second again here, which must do no harm.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "added 2"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "second 2"), 0);
}

TEST(StaticsTest, ResetAllRestoresRegisteredState) {
  // Static, so the reset function can reach it without a capture and may still run after this test
  // has returned.
  static int counter = 0;
  static const bool registered = Statics::Register([] { counter = 0; });
  (void)registered;
  counter = 5;
  Statics::ResetAll();
  EXPECT_EQ(counter, 0);
}

TEST(TimeTest, ScaleAndCapApplyToGameTimeOnly) {
  Testing::Harness engine(0.5);
  Time::SetTimeScale(2);
  engine.Step();
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.5f);
  // The order matters: 0.5 s capped to 1/3 and then doubled is 2/3, while doubling first and
  // capping after would give 1/3.
  EXPECT_NEAR(Time::deltaTime(), 2.0f / 3.0f, 1e-6);  // capped at a third of a second, then scaled
  EXPECT_EQ(Time::frameCount(), 1);
}

TEST(DispatcherTest, StepsPostedFromAnotherThreadRunOnTheNextFrameInOrder) {
  Testing::Harness engine;
  std::vector<int> order;
  std::thread worker([&] {
    // The index is captured by value because the loop is over long before the steps run.
    for (int i = 0; i < 3; ++i) Dispatcher::Post([&order, i] { order.push_back(i); });
  });
  // Joining first makes sure all three steps are posted, so the empty list proves that posting
  // runs nothing by itself.
  worker.join();
  EXPECT_TRUE(order.empty());
  engine.Step();
  EXPECT_THAT(order, ElementsAre(0, 1, 2));
}

TEST(StrTest, JoinsTextsNumbersAndBools) {
  // Bools are written with a capital letter, the float without trailing zeros and the char as a
  // letter, not a number.
  EXPECT_EQ(Str("Credits: ", 1500, " bet ", 0.25f, " ", true, " ", 'x'), "Credits: 1500 bet 0.25 True x");
}

TEST(LogQuoteTest, OutsideTextIsCutShortAndCannotSteerTheTerminal) {
  struct Case {
    std::string text;
    size_t limit;
    std::string quoted;
  };
  // The text with a nul byte is given its length, 8, since a plain literal would end at the nul.
  // Bytes outside ASCII are escaped one by one, and a text over the limit keeps its first bytes
  // and states its full length.
  const Case cases[] = {
      {"quendral://open?game=7", 80, "quendral://open?game=7"},
      {"a\x1b[2Jb\r\n\x07", 80, "a\\x1b[2Jb\\x0d\\x0a\\x07"},
      {std::string("nul\0byte", 8), 80, "nul\\x00byte"},
      {"back\\slash", 80, "back\\x5cslash"},  // a backslash of the text can't fake an escape
      {"Zo\xc3\xab", 80, "Zo\\xc3\\xab"},
      {std::string(100, 'x'), 10, "xxxxxxxxxx... (100 bytes)"},
  };
  for (const Case& c : cases) EXPECT_EQ(Log::Quote(c.text, c.limit), c.quoted) << c.quoted;
}

}  // namespace
