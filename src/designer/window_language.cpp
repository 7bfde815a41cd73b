#include "designer/window_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace zel {

QStringList WindowLanguage::CatalogueFolders() {
    return {QDir(QCoreApplication::applicationDirPath() +
                 QStringLiteral("/../" ZEL_INSTALLED_TRANSLATIONS))
                .absolutePath(),
            QStringLiteral(ZEL_BUILD_TRANSLATIONS)};
}

WindowLanguage::~WindowLanguage() {
    Remove();
}

QString WindowLanguage::Install(const QLocale& locale) {
    Remove();
    const QStringList folders = CatalogueFolders();
    for (QString language : locale.uiLanguages()) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        // The window's own texts are English: an English entry ends the search.
        if (language == QLatin1String("C") || language.startsWith(QLatin1String("en")))
            return {};
        // "de_CH" may find "zelpages_de": QTranslator drops the parts from the end.
        auto window = std::make_unique<QTranslator>();
        bool found = false;
        for (const QString& folder : folders) {
            if (window->load(QStringLiteral("zelpages_") + language, folder)) {
                found = true;
                break;
            }
        }
        if (!found)
            continue;
        mWindow = window.release();
        QCoreApplication::installTranslator(mWindow);
        // Qt's own texts (Yes, No, Cancel, the file dialogs) in the same language.
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_") + language,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            mQt = qt.release();
            QCoreApplication::installTranslator(mQt);
        }
        return mWindow->language();
    }
    return {};
}

void WindowLanguage::Remove() {
    for (QTranslator** translator : {&mWindow, &mQt}) {
        if (*translator != nullptr) {
            QCoreApplication::removeTranslator(*translator);
            delete *translator;
            *translator = nullptr;
        }
    }
}

} // namespace zel
