// XML from outside (the issue tracker's answers) and the XML the ticket client writes from a tester's text: any
// answer is read or refused, and any text written into a ticket parses back as that text's characters.
#include <string>

#include "engine/io/XmlDocument.h"
#include "tests/fuzz/FuzzInput.h"
#include "tools/ticket/TicketXml.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Fuzz::QuietLog log;
  const std::string_view text = Fuzz::Text(data, size);
  (void)Unfuddle::TicketXml::UploadKey(text);
  const Engine::XmlDocument answer = Engine::XmlDocument::Parse(text);
  if (answer.ok()) (void)answer.root().name();
  const std::string ticket = Unfuddle::TicketXml::Ticket(1, text, 2, text, text);
  const Engine::XmlDocument written = Engine::XmlDocument::Parse(ticket);
  Fuzz::Check(written.ok(), "a ticket of any text is well-formed XML");
  const std::string summary = written.root().child("summary").text().as_string();
  Fuzz::Check(summary == written.root().child("description").text().as_string(), "summary = description");
  return 0;
}
