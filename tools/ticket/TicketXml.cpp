/*
 * Builds the XML bodies for tickets and attachments by joining fixed tags with values, and pulls
 * the upload key out of an answer. Text values pass through Escape, while numbers and the fixed
 * content type need no escaping. A key read by UploadKey is later written back by Attachment,
 * which is how an uploaded file gets tied to its ticket.
 */
#include "tools/ticket/TicketXml.h"

#include "engine/core/Str.h"
#include "engine/io/XmlDocument.h"
#include "engine/ui/Utf8.h"

namespace Unfuddle {

std::string TicketXml::Escape(std::string_view text) {
  std::string out;
  // A first estimate only, since escaping can lengthen the text: "R&D" grows from 3 to 7 bytes.
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const std::optional<Engine::Utf8::CodePoint> point = Engine::Utf8::Read(text, i);
    if (!point) {
      out += Engine::Utf8::kReplacement;  // a byte that is no UTF-8: the tracker would refuse the whole ticket
      // Skips a single byte, so reading resumes at the very next one: a, 0xFF, b keeps both
      // letters around one replacement character.
      ++i;
      continue;
    }
    const char32_t c = point->value;
    const std::string_view bytes = text.substr(i, point->length);
    // The bytes are taken before the index moves, and the index moves before the skip below;
    // otherwise a dropped character would be read again forever.
    i += point->length;
    // 0x7F is legal in XML 1.0 but is dropped here along with the other control characters.
    const bool xmlChar = c == '\t' || c == '\n' || c == '\r' || (c >= 0x20 && c != 0x7f && c != 0xFFFE && c != 0xFFFF);
    if (!xmlChar) continue;
    // Quotes stay as they are because values are only placed in element text, never in attributes.
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += bytes;
    }
  }
  return out;
}

std::string TicketXml::Ticket(int assigneeId, std::string_view description, int milestoneId, std::string_view priority,
                              std::string_view summary) {
  return Engine::Str("<ticket>", "<assignee-id>", assigneeId, "</assignee-id>", "<description>", Escape(description),
                     "</description>", "<milestone-id>", milestoneId, "</milestone-id>", "<priority>", Escape(priority),
                     "</priority>", "<summary>", Escape(summary), "</summary>", "</ticket>");
}

std::string TicketXml::Attachment(std::string_view filename, std::string_view key) {
  return Engine::Str("<attachment>", "<filename>", Escape(filename), "</filename>",
                     "<content-type>application/octet-stream</content-type>", "<upload>", "<key>", Escape(key), "</key>",
                     "</upload>", "</attachment>");
}

std::optional<std::string> TicketXml::UploadKey(std::string_view answer) {
  const Engine::XmlDocument document = Engine::XmlDocument::Parse(answer);
  if (!document.ok()) return std::nullopt;
  // Searches at any depth, so the key is found whatever elements surround it.
  const pugi::xpath_node_set keys = document.document().select_nodes("//key");
  if (keys.size() != 1) return std::nullopt;
  // Copied into a string of its own, because the parsed document ends with this function.
  return std::string(keys.first().node().text().as_string());
}

}  // namespace Unfuddle
