// A page in a tab strip that edits part of the program's data.
#include "TabPage.h"

#include "UserQuestions.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <vector>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

// The page's controls below `widget`: every widget, but not the parts that a list, a combo box
// or a spin box is made of, which keep talking to their owner while it is filled.
void CollectControls(const QWidget& widget, std::vector<QSignalBlocker>& blockers) {
    for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        blockers.emplace_back(child);
        if (!qobject_cast<QAbstractScrollArea*>(child) && !qobject_cast<QComboBox*>(child) &&
            !qobject_cast<QAbstractSpinBox*>(child))
            CollectControls(*child, blockers);
    }
}

} // namespace

void TabPage::NameAfterDialog() {
    setObjectName(u"dlg"_s + QString::number(DialogId()));
}

void TabPage::Load(int userMode) {
    {
        std::vector<QSignalBlocker> blockers;
        CollectControls(*this, blockers);
        Fill();
    }
    ApplyUserMode(userMode);
}

bool CheckAndStorePages(const QList<TabPage*>& pages, QTabWidget& tabs, UserQuestions& questions) {
    for (TabPage* page : pages) {
        if (const std::optional<TabPage::Refusal> refusal = page->Check()) {
            tabs.setCurrentWidget(page);
            questions.ShowMessage(tabs.window(), refusal->message, MessageIcon::Exclamation);
            refusal->field->setFocus();
            if (auto* field = qobject_cast<QLineEdit*>(refusal->field))
                field->selectAll();
            return false;
        }
    }
    for (TabPage* page : pages)
        page->Store();
    return true;
}

} // namespace brixo
