// The two questions of a promotion: the name of a rank that has none yet, and the comment of the
// promoted player under the congratulation.
#pragma once

#include <QDialog>
#include <string>

namespace brixo {

class Latin1LineEdit;
class Skin;

// Dialog 137: asks for a new rank name (at most 30 characters, may be left empty).
class RankNameDialog : public QDialog {
    Q_OBJECT

public:
    RankNameDialog(const Skin& look, QWidget* parent);
    // What the user typed (Latin-1), when the dialog was closed.
    std::string Answer() const;

private:
    Latin1LineEdit* name_ = nullptr;
};

// Dialog 146: congratulates the player and takes a comment (at most 100 characters).
class PromotionDialog : public QDialog {
    Q_OBJECT

public:
    PromotionDialog(const QString& promotionText, const Skin& look, QWidget* parent);
    std::string Comment() const;

private:
    Latin1LineEdit* comment_ = nullptr;
};

// Shows the rank name dialog modally and returns its answer, "Neuer Rang" when it is empty.
std::string AskRankName(const Skin& look, QWidget* parent);
// Shows the promotion dialog modally and returns the comment typed there (may be empty).
std::string AskPromotionComment(const QString& promotionText, const Skin& look, QWidget* parent);

} // namespace brixo
