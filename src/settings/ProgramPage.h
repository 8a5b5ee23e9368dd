// The page "Programm": language, the fonts of the menus and the game, and which confirmations
// and start-up dialogs are shown.
#pragma once

#include "SheetServices.h"
#include "TabPage.h"

class QComboBox;
class QLineEdit;
class QListView;

namespace brixo {

class ShownDialogsModel;

class ProgramPage : public TabPage {
    Q_OBJECT

public:
    static constexpr int kDialogId = 138;

    ProgramPage(const SheetServices& services, QWidget* parent);

    int DialogId() const override { return kDialogId; }
    void Store() override;

    bool RestartNeeded() const { return restartNeeded_; }

protected:
    void Fill() override;

private:
    // A face name with its size in points, shown in a read-only field; the sizes the font dialog
    // offers.
    struct FontChoice {
        QString face;
        int size;
        int minSize, maxSize;
        QLineEdit* field = nullptr;
    };
    void ChooseFont(FontChoice& font, bool restart);
    void ResetFont(FontChoice& font, const QString& face, int size);
    // Shows the face with its size ("Arial, 9 pt").
    static void ShowFont(const FontChoice& font);
    void FillLanguages(std::vector<Language> languages);

    ConfigStore& config_;
    UserQuestions& questions_;
    const std::vector<Language> languages_;
    bool restartNeeded_ = false;
    FontChoice menuFont_;
    FontChoice gameFont_;
    QComboBox* language_;
    ShownDialogsModel* shownDialogs_;
};

} // namespace brixo
