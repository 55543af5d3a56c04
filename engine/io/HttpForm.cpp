/*
 * Collects form fields and joins them into one body string.
 */
#include "engine/io/HttpForm.h"

#include "engine/io/UrlEncoding.h"

namespace Engine {

HttpForm& HttpForm::Add(std::string_view name, std::string_view value) {
  fields_.emplace_back(std::string(name), std::string(value));
  return *this;
}

std::string HttpForm::Encode() const {
  std::string body;
  for (const auto& [name, value] : fields_) {
    // Each field adds at least "=", so body is empty only before the first one.
    if (!body.empty()) body.push_back('&');
    body += UrlEncoding::Encode(name);
    body.push_back('=');
    body += UrlEncoding::Encode(value);
  }
  return body;
}

}  // namespace Engine
