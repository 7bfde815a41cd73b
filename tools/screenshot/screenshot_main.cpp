// Photographs the designer with a scene played into it: ZEL_SCREENSHOT_SCENE holds the scene
// (see screenshot_scene.h), the one argument is the PNG to write.

#include "designer/main_window.h"
#include "editing/page_document.h"
#include "screenshot_scene.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZelPages"));
    QApplication::setOrganizationName(QStringLiteral("Brevona"));
    if (argc != 2) {
        std::fprintf(stderr, "usage: zel_screenshot PICTURE.png\n");
        return 2;
    }
    const QString shot = QString::fromLocal8Bit(argv[1]);
    zel::MainWindow window;
    window.show();
    const QString problem = zel::PlayScene(window, qEnvironmentVariable("ZEL_SCREENSHOT_SCENE"));
    if (!problem.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(problem));
    // The picture is taken once the window has been shown and painted; the scene is not saved.
    // With ZEL_SCREENSHOT_KEEP set the window stays open after the picture, to be looked at with
    // its window manager around it.
    const bool keep = qEnvironmentVariableIsSet("ZEL_SCREENSHOT_KEEP");
    QTimer::singleShot(800, &window, [&] {
        const bool saved = window.grab().save(shot, "PNG");
        window.Document().MarkSaved(QString());
        if (!keep)
            QApplication::exit(saved ? 0 : 1);
    });
    return QApplication::exec();
}
