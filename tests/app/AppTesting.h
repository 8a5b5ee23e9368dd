// What the tests of the application need: a QApplication, an application object that lives in
// temporary folders with its own settings file, scripted answers, and help with modal dialogs.
#pragma once

#include "AppEnvironment.h"
#include "Clock.h"
#include "FrontendApp.h"
#include "GuiTesting.h"
#include "PathUtil.h"
#include "Q7Group.h"
#include "QtConfigStore.h"
#include "QtTestApplication.h"
#include "ScriptedUserQuestions.h"
#include "Skin.h"
#include "TempDir.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <functional>
#include <memory>

namespace brixo::test {

// An application object whose game, temporary, lock and start folders and settings file are
// all in one temporary folder. Settings may be written before Make().
class AppHarness {
public:
    AppHarness() {
        for (const char* folder : {"game", "temp", "lock", "start"})
            QDir().mkpath(Path(folder));
        environment.gamePath = Path("game/");
        environment.startPath = Path("start/");
        environment.systemTempPath = Path("temp/");
        environment.fallbackTempPath = Path("cache/Brixo 4/");
        environment.lockFolder = Path("lock/");
        environment.screenDepth = 32;
        config = std::make_unique<QtConfigStore>(SettingsFile());
        // The desktop integration writes below the data home; keep it in the test's folder.
        qputenv("XDG_DATA_HOME", Path("data").toUtf8());
    }
    ~AppHarness() { ShutDown(); }

    QString Path(const char* relative) const {
        return QString::fromStdString(dir.root()) + QString::fromUtf8(relative);
    }
    QString SettingsFile() const { return Path("settings.ini"); }
    // The settings file as another reader sees it.
    QVariant Stored(const QString& key) const {
        return QSettings(SettingsFile(), QSettings::IniFormat).value(key);
    }

    // From now on the settings file cannot be written: a folder stands at its path, which
    // stops every user, root too.
    void BlockSettingsFile() {
        QFile::remove(SettingsFile());
        QDir().mkpath(SettingsFile());
    }
    // The messages shown so far.
    QStringList Messages() const {
        QStringList texts;
        for (const ScriptedUserQuestions::Asked& asked : questions.AskedQuestions())
            if (asked.kind == QLatin1String("message"))
                texts.append(asked.text);
        return texts;
    }

    // No welcome dialog, no splash screen.
    void SkipWelcome() {
        config->WriteInt("ShowDlgs", "IntroDlg", 0);
        config->WriteInt("ShowDlgs", "SplashDlg", 0);
    }

    // A round group `fileName` in the game folder (the round folder of the default settings).
    bool AddRound(const char* fileName, const std::string& title, int roundOptions = 1) {
        const std::string text = "[Head]\r\nTitle=" + title +
                                 "\r\nRoundOptions=" + std::to_string(roundOptions) + "\r\n";
        Q7Group round;
        return round.Create((Path("game/") + QString::fromUtf8(fileName)).toStdString()) &&
               round.AddFromMemory("Scenario.txt", toBytes(text), false) && round.Close();
    }

#ifdef GAME_DIR
    // The demo game's rounds, players, definitions, materials and engine in the game folder.
    bool CopyDemoGame() {
        const QDir game(QStringLiteral(GAME_DIR));
        const QStringList names = game.entryList(
            {QStringLiteral("*.q7s"), QStringLiteral("*.q7f"), QStringLiteral("*.q7p"),
             QStringLiteral("Objects.q7g"), QStringLiteral("Graphics.q7g"),
             QStringLiteral("Material.q7g"), QStringLiteral("Names.txt"),
             QStringLiteral("Brixo.q7x")},
            QDir::AllEntries);
        for (const QString& name : names)
            if (!CopyItem(game.filePath(name).toStdString(),
                          (environment.gamePath + name).toStdString()))
                return false;
        return !names.isEmpty();
    }
#endif

    FrontendApp& Make() {
        app = std::make_unique<FrontendApp>(environment, *config, questions, clock, skin);
        return *app;
    }
    void ShutDown() {
        if (app) {
            app->ShutDown();
            app.reset();
        }
    }

    TempDir dir;
    AppEnvironment environment;
    std::unique_ptr<QtConfigStore> config;
    ScriptedUserQuestions questions;
    FixedClock clock{QDate(2026, 12, 12)};
    Skin skin;
    std::unique_ptr<FrontendApp> app;
};

} // namespace brixo::test
