// The ten commands of a player's crew as the keyboard and gamepad pages show them.
#include "CommandRows.h"

#include "ImageList.h"
#include "StringTable.h"

#include <QGridLayout>
#include <QLabel>

namespace brixo {
namespace {

constexpr int kPictureSize = 32;

// Built once on first use and shared by every row; image i of the list is the picture of command i
// + 1.
const ImageList& CommandPictures() {
    static const ImageList pictures = [] {
        ImageList list;
        list.AddMasked(108, kPictureSize, kPictureSize);
        return list;
    }();
    return pictures;
}

} // namespace

const QList<Command>& Commands() {
    // Listed by command number, so Commands()[n - 1] is command n; the last field marks the four
    // commands bound to the direction pad.
    static const QList<Command> commands{
        {1, 1217, 1220, 1243, false},  {2, 1221, 1222, 1245, false}, {3, 1223, 1224, 1246, false},
        {4, 1225, 1226, 1247, false},  {5, 1227, 1228, 1248, true},  {6, 1229, 1230, 1249, false},
        {7, 1231, 1232, 1250, true},   {8, 1233, 1234, 1251, true},  {9, 1235, 1236, 1252, true},
        {10, 1218, 1219, 1244, false},
    };
    return commands;
}

QString PlainCaption(int dialogId, int control) {
    // Every mnemonic marker is dropped, so "&Fire" becomes "Fire".
    return DialogText(dialogId, control).remove(u'&');
}

void AddCommandRow(QGridLayout* grid, int row, int column, const Command& command, int dialogId,
                   int captionControl, QWidget* field) {
    // The labels are parented to the grid's widget, so the grid must already be set on one.
    QWidget* parent = grid->parentWidget();
    auto* picture = new QLabel(parent);
    picture->setObjectName(QString::number(command.picture));
    picture->setPixmap(CommandPictures().Pixmap(command.number - 1));
    picture->setFixedSize(kPictureSize, kPictureSize);
    // The picture is named by the plain caption, and the caption is the field's buddy, so its
    // mnemonic moves the focus to the field.
    picture->setAccessibleName(PlainCaption(dialogId, captionControl));
    auto* caption = new QLabel(DialogText(dialogId, captionControl), parent);
    caption->setBuddy(field);
    grid->addWidget(picture, row, column);
    grid->addWidget(caption, row, column + 1);
    grid->addWidget(field, row, column + 2);
}

} // namespace brixo
