// Qt's own texts in the interface's language: the buttons and labels of its standard dialogs
// (file dialogs, button boxes) come from the translations that Debian installs beside Qt.
#pragma once

#include <QString>
#include <QTranslator>

namespace brixo {

class ToolkitTranslation {
public:
    ToolkitTranslation() = default;
    ToolkitTranslation(const ToolkitTranslation&) = delete;
    ToolkitTranslation& operator=(const ToolkitTranslation&) = delete;
    ~ToolkitTranslation();

    // Installs Qt's translation "qtbase_<code>" for the two-letter `languageCode` ("DE") from
    // Qt's translations folder, replacing the one installed before. False when there is none for
    // that language: Qt then speaks its built-in English.
    bool Apply(const QString& languageCode);
    // Removes the installed translation.
    void Remove();
    bool IsInstalled() const { return installed_; }

private:
    QTranslator translator_;
    bool installed_ = false;
};

} // namespace brixo
