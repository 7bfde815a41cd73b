#pragma once

#include <QLocale>
#include <QStringList>

class QTranslator;

namespace zel {

// The window speaks the first of the desktop's languages (LANGUAGE, then LANG, as the locale's
// uiLanguages() lists them) that has a catalogue; English is the texts of the code, so an English
// entry met first, or a language without a catalogue, leaves the window in English.
class WindowLanguage {
public:
    // Folders searched for the window's catalogues: beside the installed program, then the
    // build tree's.
    static QStringList CatalogueFolders();

    // Installs the window's catalogue and Qt's own (the standard buttons) for `locale` into the
    // application, taking out any installed before. Returns the language chosen ("de", "fr"), or
    // an empty text when the window stays English.
    QString Install(const QLocale& locale = QLocale());
    // Takes the catalogues out again: the window speaks English.
    void Remove();

    WindowLanguage() = default;
    ~WindowLanguage();
    WindowLanguage(const WindowLanguage&) = delete;
    WindowLanguage& operator=(const WindowLanguage&) = delete;

private:
    QTranslator* mWindow = nullptr;
    QTranslator* mQt = nullptr;
};

} // namespace zel
