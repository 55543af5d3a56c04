#include "engine/io/StoredValue.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "engine/io/Prefs.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"

namespace Engine {
namespace {

class StoredValueTest : public ::testing::Test {
 protected:
  Testing::Harness engine;
  ScopedDataFolder folder;
};

// Every kind a stored value can have, read as an int and as text: only its own kind is taken, an absent key is
// quiet, and each refusal is one warning that shows the value as it is stored.
TEST_F(StoredValueTest, AValueOfAnotherKindIsRefusedWithOneWarningAndAnAbsentOneIsQuiet) {
  struct Case {
    const char* what;
    void (*store)();
    std::optional<int> asInt;
    std::optional<std::string> asText;
    const char* shown;  // the value in the warning; nullptr: no warning at all
  };
  const Case cases[] = {
      {"absent", [] {}, std::nullopt, std::nullopt, nullptr},
      {"an int", [] { Prefs::SetInt("k", -5); }, -5, std::nullopt, "= -5 is not text"},
      {"the int limit", [] { Prefs::SetInt("k", INT32_MIN); }, INT32_MIN, std::nullopt, "= -2147483648 is not text"},
      {"text", [] { Prefs::SetString("k", "abc"); }, std::nullopt, "abc", "= \"abc\" is not a whole number"},
      {"a number as text", [] { Prefs::SetString("k", "5"); }, std::nullopt, "5", "= \"5\" is not a whole number"},
      {"a float", [] { Prefs::SetFloat("k", 99.5f); }, std::nullopt, std::nullopt, "= 99.5 is not"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Prefs::DeleteAll();
    c.store();
    engine.log().Clear();
    EXPECT_EQ(StoredValue::Int("Reader", "k", "read as 1"), c.asInt);
    EXPECT_EQ(StoredValue::Text("Reader", "k", "read as nothing"), c.asText);
    // One warning for each read that refused a stored value (a float is neither an int nor text: two).
    EXPECT_EQ(engine.log().Count(LogLevel::Warning), c.shown ? (c.asInt ? 0 : 1) + (c.asText ? 0 : 1) : 0);
    if (c.shown) {
      EXPECT_TRUE(engine.log().Contains(LogLevel::Warning, std::string("Reader: the stored \"k\" ") + c.shown));
    }
  }
  Prefs::SetInt("k", 40);
  engine.log().Clear();
  StoredValue::Refuse("Reader", "k", "outside 1..36", "taken as 36");
  EXPECT_TRUE(engine.log().Contains(LogLevel::Warning, "Reader: the stored \"k\" = 40 is outside 1..36; taken as 36"));
}

}  // namespace
}  // namespace Engine
