#include "geometry/QMessage.h"

#include <utility>

namespace {

TQMessageHandler &MessageHandler()
{
    static TQMessageHandler handler;
    return handler;
}

} // namespace

void SetQMessageHandler(TQMessageHandler handler)
{
    MessageHandler() = std::move(handler);
}

void ShowQMessage(const std::string &message)
{
    if (MessageHandler())
        MessageHandler()(message);
}
