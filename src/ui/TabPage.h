// A page in a tab strip that edits part of the program's data: the settings sheet's pages and
// the round options pages. Every page follows the same steps: it builds its controls once,
// loads them from the data, is checked and stored on OK, and shows as many controls as the
// user mode asks for.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <optional>

class QTabWidget;

namespace brixo {

class UserQuestions;

class TabPage : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // The page's dialog number; the tab shows its caption.
    virtual int DialogId() const = 0;
    // Names the page "dlg<dialog number>", the name by which the tests and the help find it. The
    // sheet or view that holds the page calls it once the page is made: while the page's own
    // constructor runs, DialogId does not answer yet.
    void NameAfterDialog();

    // Fills the controls from the data and then shows those of `userMode`. The controls' signals
    // are blocked while they are filled, so that filling one never counts as an edit.
    void Load(int userMode);

    // Checked before any page stores: the first field whose entry cannot be taken, with the
    // message that says why. The sheet then stays open on that field.
    struct Refusal {
        QWidget* field;
        QString message;
    };
    virtual std::optional<Refusal> Check() const { return std::nullopt; }
    // Writes the controls into the data. A page that writes each change at once has nothing
    // left to store.
    virtual void Store() {}
    // Shows or hides the controls that depend on the user mode (0 beginner, 1 advanced,
    // 2 professional); a page that shows everything always leaves this alone.
    virtual void ApplyUserMode(int /*userMode*/) {}

protected:
    // Sets every control to the value in the data; called by Load only.
    virtual void Fill() = 0;
};

// OK of a sheet of pages: checks `pages` in order and, when one refuses an entry, shows that page
// in `tabs`, tells the user why and puts the keyboard in the refused field (its text selected).
// Otherwise stores every page. True when the pages were stored and the sheet may close.
bool CheckAndStorePages(const QList<TabPage*>& pages, QTabWidget& tabs, UserQuestions& questions);

} // namespace brixo
