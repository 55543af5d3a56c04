#include "tools/ticket/TicketXml.h"

#include "engine/core/Str.h"
#include "engine/io/XmlDocument.h"

namespace Unfuddle {

std::string TicketXml::Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 && c != '\t' && c != '\n' && c != '\r') continue;
    if (byte == 0x7f) continue;
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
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
  const pugi::xpath_node_set keys = document.document().select_nodes("//key");
  if (keys.size() != 1) return std::nullopt;
  return std::string(keys.first().node().text().as_string());
}

}  // namespace Unfuddle
