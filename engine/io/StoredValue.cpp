/*
 * Reads settings through Prefs and turns a value of the wrong kind into nullopt plus one warning.
 * The kind is found by probing with two defaults, and Refuse builds the warning line around what
 * Describe makes of the value.
 */
#include "engine/io/StoredValue.h"

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"

namespace Engine {

namespace {

// The store answers a read of another kind with the default: two different defaults tell the kind apart.
bool HoldsInt(std::string_view key) { return Prefs::GetInt(key, 0) == Prefs::GetInt(key, 1); }
// A stored 2.5 answers 2.5 twice and matches; a stored text answers 0, then 1.
bool HoldsFloat(std::string_view key) { return Prefs::GetFloat(key, 0) == Prefs::GetFloat(key, 1); }

std::string Quoted(std::string_view text) { return "\"" + Log::Quote(text) + "\""; }

}  // namespace

std::optional<int> StoredValue::Int(std::string_view reader, std::string_view key, std::string_view instead) {
  if (!Prefs::HasKey(key)) return std::nullopt;
  if (HoldsInt(key)) return Prefs::GetInt(key);
  Refuse(reader, key, "not a whole number", instead);
  return std::nullopt;
}

std::optional<std::string> StoredValue::Text(std::string_view reader, std::string_view key, std::string_view instead) {
  // Absence must be ruled out first: a missing key fails both number probes below, just as text
  // does.
  if (!Prefs::HasKey(key)) return std::nullopt;
  if (!HoldsInt(key) && !HoldsFloat(key)) return Prefs::GetString(key);
  Refuse(reader, key, "not text", instead);
  return std::nullopt;
}

void StoredValue::Refuse(std::string_view reader, std::string_view key, std::string_view why,
                         std::string_view instead) {
  Log::Warning(reader, ": the stored ", Quoted(key), " = ", Describe(key), " is ", why, "; ", instead);
}

std::string StoredValue::Describe(std::string_view key) {
  if (!Prefs::HasKey(key)) return "nothing";
  if (HoldsInt(key)) return std::to_string(Prefs::GetInt(key));
  if (HoldsFloat(key)) return Str(Prefs::GetFloat(key));
  return Quoted(Prefs::GetString(key));
}

}  // namespace Engine
