// Runs GoogleTest inside a Qt application object, so tests can use fonts, images, sockets and
// widgets. The kind of application object is chosen when the library is built.
#include <gtest/gtest.h>

#if ZEL_TEST_APP_KIND == 2
#include <QApplication>
using TestApp = QApplication;
#elif ZEL_TEST_APP_KIND == 1
#include <QGuiApplication>
using TestApp = QGuiApplication;
#else
#include <QCoreApplication>
using TestApp = QCoreApplication;
#endif

int main(int argc, char** argv) {
    // Tests never show windows; offscreen also lets ctest list the cases on a machine without a
    // display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestApp app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
