// What GUI tests of every folder share: answers to modal dialogs, the entries of a pop-up menu
// and the choice of one, running the event loop until something holds, the tab chain of a page,
// a type-ahead search that does not time out, and the toggle that assistive technology gives a
// check box or radio button.
#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QMenu>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace brixo::test {

// Runs `action` on the next modal dialog as soon as it is open; with `objectName`, on the next
// modal dialog of that name.
inline void WhenModalOpens(std::function<void(QWidget*)> action, const QString& objectName = {}) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action, objectName] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog != nullptr && (objectName.isEmpty() || dialog->objectName() == objectName)) {
            timer->stop();
            timer->deleteLater();
            action(dialog);
        }
    });
    timer->start();
}

// An entry of a pop-up menu as the user sees it.
struct MenuEntry {
    QString menu; // the menu's object name
    QString name; // the action's object name
    QString text;
    bool enabled = false;
    bool separator = false;
};

// Opens a pop-up menu with `open` and notes its entries. Then chooses the first entry that
// `choose` picks, as the user does (the entry made active, then Return), or closes the menu
// when it picks none or there is no `choose`. A call that opens no menu fails the test.
inline QList<MenuEntry> UsePopupMenu(const std::function<void()>& open,
                                     const std::function<bool(const MenuEntry&)>& choose = {}) {
    QList<MenuEntry> entries;
    bool opened = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr || opened)
            return;
        opened = true;
        poll.stop();
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            const MenuEntry entry{menu->objectName(), action->objectName(), action->text(),
                                  action->isEnabled(), action->isSeparator()};
            entries.append(entry);
            if (chosen == nullptr && choose && choose(entry))
                chosen = action;
        }
        if (chosen != nullptr && chosen->isEnabled()) {
            menu->setActiveAction(chosen);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            EXPECT_EQ(chosen, nullptr) << "a disabled entry cannot be chosen";
            menu->close();
        }
    });
    poll.start(10);
    open();
    EXPECT_TRUE(opened) << "no pop-up menu opened";
    return entries;
}

// Answers every modal dialog that opens, in order, with the handler for its object name, and
// records the names seen.
class DialogAnswers {
public:
    using Handler = std::function<void(QDialog*)>;

    explicit DialogAnswers(std::map<QString, Handler> handlers) : handlers_(std::move(handlers)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // A later dialog may live at the same address as an earlier one: mark each one.
            if (dialog == nullptr || dialog->property("answered").toBool())
                return;
            dialog->setProperty("answered", true);
            seen.append(dialog->objectName());
            const auto handler = handlers_.find(dialog->objectName());
            if (handler != handlers_.end())
                handler->second(dialog);
            else
                dialog->accept();
        });
        timer_.start(5);
    }

    QStringList seen;

private:
    std::map<QString, Handler> handlers_;
    QTimer timer_;
};

// Keeps a list's type-ahead search under way for as long as the object lives, so that a test of
// typed names never depends on how fast its keys follow each other.
class LastingTypeAhead {
public:
    LastingTypeAhead() { QApplication::setKeyboardInputInterval(kHour); }
    ~LastingTypeAhead() { QApplication::setKeyboardInputInterval(previous_); }
    LastingTypeAhead(const LastingTypeAhead&) = delete;
    LastingTypeAhead& operator=(const LastingTypeAhead&) = delete;

private:
    static constexpr int kHour = 3600 * 1000;
    const int previous_ = QApplication::keyboardInputInterval();
};

// Toggles `button` through its accessible toggle action, as a screen reader's user does.
inline void ToggleByAssistiveTechnology(QAbstractButton* button) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(accessible, nullptr);
    QAccessibleActionInterface* actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    const QString toggle = QAccessibleActionInterface::toggleAction();
    ASSERT_TRUE(actions->actionNames().contains(toggle));
    actions->doAction(toggle);
}

// The caption as the window system shows it: "[*]" becomes "*" while the window is modified and
// disappears otherwise.
inline QString ShownCaption(const QWidget& window) {
    QString caption = window.windowTitle();
    return caption.replace(QStringLiteral("[*]"),
                           window.isWindowModified() ? QStringLiteral("*") : QString());
}

// Lets the event loop run until `done` holds; false when it still does not after `limitMs`
// (a bound against hanging, not a measure of speed).
inline bool RunUntil(const std::function<bool()>& done, int limitMs = 20000) {
    const QDeadlineTimer limit(limitMs);
    while (!done()) {
        if (limit.hasExpired())
            return false;
        QTest::qWait(10);
    }
    return true;
}

// The numbered controls inside `page` that Tab stops at, in the order it visits them: those a
// user can reach, shown (once the page is) and enabled.
inline QStringList TabChain(QWidget* page) {
    QStringList names;
    for (QWidget* widget = page->nextInFocusChain(); widget != page;
         widget = widget->nextInFocusChain()) {
        bool numbered = false;
        widget->objectName().toInt(&numbered);
        const bool reachable = page->isAncestorOf(widget) && widget->isVisibleTo(page) &&
                               widget->isEnabled() && widget->focusPolicy() & Qt::TabFocus;
        if (numbered && reachable)
            names.append(widget->objectName());
    }
    return names;
}

} // namespace brixo::test
