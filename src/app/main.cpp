// The designer's entry point: the application and its one window.

#include "designer/main_window.h"
#include "designer/screenshot_scene.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZelPages"));
    QApplication::setOrganizationName(QStringLiteral("Brevona"));
    zel::TSMain window;
    window.show();

    // A scene to photograph (tools/screenshot.sh): fields placed, groups expanded.
    const QString scene = qEnvironmentVariable("ZEL_SCREENSHOT_SCENE");
    if (!scene.isEmpty()) {
        const QString problem = zel::PlayScene(window, scene);
        if (!problem.isEmpty())
            qWarning("%s", qPrintable(problem));
    }

    // Without a display ./run shows the window on a virtual one and keeps a picture of it; the
    // picture is taken once the window has been shown and painted.
    const QString shot = qEnvironmentVariable("ZEL_SCREENSHOT");
    if (!shot.isEmpty()) {
        QTimer::singleShot(800, &window, [&] {
            const bool saved = window.grab().save(shot, "PNG");
            QApplication::exit(saved ? 0 : 1);
        });
    }
    return QApplication::exec();
}
