#pragma once

// The artwork of the designer's window: the left strip, the maker's logo and the application
// icon. Unlike the display pictures these are smooth, full-colour drawings.

#include <QImage>

namespace zel::art {

QImage DrawLeftStrip(); // 190 x 470
QImage DrawLogo();      // 200 x 43, transparent background
// size x size, transparent outside its rounded square; the margin stays on whole pixels so
// that the small theme sizes keep sharp edges.
QImage DrawAppIcon(int size = 256);

} // namespace zel::art
