// What the tests of the settings sheet share: a sheet over a settings file of its own with
// scripted answers, and ways to reach its pages and controls.
#pragma once

#include "ConfigKeys.h"
#include "GuiTesting.h"
#include "OptionsSheet.h"
#include "QtConfigStore.h"
#include "QtTestApplication.h"
#include "ScriptedUserQuestions.h"
#include "Skin.h"
#include "TabPage.h"
#include "TempDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <memory>

namespace brixo::test {

class SheetHarness {
public:
    SheetHarness() : config(std::make_unique<QtConfigStore>(SettingsFile())) {}

    QString SettingsFile() const { return QString::fromStdString(dir.path("settings.ini")); }
    // The settings file as another reader (the engine) sees it; invalid when missing.
    QVariant Stored(const QString& key) const {
        return QSettings(SettingsFile(), QSettings::IniFormat).value(key);
    }
    QStringList StoredKeys() const {
        return QSettings(SettingsFile(), QSettings::IniFormat).allKeys();
    }

    SheetServices Services() {
        return {{*config, questions, skin, userMode}, soundStates, languages};
    }

    // A new sheet, shown, on the page of dialog `dialogId` (the first page when 0).
    OptionsSheet& Open(int dialogId = 0) {
        sheet = std::make_unique<OptionsSheet>(Services(), nullptr);
        sheet->show();
        if (dialogId != 0)
            sheet->Tabs()->setCurrentWidget(sheet->Page(dialogId));
        QApplication::processEvents();
        return *sheet;
    }
    template <typename Control = QWidget> Control* Find(int id) const {
        return sheet->findChild<Control*>(QString::number(id));
    }
    // Clicks near the left end, where check boxes and radio buttons have their box and text.
    void Click(int id) const {
        QAbstractButton* button = Find<QAbstractButton>(id);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    void Ok() const { Click(1); }
    void Cancel() const { Click(2); }

    TempDir dir;
    std::unique_ptr<QtConfigStore> config;
    ScriptedUserQuestions questions;
    Skin skin;
    RememberedSoundStates soundStates;
    int userMode = 0;
    std::vector<Language> languages{{QStringLiteral("DE"), QStringLiteral("Deutsch")}};
    std::unique_ptr<OptionsSheet> sheet;
};

} // namespace brixo::test
