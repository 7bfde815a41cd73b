#pragma once

// The id of a palette item, as the palette, a drag onto the canvas, the page JSON and the
// palette pictures name it: "img" + a data kind's two digits ("img26"), "gra" + a graphic kind's
// two digits + its variant ("gra031"), "txt" + text size + text colour + "0" ("txt130"). Only
// this type reads or writes that form.

#include <QByteArray>
#include <QByteArrayView>

namespace zel {

class PaletteId {
public:
    enum class Sort { None, DataField, GraphicField, FreeText };

    // No item.
    PaletteId() = default;

    // The item `text` names; an id of no sort for a text of another form. The numbers are not
    // looked up: an unknown kind reaches the catalogue lookup and is refused with its message.
    static PaletteId Parse(QByteArrayView text);
    // The id of a data field kind (0..99), a graphic field kind (0..99) and variant (0..9), a
    // free text sample (size and colour 0..9); an id of no sort for numbers outside those ranges.
    static PaletteId DataField(int kind);
    static PaletteId GraphicField(int kind, int variant);
    static PaletteId FreeText(int textSize, int textColour);

    Sort ItemSort() const { return mSort; }
    bool IsFreeText() const { return mSort == Sort::FreeText; }
    // The field kind (data and graphic fields) and the variant (graphic fields).
    int Kind() const { return mFirst; }
    int Variant() const { return mSecond; }
    // Free text samples: the text size and colour digits.
    int TextSize() const { return mFirst; }
    int TextColour() const { return mSecond; }
    // The id as text ("gra031"); "" for an id of no sort.
    const QByteArray& Text() const { return mText; }

    bool operator==(const PaletteId& other) const { return mText == other.mText; }

private:
    PaletteId(Sort sort, int first, int second, QByteArray text);

    Sort mSort = Sort::None;
    int mFirst = 0;
    int mSecond = 0;
    QByteArray mText;
};

} // namespace zel
