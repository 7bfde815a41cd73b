// Draws the program's artwork and writes it into the assets folder: the glyph sheet, the 21
// graphic field pictures, the window's artwork and the application icon at the icon theme's
// sizes (icons/). Run by hand after changing a drawing:
//
//     zel_draw_assets [assets folder]
//
// The folder defaults to the source tree's assets/. The scalable icon zelpages.svg is written
// by hand and left alone.

#include "glyph_sheet_art.h"
#include "graphic_field_art.h"
#include "pixel_art.h"
#include "window_art.h"

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

namespace {

bool Write(const QDir& folder, const QString& name, const QImage& picture) {
    const QString path = folder.filePath(name);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "PNG") || !file.commit()) {
        std::fprintf(stderr, "Cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s  %dx%d\n", qPrintable(path), picture.width(), picture.height());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1])
                               : QStringLiteral(ZEL_ASSETS_SOURCE_DIR));
    if (!folder.exists()) {
        std::fprintf(stderr, "No such folder: %s\n", qPrintable(folder.path()));
        return 1;
    }
    bool ok = Write(folder, QStringLiteral("glyph_sheet.png"), zel::art::DrawGlyphSheet());
    for (const auto& [name, picture] : zel::art::DrawGraphicFieldPictures())
        ok = Write(folder, name + QStringLiteral(".png"), zel::art::ToGreyscale(picture)) && ok;
    ok = Write(folder, QStringLiteral("left_strip.png"), zel::art::DrawLeftStrip()) && ok;
    ok = Write(folder, QStringLiteral("logo.png"), zel::art::DrawLogo()) && ok;
    ok = Write(folder, QStringLiteral("zelpages.png"), zel::art::DrawAppIcon()) && ok;
    // The icon theme's smaller sizes, drawn at each size rather than scaled down from 256
    // (zelpages.png serves as the 256 one).
    folder.mkpath(QStringLiteral("icons"));
    for (const int size : {16, 22, 24, 32, 48, 64, 128}) {
        ok = Write(folder, QStringLiteral("icons/zelpages-%1.png").arg(size),
                   zel::art::DrawAppIcon(size)) &&
             ok;
    }
    return ok ? 0 : 1;
}
