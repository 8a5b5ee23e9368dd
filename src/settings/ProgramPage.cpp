// The page "Programm": language, fonts, and which confirmations and start-up dialogs are shown.
#include "ProgramPage.h"

#include "AskConfirmation.h"
#include "FocusSelectsRow.h"
#include "PageControls.h"
#include "ShownDialogsModel.h"
#include "StringTable.h"
#include "UserQuestions.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

using namespace config::general;

// The sizes the font dialog offers: the menus stay readable in their fixed layouts, the game
// has more room.
constexpr int kMenuFontMin = 8, kMenuFontMax = 10;
// Each default lies inside its range; the reset buttons restore these sizes together with a
// default face from the string table.
constexpr int kGameFontMin = 6, kGameFontMax = 16;
constexpr int kMenuFontDefault = 8, kGameFontDefault = 10;
// The text of the confirmation that Store shows when a restart is needed.
constexpr int kRestartHint = 57439;

// Settings text comes as std::string; fromStdString reads its bytes as UTF-8.
QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// The label's mnemonic moves the focus to `control`.
QLabel* Buddy(const QString& text, QWidget* control, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(control);
    return label;
}

} // namespace

// Both fonts start with an empty face and the default size, and Fill supplies the stored values.
// shownDialogs_ is built from config_, which is bound first because it is declared earlier in the
// class.
ProgramPage::ProgramPage(const SheetServices& services, QWidget* parent)
    : TabPage(parent), config_(services.config), questions_(services.questions),
      languages_(services.languages), menuFont_{{}, kMenuFontDefault, kMenuFontMin, kMenuFontMax},
      gameFont_{{}, kGameFontDefault, kGameFontMin, kGameFontMax}, language_(new QComboBox(this)),
      shownDialogs_(new ShownDialogsModel(config_, this)) {
    language_->setObjectName(u"1237"_s);
    connect(language_, &QComboBox::currentIndexChanged, this, [this] { restartNeeded_ = true; });

    QGroupBox* fonts = MakeGroup(this, kDialogId, 1);
    auto* fontGrid = new QGridLayout;
    // MakeGroup gives the group a layout already, and setLayout ignores a second layout, so the
    // old one is deleted first.
    delete fonts->layout();
    fonts->setLayout(fontGrid);
    // Only the menu font asks for a restart when chosen; both reset buttons do, since ResetFont
    // always sets the flag.
    struct FontRow {
        FontChoice& font;
        int field, reset, choose;
        bool restartOnChoice;
        QString defaultFace;
        int defaultSize;
    };
    const FontRow rows[] = {{menuFont_, 1208, 1209, 1210, true, Str(57489), kMenuFontDefault},
                            {gameFont_, 1258, 1259, 1260, false, Str(57490), kGameFontDefault}};
    int line = 0;
    for (const FontRow& row : rows) {
        FontChoice& font = row.font;
        font.field = new QLineEdit(fonts);
        font.field->setObjectName(QString::number(row.field));
        font.field->setReadOnly(true);
        QPushButton* choose = MakePushButton(fonts, kDialogId, row.choose);
        QPushButton* reset = MakePushButton(fonts, kDialogId, row.reset);
        // The lambdas capture `font`, a reference to menuFont_ or gameFont_, which live as long as
        // the page; the local `rows` array is only copied from.
        connect(choose, &QPushButton::clicked, this,
                [this, &font, restart = row.restartOnChoice] { ChooseFont(font, restart); });
        connect(reset, &QPushButton::clicked, this,
                [this, &font, face = row.defaultFace, size = row.defaultSize] {
                    ResetFont(font, face, size);
                });
        fontGrid->addWidget(Buddy(DialogText(kDialogId, row.field), font.field, fonts), line, 0);
        fontGrid->addWidget(font.field, line, 1);
        fontGrid->addWidget(choose, line, 2);
        fontGrid->addWidget(reset, line, 3);
        ++line;
    }
    fontGrid->setColumnStretch(1, 1);

    auto* dialogs = new QListView(this);
    dialogs->setObjectName(u"1263"_s);
    dialogs->setModel(shownDialogs_);
    // Captions carry '&' for their mnemonic, and it is removed from the name read out by assistive
    // technology.
    dialogs->setAccessibleName(DialogText(kDialogId, 1263).remove(u'&'));
    new FocusSelectsRow(dialogs);

    auto* layout = new QVBoxLayout(this);
    auto* languageRow = new QHBoxLayout;
    languageRow->addWidget(Buddy(DialogText(kDialogId, 1237), language_, this));
    languageRow->addWidget(language_, 1);
    layout->addLayout(languageRow);
    layout->addWidget(fonts);
    layout->addWidget(Buddy(DialogText(kDialogId, 1263), dialogs, this));
    layout->addWidget(dialogs, 1);
}

// Overwrites any font choices made since the page was last filled; stored sizes are taken as they
// are, without the clamp that ChooseFont applies.
void ProgramPage::Fill() {
    menuFont_.face = Text(config::ReadText(config_, kFEFontName));
    menuFont_.size = config::ReadInt(config_, kFEFontSize);
    gameFont_.face = Text(config::ReadText(config_, kRXFontName));
    gameFont_.size = config::ReadInt(config_, kRXFontSize);
    ShowFont(menuFont_);
    ShowFont(gameFont_);
    FillLanguages(languages_);
}

// Takes the list by value because it may append to it and sorts it; languages_ stays as it was.
void ProgramPage::FillLanguages(std::vector<Language> languages) {
    // The language of the settings file is selected: the program's own is the one it started
    // with and may be older. A stored language whose bundle is missing stays selectable, so
    // that OK keeps it.
    const QString stored = Text(config::ReadText(config_, kLanguage));
    // The match ignores case, so code "DE" matches a stored "de".
    const auto isStored = [&](const Language& language) {
        return language.code.compare(stored, Qt::CaseInsensitive) == 0;
    };
    // A stored code with no bundle, such as "fr", is added with the string table's
    // missing-language name.
    if (std::none_of(languages.begin(), languages.end(), isStored))
        languages.push_back({stored, Str("X.LanguageMissing")});
    // The order follows the text shown, "code: name", compared case-sensitively, so "de: …" comes
    // before "en: …" whatever order the list had.
    std::sort(languages.begin(), languages.end(), [](const Language& a, const Language& b) {
        return a.code + u": "_s + a.name < b.code + u": "_s + b.name;
    });
    language_->clear();
    for (const Language& language : languages) {
        // The item's data holds the bare code, which Store writes back.
        language_->addItem(language.code + u": "_s + language.name, language.code);
        // When more than one entry matches, the last one stays selected.
        if (isStored(language))
            language_->setCurrentIndex(language_->count() - 1);
    }
}

void ProgramPage::ChooseFont(FontChoice& font, bool restart) {
    const std::optional<QFont> chosen =
        questions_.ChooseFont(this, QFont(font.face, font.size), font.minSize, font.maxSize);
    // Without a chosen font nothing changes, and no restart is asked.
    if (!chosen)
        return;
    font.face = chosen->family();
    // The dialog offers only the range; the clamp guards against any other answer.
    font.size = std::clamp(chosen->pointSize(), font.minSize, font.maxSize);
    ShowFont(font);
    if (restart)
        restartNeeded_ = true;
}

void ProgramPage::ResetFont(FontChoice& font, const QString& face, int size) {
    font.face = face;
    font.size = size;
    ShowFont(font);
    restartNeeded_ = true;
}

void ProgramPage::ShowFont(const FontChoice& font) {
    font.field->setText(
        FormatText(Str("X.FontFaceAndSize"), {font.face, QString::number(font.size)}));
}

void ProgramPage::Store() {
    // After clear on an empty list the index is -1, and the stored language is then left
    // untouched.
    if (language_->currentIndex() >= 0)
        config::Write(config_, kLanguage, language_->currentData().toString().toStdString());
    config::Write(config_, kFEFontName, menuFont_.face.toStdString());
    config::Write(config_, kRXFontName, gameFont_.face.toStdString());
    config::Write(config_, kFEFontSize, menuFont_.size);
    config::Write(config_, kRXFontSize, gameFont_.size);
    // The list of shown dialogs writes its own entries.
    shownDialogs_->Store(config_);
    // The restart confirmation comes last, after every value of the page is written.
    if (restartNeeded_)
        AskConfirmation(config_, questions_, kRestartHint, false, this);
}

} // namespace brixo
