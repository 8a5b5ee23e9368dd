// Tooltip lines kept apart from the rest of a control's tooltip.
#include "ControlHints.h"

#include <QEvent>
#include <QMap>
#include <QStringList>
#include <QWidget>

namespace brixo {
namespace {

constexpr const char* kDisabledReasonKey = "disabledReason";

// The lines of one control, as its child: it puts them after the control's own tooltip again
// whenever someone sets that tooltip anew.
class HintLines : public QObject {
    Q_OBJECT

public:
    explicit HintLines(QWidget* control) : QObject(control), control_(control) {
        control->installEventFilter(this);
    }

    void Set(const QString& key, const QString& line) {
        if (line.isEmpty())
            lines_.remove(key);
        else
            lines_.insert(key, line);
        Compose(OwnTooltip());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == control_ && event->type() == QEvent::ToolTipChange &&
            !control_->toolTip().endsWith(added_))
            Compose(control_->toolTip()); // a tooltip set since: all of it is the control's own
        return false;
    }

private:
    // The tooltip without the lines added last time.
    QString OwnTooltip() const {
        QString own = control_->toolTip();
        if (own.endsWith(added_))
            own.chop(added_.size());
        return own;
    }

    void Compose(const QString& own) {
        QString addition = QStringList(lines_.values()).join(u'\n');
        if (!own.isEmpty() && !addition.isEmpty())
            addition.prepend(u'\n');
        added_ = addition;
        control_->setToolTip(own + addition);
    }

    QWidget* control_;
    QMap<QString, QString> lines_; // in the order of their keys
    QString added_;
};

} // namespace

void SetHintLine(QWidget* control, const char* key, const QString& line) {
    auto* lines = control->findChild<HintLines*>(QString(), Qt::FindDirectChildrenOnly);
    if (!lines) {
        if (line.isEmpty())
            return;
        lines = new HintLines(control);
    }
    lines->Set(QString::fromLatin1(key), line);
}

void SetDisabledReason(QWidget* control, const QString& reason) {
    SetHintLine(control, kDisabledReasonKey, reason);
}

void EnableUnless(QWidget* control, const QString& reason) {
    control->setEnabled(reason.isEmpty());
    SetDisabledReason(control, reason);
}

} // namespace brixo

#include "ControlHints.moc"
