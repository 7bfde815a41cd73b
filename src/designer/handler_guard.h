#pragma once

// Every window handler runs guarded: an error it raises becomes the error box and the program
// goes on.

#include "designer/dialogs.h"

#include <QCoreApplication>
#include <QString>
#include <QWidget>
#include <exception>
#include <utility>

namespace zel {

// The text of the error box for an error raised inside a handler: its class name followed by
// " error raised, with message : " and its message.
QString ErrorBoxText(const std::exception& error);

// How every command reports a file or folder it could not read, write or make: the error box
// "FileError error raised, with message : <message>". The command then stops or goes on as it
// says; an error raised inside a handler (RunGuarded) shows the same box for its own class.
void ShowFileError(Dialogs& dialogs, QWidget* parent, const QString& message);

template <typename Handler>
void RunGuarded(Dialogs& dialogs, QWidget* parent, Handler&& handler) noexcept {
    try {
        handler();
    } catch (const std::exception& error) {
        dialogs.ShowError(parent, ErrorBoxText(error));
    } catch (...) {
        dialogs.ShowError(parent,
                          QCoreApplication::translate("zel::GuardedHandlers",
                                                      "Exception error raised, with message : "));
    }
}

// A window part whose handlers run guarded: it derives from this beside its widget class and
// wraps each handler in Guarded. The error box comes up over the part's window.
class GuardedHandlers {
protected:
    GuardedHandlers(Dialogs& dialogs, QWidget& part) : mGuardDialogs(dialogs), mGuardPart(part) {}

    template <typename Handler> void Guarded(Handler&& handler) {
        RunGuarded(mGuardDialogs, mGuardPart.window(), std::forward<Handler>(handler));
    }

private:
    Dialogs& mGuardDialogs;
    QWidget& mGuardPart;
};

} // namespace zel
