#include "ui/common/notice.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// The notice as a screen reader sees it: a notification named by its text.
class AccessibleNotice : public QAccessibleWidget
{
public:
    explicit AccessibleNotice(Notice* notice) : QAccessibleWidget(notice, QAccessible::Notification)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const Notice*>(object())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* noticeInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("Notice") && object && object->isWidgetType())
        return new AccessibleNotice(static_cast<Notice*>(object));
    return nullptr;
}

} // namespace

Notice::Notice(QWidget* parent, const char* name) : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(noticeInterface);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QString::fromLatin1(name));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(0, 0);
    hide();
}

void Notice::tell(const QString& text)
{
    // The text is the notice's name, asked for when it is shown: no change
    // of the name is sent, which Orca would say as the control itself.
    m_text = text;
    // Hidden first: only a notification that appears is said.
    hide();
    show();
}

void Notice::clear()
{
    hide();
    m_text.clear();
}
