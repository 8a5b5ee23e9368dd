// Qt's own texts in the interface's language.
#include "ToolkitTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

using namespace Qt::StringLiterals;

namespace brixo {

ToolkitTranslation::~ToolkitTranslation() {
    Remove();
}

bool ToolkitTranslation::Apply(const QString& languageCode) {
    Remove();
    // A code is two letters of a file name; anything else could name another file.
    if (languageCode.size() != 2 || !languageCode.at(0).isLetter() ||
        !languageCode.at(1).isLetter())
        return false;
    if (!translator_.load(u"qtbase_"_s + languageCode.toLower(),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    installed_ = QCoreApplication::installTranslator(&translator_);
    return installed_;
}

void ToolkitTranslation::Remove() {
    if (!installed_)
        return;
    QCoreApplication::removeTranslator(&translator_);
    installed_ = false;
}

} // namespace brixo
