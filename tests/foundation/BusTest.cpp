// The two buses: delivery order, registrations and their removal, the type checks and their texts, listeners
// that change the list or throw during a broadcast, and the separate tables. Every behaviour runs on both buses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Statics.h"
#include "engine/testing/Harness.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "tests/foundation/support/AllocationCounter.h"

using namespace Common::Core;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A listener that writes "name:argument" into a shared call log.
struct Probe {
  // Not owned: the log must outlive the probe. Probes of one test share it, so it shows the order
  // across listeners and not only what each received.
  std::vector<std::string>* calls;
  std::string name;

  void OnInt(int value) { calls->push_back(name + ":" + std::to_string(value)); }
  // Marks its entries differently from OnInt, so the log tells which method ran. Its const int&
  // parameter also shows that a listener for int need not take its argument by value.
  void OnOtherInt(const int& value) { calls->push_back(name + "/other:" + std::to_string(value)); }
  void OnBool(bool value) { calls->push_back(name + ":" + (value ? "true" : "false")); }
};

// A listener whose work the test writes in place (it may name itself as {&action, &Action::On}).
struct Action {
  // Assigned after the Action exists, so that the lambda can use the Action's own address. That
  // address is the registered target, so the object has to stay in place while it is listening.
  std::function<void(int)> run;
  void On(int value) { run(value); }
};

// The fixture is instantiated once per bus. The traits class supplies the key and mode enums, the
// names used in error texts and, through the aliases below, the bus and callback types, so a test
// body never names a concrete bus.
template <class BusTraits>
class BusTest : public ::testing::Test {
 protected:
  using Key = typename BusTraits::Key;
  using Mode = typename BusTraits::Mode;
  // The bus for one argument type. Buses for different T share the table of their traits, which is
  // why On<int> and On<bool> can clash over one key. Inside a typed test the alias depends on the
  // type parameter, hence the "typename TestFixture::template" spelling.
  template <class T>
  using On = Bus<BusTraits, T>;
  template <class T>
  using Handler = BusCallback<T, BusTraits>;
  using ListenerException = typename BusInternal<BusTraits>::ListenerException;
  using BroadcastException = typename BusInternal<BusTraits>::BroadcastException;

  // Value 4 is a member of both vocabularies; 5 as well.
  static constexpr Key kType = static_cast<Key>(4);
  // A second key, for tests that need an entry apart from the one under kType.
  static constexpr Key kOtherType = static_cast<Key>(5);

  std::string TypeName() const { return BusTraits::NameOf(kType); }
  // Rebuilds the callback type's name as the error texts print it: the bus's own callback name
  // with the argument in angle brackets, such as "<bool>".
  std::string ListenerName(const char* argument) const {
    return std::string(BusTraits::callbackName) + "<" + argument + ">";
  }

  Probe Make(const char* name) { return Probe{&calls, name}; }

  // Made anew with the fixture for each test. The tests reuse the same two keys with different
  // argument types and often leave listeners registered that point to their own locals, so they
  // count on starting with an empty table.
  Engine::Testing::Harness engine;
  std::vector<std::string> calls;
};

using Buses = ::testing::Types<MessengerBus, PublicMessengerBus>;
// Every TYPED_TEST below runs once for each bus in this list.
TYPED_TEST_SUITE(BusTest, Buses);

// Walks one entry from its first listener to its removal, with the same target registered twice on
// the way.
TYPED_TEST(BusTest, DeliversInAddOrderAndRemovesTheLastEqualRegistration) {
  using Ints = typename TestFixture::template On<int>;
  const auto type = TestFixture::kType;
  Probe a = this->Make("A");
  Probe b = this->Make("B");
  Probe never = this->Make("C");

  Ints::AddListener(type, {&a, &Probe::OnInt});
  Ints::AddListener(type, {&b, &Probe::OnInt});
  Ints::AddListener(type, {&a, &Probe::OnInt});  // no check for duplicates: A stands twice
  Ints::Broadcast(type, 1);
  EXPECT_THAT(this->calls, ElementsAre("A:1", "B:1", "A:1"));

  // A callback made anew for the same target and method is equal; the most recent registration goes.
  this->calls.clear();
  // The list is A, B, A, and the later A goes, leaving A, B. Had the first one gone, the next
  // broadcast would log "B:2" before "A:2".
  Ints::RemoveListener(type, {&a, &Probe::OnInt});
  Ints::RemoveListener(type, {&never, &Probe::OnInt});  // never added: nothing changes, nothing is raised
  // Same target but another method, so it equals no registration and removes nothing.
  Ints::RemoveListener(type, {&a, &Probe::OnOtherInt});
  Ints::Broadcast(type, 2);
  EXPECT_THAT(this->calls, ElementsAre("A:2", "B:2"));

  this->calls.clear();
  Ints::RemoveListener(type, {&a, &Probe::OnInt});
  Ints::RemoveListener(type, {&b, &Probe::OnInt});
  Ints::Broadcast(type, 3);
  EXPECT_THAT(this->calls, IsEmpty());
  // Removing an absent listener was silent above, while the entry still had others. Now the last
  // one has gone and the entry with it, so the same kind of call raises for an unknown type.
  EXPECT_THROW(Ints::RemoveListener(type, {&b, &Probe::OnInt}), typename TestFixture::ListenerException);
}

TYPED_TEST(BusTest, MessageWithoutListenersIsDroppedInEitherMode) {
  using Floats = typename TestFixture::template On<float>;
  using Mode = typename TestFixture::Mode;
  EXPECT_NO_THROW(Floats::Broadcast(TestFixture::kType, 0));
  // REQUIRE_LISTENER does not raise either: with no entry for the key, the message is dropped
  // whatever the mode.
  EXPECT_NO_THROW(Floats::Broadcast(TestFixture::kType, 0, Mode::REQUIRE_LISTENER));
  EXPECT_NO_THROW(Floats::Broadcast(TestFixture::kType, 0, Mode::DONT_REQUIRE_LISTENER));
  // Pins the numeric values of the modes, so reordering the enum shows up here.
  EXPECT_EQ(static_cast<int>(Mode::DONT_REQUIRE_LISTENER), 0);
  EXPECT_EQ(static_cast<int>(Mode::REQUIRE_LISTENER), 1);
}

// Covers each way a call can clash with the table, comparing the full text, and then checks that
// the failed calls changed nothing.
TYPED_TEST(BusTest, TypeMismatchesRaiseTheirTextsAndLeaveTheTableAsItWas) {
  using Ints = typename TestFixture::template On<int>;
  using Bools = typename TestFixture::template On<bool>;
  using ListenerException = typename TestFixture::ListenerException;
  using BroadcastException = typename TestFixture::BroadcastException;
  const auto type = TestFixture::kType;
  const auto other = TestFixture::kOtherType;
  const std::string name = this->TypeName();
  const std::string otherName = TypeParam::NameOf(other);
  const std::string boolListener = this->ListenerName("bool");
  const std::string intListener = this->ListenerName("int");
  Probe a = this->Make("A");
  // The first listener fixes the argument type of the key: from here on, int calls on it must fail
  // until this listener is removed.
  Bools::AddListener(type, {&a, &Probe::OnBool});
  // The key becomes known without having a list. That is a state of its own: a removal reports a
  // null listener here, not an unknown type, and a broadcast raises instead of being dropped.
  Bools::AddListener(other, typename TestFixture::template Handler<bool>());  // an empty callback: no list

  struct Case {
    const char* what;
    std::function<void()> call;
    // Says which of the two exception classes the row expects; the catch blocks below check it.
    bool broadcast;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"add of another argument type", [&] { Ints::AddListener(type, {&a, &Probe::OnInt}); }, false,
       "Attempting to add listener with inconsistent signature for event type " + name +
           ". Current listeners have type " + boolListener + " and listener being added has type " + intListener},
      {"remove of another argument type", [&] { Ints::RemoveListener(type, {&a, &Probe::OnInt}); }, false,
       "Attempting to remove listener with inconsistent signature for event type " + name +
           ". Current listeners have type " + boolListener + " and listener being removed has type " + intListener},
      {"remove from an entry without a list", [&] { Bools::RemoveListener(other, {&a, &Probe::OnBool}); }, false,
       "Attempting to remove listener with for event type " + otherName + " but current listener is null."},
      {"broadcast of another argument type", [&] { Ints::Broadcast(type, 7); }, true,
       "Broadcasting message " + name + " but listeners have a different signature than the broadcaster."},
      {"broadcast to an entry without a list", [&] { Bools::Broadcast(other, true); }, true,
       "Broadcasting message " + otherName + " but listeners have a different signature than the broadcaster."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      c.call();
      // Reached only when the call returned normally. It records a failure without throwing, so
      // the remaining rows still run.
      ADD_FAILURE() << "nothing was raised";
    } catch (const ListenerException& e) {
      EXPECT_FALSE(c.broadcast);
      EXPECT_EQ(e.what(), c.text);
    } catch (const BroadcastException& e) {
      EXPECT_TRUE(c.broadcast);
      EXPECT_EQ(e.what(), c.text);
    }
  }

  // No listener ran during the failed calls, and the existing one still works.
  EXPECT_THAT(this->calls, IsEmpty());
  // The bool listener must have survived the failed int add and int remove on its key.
  Bools::Broadcast(type, true);
  EXPECT_THAT(this->calls, ElementsAre("A:true"));

  // After the last listener is gone the type is unknown, and free for another argument type.
  Bools::RemoveListener(type, {&a, &Probe::OnBool});
  // The removal just before took the last listener, so this repeat meets an unknown key and gets a
  // third text, different from the one for an entry without a list.
  try {
    Bools::RemoveListener(type, {&a, &Probe::OnBool});
    ADD_FAILURE() << "nothing was raised";
  } catch (const ListenerException& e) {
    EXPECT_EQ(std::string(e.what()), "Attempting to remove listener for type " + name +
                                         " but Messenger doesn't know about this event type.");
  }
  // The key held bool listeners until now. With its entry gone, the next add sets the argument
  // type afresh, and int is accepted.
  Ints::AddListener(type, {&a, &Probe::OnInt});
  Ints::Broadcast(type, 8);
  EXPECT_THAT(this->calls, ElementsAre("A:true", "A:8"));
}

// A broadcast works on the list as it was when it looked the key up; changes made by its listeners
// show from the next one.
TYPED_TEST(BusTest, ListenersChangingTheListTakePartFromTheNextBroadcast) {
  using Ints = typename TestFixture::template On<int>;
  const auto type = TestFixture::kType;
  Probe b = this->Make("B");
  Probe c = this->Make("C");
  Action a;
  // Runs once only, since it removes its own registration. During broadcast 1 the list stays A, B,
  // so B is still called and C is not; afterwards the table holds B, C, which gives "B:2", "C:2".
  a.run = [&](int value) {
    this->calls.push_back("A:" + std::to_string(value));
    Ints::RemoveListener(type, {&a, &Action::On});
    Ints::AddListener(type, {&c, &Probe::OnInt});
  };
  Ints::AddListener(type, {&a, &Action::On});
  Ints::AddListener(type, {&b, &Probe::OnInt});
  Ints::Broadcast(type, 1);
  Ints::Broadcast(type, 2);
  EXPECT_THAT(this->calls, ElementsAre("A:1", "B:1", "B:2", "C:2"));

  // A listener that empties the entry: the table drops it, and the broadcast finishes on the list it looked up.
  this->calls.clear();
  // Another key, because kType still has B and C registered.
  const auto other = TestFixture::kOtherType;
  Action clearer;
  // Logs nothing itself. It runs first and removes B too, yet B still receives the 3; the 4 finds
  // no entry and is dropped, so "B:3" is the whole log.
  clearer.run = [&](int) {
    Ints::RemoveListener(other, {&clearer, &Action::On});
    Ints::RemoveListener(other, {&b, &Probe::OnInt});
  };
  Ints::AddListener(other, {&clearer, &Action::On});
  Ints::AddListener(other, {&b, &Probe::OnInt});
  Ints::Broadcast(other, 3);
  Ints::Broadcast(other, 4);
  EXPECT_THAT(this->calls, ElementsAre("B:3"));
  // Raises only because the entry itself is gone; with other listeners left under the key,
  // removing an absent one would be silent.
  EXPECT_THROW(Ints::RemoveListener(other, {&clearer, &Action::On}), typename TestFixture::ListenerException);
}

TYPED_TEST(BusTest, AThrowingListenerStopsOnlyThatBroadcast) {
  using Ints = typename TestFixture::template On<int>;
  const auto type = TestFixture::kType;
  Probe a = this->Make("A");
  Probe b = this->Make("B");
  // Captured by reference, so the test can turn the failure off without touching the registration.
  bool fail = true;
  Action thrower;
  thrower.run = [&](int) {
    this->calls.push_back("T");
    if (fail) throw std::runtime_error("listener failed");
  };
  Ints::AddListener(type, {&a, &Probe::OnInt});
  Ints::AddListener(type, {&thrower, &Action::On});
  Ints::AddListener(type, {&b, &Probe::OnInt});

  // The listener's own exception reaches the caller with its type intact. A has already run, and
  // B, which stands after the thrower, is skipped.
  EXPECT_THROW(Ints::Broadcast(type, 1), std::runtime_error);
  EXPECT_THAT(this->calls, ElementsAre("A:1", "T"));
  fail = false;
  // The thrower keeps its place in the list. The log is not cleared in between, so the expected
  // entries cover both broadcasts.
  Ints::Broadcast(type, 2);
  EXPECT_THAT(this->calls, ElementsAre("A:1", "T", "A:2", "T", "B:2"));
}

TYPED_TEST(BusTest, ABroadcastToEightListenersAllocatesNothing) {
  using Ints = typename TestFixture::template On<int>;
  // Sized up front, and the listeners only add integers: a Probe builds strings, whose own
  // allocations could spoil the count.
  std::vector<int> sums(8, 0);
  // Only the addresses matter: each gives its callback a distinct owner.
  int owners[8] = {};
  for (int i = 0; i < 8; ++i) {
    const auto slot = static_cast<size_t>(i);
    Ints::AddListener(TestFixture::kType, {&owners[i], [&sums, slot](int value) { sums[slot] += value; }});
  }
  // One broadcast before counting starts, so a cost of the first call alone is not held against
  // the rest. It is part of the expected sums: 1 + 100 = 101.
  Ints::Broadcast(TestFixture::kType, 1);
  const size_t before = AllocationCounter::Count();
  for (int i = 0; i < 100; ++i) Ints::Broadcast(TestFixture::kType, 1);
  EXPECT_EQ(AllocationCounter::Count() - before, 0u);
  EXPECT_THAT(sums, ::testing::Each(101));
}

TYPED_TEST(BusTest, ResettingTheStaticsEmptiesTheTable) {
  using Ints = typename TestFixture::template On<int>;
  Probe a = this->Make("A");
  Ints::AddListener(TestFixture::kType, {&a, &Probe::OnInt});
  // The table is emptied without any RemoveListener. The broadcast afterwards is dropped, and the
  // removal raises because the key is no longer known.
  Engine::Statics::ResetAll();
  Ints::Broadcast(TestFixture::kType, 1);
  EXPECT_THAT(this->calls, IsEmpty());
  EXPECT_THROW(Ints::RemoveListener(TestFixture::kType, {&a, &Probe::OnInt}),
               typename TestFixture::ListenerException);
}

// The two buses keep separate tables, so neither the argument type nor the removal of a listener
// on one affects the same number on the other.
TEST(BusKeySpaceTest, TheSameNumberOnTheTwoBusesNamesUnrelatedMessages) {
  Engine::Testing::Harness engine;
  std::vector<std::string> calls;
  Probe inGame{&calls, "in-game"};
  Probe appWide{&calls, "app-wide"};
  const auto inGameType = MessengerMessageType::SollarinCameraZoomIn;  // value 4
  const auto appWideType = PublicMessengerMessageType::GameStateBegins;  // value 4
  // The test proves something only while the two values agree. If one of the enums is renumbered
  // it stops here instead of passing for the wrong reason.
  ASSERT_EQ(static_cast<int>(inGameType), static_cast<int>(appWideType));

  Messenger<int>::AddListener(inGameType, {&inGame, &Probe::OnInt});
  PublicMessenger<bool>::AddListener(appWideType, {&appWide, &Probe::OnBool});  // another type: no conflict
  Messenger<int>::Broadcast(inGameType, 1);
  PublicMessenger<bool>::Broadcast(appWideType, true);
  EXPECT_THAT(calls, ElementsAre("in-game:1", "app-wide:true"));

  Messenger<int>::RemoveListener(inGameType, {&inGame, &Probe::OnInt});
  PublicMessenger<bool>::Broadcast(appWideType, false);
  EXPECT_THAT(calls, ElementsAre("in-game:1", "app-wide:true", "app-wide:false"));
  // Raises because bool listeners hold this key. The Messenger call after it raises for another
  // reason: its entry went with its last listener, and the bool entry on the other bus does not
  // stand in for it.
  EXPECT_THROW(PublicMessenger<int>::RemoveListener(appWideType, {&appWide, &Probe::OnInt}),
               PublicMessengerInternal::ListenerException);
  EXPECT_THROW(Messenger<bool>::RemoveListener(inGameType, {&appWide, &Probe::OnBool}),
               MessengerInternal::ListenerException);
}

// A component whose listener method sits in its second base, so a base pointer to it differs from its address.
struct Counter {
  int count = 0;
  void OnInt(int) { ++count; }
};
// Has a member on purpose: an empty first base could share its address with Counter, and the two
// pointers would not differ.
struct Named {
  std::string name;
};
struct CountingComponent : Named, Counter {};

void FreeListener(int) {}
// Another function that takes its int by const reference, and still fits a Callback<int>.
void OtherFreeListener(const int&) {}

// The same lambda expression, made at each call, for the given owner.
Callback<int> OwnedCallback(const void* owner) {
  // A lambda expression has one closure type, however often it is evaluated, so two calls give
  // callables of the same type. A lambda written elsewhere has a different type even with the same
  // text, which the "other callable, same owner" row relies on.
  return Callback<int>(owner, [](int) {});
}

// Equality is what RemoveListener finds a registration by, so the rows cover each kind of
// callback: method, free function, owned callable and empty.
TEST(BusCallbackTest, CallbacksAreEqualWhenTheyNameTheSameMethodOnTheSameTarget) {
  std::vector<std::string> calls;
  Probe a{&calls, "A"};
  Probe b{&calls, "B"};
  CountingComponent component;
  struct Row {
    const char* what;
    Callback<int> left, right;
    bool equal;
  };
  // In the derived and base row, both sides call the same method on the same Counter part, so they
  // must be equal although the pointers passed in hold different addresses.
  const Row rows[] = {
      {"same method, same target, made anew", {&a, &Probe::OnInt}, {&a, &Probe::OnInt}, true},
      {"same method, other target", {&a, &Probe::OnInt}, {&b, &Probe::OnInt}, false},
      {"other method, same target", {&a, &Probe::OnInt}, {&a, &Probe::OnOtherInt}, false},
      {"same free function", &FreeListener, &FreeListener, true},
      {"other free function", &FreeListener, &OtherFreeListener, false},
      {"same callable, same owner", OwnedCallback(&a), OwnedCallback(&a), true},
      {"same callable, other owner", OwnedCallback(&a), OwnedCallback(&b), false},
      {"other callable, same owner", OwnedCallback(&a), Callback<int>(&a, [](int) {}), false},
      {"method and callable on one target", {&a, &Probe::OnInt}, OwnedCallback(&a), false},
      {"same method through a derived and a base pointer", {&component, &Counter::OnInt},
       {static_cast<Counter*>(&component), &Counter::OnInt}, true},
      {"two empty callbacks", {}, {}, true},
      {"empty and a method", {}, {&a, &Probe::OnInt}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(row.left == row.right, row.equal);
    // Checked both ways round, so that a comparison between different kinds of callback cannot
    // depend on which one stands on the left.
    EXPECT_EQ(row.right == row.left, row.equal);
  }

  const Callback<int> method(&a, &Probe::OnOtherInt);
  // A copy keeps both target and method: calling it logs through A's OnOtherInt.
  const Callback<int> copy = method;
  copy(3);
  EXPECT_THAT(calls, ElementsAre("A/other:3"));
  // Passes the derived pointer with a method of the second base; the count shows that the call
  // reached the Counter part of this component.
  Callback<int>(&component, &Counter::OnInt)(1);
  EXPECT_EQ(component.count, 1);
  EXPECT_FALSE(static_cast<bool>(Callback<int>()));
  Callback<int>()(4);  // an empty callback does nothing
}

}  // namespace
