#pragma once
// Percent-encoding of URL query values and form fields: the unreserved characters (letters, digits, "-", "_",
// ".", "~") stay, every other byte of the UTF-8 text becomes "%" and two lower-case hexadecimal digits (a blank
// is "%20"). Decoding also reads "+" as a blank, as form bodies write it.
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class UrlEncoding {
 public:
  static std::string Encode(std::string_view text);
  // nullopt for a "%" not followed by two hexadecimal digits.
  static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace Engine
