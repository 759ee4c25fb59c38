// What reaches the main window from outside as it starts and runs: the stored service-man
// password (with the variant's build default when none is stored), and the texts of the UI text
// table, which are shown as written even when they look like markup.
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>
#include <map>
#include <set>

#include "build_config.h"
#include "core/password_hash.h"
#include "core/variant_names.h"
#include "support/main_window_test.h"

using namespace qnk::test;

namespace {

// The variant used for service-man mode: it allows it (mask 0x400).
constexpr std::uint16_t kServiceManModel = 0x3A62;
constexpr std::uint32_t kServiceManMask = 0x400;

const char kMarkup[] = "<b>bold</b><img src=\"file:///nonexistent/qnk-probe.png\">&amp;";

// The shipped table with every text value wrapped in markup (numbers, the scale factors, stay).
QByteArray MarkedUpTable()
{
    QFile shipped(QStringLiteral(QNK_SOURCE_DIR "/resources/text/RN-QT52QNRSTR.tbl"));
    if (!shipped.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression number(QStringLiteral("^[-+0-9.]*$"));
    QByteArray out;
    for (const QByteArray& line : shipped.readAll().split('\n')) {
        const qsizetype eq = line.indexOf('=');
        if (line.startsWith(';') || line.startsWith('[') || eq < 0
            || number.match(QString::fromUtf8(line.mid(eq + 1))).hasMatch()
            || line.size() + 2 * qsizetype(sizeof kMarkup) > 700) {
            out += line + '\n';
            continue;
        }
        out += line.left(eq + 1) + kMarkup + line.mid(eq + 1) + kMarkup + '\n';
    }
    out.chop(1);  // split left an empty piece after the last line feed
    return out;
}

// What a user sees of a text that a widget may render as rich text.
QString Rendered(const QString& shown)
{
    if (!Qt::mightBeRichText(shown))
        return shown;
    QTextDocument doc;
    doc.setHtml(shown);
    return doc.toPlainText();
}

// What a widget shows that the check below looks at, as one text: when it is the same as at the
// last look, the widget need not be looked at again.
QString ShownTexts(const QWidget* w)
{
    QString texts = w->toolTip();
    texts += QChar(w->isEnabled() && !w->isHidden() ? u'1' : u'0');
    if (const auto* label = qobject_cast<const QLabel*>(w))
        texts += QChar(u'0' + label->textFormat()) + label->text();
    if (const auto* menu = qobject_cast<const QMenu*>(w)) {
        texts += QChar(menu->toolTipsVisible() ? u'1' : u'0');
        for (const QAction* a : menu->actions())
            texts += QChar(0) + a->toolTip();
    }
    return texts;
}

// Every label, tooltip, menu and item of a window shows its text as written. The window is looked
// at again and again as the tree moves from page to page; each widget is checked once for each
// text it shows (the pages already made, the tree and the panels stay as they were).
class ShownAsWrittenCheck {
public:
    void Run(QWidget* window);

private:
    struct Looked {
        QPointer<QWidget> widget;  // null once that widget is gone: its address may be another's
        QString shown;
    };
    std::map<const QWidget*, Looked> m_looked;
    std::set<QString> m_itemTips;
};

void ShownAsWrittenCheck::Run(QWidget* window)
{
    // Guarded: showing a tip deletes the tip label of an earlier one, which may be on the list.
    std::vector<QPointer<QWidget>> widgets{window};
    for (QWidget* child : window->findChildren<QWidget*>())
        widgets.emplace_back(child);
    int tips = 0;
    for (const QPointer<QWidget>& guarded : widgets) {
        QWidget* w = guarded.data();
        if (!w)
            continue;
        // The tip's own label shows the tip as the toolbar hands it over; that is checked below.
        if (w->objectName() == QStringLiteral("qtooltip_label"))
            continue;
        const bool hoverable = !w->toolTip().isEmpty() && w->isEnabled() && !w->isHidden();
        if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
            // Its items come and go with the data; what is checked of them is their tips' texts.
            const QString name = QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
            std::vector<QTreeWidgetItem*> pending;
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                pending.push_back(tree->topLevelItem(i));
            while (!pending.empty()) {
                QTreeWidgetItem* item = pending.back();
                pending.pop_back();
                for (int c = 0; c < tree->columnCount(); ++c) {
                    const QString tip = item->toolTip(c);
                    if (m_itemTips.insert(tip).second)
                        QVERIFY2(tip.isEmpty() || !Qt::mightBeRichText(tip), qPrintable(name + QLatin1Char(' ') + tip));
                }
                for (int i = 0; i < item->childCount(); ++i)
                    pending.push_back(item->child(i));
            }
        }
        const QString shown = ShownTexts(w);
        Looked& looked = m_looked[w];
        if (looked.widget == w && looked.shown == shown) {
            tips += hoverable ? 1 : 0;
            continue;
        }
        looked = {w, shown};
        const QString name = QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            QVERIFY2(label->textFormat() == Qt::PlainText || !Qt::mightBeRichText(label->text()), qPrintable(name));
        }
        if (auto* menu = qobject_cast<QMenu*>(w)) {
            for (const QAction* a : menu->actions())
                QVERIFY2(!menu->toolTipsVisible() || Rendered(a->toolTip()) == a->toolTip(), qPrintable(name));
        }
        // A tooltip as the user gets it: hovering the widget.
        if (hoverable) {
            const QPoint centre = w->rect().center();
            QHelpEvent hover(QEvent::ToolTip, centre, w->mapToGlobal(centre));
            QApplication::sendEvent(w, &hover);
            const QString tipShown = QToolTip::text();
            QToolTip::hideText();
            QVERIFY2(!tipShown.isEmpty(), qPrintable(name));
            QCOMPARE(Rendered(tipShown), w->toolTip());
            ++tips;
        }
    }
    QVERIFY2(tips > 0, "no tooltip was tried");
}

}  // namespace

class MainWindowInputsTest : public MainWindowTest {
    Q_OBJECT

private Q_SLOTS:
    void passwordInForceIsTheBuildDefaultUntilOneIsStored_data()
    {
        QTest::addColumn<int>("knownModel");
        QTest::addColumn<QString>("expected");
        QTest::newRow("known model") << 1 << QString::fromUtf8(qnk::build::kServiceManPasswordKnownModel);
        QTest::newRow("other model") << 0 << QString::fromUtf8(qnk::build::kServiceManPasswordOtherModel);
    }
    void passwordInForceIsTheBuildDefaultUntilOneIsStored()
    {
        QFETCH(int, knownModel);
        QFETCH(QString, expected);
        QVERIFY(!expected.isEmpty());
        theApp.SetIdentityForTest(kServiceManModel, kServiceManMask);
        theApp.m_registry.SetKey(RegistryRoot::CurrentUser, qnk::RegistryKeyPathForModel(kServiceManModel));
        theApp.m_bKnownModel = knownModel;
        QVERIFY(LoadShippedTable());
        m_rig->Open();
        QCOMPARE(theApp.m_strServiceManPass, expected);
        QVERIFY(CheckServiceManPassword(theApp.m_strServiceManPass, expected));
        QVERIFY(!CheckServiceManPassword(theApp.m_strServiceManPass, QString()));
        m_rig->Close();

        // Once a password is stored, that is the one in force (hashed at the lowest cost: the
        // cost is not what this test is about).
        SetLowestServiceManPasswordCostForTest(true);
        const QString stored = HashServiceManPassword(QStringLiteral("neu34"));
        QCOMPARE(theApp.m_registry.WriteString(stored, QStringLiteral("ServiceManPass"), RegistryValueType::Binary), 0);
        m_rig->Open();
        QCOMPARE(theApp.m_strServiceManPass, stored);
        QVERIFY(!CheckServiceManPassword(theApp.m_strServiceManPass, expected));
        QVERIFY(CheckServiceManPassword(theApp.m_strServiceManPass, QStringLiteral("neu34")));
    }

    void tableTextsThatLookLikeMarkupAreShownAsWritten()
    {
        const QByteArray table = MarkedUpTable();
        QVERIFY(table.contains(kMarkup));
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("RN-QT52QNRSTR.tbl")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(table);
        file.close();
        QCOMPARE(LoadStringTableFromFileForTest(file.fileName()), 0);
        QVERIFY(StringByKey(QStringLiteral("STR_TB_CONNECT")).contains(QString::fromLatin1(kMarkup)));

        CQNKDlg& dlg = m_rig->Open();
        QVERIFY(m_rig->boxes.records().empty());
        QCOMPARE(dlg.windowTitle(), StringByKey(QStringLiteral("STR_CAPTION")));
        ShownAsWrittenCheck check;
        check.Run(&dlg);
        if (QTest::currentTestFailed())
            return;
        // The connect button's tip in particular (the first one a user points at).
        QToolButton* connect = ToolBarOf(dlg).findChild<QToolButton*>(QStringLiteral("toolButton%1").arg(ID_TB_CONNECT));
        QVERIFY(connect);
        QCOMPARE(connect->toolTip(), StringByKey(QStringLiteral("STR_TB_CONNECT")));

        // With data: every page of the tree in turn, and the dial panel.
        m_rig->ConnectAndDownload();
        QVERIFY(Connected());
        std::vector<QTreeWidgetItem*> pending;
        for (int i = 0; i < dlg.Tree()->topLevelItemCount(); ++i)
            pending.push_back(dlg.Tree()->topLevelItem(i));
        QVERIFY(!pending.empty());
        while (!pending.empty()) {
            QTreeWidgetItem* item = pending.back();
            pending.pop_back();
            dlg.Tree()->setCurrentItem(item);
            QCoreApplication::processEvents();
            check.Run(&dlg);
            if (QTest::currentTestFailed())
                return;
            for (int i = 0; i < item->childCount(); ++i)
                pending.push_back(item->child(i));
        }
    }

private:
    // A settings folder of this test's own, so that stored values are only the ones it writes;
    // each case loads the texts it needs.
    bool StartCase() override
    {
        m_config = std::make_unique<QTemporaryDir>();
        if (!m_config->isValid())
            return false;
        m_savedConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
        return true;
    }
    void EndCase() override
    {
        SetLowestServiceManPasswordCostForTest(false);
        qputenv("XDG_CONFIG_HOME", m_savedConfig);
        m_config.reset();
    }

    std::unique_ptr<QTemporaryDir> m_config;
    QByteArray m_savedConfig;
};

QTEST_MAIN(MainWindowInputsTest)
#include "main_window_inputs_qtest.moc"
