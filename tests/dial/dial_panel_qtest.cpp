// The dial panel in the main window against the simulated device: the sample image's lists in the
// tree and list 308, the button states, New / Edit / Delete with their editors scripted, the group
// check list, deleting the selected tree item, and a whole session from download to upload that
// sends the device exactly the records the changes imply.
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <map>
#include <set>

#include "app/page_helpers.h"
#include "core/text_table.h"
#include "device/dial_records.h"
#include "dial/dial_panel.h"
#include "dial/group_check_list.h"
#include "dial/sd_fax_mail_regist_dlg.h"
#include "device/dat_file.h"
#include "mainwnd/main_layout.h"
#include "mainwnd/path_text.h"
#include "mainwnd/tree_column_fit.h"
#include "support/main_window_test.h"
#include "support/readability.h"
#include "support/views_widest_item.h"
#include "model/dial_dialog_texts.h"
#include "model/page_types.h"
#include "platform/win_types.h"

using namespace qnk::test;
using qnk::usb::SimBytes;
using qnk::usb::SimRecord;

namespace {

const std::uint16_t kToday = PackDate(2026, 12, 15);

// The rows of list 308, columns joined by "|".
QStringList Rows(const CQNKDlg& dlg)
{
    QStringList rows;
    for (int i = 0; i < dlg.DialList()->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = dlg.DialList()->topLevelItem(i);
        QStringList cells;
        for (int c = 0; c < dlg.DialList()->columnCount(); ++c)
            cells << item->text(c);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

QStringList ChildTexts(const QTreeWidgetItem* item)
{
    QStringList texts;
    for (int i = 0; item && i < item->childCount(); ++i)
        texts << item->child(i)->text(0);
    return texts;
}

// The editor of the next New or Edit: kind, name, address and the group rows to click.
void ScriptSpeedDial(bool mail, const QString& name, const QString& address, std::vector<int> groupRows = {})
{
    qnk::DialogBase::ScriptNextModalForTest([=](qnk::DialogBase& base) {
        auto& dlg = dynamic_cast<CSdFaxMailRegistDlg&>(base);
        if (mail)
            dlg.GetDlgItemAs<QRadioButton>(IDC_RSDFE_RADIO_EMAIL)->click();
        dlg.SetDlgItemText(IDC_RSDFE_NAME, name);
        dlg.SetDlgItemText(mail ? IDC_RSDFE_ADDRESS : IDC_RSDFE_NUMBER, address);
        for (int row : groupRows)
            dlg.GroupList()->SetChecked(row, true);
        dlg.SendCommand(IDC_RSDFE_OK);
    });
}

// The destination editor: the protocol, name and address through its controls, then OK.
void ScriptServerDest(bool smb, const QString& name, const QString& address)
{
    qnk::DialogBase::ScriptNextModalForTest([=](qnk::DialogBase& dlg) {
        constexpr int kFtp = 1041, kSmb = 1042, kName = 1045, kFtpAddress = 1048, kSmbAddress = 1049, kDirectory = 1051,
                      kOk = 1110;
        if (dlg.GetDlgItem(smb ? kSmb : kFtp))
            dlg.SendCommand(smb ? kSmb : kFtp);
        dlg.CheckRadioButton(kFtp, kSmb, smb ? kSmb : kFtp);
        dlg.SetDlgItemText(kName, name);
        dlg.SetDlgItemText(smb ? kSmbAddress : kFtpAddress, address);
        dlg.SetDlgItemText(kDirectory, smb ? QStringLiteral("SCANS") : QStringLiteral("/in"));
        dlg.SendCommand(kOk);
        if (!dlg.IsEnded())
            dlg.EndDialog(IDOK);
    });
}

bool SameSpeedDial(const CSpeedDialEntry& a, const CSpeedDialEntry& b)
{
    return a.m_nKind == b.m_nKind && a.m_nSpeed == b.m_nSpeed && a.m_nBatchHour == b.m_nBatchHour &&
           a.m_nBatchMinute == b.m_nBatchMinute && a.m_wDate == b.m_wDate &&
           std::memcmp(a.m_szName, b.m_szName, kDialNameSize) == 0 &&
           std::memcmp(a.m_szAddress, b.m_szAddress, kDialAddressSize) == 0;
}

// Counts the size hints a list asks its items for: the list's cost.
class CountingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        ++hints;
        return QStyledItemDelegate::sizeHint(option, index);
    }
    mutable int hints = 0;
};

CountingDelegate& CountHints(QTreeWidget* list)
{
    auto* delegate = new CountingDelegate(list);
    list->setItemDelegate(delegate);
    return *delegate;
}

// The cache keys of the icons of items under node, by depth below it (1: its children).
std::map<int, std::set<qint64>> IconKeysUnder(const QTreeWidgetItem* node, int depth = 1)
{
    std::map<int, std::set<qint64>> keys;
    for (int i = 0; node && i < node->childCount(); ++i) {
        keys[depth].insert(node->child(i)->icon(0).cacheKey());
        for (const auto& [below, more] : IconKeysUnder(node->child(i), depth + 1))
            keys[below].insert(more.begin(), more.end());
    }
    return keys;
}

}  // namespace

class DialPanelTest : public MainWindowTest {
    Q_OBJECT

private Q_SLOTS:
    void theSampleListsAreShown()
    {
        CQNKDlg& dlg = *m_dlg;
        QStringList slots;
        for (int s = 1; s <= 20; ++s)
            slots << QStringLiteral("%1").arg(s, 2, 10, QLatin1Char('0'));
        QCOMPARE(ChildTexts(dlg.FindTreeItem(PAGE_TYPE_ADDRESS_BOOK)), slots);
        QCOMPARE(ChildTexts(dlg.FindTreeItem(PAGE_TYPE_FAX_EMAIL)).size(), 220);
        QCOMPARE(ChildTexts(dlg.FindTreeItem(PAGE_TYPE_FAX_EMAIL)).last(), QStringLiteral("220"));
        QCOMPARE(ChildTexts(dlg.FindTreeItem(PAGE_TYPE_SCAN_TO_SERVER)).first(), QStringLiteral("221"));
        QCOMPARE(ChildTexts(dlg.FindTreeItem(PAGE_TYPE_SCAN_TO_SERVER)).size(), 30);
        const QStringList groups = ChildTexts(dlg.FindTreeItem(PAGE_TYPE_GROUP_DIAL));
        QCOMPARE(groups.size(), 20);
        QCOMPARE(groups[0], QStringLiteral("Branch Faxes"));
        QCOMPARE(groups[1], QStringLiteral("Team Mail"));
        QCOMPARE(groups[2], DefaultGroupText(3));
        QCOMPARE(GroupList().Names()[0], QStringLiteral("Branch Faxes"));
        QCOMPARE(GroupList().Names()[2], DefaultGroupText(3));
        QCOMPARE(ChildTexts(dlg.FindTreeItem(GroupItemData(1))), (QStringList{"001", "002", "012"}));
        QCOMPARE(ChildTexts(dlg.FindTreeItem(GroupItemData(2))), (QStringList{"005", "006"}));

        Select(PAGE_TYPE_FAX_EMAIL);
        QStringList rows = Rows(dlg);
        QCOMPARE(rows.size(), 220);
        QCOMPARE(rows[0], QStringLiteral("001|Sales Office|2125550143"));
        QCOMPARE(rows[3], QStringLiteral("004||"));
        QCOMPARE(rows[4], QStringLiteral("005|John Doe|j.doe@example.com"));
        QCOMPARE(rows[219], QStringLiteral("220|Helpdesk|helpdesk@example.net"));
        Select(PAGE_TYPE_SCAN_TO_SERVER);
        rows = Rows(dlg);
        QCOMPARE(rows.size(), 30);
        QCOMPARE(rows[0], QStringLiteral("221|Scans FTP|192.168.1.20"));
        QCOMPARE(rows[2], QStringLiteral("223||"));
        Select(PAGE_TYPE_ADDRESS_BOOK);
        QVERIFY(Rows(dlg).isEmpty());
        Select(DIAL_ITEM_FAVORITE + 3);
        QCOMPARE(Rows(dlg), QStringList{QStringLiteral("03|Branch Faxes|")});
        Select(DIAL_ITEM_FAVORITE + 2);
        QCOMPARE(Rows(dlg), QStringList{QStringLiteral("02|John Doe|j.doe@example.com")});
        Select(DIAL_ITEM_FAVORITE + 5);
        QCOMPARE(Rows(dlg), QStringList{QStringLiteral("05|Finance Share|FILESERVER.EXAMPLE.LOCAL")});
        Select(GroupItemData(1));
        QCOMPARE(Rows(dlg), (QStringList{"001|Sales Office|2125550143", "002|Accounts|2125550178",
                                         "012|Warehouse|3125550199"}));
        Select(MemberItemData(1, 2));
        QCOMPARE(Rows(dlg), QStringList{QStringLiteral("002|Accounts|2125550178")});

        // Path text: two backslashes, the top node, a backslash, the parent.
        Select(DIAL_ITEM_SPEED_DIAL + 12);
        const QTreeWidgetItem* item = dlg.FindTreeItem(DIAL_ITEM_SPEED_DIAL + 12);
        QString path;
        for (const QTreeWidgetItem* up = item->parent(); up; up = up->parent())
            path = QLatin1Char('\\') + up->text(0) + path;
        QCOMPARE(PathText(), QLatin1Char('\\') + path);
        QVERIFY(PathText().startsWith(QStringLiteral("\\\\")));
        // The groups of speed dial 12, the list shown and enabled.
        QVERIFY(!dlg.GetDlgItem(IDC_GROUP_LIST)->isHidden());
        const GroupChecks marks = GroupList().Checks();
        for (int row = 0; row < 20; ++row)
            QCOMPARE(marks[static_cast<std::size_t>(row)], row == 0);
    }

    void buttonStates_data()
    {
        QTest::addColumn<int>("itemData");
        QTest::addColumn<bool>("newOn");
        QTest::addColumn<bool>("editOn");
        QTest::addColumn<bool>("deleteOn");
        QTest::addColumn<bool>("groupsShown");
        QTest::newRow("registered slot") << (DIAL_ITEM_FAVORITE + 1) << false << false << true << false;
        QTest::newRow("empty slot") << (DIAL_ITEM_FAVORITE + 9) << false << false << false << false;
        QTest::newRow("registered number") << (DIAL_ITEM_SPEED_DIAL + 1) << false << true << true << true;
        QTest::newRow("free number") << (DIAL_ITEM_SPEED_DIAL + 4) << true << false << false << false;
        QTest::newRow("registered destination") << (DIAL_ITEM_SPEED_DIAL + 221) << false << true << true << false;
        QTest::newRow("free destination") << (DIAL_ITEM_SPEED_DIAL + 230) << true << false << false << false;
        QTest::newRow("group with members") << GroupItemData(1) << false << true << false << false;
        QTest::newRow("group without members") << GroupItemData(5) << false << false << false << false;
        QTest::newRow("member") << MemberItemData(1, 12) << false << true << true << true;
        QTest::newRow("address book node") << PAGE_TYPE_ADDRESS_BOOK << true << false << false << false;
        QTest::newRow("fax and e-mail node") << PAGE_TYPE_FAX_EMAIL << true << false << false << false;
        QTest::newRow("scan to server node") << PAGE_TYPE_SCAN_TO_SERVER << true << false << false << false;
        QTest::newRow("speed dial node") << PAGE_TYPE_SPEED_DIAL << false << false << false << false;
        QTest::newRow("group dial node") << PAGE_TYPE_GROUP_DIAL << false << false << false << false;
    }

    void buttonStates()
    {
        QFETCH(int, itemData);
        QFETCH(bool, newOn);
        QFETCH(bool, editOn);
        QFETCH(bool, deleteOn);
        QFETCH(bool, groupsShown);
        Select(itemData);
        QCOMPARE(m_dlg->IsItemEnabled(IDC_BUTTON_NEW), newOn);
        QCOMPARE(m_dlg->IsItemEnabled(IDC_BUTTON_EDIT), editOn);
        QCOMPARE(m_dlg->IsItemEnabled(IDC_BUTTON_DELETE), deleteOn);
        QCOMPARE(m_dlg->IsShown(IDC_GROUP_LIST), groupsShown);
        const int page = theApp.m_nCurPageType;
        const bool pick = page == PAGE_TYPE_FAX_EMAIL || page == PAGE_TYPE_SCAN_TO_SERVER;
        QCOMPARE(m_dlg->IsItemEnabled(IDC_RADIO_FAX_EMAIL), pick);
        if (pick)
            QCOMPARE(m_dlg->IsDlgButtonChecked(IDC_RADIO_SCAN_TO_SERVER), page == PAGE_TYPE_SCAN_TO_SERVER);
    }

    void newTakesTheLowestFreeNumberOrTheSelectedOne()
    {
        int opened = 0;
        auto recordNumber = [&opened](qnk::DialogBase& dlg) {
            opened = dlg.windowTitle().contains(QStringLiteral(" 4:")) ? 4 : dlg.windowTitle().contains(QStringLiteral(" 9:")) ? 9 : -1;
            dlg.EndDialog(IDCANCEL);
        };
        Select(PAGE_TYPE_FAX_EMAIL);
        qnk::DialogBase::ScriptNextModalForTest(recordNumber);
        Click(IDC_BUTTON_NEW);
        QCOMPARE(opened, 4);  // 1, 2, 3 and 5 are registered
        Select(DIAL_ITEM_SPEED_DIAL + 9);
        qnk::DialogBase::ScriptNextModalForTest(recordNumber);
        Click(IDC_BUTTON_NEW);
        QCOMPARE(opened, 9);
        QCOMPARE(m_dlg->Dials().m_vecSpeedDial.size(), std::size_t(8));  // cancelled: nothing stored
    }

    // A slot filled from the keyboard alone: New, Down to the second entry, then Return on the
    // list or Tab on to OK and Space. Either way the slot names that entry.
    void aSlotIsFilledByTheKeyboardAlone_data()
    {
        QTest::addColumn<bool>("returnOnTheList");
        QTest::newRow("Return on the list") << true;
        QTest::newRow("Tab to OK, Space") << false;
    }
    void aSlotIsFilledByTheKeyboardAlone()
    {
        QFETCH(bool, returnOnTheList);
        CQNKDlg& dlg = *m_dlg;
        const std::size_t before = dlg.Dials().m_vecFavorite.size();
        Select(PAGE_TYPE_ADDRESS_BOOK);
        QString chosen;
        qnk::DialogBase::ScriptNextModalForTest([returnOnTheList, &chosen](qnk::DialogBase& d) {
            auto* list = d.GetDlgItemAs<QTreeWidget>(IDC_RAB_LIST);
            QApplication::setActiveWindow(&d);
            list->setFocus(Qt::TabFocusReason);
            QTest::keyClick(list, Qt::Key_Down);
            chosen = list->currentItem() ? list->currentItem()->text(0) : QString();
            if (returnOnTheList) {
                QTest::keyClick(list, Qt::Key_Return);
            } else {
                auto* ok = d.GetDlgItemAs<QPushButton>(IDC_RAB_OK);
                while (QApplication::focusWidget() != ok && !d.IsEnded())
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QTest::keyClick(ok, Qt::Key_Space);
            }
            QCoreApplication::processEvents();
            QVERIFY2(d.IsEnded() && d.ModalResult() == IDOK, "the dialog is still open or was cancelled");
        });
        Click(IDC_BUTTON_NEW);
        QVERIFY(!chosen.isEmpty());
        QCOMPARE(dlg.Dials().m_vecFavorite.size(), before + 1);
        const CFavoriteEntry& added = dlg.Dials().m_vecFavorite.back();
        QCOMPARE(added.m_nSlot, static_cast<int>(before) + 1);
        QCOMPARE(added.m_nNumber, chosen.toInt());
        QVERIFY(m_rig->boxes.records().empty());
    }

    void newRefusesFullListsAndAnEmptyAddressBook()
    {
        CQNKDlg& dlg = *m_dlg;
        DialListRules rules(dlg.Dials());
        for (int n = 1; n <= 220; ++n) {
            CSpeedDialEntry e;
            e.m_nNumber = n;
            SetDialFieldText(e.m_szAddress, kDialAddressSize, QStringLiteral("1"));
            if (!rules.FindSpeedDial(n))
                rules.StoreSpeedDial(e);
        }
        Select(PAGE_TYPE_FAX_EMAIL);
        Click(IDC_BUTTON_NEW);
        QCOMPARE(m_rig->BoxTexts(), std::vector<QString>{StringByKey(QStringLiteral("STR_MSG_FULL_REGIST_DIAL"))});
        QCOMPARE(m_rig->boxes.records()[0].owner, m_dlg);
        m_rig->boxes.clear();
        dlg.Dials().m_vecSpeedDial.clear();
        dlg.Dials().m_vecServerDest.clear();
        Select(PAGE_TYPE_ADDRESS_BOOK);
        Click(IDC_BUTTON_NEW);
        QCOMPARE(m_rig->BoxTexts(),
                 std::vector<QString>{StringByKey(QStringLiteral("STR_MSG_NOT_REGIST_SPEED_GROUP_DIAL"))});
    }

    void groupClicksAreCheckedAndApplied_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("check");
        QTest::addColumn<QString>("messageKey");
        QTest::addColumn<QString>("members");  // of group row + 1 afterwards, "" when gone
        QTest::newRow("fax into the e-mail group") << 1 << 1 << true << "STR_MSG_GROUP_FAX_REGIST_ERR" << "5 6";
        QTest::newRow("e-mail into the fax group") << 5 << 0 << true << "STR_MSG_GROUP_E_MAIL_REGIST_ERR" << "1 2 12";
        QTest::newRow("new group") << 3 << 6 << true << "" << "3";
        QTest::newRow("sorted in") << 3 << 0 << true << "" << "1 2 3 12";
        QTest::newRow("taken out") << 12 << 0 << false << "" << "1 2";
    }

    void groupClicksAreCheckedAndApplied()
    {
        QFETCH(int, number);
        QFETCH(int, row);
        QFETCH(bool, check);
        QFETCH(QString, messageKey);
        QFETCH(QString, members);
        Select(DIAL_ITEM_SPEED_DIAL + number);
        QTreeWidgetItem* rowItem = m_dlg->GroupList()->topLevelItem(row);
        rowItem->setCheckState(0, check ? Qt::Checked : Qt::Unchecked);
        if (!messageKey.isEmpty()) {
            QCOMPARE(m_rig->BoxTexts(), std::vector<QString>{StringByKey(messageKey)});
            QCOMPARE(rowItem->checkState(0), Qt::Unchecked);
        } else {
            QVERIFY(m_rig->boxes.records().empty());
        }
        const CGroupDialEntry* group = DialListRules(m_dlg->Dials()).FindGroup(row + 1);
        QStringList got;
        for (int m : group ? GroupMembers(*group) : std::vector<int>{})
            got << QString::number(m);
        QCOMPARE(got.join(QLatin1Char(' ')), members);
        // The tree's member items follow the records.
        QStringList items;
        for (const QString& text : ChildTexts(m_dlg->FindTreeItem(GroupItemData(row + 1))))
            items << QString::number(text.toInt());
        QCOMPARE(items.join(QLatin1Char(' ')), members);
        if (row == 6)
            QCOMPARE(m_dlg->FindTreeItem(GroupItemData(7))->text(0), DefaultGroupText(7));
    }

    void aFullGroupRefusesAnotherMember()
    {
        CQNKDlg& dlg = *m_dlg;
        DialListRules rules(dlg.Dials());
        for (int n = 100; n < 147; ++n) {  // group 1 holds 1, 2, 12 and these 47: 50
            CSpeedDialEntry e;
            e.m_nNumber = n;
            rules.StoreSpeedDial(e);
            rules.SetMembership(1, n, true, 0, QString(), kToday);
        }
        QCOMPARE(rules.FindGroup(1)->MemberCount(), 50);
        Select(DIAL_ITEM_SPEED_DIAL + 3);
        dlg.GroupList()->topLevelItem(0)->setCheckState(0, Qt::Checked);
        QCOMPARE(m_rig->BoxTexts(), std::vector<QString>{StringByKey(QStringLiteral("STR_MSG_GROUP_OVER_50_ERR"))});
        QCOMPARE(rules.FindGroup(1)->MemberCount(), 50);
    }

    // Deleting the selected member item moves the selection through the window's own handler;
    // nothing found before the deletion is used after it.
    void deletingTheSelectedMemberItem()
    {
        CQNKDlg& dlg = *m_dlg;
        Select(MemberItemData(2, 5));
        QVERIFY(dlg.IsItemEnabled(IDC_BUTTON_DELETE));
        Click(IDC_BUTTON_DELETE);
        QVERIFY(!dlg.FindTreeItem(MemberItemData(2, 5)));
        QCOMPARE(GroupMembers(*DialListRules(dlg.Dials()).FindGroup(2)), std::vector<int>{6});
        QVERIFY(DialListRules(dlg.Dials()).FindSpeedDial(5));  // the speed dial itself stays
        QCOMPARE(dlg.TreeItemData(dlg.Tree()->currentItem()), MemberItemData(2, 6));
        QCOMPARE(theApp.m_nLastTreeItem, MemberItemData(2, 6));
        QCOMPARE(Rows(dlg), QStringList{QStringLiteral("006|Mary Smith|m.smith@example.com")});
        // The last member: the group goes, its node keeps its item with the default text, and the
        // selection lands on the group node.
        Click(IDC_BUTTON_DELETE);
        QVERIFY(!DialListRules(dlg.Dials()).FindGroup(2));
        QCOMPARE(dlg.TreeItemData(dlg.Tree()->currentItem()), GroupItemData(2));
        QCOMPARE(dlg.FindTreeItem(GroupItemData(2))->text(0), DefaultGroupText(2));
        QVERIFY(Rows(dlg).isEmpty());
        QVERIFY(!dlg.IsItemEnabled(IDC_BUTTON_DELETE));
        // Unchecking a group in list 313 while its member item is selected does the same.
        Select(MemberItemData(1, 12));
        dlg.GroupList()->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
        QVERIFY(!dlg.FindTreeItem(MemberItemData(1, 12)));
        QVERIFY(dlg.Tree()->currentItem());
    }

    void selectingASlotWhoseTargetIsGoneRemovesIt()
    {
        CQNKDlg& dlg = *m_dlg;
        // Slot 4 names speed dial 3; take 3 away behind the panel's back.
        std::erase_if(dlg.Dials().m_vecSpeedDial, [](const CSpeedDialEntry& e) { return e.m_nNumber == 3; });
        dlg.Dials().m_vecFavorite.push_back({6, 1, 7});
        Select(DIAL_ITEM_FAVORITE + 4);
        QVERIFY(Rows(dlg).isEmpty());
        QCOMPARE(dlg.Dials().m_vecFavorite.size(), std::size_t(5));
        QCOMPARE(dlg.Dials().m_vecFavorite.back().m_nSlot, 5);  // slot 6 moved down
        QCOMPARE(dlg.Dials().m_vecFavorite.back().m_nNumber, 7);
    }

    void theRadiosSelectTheirNode()
    {
        Select(DIAL_ITEM_SPEED_DIAL + 5);
        m_dlg->GetDlgItemAs<QRadioButton>(IDC_RADIO_SCAN_TO_SERVER)->click();
        QCOMPARE(m_dlg->TreeItemData(m_dlg->Tree()->currentItem()), PAGE_TYPE_SCAN_TO_SERVER);
        QVERIFY(m_dlg->FindTreeItem(PAGE_TYPE_SCAN_TO_SERVER)->isExpanded());
        QVERIFY(!m_dlg->FindTreeItem(PAGE_TYPE_FAX_EMAIL)->isExpanded());
        QCOMPARE(Rows(*m_dlg).size(), 30);
        m_dlg->GetDlgItemAs<QRadioButton>(IDC_RADIO_FAX_EMAIL)->click();
        QCOMPARE(m_dlg->TreeItemData(m_dlg->Tree()->currentItem()), PAGE_TYPE_FAX_EMAIL);
        QVERIFY(!m_dlg->FindTreeItem(PAGE_TYPE_SCAN_TO_SERVER)->isExpanded());
    }

    void deletingASlotRenumbersTheLaterOnes()
    {
        Select(DIAL_ITEM_FAVORITE + 2);
        Click(IDC_BUTTON_DELETE);
        std::vector<int> slots;
        for (const CFavoriteEntry& f : m_dlg->Dials().m_vecFavorite)
            slots.push_back(f.m_nSlot * 1000 + f.m_nKind * 500 + f.m_nNumber);
        // Speed dial 1, group 1, speed dial 3, destination 222.
        QCOMPARE(slots, (std::vector<int>{1501, 2001, 3503, 4722}));
        QVERIFY(Rows(*m_dlg).size() == 1);  // slot 2 now names group 1
        QCOMPARE(Rows(*m_dlg).first(), QStringLiteral("02|Branch Faxes|"));
    }

    // Slot 5 of the sample names destination 222: the upload sends it back as the device served
    // it, so does an upload of the lists a saved settings file reopens, and deleting the
    // destination takes the slot as deleting a speed dial takes its slots.
    void aSlotNamingADestinationSurvivesUploadAndTheSettingsFile()
    {
        CQNKDlg& dlg = *m_dlg;
        const SimBytes served{1, 222};
        QCOMPARE(*m_rig->firmware->ImageCopy().Find(FAVORITE_RECORD_FIRST + 4), served);
        auto uploadedSlot5 = [this]() {
            m_rig->firmware->ClearRecordings();
            m_rig->boxes.pushAnswer(IDOK);
            m_rig->Command(ID_TB_UPLOAD);
            for (const SimRecord& record : m_rig->firmware->WrittenRecords()) {
                if (record.id == FAVORITE_RECORD_FIRST + 4)
                    return record.data;
            }
            return SimBytes{0xEE};  // not written at all
        };
        QCOMPARE(uploadedSlot5(), served);

        // The settings file holds the slot's two bytes, and opening it gives the slot back.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("slots.DAT"));
        QCOMPARE(SaveDatFile(path, theApp.m_wModelCode, dlg.Dials(), LinkTrayFlags{}), QNK_OK);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Header, then {id, length, data} records little-endian; slot 5 is the fifth record.
        const qsizetype slot5 = kDatHeaderSize + 4 * (4 + 4 + 2);
        QCOMPARE(bytes.mid(slot5, 10).toHex(), QByteArray("0430010002000000" "01de"));
        dlg.Dials().m_vecFavorite.clear();
        QCOMPARE(LoadDatFile(path, theApp.m_wModelCode, dlg.Dials()), QNK_OK);
        const DialListRules rules(dlg.Dials());
        const CFavoriteEntry* favorite = rules.FindFavorite(5);
        QVERIFY(favorite);
        QCOMPARE(favorite->m_nKind, kFavoriteKindSpeedDial);
        QCOMPARE(favorite->m_nNumber, 222);
        QCOMPARE(uploadedSlot5(), served);

        Select(DIAL_ITEM_SPEED_DIAL + 222);
        Click(IDC_BUTTON_DELETE);
        QVERIFY(!rules.FindServerDest(222));
        QVERIFY(!rules.FindFavorite(5));
        QCOMPARE(dlg.Dials().m_vecFavorite.size(), std::size_t(4));
        QCOMPARE(uploadedSlot5(), SimBytes{});
    }

    // A device may hold a registered group without members (here group 3, named by slot 6). Group
    // checks applied for a speed dial change only the groups whose membership of that number
    // changes: such a group stays with its name and slot, and the "last member gone" rule takes
    // only a group the user's change emptied.
    void aGroupArrivingWithoutMembersStaysWhenChecksAreApplied()
    {
        CQNKDlg& dlg = *m_dlg;
        SimBytes group3(152, 0);
        group3[0] = 3;     // number
        group3[2] = 0x80;  // registered, member count 0
        group3[5] = 5;     // name length, then the name
        std::memcpy(&group3[6], "Night", 5);
        m_rig->firmware->SetRecord(GROUP_DIAL_RECORD_FIRST + 2, group3);
        m_rig->firmware->SetRecord(FAVORITE_RECORD_FIRST + 5, SimBytes{0, 3});
        m_rig->Command(ID_TB_DOWNLOAD);
        m_rig->boxes.clear();
        const DialListRules rules(dlg.Dials());
        auto groupThreeAndItsSlotKept = [&]() {
            const CGroupDialEntry* group = rules.FindGroup(3);
            const CFavoriteEntry* slot = rules.FindFavorite(6);
            return group && group->MemberCount() == 0 && DialFieldText(group->m_szName, kDialNameSize) == "Night" &&
                   slot && slot->m_nKind == kFavoriteKindGroup && slot->m_nNumber == 3;
        };
        QVERIFY(groupThreeAndItsSlotKept());

        // Speed dial 12 into a new group 4 and out again: the checks of every row are applied.
        Select(DIAL_ITEM_SPEED_DIAL + 12);
        dlg.GroupList()->topLevelItem(3)->setCheckState(0, Qt::Checked);
        QCOMPARE(GroupMembers(*rules.FindGroup(4)), std::vector<int>{12});
        QVERIFY(groupThreeAndItsSlotKept());
        dlg.GroupList()->topLevelItem(3)->setCheckState(0, Qt::Unchecked);
        QVERIFY(!rules.FindGroup(4));  // emptied by the user: gone
        QVERIFY(groupThreeAndItsSlotKept());
        QCOMPARE(GroupMembers(*rules.FindGroup(1)), (std::vector<int>{1, 2, 12}));

        // The editor's OK applies its unchanged checks the same way.
        ScriptSpeedDial(false, QStringLiteral("Warehouse"), QStringLiteral("3125550199"));
        Click(IDC_BUTTON_EDIT);
        QVERIFY(groupThreeAndItsSlotKept());
        QVERIFY(m_rig->boxes.records().empty());

        // Selecting the slot shows the group by its name, and the slot stays.
        Select(DIAL_ITEM_FAVORITE + 6);
        QCOMPARE(Rows(dlg), QStringList{QStringLiteral("06|Night|")});
        QVERIFY(groupThreeAndItsSlotKept());
    }

    // A group kept with an empty name (a CSV file may bring one) is shown by its number in the
    // tree, list 313, the path text, the slot that names it and the editor's group list.
    void aGroupWithAnEmptyNameIsShownByItsNumber()
    {
        CQNKDlg& dlg = *m_dlg;
        CGroupDialEntry* group = DialListRules(dlg.Dials()).FindGroup(1);
        QVERIFY(group);
        SetDialFieldText(group->m_szName, kDialNameSize, QString());
        FillGroupCheckList(dlg.GroupList());
        dlg.RebuildTree();
        const QString shown = DefaultGroupText(1);
        QCOMPARE(dlg.FindTreeItem(GroupItemData(1))->text(0), shown);
        QCOMPARE(GroupList().Names()[0], shown);
        Select(MemberItemData(1, 2));
        QVERIFY(PathText().endsWith(QLatin1Char('\\') + shown));
        Select(DIAL_ITEM_FAVORITE + 3);
        QCOMPARE(Rows(dlg), QStringList{QStringLiteral("03|") + shown + QLatin1Char('|')});
        QString editorRow;
        qnk::DialogBase::ScriptNextModalForTest([&editorRow](qnk::DialogBase& base) {
            auto& editor = dynamic_cast<CSdFaxMailRegistDlg&>(base);
            editorRow = editor.GroupList()->Names()[0];
        });
        Select(DIAL_ITEM_SPEED_DIAL + 2);
        Click(IDC_BUTTON_EDIT);
        QCOMPARE(editorRow, shown);
        // Showing the number changes nothing stored.
        QCOMPARE(DialFieldText(DialListRules(dlg.Dials()).FindGroup(1)->m_szName, kDialNameSize), QString());
    }

    // Group names of 20 characters that differ only at their end: list 313 and the tree show
    // each whole (as wide as the widest, scrolling sideways), and the path text of a
    // member ends in "…" where it does not fit instead of losing its start.
    void longGroupNamesStayWholeAndThePathEndsInAnEllipsis()
    {
        CQNKDlg& dlg = *m_dlg;
        DialListRules rules(dlg.Dials());
        for (int g : {1, 2}) {
            const QString name = QString(19, QLatin1Char('G')) + QString::number(g);
            SetDialFieldText(rules.FindGroup(g)->m_szName, kDialNameSize, name);
        }
        FillGroupCheckList(dlg.GroupList());
        dlg.RebuildTree();
        dlg.resize(dlg.minimumSize());
        Select(MemberItemData(1, 2));
        QTreeWidget* list = dlg.GroupList();
        QVERIFY(!list->isHidden());
        for (int row : {0, 1})
            QCOMPARE(list->topLevelItem(row)->text(0).size(), 20);
        // The whole text beside the check box fits the column.
        QVERIFY2(ui::TextCut(list).isEmpty(), qPrintable(ui::TextCut(list)));
        QVERIFY(list->columnWidth(0) > list->viewport()->width());  // it scrolls sideways
        // So does the tree, its group items whole, once its change is done.
        QCoreApplication::processEvents();
        QVERIFY(dlg.Tree()->columnWidth(0) >= qnk::TreeColumnWidthNeeded(dlg.Tree()));
        QVERIFY2(ui::TextCut(dlg.Tree()).isEmpty(), qPrintable(ui::TextCut(dlg.Tree())));
        auto* path = dlg.GetDlgItemAs<QLabel>(qnk::kPathTextId);
        const QString whole = PathText();
        QVERIFY(whole.endsWith(QString(19, QLatin1Char('G')) + QLatin1Char('1')));
        QVERIFY(QFontMetrics(path->font()).horizontalAdvance(whole) > path->contentsRect().width());
        QVERIFY2(path->text().endsWith(QChar(0x2026)), qPrintable(path->text()));
        QVERIFY(path->text().startsWith(QStringLiteral("\\\\")));
        QVERIFY2(ui::TextCut(path).isEmpty(), qPrintable(ui::TextCut(path)));
        QVERIFY(dlg.grab().save(QStringLiteral(QNK_BINARY_DIR "/dial_panel_long_group_names.png")));
        // Room enough: the whole path shows.
        dlg.resize(dlg.width() + 600, dlg.height());
        QCOMPARE(path->text(), whole);
    }

    // The window's own tree, with the sample's names and with long group names, all of it
    // collapsed or open: its column fit gives the width the view's measure of every item gives.
    void theTreeColumnFitIsTheViewsWidestItem()
    {
        CQNKDlg& dlg = *m_dlg;
        for (bool longNames : {false, true}) {
            if (longNames) {
                DialListRules rules(dlg.Dials());
                for (int g : {1, 2}) {
                    CGroupDialEntry* group = rules.FindGroup(g);
                    QVERIFY(group);
                    SetDialFieldText(group->m_szName, kDialNameSize, QString(20 - g, QLatin1Char('W')) + QString::number(g));
                }
                FillGroupCheckList(dlg.GroupList());
            }
            dlg.RebuildTree();
            QTreeWidget* tree = dlg.Tree();
            for (bool open : {false, true}) {
                if (open)
                    tree->expandAll();
                QCoreApplication::processEvents();
                QCOMPARE(qnk::TreeColumnWidthNeeded(tree), ViewsWidestItem(*tree));
                QVERIFY(tree->columnWidth(0) >= ViewsWidestItem(*tree));
            }
        }
    }

    // List 308's columns hold their heads and their widest entries: a 20-character name and a
    // 64-character address widen theirs (the list scrolls sideways); short ones keep the table's
    // widths.
    void dialListColumnsHoldTheirWidestEntries()
    {
        CQNKDlg& dlg = *m_dlg;
        CSpeedDialEntry* entry = DialListRules(dlg.Dials()).FindSpeedDial(5);
        QVERIFY(entry);
        SetDialFieldText(entry->m_szName, kDialNameSize, QString(20, QLatin1Char('W')));
        SetDialFieldText(entry->m_szAddress, kDialAddressSize, QString(54, QLatin1Char('m')) + QStringLiteral("@example.c"));
        Select(PAGE_TYPE_FAX_EMAIL);
        QTreeWidget* list = dlg.DialList();
        QVERIFY2(ui::TextCut(list).isEmpty(), qPrintable(ui::TextCut(list)));
        QCOMPARE(list->columnWidth(0), 50);  // "No." and the numbers fit the table's width
        Select(PAGE_TYPE_SCAN_TO_SERVER);
        QCOMPARE(list->columnWidth(1), 100);  // the destinations' names fit the table's width
    }

    // Filling list 308 measures a few of its cells for the columns' widths, not every cell;
    // renaming list 313's groups after a download measures each row once, not once per name.
    void refillsMeasureAFewCellsNotEveryCell()
    {
        CQNKDlg& dlg = *m_dlg;
        CountingDelegate& dialHints = CountHints(dlg.DialList());
        Select(PAGE_TYPE_FAX_EMAIL);
        const int rows = dlg.DialList()->topLevelItemCount();
        QCOMPARE(rows, kSpeedDialCount);
        QVERIFY2(dialHints.hints < rows, qPrintable(QString::number(dialHints.hints)));
        CountingDelegate& groupHints = CountHints(dlg.GroupList());
        dlg.RebuildTree();
        QVERIFY2(groupHints.hints <= kGroupDialCount, qPrintable(QString::number(groupHints.hints)));
        QCOMPARE(GroupList().Names()[0], QStringLiteral("Branch Faxes"));
    }

    // The dial items of one node show one image: one icon, made once for all of them (the
    // member items of every group too, those a group click adds included).
    void theDialItemsOfANodeShareOneIcon()
    {
        CQNKDlg& dlg = *m_dlg;
        Select(DIAL_ITEM_SPEED_DIAL + 1);
        m_dlg->GroupList()->topLevelItem(4)->setCheckState(0, Qt::Checked);
        QCOMPARE(ChildTexts(dlg.FindTreeItem(GroupItemData(5))), QStringList{"001"});
        for (int node : {PAGE_TYPE_ADDRESS_BOOK, PAGE_TYPE_FAX_EMAIL, PAGE_TYPE_SCAN_TO_SERVER, PAGE_TYPE_GROUP_DIAL}) {
            const auto keys = IconKeysUnder(dlg.FindTreeItem(node));
            QVERIFY(!keys.empty());
            for (const auto& [depth, icons] : keys)
                QVERIFY2(icons.size() == 1, qPrintable(QStringLiteral("node %1, depth %2: %3 icons").arg(node, 0, 16).arg(depth).arg(icons.size())));
        }
    }

    // Neither a selection nor the focused row's frame: after a click, the arrow keys and the
    // page keys no row is selected or current.
    void theDialListNeverShowsASelection()
    {
        Select(PAGE_TYPE_FAX_EMAIL);
        QTreeWidget* list = m_dlg->DialList();
        m_dlg->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_dlg));
        const QRect cell = list->visualItemRect(list->topLevelItem(2));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        QVERIFY(list->hasFocus());
        QVERIFY(list->selectedItems().isEmpty());
        QVERIFY2(!list->currentIndex().isValid(), "a click left the focused row's frame");
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home}) {
            QTest::keyClick(list, key);
            QVERIFY(list->selectedItems().isEmpty());
            QVERIFY2(!list->currentIndex().isValid(), qPrintable(QKeySequence(key).toString()));
        }
        // The keys still move through the rows: they scroll the list.
        QTest::keyClick(list, Qt::Key_Home);
        QCOMPARE(list->verticalScrollBar()->value(), 0);
        QTest::keyClick(list, Qt::Key_PageDown);
        QVERIFY(list->verticalScrollBar()->value() > 0);
        // A refill (another node) starts without one too.
        Select(PAGE_TYPE_SCAN_TO_SERVER);
        QVERIFY(!list->currentIndex().isValid());
    }

    void editRenamesAGroupAndEditsASpeedDial()
    {
        CQNKDlg& dlg = *m_dlg;
        Select(GroupItemData(1));
        qnk::DialogBase::ScriptNextModalForTest([](qnk::DialogBase& d) {
            QCOMPARE(d.GetDlgItemText(IDC_EGN_NAME), QStringLiteral("Branch Faxes"));
            d.SetDlgItemText(IDC_EGN_NAME, QStringLiteral("Branches"));
            d.SendCommand(IDC_EGN_OK);
        });
        Click(IDC_BUTTON_EDIT);
        QCOMPARE(dlg.FindTreeItem(GroupItemData(1))->text(0), QStringLiteral("Branches"));
        QCOMPARE(GroupList().Names()[0], QStringLiteral("Branches"));
        // A fax number becomes an e-mail address: it leaves its fax group.
        Select(DIAL_ITEM_SPEED_DIAL + 12);
        ScriptSpeedDial(true, QStringLiteral("Warehouse"), QStringLiteral("wh@example.com"));
        Click(IDC_BUTTON_EDIT);
        QCOMPARE(GroupMembers(*DialListRules(dlg.Dials()).FindGroup(1)), (std::vector<int>{1, 2}));
        QVERIFY(!dlg.FindTreeItem(MemberItemData(1, 12)));
        QCOMPARE(Rows(dlg), QStringList{QStringLiteral("012|Warehouse|wh@example.com")});
    }

    // Download, add a fax and an e-mail speed dial, a group, two destinations and two favourites,
    // delete the speed dial that is the only member of a group a slot names, upload: every record
    // the device gets back is the one it served, except the records of what changed.
    void wholeSessionSendsTheRecordsTheChangesImply()
    {
        CQNKDlg& dlg = *m_dlg;
        const qnk::usb::SimImage image = m_rig->firmware->ImageCopy();
        const DialLists downloaded = static_cast<const DialLists&>(dlg.Dials());

        // Fax 4 into a new group 3 (from the editor); e-mail 8, then into a new group 4 (list 313).
        Select(PAGE_TYPE_FAX_EMAIL);
        ScriptSpeedDial(false, QStringLiteral("New Fax"), QStringLiteral("5550001"), {2});
        Click(IDC_BUTTON_NEW);
        QCOMPARE(dlg.TreeItemData(dlg.Tree()->currentItem()), DIAL_ITEM_SPEED_DIAL + 4);
        QCOMPARE(ChildTexts(dlg.FindTreeItem(GroupItemData(3))), QStringList{QStringLiteral("004")});
        Select(PAGE_TYPE_FAX_EMAIL);
        ScriptSpeedDial(true, QStringLiteral("New Mail"), QStringLiteral("new@example.com"));
        Click(IDC_BUTTON_NEW);
        QCOMPARE(Rows(dlg), QStringList{QStringLiteral("008|New Mail|new@example.com")});
        dlg.GroupList()->topLevelItem(3)->setCheckState(0, Qt::Checked);
        QVERIFY(m_rig->boxes.records().empty());

        // Destinations 223 (FTP) and 224 (SMB).
        Select(PAGE_TYPE_SCAN_TO_SERVER);
        ScriptServerDest(false, QStringLiteral("New FTP"), QStringLiteral("10.0.0.9"));
        Click(IDC_BUTTON_NEW);
        Select(PAGE_TYPE_SCAN_TO_SERVER);
        ScriptServerDest(true, QStringLiteral("New Share"), QStringLiteral("FILES"));
        Click(IDC_BUTTON_NEW);
        QCOMPARE(dlg.Dials().m_vecServerDest.size(), std::size_t(4));

        // Slot 6 names group 3, slot 7 speed dial 8.
        for (auto [radio, number] : {std::pair{IDC_RAB_RADIO_GROUP_DIAL, QStringLiteral("03")},
                                     std::pair{IDC_RAB_RADIO_SPEED_DIAL, QStringLiteral("008")}}) {
            Select(PAGE_TYPE_ADDRESS_BOOK);
            qnk::DialogBase::ScriptNextModalForTest([radio, number](qnk::DialogBase& d) {
                d.GetDlgItemAs<QRadioButton>(radio)->click();
                auto* list = d.GetDlgItemAs<QTreeWidget>(IDC_RAB_LIST);
                for (int i = 0; i < list->topLevelItemCount(); ++i) {
                    if (list->topLevelItem(i)->text(0) == number) {
                        list->clearSelection();
                        list->topLevelItem(i)->setSelected(true);
                    }
                }
                d.SendCommand(IDC_RAB_OK);
            });
            Click(IDC_BUTTON_NEW);
        }
        QCOMPARE(dlg.Dials().m_vecFavorite.size(), std::size_t(7));
        QCOMPARE(dlg.Dials().m_vecFavorite[5].m_nNumber, 3);

        // The cascade: speed dial 4 goes with group 3 and slot 6; slot 7 becomes slot 6.
        Select(DIAL_ITEM_SPEED_DIAL + 4);
        Click(IDC_BUTTON_DELETE);
        DialListRules rules(dlg.Dials());
        QVERIFY(!rules.FindSpeedDial(4));
        QVERIFY(!rules.FindGroup(3));
        QCOMPARE(dlg.FindTreeItem(GroupItemData(3))->text(0), DefaultGroupText(3));
        QVERIFY(ChildTexts(dlg.FindTreeItem(GroupItemData(3))).isEmpty());
        QCOMPARE(dlg.Dials().m_vecFavorite.size(), std::size_t(6));
        QCOMPARE(dlg.Dials().m_vecFavorite[5].m_nSlot, 6);
        QCOMPARE(dlg.Dials().m_vecFavorite[5].m_nNumber, 8);
        QCOMPARE(GroupMembers(*rules.FindGroup(4)), std::vector<int>{8});
        QCOMPARE(rules.FindGroup(4)->m_nKind, 1);
        QCOMPARE(rules.FindGroup(4)->m_wDate, kToday);
        QCOMPARE(DialFieldText(rules.FindGroup(4)->m_szName, kDialNameSize), DefaultGroupText(4));
        QCOMPARE(rules.FindSpeedDial(8)->m_wDate, kToday);

        // What changed, entry by entry, against what was downloaded.
        std::set<std::uint32_t> changed = {SPEED_DIAL_RECORD_FIRST + 7, GROUP_DIAL_RECORD_FIRST + 3,
                                           FAVORITE_RECORD_FIRST + 5};
        const DialListRules before = DialListRules::ReadOnly(downloaded);
        for (int n = 1; n <= 220; ++n) {
            const CSpeedDialEntry* a = before.FindSpeedDial(n);
            const CSpeedDialEntry* b = rules.FindSpeedDial(n);
            QCOMPARE(changed.count(SPEED_DIAL_RECORD_FIRST + n - 1) == 1, !(a == nullptr && b == nullptr) && !(a && b && SameSpeedDial(*a, *b)));
        }
        const CServerDestEntry* ftp = rules.FindServerDest(223);
        const CServerDestEntry* smb = rules.FindServerDest(224);
        QVERIFY(ftp && smb);

        m_rig->firmware->ClearRecordings();
        m_rig->boxes.pushAnswer(IDOK);
        m_rig->Command(ID_TB_UPLOAD);
        const std::vector<SimRecord> written = m_rig->firmware->WrittenRecords();
        QCOMPARE(written.size(), std::size_t(kDialRecordCount + 1));
        for (const SimRecord& record : std::vector<SimRecord>(written.begin(), written.end() - 1)) {
            const SimBytes* served = image.Find(record.id);
            QVERIFY(served);
            const bool same = record.data == *served;
            const bool destination = record.id == SERVER_DEST_RECORD_FIRST + 2 || record.id == SERVER_DEST_RECORD_FIRST + 3;
            if (destination)
                continue;  // checked below against what the editor stored
            QVERIFY2(same != (changed.count(record.id) == 1), qPrintable(QString::number(record.id, 16)));
        }
        // The changed records hold what the lists hold.
        auto find = [&written](std::uint32_t id) {
            return std::find_if(written.begin(), written.end(), [id](const SimRecord& r) { return r.id == id; });
        };
        CSpeedDialEntry mail;
        QCOMPARE(DecodeSpeedDialRecord(SPEED_DIAL_RECORD_FIRST + 7, find(SPEED_DIAL_RECORD_FIRST + 7)->data, mail),
                 RecordDecode::Kept);
        QVERIFY(SameSpeedDial(mail, *rules.FindSpeedDial(8)));
        CGroupDialEntry group;
        QCOMPARE(DecodeGroupDialRecord(GROUP_DIAL_RECORD_FIRST + 3, find(GROUP_DIAL_RECORD_FIRST + 3)->data, group),
                 RecordDecode::Kept);
        QCOMPARE(GroupMembers(group), std::vector<int>{8});
        CFavoriteEntry slot;
        QCOMPARE(DecodeFavoriteRecord(FAVORITE_RECORD_FIRST + 5, find(FAVORITE_RECORD_FIRST + 5)->data, slot),
                 RecordDecode::Kept);
        QCOMPARE(slot.m_nKind, 1);
        QCOMPARE(slot.m_nNumber, 8);
        for (const CServerDestEntry* dest : {ftp, smb}) {
            CServerDestEntry sent;
            const std::uint32_t id = SERVER_DEST_RECORD_FIRST + static_cast<std::uint32_t>(dest->m_nNumber - 221);
            QCOMPARE(DecodeServerDestRecord(id, find(id)->data, sent), RecordDecode::Kept);
            QCOMPARE(sent.m_nProtocol, dest->m_nProtocol);
            QCOMPARE(QByteArray(sent.m_szName), QByteArray(dest->m_szName));
            QCOMPARE(sent.m_strAddress, dest->m_strAddress);
        }
    }

    void screenshotOfThePanelWithFullLists()
    {
        CQNKDlg& dlg = *m_dlg;
        DialListRules rules(dlg.Dials());
        for (int n = 1; n <= 220; ++n) {
            CSpeedDialEntry e;
            e.m_nNumber = n;
            e.m_nKind = n % 2;
            SetDialFieldText(e.m_szName, kDialNameSize, QStringLiteral("Entry %1 name").arg(n));
            SetDialFieldText(e.m_szAddress, kDialAddressSize,
                             n % 2 ? QStringLiteral("user%1@example.com").arg(n) : QStringLiteral("0123 555 %1").arg(n));
            rules.StoreSpeedDial(e);
        }
        dlg.RebuildTree();
        Select(MemberItemData(1, 2));
        QVERIFY(dlg.DialList()->topLevelItemCount() == 1);
        QVERIFY(dlg.Tree()->currentItem());
        Select(PAGE_TYPE_FAX_EMAIL);
        dlg.FindTreeItem(PAGE_TYPE_FAX_EMAIL)->setExpanded(true);
        dlg.resize(900, 620);
        QVERIFY(dlg.grab().save(QStringLiteral(QNK_BINARY_DIR "/dial_panel_full.png")));
        Select(DIAL_ITEM_SPEED_DIAL + 2);
        QVERIFY(dlg.grab().save(QStringLiteral(QNK_BINARY_DIR "/dial_panel_speed_dial.png")));
    }

private:
    // Every case begins on the window with the device's lists downloaded.
    void RigMade() override
    {
        SetPackedDateForTest(kToday);
        m_dlg = &m_rig->Open();
        m_rig->ConnectAndDownload();
        m_rig->boxes.clear();
    }
    void EndCase() override { SetPackedDateForTest(0); }

    void Select(int itemData)
    {
        QTreeWidgetItem* item = m_dlg->FindTreeItem(itemData);
        QVERIFY2(item, qPrintable(QString::number(itemData, 16)));
        m_dlg->Tree()->setCurrentItem(item);
    }

    void Click(int id)
    {
        auto* button = m_dlg->GetDlgItemAs<QPushButton>(id);
        QVERIFY(button && button->isEnabled());
        button->click();
    }

    // The panel's marks of list 313, which it keeps on the list.
    CGroupCheckList& GroupList() { return *m_dlg->GroupList()->findChild<CGroupCheckList*>(QString(), Qt::FindDirectChildrenOnly); }
    QString PathText() const { return qnk::WholePathText(m_dlg->GetDlgItemAs<QLabel>(qnk::kPathTextId)); }

    CQNKDlg* m_dlg = nullptr;
};

QTEST_MAIN(DialPanelTest)
#include "dial_panel_qtest.moc"
