// File types made known to the desktop as a freedesktop shared MIME package.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace brixo {

struct MimeTypeInfo {
    QString name;       // "application/x-brixo4-scenario"
    QString comment;    // the description the file manager shows
    QString glob;       // "*.q7s"
    QString iconSource; // picture installed as the type's icon when it exists (file or resource)
};

// The icon name of a MIME type: "application/x-brixo4-scenario" -> "application-x-brixo4-scenario".
QString MimeIconName(const QString& mimeName);

// The package file's content, the same bytes for the same types.
QByteArray MimePackageXml(const QList<MimeTypeInfo>& types);

// Writes <data dir>/mime/packages/<packageName>.xml and the icons under
// <data dir>/icons/hicolor/48x48/mimetypes/, where <data dir> is the user's writable data
// directory ($XDG_DATA_HOME). Files are only written when their content changed, each one whole
// or not at all. Then runs update-mime-database on <data dir>/mime, when that program exists
// and the package changed or the database does not know the types yet. True when everything is in
// place and the update, if run, succeeded.
bool InstallMimePackage(const QString& packageName, const QList<MimeTypeInfo>& types);

} // namespace brixo
