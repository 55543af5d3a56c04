#pragma once
// The fields of a form POST, in the order they were added (a server may read them in order). Encode writes the
// application/x-www-form-urlencoded body: name=value pairs joined by "&", names and values percent-encoded as
// UrlEncoding does, so "&", "=", blanks and non-ASCII text arrive intact.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class HttpForm {
 public:
  HttpForm& Add(std::string_view name, std::string_view value);
  const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }
  bool empty() const { return fields_.empty(); }
  std::string Encode() const;

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace Engine
