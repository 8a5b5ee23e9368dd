// The family of the environment pages: building the controls from a page's table, filling,
// storing and showing them, and painting the illustrations.
#include "EnvironmentPage.h"

#include "ConfigKeys.h"
#include "IdListBox.h"
#include "IdListButtons.h"
#include "PageControls.h"
#include "Skin.h"
#include "StringTable.h"
#include "ValueBar.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brixo {

// The caption is null for a control that shares the caption before it. The buttons are only
// touched when the list exists.
void EnvironmentPage::Built::SetVisible(bool visible) const {
    if (caption)
        caption->setVisible(visible);
    if (bar)
        bar->setVisible(visible);
    if (listRow.list) {
        listRow.list->setVisible(visible);
        listRow.buttons->setVisible(visible);
    }
    if (picture)
        picture->setVisible(visible);
}

// built_ keeps pointers into `controls`, so the table has to outlive the page; the pages pass
// file-scope arrays.
EnvironmentPage::EnvironmentPage(OptionServices& services, int dialogId,
                                 std::span<const EnvironmentControl> controls, int columns,
                                 QWidget* parent)
    : TabPage(parent), dialogId_(dialogId), services_(services) {
    setFont(services.look.MenuFont());

    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(10);
    QHBoxLayout* line = nullptr;
    // Only captioned groups count toward grid positions. With 3 columns, group 4 goes to row 4/3 =
    // 1 and column 4%3 = 1.
    int groups = 0;
    built_.reserve(controls.size());
    for (const EnvironmentControl& control : controls) {
        Built& built = built_.emplace_back();
        built.control = &control;
        // The first control always gets its own caption, because no line exists yet to join.
        const bool sharesCaption = control.sharesCaption && line;
        Build(built, !sharesCaption);
        if (!sharesCaption) {
            // A caption begins a group in the next cell of the grid.
            auto* group = new QVBoxLayout;
            group->setSpacing(3);
            line = new QHBoxLayout;
            line->setSpacing(8);
            group->addWidget(built.caption);
            group->addLayout(line);
            group->addStretch(1);
            // Illustrated bars keep the width of their pictures, on the left of their cell.
            const Qt::Alignment alignment =
                built.picture ? Qt::AlignLeft | Qt::AlignTop : Qt::Alignment();
            grid->addLayout(group, groups / columns, groups % columns, alignment);
            ++groups;
        }
        auto* column = new QVBoxLayout;
        column->setSpacing(3);
        if (built.picture)
            column->addWidget(built.picture);
        if (built.bar)
            column->addWidget(built.bar);
        if (built.listRow.list)
            column->addLayout(MakeListLine(built.listRow));
        // Lists get stretch 1 and bars 0, so lists take the spare width of their line.
        line->addLayout(column, control.list ? 1 : 0);
    }
    for (int column = 0; column < columns; ++column)
        grid->setColumnStretch(column, 1);
    // An empty row with stretch 1 below the last row keeps the groups at the top of the page.
    grid->setRowStretch(grid->rowCount(), 1);
}

// A list control takes its caption from the list row and returns early, so it never gets a bar. A
// bar's accessible name is taken from nameKey when given, else from the caption text. Under an
// illustration, the bar is fixed to the picture's width.
void EnvironmentPage::Build(Built& built, bool withCaption) {
    const EnvironmentControl& control = *built.control;
    if (control.pictureId != 0) {
        built.picture = new QWidget(this);
        built.picture->setObjectName(QString::number(control.pictureId));
        built.picture->setFixedSize(control.pictureSize);
        built.illustration.LoadResource(control.bitmapId);
    }
    if (control.list) {
        built.listRow = MakeListRow(this, services_, dialogId_, control.controlId,
                                    control.buttonsId, control.listSetup);
        built.caption = built.listRow.label;
        return;
    }
    const QString caption = DialogText(dialogId_, control.controlId);
    const QString name = control.nameKey ? Str(control.nameKey) : caption;
    if (withCaption) {
        const BarRow row = MakeBarRow(this, dialogId_, control.controlId, name);
        built.caption = row.label;
        built.bar = row.bar;
    } else {
        built.bar = MakeValueBar(this, control.controlId, name);
    }
    if (built.picture)
        built.bar->setFixedWidth(control.pictureSize.width());
}

// Build gives each control either a bar or a list row, so a missing bar means the control is a
// list.
void EnvironmentPage::Fill() {
    Q7Scenario& round = services_.scenario;
    for (const Built& built : built_) {
        if (built.bar)
            built.bar->Load(round.*(built.control->value));
        else
            built.listRow.list->Attach(&(round.*(built.control->list)));
    }
}

// Lists are skipped because, once attached in Fill, they edit the round's fields directly.
void EnvironmentPage::Store() {
    Q7Scenario& round = services_.scenario;
    for (const Built& built : built_) {
        if (built.bar)
            built.bar->Store(round.*(built.control->value));
    }
}

// Controls that are not advanced are never hidden here.
void EnvironmentPage::ApplyUserMode(int userMode) {
    for (const Built& built : built_) {
        if (built.control->advanced)
            built.SetVisible(userMode >= config::general::kAdvancedMode);
    }
    ApplyUserModeToBars(this, userMode);
}

// Placeholders are children of the page, so their geometry is already in the painter's
// coordinates. Hidden placeholders and bitmaps that did not load are skipped.
void EnvironmentPage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (const Built& built : built_) {
        if (built.picture && !built.picture->isHidden() && built.illustration.IsValid())
            built.illustration.DrawStretched(painter, built.picture->geometry());
    }
}

} // namespace brixo
