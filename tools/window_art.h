#pragma once

// The artwork of the designer's window: the left strip, the maker's logo and the application
// icon. Unlike the display pictures these are smooth, full-colour drawings.

#include <QImage>

namespace zel::art {

QImage DrawLeftStrip(); // 190 x 470
QImage DrawLogo();      // 200 x 43, transparent background
QImage DrawAppIcon();   // 256 x 256, transparent outside its rounded square

} // namespace zel::art
