#pragma once
// An XML document read with pugixml. Parsing never throws: a malformed text gives a document whose ok() is false
// and whose error() says why and where. pugixml resolves no external entities, so a document can't reach files
// or the network. Navigate with root() and pugixml's node API (child, attribute, text, children).
#include <memory>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace Engine {

class XmlDocument {
 public:
  static XmlDocument Parse(std::string_view text);

  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }
  pugi::xml_node root() const { return document_->document_element(); }
  const pugi::xml_document& document() const { return *document_; }

 private:
  std::unique_ptr<pugi::xml_document> document_ = std::make_unique<pugi::xml_document>();
  bool ok_ = false;
  std::string error_;
};

}  // namespace Engine
