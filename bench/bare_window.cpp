// The yardstick of the start-up benchmark: a bare Qt Widgets window of the designer's size, with
// the same probe, so both programs are timed and weighed the same way.

#include "app/first_frame_probe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(898, 473);
    window.show();
    zel::ArmFirstFrameProbe(window);
    return QApplication::exec();
}
