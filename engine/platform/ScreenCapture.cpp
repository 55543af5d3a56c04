/*
 * Passes a read on to the one installed reader and holds no picture itself.
 */
#include "engine/platform/ScreenCapture.h"

#include "engine/core/Statics.h"

namespace Engine {

namespace {

struct State {
  ScreenCapture::Reader reader;
};

State& S() {
  static State state;
  return state;
}

const bool registered = Statics::Register([] { S() = State{}; });

}  // namespace

void ScreenCapture::Install(Reader reader) { S().reader = std::move(reader); }

bool ScreenCapture::Available() { return static_cast<bool>(S().reader); }

std::optional<Texture2D> ScreenCapture::Read() {
  // Calling an empty std::function would throw, so a missing reader is answered with nullopt here.
  if (!S().reader) return std::nullopt;
  return S().reader();
}

}  // namespace Engine
