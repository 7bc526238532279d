#pragma once

#include <functional>
#include <string>

// The region library shows nothing itself. Its few notices (an unknown interpolation, for
// example) go to the handler that the program connects to its message box; without a handler
// they are dropped.
using TQMessageHandler = std::function<void(const std::string &message)>;

void SetQMessageHandler(TQMessageHandler handler);
void ShowQMessage(const std::string &message);
