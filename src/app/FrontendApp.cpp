// The application object: start-up in its fixed order, the main window, the shutdown.
#include "FrontendApp.h"

#include "AskConfirmation.h"
#include "Clock.h"
#include "ConfigKeys.h"
#include "FileTypes.h"
#include "HelpViewer.h"
#include "InstanceLock.h"
#include "MainWindow.h"
#include "ObjectImport.h"
#include "ObjectSelectionDialog.h"
#include "Palette.h"
#include "PathUtil.h"
#include "Skin.h"
#include "SkinnedButton.h"
#include "Song.h"
#include "Sound.h"
#include "StringTable.h"
#include "UserQuestions.h"
#include "VersionInfo.h"
#include "WaitCursor.h"
#include "WelcomeDialog.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <pwd.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace brixo {
using namespace config;

namespace {

constexpr int kMinimumColourDepth = 15;
constexpr qsizetype kUserNameCapacity = 30;
// The language of the texts built into the program.
const QString kBuiltInLanguage = QStringLiteral("DE");

std::string Native(const QString& path) {
    return path.toStdString();
}

bool IsWritable(const QString& folder) {
    return IsWritableFolder(Native(folder));
}

bool IsPrivateAndWritable(const QString& folder) {
    return !folder.isEmpty() && MakePrivateFolder(Native(folder)) && IsWritable(folder);
}

// The user's name is the login name of the account, which stays the same for the whole run.
// Without one in the environment it is the name of the account the program runs as: an empty
// name would make every round without a maker count as the user's own.
QString LoginName() {
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        name = qEnvironmentVariable("LOGNAME");
    if (name.isEmpty())
        if (const passwd* account = ::getpwuid(::getuid()))
            name = QString::fromLocal8Bit(account->pw_name);
    return name.left(kUserNameCapacity);
}

} // namespace

FrontendApp::FrontendApp(AppEnvironment environment, ConfigStore& config, UserQuestions& questions,
                         const Clock& clock, Skin& skin)
    : environment_(std::move(environment)), config_(config, [this] { ReportUnsavedSettings(); }),
      questions_(questions), clock_(clock), skin_(skin), rounds_(questions), playerRanks_(config_),
      crewRanks_(config_) {
    // Every skinned button clicks with the program's click sound.
    SkinnedButton::SetClickHook([] { Sound::Click().Play(); });
}

FrontendApp::~FrontendApp() {
    mainWindow_.reset();
    welcome_.reset();
    help_.reset();
}

int FrontendApp::Run() {
    if (StartUp()) {
        CreateMainWindow();
        RunMainWindow();
    }
    ShutDown();
    return 0;
}

bool FrontendApp::StartUp() {
    instanceLock_ = environment_.lockFolder.isEmpty()
                        ? std::make_unique<InstanceLock>()
                        : std::make_unique<InstanceLock>(environment_.lockFolder);
    if (!instanceLock_->TryAcquire())
        return false;
    startOfRun_ = QDateTime::currentDateTimeUtc();
    random_ = SeededRandom(static_cast<uint32_t>(startOfRun_.toSecsSinceEpoch()));
    SettlePaths();
    ReadStartValues();
    QDir().mkpath(paths_.player);
    QDir().mkpath(paths_.round);
    readOnlyMedium_ = !IsWritable(paths_.player);
    RegisterFileTypes();
    // The common controls version needs no reading: see CommonControlsVersion().
    LoadLanguage();
    if (firstRun_)
        WriteDefaultKeyboard(config_);
    CreateLook();
    ShowWelcome();
    // While these run the splash screen stays up, painted after each of them.
    for (void (FrontendApp::*step)() :
         {&FrontendApp::RemoveLeftovers, &FrontendApp::CheckVersion, &FrontendApp::LoadAllPlayers,
          &FrontendApp::LoadRoundCatalogue, &FrontendApp::ImportNewObjects,
          &FrontendApp::LoadDefinitions, &FrontendApp::LoadRankNames}) {
        (this->*step)();
        if (welcome_)
            welcome_->KeepPainted();
    }
    if (welcome_)
        welcome_->CloseSplash();
    CheckColourDepth();
    Write(config_, general::kFirstRun, 0);
    return true;
}

void FrontendApp::SettlePaths() {
    paths_.start = environment_.startPath;
    paths_.game = environment_.gamePath;
    // The working copy, the music and the other temporary files live in a folder that no other
    // account can enter: a file of another account there would be taken for ours.
    // The fallback gets the same checks: a folder of another account or a link to one is
    // never used as ours. Without a private folder nothing is written or erased there, and no
    // round can be edited.
    paths_.temp = environment_.systemTempPath;
    paths_.tempPrivate = IsPrivateAndWritable(paths_.temp);
    if (!paths_.tempPrivate) {
        paths_.temp = environment_.fallbackTempPath;
        QDir().mkpath(QFileInfo(QDir::cleanPath(paths_.temp)).path());
        paths_.tempPrivate = IsPrivateAndWritable(paths_.temp);
    }
    Write(config_, general::kTempPath, paths_.temp.toStdString());
    paths_.log = IsWritable(paths_.game) ? paths_.game : paths_.temp;
    Write(config_, general::kLogPath, paths_.log.toStdString());
}

void FrontendApp::ReadStartValues() {
    paths_.player =
        WithSlash(paths_.game + QString::fromStdString(ReadText(config_, general::kPlayerPath)));
    paths_.round =
        WithSlash(paths_.game + QString::fromStdString(ReadText(config_, general::kRoundPath)));
    narrowColumns_ = ReadInt(config_, general::kNarrowColumns) != 0;
    firstRun_ = ReadInt(config_, general::kFirstRun) != 0;
    userMode_ = ReadInt(config_, general::kUserMode);
    storedSerial_ = ReadInt(config_, general::kSerialFEVersion);
    introDialog_ = ReadInt(config_, showdlgs::kIntroDlg) != 0;
    splashScreen_ = ReadInt(config_, showdlgs::kSplashDlg) != 0;
    ReadMenuSound();
    userName_ = LoginName();
}

void FrontendApp::ReadMenuSound() {
    menuSound_.music = ReadInt(config_, sound::kFEMusic) != 0;
    menuSound_.samples = ReadInt(config_, sound::kFESamples) != 0;
    Song::SetMusicOn(menuSound_.music);
    Sound::SetSamplesOn(menuSound_.samples);
}

void FrontendApp::LoadLanguage() {
    languages_ = LanguageBundle::Enumerate(paths_.start);
    languageCode_ = QString::fromStdString(ReadText(config_, general::kLanguage));
    // Without its bundle the interface keeps the built-in German texts, and Qt's dialogs with it.
    const bool bundleActive = languageBundle_.Load(paths_.start, languageCode_);
    toolkitTranslation_.Apply(bundleActive ? languageCode_ : kBuiltInLanguage);
    paths_.helpFile = ChooseHelpFile(paths_.game, languageCode_);
}

void FrontendApp::CreateLook() {
    skin_.LoadFonts(QString::fromStdString(ReadText(config_, general::kFEFontName)),
                    ReadInt(config_, general::kFEFontSize));
    skin_.LoadArtwork();
}

void FrontendApp::ShowWelcome() {
    if (!introDialog_ && !splashScreen_)
        return;
    welcome_ = std::make_unique<WelcomeDialog>(*this);
    if (introDialog_)
        welcome_->exec();
    if (splashScreen_)
        welcome_->ShowAsSplash();
}

void FrontendApp::RemoveLeftovers() {
    if (paths_.tempPrivate) {
        EraseItem(Native(paths_.temp + Str(57365)));
        EraseItem(Native(paths_.temp + Str(57491)));
    }
    RemoveStaleTemporaries();
}

void FrontendApp::RemoveStaleTemporaries() const {
    // Saves that were cut off (a crash, kill -9, power loss) leave their temporary siblings
    // behind: player files, rounds and round folders, the object library, the working copy and
    // the music file. Only those of earlier runs go; the temporary folder is our own, the others
    // are shared with the user's files, so there only group files of our naming go.
    const int64_t before = startOfRun_.toMSecsSinceEpoch() * 1'000'000;
    QStringList shared{paths_.game, paths_.player, paths_.round};
    for (const QFileInfo& folder :
         QDir(paths_.round).entryInfoList({u"*.q7f"_s}, QDir::Dirs | QDir::NoDotAndDotDot))
        shared.append(WithSlash(folder.filePath()));
    shared.removeDuplicates();
    if (paths_.tempPrivate && paths_.temp != paths_.game)
        RemoveStaleTempSiblings(Native(paths_.temp), before, TempSweep::Everything);
    for (const QString& folder : shared)
        RemoveStaleTempSiblings(Native(folder), before, TempSweep::GroupFilesOnly);
}

void FrontendApp::CheckVersion() {
    if (kFrontendSerial < storedSerial_)
        AskConfirmation(config_, questions_, 57523, false, nullptr);
    Write(config_, general::kSerialFEVersion, kFrontendSerial);
}

void FrontendApp::LoadRoundCatalogue() {
    rounds_.Configure(Native(paths_.round), languageCode_.toStdString());
    rounds_.LoadRoundCatalogue();
}

bool FrontendApp::SelectRoundForEditing(int roundIndex) {
    // A working copy in a folder that others can enter could be read or changed by them.
    if (!paths_.tempPrivate)
        return false;
    const EditingContext context{Native(paths_.temp), userMode_, languageCode_.toStdString(),
                                 &definitions_};
    return rounds_.SelectRoundForEditing(roundIndex, context, editedRound_);
}

void FrontendApp::ImportNewObjects() {
    const ObjectImport import(paths_.game);
    if (!import.HasNewObjects())
        return;
    if (questions_.ShowMessage(nullptr, Str(57394), MessageIcon::Question, MessageButtons::YesNo,
                               Str("T57394")) != Answer::Yes)
        return;
    if (!import.Run())
        questions_.ShowMessage(nullptr, Str(57395), MessageIcon::Exclamation);
}

void FrontendApp::LoadDefinitions() {
    definitions_.LoadFile(Native(paths_.game + u"Objects.q7g"_s), DefDescription | DefIcon,
                          languageCode_.toStdString());
    if (definitions_.Count() == 0)
        questions_.ShowMessage(nullptr, Str(57425), MessageIcon::Exclamation);
}

void FrontendApp::LoadRankNames() {
    playerRanks_.Init(kPlayerRanksSection, ToLatin1(Str(57355)), kPlayerRankFactor);
    crewRanks_.Init(kCrewRanksSection, ToLatin1(Str(57353)), kCrewRankFactor);
}

void FrontendApp::CheckColourDepth() {
    const int depth = environment_.screenDepth > 0 ? environment_.screenDepth : ScreenColourDepth();
    if (depth > 0 && depth < kMinimumColourDepth)
        AskConfirmation(config_, questions_, 57421, false, nullptr);
}

void FrontendApp::ReportUnsavedSettings() {
    questions_.ShowMessage(
        mainWindow_.get(),
        FormatText(Str("X.SettingsNotSaved"),
                   {QDir::toNativeSeparators(QString::fromStdString(config_.Location()))}),
        MessageIcon::Exclamation);
}

HelpViewer& FrontendApp::Help() {
    if (!help_)
        help_ = std::make_unique<HelpViewer>(paths_.helpFile);
    return *help_;
}

MainWindow& FrontendApp::CreateMainWindow() {
    mainWindow_ = std::make_unique<MainWindow>(*this);
    return *mainWindow_;
}

void FrontendApp::RunMainWindow() {
    mainWindow_->exec();
    roster_.SaveParticipants(config_);
    mainWindow_.reset();
    welcome_.reset();
}

void FrontendApp::LoadAllPlayers() {
    ShowInvalidPlayers(ReloadRoster());
}

void FrontendApp::ReloadPlayers(const std::function<void()>& showRoster) {
    roster_.SaveParticipants(config_);
    const QStringList invalid = ReloadRoster();
    showRoster();
    ShowInvalidPlayers(invalid);
}

QStringList FrontendApp::ReloadRoster() {
    const WaitCursor wait;
    const QStringList invalid = roster_.LoadAllPlayers(paths_.player);
    roster_.RestoreParticipants(config_);
    return invalid;
}

void FrontendApp::ShowInvalidPlayers(const QStringList& invalid) {
    if (!invalid.isEmpty())
        questions_.ShowMessage(mainWindow_.get(), InvalidPlayersMessage(invalid),
                               MessageIcon::Exclamation);
}

PlayerFileContext FrontendApp::PlayerFiles() const {
    return {paths_.player, paths_.game, ToLatin1(userName_), playerRanks_, crewRanks_,
            definitions_,  random_};
}

LaunchPaths FrontendApp::EnginePaths() const {
    return {paths_.game, paths_.temp, paths_.log, paths_.round};
}

PageServices FrontendApp::Services() {
    return {config_,   questions_,     skin_,
            userMode_, narrowColumns_, [this](int id) { return Help().ContextText(id); }};
}

PlayerServices FrontendApp::PlayerPages() {
    return {Services(), roster_, PlayerFiles(), readOnlyMedium_};
}

RoundPageServices FrontendApp::RoundPages() {
    return {Services(), rounds_, userName_};
}

SheetServices FrontendApp::SettingsPages() {
    return {Services(), soundStates_, languages_, menuSound_.music, menuSound_.samples};
}

OptionServices FrontendApp::OptionPages() {
    ObjectChooser chooseObjects = [this](uint32_t mask, const QString& title,
                                         QWidget* parent) -> std::optional<IdList> {
        ObjectSelectionDialog dialog(definitions_, config_, skin_, parent);
        dialog.SetCategoryMask(mask);
        dialog.SetListName(title);
        return dialog.Choose();
    };
    return {Services(),
            editedRound_.round.scenario,
            definitions_,
            QString::fromStdString(RoundCatalogue::WorkingCopyPath(Native(paths_.temp))),
            paths_.game,
            [this] { return roster_.ParticipantCount(); },
            std::move(chooseObjects),
            random_};
}

void FrontendApp::ShutDown() {
    if (paths_.tempPrivate) {
        EraseItem(Native(paths_.temp + Str(57364)));
        EraseItem(Native(paths_.temp + Str(57491)));
    }
    toolkitTranslation_.Remove();
    languageBundle_.Unload();
}

} // namespace brixo
