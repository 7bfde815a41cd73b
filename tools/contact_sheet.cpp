// Writes one PNG that shows what the renderer draws, for a look at every picture at once:
// every data kind at its default look, every option combination (size, reverse, border, label,
// unselected and selected) of two kinds, every graphic field picture, the placeholders and the
// free text samples.
//
//     zel_contact_sheet [output.png] [kind kind]
//
// The output defaults to contact_sheet.png in the current folder, the two kinds to 26 and 36.

#include "model/catalogue.h"
#include "model/element.h"
#include "render/element_picture.h"
#include "render/field_renderer.h"
#include "render/render_font.h"

#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPainter>
#include <cstdio>

namespace {

constexpr int kSheetWidth = 1500;
constexpr int kGap = 6;
constexpr int kCaptionHeight = 12;
const QColor kBackdrop(0x5B, 0x6E, 0x80);
const QColor kCaptionInk(0xF0, 0xF0, 0xF0);

// One picture and the text drawn beneath it.
struct Tile {
    QImage picture;
    QString caption;
};

// Lays tiles out in rows that wrap at the sheet's width; returns the height used.
class Sheet {
public:
    void Heading(const QString& text) {
        NewRow();
        mItems.append({{}, text, QPoint(kGap, mY), true});
        // The heading's height goes straight into mY while mRowHeight stays 0, so the next NewRow
        // adds nothing and the first tile starts 20 pixels below the heading.
        mY += 20;
    }
    // Places a tile at the current position and moves on to the right. Its slot is as wide as the
    // picture or the caption, whichever is wider, so long captions do not run into the neighbour.
    void Add(const Tile& tile) {
        const int width =
            qMax(tile.picture.width(), zel::TextCell(kCaptionHeight).Width(tile.caption));
        // A tile 200 wide still fits at mX 1294, since 1294 + 200 + 6 is exactly 1500; at 1295 it
        // wraps. A tile wider than the sheet is placed at the left edge all the same and is cut
        // off on the right.
        if (mX + width + kGap > kSheetWidth)
            NewRow();
        mItems.append({tile.picture, tile.caption, QPoint(mX, mY), false});
        mX += width + kGap * 2;
        // The tallest tile sets the row: a picture 40 high needs 54 with its caption, and the next
        // row begins 60 lower.
        mRowHeight = qMax(mRowHeight, tile.picture.height() + kCaptionHeight + 2);
    }
    // Repeated calls are harmless: without a tile in the row mY stays where it is, so no blank
    // rows arise.
    void NewRow() {
        if (mRowHeight > 0)
            mY += mRowHeight + kGap;
        mX = kGap;
        mRowHeight = 0;
    }
    QImage Render() {
        // Closes the last row, so that mY counts its height before the image is sized from it.
        // Without this the bottom row would be cut off.
        NewRow();
        QImage sheet(kSheetWidth, mY + kGap, QImage::Format_RGB32);
        sheet.fill(kBackdrop);
        QPainter painter(&sheet);
        const zel::TextCell caption(kCaptionHeight);
        const zel::TextCell heading(17);
        for (const Item& item : mItems) {
            if (item.heading) {
                heading.DrawGlyphs(painter, item.at, item.caption, Qt::white);
                continue;
            }
            painter.drawImage(item.at, item.picture);
            caption.DrawGlyphs(painter, item.at + QPoint(0, item.picture.height() + 1),
                               item.caption, kCaptionInk);
        }
        return sheet;
    }

private:
    // Positions are settled when an item is added, but painting waits for Render, because the
    // sheet's height is known only after the last tile.
    struct Item {
        QImage picture;
        QString caption;
        QPoint at;
        bool heading;
    };
    QList<Item> mItems;
    int mX = kGap;
    int mY = kGap;
    // Height of the tallest tile in the open row; 0 means the row holds no tile yet.
    int mRowHeight = 0;
};

QImage DataField(int kind, int size, int digits, int reverse, int border, int label,
                 bool selected) {
    QImage picture;
    zel::RenderDataField(picture, kind, size, digits, reverse, border, label);
    // The selection frame goes on top of the finished picture, so it has to follow
    // RenderDataField.
    if (selected)
        zel::DrawFrame(picture, border, reverse, true);
    return picture;
}

// Adds 108 tiles: three sizes, two reverse states, three borders, three labels, each unselected
// and selected. A caption of 3012* reads size 3, not reversed, border 1, label 2, selected.
void OptionGrid(Sheet& sheet, int kind) {
    const auto index = zel::FindDataDefinition(kind);
    // An unknown kind is reported and skipped before its heading is added; main carries on and
    // still writes the sheet.
    if (!index) {
        std::fprintf(stderr, "No data kind %d\n", kind);
        return;
    }
    const zel::DataFieldDefinition& d = zel::kDataFields[*index];
    sheet.Heading(
        QStringLiteral("Kind %1, every option (size reverse border label; * selected)").arg(kind));
    // A kind whose own size code is 3 or 4 shows that size twice.
    for (const int size : {int(d.sizeCode), 3, 4}) {
        for (const int reverse : {0, 1}) {
            for (const int border : {0, 1, 2})
                for (const int label : {0, 1, 2})
                    for (const bool selected : {false, true})
                        sheet.Add(
                            {DataField(kind, size, d.digitCount, reverse, border, label, selected),
                             QStringLiteral("%1%2%3%4%5")
                                 .arg(size)
                                 .arg(reverse)
                                 .arg(border)
                                 .arg(label)
                                 .arg(selected ? QStringLiteral("*") : QString())});
            // Each pairing of size and reverse starts on a fresh row with its 18 tiles.
            sheet.NewRow();
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    // Qt needs the application object before fonts can be used to draw text.
    QGuiApplication app(argc, argv);
    const QString output =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("contact_sheet.png");
    // Kinds count only as a pair: with a single one given, both defaults stay. atoi turns text
    // that is no number into 0.
    const int firstKind = argc > 3 ? std::atoi(argv[2]) : 26;
    const int secondKind = argc > 3 ? std::atoi(argv[3]) : 36;

    Sheet sheet;
    sheet.Heading(QStringLiteral("Data fields at their default look"));
    for (const zel::PaletteItem& item : zel::kPaletteItems)
        if (item.itemClass == zel::PaletteClass::DataField)
            sheet.Add({zel::PalettePicture(QString::fromLatin1(item.name)),
                       QString::fromLatin1(item.name)});
    OptionGrid(sheet, firstKind);
    OptionGrid(sheet, secondKind);

    sheet.Heading(QStringLiteral("Graphic fields, placeholders and free text"));
    for (const zel::PaletteItem& item : zel::kPaletteItems)
        if (item.itemClass == zel::PaletteClass::GraphicField)
            sheet.Add({zel::PalettePicture(QString::fromLatin1(item.name)),
                       QString::fromLatin1(item.name)});
    sheet.NewRow();
    // One image serves both placeholders. QImage shares pixels until a copy is written to, so the
    // tile already added keeps its picture when the second is drawn.
    QImage placeholder;
    zel::RenderPlaceholder(placeholder, 168, 168, QStringLiteral("Map"));
    sheet.Add({placeholder, QStringLiteral("Map 168")});
    zel::RenderPlaceholder(placeholder, 84, 84, QStringLiteral("ThAs"));
    sheet.Add({placeholder, QStringLiteral("ThAs 84")});
    for (const zel::PaletteItem& item : zel::kPaletteItems)
        if (item.itemClass == zel::PaletteClass::FreeText)
            sheet.Add({zel::PalettePicture(QString::fromLatin1(item.name)),
                       QString::fromLatin1(item.name)});
    QImage label = zel::RenderFreeText("Thermal 1", 1, 3);
    zel::DrawOutlineMark(label, true);
    sheet.Add({label, QStringLiteral("label, selected")});

    const QImage picture = sheet.Render();
    // The format is always PNG, whatever ending the output name has. A failed save gives exit code
    // 1.
    if (!picture.save(output, "PNG")) {
        std::fprintf(stderr, "Cannot write %s\n", qPrintable(output));
        return 1;
    }
    std::printf("%s  %dx%d\n", qPrintable(output), picture.width(), picture.height());
    return 0;
}
