// The IPsec dialog and its entry dialogs, created directly over lists of the test's own: the fresh
// numbered rows, sparse edits, the "ESP and AH" offer, deletes that keep the other rows, Cancel and
// close leaving the lists and items alone while OK writes both, the column widths by DPI, a click
// in the empty area, the lifetime, peer and ESP checks with their codes and focused controls, the
// pre-shared key never shown, and a screenshot of every dialog.
#include <QHeaderView>
#include <QLineEdit>
#include <QStyle>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <string>

#include "app/my_combo_box.h"
#include "app/modal_scope.h"
#include "app/my_edit.h"
#include "network_test_support.h"
#include "page_walk_rig.h"
#include "pages/network/ipsec_dialog_tables.h"
#include "pages/network/ipsec_entry_dlgs.h"
#include "pages/network/ipsec_report_list.h"
#include "pages/network/ipsec_rules.h"
#include "pages/network/ipsec_set_dlg.h"
#include "platform/win_types.h"

using namespace qnk::test;
using namespace qnk::test::net;
using namespace qnk::ipsec;

namespace {

// Builds a peer entry with the given number, PFS and encapsulation values, and writes the address
// and key through SetEntryText into the entry's fixed buffers. The defaults give PFS 0 and
// encapsulation 1 when a case does not care about them.
IpsecPeerEntry Peer(int number, const char* address, const char* key, int pfs = 0, int encapsulation = 1)
{
    IpsecPeerEntry peer;
    peer.number = number;
    peer.pfs = pfs;
    peer.encapsulation = encapsulation;
    SetEntryText(peer.address, sizeof peer.address, QString::fromLatin1(address));
    SetEntryText(peer.preSharedKey, sizeof peer.preSharedKey, QString::fromLatin1(key));
    return peer;
}

// The lists as text, to compare whole lists before and after.
QStringList ListsText(const IpsecLists& lists)
{
    // Each entry becomes one line, taken in list order. The IKE lines come first, then SA, then
    // peer. A change in order, in any field, or in a peer's address or key therefore shows up as a
    // difference between the two lists.
    QStringList text;
    for (const IpsecIkeEntry& e : lists.m_vecIpsecIke)
        text << QStringLiteral("ike %1 %2 %3").arg(e.number).arg(e.encryption).arg(e.authentication);
    for (const IpsecSaEntry& e : lists.m_vecIpsecSa)
        text << QStringLiteral("sa %1 %2 %3 %4 %5")
                    .arg(e.number).arg(e.protocol).arg(e.espEncryption).arg(e.espAuthentication).arg(e.ahAuthentication);
    for (const IpsecPeerEntry& e : lists.m_vecIpsecPeer)
        text << QStringLiteral("peer %1 %2 %3 %4 %5")
                    .arg(e.number).arg(e.pfs).arg(e.encapsulation)
                    .arg(EntryText(e.address, sizeof e.address), EntryText(e.preSharedKey, sizeof e.preSharedKey));
    return text;
}

// Holds two IKE entries, two SA entries and one peer. The IKE and SA lists are not in number
// order, so the tests that compare lists after OK can see whether that order is kept.
IpsecLists SampleLists()
{
    IpsecLists lists;
    lists.m_vecIpsecIke = {{2, 1, 0}, {1, 0, 1}};
    lists.m_vecIpsecSa = {{4, 2, 3, 1, 1}, {1, 1, 2, 2, 0}};
    lists.m_vecIpsecPeer = {Peer(3, "192.168.0.9", "hunter22", 1, 2)};
    return lists;
}

// All general IPsec values are read and written as integer items under this one settings section.
const char* const kSection = "IPSEC_DLG";
int Item(const char* item)
{
    return GetSettingInt(QString::fromLatin1(kSection), QString::fromLatin1(item));
}
void SetItem(const char* item, int value)
{
    SetSettingInt(QString::fromLatin1(kSection), QString::fromLatin1(item), value);
}

// The settings dialog set up and shown as DoModal shows it, without a modal loop.
std::unique_ptr<CIpsecSetDlg> OpenSet(IpsecLists* lists)
{
    // The dialog holds only the pointer to the lists, so the caller's lists must outlive the
    // returned dialog. Initialise runs before show so the controls are filled before the window
    // first appears.
    auto dialog = std::make_unique<CIpsecSetDlg>(nullptr, lists);
    dialog->Initialise();
    dialog->show();
    return dialog;
}

// Fills and shows an entry or delete dialog as OpenSet does for the settings dialog. It also
// activates the window, because the focus checks below need a focused control.
template <class Dialog>
void Open(Dialog& dialog)
{
    dialog.Initialise();
    dialog.show();
    dialog.activateWindow();
}

// Returns null when listId names no tree widget in the dialog; callers check that with QVERIFY
// where it matters.
QTreeWidget* ListOf(const CIpsecSetDlg& dialog, int listId)
{
    return dialog.GetDlgItemAs<QTreeWidget>(listId);
}

// A click on a row, as the user selects it.
void ClickRow(QTreeWidget* list, int row)
{
    // A QVERIFY failing in this helper returns from the helper only. QTest records the failure,
    // and the calling test keeps running until its own next check.
    QVERIFY(list);
    QTreeWidgetItem* item = list->topLevelItem(row);
    QVERIFY(item);
    // The click goes to the centre of the row's rectangle on the viewport, so the list's own mouse
    // handling selects the row, as it would for a user.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    QVERIFY(item->isSelected());
}

// Returns the texts of one row from column 1 on, skipping the row number in column 0. A row index
// past the end gives an empty list, not a crash.
QStringList Cells(const QTreeWidget* list, int row)
{
    QStringList cells;
    const QTreeWidgetItem* item = list->topLevelItem(row);
    for (int c = 1; item && c < list->columnCount(); ++c)
        cells << item->text(c);
    return cells;
}

// The user's choice of the item whose data is value.
void Choose(qnk::DialogBase& dialog, int comboId, int value)
{
    // Fails the test if comboId is not a CMyComboBox of this dialog.
    auto* combo = dialog.GetDlgItemAs<CMyComboBox>(comboId);
    QVERIFY(combo);
    // findData matches the item's data, not its position, so a case names the stored value
    // whatever order the combo lists it in.
    const int index = combo->findData(value);
    QVERIFY2(index >= 0, qPrintable(QStringLiteral("%1 has no value %2").arg(comboId).arg(value)));
    combo->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, and activated is the signal Qt sends for a user's
    // choice. Emitting it by hand lets the dialog's choice handling, including any refusal, run as
    // it would for a click.
    Q_EMIT combo->activated(index);
}

// Returns the value of the item the combo now shows, as read by SelectedIpsecValue, so refused
// choices can be seen after the dialog resets the combo.
int Shown(const qnk::DialogBase& dialog, int comboId)
{
    return SelectedIpsecValue(dialog.GetDlgItemAs<CMyComboBox>(comboId));
}

// Collects each item's data as text, in combo order, so a case can compare the offered values with
// a list such as "0", "1", "2". A missing combo gives an empty list.
QStringList ChoiceData(const qnk::DialogBase& dialog, int comboId)
{
    QStringList values;
    const auto* combo = dialog.GetDlgItemAs<CMyComboBox>(comboId);
    for (int i = 0; combo && i < combo->count(); ++i)
        values << combo->itemData(i).toString();
    return values;
}

// A script receives the dialog already cast to its own class.
template <class Dialog>
using DialogScript = std::function<void(Dialog&)>;

// The next modal dialog runs script as a Dialog; a dialog of another class fails the test.
template <class Dialog>
void ScriptNext(DialogScript<Dialog> script, bool* ran = nullptr)
{
    // Registers the script for the next dialog run modally. The script runs in place of the user,
    // and whatever it sends, such as OK or Cancel, decides how that dialog ends.
    qnk::DialogBase::ScriptNextModalForTest([script, ran](qnk::DialogBase& base) {
        auto* dialog = dynamic_cast<Dialog*>(&base);
        // If the cast fails, the check returns from the registered lambda before ran is set or the
        // script runs, and the class name of the dialog actually opened is reported.
        QVERIFY2(dialog, base.metaObject()->className());
        // ran is set just before the script runs, so a test can tell whether any dialog of that
        // class was opened at all.
        if (ran)
            *ran = true;
        script(*dialog);
    });
}

}  // namespace

// Drives the IPsec settings dialog and its entry, general and delete dialogs. Each runs either
// directly after Initialise and show, or through scripted modal runs over local lists and the
// IPSEC_DLG setting items.
class IpsecDialogsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { UseProgramFont(); }
    // Each case starts through StartCase and gets a new box recorder. Message boxes raised during
    // the case are then read as records with their text and owner, not shown.
    void init()
    {
        QVERIFY(StartCase(kNamed));
        m_boxes = std::make_unique<qnk::MessageBoxScript>();
    }
    void cleanup()
    {
        m_boxes.reset();
        // Drops scripts that no dialog used, such as those queued for buttons that open nothing,
        // so they cannot answer a dialog in the next case.
        qnk::DialogBase::ClearModalScriptsForTest();
    }

    // Rows exist even where no entry does. Each row's number is its position plus one, and its
    // other cells stay blank.
    void freshDialogShowsNumberedEmptyRows()
    {
        IpsecLists lists;
        auto dialog = OpenSet(&lists);
        // Rows, columns and the edit and delete button ids of each of the three lists. The rows
        // here add up to 4 + 8 + 10 = 22, checked below.
        const struct {
            int listId;
            int rows;
            int columns;
            int editId;
            int deleteId;
        } shapes[] = {{IDC_IPSEC_IKE_LIST, 4, 3, IDC_IPSEC_IKE_EDIT, IDC_IPSEC_IKE_DELETE},
                      {IDC_IPSEC_SA_LIST, 8, 5, IDC_IPSEC_SA_EDIT, IDC_IPSEC_SA_DELETE},
                      {IDC_IPSEC_PEER_LIST, 10, 5, IDC_IPSEC_PEER_EDIT, IDC_IPSEC_PEER_DELETE}};
        int total = 0;
        for (const auto& s : shapes) {
            QTreeWidget* list = ListOf(*dialog, s.listId);
            QVERIFY(list);
            QCOMPARE(list->topLevelItemCount(), s.rows);
            QCOMPARE(list->columnCount(), s.columns);
            QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
            QCOMPARE(list->selectionBehavior(), QAbstractItemView::SelectRows);
            for (int r = 0; r < s.rows; ++r) {
                // Column 0 holds the row number: row 0 shows "1", and the last peer row, 9, shows
                // "10".
                QCOMPARE(list->topLevelItem(r)->text(0), QString::number(r + 1));
                for (const QString& cell : Cells(list, r))
                    QVERIFY(cell.isEmpty());
            }
            total += s.rows;
            // With nothing selected yet, both buttons of the list start disabled.
            QVERIFY(!dialog->IsItemEnabled(s.editId));
            QVERIFY(!dialog->IsItemEnabled(s.deleteId));
            // A selected empty row may be edited, never deleted.
            ClickRow(list, s.rows - 1);
            QVERIFY(dialog->IsItemEnabled(s.editId));
            QVERIFY(!dialog->IsItemEnabled(s.deleteId));
        }
        // A guard that the shape table itself lists every row: 4 IKE + 8 SA + 10 peer rows.
        QCOMPARE(total, 22);
        // The general values a fresh program holds.
        QCOMPARE(dialog->GetDlgItemText(IDC_IPSEC_STATE), StringByKey(QStringLiteral("STR_DLG_IP_TXT_IP_SEC_DISABLE")));
        QCOMPARE(dialog->GetDlgItemText(IDC_IPSEC_IKE_LIFETIME), QStringLiteral("28800"));
        QCOMPARE(dialog->GetDlgItemText(IDC_IPSEC_DH_GROUP), StringByKey(QStringLiteral("STR_DLG_IP_TXT_IKE_DIF_HEL_GROUP_2")));
        QCOMPARE(dialog->GetDlgItemText(IDC_IPSEC_SA_LIFETIME), QStringLiteral("3600"));
    }

    // Each setting item value is mapped to its shown text. Values without a text of their own, 7
    // and -1 here, show the same texts as the value 1 case.
    void generalValuesShowTwoWay()
    {
        struct Case {
            int ipsec, group;
            const char* stateKey;
            const char* groupKey;
        };
        const Case cases[] = {
            {0, 0, "STR_DLG_IP_TXT_IP_SEC_ENABLE", "STR_DLG_IP_TXT_IKE_DIF_HEL_GROUP_1"},
            {1, 1, "STR_DLG_IP_TXT_IP_SEC_DISABLE", "STR_DLG_IP_TXT_IKE_DIF_HEL_GROUP_2"},
            {7, -1, "STR_DLG_IP_TXT_IP_SEC_DISABLE", "STR_DLG_IP_TXT_IKE_DIF_HEL_GROUP_2"},
        };
        for (const Case& c : cases) {
            // The items are set before the dialog opens, because the dialog reads them while it is
            // filled.
            SetItem("IPSEC", c.ipsec);
            SetItem("IPSEC_IKEDIFFIE", c.group);
            IpsecLists lists;
            auto dialog = OpenSet(&lists);
            QCOMPARE(dialog->GetDlgItemText(IDC_IPSEC_STATE), StringByKey(QString::fromLatin1(c.stateKey)));
            QCOMPARE(dialog->GetDlgItemText(IDC_IPSEC_DH_GROUP), StringByKey(QString::fromLatin1(c.groupKey)));
        }
    }

    // Checks the scaling of column widths. Each list's columns are then checked against their
    // shapes at the list's own DPI.
    void columnWidthsFollowTheScreenDpi()
    {
        struct Case {
            int width96, dpi, pixels;
        };
        // The expected pixels are rounded down. For example, 30 at 120 DPI is 30 * 120 / 96 = 37.5
        // and gives 37. 50 at 101 DPI is about 52.6 and gives 52. 96 DPI leaves the width as it
        // is.
        const Case cases[] = {{30, 96, 30}, {150, 96, 150}, {30, 120, 37}, {150, 120, 187}, {80, 144, 120},
                              {120, 72, 90}, {50, 101, 52}};
        for (const Case& c : cases)
            QCOMPARE(ScaledColumnWidth(c.width96, c.dpi), c.pixels);
        IpsecLists lists;
        auto dialog = OpenSet(&lists);
        // The list shapes give each list's control id and its columns, with a width at 96 DPI and
        // a string key for each.
        for (const IpsecListShape* shape : {&IpsecIkeListShape(), &IpsecSaListShape(), &IpsecPeerListShape()}) {
            QTreeWidget* list = ListOf(*dialog, shape->ctrlId);
            for (int c = 0; c < static_cast<int>(shape->columns.size()); ++c) {
                const IpsecListColumn& column = shape->columns[static_cast<std::size_t>(c)];
                // The given width, or wider where the heading (with a few pixels to spare) needs more.
                const int given = ScaledColumnWidth(column.width, list->logicalDpiX());
                // A column is never narrower than its scaled width.
                QVERIFY(list->columnWidth(c) >= given);
                // A column may only be wider when its heading's size hint, plus 4 pixels, exceeds
                // the scaled width.
                if (list->columnWidth(c) > given)
                    QVERIFY(list->header()->sectionSizeHint(c) + 4 > given);
                // The heading is the label's text without its ':'.
                const QString heading = list->headerItem()->text(c);
                QCOMPARE(heading, StringByKey(QString::fromLatin1(column.key)).remove(QLatin1Char(':')));
                QVERIFY(!heading.isEmpty() && !heading.contains(QLatin1Char(':')));
            }
        }
    }

    // Every heading and cell of the three lists is shown whole: the longest choice texts, a full
    // IPv6 address and the longest pre-shared key included, on a fresh dialog and after an edit.
    void everyListColumnShowsItsWholeTexts()
    {
        // An address in full form with every group written out, the longest text the peer address
        // column is given here.
        const QString ipv6 = QStringLiteral("2001:0db8:85a3:0000:0000:8a2e:0370:7334");
        IpsecLists lists;
        lists.m_vecIpsecIke = {{1, 1, 1}, {2, 0, 0}};
        lists.m_vecIpsecSa = {{1, 2, 4, 2, 1}, {2, 1, 2, 0, 0}};
        // Peer 1 carries a 64-character key made of 'k', a length also used as the longest key in
        // the other checks. Peer 10 fills the last row.
        lists.m_vecIpsecPeer = {Peer(1, ipv6.toLatin1().constData(), std::string(64, 'k').c_str(), 0, 0),
                                Peer(2, "192.168.100.200", "key", 1, 2), Peer(10, "fe80::1", "k", 0, 1)};
        // The first pass checks the headings over blank rows. The second checks the same lists
        // filled with the long entries, and saves a screenshot only for that pass.
        for (bool empty : {true, false}) {
            IpsecLists none;
            auto dialog = OpenSet(empty ? &none : &lists);
            for (const IpsecListShape* shape : {&IpsecIkeListShape(), &IpsecSaListShape(), &IpsecPeerListShape()}) {
                QTreeWidget* list = ListOf(*dialog, shape->ctrlId);
                QVERIFY(list);
                // TextCut describes any heading or cell whose text does not fit; an empty result
                // means nothing is cut.
                const QString cut = ui::TextCut(list);
                QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("list %1: ").arg(shape->ctrlId) + cut));
            }
            if (!empty)
                SaveShot(*dialog, QStringLiteral("ipsec_settings_long_texts"));
        }
    }

    // Row 2 is the third row. Editing it on empty lists opens the entry dialog numbered 3, and OK
    // adds a single entry with that number, leaving rows 1, 2 and 4 blank.
    void editingSparseRowThreeAppendsItsEntry()
    {
        IpsecLists lists;
        auto dialog = OpenSet(&lists);
        QTreeWidget* ike = ListOf(*dialog, IDC_IPSEC_IKE_LIST);
        // Editing needs a selected row, as the fresh dialog case showed.
        ClickRow(ike, 2);
        bool ran = false;
        // The entry dialog shows the row's number and the first value of each choice. It then
        // takes value 1 for both choices, whose texts the list must show after OK.
        ScriptNext<CIpsecIKESetDlg>([](CIpsecIKESetDlg& d) {
            QCOMPARE(d.GetDlgItemText(IDC_IS_IKE_NUMBER), QStringLiteral("3"));
            QCOMPARE(Shown(d, IDC_IS_IKE_ENCRYPTION), 0);
            QCOMPARE(Shown(d, IDC_IS_IKE_AUTHENTICATION), 0);
            Choose(d, IDC_IS_IKE_ENCRYPTION, 1);
            Choose(d, IDC_IS_IKE_AUTHENTICATION, 1);
            d.SendCommand(IDC_IS_IKE_OK);
        }, &ran);
        dialog->SendCommand(IDC_IPSEC_IKE_EDIT);
        QVERIFY(ran);
        // Only the edited row becomes an entry: the dialog's own vector holds one entry, numbered
        // 3 and not 1.
        QCOMPARE(dialog->m_vecIke.size(), std::size_t(1));
        QCOMPARE(dialog->m_vecIke[0].number, 3);
        // The cells show the texts of the values chosen in the entry dialog.
        QCOMPARE(Cells(ike, 2), QStringList({QStringLiteral("3DES-CBC"), QStringLiteral("SHA-1")}));
        for (int row : {0, 1, 3})
            QCOMPARE(Cells(ike, row), QStringList({QString(), QString()}));
        QVERIFY(dialog->IsItemEnabled(IDC_IPSEC_IKE_DELETE));
        // Editing it again keeps its place; Cancel changes nothing.
        ScriptNext<CIpsecIKESetDlg>([](CIpsecIKESetDlg& d) {
            // The entry dialog opens on the entry's stored value, 1, not on the first choice.
            // Changing it and then cancelling must leave that value in place.
            QCOMPARE(Shown(d, IDC_IS_IKE_ENCRYPTION), 1);
            Choose(d, IDC_IS_IKE_ENCRYPTION, 0);
            d.SendCommand(IDC_IS_IKE_CANCEL);
        });
        dialog->SendCommand(IDC_IPSEC_IKE_EDIT);
        // Still 1 after Cancel, and the entry is still the only one.
        QCOMPARE(dialog->m_vecIke[0].encryption, 1);
        // The link's lists are untouched until OK.
        QVERIFY(lists.m_vecIpsecIke.empty());
    }

    // The SA entry dialog offers the protocol value 2, the "ESP and AH" choice, unless some other
    // SA entry already uses it. The entry being edited does not count.
    void espAndAhIsOfferedToOneSaProposalOnly()
    {
        struct Case {
            const char* name;
            std::vector<IpsecSaEntry> list;
            // The list row to edit, whose entry number is row + 1. Row 4 is entry 5 and row 7 is a
            // new entry 8.
            int row;  // 0-based
            QStringList offered;
        };
        const QStringList all{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
        const QStringList two{QStringLiteral("0"), QStringLiteral("1")};
        // The first two cases offer all values because no other entry has protocol 2. In the last
        // two, entry 5 has it: editing entry 1, or the new row 8, gets only 0 and 1.
        const Case cases[] = {
            {"empty list", {}, 0, all},
            {"no entry uses it", {{1, 1, 1, 1, 0}, {2, 0, 0, 0, 1}}, 1, all},
            {"the entry that uses it", {{1, 1, 1, 1, 0}, {5, 2, 1, 1, 1}}, 4, all},
            {"another entry uses it", {{1, 1, 1, 1, 0}, {5, 2, 1, 1, 1}}, 0, two},
            {"a new row while one uses it", {{5, 2, 1, 1, 1}}, 7, two},
        };
        for (const Case& c : cases) {
            IpsecLists lists;
            lists.m_vecIpsecSa = c.list;
            auto dialog = OpenSet(&lists);
            // Each case starts from new lists and a new dialog, so no entry carries over from the
            // previous case.
            ClickRow(ListOf(*dialog, IDC_IPSEC_SA_LIST), c.row);
            QStringList offered;
            ScriptNext<CIpsecSASetDlg>([&offered](CIpsecSASetDlg& d) {
                offered = ChoiceData(d, IDC_IS_SA_PROTOCOL);
                d.SendCommand(IDC_IS_SA_CANCEL);
            });
            // The script records the offered values and cancels, so the lists are not changed.
            dialog->SendCommand(IDC_IPSEC_SA_EDIT);
            // The case name is the failure message, so it tells which case fails.
            QVERIFY2(offered == c.offered, c.name);
        }
    }

    // Ten peers fill every peer row. Peer 5 is set apart with its own address and key, so its
    // delete confirmation can be checked.
    void deletingPeerFiveKeepsTheOthersInTheirRows()
    {
        IpsecLists lists;
        for (int number = 1; number <= 10; ++number)
            lists.m_vecIpsecPeer.push_back(Peer(number, "10.0.0.1", "key"));
        // Index 4 is peer number 5 on row 5; its key "topsecret" has 9 characters.
        SetEntryText(lists.m_vecIpsecPeer[4].address, 40, QStringLiteral("192.168.5.5"));
        SetEntryText(lists.m_vecIpsecPeer[4].preSharedKey, 65, QStringLiteral("topsecret"));
        auto dialog = OpenSet(&lists);
        QTreeWidget* peers = ListOf(*dialog, IDC_IPSEC_PEER_LIST);
        ClickRow(peers, 4);
        // Delete is enabled because row 4 holds an entry.
        QVERIFY(dialog->IsItemEnabled(IDC_IPSEC_PEER_DELETE));
        // Cancel keeps the entry.
        ScriptNext<CIpsecDelSetDlg>([](CIpsecDelSetDlg& d) { d.SendCommand(IDC_IS_DEL_CANCEL); });
        // The cancel script has already been queued, so this command opens the confirmation that
        // the script then cancels.
        dialog->SendCommand(IDC_IPSEC_PEER_DELETE);
        // Cancel leaves all ten entries.
        QCOMPARE(dialog->m_vecPeer.size(), std::size_t(10));
        ScriptNext<CIpsecDelSetDlg>([](CIpsecDelSetDlg& d) {
            // The confirmation is titled for a peer and shows the entry's number and address. The
            // key is shown as one '*' per character: 9 for "topsecret".
            QCOMPARE(d.windowTitle(), StringByKey(QStringLiteral("STR_DLG_IS_DELETE_IPSEC_PEER")));
            QCOMPARE(d.GetDlgItemText(IDC_IS_DEL_NUMBER), QStringLiteral("5"));
            QCOMPARE(d.GetDlgItemText(IDC_IS_DEL_VALUE_2), QStringLiteral("192.168.5.5"));
            QCOMPARE(d.GetDlgItemText(IDC_IS_DEL_VALUE_3), QStringLiteral("*********"));
            d.SendCommand(IDC_IS_DEL_OK);
        });
        dialog->SendCommand(IDC_IPSEC_PEER_DELETE);
        QCOMPARE(dialog->m_vecPeer.size(), std::size_t(9));
        // kPeerRows is used as the row count. Every row keeps its number, and only row 4 loses its
        // address.
        for (int row = 0; row < kPeerRows; ++row) {
            const QStringList cells = Cells(peers, row);
            QCOMPARE(peers->topLevelItem(row)->text(0), QString::number(row + 1));
            // cells[1] is the address column: blank only on the deleted row, with the nine other
            // peers still in their rows.
            QVERIFY2(cells[1].isEmpty() == (row == 4), qPrintable(QString::number(row)));
        }
        // The row stays selected, now empty: it may be edited but not deleted.
        QVERIFY(dialog->IsItemEnabled(IDC_IPSEC_PEER_EDIT));
        // Delete goes off once the selected row is blank, while Edit stays on so a new peer can be
        // entered there.
        QVERIFY(!dialog->IsItemEnabled(IDC_IPSEC_PEER_DELETE));
        // Deleting the empty row (its command sent all the same) erases nothing.
        ScriptNext<CIpsecDelSetDlg>([](CIpsecDelSetDlg& d) { d.SendCommand(IDC_IS_DEL_OK); });
        // SendCommand is sent even though the button is disabled. The entry count must stay 9, and
        // any script left unused is cleared by cleanup.
        dialog->SendCommand(IDC_IPSEC_PEER_DELETE);
        QCOMPARE(dialog->m_vecPeer.size(), std::size_t(9));
    }

    // Builds a delete confirmation directly for each kind of entry. Each one must show exactly as
    // many label and value rows as that kind has, up to four, with the rest hidden.
    void deleteConfirmationShowsTheRowsOfItsMode()
    {
        struct Case {
            const char* name;
            std::function<std::unique_ptr<CIpsecDelSetDlg>()> make;
            const char* caption;
            std::vector<std::pair<const char*, QString>> rows;  // label key, value
        };
        // The entries live in this scope, and the lambdas below capture them by reference. So they
        // outlive every dialog the cases make, and each dialog can hold a pointer to its entry.
        const IpsecIkeEntry ike{2, 5, 0};
        const IpsecSaEntry ah{1, 0, 3, 2, 1}, esp{2, 1, 3, 2, 1}, both{3, 2, 1, 1, 0};
        // The encapsulation value 9 has no text, and the confirmation shows it as "?".
        const IpsecPeerEntry peer = Peer(4, "fe80::1", "abc", 1, 9);
        const Case cases[] = {
            {"ike", [&] { return std::make_unique<CIpsecDelSetDlg>(nullptr, &ike); }, "STR_DLG_IS_DELETE_IKE",
             {{"STR_DLG_IS_IKE_TXT_ENC_ALG", QStringLiteral("3DES-CBC")}, {"STR_DLG_IS_IKE_TXT_AUTH_ALG", QStringLiteral("MD5")}}},
            {"sa ah", [&] { return std::make_unique<CIpsecDelSetDlg>(nullptr, &ah); }, "STR_DLG_IS_DELETE_IPSEC_SA",
             {{"STR_DLG_IS_SA_TXT_SEC_PROT", QStringLiteral("AH")}, {"STR_DLG_IS_SA_TXT_AUTH_ALG_AH", QStringLiteral("SHA-1")}}},
            {"sa esp", [&] { return std::make_unique<CIpsecDelSetDlg>(nullptr, &esp); }, "STR_DLG_IS_DELETE_IPSEC_SA",
             {{"STR_DLG_IS_SA_TXT_SEC_PROT", QStringLiteral("ESP")}, {"STR_DLG_IS_SA_TXT_ENC_ALG_ESP", QStringLiteral("AES-CBC")},
              {"STR_DLG_IS_SA_TXT_AUTH_ALG_ESP", QStringLiteral("SHA-1")}}},
            {"sa esp and ah", [&] { return std::make_unique<CIpsecDelSetDlg>(nullptr, &both); }, "STR_DLG_IS_DELETE_IPSEC_SA",
             {{"STR_DLG_IS_SA_TXT_SEC_PROT", QStringLiteral("ESP and AH")}, {"STR_DLG_IS_SA_TXT_ENC_ALG_ESP", QStringLiteral("DES-CBC")},
              {"STR_DLG_IS_SA_TXT_AUTH_ALG_ESP", QStringLiteral("MD5")}, {"STR_DLG_IS_SA_TXT_AUTH_ALG_AH", QStringLiteral("MD5")}}},
            {"peer", [&] { return std::make_unique<CIpsecDelSetDlg>(nullptr, &peer); }, "STR_DLG_IS_DELETE_IPSEC_PEER",
             {{"STR_DLG_IS_PEER_TXT_PER_FOR_SEC", QStringLiteral("Used")}, {"STR_DLG_IS_PEER_TXT_PEERS_ADD", QStringLiteral("fe80::1")},
              {"STR_DLG_IS_PEER_TXT_PRE_SHARED_KEY", QStringLiteral("***")}, {"STR_DLG_IS_PEER_TXT_ENC_MODE", QStringLiteral("?")}}},
        };
        // The four label and value rows of the confirmation, in the order the cases list their
        // rows.
        const int labels[] = {IDC_IS_DEL_LABEL_1, IDC_IS_DEL_LABEL_2, IDC_IS_DEL_LABEL_3, IDC_IS_DEL_LABEL_4};
        const int values[] = {IDC_IS_DEL_VALUE_1, IDC_IS_DEL_VALUE_2, IDC_IS_DEL_VALUE_3, IDC_IS_DEL_VALUE_4};
        for (const Case& c : cases) {
            auto dialog = c.make();
            Open(*dialog);
            QCOMPARE(dialog->windowTitle(), StringByKey(QString::fromLatin1(c.caption)));
            QCOMPARE(dialog->GetDlgItemText(IDC_IS_DEL_NUMBER_LABEL), StringByKey(QStringLiteral("STR_DLG_IS_IKE_TXT_NO")));
            // Rows past a case's count must be hidden: an IKE entry shows 2, an AH entry 2, an ESP
            // entry 3, and an ESP and AH entry or a peer 4.
            for (std::size_t i = 0; i < 4; ++i) {
                const bool used = i < c.rows.size();
                QVERIFY2(dialog->IsShown(labels[i]) == used && dialog->IsShown(values[i]) == used, c.name);
                if (!used)
                    continue;
                QCOMPARE(dialog->GetDlgItemText(labels[i]), StringByKey(QString::fromLatin1(c.rows[i].first)));
                QCOMPARE(dialog->GetDlgItemText(values[i]), c.rows[i].second);
            }
            // The remaining readability checks: EditTexts::LeftOut is passed, and then a
            // screenshot named after the case, with its spaces made underscores.
            ExpectReadable(*dialog, EditTexts::LeftOut);
            SaveShot(*dialog, QStringLiteral("ipsec_delete_") + QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('_')));
        }
    }

    // Makes a general edit, an entry edit and a delete, each confirmed inside the settings dialog.
    // It then ends the dialog three ways: the Cancel button, the close box and Escape. Each way
    // must return IDCANCEL and leave both the lists and every setting item as they were.
    void cancelAndCloseLeaveTheListsAndItemsUnchanged()
    {
        enum class End { CancelButton, CloseBox, Escape };
        // Each way of ending gets new lists and new item values, so one pass cannot affect the
        // next.
        for (End end : {End::CancelButton, End::CloseBox, End::Escape}) {
            IpsecLists lists = SampleLists();
            SetItem("IPSEC", 0);
            SetItem("IPSEC_IKETIME", 1000);
            const QStringList before = ListsText(lists);
            // A copy of all setting tables, compared after the dialog with SnapshotDifference.
            const QStringList items = SettingTablesSnapshot();
            CIpsecSetDlg dialog(nullptr, &lists);
            // This script answers the settings dialog itself. The scripts it queues in turn answer
            // the dialogs it opens, one for each command.
            qnk::DialogBase::ScriptNextModalForTest([end](qnk::DialogBase& base) {
                auto& d = dynamic_cast<CIpsecSetDlg&>(base);
                // A general edit, an entry edit and a delete, each confirmed.
                ScriptNext<CIpsecGenSetDlg>([](CIpsecGenSetDlg& g) {
                    // Clear resets the general values, so the IKE lifetime goes from the item's
                    // 1000 to 28800 inside the dialog.
                    g.SendCommand(IDC_IS_GS_CLEAR);
                    g.SendCommand(IDC_IS_GS_OK);
                });
                d.SendCommand(IDC_IPSEC_GENERAL_EDIT);
                // The settings dialog has taken the general dialog's values, but only in its own
                // m_values.
                QCOMPARE(d.m_values.m_nIkeLifetime, 28800);
                ClickRow(d.IkeList(), 0);
                ScriptNext<CIpsecIKESetDlg>([](CIpsecIKESetDlg& e) {
                    Choose(e, IDC_IS_IKE_ENCRYPTION, 1);
                    e.SendCommand(IDC_IS_IKE_OK);
                });
                d.SendCommand(IDC_IPSEC_IKE_EDIT);
                // Row 2 is peer number 3, the only peer of the sample lists, so deleting it
                // empties the dialog's peer vector.
                ClickRow(d.PeerList(), 2);
                ScriptNext<CIpsecDelSetDlg>([](CIpsecDelSetDlg& e) { e.SendCommand(IDC_IS_DEL_OK); });
                d.SendCommand(IDC_IPSEC_PEER_DELETE);
                // All three changes are made inside the dialog before it is ended.
                QVERIFY(d.m_vecPeer.empty());
                switch (end) {
                case End::CancelButton: d.SendCommand(IDC_IPSEC_CANCEL); break;
                case End::CloseBox: d.close(); break;
                case End::Escape: QTest::keyClick(&d, Qt::Key_Escape); break;
                }
            });
            // RunModal returns the result the script's ending gave. All three ways must count as
            // Cancel.
            QCOMPARE(qnk::RunModal(dialog), IDCANCEL);
            QCOMPARE(ListsText(lists), before);
            // The message lists which items changed; an empty string means none did.
            const std::string changed = SnapshotDifference(items, SettingTablesSnapshot());
            QVERIFY2(changed.empty(), changed.c_str());
        }
    }

    // Changes the general values, adds a peer and deletes an SA inside the settings dialog. After
    // OK, the items hold the new general values and the lists hold every change, with the entries
    // that were not touched kept in their order.
    void okWritesTheListsAndItems()
    {
        IpsecLists lists = SampleLists();
        CIpsecSetDlg dialog(nullptr, &lists);
        // The settings dialog has its own script, and each entry dialog it opens gets its own
        // nested script.
        qnk::DialogBase::ScriptNextModalForTest([](qnk::DialogBase& base) {
            auto& d = dynamic_cast<CIpsecSetDlg&>(base);
            ScriptNext<CIpsecGenSetDlg>([](CIpsecGenSetDlg& g) {
                Choose(g, IDC_IS_GS_IPSEC, 0);
                Choose(g, IDC_IS_GS_DH_GROUP, 0);
                // 604800 and 120 are the highest IKE and lowest SA lifetimes the general dialog
                // accepts, as the lifetime cases show.
                g.SetDlgItemText(IDC_IS_GS_IKE_LIFETIME, QStringLiteral("604800"));
                g.SetDlgItemText(IDC_IS_GS_SA_LIFETIME, QStringLiteral("120"));
                g.SendCommand(IDC_IS_GS_OK);
            });
            d.SendCommand(IDC_IPSEC_GENERAL_EDIT);
            // The settings dialog's labels show the new values at once, before OK.
            QCOMPARE(d.GetDlgItemText(IDC_IPSEC_STATE), StringByKey(QStringLiteral("STR_DLG_IP_TXT_IP_SEC_ENABLE")));
            QCOMPARE(d.GetDlgItemText(IDC_IPSEC_IKE_LIFETIME), QStringLiteral("604800"));
            // Row 5 has no entry, so OK in the peer dialog adds peer number 6.
            ClickRow(d.PeerList(), 5);
            ScriptNext<CIpsecPeerSetDlg>([](CIpsecPeerSetDlg& p) {
                p.SetDlgItemText(IDC_IS_PEER_ADDRESS, QStringLiteral("172.16.0.1"));
                p.SetDlgItemText(IDC_IS_PEER_KEY, QStringLiteral("pass phrase"));
                Choose(p, IDC_IS_PEER_PFS, 1);
                p.SendCommand(IDC_IS_PEER_OK);
            });
            d.SendCommand(IDC_IPSEC_PEER_EDIT);
            // Row 3 is SA number 4, so only SA 1 remains.
            ClickRow(d.SaList(), 3);
            ScriptNext<CIpsecDelSetDlg>([](CIpsecDelSetDlg& e) { e.SendCommand(IDC_IS_DEL_OK); });
            // With the script above, the SA delete is confirmed. OK then closes the settings
            // dialog and writes everything.
            d.SendCommand(IDC_IPSEC_SA_DELETE);
            d.SendCommand(IDC_IPSEC_OK);
        });
        // The items follow the general choices, with value 0 for the state and for the DH group.
        QCOMPARE(qnk::RunModal(dialog), IDOK);
        QCOMPARE(Item("IPSEC"), 0);
        QCOMPARE(Item("IPSEC_IKETIME"), 604800);
        QCOMPARE(Item("IPSEC_IKEDIFFIE"), 0);
        QCOMPARE(Item("IPSEC_SATIME"), 120);
        // The IKE entries keep their order 2 then 1, SA 4 is gone and peer 3 is untouched. The new
        // peer 6 comes last with PFS 1, encapsulation 0, and the address and key typed.
        QCOMPARE(ListsText(lists), QStringList({
            QStringLiteral("ike 2 1 0"), QStringLiteral("ike 1 0 1"), QStringLiteral("sa 1 1 2 2 0"),
            QStringLiteral("peer 3 1 2 192.168.0.9 hunter22"), QStringLiteral("peer 6 1 0 172.16.0.1 pass phrase")}));
        // A second opening starts from what OK wrote.
        auto again = OpenSet(&lists);
        // Row 5 of a new dialog shows the new peer's address, read from the written lists. The SA
        // lifetime is read back from its item.
        QCOMPARE(Cells(again->PeerList(), 5)[1], QStringLiteral("172.16.0.1"));
        QCOMPARE(again->GetDlgItemText(IDC_IPSEC_SA_LIFETIME), QStringLiteral("120"));
    }

    // Selects an IKE row and then clicks empty space, first below the last row and then right of
    // the cells on the selected row's line. Either click must clear the selection. The buttons
    // stay enabled but do nothing without a selected row.
    void clickInTheEmptyAreaClearsTheSelection()
    {
        IpsecLists lists = SampleLists();
        auto dialog = OpenSet(&lists);
        QTreeWidget* ike = dialog->IkeList();
        ClickRow(ike, 1);
        QVERIFY(dialog->IsItemEnabled(IDC_IPSEC_IKE_EDIT));
        QVERIFY(dialog->IsItemEnabled(IDC_IPSEC_IKE_DELETE));
        const QRect last = ike->visualItemRect(ike->topLevelItem(ike->topLevelItemCount() - 1));
        // A point 4 pixels below the last row's bottom edge is outside every row.
        const QPoint below(last.left() + 10, last.bottom() + 4);
        // 3 pixels in from the viewport's right edge, at the height of row 1.
        const QPoint right(ike->viewport()->width() - 3, ike->visualItemRect(ike->topLevelItem(1)).center().y());
        for (const QPoint& empty : {below, right}) {
            // If the list is ever sized so that the point falls on a row or outside the viewport,
            // this check fails first, instead of the click test passing by chance.
            QVERIFY2(ike->viewport()->rect().contains(empty), "the list has no empty area there");
            ClickRow(ike, 1);
            QTest::mouseClick(ike->viewport(), Qt::LeftButton, {}, empty);
            QVERIFY(ike->selectedItems().isEmpty());
            // The buttons stay as they were, and do nothing.
            QVERIFY(dialog->IsItemEnabled(IDC_IPSEC_IKE_EDIT));
            bool ran = false;
            // Both scripts set the same flag, so opening either dialog would fail the check below.
            ScriptNext<CIpsecIKESetDlg>([](CIpsecIKESetDlg& d) { d.SendCommand(IDC_IS_IKE_OK); }, &ran);
            ScriptNext<CIpsecDelSetDlg>([](CIpsecDelSetDlg& d) { d.SendCommand(IDC_IS_DEL_OK); }, &ran);
            dialog->SendCommand(IDC_IPSEC_IKE_EDIT);
            dialog->SendCommand(IDC_IPSEC_IKE_DELETE);
            QVERIFY(!ran);
            // Neither script was used; they are dropped here so they cannot answer dialogs in the
            // next pass.
            qnk::DialogBase::ClearModalScriptsForTest();
            QCOMPARE(dialog->m_vecIke.size(), std::size_t(2));
        }
    }

    // Each case types an IKE and an SA lifetime and presses OK. Accepted values close the dialog
    // with IDOK and are taken into m_values. A refused value raises one range box and focuses its
    // edit with all its text selected, and the dialog stays open with m_values unchanged.
    void lifetimesAreCheckedOnOk()
    {
        struct Case {
            const char* ike;
            const char* sa;
            int failCtrl;  // 0: accepted
        };
        // IKE accepts 80 to 604800 and SA refuses 119 and accepts 120. An empty edit is refused.
        // When both are out of range, the IKE edit gets the focus, so IKE is checked first.
        const Case cases[] = {
            {"79", "3600", IDC_IS_GS_IKE_LIFETIME}, {"80", "3600", 0}, {"604800", "3600", 0},
            {"604801", "3600", IDC_IS_GS_IKE_LIFETIME}, {"80", "119", IDC_IS_GS_SA_LIFETIME}, {"80", "120", 0},
            {"", "120", IDC_IS_GS_IKE_LIFETIME}, {"80", "", IDC_IS_GS_SA_LIFETIME}, {"79", "119", IDC_IS_GS_IKE_LIFETIME},
        };
        for (const Case& c : cases) {
            m_boxes->clear();
            // The edits open on these values, 500 for the IKE lifetime.
            const IpsecGeneral given{0, 500, 0, 700};
            CIpsecGenSetDlg dialog(nullptr, given);
            Open(dialog);
            QCOMPARE(dialog.GetDlgItemText(IDC_IS_GS_IKE_LIFETIME), QStringLiteral("500"));
            dialog.SetDlgItemText(IDC_IS_GS_IKE_LIFETIME, QString::fromLatin1(c.ike));
            dialog.SetDlgItemText(IDC_IS_GS_SA_LIFETIME, QString::fromLatin1(c.sa));
            dialog.SendCommand(IDC_IS_GS_OK);
            const QString name = QStringLiteral("%1 / %2").arg(QString::fromLatin1(c.ike), QString::fromLatin1(c.sa));
            if (c.failCtrl == 0) {
                QVERIFY2(dialog.IsEnded() && dialog.ModalResult() == IDOK, qPrintable(name));
                QCOMPARE(dialog.m_values.m_nIkeLifetime, QString::fromLatin1(c.ike).toInt());
                QCOMPARE(dialog.m_values.m_nSaLifetime, QString::fromLatin1(c.sa).toInt());
                QVERIFY(m_boxes->records().empty());
                continue;
            }
            // A refused OK leaves the dialog open.
            QVERIFY2(!dialog.IsEnded(), qPrintable(name));
            QCOMPARE(m_boxes->records().size(), std::size_t(1));
            QCOMPARE(m_boxes->records().front().text, MessageText(E_INVALID_RANGE_VALUE));
            QCOMPARE(m_boxes->records().front().owner, &dialog);
            auto* edit = dialog.GetDlgItemAs<QLineEdit>(c.failCtrl);
            QVERIFY2(dialog.focusWidget() == edit, qPrintable(name));
            // The whole text of the failing edit is selected, so typing replaces it.
            QCOMPARE(edit->selectedText(), edit->text());
            // The lifetime given at construction is still there, so a refused OK hands back
            // nothing.
            QCOMPARE(dialog.m_values.m_nIkeLifetime, 500);
        }
    }

    // Clear puts the defaults into the controls only. Cancel then ends the dialog with m_values
    // still as given.
    void generalClearShowsTheDefaultsAndCancelHandsNothingBack()
    {
        const IpsecGeneral given{0, 500, 0, 700};
        CIpsecGenSetDlg dialog(nullptr, given);
        Open(dialog);
        QCOMPARE(Shown(dialog, IDC_IS_GS_IPSEC), 0);
        QCOMPARE(Shown(dialog, IDC_IS_GS_DH_GROUP), 0);
        // Clear shows value 1 in both combos and lifetimes of 28800 and 3600, the same values a
        // fresh settings dialog shows.
        dialog.SendCommand(IDC_IS_GS_CLEAR);
        QCOMPARE(Shown(dialog, IDC_IS_GS_IPSEC), 1);
        QCOMPARE(Shown(dialog, IDC_IS_GS_DH_GROUP), 1);
        QCOMPARE(dialog.GetDlgItemText(IDC_IS_GS_IKE_LIFETIME), QStringLiteral("28800"));
        QCOMPARE(dialog.GetDlgItemText(IDC_IS_GS_SA_LIFETIME), QStringLiteral("3600"));
        // The controls changed, but m_values has not.
        QCOMPARE(dialog.m_values.m_nIkeLifetime, 500);
        dialog.SendCommand(IDC_IS_GS_CANCEL);
        QCOMPARE(dialog.ModalResult(), IDCANCEL);
        QCOMPARE(dialog.m_values.m_nIpsec, 0);
        QCOMPARE(dialog.m_values.m_nSaLifetime, 700);
        // The lifetime edits take six digits and nothing else.
        CIpsecGenSetDlg typed(nullptr, given);
        // A new dialog is used because the first one has already ended.
        Open(typed);
        auto* edit = typed.GetDlgItemAs<QLineEdit>(IDC_IS_GS_IKE_LIFETIME);
        edit->clear();
        edit->setFocus();
        // Typing "12a3456789": the 'a' is dropped and the digits stop at six, leaving "123456".
        QTest::keyClicks(edit, QStringLiteral("12a3456789"));
        QCOMPARE(edit->text(), QStringLiteral("123456"));
    }

    // The accepted cases include an empty key, a key with punctuation, "1..2.3" and "fe80::1/64".
    // Every refused case fails on the address edit, which gets the focus, and the dialog stays
    // open.
    void peerEntryIsCheckedOnOk()
    {
        struct Case {
            const char* address;
            const char* key;
            int failCtrl;  // 0: accepted
        };
        const Case cases[] = {
            {"192.168.0.1", "", 0}, {"192.168.0.1", "any key ~!", 0}, {"1..2.3", "k", 0}, {"fe80::1/64", "k", 0},
            {"0.1.2.3", "k", IDC_IS_PEER_ADDRESS}, {"127.0.0.1", "k", IDC_IS_PEER_ADDRESS},
            {"224.0.0.1", "k", IDC_IS_PEER_ADDRESS}, {"1.2.3", "k", IDC_IS_PEER_ADDRESS},
            {"1.2.3.4.5", "k", IDC_IS_PEER_ADDRESS}, {"1000.1.1.1", "k", IDC_IS_PEER_ADDRESS},
            {"1.2.3.256", "k", IDC_IS_PEER_ADDRESS}, {"1", "k", IDC_IS_PEER_ADDRESS}, {"", "k", IDC_IS_PEER_ADDRESS},
            {"host.example", "k", IDC_IS_PEER_ADDRESS},
        };
        for (const Case& c : cases) {
            m_boxes->clear();
            // The dialog is created for peer number 2 with a value-initialised entry, whose number
            // is 0. On OK, number 2 must be written into m_entry.
            CIpsecPeerSetDlg dialog(nullptr, 2, IpsecPeerEntry{});
            Open(dialog);
            dialog.SetDlgItemText(IDC_IS_PEER_ADDRESS, QString::fromLatin1(c.address));
            dialog.SetDlgItemText(IDC_IS_PEER_KEY, QString::fromLatin1(c.key));
            dialog.SendCommand(IDC_IS_PEER_OK);
            const QString name = QString::fromLatin1(c.address);
            if (c.failCtrl == 0) {
                QVERIFY2(dialog.IsEnded() && dialog.ModalResult() == IDOK, qPrintable(name));
                QCOMPARE(dialog.m_entry.number, 2);
                QCOMPARE(EntryText(dialog.m_entry.address, 40), QString::fromLatin1(c.address));
                QCOMPARE(EntryText(dialog.m_entry.preSharedKey, 65), QString::fromLatin1(c.key));
                continue;
            }
            QVERIFY2(!dialog.IsEnded(), qPrintable(name));
            QCOMPARE(m_boxes->records().size(), std::size_t(1));
            QCOMPARE(m_boxes->records().front().text, MessageText(E_INVALID_RANGE_VALUE));
            // The focused widget must be the offending edit.
            QVERIFY2(dialog.focusWidget() == dialog.GetDlgItem(c.failCtrl), qPrintable(name));
            // On a refused OK the number stays at the 0 the entry was made with, so nothing was
            // copied into m_entry.
            QCOMPARE(dialog.m_entry.number, 0);  // nothing handed back
        }
        // A key the edit would refuse (set by the program, so not filtered) fails on the key edit.
        m_boxes->clear();
        CIpsecPeerSetDlg dialog(nullptr, 1, IpsecPeerEntry{});
        Open(dialog);
        dialog.SetDlgItemText(IDC_IS_PEER_ADDRESS, QStringLiteral("10.1.1.1"));
        // The address is valid, so the focus can only move to the key edit because of the key.
        dialog.SetDlgItemText(IDC_IS_PEER_KEY, QStringLiteral("caf\u00e9"));
        dialog.SendCommand(IDC_IS_PEER_OK);
        QVERIFY(!dialog.IsEnded());
        QVERIFY(dialog.focusWidget() == dialog.GetDlgItem(IDC_IS_PEER_KEY));
    }

    // A blank row after the one peer opens a peer dialog numbered after its row, 5 + 1 = 6, with
    // the first choices and empty edits. Cancel adds nothing.
    void newPeerRowShowsItsNumberAndFirstChoices()
    {
        IpsecLists lists;
        lists.m_vecIpsecPeer = {Peer(2, "10.0.0.2", "k")};
        auto dialog = OpenSet(&lists);
        // Row 5 is blank, since the only peer is number 2 on row 1.
        ClickRow(dialog->PeerList(), 5);
        bool ran = false;
        ScriptNext<CIpsecPeerSetDlg>([](CIpsecPeerSetDlg& p) {
            QCOMPARE(p.GetDlgItemText(IDC_IS_PEER_NUMBER), QStringLiteral("6"));
            QCOMPARE(Shown(p, IDC_IS_PEER_PFS), 0);
            QCOMPARE(Shown(p, IDC_IS_PEER_ENCAPSULATION), 0);
            QVERIFY(p.GetDlgItemText(IDC_IS_PEER_ADDRESS).isEmpty());
            QVERIFY(p.GetDlgItemText(IDC_IS_PEER_KEY).isEmpty());
            p.SendCommand(IDC_IS_PEER_CANCEL);
        }, &ran);
        dialog->SendCommand(IDC_IPSEC_PEER_EDIT);
        QVERIFY(ran);
        // Still the single peer 2: Cancel on a new row adds no entry.
        QCOMPARE(dialog->m_vecPeer.size(), std::size_t(1));
    }

    // Clear empties the controls and resets the choices but leaves m_entry alone. Only OK writes
    // the controls into m_entry; Cancel keeps the given entry.
    void entryClearChangesTheEntryOnlyOnOk()
    {
        const IpsecPeerEntry given = Peer(4, "10.9.9.9", "secret", 1, 2);
        // Both ends run on a new dialog opened from the same given entry.
        for (int end : {IDC_IS_PEER_CANCEL, IDC_IS_PEER_OK}) {
            CIpsecPeerSetDlg dialog(nullptr, 4, given);
            Open(dialog);
            QCOMPARE(dialog.GetDlgItemText(IDC_IS_PEER_ADDRESS), QStringLiteral("10.9.9.9"));
            dialog.SendCommand(IDC_IS_PEER_CLEAR);
            QVERIFY(dialog.GetDlgItemText(IDC_IS_PEER_ADDRESS).isEmpty());
            QVERIFY(dialog.GetDlgItemText(IDC_IS_PEER_KEY).isEmpty());
            QCOMPARE(Shown(dialog, IDC_IS_PEER_PFS), 0);
            // After Clear, m_entry still holds the given address.
            QCOMPARE(EntryText(dialog.m_entry.address, 40), QStringLiteral("10.9.9.9"));
            dialog.SetDlgItemText(IDC_IS_PEER_ADDRESS, QStringLiteral("10.8.8.8"));
            dialog.SendCommand(end);
            const bool ok = end == IDC_IS_PEER_OK;
            QCOMPARE(dialog.ModalResult(), ok ? IDOK : IDCANCEL);
            // OK writes the address typed after Clear and the cleared PFS value 0. Cancel keeps
            // the given address and PFS 1.
            QCOMPARE(EntryText(dialog.m_entry.address, 40), ok ? QStringLiteral("10.8.8.8") : QStringLiteral("10.9.9.9"));
            QCOMPARE(dialog.m_entry.pfs, ok ? 0 : 1);
        }
    }

    // The key shows in the list cell and the peer dialog only as stars, one per character. The
    // dialog is then searched so that no control text or list cell holds the key.
    void preSharedKeyIsNeverShown()
    {
        IpsecLists lists;
        lists.m_vecIpsecPeer = {Peer(1, "10.0.0.1", "Open Sesame!")};
        auto dialog = OpenSet(&lists);
        // "Open Sesame!" has 12 characters, so the cell shows 12 stars.
        QCOMPARE(Cells(dialog->PeerList(), 0)[2], QStringLiteral("************"));
        ClickRow(dialog->PeerList(), 0);
        bool ran = false;
        ScriptNext<CIpsecPeerSetDlg>([](CIpsecPeerSetDlg& p) {
            // The edit holds the real key, so OK would keep it. Only its display is masked.
            auto* key = p.GetDlgItemAs<CMyEdit>(IDC_IS_PEER_KEY);
            QVERIFY(key);
            QCOMPARE(key->text(), QStringLiteral("Open Sesame!"));
            QCOMPARE(key->echoMode(), QLineEdit::Password);
            QCOMPARE(key->displayText(), QString(12, QLatin1Char('*')));
            // The CMyEdit no-copy flag must be set on the key edit.
            QVERIFY(key->m_bNoCopy != 0);
            // The address edit is plain.
            QCOMPARE(p.GetDlgItemAs<QLineEdit>(IDC_IS_PEER_ADDRESS)->echoMode(), QLineEdit::Normal);
            p.SendCommand(IDC_IS_PEER_CANCEL);
        }, &ran);
        dialog->SendCommand(IDC_IPSEC_PEER_EDIT);
        QVERIFY(ran);
        // No text of any control of the dialog holds the key.
        for (QWidget* control : dialog->TemplateControls()) {
            QVERIFY(!control->property("text").toString().contains(QStringLiteral("Sesame")));
            if (auto* list = qobject_cast<QTreeWidget*>(control)) {
                for (int r = 0; r < list->topLevelItemCount(); ++r)
                    for (int c = 0; c < list->columnCount(); ++c)
                        QVERIFY(!list->topLevelItem(r)->text(c).contains(QStringLiteral("Sesame")));
            }
        }
    }

    // Each step chooses a value in one combo. A choice that would break the ESP rule raises one
    // range box and the combo goes back to its last accepted value. After the steps, OK must hand
    // back an entry that BreaksEspRule accepts.
    void espRuleSetsTheComboBack()
    {
        struct Step {
            int comboId;
            int value;
            bool refused;
        };
        struct Case {
            const char* name;
            IpsecSaEntry start;
            std::vector<Step> steps;
            // The number slot of shown is not compared.
            IpsecSaEntry shown;  // protocol, encryption, ESP and AH authentication after the steps
        };
        // In the AES-CTR case, encryption 4 is refused while authentication is 0, and accepted
        // once authentication 2 is chosen. Going back to authentication 0 is then refused, leaving
        // protocol 1, encryption 4 and authentication 2.
        const Case cases[] = {
            {"ESP with no encryption and no authentication", {1, 0, 0, 0, 0},
             {{IDC_IS_SA_PROTOCOL, 1, true}}, {0, 0, 0, 0, 0}},
            {"ESP and AH likewise", {1, 0, 0, 0, 0}, {{IDC_IS_SA_PROTOCOL, 2, true}}, {0, 0, 0, 0, 0}},
            {"AH with both ESP fields none", {1, 0, 3, 1, 0},
             {{IDC_IS_SA_ESP_ENCRYPTION, 0, false}, {IDC_IS_SA_ESP_AUTHENTICATION, 0, false}}, {0, 0, 0, 0, 0}},
            {"ESP with AES-CTR needs an authentication", {1, 1, 3, 0, 0},
             {{IDC_IS_SA_ESP_ENCRYPTION, 4, true}, {IDC_IS_SA_ESP_AUTHENTICATION, 2, false},
              {IDC_IS_SA_ESP_ENCRYPTION, 4, false}, {IDC_IS_SA_ESP_AUTHENTICATION, 0, true}},
             {0, 1, 4, 2, 0}},
            {"the same choice again is no change", {1, 1, 3, 0, 0}, {{IDC_IS_SA_PROTOCOL, 1, false}}, {0, 1, 3, 0, 0}},
            {"a refused choice returns to the last accepted one", {1, 0, 1, 0, 0},
             {{IDC_IS_SA_PROTOCOL, 1, false}, {IDC_IS_SA_ESP_ENCRYPTION, 3, false}, {IDC_IS_SA_ESP_ENCRYPTION, 0, true}},
             {0, 1, 3, 0, 0}},
        };
        for (const Case& c : cases) {
            m_boxes->clear();
            CIpsecSASetDlg dialog(nullptr, 1, c.start);
            Open(dialog);
            std::size_t boxes = 0;
            for (const Step& step : c.steps) {
                // Choose emits activated, so the dialog's check runs exactly as for a user's
                // choice.
                Choose(dialog, step.comboId, step.value);
                if (step.refused)
                    ++boxes;
                QVERIFY2(m_boxes->records().size() == boxes,
                         qPrintable(QString::fromLatin1(c.name) + QStringLiteral(": choice %1").arg(step.value)));
                if (step.refused) {
                    QCOMPARE(m_boxes->records().back().text, MessageText(E_INVALID_RANGE_VALUE));
                    QCOMPARE(m_boxes->records().back().owner, &dialog);
                    // The refused value is not what the combo shows afterwards.
                    QVERIFY(Shown(dialog, step.comboId) != step.value);
                }
            }
            // The last choices accepted are what the combos show.
            QVERIFY2(Shown(dialog, IDC_IS_SA_PROTOCOL) == c.shown.protocol, c.name);
            QVERIFY2(Shown(dialog, IDC_IS_SA_ESP_ENCRYPTION) == c.shown.espEncryption, c.name);
            QVERIFY2(Shown(dialog, IDC_IS_SA_ESP_AUTHENTICATION) == c.shown.espAuthentication, c.name);
            dialog.SendCommand(IDC_IS_SA_OK);
            QCOMPARE(dialog.m_entry.number, 1);
            // The entry written on OK satisfies the same rule the combos enforce.
            QVERIFY(!BreaksEspRule(dialog.m_entry.protocol, dialog.m_entry.espEncryption, dialog.m_entry.espAuthentication));
        }
    }

    void espRuleStillHoldsAfterClear()
    {
        // ESP with DES is accepted; Clear shows AH, none, none; choosing ESP again must be checked
        // against what the cleared dialog shows, not against the value accepted before Clear.
        CIpsecSASetDlg dialog(nullptr, 1, IpsecSaEntry{1, 0, 1, 0, 0});
        // The entry starts with protocol 0 and encryption 1; choosing protocol 1 with those values
        // raises no box.
        Open(dialog);
        Choose(dialog, IDC_IS_SA_PROTOCOL, 1);
        QVERIFY(m_boxes->records().empty());
        dialog.SendCommand(IDC_IS_SA_CLEAR);
        QCOMPARE(Shown(dialog, IDC_IS_SA_PROTOCOL), 0);
        QCOMPARE(Shown(dialog, IDC_IS_SA_ESP_ENCRYPTION), 0);
        Choose(dialog, IDC_IS_SA_PROTOCOL, 1);
        QCOMPARE(m_boxes->records().size(), std::size_t(1));
        QCOMPARE(Shown(dialog, IDC_IS_SA_PROTOCOL), 0);
        dialog.SendCommand(IDC_IS_SA_OK);
        QCOMPARE(dialog.m_entry.protocol, 0);
    }

    // Tab walks every dialog in reading order and back; nothing overlaps, no text is cut, with the
    // longest values a user can give (a full IPv6 address, a 64-character key).
    void everyDialogPassesTheUserChecks()
    {
        // A 64-character key, the longest a user can give.
        const std::string key(64, 'k');
        IpsecLists lists = SampleLists();
        lists.m_vecIpsecPeer.push_back(Peer(10, "2001:0db8:85a3:0000:0000:8a2e:0370:7334", key.c_str(), 0, 0));
        // A reference into the vector: it stays valid only because nothing is pushed onto
        // m_vecIpsecPeer after this line.
        const IpsecPeerEntry& longPeer = lists.m_vecIpsecPeer.back();
        const IpsecSaEntry longSa{8, 2, 4, 2, 1};
        // Declared after lists, longPeer and longSa, so these dialogs are destroyed before the
        // entries and lists they point to.
        std::vector<std::pair<QString, std::unique_ptr<qnk::DialogBase>>> dialogs;
        dialogs.emplace_back(QStringLiteral("settings"), std::make_unique<CIpsecSetDlg>(nullptr, &lists));
        dialogs.emplace_back(QStringLiteral("general"), std::make_unique<CIpsecGenSetDlg>(nullptr, IpsecGeneral{0, 604800, 0, 120}));
        dialogs.emplace_back(QStringLiteral("IKE"), std::make_unique<CIpsecIKESetDlg>(nullptr, 4, IpsecIkeEntry{4, 1, 1}));
        dialogs.emplace_back(QStringLiteral("SA"), std::make_unique<CIpsecSASetDlg>(nullptr, 8, longSa));
        dialogs.emplace_back(QStringLiteral("peer"), std::make_unique<CIpsecPeerSetDlg>(nullptr, 10, longPeer));
        dialogs.emplace_back(QStringLiteral("delete peer"), std::make_unique<CIpsecDelSetDlg>(nullptr, &longPeer));
        dialogs.emplace_back(QStringLiteral("delete SA"), std::make_unique<CIpsecDelSetDlg>(nullptr, &longSa));
        // WindowFaults reports each fault of the dialog, such as overlaps, cut texts or tab order,
        // as one string. They are joined into the failure message.
        for (auto& [name, dialog] : dialogs) {
            Open(*dialog);
            const QStringList faults = WindowFaults(*dialog);
            QVERIFY2(faults.isEmpty(), qPrintable(name + QStringLiteral(": ") + faults.join(QStringLiteral("; "))));
            SaveShot(*dialog, QStringLiteral("ipsec_longest_") + QString(name).replace(QLatin1Char(' '), QLatin1Char('_')));
            // Each dialog is hidden after its checks, so only one is on screen at a time.
            dialog->hide();
        }
    }

    // Opens the settings dialog and the four editing dialogs with full-length values, checks that
    // they are readable, and saves a screenshot of each.
    void everyDialogLooksTidy()
    {
        IpsecLists lists = SampleLists();
        // A 40-character key and a compressed IPv6 address on row 10.
        lists.m_vecIpsecPeer.push_back(Peer(10, "2001:db8:85a3:0:0:8a2e:370:7334", "0123456789012345678901234567890123456789"));
        auto set = OpenSet(&lists);
        ExpectReadable(*set, EditTexts::LeftOut);
        SaveShot(*set, QStringLiteral("ipsec_settings"));
        CIpsecGenSetDlg general(nullptr, IpsecGeneral{0, 604800, 0, 120});
        Open(general);
        ExpectReadable(general, EditTexts::LeftOut);
        SaveShot(general, QStringLiteral("ipsec_general"));
        CIpsecIKESetDlg ike(nullptr, 4, IpsecIkeEntry{4, 1, 1});
        Open(ike);
        ExpectReadable(ike, EditTexts::LeftOut);
        SaveShot(ike, QStringLiteral("ipsec_ike"));
        CIpsecSASetDlg sa(nullptr, 8, IpsecSaEntry{8, 2, 4, 2, 1});
        Open(sa);
        ExpectReadable(sa, EditTexts::LeftOut);
        SaveShot(sa, QStringLiteral("ipsec_sa"));
        // The peer dialog opens on the peer just added, so it shows the long address and key.
        CIpsecPeerSetDlg peer(nullptr, 10, lists.m_vecIpsecPeer.back());
        Open(peer);
        ExpectReadable(peer, EditTexts::LeftOut);
        SaveShot(peer, QStringLiteral("ipsec_peer"));
    }

private:
    // Made new in init and destroyed in cleanup, so each case reads only its own boxes.
    std::unique_ptr<qnk::MessageBoxScript> m_boxes;
};

// QTEST_MAIN creates the application and runs every private slot in declaration order, with init
// and cleanup around each one.
QTEST_MAIN(IpsecDialogsTest)
#include "ipsec_dialogs_qtest.moc"
