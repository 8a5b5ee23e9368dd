// Helpers for the numbered texts of the player pages and dialogs.
#include "PageControls.h"

#include "TransparentStatic.h"

namespace brixo {

QString NameOfLabel(const QString& caption) {
    QString name = caption;
    name.remove(u'&');
    if (name.endsWith(u':'))
        name.chop(1);
    return name;
}

TransparentStatic* MakeStatic(QWidget* parent, int id, const QString& text) {
    auto* label = new TransparentStatic(text, parent);
    if (id != 0)
        label->setObjectName(QString::number(id));
    return label;
}

} // namespace brixo
