#pragma once

#include "platform/ModalInteraction.h"
#include "platform/Translation.h"

#include <QGuiApplication>
#include <QString>

#include <exception>
#include <new>

// Runs one command of a menu, button or timer so that no exception leaves it: the command's
// guards close what it opened, and the reason is shown in a plain error message, as for a file
// that cannot be read or written.
template <typename Command> void RunReportedCommand(Command command)
{
    QString reason;
    try {
        command();
        return;
    } catch (const std::bad_alloc &) {
        reason = _("Not enough memory.");
    } catch (const std::exception &error) {
        reason = QString::fromLocal8Bit(error.what());
    } catch (...) {
        reason = _("Unknown error.");
    }
    Modal().ShowMessage(QGuiApplication::applicationDisplayName(), reason, TModalIcon::Error);
}

// A slot for a signal that calls a member handler as one reported command.
template <typename Owner> auto ReportedHandler(Owner *owner, void (Owner::*handler)())
{
    return [owner, handler] { RunReportedCommand([&] { (owner->*handler)(); }); };
}
