/*
 * Loads text into an owned pugixml tree and records the outcome.
 */
#include "engine/io/XmlDocument.h"

#include "engine/core/Str.h"

namespace Engine {

XmlDocument XmlDocument::Parse(std::string_view text) {
  XmlDocument doc;
  // load_buffer copies the text, so the caller's buffer need not outlive the document.
  const pugi::xml_parse_result result =
      doc.document_->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  doc.ok_ = static_cast<bool>(result) && doc.root();
  if (!result)
    doc.error_ = Str(result.description(), " at offset ", static_cast<int64_t>(result.offset));
  else if (!doc.root())
    doc.error_ = "no root element";
  return doc;
}

}  // namespace Engine
