#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>
#include <array>

namespace zel {

// One display page of the instrument that a page can be written to.
struct DestinationPage {
    quint8 number;       // 1 to 12, also the start of the caption
    const char* caption; // menu caption and the text logged as the selected page
    quint8 pageId;       // the instrument's identifier, sent as the page field of a memory write
};

// In menu order; the IDs are the instrument's own and are deliberately not in caption order.
inline constexpr std::array<DestinationPage, 12> DestinationPages{{
    {1, QT_TRANSLATE_NOOP("zel::Destinations", "Page 1 Tarvex flight thermal"), 201},
    {2, QT_TRANSLATE_NOOP("zel::Destinations", "Page 2 Tarvex flight glide"), 202},
    {3, QT_TRANSLATE_NOOP("zel::Destinations", "Page 3 Tarvex start thermal"), 203},
    {4, QT_TRANSLATE_NOOP("zel::Destinations", "Page 4 Tarvex start glide"), 209},
    {5, QT_TRANSLATE_NOOP("zel::Destinations", "Page 5 Tarvex goal thermal"), 210},
    {6, QT_TRANSLATE_NOOP("zel::Destinations", "Page 6 Tarvex goal glide"), 211},
    {7, QT_TRANSLATE_NOOP("zel::Destinations", "Page 7 Ludrex cross thermal"), 204},
    {8, QT_TRANSLATE_NOOP("zel::Destinations", "Page 8 Ludrex cross glide"), 205},
    {9, QT_TRANSLATE_NOOP("zel::Destinations", "Page 9 Compass"), 206},
    {10, QT_TRANSLATE_NOOP("zel::Destinations", "Page 10 Relax"), 207},
    {11, QT_TRANSLATE_NOOP("zel::Destinations", "Page 11 Ahrs"), 208},
    {12, QT_TRANSLATE_NOOP("zel::Destinations", "Page 12 Map"), 199},
}};

inline constexpr int kDestinationPageCount = static_cast<int>(DestinationPages.size());

// True for the numbers of DestinationPages, 1 to 12.
constexpr bool IsDestinationPage(int number) {
    return number >= 1 && number <= kDestinationPageCount;
}

// The caption of destination page number (1 to 12), e.g. "Page 12 Map", in the language the
// program speaks (English where no catalogue is loaded, as in the command-line tool).
inline QString DestinationCaption(int number) {
    Q_ASSERT(IsDestinationPage(number));
    return QCoreApplication::translate("zel::Destinations", DestinationPages[number - 1].caption);
}

// Memory type and start address of a page write.
inline constexpr quint8 kPageMemoryType = 1;
inline constexpr qint32 kPageStartAddress = 0;

} // namespace zel
