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
#include "PlayerListPage.h"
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
    QDir().mkpath(playerPath_);
    QDir().mkpath(roundPath_);
    readOnlyMedium_ = !IsWritable(playerPath_);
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
    startPath_ = environment_.startPath;
    gamePath_ = environment_.gamePath;
    // The working copy, the music and the other temporary files live in a folder that no other
    // account can enter: a file of another account there would be taken for ours.
    // The fallback gets the same checks: a folder of another account or a link to one is
    // never used as ours. Without a private folder nothing is written or erased there, and no
    // round can be edited.
    tempPath_ = environment_.systemTempPath;
    tempPathPrivate_ = IsPrivateAndWritable(tempPath_);
    if (!tempPathPrivate_) {
        tempPath_ = environment_.fallbackTempPath;
        QDir().mkpath(QFileInfo(QDir::cleanPath(tempPath_)).path());
        tempPathPrivate_ = IsPrivateAndWritable(tempPath_);
    }
    Write(config_, general::kTempPath, tempPath_.toStdString());
    logPath_ = IsWritable(gamePath_) ? gamePath_ : tempPath_;
    Write(config_, general::kLogPath, logPath_.toStdString());
}

void FrontendApp::ReadStartValues() {
    playerPath_ =
        WithSlash(gamePath_ + QString::fromStdString(ReadText(config_, general::kPlayerPath)));
    roundPath_ =
        WithSlash(gamePath_ + QString::fromStdString(ReadText(config_, general::kRoundPath)));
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
    menuMusic_ = ReadInt(config_, sound::kFEMusic) != 0;
    menuSamples_ = ReadInt(config_, sound::kFESamples) != 0;
    Song::SetMusicOn(menuMusic_);
    Sound::SetSamplesOn(menuSamples_);
}

void FrontendApp::LoadLanguage() {
    languages_ = LanguageBundle::Enumerate(startPath_);
    languageCode_ = QString::fromStdString(ReadText(config_, general::kLanguage));
    // Without its bundle the interface keeps the built-in German texts, and Qt's dialogs with it.
    const bool bundleActive = languageBundle_.Load(startPath_, languageCode_);
    toolkitTranslation_.Apply(bundleActive ? languageCode_ : kBuiltInLanguage);
    helpFile_ = ChooseHelpFile(gamePath_, languageCode_);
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
    if (tempPathPrivate_) {
        EraseItem(Native(tempPath_ + Str(57365)));
        EraseItem(Native(tempPath_ + Str(57491)));
    }
    RemoveStaleTemporaries();
}

void FrontendApp::RemoveStaleTemporaries() const {
    // Saves that were cut off (a crash, kill -9, power loss) leave their temporary siblings
    // behind: player files, rounds and round folders, the object library, the working copy and
    // the music file. Only those of earlier runs go; the temporary folder is our own, the others
    // are shared with the user's files, so there only group files of our naming go.
    const int64_t before = startOfRun_.toMSecsSinceEpoch() * 1'000'000;
    QStringList shared{gamePath_, playerPath_, roundPath_};
    for (const QFileInfo& folder :
         QDir(roundPath_).entryInfoList({u"*.q7f"_s}, QDir::Dirs | QDir::NoDotAndDotDot))
        shared.append(WithSlash(folder.filePath()));
    shared.removeDuplicates();
    if (tempPathPrivate_ && tempPath_ != gamePath_)
        RemoveStaleTempSiblings(Native(tempPath_), before, TempSweep::Everything);
    for (const QString& folder : shared)
        RemoveStaleTempSiblings(Native(folder), before, TempSweep::GroupFilesOnly);
}

void FrontendApp::CheckVersion() {
    if (kFrontendSerial < storedSerial_)
        AskConfirmation(config_, questions_, 57523, false, nullptr);
    Write(config_, general::kSerialFEVersion, kFrontendSerial);
}

void FrontendApp::LoadRoundCatalogue() {
    rounds_.Configure(Native(roundPath_), languageCode_.toStdString());
    rounds_.LoadRoundCatalogue();
}

bool FrontendApp::SelectRoundForEditing(int roundIndex) {
    // A working copy in a folder that others can enter could be read or changed by them.
    if (!tempPathPrivate_)
        return false;
    const EditingContext context{Native(tempPath_), userMode_, languageCode_.toStdString(),
                                 &definitions_};
    return rounds_.SelectRoundForEditing(roundIndex, context, editedRound_);
}

void FrontendApp::ImportNewObjects() {
    const ObjectImport import(gamePath_);
    if (!import.HasNewObjects())
        return;
    if (questions_.ShowMessage(nullptr, Str(57394), MessageIcon::Question, MessageButtons::YesNo,
                               Str("T57394")) != Answer::Yes)
        return;
    if (!import.Run())
        questions_.ShowMessage(nullptr, Str(57395), MessageIcon::Exclamation);
}

void FrontendApp::LoadDefinitions() {
    definitions_.LoadFile(Native(gamePath_ + u"Objects.q7g"_s), DefDescription | DefIcon,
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
        help_ = std::make_unique<HelpViewer>(helpFile_);
    return *help_;
}

MainWindow& FrontendApp::CreateMainWindow() {
    mainWindow_ = std::make_unique<MainWindow>(*this);
    // Imported players join the roster by loading the whole player folder again.
    // The participants chosen in this run are kept; the list shows the new roster before the
    // message about invalid files waits for the user.
    QObject::connect(mainWindow_.get(), &MainWindow::PlayersImported, mainWindow_.get(), [this] {
        roster_.SaveParticipants(config_);
        const QStringList invalid = ReloadRoster();
        mainWindow_->PlayerPage().SelectPlayer(-1);
        mainWindow_->PlayerPage().Refill();
        ShowInvalidPlayers(invalid);
    });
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

QStringList FrontendApp::ReloadRoster() {
    const WaitCursor wait;
    const QStringList invalid = roster_.LoadAllPlayers(playerPath_);
    roster_.RestoreParticipants(config_);
    return invalid;
}

void FrontendApp::ShowInvalidPlayers(const QStringList& invalid) {
    if (!invalid.isEmpty())
        questions_.ShowMessage(mainWindow_.get(), InvalidPlayersMessage(invalid),
                               MessageIcon::Exclamation);
}

PlayerFileContext FrontendApp::PlayerFiles() const {
    return {playerPath_,  gamePath_, ToLatin1(userName_), playerRanks_, crewRanks_,
            definitions_, random_};
}

QString FrontendApp::ContextHelpText(int id) {
    return Help().ContextText(id);
}

PageServices FrontendApp::Services() {
    return {config_,   questions_,     skin_,
            userMode_, narrowColumns_, [this](int id) { return ContextHelpText(id); }};
}

PlayerServices FrontendApp::Players() {
    return {Services(), roster_, PlayerFiles(), readOnlyMedium_};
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
            QString::fromStdString(RoundCatalogue::WorkingCopyPath(Native(tempPath_))),
            gamePath_,
            [this] { return roster_.ParticipantCount(); },
            std::move(chooseObjects),
            random_};
}

void FrontendApp::ShutDown() {
    if (tempPathPrivate_) {
        EraseItem(Native(tempPath_ + Str(57364)));
        EraseItem(Native(tempPath_ + Str(57491)));
    }
    toolkitTranslation_.Remove();
    languageBundle_.Unload();
}

} // namespace brixo
