#pragma once
// CommandLine: what every command-line tool of the project answers alike. "--help" anywhere prints the tool's usage
// on standard output and ends the tool with status 0; an option the tool does not know (a word that begins with
// "-") is refused with the usage on standard error and status 2, never taken for a folder or a file.
//
//   if (Engine::CommandLine::AskedForHelp(argc, argv, kUsage)) return 0;
//   ... else if (Engine::CommandLine::IsOption(arg)) return Engine::CommandLine::Refuse("tool", arg, kUsage);
#include <cstdio>
#include <string_view>

namespace Engine::CommandLine {

inline bool IsOption(std::string_view arg) { return arg.size() > 1 && arg.front() == '-'; }

// Prints the usage when "--help" is among the arguments; true then.
inline bool AskedForHelp(int argc, char** argv, const char* usage) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) != "--help") continue;
    std::fputs(usage, stdout);
    return true;
  }
  return false;
}

// The status of a refused argument, after saying so.
inline int Refuse(const char* tool, std::string_view arg, const char* usage) {
  std::fprintf(stderr, "%s: unknown option %.*s\n", tool, static_cast<int>(arg.size()), arg.data());
  std::fputs(usage, stderr);
  return 2;
}

}  // namespace Engine::CommandLine
