// The sound device on a machine that has none: the app falls back to logging sounds with one line of its own,
// and nothing of the sound libraries' own complaints reaches the terminal.
#include "engine/render/sdl/SdlAudioOutput.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/io/Files.h"
#include "engine/testing/Harness.h"

namespace Engine {
namespace {

TEST(SdlAudioOutputTest, WithoutASoundDeviceTheFallbackIsQuietButForOneLineOfOurs) {
  Testing::Harness engine;
  // The ALSA driver on its own, with no card for it: what a machine without sound hardware offers.
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  char path[] = "/tmp/quendral-stderr-XXXXXX";
  const int captured = mkstemp(path);
  ASSERT_GE(captured, 0);
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  dup2(captured, STDERR_FILENO);
  auto output = SdlAudioOutput::Open({});
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  close(captured);
  const std::string printed = Files::ReadText(path).value_or("?");
  unlink(path);
  if (output) GTEST_SKIP() << "this machine has a sound device";
  EXPECT_EQ(printed, "");
  int lines = 0;
  for (const auto& entry : engine.log().Entries()) lines += entry.message.starts_with("Audio:");
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(engine.log().Contains(LogLevel::Info, "sounds are logged only"));
}

}  // namespace
}  // namespace Engine
