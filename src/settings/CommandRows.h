// The ten commands of a player's crew as the keyboard and gamepad pages show them: a picture,
// the caption and a field per command.
#pragma once

#include <QList>
#include <QString>

class QGridLayout;
class QLabel;
class QWidget;

namespace brixo {

struct Command {
    int number;        // 1..10, as in the settings names
    int keyControl;    // the key field on the keyboard page, also the key of its caption
    int picture;       // the placeholder of its picture
    int padControl;    // the field on the gamepad page
    bool directionPad; // always the gamepad's direction pad, not stored
};

// The ten commands in the order of the settings (Kbd1Key1 is "Auswahl links").
const QList<Command>& Commands();

// The caption of a command on a page without its mnemonic.
QString PlainCaption(int dialogId, int control);

// Adds the row of `command` at grid row `row`, columns `column` to `column` + 2: the picture
// (image command - 1 of bitmap 108), the caption as the label of `field`, and `field`.
void AddCommandRow(QGridLayout* grid, int row, int column, const Command& command, int dialogId,
                   int captionControl, QWidget* field);

} // namespace brixo
