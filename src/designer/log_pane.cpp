/*
 * Shows log lines in a read-only text field and writes them to a file on request. A right click,
 * the platform's menu key and the bound command all open the same menu, whose one entry runs
 * SaveLog. The command opens it only after BindCommands has been called; the other two ways work
 * from construction on.
 */
#include "designer/log_pane.h"

#include "base/whole_file.h"
#include "designer/command_registry.h"
#include "designer/dialogs.h"
#include "designer/handler_guard.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace zel {

LogPane::LogPane(Dialogs& dialogs, QWidget* parent) : QFrame(parent), mDialogs(dialogs) {
    setObjectName(QStringLiteral("logFrame"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    mText = new QPlainTextEdit(this);
    mText->setObjectName(QStringLiteral("logText"));
    mText->setAccessibleName(tr("Log"));
    mText->setReadOnly(true);
    mText->setFrameStyle(QFrame::NoFrame);
    mText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mText->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // This replaces the text field's built-in menu: a right click now arrives as the signal
    // connected below.
    mText->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(mText);

    mMenu = new QMenu(this);
    mMenu->setObjectName(QStringLiteral("logMenu"));
    QAction* save = mMenu->addAction(tr("Save log"));
    save->setObjectName(QStringLiteral("saveLogAction"));
    connect(save, &QAction::triggered, this,
            [this] { RunGuarded(mDialogs, window(), [this] { SaveLog(); }); });
    // For a scrolling widget the position is relative to the viewport, so it is mapped from there
    // and not from the text field itself.
    connect(mText, &QWidget::customContextMenuRequested, this,
            [this](QPoint pos) { mMenu->popup(mText->viewport()->mapToGlobal(pos)); });
    // The platform's own keyboard menu event opens it where the command's keys do.
    mText->installEventFilter(this);
}

void LogPane::BindCommands(const CommandRegistry& commands) {
    commands.Attach(KeyScope::Log, mText);
    connect(commands.Action(Command::LogMenu), &QAction::triggered, this,
            [this] { RunGuarded(mDialogs, window(), [this] { ShowMenuByKey(); }); });
}

// Only the keyboard's request is taken. Returning true ends it here; passed on, it would also
// raise the custom menu signal and open the menu a second time at another place.
bool LogPane::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mText && event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        ShowMenuByKey();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void LogPane::ShowMenuByKey() {
    const QRect shown = mText->viewport()->rect();
    const QPoint cursor = mText->cursorRect().center();
    // Both are in viewport coordinates. In a viewport 200 high, a cursor scrolled to 350 lies
    // outside, and the menu opens at (8, 8).
    const QPoint at = shown.contains(cursor) ? cursor : shown.topLeft() + QPoint(8, 8);
    mMenu->popup(mText->viewport()->mapToGlobal(at));
}

void LogPane::Append(const QString& line) {
    mText->appendPlainText(line);
}

void LogPane::Clear() {
    mText->clear();
}

QString LogPane::Text() const {
    return mText->toPlainText();
}

void LogPane::SaveLog() {
    // An empty file name ends the command without writing and without a message.
    const Dialogs::SaveChoice choice =
        mDialogs.SaveFileName(window(), tr("Save ZelPagesConfigurator log file"), mSaveFolder,
                              QString(), {tr("Text file (*.txt)")}, QStringLiteral("txt"));
    if (choice.fileName.isEmpty())
        return;
    QString fileName = choice.fileName;
    // A name typed without extension is a text file all the same.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".txt");
    QString text = mText->toPlainText();
    // The text has newlines only between its lines, so the last one is ended here: "a" and "b" are
    // written as "a\nb\n". An empty log gives an empty file, not a blank line.
    if (!text.isEmpty())
        text += QLatin1Char('\n');
    // The result is the problem's text; an empty one means there is nothing to report.
    const QString problem = WriteWholeFile(fileName, text.toUtf8());
    if (!problem.isEmpty())
        ShowFileError(mDialogs, window(), problem);
}

} // namespace zel
