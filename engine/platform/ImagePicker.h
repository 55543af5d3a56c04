#pragma once
// The platform's native image picker (the gallery): asked to show its chooser with a title, an output file name
// and a largest side, it answers on a later frame with the path of the picked picture, written at most that
// large into the data folder under the output name, or with an error text.
//
// No gallery exists on this machine: the stand-in "picks" the picture file the player chose beforehand
// (SetChosenFile; the desktop app's --gallery option), which keeps the player's own file untouched. Without a
// chosen file, or with one that does not read as a picture, it answers the error. A statics reset forgets the
// choice.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Engine {

class ImagePicker {
 public:
  static constexpr const char* kNothingChosen = "No picture was chosen";
  static constexpr const char* kUnreadable = "The chosen file is not a picture";

  static void Show(const std::string& title, const std::string& outputFileName, int maxSize,
                   std::function<void(const std::string& path)> onPicked,
                   std::function<void(const std::string& error)> onFailed);
  static void SetChosenFile(std::optional<std::filesystem::path> file);
  // The title and size of the last chooser shown (for tests); empty before the first.
  static const std::string& LastTitle();
  static int LastMaxSize();
};

}  // namespace Engine
