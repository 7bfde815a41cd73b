// The fair floor of the start-up benchmark: a plain Qt Widgets window of the designer's size with
// a widget tree like the designer's, built the plainest way and with the same probe. A strip and
// a logo (pictures filled in code), a tab widget whose first tab holds a picture in a scroll area
// with a row of labels under it and a panel of labels, spin boxes, radio groups, a check box and
// buttons, whose second tab holds buttons, a text box and a progress bar; beside it a search box
// over a scroll area of twelve group buttons. What the designer costs beyond this is its own.

#include "app/first_frame_probe.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QLabel* Picture(QSize size, QColor top, QColor bottom) {
    QPixmap pixmap(size);
    QPainter painter(&pixmap);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    painter.fillRect(QRect(QPoint(0, 0), size), sky);
    painter.end();
    auto* label = new QLabel;
    label->setPixmap(pixmap);
    return label;
}

QGroupBox* RadioGroup(const QString& title, const QStringList& choices) {
    auto* box = new QGroupBox(title);
    auto* column = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (const QString& choice : choices) {
        auto* button = new QRadioButton(choice);
        group->addButton(button);
        column->addWidget(button);
    }
    group->buttons().first()->setChecked(true);
    return box;
}

QWidget* DesignerTab() {
    auto* tab = new QWidget;
    auto* row = new QHBoxLayout(tab);
    auto* left = new QVBoxLayout;
    auto* scroll = new QScrollArea;
    scroll->setWidget(Picture({244, 324}, Qt::white, Qt::lightGray));
    left->addWidget(scroll, 1);
    auto* status = new QHBoxLayout;
    for (const char* text : {"Cursor position:", "X:", "0", "Y:", "0", "Zoom 1x"})
        status->addWidget(new QLabel(QString::fromLatin1(text)));
    status->addWidget(new QCheckBox(QStringLiteral("Grid")));
    status->addWidget(new QSpinBox);
    left->addLayout(status);
    row->addLayout(left, 1);

    auto* panel = new QGridLayout;
    int line = 0;
    for (const char* text : {"X", "Y", "Width", "Height"}) {
        panel->addWidget(new QLabel(QString::fromLatin1(text)), line, 0);
        auto* spin = new QSpinBox;
        spin->setRange(0, 320);
        panel->addWidget(spin, line++, 1);
    }
    panel->addWidget(RadioGroup(QStringLiteral("Border"), {"None", "Squared", "Rounded"}), line++,
                     0, 1, 2);
    panel->addWidget(RadioGroup(QStringLiteral("Label"), {"None", "Left", "Top"}), line++, 0, 1, 2);
    panel->addWidget(RadioGroup(QStringLiteral("Size"), {"Normal", "Wide", "48 px", "72 px"}),
                     line++, 0, 1, 2);
    panel->addWidget(new QCheckBox(QStringLiteral("Reverse")), line++, 0, 1, 2);
    for (const char* text : {"Open", "Save", "Clear"})
        panel->addWidget(new QPushButton(QString::fromLatin1(text)), line++, 0, 1, 2);
    row->addLayout(panel);
    return tab;
}

QWidget* UploaderTab() {
    auto* tab = new QWidget;
    auto* column = new QVBoxLayout(tab);
    auto* buttons = new QHBoxLayout;
    for (const char* text : {"Set COM", "Set page", "Page set", "Start"})
        buttons->addWidget(new QPushButton(QString::fromLatin1(text)));
    column->addLayout(buttons);
    auto* log = new QPlainTextEdit;
    log->setReadOnly(true);
    column->addWidget(log, 1);
    column->addWidget(new QLabel);
    column->addWidget(new QProgressBar);
    return tab;
}

QWidget* PaletteColumn() {
    auto* palette = new QWidget;
    palette->setFixedWidth(260);
    auto* column = new QVBoxLayout(palette);
    column->addWidget(new QLineEdit);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    auto* groups = new QWidget;
    auto* stack = new QVBoxLayout(groups);
    for (int g = 1; g <= 12; ++g)
        stack->addWidget(new QPushButton(QStringLiteral("Group %1").arg(g)));
    stack->addStretch(1);
    scroll->setWidget(groups);
    column->addWidget(scroll, 1);
    return palette;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(898, 473);
    auto* row = new QHBoxLayout(&window);
    row->addWidget(Picture({190, 470}, QColor(90, 150, 220), QColor(40, 90, 60)));
    auto* middle = new QVBoxLayout;
    middle->addWidget(Picture({200, 43}, Qt::white, QColor(57, 135, 165)));
    auto* tabs = new QTabWidget;
    tabs->addTab(DesignerTab(), QStringLiteral("Page designer"));
    tabs->addTab(UploaderTab(), QStringLiteral("Page uploader"));
    middle->addWidget(tabs, 1);
    row->addLayout(middle, 1);
    row->addWidget(PaletteColumn());
    window.show();
    zel::ArmFirstFrameProbe(window);
    return QApplication::exec();
}
