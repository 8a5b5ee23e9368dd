// Where the program finds itself and the system's folders.
#include "AppEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace brixo {

QString WithSlash(const QString& path) {
    return path.isEmpty() || path.endsWith(u'/') ? path : path + u'/';
}

AppEnvironment AppEnvironment::FromSystem() {
    AppEnvironment environment;
    environment.gamePath = WithSlash(QCoreApplication::applicationDirPath());
    environment.startPath = WithSlash(QDir::currentPath());
    // The shared temporary folder is open to every account: the user gets a folder of his own
    // in it, named after the account's number.
    environment.systemTempPath =
        WithSlash(QDir::tempPath()) + u"brixo4-%1/"_s.arg(static_cast<qulonglong>(::getuid()));
    // The per-user cache folder stands in for the system folder of other platforms.
    QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty())
        cache = QDir::homePath() + u"/.cache"_s;
    environment.fallbackTempPath = WithSlash(cache) + u"Brixo 4/"_s;
    return environment;
}

} // namespace brixo
