// Writing the shared MIME package and the type icons, and updating the user's MIME database.
#include "MimePackage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QXmlStreamWriter>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

const QString kUpdateProgram = u"update-mime-database"_s;
const QString kIconFolder = u"icons/hicolor/48x48/mimetypes"_s;

enum class WriteResult { Unchanged, Written, Failed };

// Replaces the file with `content` unless it already holds exactly that.
WriteResult WriteIfChanged(const QString& path, const QByteArray& content) {
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == content)
        return WriteResult::Unchanged;
    existing.close();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return WriteResult::Failed;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        return WriteResult::Failed;
    return WriteResult::Written;
}

// Installs the icon of every type whose picture exists. False when one could not be written.
bool InstallIcons(const QString& dataDir, const QList<MimeTypeInfo>& types) {
    bool installed = true;
    for (const MimeTypeInfo& type : types) {
        QFile source(type.iconSource);
        if (type.iconSource.isEmpty() || !source.open(QIODevice::ReadOnly))
            continue;
        const QString target =
            dataDir + u'/' + kIconFolder + u'/' + MimeIconName(type.name) + u".png"_s;
        installed &= WriteIfChanged(target, source.readAll()) != WriteResult::Failed;
    }
    return installed;
}

// Rebuilds the MIME database in `mimeDir`. True when the program is missing (nothing to do)
// or it succeeded.
bool UpdateMimeDatabase(const QString& mimeDir) {
    const QString program = QStandardPaths::findExecutable(kUpdateProgram);
    if (program.isEmpty())
        return true;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, {mimeDir});
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

} // namespace

QString MimeIconName(const QString& mimeName) {
    QString icon = mimeName;
    return icon.replace(u'/', u'-');
}

QByteArray MimePackageXml(const QList<MimeTypeInfo>& types) {
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(u"mime-info"_s);
    writer.writeDefaultNamespace(u"http://www.freedesktop.org/standards/shared-mime-info"_s);
    for (const MimeTypeInfo& type : types) {
        writer.writeStartElement(u"mime-type"_s);
        writer.writeAttribute(u"type"_s, type.name);
        writer.writeTextElement(u"comment"_s, type.comment);
        writer.writeEmptyElement(u"icon"_s);
        writer.writeAttribute(u"name"_s, MimeIconName(type.name));
        writer.writeEmptyElement(u"glob"_s);
        writer.writeAttribute(u"pattern"_s, type.glob);
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return xml;
}

bool InstallMimePackage(const QString& packageName, const QList<MimeTypeInfo>& types) {
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataDir.isEmpty())
        return false;
    const QString mimeDir = dataDir + u"/mime"_s;
    const WriteResult package =
        WriteIfChanged(mimeDir + u"/packages/"_s + packageName + u".xml"_s, MimePackageXml(types));
    const bool iconsInstalled = InstallIcons(dataDir, types);
    if (package == WriteResult::Failed)
        return false;
    // The database is built from the packages, so it only needs rebuilding when ours changed
    // or the database does not know our types yet (it keeps one file per type).
    const bool known = std::all_of(types.begin(), types.end(), [&](const MimeTypeInfo& type) {
        return QFileInfo::exists(mimeDir + u'/' + type.name + u".xml"_s);
    });
    const bool updated =
        (package == WriteResult::Unchanged && known) || UpdateMimeDatabase(mimeDir);
    return iconsInstalled && updated;
}

} // namespace brixo
