// The settings store over QSettings in INI format.
#include "QtConfigStore.h"

#include "ConfigKeys.h"

#include <QSettings>

namespace brixo {
namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString SettingsKey(std::string_view section, std::string_view name) {
    return FromUtf8(section) + u'/' + FromUtf8(name);
}

} // namespace

QtConfigStore::QtConfigStore()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            QString::fromLatin1(config::kOrganisationName),
                                            QString::fromLatin1(config::kApplicationName))) {
    // Only the user's own file counts, not the organisation-wide or system-wide ones.
    settings_->setFallbacksEnabled(false);
}

QtConfigStore::QtConfigStore(const QString& filePath)
    : settings_(std::make_unique<QSettings>(filePath, QSettings::IniFormat)) {}

QtConfigStore::~QtConfigStore() = default;

QString QtConfigStore::FilePath() const {
    return settings_->fileName();
}

std::optional<std::string> QtConfigStore::FindText(std::string_view section,
                                                   std::string_view name) const {
    const QVariant value = settings_->value(SettingsKey(section, name));
    // Lists and other typed values of a hand-edited file are no texts.
    if (value.metaType().id() != QMetaType::QString)
        return std::nullopt;
    return value.toString().toStdString();
}

bool QtConfigStore::WriteInt(std::string_view section, std::string_view name, int32_t value) {
    return Store(section, {{FromUtf8(name), QString::number(value)}});
}

bool QtConfigStore::WriteText(std::string_view section, std::string_view name,
                              std::string_view value) {
    return Store(section, {{FromUtf8(name), FromUtf8(value)}});
}

bool QtConfigStore::WriteTexts(std::string_view section, const TextValues& values) {
    QList<QPair<QString, QString>> texts;
    for (const auto& [name, value] : values)
        texts.append({FromUtf8(name), FromUtf8(value)});
    return Store(section, texts);
}

bool QtConfigStore::Store(std::string_view section, const QList<QPair<QString, QString>>& values) {
    // A file that cannot be written is not touched at all, so that reads keep showing what
    // the file holds.
    if (!settings_->isWritable())
        return false;
    const QString group = FromUtf8(section) + u'/';
    for (const auto& [name, text] : values)
        settings_->setValue(group + name, text);
    settings_->sync();
    if (settings_->status() == QSettings::NoError)
        return true;
    // QSettings keeps an error status for good; a fresh object reports the next write anew.
    const QString path = FilePath();
    settings_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
    return false;
}

} // namespace brixo
