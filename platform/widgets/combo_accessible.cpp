/*
 * Gives every QComboBox an accessible interface whose name is its accessible name, falling back to
 * its current text, and whose value is its current text. ComboFactory is the hook Qt calls for
 * each object needing an interface; it builds a ComboAccessible only for combo boxes.
 * InstallComboAccessible registers that factory. The children are the drop-down view, plus the
 * line edit when the combo is editable.
 */
#include "platform/widgets/combo_accessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace qnk {
namespace {

class ComboAccessible : public QAccessibleWidget {
public:
    explicit ComboAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            // A combo box nobody named keeps the name Qt gives it: its current text.
            return Combo()->accessibleName().isEmpty() ? CurrentText() : Combo()->accessibleName();
        case QAccessible::Value:
            return CurrentText();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    // Index 0 is always the drop-down view; index 1 exists only while the combo is editable,
    // matching child() and indexOfChild().
    int childCount() const override { return Combo()->isEditable() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(Combo()->view());
        if (index == 1 && Combo()->isEditable())
            return QAccessible::queryAccessibleInterface(Combo()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        if (child->object() == Combo()->view())
            return 0;
        if (Combo()->isEditable() && child->object() == Combo()->lineEdit())
            return 1;
        return -1;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        // Expanded follows whether the popup view is visible, so a reader hears the list open and
        // close.
        s.expanded = Combo()->view() && Combo()->view()->isVisible();
        s.editable = Combo()->isEditable();
        return s;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    void doAction(const QString& action) override
    {
        // Both actions toggle the popup: a visible view is hidden, otherwise it is shown; any
        // other action name does nothing.
        if (action != showMenuAction() && action != pressAction())
            return;
        if (Combo()->view() && Combo()->view()->isVisible())
            Combo()->hidePopup();
        else
            Combo()->showPopup();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }

    // An editable combo reads its line edit, so the name and value follow what is typed there.
    QString CurrentText() const { return Combo()->isEditable() ? Combo()->lineEdit()->text() : Combo()->currentText(); }
};

QAccessibleInterface* ComboFactory(const QString& className, QObject* object)
{
    // The isWidgetType check makes the cast below apply only to a widget whose class name is
    // QComboBox; anything else gets null.
    if (className != QLatin1String("QComboBox") || !object || !object->isWidgetType())
        return nullptr;
    return new ComboAccessible(static_cast<QComboBox*>(object));
}

}  // namespace

void InstallComboAccessible()
{
    // A static local is initialized once, even across threads, so the factory is never installed
    // twice.
    static const bool installed = [] {
        QAccessible::installFactory(&ComboFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace qnk
