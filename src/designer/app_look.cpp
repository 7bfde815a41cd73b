/*
 * Gives the application one fixed appearance, a style, a palette and a font, in place of the
 * desktop theme's choices. ApplyLightLook installs all three, taking the colours from
 * ProgramPalette and the font from DefaultWindowFont; those two only build values and change
 * nothing themselves. A QApplication must exist first, because the settings are application-wide
 * and the font lookup reads the font database.
 */
#include "designer/app_look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStyle>
#include <QStyleFactory>

namespace zel {

namespace {

// Families are matched by exact name. The fallback is returned unchecked, so where it is missing
// too, Qt's font matching picks a substitute.
QString WindowFontFamily() {
    const QStringList families = QFontDatabase::families();
    if (families.contains(QStringLiteral("Arial")))
        return QStringLiteral("Arial");
    return QStringLiteral("Liberation Sans");
}

// The kinds of control a desktop theme may colour on their own, over the application's palette.
constexpr const char* kThemedClasses[] = {
    "QAbstractButton",
    "QToolButton",
    "QCheckBox",
    "QRadioButton",
    "QHeaderView",
    "QAbstractItemView",
    "QMessageBoxLabel",
    "QTabBar",
    "QLabel",
    "QGroupBox",
    "QMenu",
    "QMenuBar",
    "QTextEdit",
    "QTextControl",
    "QLineEdit",
    "QComboBox",
    "QAbstractSpinBox",
    "QTipLabel",
    "QPlainTextEdit",
    "QProgressBar",
};

} // namespace

QPalette ProgramPalette() {
    const QColor window(239, 239, 239);
    const QColor text(Qt::black);
    const QColor base(Qt::white);
    const QColor disabledText(115, 115, 115);
    // The palette's group headers' blue: white on it reaches 4.9 : 1.
    const QColor highlight(50, 120, 150);
    QPalette palette;
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Only the disabled state differs: Active and Inactive come out identical, so a window
        // that loses focus keeps its colours, the selection's included.
        const bool disabled = group == QPalette::Disabled;
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, disabled ? disabledText : text);
        palette.setColor(group, QPalette::Base, disabled ? window : base);
        palette.setColor(group, QPalette::AlternateBase, QColor(247, 247, 247));
        palette.setColor(group, QPalette::Text, disabled ? disabledText : text);
        palette.setColor(group, QPalette::PlaceholderText, QColor(110, 110, 110));
        palette.setColor(group, QPalette::Button, window);
        palette.setColor(group, QPalette::ButtonText, disabled ? disabledText : text);
        palette.setColor(group, QPalette::BrightText, Qt::white);
        palette.setColor(group, QPalette::Light, Qt::white);
        palette.setColor(group, QPalette::Midlight, QColor(202, 202, 202));
        // CanvasPane fills the room around the page with this role, so a change here shows there
        // too.
        palette.setColor(group, QPalette::Mid, QColor(184, 184, 184));
        palette.setColor(group, QPalette::Dark, QColor(159, 159, 159));
        palette.setColor(group, QPalette::Shadow, QColor(118, 118, 118));
        palette.setColor(group, QPalette::Highlight, disabled ? QColor(120, 120, 120) : highlight);
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
        palette.setColor(group, QPalette::Link, QColor(0, 90, 160));
        palette.setColor(group, QPalette::LinkVisited, QColor(110, 40, 140));
        palette.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 220));
        palette.setColor(group, QPalette::ToolTipText, text);
    }
    return palette;
}

void ApplyLightLook() {
    // A repeated call finds Fusion in place and builds no second style. QApplication takes
    // ownership of the new style; if the factory returns null, the current one stays.
    if (QApplication::style()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0)
        if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
            QApplication::setStyle(fusion);
    // Every role is set, so no colour of a dark desktop palette fills a gap; the kinds of control
    // a theme colours on their own get the same palette.
    const QPalette palette = ProgramPalette();
    QApplication::setPalette(palette);
    // Qt matches these names against base classes as well, so the QAbstractButton entry also
    // reaches push buttons.
    for (const char* kind : kThemedClasses)
        QApplication::setPalette(palette, kind);
    QApplication::setFont(DefaultWindowFont());
}

// The size is in pixels, not points, so it does not follow the screen's logical DPI.
QFont DefaultWindowFont() {
    QFont font(WindowFontFamily());
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

} // namespace zel
