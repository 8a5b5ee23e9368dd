// The id list box of the round options: its drawing, keys, commands and context menu.
#include "IdListBox.h"

#include "ColourContrast.h"
#include "FocusSelectsRow.h"
#include "IdListRules.h"
#include "Q7Def.h"
#include "StringTable.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <qdrawutil.h>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

// The frame that marks the selected item while the list has not the focus: the button face alone
// hardly stands out from the white of the other items.
constexpr int kSelectionFrame = 2;

// Draws one item: the picture at the top left and the count centred at the bottom, on white,
// or on the selection's colour (highlight while the list has the focus, else button face in a
// frame).
class IdItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool selected = option.state & QStyle::State_Selected;
        const bool listFocused = option.widget && option.widget->hasFocus();
        const QPalette& colours = option.palette;
        QColor background = Qt::white;
        QColor text = Qt::black;
        if (selected && listFocused) {
            background = colours.color(QPalette::Active, QPalette::Highlight);
            text = Qt::white;
        } else if (selected) {
            background = colours.color(QPalette::Button);
        }
        painter->save();
        painter->fillRect(option.rect, background);
        const QPixmap picture = index.data(Qt::DecorationRole).value<QPixmap>();
        if (!picture.isNull())
            painter->drawPixmap(option.rect.topLeft(), picture);
        const auto* model = qobject_cast<const IdListModel*>(index.model());
        if (model && model->CountsShown()) {
            painter->setPen(text);
            painter->setFont(option.font);
            painter->drawText(option.rect, Qt::AlignHCenter | Qt::AlignBottom,
                              u"%1x"_s.arg(index.data(IdListModel::CountRole).toInt()));
        }
        if (selected && !listFocused) {
            const QColor frame = ContrastingMark(
                colours.color(QPalette::Active, QPalette::Highlight), Qt::white, background);
            qDrawPlainRect(painter, option.rect, frame, kSelectionFrame);
        }
        if (option.state & QStyle::State_HasFocus && listFocused) {
            QStyleOptionFocusRect focus;
            focus.rect = option.rect;
            focus.state = option.state;
            focus.palette = colours;
            focus.backgroundColor = background;
            const QStyle* style = option.widget->style();
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {IdListBox::kColumnWidth, IdListBox::kItemHeight};
    }
};

// The slot that holds `id`; -1 when the list lacks it (it was full).
int SlotOfId(const IdList& list, ObjectId id) {
    for (int slot = 0; slot < IdList::kSlots; ++slot)
        if (list.IdAt(slot) == id)
            return slot;
    return -1;
}

// The menu's texts: "+", "-", separator, "&Hinzufügen...", "&Löschen".
QString MenuText(int item) {
    return NumberedText("M154.UnitList.", item);
}

} // namespace

IdListBox::IdListBox(const Q7DefList& definitions, ObjectChooser chooseObjects, QWidget* parent)
    : QListView(parent), definitions_(definitions), chooseObjects_(std::move(chooseObjects)),
      model_(new IdListModel(definitions, this)) {
    setModel(model_);
    setItemDelegate(new IdItemDelegate(this));
    setFlow(QListView::LeftToRight);
    setWrapping(false);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setLineWidth(2);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    // Room for the horizontal scroll bar below the items, so that it never hides the counts.
    setFixedHeight(kHeight + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Reached by Tab, the item with the focus frame is the selected one, so that the keys act on
    // it at once.
    new FocusSelectsRow(this);
}

void IdListBox::Attach(IdList* list) {
    if (list)
        RemoveUnknownEntries(*list, definitions_);
    model_->Attach(list);
}

void IdListBox::SetCountsShown(bool shown) {
    model_->SetCountsShown(shown);
}

int IdListBox::SelectedSlot() const {
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !selectionModel()->isSelected(current))
        return -1;
    return model_->SlotOfRow(current.row());
}

void IdListBox::EditList(const std::function<void(IdList& list)>& edit) {
    IdList* list = List();
    if (!list)
        return;
    const IdList before = *list;
    edit(*list);
    if (*list != before)
        emit Changed();
}

void IdListBox::Add() {
    EditList([this](IdList& list) {
        const std::optional<IdList> chosen = chooseObjects_(categoryMask_, title_, this);
        if (!chosen)
            return;
        int selected = SelectedSlot();
        const int dropped = AddChosen(list, *chosen, definitions_, model_->CountsShown());
        // The first object chosen is selected then, so that + and - count it at once.
        if (const std::vector<int> used = UsedSlots(*chosen); !used.empty()) {
            if (const int added = SlotOfId(list, chosen->IdAt(used.front())); added >= 0)
                selected = added;
        }
        RefillSelecting(selected);
        if (dropped > 0)
            emit ChoiceDropped(dropped);
    });
}

void IdListBox::Remove() {
    EditList([this](IdList& list) {
        if (const int slot = SelectedSlot(); slot >= 0) {
            RemoveEntryAt(list, slot);
            RefillSelecting(slot);
        }
    });
}

void IdListBox::Increase() {
    EditList([this](IdList& list) {
        const int slot = SelectedSlot();
        if (slot >= 0 && IncreaseAt(list, slot, definitions_, model_->CountsShown()))
            model_->CountChanged(model_->RowOfSlot(slot));
    });
}

void IdListBox::Decrease() {
    EditList([this](IdList& list) {
        const int slot = SelectedSlot();
        if (slot < 0)
            return;
        switch (DecreaseAt(list, slot, minimumCount_)) {
        case DecreaseOutcome::Removed:
            RefillSelecting(slot);
            break;
        case DecreaseOutcome::Lowered:
            model_->CountChanged(model_->RowOfSlot(slot));
            break;
        case DecreaseOutcome::Unchanged:
            break;
        }
    });
}

void IdListBox::SelectPrevious() {
    const QModelIndex current = currentIndex();
    if (current.isValid())
        SelectRow(std::max(current.row() - 1, 0));
    else if (model_->rowCount() > 0)
        SelectRow(0);
}

void IdListBox::SelectNext() {
    const QModelIndex current = currentIndex();
    if (current.isValid())
        SelectRow(std::min(current.row() + 1, model_->rowCount() - 1));
    else if (model_->rowCount() > 0)
        SelectRow(0);
}

QSize IdListBox::sizeHint() const {
    return {kColumnWidth * 8 + 2 * frameWidth(), height()};
}

QSize IdListBox::minimumSizeHint() const {
    return {kColumnWidth + 2 * frameWidth(), height()};
}

void IdListBox::keyPressEvent(QKeyEvent* event) {
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    switch (event->key()) {
    case Qt::Key_Insert:
        Add();
        break;
    case Qt::Key_Delete:
        Remove();
        break;
    case Qt::Key_Plus:
        Increase();
        break;
    case Qt::Key_Minus:
        Decrease();
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        SelectPrevious();
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        SelectNext();
        break;
    default:
        // The context-menu key arrives again as a context-menu request; Shift+F10 does not.
        if (shiftF10) {
            OpenMenu(MenuPositionAtSelection());
        } else {
            // Home, End, the page keys and typing a name select as in any list.
            QListView::keyPressEvent(event);
        }
        return;
    }
    event->accept();
}

void IdListBox::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() != QContextMenuEvent::Mouse) {
        OpenMenu(MenuPositionAtSelection());
        return;
    }
    // A mouse request comes through the viewport, in its coordinates.
    const QModelIndex under = indexAt(event->pos());
    if (under.isValid())
        SelectRow(under.row());
    setFocus(Qt::MouseFocusReason);
    OpenMenu(event->globalPos());
}

QPoint IdListBox::MenuPositionAtSelection() const {
    const QModelIndex current = currentIndex();
    const QRect item = current.isValid() ? visualRect(current) : QRect();
    return viewport()->mapToGlobal(item.isValid() ? item.center() : QPoint(0, 0));
}

void IdListBox::OpenMenu(const QPoint& globalPosition) {
    QMenu menu(this);
    menu.setObjectName(u"UnitList"_s);
    QAction* increase = menu.addAction(MenuText(0));
    QAction* decrease = menu.addAction(MenuText(1));
    menu.addSeparator();
    QAction* add = menu.addAction(MenuText(2));
    QAction* remove = menu.addAction(MenuText(3));
    const int slot = SelectedSlot();
    if (slot < 0) {
        increase->setEnabled(false);
        decrease->setEnabled(false);
        remove->setEnabled(false);
    } else if (const Q7Def* definition = definitions_.GetDef(List()->IdAt(slot))) {
        const QString name = FromLatin1Field(definition->Core.Name);
        increase->setText(u"+ "_s + name);
        decrease->setText(u"-  "_s + name);
    }
    QAction* chosen = menu.exec(globalPosition);
    if (chosen == increase)
        Increase();
    else if (chosen == decrease)
        Decrease();
    else if (chosen == add)
        Add();
    else if (chosen == remove)
        Remove();
}

void IdListBox::SelectRow(int row) {
    const QModelIndex index = model_->index(row);
    if (!index.isValid())
        return;
    setCurrentIndex(index);
    scrollTo(index);
}

void IdListBox::RefillSelecting(int slot) {
    model_->Refill();
    if (slot < 0)
        return;
    // The row of the slot, else the last row before it, else the first row.
    int row = -1;
    for (int candidate = 0; candidate < model_->rowCount(); ++candidate) {
        if (model_->SlotOfRow(candidate) <= slot)
            row = candidate;
    }
    SelectRow(std::max(row, 0));
}

} // namespace brixo
