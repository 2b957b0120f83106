#pragma once
#include <QString>
#include <functional>

// Every notice to the learner goes through ShowMessage. The program installs the modal
// Dialog; tests install a recorder so that nothing blocks.
void ShowMessage(const QString& text);
void Beep();

using MessageHandler = std::function<void(const QString&)>;
using BeepHandler = std::function<void()>;
MessageHandler SetMessageHandler(MessageHandler handler);  // returns the previous one
BeepHandler SetBeepHandler(BeepHandler handler);
