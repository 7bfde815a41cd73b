#pragma once

// The log pane of the uploader tab: a read-only list of log lines, one per event of the link and
// the versions check, with "Save log" in its context menu. The menu opens by a right click, or
// by the log menu command's keys while the log has the keyboard.

#include <QFrame>

class QMenu;
class QPlainTextEdit;

namespace zel {

class CommandRegistry;
class Dialogs;

class LogPane : public QFrame {
    Q_OBJECT
public:
    LogPane(Dialogs& dialogs, QWidget* parent);

    void Append(const QString& line);
    void Clear();
    QString Text() const;

    // The log menu command's keys work while the log has the keyboard and open its menu.
    void BindCommands(const CommandRegistry& commands);

    // Where the save dialog starts.
    void SetSaveFolder(const QString& folder) { mSaveFolder = folder; }

    // "Save log": asks for a file name (".txt" is added to a name without extension) and writes
    // one log line per line, replacing a file of that name. A failure shows the file error box.
    void SaveLog();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The menu beside the text cursor, or at the top left of what shows when the cursor is
    // scrolled out of sight.
    void ShowMenuByKey();

    Dialogs& mDialogs;
    QPlainTextEdit* mText = nullptr;
    QMenu* mMenu = nullptr;
    QString mSaveFolder;
};

} // namespace zel
