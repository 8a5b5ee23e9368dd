// What the tests of the settings sheet share: a sheet over a settings file of its own with
// scripted answers, and ways to reach its pages and controls.
#pragma once

#include "ConfigKeys.h"
#include "OptionsSheet.h"
#include "QtConfigStore.h"
#include "QtTestApplication.h"
#include "ScriptedUserQuestions.h"
#include "Skin.h"
#include "TabPage.h"
#include "TempDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <functional>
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

    SheetContext Context() {
        return {{*config, questions, skin, userMode}, soundStates, languages};
    }

    // A new sheet, shown, on the page of dialog `dialogId` (the first page when 0).
    OptionsSheet& Open(int dialogId = 0) {
        sheet = std::make_unique<OptionsSheet>(Context(), nullptr);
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

// Lets the event loop run until `done` holds; false when it still does not after `limitMs`
// (a bound against hanging, not a measure of speed).
inline bool RunUntil(const std::function<bool()>& done, int limitMs = 20000) {
    const QDeadlineTimer limit(limitMs);
    while (!done()) {
        if (limit.hasExpired())
            return false;
        QTest::qWait(10);
    }
    return true;
}

// The numbered controls inside `page` that Tab stops at, in the order it visits them.
inline QStringList TabChain(QWidget* page) {
    QStringList names;
    for (QWidget* widget = page->nextInFocusChain(); widget != page;
         widget = widget->nextInFocusChain()) {
        bool numbered = false;
        widget->objectName().toInt(&numbered);
        if (numbered && page->isAncestorOf(widget) && widget->focusPolicy() & Qt::TabFocus)
            names.append(widget->objectName());
    }
    return names;
}

} // namespace brixo::test
