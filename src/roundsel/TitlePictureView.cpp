// Drawing the title picture and describing it to assistive technology as a graphic.
#include "TitlePictureView.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

namespace brixo {
namespace {

// The picture as the screen reader meets it: a graphic named after the round or folder.
class AccessibleTitlePicture : public QAccessibleWidget {
public:
    explicit AccessibleTitlePicture(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Graphic) {}
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return widget()->accessibleName();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* MakeAccessible(const QString& className, QObject* object) {
    if (className == QLatin1StringView(TitlePictureView::staticMetaObject.className()) &&
        object->isWidgetType())
        return new AccessibleTitlePicture(static_cast<QWidget*>(object));
    return nullptr;
}

// The picture area is 4:3 like the title pictures.
constexpr QSize kPreferredSize{240, 180};

} // namespace

TitlePictureView::TitlePictureView(QWidget* parent) : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(MakeAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TitlePictureView::SetPicture(const QImage& picture, const QString& title) {
    picture_ = picture;
    setAccessibleName(picture_.isNull() ? QString() : title);
    update();
}

QSize TitlePictureView::sizeHint() const {
    return kPreferredSize;
}

void TitlePictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!picture_.isNull())
        painter.drawImage(rect(), picture_);
    else
        painter.fillRect(rect(), palette().window());
}

} // namespace brixo
