// Opens the desktop's volume control.
#include "VolumeControl.h"

#include <QProcess>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace brixo {

QList<QStringList> VolumeControlCandidates() {
    return {{u"pavucontrol"_s},
            {u"pavucontrol-qt"_s},
            {u"gnome-control-center"_s, u"sound"_s},
            {u"systemsettings"_s, u"kcm_pulseaudio"_s},
            {u"mate-volume-control"_s},
            {u"xfce4-mixer"_s}};
}

bool OpenVolumeControl(const QList<QStringList>& candidates) {
    // Candidates are tried in list order; one that is found but fails to start falls through to
    // the next.
    for (const QStringList& candidate : candidates) {
        // The first string is the program to look up; the rest are its arguments.
        const QString program = QStandardPaths::findExecutable(candidate.first());
        if (!program.isEmpty() && QProcess::startDetached(program, candidate.mid(1)))
            return true;
    }
    // Also the result for an empty candidate list.
    return false;
}

} // namespace brixo
