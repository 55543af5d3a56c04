/*
 * Holds the text and an optional getter and setter in one State. SetText stores the text locally
 * before it passes it to the setter; GetText asks the getter if there is one and otherwise returns
 * the local copy.
 */
#include "engine/platform/Clipboard.h"

#include "engine/core/Statics.h"

namespace Engine {

namespace {

struct State {
  std::string text;
  std::function<std::string()> get;
  std::function<void(const std::string&)> set;
};

State& S() {
  static State state;
  return state;
}

const bool registered = Statics::Register([] { S() = State{}; });

}  // namespace

std::string Clipboard::GetText() { return S().get ? S().get() : S().text; }

void Clipboard::SetText(std::string_view text) {
  S().text = std::string(text);
  if (S().set) S().set(S().text);
}

void Clipboard::SetBackend(std::function<std::string()> get, std::function<void(const std::string&)> set) {
  S().get = std::move(get);
  S().set = std::move(set);
}

}  // namespace Engine
