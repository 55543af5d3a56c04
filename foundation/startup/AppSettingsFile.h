#pragma once
// AppSettingsFile: the app's own settings file in the data folder ("app-settings.json"), which holds the
// password and salt of the enciphered settings store. The secret belongs to the installation, never to the code:
// the first run makes a random one and writes the file; every later run reads it back, so the values stored
// enciphered by earlier runs stay readable. The file is only made where none exists, never replaced: of two first
// runs at once one writes it and the other reads it. A secret made while enciphered values are stored (the file
// was lost) is logged as an error, since those values can't be read again.
//
//   {"settingsPassword": "<12 letters and digits>", "settingsSalt": "<17 letters and digits>"}
//
// A file that can't be read, is not such a JSON object or holds values of another form is reported and left
// untouched (its secret may still be needed); the store then stays closed for the run. The file is readable and
// writable by its owner only.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Common::Core {

class AppSettingsFile {
 public:
  static constexpr const char* kFileName = "app-settings.json";
  static constexpr size_t kPasswordLength = 12;
  static constexpr size_t kSaltLength = 17;

  struct Cipher {
    std::string password;
    std::string salt;
  };

  static std::filesystem::path Path();
  // The secret of this installation, made and written on first run; nullopt (with an error in the log) when the
  // file is unusable or a new one can't be written.
  static std::optional<Cipher> LoadOrCreate();

  // Exactly that many ASCII letters and digits.
  static bool IsLettersAndDigits(std::string_view text, size_t length);
  // Random letters and digits from the system's secure generator.
  static std::string RandomLettersAndDigits(size_t length);
};

}  // namespace Common::Core
