// The observable value: what setting it tells its subscribers, and when.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Listenable.h"

using Common::Core::Listenable;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The first subscriber reads Value() back while it is being told, so "first:8/8" shows that the
// new value is stored before anyone hears of it. With notification first it would read
// "first:8/5".
TEST(ListenableTest, SettingStoresThenTellsEverySubscriberInOrder) {
  Listenable<int> meter(5);  // the initial value tells nobody
  std::vector<std::string> calls;
  meter.OnChange.Add([&](const int& v) { calls.push_back("first:" + std::to_string(v) + "/" +
                                                         std::to_string(meter.Value())); });
  meter.OnChange.Add([&](const int& v) { calls.push_back("second:" + std::to_string(v)); });
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_EQ(meter.Value(), 5);

  meter.SetValue(5);  // the same value notifies again
  meter.SetValue(8);
  EXPECT_THAT(calls, ElementsAre("first:5/5", "second:5", "first:8/8", "second:8"));
}

TEST(ListenableTest, ASetFromInsideANotificationIsToldAtOnce) {
  Listenable<int> meter;
  EXPECT_EQ(meter.Value(), 0);
  std::vector<std::string> calls;
  meter.OnChange.Add([&](const int& v) {
    calls.push_back("reset:" + std::to_string(v));
    if (v > 100) meter.SetValue(100);
  });
  meter.OnChange.Add([&](const int& v) { calls.push_back("view:" + std::to_string(v)); });

  // The first subscriber answers 150 by setting 100. That inner call runs both subscribers to the
  // end before the outer one reaches "view", so "view" hears 100 and then 150 while the value
  // stays 100. The last argument heard need not be the current value.
  meter.SetValue(150);
  EXPECT_THAT(calls, ElementsAre("reset:150", "reset:100", "view:100", "view:150"));
  EXPECT_EQ(meter.Value(), 100);
}

TEST(ListenableTest, WithoutSubscribersItJustStores) {
  Listenable<std::string> label("a");
  label.SetValue("b");
  EXPECT_EQ(label.Value(), "b");
}

}  // namespace
