#pragma once

// The pictures of the graphic fields as the instrument shows them, one function per picture,
// each at exactly the size the field catalogue gives.

#include <QImage>
#include <QList>
#include <QString>

namespace zel::art {

struct NamedPicture {
    QString name; // palette name, "gra000" .. "gra600"
    QImage picture;
};

// All 21 graphic field pictures in catalogue order.
QList<NamedPicture> DrawGraphicFieldPictures();

// Single pictures the glyph sheet reuses.
QImage DrawWideCompass();
QImage DrawNarrowCompass();
QImage DrawBattery(bool vertical, int level); // level 0..4 bars
QImage DrawGpsBars(bool vertical, int level); // level 0..5 bars
QImage DrawRecorder(bool vertical, bool recording);
QImage DrawVolume(int level); // level 0..3 sound waves
QImage DrawBluetooth(bool connected);
QImage DrawFollowMeArrow(int degrees); // 0 points up, clockwise

} // namespace zel::art
