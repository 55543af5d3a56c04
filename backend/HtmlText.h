#pragma once
// HtmlText: the backend writes user names as HTML text ("Jack &amp; Jill", "&#233;"); Decode turns the named
// references the site uses and every numeric one back into UTF-8. An unknown or malformed reference stays as
// it is, so a name is never cut short.
#include <string>
#include <string_view>

namespace Common::Core::API {

class HtmlText {
 public:
  HtmlText() = delete;
  static std::string Decode(std::string_view text);
};

}  // namespace Common::Core::API
