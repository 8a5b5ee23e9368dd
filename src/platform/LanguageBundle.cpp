// Language bundles Q7Lng<XX>.rcc: listing, the version check, and activating one for the run.
#include "LanguageBundle.h"

#include "PathUtil.h"
#include "StringTable.h"
#include "VersionInfo.h"

#include <QFile>
#include <QResource>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

const QString kActiveRoot = QStringLiteral("/lng");
const QString kScanRoot = QStringLiteral("/lngscan");
constexpr qsizetype kCodeOffset = 5; // the code follows "Q7Lng" in the file name

struct BundleInfo {
    QString name;
    bool rightVersion = false;
};

// Reads info.txt of a bundle registered under `root`: "Name=..." and "Version=4,1,0".
BundleInfo ReadInfo(const QString& root) {
    StringTable info;
    BundleInfo result;
    if (!info.AddFile(u':' + root + u"/info.txt"_s))
        return result;
    result.name = info.Text(QStringLiteral("Name"));
    const QList<QString> parts = info.Text(QStringLiteral("Version")).split(u',');
    result.rightVersion = parts.size() == 3 &&
                          parts[0].trimmed() == QString::number(kVersionMajor) &&
                          parts[1].trimmed() == QString::number(kVersionMinor) &&
                          parts[2].trimmed() == QString::number(kVersionRevision);
    return result;
}

QString FolderPath(const QString& folder) {
    return folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
}

// The folder's bundle file of `code`, found with case ignored as the listing finds them, so that
// a code written "en" loads Q7LngEN.rcc; empty when there is none.
QString BundleFile(const QString& folder, const QString& code) {
    const QString path = FolderPath(folder);
    const std::string name =
        FindNameNoCase((path.isEmpty() ? QStringLiteral(".") : path).toStdString(),
                       (u"Q7Lng"_s + code + u".rcc"_s).toStdString());
    return name.empty() ? QString() : path + QString::fromStdString(name);
}

// Whether `code` is listed already, case ignored: the built-in German, or a bundle whose name
// differs only in case ("Q7LngDE.rcc", "Q7Lngen.rcc" next to "Q7LngEN.rcc").
bool Listed(const std::vector<Language>& languages, const QString& code) {
    return std::any_of(languages.begin(), languages.end(), [&](const Language& language) {
        return language.code.compare(code, Qt::CaseInsensitive) == 0;
    });
}

} // namespace

LanguageBundle::~LanguageBundle() {
    Unload();
}

std::vector<Language> LanguageBundle::Enumerate(const QString& folder) {
    std::vector<Language> languages{{QStringLiteral("DE"), QStringLiteral("Deutsch")}};
    std::vector<std::string> names;
    const QString path = FolderPath(folder);
    if (!ListFolder((path.isEmpty() ? QStringLiteral(".") : path).toStdString(), names))
        return languages;
    for (const std::string& name : names) {
        if (!WildcardMatch(Utf8ToLatin1(name), "Q7Lng*.rcc"))
            continue;
        const QString file = path + QString::fromStdString(name);
        if (!QResource::registerResource(file, kScanRoot))
            continue;
        const BundleInfo info = ReadInfo(kScanRoot);
        QResource::unregisterResource(file, kScanRoot);
        const QString code = QString::fromStdString(name).mid(kCodeOffset, 2);
        if (!info.name.isEmpty() && info.rightVersion && !Listed(languages, code))
            languages.push_back({code, info.name});
    }
    return languages;
}

bool LanguageBundle::Load(const QString& folder, const QString& code) {
    Unload();
    // A code is two characters of a file name; anything else could lead out of the folder.
    if (code.size() != 2 || code.contains(u'/') || code.contains(u'.'))
        return false;
    const QString file = BundleFile(folder, code);
    if (file.isEmpty() || !QResource::registerResource(file, kActiveRoot))
        return false;
    if (!ReadInfo(kActiveRoot).rightVersion) {
        QResource::unregisterResource(file, kActiveRoot);
        return false;
    }
    activeFile_ = file;
    Strings().AddFile(u':' + kActiveRoot + u"/strings.txt"_s);
    return true;
}

void LanguageBundle::Unload() {
    if (!IsActive())
        return;
    QResource::unregisterResource(activeFile_, kActiveRoot);
    activeFile_.clear();
    ResetStrings();
}

QString ResourcePath(const QString& relative) {
    const QString bundled = u':' + kActiveRoot + u'/' + relative;
    if (QFile::exists(bundled))
        return bundled;
    return u":/"_s + relative;
}

} // namespace brixo
