// The settings store over the user's settings file (an INI file kept by QSettings).
#pragma once

#include "ConfigStore.h"

#include <QList>
#include <QPair>
#include <QString>
#include <memory>

class QSettings;

namespace brixo {

// Section = group, name = key. Integers are kept as decimal text, so a value that is no 32-bit
// decimal number reads as missing. Every write is flushed to the file at once and reports
// whether it got there.
class QtConfigStore : public ConfigStore {
public:
    // The user's file of the organisation and program: <config dir>/Tarnhill Works/Brixo 4.ini
    // ($XDG_CONFIG_HOME moves it).
    QtConfigStore();
    // A settings file of its own, for tests and tools.
    explicit QtConfigStore(const QString& filePath);
    ~QtConfigStore() override;
    QtConfigStore(const QtConfigStore&) = delete;
    QtConfigStore& operator=(const QtConfigStore&) = delete;

    QString FilePath() const;
    std::string Location() const override { return FilePath().toStdString(); }

    std::optional<std::string> FindText(std::string_view section,
                                        std::string_view name) const override;
    bool WriteInt(std::string_view section, std::string_view name, int32_t value) override;
    bool WriteText(std::string_view section, std::string_view name,
                   std::string_view value) override;
    bool WriteTexts(std::string_view section, const TextValues& values) override;

private:
    // Sets the values and writes the file once.
    bool Store(std::string_view section, const QList<QPair<QString, QString>>& values);

    std::unique_ptr<QSettings> settings_;
};

} // namespace brixo
