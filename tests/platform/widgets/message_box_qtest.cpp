// The message box as the user meets it: buttons, icon, plain text, and what Esc, the close box
// and each button answer.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QtTest>

#include "platform/widgets/message_box.h"
#include "platform/win_types.h"
#include "support/modal_driver.h"

using qnk::test::WhenShown;

namespace {

// Each value is one way a user can end the box, as used by the table rows.
enum class Action { Escape, CloseBox, Enter, ClickYes, ClickNo, ClickCancel, ClickOk };

}  // namespace

// Action is registered so it can serve as a test data column.
Q_DECLARE_METATYPE(Action)

class MessageBoxQTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void answers_data();
    void answers();
    void showsTextAsPlainText();
};

void MessageBoxQTest::answers_data()
{
    // Each row gives the style flags, the user's action, the answer MessageBox must return, and
    // how many buttons the box must show.
    QTest::addColumn<unsigned>("style");
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("buttons");
    // Esc and the close box answer Ok when Ok is the only button, Cancel where a Cancel button
    // exists, and No on a yes/no box. Enter answers Ok or Yes.
    QTest::newRow("ok esc") << MB_OK << Action::Escape << IDOK << 1;
    QTest::newRow("ok close") << MB_OK << Action::CloseBox << IDOK << 1;
    QTest::newRow("ok enter") << (MB_OK | MB_ICONERROR) << Action::Enter << IDOK << 1;
    QTest::newRow("okcancel esc") << MB_OKCANCEL << Action::Escape << IDCANCEL << 2;
    QTest::newRow("okcancel close") << MB_OKCANCEL << Action::CloseBox << IDCANCEL << 2;
    QTest::newRow("okcancel ok") << MB_OKCANCEL << Action::ClickOk << IDOK << 2;
    QTest::newRow("okcancel enter") << MB_OKCANCEL << Action::Enter << IDOK << 2;
    QTest::newRow("yesnocancel esc") << (MB_YESNOCANCEL | MB_ICONQUESTION) << Action::Escape << IDCANCEL << 3;
    QTest::newRow("yesnocancel close") << MB_YESNOCANCEL << Action::CloseBox << IDCANCEL << 3;
    QTest::newRow("yesnocancel yes") << MB_YESNOCANCEL << Action::ClickYes << IDYES << 3;
    QTest::newRow("yesnocancel no") << MB_YESNOCANCEL << Action::ClickNo << IDNO << 3;
    QTest::newRow("yesnocancel cancel") << MB_YESNOCANCEL << Action::ClickCancel << IDCANCEL << 3;
    QTest::newRow("yesno esc") << MB_YESNO << Action::Escape << IDNO << 2;
    QTest::newRow("yesno close") << MB_YESNO << Action::CloseBox << IDNO << 2;
    QTest::newRow("yesno enter") << (MB_YESNO | MB_ICONWARNING) << Action::Enter << IDYES << 2;
    QTest::newRow("yesno no") << MB_YESNO << Action::ClickNo << IDNO << 2;
}

void MessageBoxQTest::answers()
{
    QFETCH(unsigned, style);
    QFETCH(Action, action);
    QFETCH(int, answer);
    QFETCH(int, buttons);

    // The handler sets seen, which proves the box appeared and the checks inside the handler ran.
    bool seen = false;
    const auto driver = WhenShown<QMessageBox>([&](QMessageBox* box) {
        seen = true;
        QCOMPARE(box->windowTitle(), QStringLiteral("Caption"));
        QCOMPARE(box->buttons().size(), buttons);
        // The icon bits are masked out of the style and mapped to Qt's icon; a style with none of
        // the listed icons expects NoIcon.
        const unsigned icon = style & 0xF0u;
        const QMessageBox::Icon expectedIcon = icon == MB_ICONERROR ? QMessageBox::Critical
            : icon == MB_ICONQUESTION                                ? QMessageBox::Question
            : icon == MB_ICONWARNING                                 ? QMessageBox::Warning
                                                                     : QMessageBox::NoIcon;
        QCOMPARE(box->icon(), expectedIcon);
        // Every action ends the box, which lets MessageBox below return.
        switch (action) {
        case Action::Escape: QTest::keyClick(box, Qt::Key_Escape); break;
        case Action::CloseBox: box->close(); break;
        case Action::Enter: QTest::keyClick(box, Qt::Key_Return); break;
        case Action::ClickYes: box->button(QMessageBox::Yes)->click(); break;
        case Action::ClickNo: box->button(QMessageBox::No)->click(); break;
        case Action::ClickCancel: box->button(QMessageBox::Cancel)->click(); break;
        case Action::ClickOk: box->button(QMessageBox::Ok)->click(); break;
        }
    });
    // The handler answers the box, and the ID MessageBox returns is compared with the row's
    // answer.
    QCOMPARE(qnk::MessageBox(nullptr, QStringLiteral("Text"), QStringLiteral("Caption"), style), answer);
    QVERIFY(seen);
}

void MessageBoxQTest::showsTextAsPlainText()
{
    // The text holds markup tags, an ampersand and entities; as plain text they must show exactly
    // as written.
    const QString text = QStringLiteral("<b>Name</b> & <i>&lt;x&gt;</i>");
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    Qt::TextFormat labelFormat = Qt::AutoText;
    const auto driver = WhenShown<QMessageBox>([&](QMessageBox* box) {
        format = box->textFormat();
        // The label holding the exact text is found among the box's labels, and its own format is
        // checked too. A label's text reads back the same whatever its format, so matching the
        // text alone would not prove plain text.
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (label->text() == text) {
                shown = label->text();
                labelFormat = label->textFormat();
            }
        }
        // done closes the box without a button; this test does not check the answer.
        box->done(0);
    });
    qnk::MessageBox(nullptr, text, QStringLiteral("c"), MB_OK);
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(shown, text);
    QCOMPARE(labelFormat, Qt::PlainText);
}

QTEST_MAIN(MessageBoxQTest)
#include "message_box_qtest.moc"
