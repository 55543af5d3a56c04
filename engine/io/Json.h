#pragma once
// JSON for records and for untyped payloads (nlohmann-json underneath).
//
// Records map by field name: declare the fields with
//   NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(LoginResponse, msg, token, qvid)
// inside the record (a derived record lists its base's fields as well as its own). Reading with FromText:
//   - a key the text lacks leaves the field at its initial value; a key the record lacks is ignored;
//   - a key whose value is null counts as missing (servers send null for "no value");
//   - nested records and arrays of records map the same way;
//   - text that is not JSON, not an object, or a value of the wrong type for its field gives nullopt; so does text
//     with a NUL byte in it (the parser would end the text there and ignore what follows);
//   - a number that does not fit its field (4294967297 or -1 for a 32-bit or unsigned field, 3.99 for a whole
//     number, 1e300 for a float, 1e41 for an enum of int) is never wrapped or cut: its member reads as absent (the field keeps its initial
//     value; a misfit inside an array drops the whole array member) and a warning names it.
// Writing with ToText never throws: text that is not valid UTF-8 is written with U+FFFD in place of bad bytes.
//
// Text nested deeper than kMaxDepth arrays and objects is refused (nullopt) before it is parsed: copying and
// walking a value recurses once per level, and a reply of a few hundred kilobytes of "[" would exhaust the stack.
//
// A record whose stored or sent form lists its fields in a given order declares them, in that order, with
//   ENGINE_JSON_RECORD_IN_ORDER(Theme, backgroundIndex, presetIndex, colorR, colorG, colorB)
// in place of the macro above: it reads the same, and ToOrderedText writes the fields in that order.
//
// Untyped payloads: Parse gives the value or nullopt, and the Get helpers read one member of an object with a
// fallback when it is missing or of another type.
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

namespace Engine {

using JsonValue = nlohmann::json;

namespace detail {
// Thrown while a record is read when a number does not fit its field; `where` is the value that did not fit.
// It is one of the library's own out_of_range errors, so code that catches those catches it too.
class JsonMisfit : public JsonValue::out_of_range {
 public:
  JsonMisfit(const JsonValue::out_of_range& error, const void* at) : JsonValue::out_of_range(error), where(at) {}
  const void* where;
};

// The number j as a T, when it is exactly one: whole numbers in the range of an integer type, any number within
// the range of a floating type.
template <class T, class J>
bool ReadNumberExactly(const J& j, T& out) {
  using Limits = std::numeric_limits<T>;
  if constexpr (std::is_integral_v<T>) {
    if (j.is_number_unsigned()) {
      const auto u = *j.template get_ptr<const typename J::number_unsigned_t*>();
      if (!std::in_range<T>(u)) return false;
      out = static_cast<T>(u);
    } else if (j.is_number_integer()) {
      const auto i = *j.template get_ptr<const typename J::number_integer_t*>();
      if (!std::in_range<T>(i)) return false;
      out = static_cast<T>(i);
    } else {
      const double d = *j.template get_ptr<const typename J::number_float_t*>();
      const double upper = std::ldexp(1.0, Limits::digits);  // exact: the first whole number past the range
      const double lower = Limits::is_signed ? -upper : 0.0;
      if (!(d >= lower && d < upper) || std::trunc(d) != d) return false;
      out = static_cast<T>(d);
    }
  } else if (j.is_number_float()) {
    const double d = *j.template get_ptr<const typename J::number_float_t*>();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(Limits::max())) return false;
    out = static_cast<T>(d);
  } else {
    out = j.is_number_unsigned() ? static_cast<T>(*j.template get_ptr<const typename J::number_unsigned_t*>())
                                 : static_cast<T>(*j.template get_ptr<const typename J::number_integer_t*>());
  }
  return true;
}
}  // namespace detail

}  // namespace Engine

// Numbers of every record field go through this instead of the library's own conversion, which wraps
// 4294967297 to 1 in an int, cuts 3.99 to 3 and leaves 1e300 in a float undefined. Anything that is not a number
// keeps the library's own handling (and its type errors).
template <class T>
struct nlohmann::adl_serializer<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
  template <class J>
  static void from_json(const J& j, T& value) {
    if (!j.is_number()) {
      ::nlohmann::from_json(j, value);
    } else if (!Engine::detail::ReadNumberExactly(j, value)) {
      throw Engine::detail::JsonMisfit(J::out_of_range::create(406, "number does not fit its field", &j), &j);
    }
  }
  template <class J, class U>
  static void to_json(J& j, U&& value) {
    ::nlohmann::to_json(j, std::forward<U>(value));
  }
};

// Enum fields the same way, through their underlying type: the library's own enum conversion casts any number,
// 1e41 included, straight to the enum's int (undefined). A number that fits is taken as it is (no check that it
// names a member: readers of such fields fall back on unknown values themselves).
template <class T>
struct nlohmann::adl_serializer<T, std::enable_if_t<std::is_enum_v<T>>> {
  template <class J>
  static void from_json(const J& j, T& value) {
    if (!j.is_number()) {
      ::nlohmann::from_json(j, value);
      return;
    }
    std::underlying_type_t<T> raw{};
    if (!Engine::detail::ReadNumberExactly(j, raw))
      throw Engine::detail::JsonMisfit(J::out_of_range::create(406, "number does not fit its field", &j), &j);
    value = static_cast<T>(raw);
  }
  template <class J>
  static void to_json(J& j, T value) {
    ::nlohmann::to_json(j, value);
  }
};

// The reading and sorted writing of NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT, and the writing in declaration
// order (ToOrderedText).
#define ENGINE_JSON_RECORD_IN_ORDER(Type, ...)                                                      \
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Type, __VA_ARGS__)                                    \
  friend void to_json(nlohmann::ordered_json& nlohmann_json_j, const Type& nlohmann_json_t) {       \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                        \
  }

namespace Engine {

class Json {
 public:
  // Far deeper than any record or payload of the app.
  static constexpr int kMaxDepth = 256;

  static std::optional<JsonValue> Parse(std::string_view text);
  static std::string Write(const JsonValue& value);

  template <class T>
  static std::optional<T> FromText(std::string_view text) {
    auto value = Parse(text);
    if (!value || !value->is_object()) return std::nullopt;
    return FromValue<T>(std::move(*value));
  }

  template <class T>
  static std::optional<T> FromValue(JsonValue value) {
    return ReadRecord<T>(value);
  }

  // FromValue in place: afterwards `value` holds exactly what the record was read from (null members and numbers
  // that did not fit are gone), so one parse tells both the record and which keys it took.
  template <class T>
  static std::optional<T> ReadRecord(JsonValue& value) {
    DropNulls(value);
    // Each number that does not fit costs one more read without its member; a text of nothing but misfits
    // is given up on.
    for (int misfits = 0; misfits <= kMaxMisfits; ++misfits) {
      try {
        return value.get<T>();
      } catch (const detail::JsonMisfit& misfit) {
        if (!DropMisfit(value, misfit.where)) return std::nullopt;
      } catch (const nlohmann::json::exception&) {
        return std::nullopt;
      }
    }
    return std::nullopt;
  }

  template <class T>
  static std::string ToText(const T& record) {
    return Write(JsonValue(record));
  }
  // The record's text with its fields in their declaration order, for a record declared with
  // ENGINE_JSON_RECORD_IN_ORDER (ToText writes the keys sorted).
  template <class T>
  static std::string ToOrderedText(const T& record) {
    return nlohmann::ordered_json(record).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  }

  static std::string GetString(const JsonValue& object, std::string_view key, std::string_view fallback = {});
  static int64_t GetInt(const JsonValue& object, std::string_view key, int64_t fallback = 0);
  static double GetDouble(const JsonValue& object, std::string_view key, double fallback = 0);
  static bool GetBool(const JsonValue& object, std::string_view key, bool fallback = false);
  // The member, or nullptr when the object lacks it (or is no object).
  static const JsonValue* Find(const JsonValue& object, std::string_view key);

  // One untyped value as a T, through the same fit check as record fields: nullopt for anything that is no number
  // or does not fit T exactly (2^63 for an int64_t, 3.5 for an int). The library's own get<T>() throws on the
  // first and wraps or cuts the second, so untyped readers never call it for numbers.
  template <class T>
    requires std::is_arithmetic_v<T> && (!std::is_same_v<T, bool>)
  static std::optional<T> Number(const JsonValue& value) {
    T out{};
    if (!value.is_number() || !detail::ReadNumberExactly(value, out)) return std::nullopt;
    return out;
  }

 private:
  static constexpr int kMaxMisfits = 64;
  // Removes null members of objects, at every depth, so that they read as missing.
  static void DropNulls(JsonValue& value);
  // Removes the object member that holds the value at `where` (logged by its path); false when there is none.
  static bool DropMisfit(JsonValue& root, const void* where);
};

}  // namespace Engine
