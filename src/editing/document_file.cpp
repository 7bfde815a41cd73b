#include "editing/document_file.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace zel {

namespace {

const QString kProgramName = QStringLiteral("Brevona ZelPages");

} // namespace

QString DocumentFile::Name() const {
    return QFileInfo(path).fileName();
}

DocumentForm FormOfFile(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("zelset"))
        return DocumentForm::PageSet;
    if (suffix == QLatin1String("json"))
        return DocumentForm::PageJson;
    return DocumentForm::PageBlock;
}

bool IsDocumentFileName(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("dat") || suffix == QLatin1String("zelset");
}

QString WindowTitleOf(const DocumentFile& file, const QString& part) {
    if (!file.IsNamed())
        return kProgramName;
    // Qt puts its mark where "[*]" stands; a "[*]" of the file's own name is shown as it is.
    QString name = file.Name().replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    name += QStringLiteral("[*]");
    if (!part.isEmpty())
        name += QStringLiteral(" (") + part + QLatin1Char(')');
    return name + QStringLiteral(" \u2014 ") + kProgramName;
}

QString ProposedFileName(DocumentForm form, const QDateTime& now) {
    const QString prefix =
        form == DocumentForm::PageSet ? QStringLiteral("SET-") : QStringLiteral("PG-");
    // A fixed pattern, not the locale's.
    return prefix + now.toString(QStringLiteral("yyyyMMdd-HHmm"));
}

QString UnsavedQuestionAbout(DocumentForm form, const QString& pageQuestion) {
    if (form != DocumentForm::PageSet)
        return pageQuestion;
    QString question = pageQuestion;
    // The page's question begins with this sentence in every language the window speaks.
    return question.replace(
        QCoreApplication::translate("zel::DocumentFile", "The page was not saved."),
        QCoreApplication::translate("zel::DocumentFile", "The page set was not saved."));
}

} // namespace zel
