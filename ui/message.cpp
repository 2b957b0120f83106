/*
 * Keeps one replaceable message handler and one beep handler, each in a function-local static; by
 * default messages go to stderr and beeps do nothing.
 */
#include "ui/message.h"

#include <cstdio>

namespace {
MessageHandler& messageHandler() {
  static MessageHandler handler = [](const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); };
  return handler;
}
BeepHandler& beepHandler() {
  static BeepHandler handler = [] {};
  return handler;
}
}  // namespace

void ShowMessage(const QString& text) {
  messageHandler()(text);
}
void Beep() {
  beepHandler()();
}

MessageHandler SetMessageHandler(MessageHandler handler) {
  // Installs the new handler and returns the old one, so a caller can put it back later.
  return std::exchange(messageHandler(), std::move(handler));
}
BeepHandler SetBeepHandler(BeepHandler handler) {
  return std::exchange(beepHandler(), std::move(handler));
}
