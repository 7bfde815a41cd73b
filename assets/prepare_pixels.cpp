// Turns a picture into prepared pixels for the program's resources, so the window shows its
// artwork without decoding a PNG while it comes up:
//   zel_prepare_pixels IN.png OUT.pixels
// OUT is a 16-byte header ("ZPX1", then width, height and the QImage format as 32-bit numbers in
// this machine's byte order) followed by the rows, four bytes a pixel, as the program uses them.

#include <QFile>
#include <QImage>
#include <cstdint>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: zel_prepare_pixels IN.png OUT.pixels\n");
        return 2;
    }
    QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        std::fprintf(stderr, "zel_prepare_pixels: cannot read %s\n", argv[1]);
        return 1;
    }
    picture = picture.convertToFormat(
        picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    const std::uint32_t header[4] = {0x3158505A, std::uint32_t(picture.width()),
                                     std::uint32_t(picture.height()),
                                     std::uint32_t(picture.format())};
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "zel_prepare_pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    out.write(reinterpret_cast<const char*>(header), sizeof header);
    for (int y = 0; y < picture.height(); ++y)
        out.write(reinterpret_cast<const char*>(picture.constScanLine(y)), picture.width() * 4);
    return out.flush() ? 0 : 1;
}
