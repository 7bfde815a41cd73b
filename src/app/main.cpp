// The designer's entry point: the application and its one window.

#include "app/first_frame_probe.h"
#include "designer/main_window.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZelPages"));
    QApplication::setOrganizationName(QStringLiteral("Brevona"));
    // Lets a Wayland desktop match the window to its menu entry and icon (X11 uses the class).
    QGuiApplication::setDesktopFileName(QStringLiteral(ZEL_APP_ID));
    zel::MainWindow window;
    window.show();
    zel::ArmFirstFrameProbe(window);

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
