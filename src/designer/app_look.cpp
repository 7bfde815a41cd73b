#include "designer/app_look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace zel {

namespace {

QString WindowFontFamily() {
    const QStringList families = QFontDatabase::families();
    if (families.contains(QStringLiteral("Arial")))
        return QStringLiteral("Arial");
    return QStringLiteral("Liberation Sans");
}

} // namespace

void ApplyLightLook() {
    if (QApplication::style()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0)
        if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
            QApplication::setStyle(fusion);
    // Fusion's own palette is light; a dark desktop theme must not leak into the window.
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setFont(DefaultWindowFont());
}

QFont DefaultWindowFont() {
    QFont font(WindowFontFamily());
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

} // namespace zel
