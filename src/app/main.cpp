// The designer's entry point.
#include <QApplication>
#include <QLabel>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel window("ZelPages 1.2.0");
    window.setWindowTitle("Brevona ZelPages");
    window.resize(898, 473);
    window.show();

    // Without a display ./run shows the window on a virtual one and keeps a picture of it.
    const QString shot = qEnvironmentVariable("ZEL_SCREENSHOT");
    if (!shot.isEmpty()) {
        QTimer::singleShot(500, &window, [&] {
            window.grab().save(shot);
            app.quit();
        });
    }
    return app.exec();
}
