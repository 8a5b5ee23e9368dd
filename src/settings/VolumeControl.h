// Opens the desktop's volume control: the first mixer program found on the PATH.
#pragma once

#include <QList>
#include <QStringList>

namespace brixo {

// The programs tried in order, each as program and arguments: pavucontrol, then the sound
// settings of the common desktops.
QList<QStringList> VolumeControlCandidates();

// Starts the first candidate found on the PATH without waiting for it. False when none is
// installed or none could be started.
bool OpenVolumeControl(const QList<QStringList>& candidates = VolumeControlCandidates());

} // namespace brixo
