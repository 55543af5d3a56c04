/*
 * Runs the app through the shell, waits for it to end, then reads its log and picture back from
 * disk.
 */
#include "tests/app/AppRun.h"

#ifdef QUENDRAL_APP

#include <cstdlib>

#include "engine/io/Files.h"

namespace AppTesting {

AppRun RunApp(const std::filesystem::path& data, const std::filesystem::path& out, const std::string& name,
              const std::string& arguments) {
  const std::string shot = (out / (name + ".png")).string();
  const std::string log = (out / (name + ".log")).string();
  // Stderr is joined after stdout goes to the log; the other way round it would miss the log.
  const std::string command = std::string(QUENDRAL_APP) + " --data " + data.string() + " " + arguments +
                              " --screenshot " + shot + " >" + log + " 2>&1";
  AppRun run;
  // On POSIX this is a wait status: exit code 1 reads as 256.
  run.status = std::system(command.c_str());
  if (const auto text = Engine::Files::ReadAll(log)) run.log.assign(text->begin(), text->end());
  if (const auto bytes = Engine::Files::ReadAll(shot)) run.picture = Engine::Texture2D::Decode(*bytes);
  return run;
}

}  // namespace AppTesting

#endif
