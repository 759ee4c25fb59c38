// The dialog templates against the code that names their controls: a control is found by its
// "ctrlId" alone, so a duplicate id, a missing one or a control of another class fails
// silently (the code gets nothing, or the wrong control, and the window just looks wrong).
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>
#include <vector>

#include "mainwnd/main_dlg.h"
#include "mainwnd/main_item_dlg.h"
#include "mainwnd/main_layout.h"
#include "model/service_dialog_texts.h"
#include "model/dial_dialog_texts.h"
#include "model/dial_dest_print_texts.h"
#include "model/fax_line_page_texts.h"
#include "model/fax_rx_texts.h"
#include "model/window_tables.h"
#include "model/paper_set_tables.h"
#include "model/user_set_tables.h"
#include "pages/machine/info_row_rules.h"
#include "pages/machine/key_speed_tables.h"
#include "pages/machine/lcd_contrast_tables.h"
#include "pages/machine/machine_conf_values.h"
#include "pages/machine/admin_number_tables.h"
#include "pages/machine/radio_pair_tables.h"
#include "pages/machine/camera_print_layout.h"
#include "pages/machine/copy_set_bindings.h"
#include "pages/machine/info_row_rules.h"
#include "pages/machine/machine_conf_values.h"
#include "pages/machine/scan_set_bindings.h"
#include "pages/machine/machine_set_tables.h"
#include "pages/machine/sound_set_tables.h"
#include "pages/network/address_filter_tables.h"
#include "pages/network/dns_bonjour_tables.h"
#include "pages/network/email_set_tables.h"
#include "pages/network/ipp_tables.h"
#include "pages/network/ipsec_dialog_tables.h"
#include "pages/network/ipsec_rules.h"
#include "pages/network/ldap_set_tables.h"
#include "pages/network/raw_smb_tables.h"
#include "pages/network/snmp_tables.h"
#include "pages/network/ssl_wizard_flow.h"
#include "pages/network/ssl_wizard_tables.h"
#include "pages/network/tcp_ip_tables.h"
#include "pages/network/wsd_logout_tables.h"

namespace {

// Resolves every template and header path against the source tree rather than the working
// directory, so the tests find the same files wherever the runner starts them; each call builds a
// new QDir from the same string.
QDir SourceDir()
{
    // QNK_SOURCE_DIR must be defined at build time as a narrow string that QString::fromUtf8
    // accepts; without that definition this line does not compile.
    return QDir(QString::fromUtf8(QNK_SOURCE_DIR));
}

// One control as the template declares it: the class and name come from the <widget> element that
// holds the ctrlId property, and baseClass is filled in only after the whole file is read, once
// the <customwidgets> section has been seen.
struct TemplateControl {
    QString className;  // as the template writes it; a promoted class counts as its base too
    QString baseClass;  // the class a promoted control extends, else empty
    // The widget's name attribute; no check matches on it, and it appears only in failure messages
    // so a mismatch can be located in the template.
    QString name;
};

// One template read: id -> control, and every id seen more than once.
struct TemplateIds {
    // Stays false on every early return of ReadTemplate, so callers test it before trusting
    // controls or duplicates, which are then empty.
    bool readable = false;
    // Reason for an unreadable template: the open failure, a non-numeric ctrlId together with the
    // widget's name, or the XML reader's own message; empty when readable is true.
    QString error;
    // Keyed by ctrlId; when an id repeats, the control that comes first in document order is the
    // one kept here.
    std::map<int, TemplateControl> controls;
    // One entry for each repeat beyond the first, so an id used by three controls appears twice;
    // empty means every id in the file is unique.
    std::vector<int> duplicates;
};

// Reads a .ui file in one pass of a streaming XML reader, collecting each widget's ctrlId and the
// promotions declared in <customwidgets>. The two are joined only after the pass, because the
// promotions may come after the widgets that use them, as in the sample template at the end of
// this file.
TemplateIds ReadTemplate(const QString& path)
{
    // Returned on every path; controls and duplicates are filled only after a clean parse, so on
    // each early return they stay empty and readable stays false.
    TemplateIds result;
    QFile f(path);
    // A missing or unreadable file is reported in the result rather than thrown; the callers'
    // checks on readable then fail with this message.
    if (!f.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("cannot open");
        return result;
    }
    // Reads straight from the open file; the QFile stays open for the reader's whole life because
    // both live in this scope.
    QXmlStreamReader xml(&f);
    // A stack that mirrors the nesting of <widget> elements, so a ctrlId property is credited to
    // the innermost widget that encloses it and not to a group box around it: in the sample,
    // 'inner' gets id 9, and 'box' gets nothing.
    std::vector<TemplateControl> widgets;  // the open <widget> elements, innermost last
    // Maps a promoted class named in a <customwidget> to the class given in its <extends>; only
    // the one level written there is recorded, and a promotion of a promotion is not followed.
    std::map<QString, QString> promotedBases;
    // Pairs of ctrlId and position in seen, in document order; kept apart from the controls map so
    // that duplicates and promoted bases can both be settled in one loop after the parse.
    std::vector<std::pair<int, std::size_t>> ids;  // id, index into seen
    // Copies of each widget taken when its ctrlId is read, since the stack entry itself is popped
    // at the widget's end tag.
    std::vector<TemplateControl> seen;
    // Three states drive the customwidget handling: null means outside any <customwidget>, so a
    // <class> element there is ignored; empty means inside one with no <class> read yet; non-empty
    // holds the class whose <extends> may follow.
    QString customClass;
    // readNext also stops on text, comments and other tokens; only start and end elements are
    // acted on below, and every other token is passed over.
    while (!xml.atEnd()) {
        xml.readNext();
        // Each start element is tested against the tags below in turn and triggers at most one
        // branch.
        if (xml.isStartElement()) {
            const auto tag = xml.name();
            // Every <widget> is pushed, whether or not it has a ctrlId, so the stack stays
            // balanced against the pop at each end tag.
            if (tag == QStringLiteral("widget")) {
                // baseClass starts empty here; it is set from promotedBases only in the join after
                // the parse.
                widgets.push_back({xml.attributes().value(QStringLiteral("class")).toString(), {},
                                   xml.attributes().value(QStringLiteral("name")).toString()});
            } else if (tag == QStringLiteral("property") && !widgets.empty() &&
                       xml.attributes().value(QStringLiteral("name")) == QStringLiteral("ctrlId")) {
                // The property's value is taken from its first child element, and only a <number>
                // child counts; a ctrlId written as another element type is not recorded, so the
                // tests that look it up report that control as missing.
                if (xml.readNextStartElement() && xml.name() == QStringLiteral("number")) {
                    bool ok = false;
                    // readElementText leaves the reader on the </number> end tag, so the loop
                    // resumes after the value.
                    const int id = xml.readElementText().toInt(&ok);
                    // A ctrlId whose text is not an integer stops the read, with readable false
                    // and the widget's name in the message, rather than being skipped.
                    if (!ok) {
                        result.error = QStringLiteral("ctrlId of %1 is not a number").arg(widgets.back().name);
                        return result;
                    }
                    // The widget is copied while it is still the innermost open one; its class is
                    // not final yet, because promotions are resolved after the parse.
                    seen.push_back(widgets.back());
                    // Stores the index of the copy just pushed, so the pair keeps pointing at this
                    // widget as seen grows.
                    ids.emplace_back(id, seen.size() - 1);
                }
            } else if (tag == QStringLiteral("class") && !customClass.isNull()) {
                // Reached only inside a <customwidget>, because the null check keeps every other
                // <class> element out; the text becomes the key for the <extends> that follows.
                customClass = xml.readElementText();
            } else if (tag == QStringLiteral("customwidget")) {
                // Empty but not null: marks that the reader is inside a <customwidget> and has not
                // yet read its <class>, which the checks above and below tell apart.
                customClass = QStringLiteral("");
            } else if (tag == QStringLiteral("extends") && !customClass.isEmpty()) {
                // An <extends> that comes before its <class> is skipped, since customClass is
                // still empty then; a class declared twice keeps the last <extends> read.
                promotedBases[customClass] = xml.readElementText();
            }
        } else if (xml.isEndElement()) {
            // Popping on each </widget> keeps back() the innermost open widget; the empty check
            // covers an end tag with no matching push.
            if (xml.name() == QStringLiteral("widget") && !widgets.empty())
                widgets.pop_back();
            else if (xml.name() == QStringLiteral("customwidget"))
                customClass = QString();
        }
    }
    // A malformed or truncated file ends the loop with an error, reported with the reader's
    // message; readable stays false and no partial set of ids is returned.
    if (xml.hasError()) {
        result.error = xml.errorString();
        return result;
    }
    // From here the file parsed cleanly, and the join below has no failing path.
    result.readable = true;
    // Walks the ids in document order, which decides which control is kept for a repeated id.
    for (const auto& [id, index] : ids) {
        // A copy, so the base class can be added without changing seen.
        TemplateControl control = seen[index];
        // Looks up the class exactly as written: in the sample, CMyEdit maps to QLineEdit, so the
        // control with id 8 gets that base, while QLabel and QPushButton find no entry and keep an
        // empty baseClass.
        if (const auto base = promotedBases.find(control.className); base != promotedBases.end())
            control.baseClass = base->second;
        // emplace leaves an existing entry in place and returns false, so the first control wins
        // and each later one adds its id to duplicates: ids 7, 8, 9, 7 give controls for 7, 8 and
        // 9, with 7 named 'one', and duplicates {7}.
        if (!result.controls.emplace(id, control).second)
            result.duplicates.push_back(id);
    }
    // Reached only after a clean parse, with readable true and error empty.
    return result;
}

// Every template: the program's and the tests' own.
QStringList AllTemplates()
{
    // Collects paths relative to the source root, which keeps failure messages short; callers join
    // them back onto the root before reading.
    QStringList files;
    // Searches both the program's resources/ui folder and the tests folder, each with all its
    // subfolders, for files ending in .ui.
    for (const char* folder : {"resources/ui", "tests"}) {
        QDirIterator it(SourceDir().filePath(QString::fromLatin1(folder)), {QStringLiteral("*.ui")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files.push_back(SourceDir().relativeFilePath(it.next()));
    }
    // QDirIterator gives no set order, so the list is sorted to report failures in the same order
    // on every run.
    files.sort();
    return files;
}

TemplateIds ProgramTemplate(const char* name)
{
    // Builds the path under resources/ui only; a name in a subfolder must carry that subfolder,
    // and a template under tests cannot be reached this way.
    return ReadTemplate(SourceDir().filePath(QStringLiteral("resources/ui/") + QString::fromLatin1(name)));
}

// The ids the code names, each with the template it belongs to and the class the code takes
// it for. Every id constant the program's headers define must have its row here.
struct NamedControl {
    // The identifier exactly as the header spells it; the header scan matches captured names
    // against this string, so a misspelling here makes that constant look unaudited.
    const char* constant;
    // The compiled value of the constant, so the row follows the header when the number changes;
    // the header scan compares it with the literal the header writes.
    int id;
    // File name under resources/ui, passed to ProgramTemplate.
    const char* templateFile;
    // The class the code expects; the row passes if this equals the class the template writes or,
    // for a promoted control, the class that promotion extends.
    const char* className;
};

// Each row is checked twice: the lookup test finds the id in the named template and compares the
// class, and the header scan requires a row for every constant it finds. Rows that name the same
// template share one parse. Constants from namespaces such as qnk::wizard are listed under their
// bare name, which is the form the header scan captures.
const NamedControl kNamedControls[] = {
    {"IDC_TREE", IDC_TREE, "main_dlg.ui", "QTreeWidget"},
    {"IDC_DIAL_KIND_FRAME", IDC_DIAL_KIND_FRAME, "main_dlg.ui", "QGroupBox"},
    {"IDC_RADIO_FAX_EMAIL", IDC_RADIO_FAX_EMAIL, "main_dlg.ui", "QRadioButton"},
    {"IDC_RADIO_SCAN_TO_SERVER", IDC_RADIO_SCAN_TO_SERVER, "main_dlg.ui", "QRadioButton"},
    {"IDC_DIAL_LIST", IDC_DIAL_LIST, "main_dlg.ui", "QTreeWidget"},
    {"IDC_BUTTON_NEW", IDC_BUTTON_NEW, "main_dlg.ui", "QPushButton"},
    {"IDC_BUTTON_EDIT", IDC_BUTTON_EDIT, "main_dlg.ui", "QPushButton"},
    {"IDC_BUTTON_DELETE", IDC_BUTTON_DELETE, "main_dlg.ui", "QPushButton"},
    {"IDC_GROUP_LIST_CAPTION", IDC_GROUP_LIST_CAPTION, "main_dlg.ui", "QLabel"},
    {"IDC_GROUP_LIST", IDC_GROUP_LIST, "main_dlg.ui", "QTreeWidget"},
    {"kTreeId", qnk::kTreeId, "main_dlg.ui", "QTreeWidget"},
    {"kPathCaptionId", qnk::kPathCaptionId, "main_dlg.ui", "QLabel"},
    {"kPathTextId", qnk::kPathTextId, "main_dlg.ui", "QLabel"},
    {"kPanelLineId", qnk::kPanelLineId, "main_dlg.ui", "QFrame"},
    {"kToolbarLowerLineId", qnk::kToolbarLowerLineId, "main_dlg.ui", "QFrame"},
    {"kToolbarUpperLineId", qnk::kToolbarUpperLineId, "main_dlg.ui", "QFrame"},
    {"IDC_HOST_STATE_TEXT", IDC_HOST_STATE_TEXT, "main_item_dlg.ui", "QLabel"},
    {"IDC_HOST_FRAME", IDC_HOST_FRAME, "main_item_dlg.ui", "QFrame"},
    {"IDC_MIC_TRAY3", IDC_MIC_TRAY3, "machine_conf_dlg.ui", "QLabel"},
    {"IDC_MIC_HARD_DISK", IDC_MIC_HARD_DISK, "machine_conf_dlg.ui", "QLabel"},
    {"IDC_MIC_MEMORY_CARD", IDC_MIC_MEMORY_CARD, "machine_conf_dlg.ui", "QLabel"},
    {"IDC_TC_TRAY3", IDC_TC_TRAY3, "total_count_dlg.ui", "QLabel"},
    {"IDC_PASS_LABEL", IDC_PASS_LABEL, "pass_dlg.ui", "QLabel"},
    {"IDC_PASS_EDIT", IDC_PASS_EDIT, "pass_dlg.ui", "CMyEdit"},
    {"IDC_PASS_OK", IDC_PASS_OK, "pass_dlg.ui", "QPushButton"},
    {"IDC_CHANGE_PASS_FRAME", IDC_CHANGE_PASS_FRAME, "change_pass_dlg.ui", "QGroupBox"},
    {"IDC_CHANGE_PASS_CURRENT_LABEL", IDC_CHANGE_PASS_CURRENT_LABEL, "change_pass_dlg.ui", "QLabel"},
    {"IDC_CHANGE_PASS_CURRENT", IDC_CHANGE_PASS_CURRENT, "change_pass_dlg.ui", "CMyEdit"},
    {"IDC_CHANGE_PASS_NEW_LABEL", IDC_CHANGE_PASS_NEW_LABEL, "change_pass_dlg.ui", "QLabel"},
    {"IDC_CHANGE_PASS_NEW", IDC_CHANGE_PASS_NEW, "change_pass_dlg.ui", "CMyEdit"},
    {"IDC_CHANGE_PASS_RETYPE_LABEL", IDC_CHANGE_PASS_RETYPE_LABEL, "change_pass_dlg.ui", "QLabel"},
    {"IDC_CHANGE_PASS_RETYPE", IDC_CHANGE_PASS_RETYPE, "change_pass_dlg.ui", "CMyEdit"},
    {"IDC_CHANGE_PASS_OK", IDC_CHANGE_PASS_OK, "change_pass_dlg.ui", "QPushButton"},
    {"IDC_CHANGE_PASS_CANCEL", IDC_CHANGE_PASS_CANCEL, "change_pass_dlg.ui", "QPushButton"},
    {"IDC_VERSION_ICON", IDC_VERSION_ICON, "version_dlg.ui", "QLabel"},
    {"IDC_VERSION_PRODUCT", IDC_VERSION_PRODUCT, "version_dlg.ui", "QLabel"},
    {"IDC_VERSION_NOTICE", IDC_VERSION_NOTICE, "version_dlg.ui", "QLabel"},
    {"IDC_VERSION_NUMBER", IDC_VERSION_NUMBER, "version_dlg.ui", "QLabel"},
    {"IDC_VERSION_OK", IDC_VERSION_OK, "version_dlg.ui", "QPushButton"},
    {"IDC_RSDFE_REGISTER_FRAME", IDC_RSDFE_REGISTER_FRAME, "sd_fax_mail_regist_dlg.ui", "QGroupBox"},
    {"IDC_RSDFE_RADIO_FAX", IDC_RSDFE_RADIO_FAX, "sd_fax_mail_regist_dlg.ui", "QRadioButton"},
    {"IDC_RSDFE_RADIO_EMAIL", IDC_RSDFE_RADIO_EMAIL, "sd_fax_mail_regist_dlg.ui", "QRadioButton"},
    {"IDC_RSDFE_KIND_FRAME", IDC_RSDFE_KIND_FRAME, "sd_fax_mail_regist_dlg.ui", "QGroupBox"},
    {"IDC_RSDFE_NAME_LABEL", IDC_RSDFE_NAME_LABEL, "sd_fax_mail_regist_dlg.ui", "QLabel"},
    {"IDC_RSDFE_NAME", IDC_RSDFE_NAME, "sd_fax_mail_regist_dlg.ui", "QLineEdit"},
    {"IDC_RSDFE_ADDRESS_LABEL", IDC_RSDFE_ADDRESS_LABEL, "sd_fax_mail_regist_dlg.ui", "QLabel"},
    {"IDC_RSDFE_ADDRESS", IDC_RSDFE_ADDRESS, "sd_fax_mail_regist_dlg.ui", "QLineEdit"},
    {"IDC_RSDFE_NUMBER_LABEL", IDC_RSDFE_NUMBER_LABEL, "sd_fax_mail_regist_dlg.ui", "QLabel"},
    {"IDC_RSDFE_NUMBER", IDC_RSDFE_NUMBER, "sd_fax_mail_regist_dlg.ui", "QLineEdit"},
    {"IDC_RSDFE_DETAILS", IDC_RSDFE_DETAILS, "sd_fax_mail_regist_dlg.ui", "QPushButton"},
    {"IDC_RSDFE_GROUPS_LABEL", IDC_RSDFE_GROUPS_LABEL, "sd_fax_mail_regist_dlg.ui", "QLabel"},
    {"IDC_RSDFE_GROUPS", IDC_RSDFE_GROUPS, "sd_fax_mail_regist_dlg.ui", "QTreeWidget"},
    {"IDC_RSDFE_OK", IDC_RSDFE_OK, "sd_fax_mail_regist_dlg.ui", "QPushButton"},
    {"IDC_RSDFE_CANCEL", IDC_RSDFE_CANCEL, "sd_fax_mail_regist_dlg.ui", "QPushButton"},
    {"IDC_DETAIL_SPEED_FRAME", IDC_DETAIL_SPEED_FRAME, "sd_fax_mail_detail_dlg.ui", "QGroupBox"},
    {"IDC_DETAIL_SPEED_9_6K", IDC_DETAIL_SPEED_9_6K, "sd_fax_mail_detail_dlg.ui", "QRadioButton"},
    {"IDC_DETAIL_SPEED_14_4K", IDC_DETAIL_SPEED_14_4K, "sd_fax_mail_detail_dlg.ui", "QRadioButton"},
    {"IDC_DETAIL_SPEED_33_6K", IDC_DETAIL_SPEED_33_6K, "sd_fax_mail_detail_dlg.ui", "QRadioButton"},
    {"IDC_DETAIL_BATCH_LABEL", IDC_DETAIL_BATCH_LABEL, "sd_fax_mail_detail_dlg.ui", "QLabel"},
    {"IDC_DETAIL_HOUR", IDC_DETAIL_HOUR, "sd_fax_mail_detail_dlg.ui", "QLineEdit"},
    {"IDC_DETAIL_MINUTE", IDC_DETAIL_MINUTE, "sd_fax_mail_detail_dlg.ui", "QLineEdit"},
    {"IDC_DETAIL_OK", IDC_DETAIL_OK, "sd_fax_mail_detail_dlg.ui", "QPushButton"},
    {"IDC_DETAIL_CANCEL", IDC_DETAIL_CANCEL, "sd_fax_mail_detail_dlg.ui", "QPushButton"},
    {"IDC_EGN_LABEL", IDC_EGN_LABEL, "group_name_edit_dlg.ui", "QLabel"},
    {"IDC_EGN_NAME", IDC_EGN_NAME, "group_name_edit_dlg.ui", "QLineEdit"},
    {"IDC_EGN_OK", IDC_EGN_OK, "group_name_edit_dlg.ui", "QPushButton"},
    {"IDC_EGN_CANCEL", IDC_EGN_CANCEL, "group_name_edit_dlg.ui", "QPushButton"},
    {"IDC_RAB_SETTING_FRAME", IDC_RAB_SETTING_FRAME, "ab_del_dlg.ui", "QGroupBox"},
    {"IDC_RAB_RADIO_SPEED_DIAL", IDC_RAB_RADIO_SPEED_DIAL, "ab_del_dlg.ui", "QRadioButton"},
    {"IDC_RAB_RADIO_GROUP_DIAL", IDC_RAB_RADIO_GROUP_DIAL, "ab_del_dlg.ui", "QRadioButton"},
    {"IDC_RAB_ENTRIES_FRAME", IDC_RAB_ENTRIES_FRAME, "ab_del_dlg.ui", "QGroupBox"},
    {"IDC_RAB_LIST", IDC_RAB_LIST, "ab_del_dlg.ui", "QTreeWidget"},
    {"IDC_RAB_OK", IDC_RAB_OK, "ab_del_dlg.ui", "QPushButton"},
    {"IDC_RAB_CANCEL", IDC_RAB_CANCEL, "ab_del_dlg.ui", "QPushButton"},
    {"IDC_SPI_PRINT_SPEED_DIAL", IDC_SPI_PRINT_SPEED_DIAL, "select_pri_item_dlg.ui", "QCheckBox"},
    {"IDC_SPI_SPEED_DIAL_ALL", IDC_SPI_SPEED_DIAL_ALL, "select_pri_item_dlg.ui", "QRadioButton"},
    {"IDC_SPI_SPEED_DIAL_SELECT", IDC_SPI_SPEED_DIAL_SELECT, "select_pri_item_dlg.ui", "QRadioButton"},
    {"IDC_SPI_SPEED_DIAL_NUMBERS", IDC_SPI_SPEED_DIAL_NUMBERS, "select_pri_item_dlg.ui", "CMyEdit"},
    {"IDC_SPI_SPEED_DIAL_RANGE", IDC_SPI_SPEED_DIAL_RANGE, "select_pri_item_dlg.ui", "QLabel"},
    {"IDC_SPI_PRINT_GROUP_DIAL", IDC_SPI_PRINT_GROUP_DIAL, "select_pri_item_dlg.ui", "QCheckBox"},
    {"IDC_SPI_GROUP_DIAL_ALL", IDC_SPI_GROUP_DIAL_ALL, "select_pri_item_dlg.ui", "QRadioButton"},
    {"IDC_SPI_GROUP_DIAL_SELECT", IDC_SPI_GROUP_DIAL_SELECT, "select_pri_item_dlg.ui", "QRadioButton"},
    {"IDC_SPI_GROUP_DIAL_NUMBERS", IDC_SPI_GROUP_DIAL_NUMBERS, "select_pri_item_dlg.ui", "CMyEdit"},
    {"IDC_SPI_GROUP_DIAL_RANGE", IDC_SPI_GROUP_DIAL_RANGE, "select_pri_item_dlg.ui", "QLabel"},
    {"IDC_SPI_PRINT_ADDRESS_BOOK", IDC_SPI_PRINT_ADDRESS_BOOK, "select_pri_item_dlg.ui", "QCheckBox"},
    {"IDC_SPI_ADDRESS_BOOK_ALL", IDC_SPI_ADDRESS_BOOK_ALL, "select_pri_item_dlg.ui", "QRadioButton"},
    {"IDC_SPI_ADDRESS_BOOK_SELECT", IDC_SPI_ADDRESS_BOOK_SELECT, "select_pri_item_dlg.ui", "QRadioButton"},
    {"IDC_SPI_ADDRESS_BOOK_NUMBERS", IDC_SPI_ADDRESS_BOOK_NUMBERS, "select_pri_item_dlg.ui", "CMyEdit"},
    {"IDC_SPI_ADDRESS_BOOK_RANGE", IDC_SPI_ADDRESS_BOOK_RANGE, "select_pri_item_dlg.ui", "QLabel"},
    {"IDC_SPI_OK", IDC_SPI_OK, "select_pri_item_dlg.ui", "QPushButton"},
    {"IDC_SPI_CANCEL", IDC_SPI_CANCEL, "select_pri_item_dlg.ui", "QPushButton"},
    {"IDC_RSDSTS_REGISTER_FRAME", IDC_RSDSTS_REGISTER_FRAME, "sd_ftp_sub_regist_dlg.ui", "QGroupBox"},
    {"IDC_RSDSTS_FTP", IDC_RSDSTS_FTP, "sd_ftp_sub_regist_dlg.ui", "QRadioButton"},
    {"IDC_RSDSTS_SMB", IDC_RSDSTS_SMB, "sd_ftp_sub_regist_dlg.ui", "QRadioButton"},
    {"IDC_RSDSTS_SERVER_FRAME", IDC_RSDSTS_SERVER_FRAME, "sd_ftp_sub_regist_dlg.ui", "QGroupBox"},
    {"IDC_RSDSTS_NAME_LABEL", IDC_RSDSTS_NAME_LABEL, "sd_ftp_sub_regist_dlg.ui", "QLabel"},
    {"IDC_RSDSTS_NAME", IDC_RSDSTS_NAME, "sd_ftp_sub_regist_dlg.ui", "CMyEdit"},
    {"IDC_RSDSTS_ADDRESS_LABEL", IDC_RSDSTS_ADDRESS_LABEL, "sd_ftp_sub_regist_dlg.ui", "QLabel"},
    {"IDC_RSDSTS_FTP_ADDRESS_LABEL", IDC_RSDSTS_FTP_ADDRESS_LABEL, "sd_ftp_sub_regist_dlg.ui", "QLabel"},
    {"IDC_RSDSTS_FTP_ADDRESS", IDC_RSDSTS_FTP_ADDRESS, "sd_ftp_sub_regist_dlg.ui", "CMyNetAddressCtrl"},
    {"IDC_RSDSTS_ADDRESS", IDC_RSDSTS_ADDRESS, "sd_ftp_sub_regist_dlg.ui", "CMyEdit"},
    {"IDC_RSDSTS_DIRECTORY_LABEL", IDC_RSDSTS_DIRECTORY_LABEL, "sd_ftp_sub_regist_dlg.ui", "QLabel"},
    {"IDC_RSDSTS_DIRECTORY", IDC_RSDSTS_DIRECTORY, "sd_ftp_sub_regist_dlg.ui", "CMyEdit"},
    {"IDC_RSDSTS_PROXY", IDC_RSDSTS_PROXY, "sd_ftp_sub_regist_dlg.ui", "QCheckBox"},
    {"IDC_RSDSTS_PORT_LABEL", IDC_RSDSTS_PORT_LABEL, "sd_ftp_sub_regist_dlg.ui", "QLabel"},
    {"IDC_RSDSTS_PORT", IDC_RSDSTS_PORT, "sd_ftp_sub_regist_dlg.ui", "CMyEdit"},
    {"IDC_RSDSTS_PORT_RANGE", IDC_RSDSTS_PORT_RANGE, "sd_ftp_sub_regist_dlg.ui", "QLabel"},
    {"IDC_RSDSTS_COLOR_LABEL", IDC_RSDSTS_COLOR_LABEL, "sd_ftp_sub_regist_dlg.ui", "QLabel"},
    {"IDC_RSDSTS_COLOR", IDC_RSDSTS_COLOR, "sd_ftp_sub_regist_dlg.ui", "CMyComboBox"},
    {"IDC_RSDSTS_FORMAT_LABEL", IDC_RSDSTS_FORMAT_LABEL, "sd_ftp_sub_regist_dlg.ui", "QLabel"},
    {"IDC_RSDSTS_FORMAT", IDC_RSDSTS_FORMAT, "sd_ftp_sub_regist_dlg.ui", "CMyComboBox"},
    {"IDC_RSDSTS_RESOLUTION_LABEL", IDC_RSDSTS_RESOLUTION_LABEL, "sd_ftp_sub_regist_dlg.ui", "QLabel"},
    {"IDC_RSDSTS_RESOLUTION", IDC_RSDSTS_RESOLUTION, "sd_ftp_sub_regist_dlg.ui", "CMyComboBox"},
    {"IDC_RSDSTS_CODING_LABEL", IDC_RSDSTS_CODING_LABEL, "sd_ftp_sub_regist_dlg.ui", "QLabel"},
    {"IDC_RSDSTS_CODING", IDC_RSDSTS_CODING, "sd_ftp_sub_regist_dlg.ui", "CMyComboBox"},
    {"IDC_RSDSTS_MODE_LABEL", IDC_RSDSTS_MODE_LABEL, "sd_ftp_sub_regist_dlg.ui", "QLabel"},
    {"IDC_RSDSTS_MODE", IDC_RSDSTS_MODE, "sd_ftp_sub_regist_dlg.ui", "CMyComboBox"},
    {"IDC_RSDSTS_SCAN_AREA_LABEL", IDC_RSDSTS_SCAN_AREA_LABEL, "sd_ftp_sub_regist_dlg.ui", "QLabel"},
    {"IDC_RSDSTS_SCAN_AREA", IDC_RSDSTS_SCAN_AREA, "sd_ftp_sub_regist_dlg.ui", "CMyComboBox"},
    {"IDC_RSDSTS_NOTIFY", IDC_RSDSTS_NOTIFY, "sd_ftp_sub_regist_dlg.ui", "QCheckBox"},
    {"IDC_RSDSTS_NOTIFY_LABEL", IDC_RSDSTS_NOTIFY_LABEL, "sd_ftp_sub_regist_dlg.ui", "QLabel"},
    {"IDC_RSDSTS_NOTIFY_CAPTION_1", IDC_RSDSTS_NOTIFY_CAPTION_1, "sd_ftp_sub_regist_dlg.ui", "QLabel"},
    {"IDC_RSDSTS_NOTIFY_ADDRESS_1", IDC_RSDSTS_NOTIFY_ADDRESS_1, "sd_ftp_sub_regist_dlg.ui", "CMyEdit"},
    {"IDC_RSDSTS_ACCOUNT_FRAME", IDC_RSDSTS_ACCOUNT_FRAME, "sd_ftp_sub_regist_dlg.ui", "QGroupBox"},
    {"IDC_RSDSTS_ANONYMOUS", IDC_RSDSTS_ANONYMOUS, "sd_ftp_sub_regist_dlg.ui", "QRadioButton"},
    {"IDC_RSDSTS_NAMED_USER", IDC_RSDSTS_NAMED_USER, "sd_ftp_sub_regist_dlg.ui", "QRadioButton"},
    {"IDC_RSDSTS_USER_LABEL", IDC_RSDSTS_USER_LABEL, "sd_ftp_sub_regist_dlg.ui", "QLabel"},
    {"IDC_RSDSTS_USER", IDC_RSDSTS_USER, "sd_ftp_sub_regist_dlg.ui", "CMyEdit"},
    {"IDC_RSDSTS_PASSWORD_LABEL", IDC_RSDSTS_PASSWORD_LABEL, "sd_ftp_sub_regist_dlg.ui", "QLabel"},
    {"IDC_RSDSTS_PASSWORD", IDC_RSDSTS_PASSWORD, "sd_ftp_sub_regist_dlg.ui", "CMyEdit"},
    {"IDC_RSDSTS_CONFIRM_LABEL", IDC_RSDSTS_CONFIRM_LABEL, "sd_ftp_sub_regist_dlg.ui", "QLabel"},
    {"IDC_RSDSTS_CONFIRM", IDC_RSDSTS_CONFIRM, "sd_ftp_sub_regist_dlg.ui", "CMyEdit"},
    {"IDC_RSDSTS_OK", IDC_RSDSTS_OK, "sd_ftp_sub_regist_dlg.ui", "QPushButton"},
    {"IDC_RSDSTS_CANCEL", IDC_RSDSTS_CANCEL, "sd_ftp_sub_regist_dlg.ui", "QPushButton"},
    {"IDC_RSDSTS_PASSIVE", IDC_RSDSTS_PASSIVE, "sd_ftp_sub_regist_dlg.ui", "QCheckBox"},
    {"IDC_RM_TEXT", IDC_RM_TEXT, "remote_monitor_dlg.ui", "QLabel"},
    {"IDC_RM_ON", IDC_RM_ON, "remote_monitor_dlg.ui", "QRadioButton"},
    {"IDC_RM_OFF", IDC_RM_OFF, "remote_monitor_dlg.ui", "QRadioButton"},
    {"IDC_MD_TEXT", IDC_MD_TEXT, "memory_direct_dlg.ui", "QLabel"},
    {"IDC_MD_ENABLE", IDC_MD_ENABLE, "memory_direct_dlg.ui", "QRadioButton"},
    {"IDC_MD_DISABLE", IDC_MD_DISABLE, "memory_direct_dlg.ui", "QRadioButton"},
    {"IDC_CD_TEXT", IDC_CD_TEXT, "camera_direct_dlg.ui", "QLabel"},
    {"IDC_CD_ENABLE", IDC_CD_ENABLE, "camera_direct_dlg.ui", "QRadioButton"},
    {"IDC_CD_DISABLE", IDC_CD_DISABLE, "camera_direct_dlg.ui", "QRadioButton"},
    {"IDC_US_TEXT", IDC_US_TEXT, "usb_set_dlg.ui", "QLabel"},
    {"IDC_US_WINDOWS", IDC_US_WINDOWS, "usb_set_dlg.ui", "QRadioButton"},
    {"IDC_US_MAC", IDC_US_MAC, "usb_set_dlg.ui", "QRadioButton"},
    {"IDC_AN_ADMIN_FRAME", IDC_AN_ADMIN_FRAME, "admin_number_dlg.ui", "QGroupBox"},
    {"IDC_AN_ADMIN_LABEL", IDC_AN_ADMIN_LABEL, "admin_number_dlg.ui", "QLabel"},
    {"IDC_AN_ADMIN_NO", IDC_AN_ADMIN_NO, "admin_number_dlg.ui", "CMyEdit"},
    {"IDC_AN_ADMIN_RANGE", IDC_AN_ADMIN_RANGE, "admin_number_dlg.ui", "QLabel"},
    {"IDC_AN_USER_FRAME", IDC_AN_USER_FRAME, "admin_number_dlg.ui", "QGroupBox"},
    {"IDC_AN_USER_LABEL", IDC_AN_USER_LABEL, "admin_number_dlg.ui", "QLabel"},
    {"IDC_AN_USER_NO", IDC_AN_USER_NO, "admin_number_dlg.ui", "CMyEdit"},
    {"IDC_AN_USER_RANGE", IDC_AN_USER_RANGE, "admin_number_dlg.ui", "QLabel"},
    {"IDC_AN_RESTRICT_FRAME", IDC_AN_RESTRICT_FRAME, "admin_number_dlg.ui", "QGroupBox"},
    {"IDC_AN_COLOR_COPY", IDC_AN_COLOR_COPY, "admin_number_dlg.ui", "QLabel"},
    {"IDC_AN_COLOR_COPY_ALLOW", IDC_AN_COLOR_COPY_ALLOW, "admin_number_dlg.ui", "QRadioButton"},
    {"IDC_AN_COLOR_COPY_RESTRICT", IDC_AN_COLOR_COPY_RESTRICT, "admin_number_dlg.ui", "QRadioButton"},
    {"IDC_AN_FAX_TX", IDC_AN_FAX_TX, "admin_number_dlg.ui", "QLabel"},
    {"IDC_AN_FAX_TX_ALLOW", IDC_AN_FAX_TX_ALLOW, "admin_number_dlg.ui", "QRadioButton"},
    {"IDC_AN_FAX_TX_RESTRICT", IDC_AN_FAX_TX_RESTRICT, "admin_number_dlg.ui", "QRadioButton"},
    {"IDC_AN_SCAN_TO_EMAIL", IDC_AN_SCAN_TO_EMAIL, "admin_number_dlg.ui", "QLabel"},
    {"IDC_AN_SCAN_TO_EMAIL_ALLOW", IDC_AN_SCAN_TO_EMAIL_ALLOW, "admin_number_dlg.ui", "QRadioButton"},
    {"IDC_AN_SCAN_TO_EMAIL_RESTRICT", IDC_AN_SCAN_TO_EMAIL_RESTRICT, "admin_number_dlg.ui", "QRadioButton"},
    {"IDC_AN_SCAN_TO_USB", IDC_AN_SCAN_TO_USB, "admin_number_dlg.ui", "QLabel"},
    {"IDC_AN_SCAN_TO_USB_ALLOW", IDC_AN_SCAN_TO_USB_ALLOW, "admin_number_dlg.ui", "QRadioButton"},
    {"IDC_AN_SCAN_TO_USB_RESTRICT", IDC_AN_SCAN_TO_USB_RESTRICT, "admin_number_dlg.ui", "QRadioButton"},
    {"IDC_AN_SCAN_TO_SERVER", IDC_AN_SCAN_TO_SERVER, "admin_number_dlg.ui", "QLabel"},
    {"IDC_AN_SCAN_TO_SERVER_ALLOW", IDC_AN_SCAN_TO_SERVER_ALLOW, "admin_number_dlg.ui", "QRadioButton"},
    {"IDC_AN_SCAN_TO_SERVER_RESTRICT", IDC_AN_SCAN_TO_SERVER_RESTRICT, "admin_number_dlg.ui", "QRadioButton"},
    {"IDC_PSS_TRAY1_FRAME", IDC_PSS_TRAY1_FRAME, "paper_set_dlg.ui", "QGroupBox"},
    {"IDC_PSS_TRAY1_MEDIA_FRAME", IDC_PSS_TRAY1_MEDIA_FRAME, "paper_set_dlg.ui", "QGroupBox"},
    {"IDC_PSS_TRAY1_PLAIN", IDC_PSS_TRAY1_PLAIN, "paper_set_dlg.ui", "QRadioButton"},
    {"IDC_PSS_TRAY1_THICK", IDC_PSS_TRAY1_THICK, "paper_set_dlg.ui", "QRadioButton"},
    {"IDC_PSS_TRAY1_THICK2", IDC_PSS_TRAY1_THICK2, "paper_set_dlg.ui", "QRadioButton"},
    {"IDC_PSS_TRAY1_LABELS", IDC_PSS_TRAY1_LABELS, "paper_set_dlg.ui", "QRadioButton"},
    {"IDC_PSS_TRAY1_LETTERHEAD", IDC_PSS_TRAY1_LETTERHEAD, "paper_set_dlg.ui", "QRadioButton"},
    {"IDC_PSS_TRAY1_TRANSPARENCY", IDC_PSS_TRAY1_TRANSPARENCY, "paper_set_dlg.ui", "QRadioButton"},
    {"IDC_PSS_TRAY1_GLOSSY", IDC_PSS_TRAY1_GLOSSY, "paper_set_dlg.ui", "QRadioButton"},
    {"IDC_PSS_TRAY1_GLOSSY2", IDC_PSS_TRAY1_GLOSSY2, "paper_set_dlg.ui", "QRadioButton"},
    {"IDC_PSS_TRAY1_SINGLE_SIDE", IDC_PSS_TRAY1_SINGLE_SIDE, "paper_set_dlg.ui", "QRadioButton"},
    {"IDC_PSS_TRAY1_SPECIAL", IDC_PSS_TRAY1_SPECIAL, "paper_set_dlg.ui", "QRadioButton"},
    {"IDC_PSS_TRAY1_ENVELOPE", IDC_PSS_TRAY1_ENVELOPE, "paper_set_dlg.ui", "QRadioButton"},
    {"IDC_PSS_TRAY1_POSTCARD", IDC_PSS_TRAY1_POSTCARD, "paper_set_dlg.ui", "QRadioButton"},
    {"IDC_PSS_TRAY1_SIZE", IDC_PSS_TRAY1_SIZE, "paper_set_dlg.ui", "CMyComboBox"},
    {"IDC_PSS_TRAY2_FRAME", IDC_PSS_TRAY2_FRAME, "paper_set_dlg.ui", "QGroupBox"},
    {"IDC_PSS_TRAY2_MEDIA_FRAME", IDC_PSS_TRAY2_MEDIA_FRAME, "paper_set_dlg.ui", "QGroupBox"},
    {"IDC_PSS_TRAY2_PLAIN", IDC_PSS_TRAY2_PLAIN, "paper_set_dlg.ui", "QRadioButton"},
    {"IDC_PSS_TRAY2_THICK", IDC_PSS_TRAY2_THICK, "paper_set_dlg.ui", "QRadioButton"},
    {"IDC_PSS_TRAY2_THICK2", IDC_PSS_TRAY2_THICK2, "paper_set_dlg.ui", "QRadioButton"},
    {"IDC_PSS_TRAY2_LABELS", IDC_PSS_TRAY2_LABELS, "paper_set_dlg.ui", "QRadioButton"},
    {"IDC_PSS_TRAY2_LETTERHEAD", IDC_PSS_TRAY2_LETTERHEAD, "paper_set_dlg.ui", "QRadioButton"},
    {"IDC_PSS_TRAY2_GLOSSY", IDC_PSS_TRAY2_GLOSSY, "paper_set_dlg.ui", "QRadioButton"},
    {"IDC_PSS_TRAY2_GLOSSY2", IDC_PSS_TRAY2_GLOSSY2, "paper_set_dlg.ui", "QRadioButton"},
    {"IDC_PSS_TRAY2_SINGLE_SIDE", IDC_PSS_TRAY2_SINGLE_SIDE, "paper_set_dlg.ui", "QRadioButton"},
    {"IDC_PSS_TRAY2_SPECIAL", IDC_PSS_TRAY2_SPECIAL, "paper_set_dlg.ui", "QRadioButton"},
    {"IDC_PSS_TRAY2_POSTCARD", IDC_PSS_TRAY2_POSTCARD, "paper_set_dlg.ui", "QRadioButton"},
    {"IDC_PSS_TRAY2_SIZE", IDC_PSS_TRAY2_SIZE, "paper_set_dlg.ui", "CMyComboBox"},
    {"IDC_PSS_TRAY3_FRAME", IDC_PSS_TRAY3_FRAME, "paper_set_dlg.ui", "QGroupBox"},
    {"IDC_PSS_TRAY3_PLAIN", IDC_PSS_TRAY3_PLAIN, "paper_set_dlg.ui", "QRadioButton"},
    {"IDC_PSS_TRAY3_SINGLE_SIDE", IDC_PSS_TRAY3_SINGLE_SIDE, "paper_set_dlg.ui", "QRadioButton"},
    {"IDC_PSS_TRAY3_SPECIAL", IDC_PSS_TRAY3_SPECIAL, "paper_set_dlg.ui", "QRadioButton"},
    {"IDC_CPS_X_LABEL", IDC_CPS_X_LABEL, "custom_paper_size_dlg.ui", "QLabel"},
    {"IDC_CPS_X", IDC_CPS_X, "custom_paper_size_dlg.ui", "CMyEdit"},
    {"IDC_CPS_X_UNIT", IDC_CPS_X_UNIT, "custom_paper_size_dlg.ui", "QLabel"},
    {"IDC_CPS_X_RANGE", IDC_CPS_X_RANGE, "custom_paper_size_dlg.ui", "QLabel"},
    {"IDC_CPS_Y_LABEL", IDC_CPS_Y_LABEL, "custom_paper_size_dlg.ui", "QLabel"},
    {"IDC_CPS_Y", IDC_CPS_Y, "custom_paper_size_dlg.ui", "CMyEdit"},
    {"IDC_CPS_Y_UNIT", IDC_CPS_Y_UNIT, "custom_paper_size_dlg.ui", "QLabel"},
    {"IDC_CPS_Y_RANGE", IDC_CPS_Y_RANGE, "custom_paper_size_dlg.ui", "QLabel"},
    {"IDC_CPS_OK", IDC_CPS_OK, "custom_paper_size_dlg.ui", "QPushButton"},
    {"IDC_CPS_CANCEL", IDC_CPS_CANCEL, "custom_paper_size_dlg.ui", "QPushButton"},
    {"IDC_US_FAX_PTT_LABEL", IDC_US_FAX_PTT_LABEL, "user_set_dlg.ui", "QLabel"},
    {"IDC_US_FAX_PTT", IDC_US_FAX_PTT, "user_set_dlg.ui", "CMyComboBox"},
    {"IDC_US_DATE_TIME_FRAME", IDC_US_DATE_TIME_FRAME, "user_set_dlg.ui", "QGroupBox"},
    {"IDC_US_HOUR_MINUTES_LABEL", IDC_US_HOUR_MINUTES_LABEL, "user_set_dlg.ui", "QLabel"},
    {"IDC_US_HOUR", IDC_US_HOUR, "user_set_dlg.ui", "CMyEdit"},
    {"IDC_US_HOUR_COLON", IDC_US_HOUR_COLON, "user_set_dlg.ui", "QLabel"},
    {"IDC_US_MINUTES", IDC_US_MINUTES, "user_set_dlg.ui", "CMyEdit"},
    {"IDC_US_YEAR_MONTH_DAY_LABEL", IDC_US_YEAR_MONTH_DAY_LABEL, "user_set_dlg.ui", "QLabel"},
    {"IDC_US_YEAR", IDC_US_YEAR, "user_set_dlg.ui", "CMyEdit"},
    {"IDC_US_YEAR_SLASH", IDC_US_YEAR_SLASH, "user_set_dlg.ui", "QLabel"},
    {"IDC_US_MONTH", IDC_US_MONTH, "user_set_dlg.ui", "CMyEdit"},
    {"IDC_US_MONTH_SLASH", IDC_US_MONTH_SLASH, "user_set_dlg.ui", "QLabel"},
    {"IDC_US_DAY", IDC_US_DAY, "user_set_dlg.ui", "CMyEdit"},
    {"IDC_US_TIME_ZONE_LABEL", IDC_US_TIME_ZONE_LABEL, "user_set_dlg.ui", "QLabel"},
    {"IDC_US_TIME_ZONE_HOUR", IDC_US_TIME_ZONE_HOUR, "user_set_dlg.ui", "CMyComboBox"},
    {"IDC_US_TIME_ZONE_COLON", IDC_US_TIME_ZONE_COLON, "user_set_dlg.ui", "QLabel"},
    {"IDC_US_TIME_ZONE_MINUTES", IDC_US_TIME_ZONE_MINUTES, "user_set_dlg.ui", "CMyComboBox"},
    {"IDC_US_DAYLIGHT_FRAME", IDC_US_DAYLIGHT_FRAME, "user_set_dlg.ui", "QGroupBox"},
    {"IDC_US_DAYLIGHT_OFF", IDC_US_DAYLIGHT_OFF, "user_set_dlg.ui", "QRadioButton"},
    {"IDC_US_DAYLIGHT_ON", IDC_US_DAYLIGHT_ON, "user_set_dlg.ui", "QRadioButton"},
    {"IDC_US_DAYLIGHT_TIME", IDC_US_DAYLIGHT_TIME, "user_set_dlg.ui", "QSlider"},
    {"IDC_US_DAYLIGHT_TIME_LABEL", IDC_US_DAYLIGHT_TIME_LABEL, "user_set_dlg.ui", "QLabel"},
    {"IDC_US_DATE_FORMAT_LABEL", IDC_US_DATE_FORMAT_LABEL, "user_set_dlg.ui", "QLabel"},
    {"IDC_US_DATE_FORMAT", IDC_US_DATE_FORMAT, "user_set_dlg.ui", "CMyComboBox"},
    {"IDC_US_PRESET_ZOOM_LABEL", IDC_US_PRESET_ZOOM_LABEL, "user_set_dlg.ui", "QLabel"},
    {"IDC_US_PRESET_ZOOM", IDC_US_PRESET_ZOOM, "user_set_dlg.ui", "CMyComboBox"},
    {"IDC_US_FAX_NUMBER_LABEL", IDC_US_FAX_NUMBER_LABEL, "user_set_dlg.ui", "QLabel"},
    {"IDC_US_FAX_NUMBER", IDC_US_FAX_NUMBER, "user_set_dlg.ui", "CMyEdit"},
    {"IDC_US_USER_NAME_LABEL", IDC_US_USER_NAME_LABEL, "user_set_dlg.ui", "QLabel"},
    {"IDC_US_USER_NAME", IDC_US_USER_NAME, "user_set_dlg.ui", "CMyEdit"},
    {"IDC_CS_PAPER_PRIORITY_TRAY3", IDC_CS_PAPER_PRIORITY_TRAY3, "copy_set_dlg.ui", "QRadioButton"},
    {"IDC_CS_DENSITY_AUTO", IDC_CS_DENSITY_AUTO, "copy_set_dlg.ui", "QRadioButton"},
    {"IDC_CS_DENSITY_MANUAL", IDC_CS_DENSITY_MANUAL, "copy_set_dlg.ui", "QRadioButton"},
    {"IDC_CS_DENSITY_AUTO_LEVEL", IDC_CS_DENSITY_AUTO_LEVEL, "copy_set_dlg.ui", "QSlider"},
    {"IDC_CS_DENSITY_MANUAL_LEVEL", IDC_CS_DENSITY_MANUAL_LEVEL, "copy_set_dlg.ui", "QSlider"},
    {"IDC_CS_DENSITY_AUTO_VALUE", IDC_CS_DENSITY_AUTO_VALUE, "copy_set_dlg.ui", "QLabel"},
    {"IDC_CS_DENSITY_MANUAL_VALUE", IDC_CS_DENSITY_MANUAL_VALUE, "copy_set_dlg.ui", "QLabel"},
    {"IDC_CS_SHARPNESS_LEVEL", IDC_CS_SHARPNESS_LEVEL, "copy_set_dlg.ui", "QSlider"},
    {"IDC_CS_SHARPNESS_VALUE", IDC_CS_SHARPNESS_VALUE, "copy_set_dlg.ui", "QLabel"},
    {"IDC_SS_RESOLUTION_600", IDC_SS_RESOLUTION_600, "scan_set_dlg.ui", "QRadioButton"},
    {"IDC_SS_SHARPNESS_MIN", IDC_SS_SHARPNESS_MIN, "scan_set_dlg.ui", "QLabel"},
    {"IDC_SS_SHARPNESS_LEVEL", IDC_SS_SHARPNESS_LEVEL, "scan_set_dlg.ui", "QSlider"},
    {"IDC_SS_SHARPNESS_VALUE", IDC_SS_SHARPNESS_VALUE, "scan_set_dlg.ui", "QLabel"},
    {"IDC_SS_FILE_NO_SPLIT", IDC_SS_FILE_NO_SPLIT, "scan_set_dlg.ui", "QRadioButton"},
    {"IDC_SS_FILE_SPLIT", IDC_SS_FILE_SPLIT, "scan_set_dlg.ui", "QRadioButton"},
    {"IDC_SS_FILE_SIZE", IDC_SS_FILE_SIZE, "scan_set_dlg.ui", "CMyComboBox"},
    {"IDC_CDP_TRAY1_SIZE", qnk::camera::IDC_CDP_TRAY1_SIZE, "camera_direct_pri_set_dlg.ui", "CMyComboBox"},
    {"IDC_CDP_TRAY2_FRAME", qnk::camera::IDC_CDP_TRAY2_FRAME, "camera_direct_pri_set_dlg.ui", "QGroupBox"},
    {"IDC_CDP_TRAY2_TYPE_LABEL", qnk::camera::IDC_CDP_TRAY2_TYPE_LABEL, "camera_direct_pri_set_dlg.ui", "QLabel"},
    {"IDC_CDP_TRAY2_PLAIN", qnk::camera::IDC_CDP_TRAY2_PLAIN, "camera_direct_pri_set_dlg.ui", "QRadioButton"},
    {"IDC_CDP_TRAY2_RECYCLED", qnk::camera::IDC_CDP_TRAY2_RECYCLED, "camera_direct_pri_set_dlg.ui", "QRadioButton"},
    {"IDC_CDP_TRAY2_SIZE_LABEL", qnk::camera::IDC_CDP_TRAY2_SIZE_LABEL, "camera_direct_pri_set_dlg.ui", "QLabel"},
    {"IDC_CDP_TRAY2_SIZE", qnk::camera::IDC_CDP_TRAY2_SIZE, "camera_direct_pri_set_dlg.ui", "CMyComboBox"},
    {"IDC_CDP_TRAY3_FRAME", qnk::camera::IDC_CDP_TRAY3_FRAME, "camera_direct_pri_set_dlg.ui", "QGroupBox"},
    {"IDC_CDP_TRAY3_TYPE_LABEL", qnk::camera::IDC_CDP_TRAY3_TYPE_LABEL, "camera_direct_pri_set_dlg.ui", "QLabel"},
    {"IDC_CDP_TRAY3_PLAIN", qnk::camera::IDC_CDP_TRAY3_PLAIN, "camera_direct_pri_set_dlg.ui", "QRadioButton"},
    {"IDC_CDP_TRAY3_RECYCLED", qnk::camera::IDC_CDP_TRAY3_RECYCLED, "camera_direct_pri_set_dlg.ui", "QRadioButton"},
    {"IDC_CDP_TRAY3_SIZE_LABEL", qnk::camera::IDC_CDP_TRAY3_SIZE_LABEL, "camera_direct_pri_set_dlg.ui", "QLabel"},
    {"IDC_CDP_TRAY3_SIZE", qnk::camera::IDC_CDP_TRAY3_SIZE, "camera_direct_pri_set_dlg.ui", "CMyComboBox"},
    {"IDC_CS_TONE_PULSE_FRAME", IDC_CS_TONE_PULSE_FRAME, "communicate_set_dlg.ui", "QGroupBox"},
    {"IDC_CS_TONE", IDC_CS_TONE, "communicate_set_dlg.ui", "QRadioButton"},
    {"IDC_CS_PULSE_10PPS", IDC_CS_PULSE_10PPS, "communicate_set_dlg.ui", "QRadioButton"},
    {"IDC_CS_PULSE_20PPS", IDC_CS_PULSE_20PPS, "communicate_set_dlg.ui", "QRadioButton"},
    {"IDC_CS_PULSE", IDC_CS_PULSE, "communicate_set_dlg.ui", "QRadioButton"},
    {"IDC_CS_LINE_MONITOR_FRAME", IDC_CS_LINE_MONITOR_FRAME, "communicate_set_dlg.ui", "QGroupBox"},
    {"IDC_CS_LINE_MONITOR_HIGH", IDC_CS_LINE_MONITOR_HIGH, "communicate_set_dlg.ui", "QRadioButton"},
    {"IDC_CS_LINE_MONITOR_LOW", IDC_CS_LINE_MONITOR_LOW, "communicate_set_dlg.ui", "QRadioButton"},
    {"IDC_CS_LINE_MONITOR_OFF", IDC_CS_LINE_MONITOR_OFF, "communicate_set_dlg.ui", "QRadioButton"},
    {"IDC_CS_PSTN_PBX_FRAME", IDC_CS_PSTN_PBX_FRAME, "communicate_set_dlg.ui", "QGroupBox"},
    {"IDC_CS_PSTN", IDC_CS_PSTN, "communicate_set_dlg.ui", "QRadioButton"},
    {"IDC_CS_PBX", IDC_CS_PBX, "communicate_set_dlg.ui", "QRadioButton"},
    {"IDC_CS_PBX_PREFIX_LABEL", IDC_CS_PBX_PREFIX_LABEL, "communicate_set_dlg.ui", "QLabel"},
    {"IDC_CS_PBX_PREFIX", IDC_CS_PBX_PREFIX, "communicate_set_dlg.ui", "CMyEdit"},
    {"IDC_CS_TEL_FAX_MODE", IDC_CS_TEL_FAX_MODE, "communicate_set_dlg.ui", "QCheckBox"},
    {"IDC_CS_RBT_SIGNAL_TIME_LABEL", IDC_CS_RBT_SIGNAL_TIME_LABEL, "communicate_set_dlg.ui", "QLabel"},
    {"IDC_CS_RBT_SIGNAL_TIME", IDC_CS_RBT_SIGNAL_TIME, "communicate_set_dlg.ui", "CMyComboBox"},
    {"IDC_CS_ANSWER_MACHINE", IDC_CS_ANSWER_MACHINE, "communicate_set_dlg.ui", "QCheckBox"},
    {"IDC_ARS_AUTO_REDIAL_FRAME", IDC_ARS_AUTO_REDIAL_FRAME, "auto_redial_dlg.ui", "QGroupBox"},
    {"IDC_ARS_REDIAL_TIMES_LABEL", IDC_ARS_REDIAL_TIMES_LABEL, "auto_redial_dlg.ui", "QLabel"},
    {"IDC_ARS_REDIAL_TIMES", IDC_ARS_REDIAL_TIMES, "auto_redial_dlg.ui", "CMyEdit"},
    {"IDC_ARS_REDIAL_TIMES_RANGE", IDC_ARS_REDIAL_TIMES_RANGE, "auto_redial_dlg.ui", "QLabel"},
    {"IDC_ARS_INTERVAL_LABEL", IDC_ARS_INTERVAL_LABEL, "auto_redial_dlg.ui", "QLabel"},
    {"IDC_ARS_INTERVAL", IDC_ARS_INTERVAL, "auto_redial_dlg.ui", "CMyEdit"},
    {"IDC_ARS_INTERVAL_RANGE", IDC_ARS_INTERVAL_RANGE, "auto_redial_dlg.ui", "QLabel"},
    {"IDC_ARS_CONF_FAX_NUM_FRAME", IDC_ARS_CONF_FAX_NUM_FRAME, "auto_redial_dlg.ui", "QGroupBox"},
    {"IDC_ARS_CONF_FAX_NUM_ON", IDC_ARS_CONF_FAX_NUM_ON, "auto_redial_dlg.ui", "QRadioButton"},
    {"IDC_ARS_CONF_FAX_NUM_OFF", IDC_ARS_CONF_FAX_NUM_OFF, "auto_redial_dlg.ui", "QRadioButton"},
    {"IDC_ARS_DETECT_DIAL_TONE_FRAME", IDC_ARS_DETECT_DIAL_TONE_FRAME, "auto_redial_dlg.ui", "QGroupBox"},
    {"IDC_ARS_DETECT_DIAL_TONE_ON", IDC_ARS_DETECT_DIAL_TONE_ON, "auto_redial_dlg.ui", "QRadioButton"},
    {"IDC_ARS_DETECT_DIAL_TONE_OFF", IDC_ARS_DETECT_DIAL_TONE_OFF, "auto_redial_dlg.ui", "QRadioButton"},
    {"IDC_FTO_DENSITY_LABEL", IDC_FTO_DENSITY_LABEL, "fax_tx_set_dlg.ui", "QLabel"},
    {"IDC_FTO_DENSITY_LIGHTER", IDC_FTO_DENSITY_LIGHTER, "fax_tx_set_dlg.ui", "QLabel"},
    {"IDC_FTO_DENSITY", IDC_FTO_DENSITY, "fax_tx_set_dlg.ui", "QSlider"},
    {"IDC_FTO_DENSITY_DARKER", IDC_FTO_DENSITY_DARKER, "fax_tx_set_dlg.ui", "QLabel"},
    {"IDC_FTO_QUALITY_FRAME", IDC_FTO_QUALITY_FRAME, "fax_tx_set_dlg.ui", "QGroupBox"},
    {"IDC_FTO_QUALITY", IDC_FTO_QUALITY, "fax_tx_set_dlg.ui", "CMyComboBox"},
    {"IDC_FTO_DEFAULT_TX_FRAME", IDC_FTO_DEFAULT_TX_FRAME, "fax_tx_set_dlg.ui", "QGroupBox"},
    {"IDC_FTO_MEMORY_TX", IDC_FTO_MEMORY_TX, "fax_tx_set_dlg.ui", "QRadioButton"},
    {"IDC_FTO_ADF_TX", IDC_FTO_ADF_TX, "fax_tx_set_dlg.ui", "QRadioButton"},
    {"IDC_FTO_HEADER", IDC_FTO_HEADER, "fax_tx_set_dlg.ui", "QCheckBox"},
    {"IDC_FRO_MEMORY_RX_FRAME", IDC_FRO_MEMORY_RX_FRAME, "fax_rx_set_dlg.ui", "QGroupBox"},
    {"IDC_FRO_MEMORY_RX_ON", IDC_FRO_MEMORY_RX_ON, "fax_rx_set_dlg.ui", "QRadioButton"},
    {"IDC_FRO_MEMORY_RX_OFF", IDC_FRO_MEMORY_RX_OFF, "fax_rx_set_dlg.ui", "QRadioButton"},
    {"IDC_FRO_PASSWORD_LABEL", IDC_FRO_PASSWORD_LABEL, "fax_rx_set_dlg.ui", "QLabel"},
    {"IDC_FRO_PASSWORD", IDC_FRO_PASSWORD, "fax_rx_set_dlg.ui", "CMyEdit"},
    {"IDC_FRO_ON_TIME_LABEL", IDC_FRO_ON_TIME_LABEL, "fax_rx_set_dlg.ui", "QLabel"},
    {"IDC_FRO_ON_HOUR", IDC_FRO_ON_HOUR, "fax_rx_set_dlg.ui", "CMyEdit"},
    {"IDC_FRO_ON_TIME_COLON", IDC_FRO_ON_TIME_COLON, "fax_rx_set_dlg.ui", "QLabel"},
    {"IDC_FRO_ON_MINUTE", IDC_FRO_ON_MINUTE, "fax_rx_set_dlg.ui", "CMyEdit"},
    {"IDC_FRO_OFF_TIME_LABEL", IDC_FRO_OFF_TIME_LABEL, "fax_rx_set_dlg.ui", "QLabel"},
    {"IDC_FRO_OFF_HOUR", IDC_FRO_OFF_HOUR, "fax_rx_set_dlg.ui", "CMyEdit"},
    {"IDC_FRO_OFF_TIME_COLON", IDC_FRO_OFF_TIME_COLON, "fax_rx_set_dlg.ui", "QLabel"},
    {"IDC_FRO_OFF_MINUTE", IDC_FRO_OFF_MINUTE, "fax_rx_set_dlg.ui", "CMyEdit"},
    {"IDC_FRO_REDUCTION_FRAME", IDC_FRO_REDUCTION_FRAME, "fax_rx_set_dlg.ui", "QGroupBox"},
    {"IDC_FRO_REDUCTION_OFF", IDC_FRO_REDUCTION_OFF, "fax_rx_set_dlg.ui", "QRadioButton"},
    {"IDC_FRO_REDUCTION_ON", IDC_FRO_REDUCTION_ON, "fax_rx_set_dlg.ui", "QRadioButton"},
    {"IDC_FRO_REDUCTION_CUT", IDC_FRO_REDUCTION_CUT, "fax_rx_set_dlg.ui", "QRadioButton"},
    {"IDC_FRO_RX_PRINT_FRAME", IDC_FRO_RX_PRINT_FRAME, "fax_rx_set_dlg.ui", "QGroupBox"},
    {"IDC_FRO_RX_PRINT_MEMORY", IDC_FRO_RX_PRINT_MEMORY, "fax_rx_set_dlg.ui", "QRadioButton"},
    {"IDC_FRO_RX_PRINT_PRINT", IDC_FRO_RX_PRINT_PRINT, "fax_rx_set_dlg.ui", "QRadioButton"},
    {"IDC_FRO_RX_MODE_FRAME", IDC_FRO_RX_MODE_FRAME, "fax_rx_set_dlg.ui", "QGroupBox"},
    {"IDC_FRO_RX_MODE_AUTO", IDC_FRO_RX_MODE_AUTO, "fax_rx_set_dlg.ui", "QRadioButton"},
    {"IDC_FRO_RX_MODE_MANUAL", IDC_FRO_RX_MODE_MANUAL, "fax_rx_set_dlg.ui", "QRadioButton"},
    {"IDC_FRO_FORWARD_FRAME", IDC_FRO_FORWARD_FRAME, "fax_rx_set_dlg.ui", "QGroupBox"},
    {"IDC_FRO_FORWARD_ON", IDC_FRO_FORWARD_ON, "fax_rx_set_dlg.ui", "QRadioButton"},
    {"IDC_FRO_FORWARD_ON_PRINT", IDC_FRO_FORWARD_ON_PRINT, "fax_rx_set_dlg.ui", "QRadioButton"},
    {"IDC_FRO_FORWARD_OFF", IDC_FRO_FORWARD_OFF, "fax_rx_set_dlg.ui", "QRadioButton"},
    {"IDC_FRO_RINGS_LABEL", IDC_FRO_RINGS_LABEL, "fax_rx_set_dlg.ui", "QLabel"},
    {"IDC_FRO_RINGS", IDC_FRO_RINGS, "fax_rx_set_dlg.ui", "QSlider"},
    {"IDC_FRO_RINGS_VALUE", IDC_FRO_RINGS_VALUE, "fax_rx_set_dlg.ui", "QLabel"},
    {"IDC_FRO_FOOTER", IDC_FRO_FOOTER, "fax_rx_set_dlg.ui", "QCheckBox"},
    {"IDC_FRO_CALL_TRANSFER", IDC_FRO_CALL_TRANSFER, "fax_rx_set_dlg.ui", "QCheckBox"},
    {"IDC_FRO_CALL_TRANSFER_NUM", IDC_FRO_CALL_TRANSFER_NUM, "fax_rx_set_dlg.ui", "QSlider"},
    {"IDC_FRO_CALL_TRANSFER_VALUE", IDC_FRO_CALL_TRANSFER_VALUE, "fax_rx_set_dlg.ui", "QLabel"},
    {"IDC_FRO_TRAY_FRAME", IDC_FRO_TRAY_FRAME, "fax_rx_set_dlg.ui", "QGroupBox"},
    {"IDC_FRO_TRAY1_FRAME", IDC_FRO_TRAY1_FRAME, "fax_rx_set_dlg.ui", "QGroupBox"},
    {"IDC_FRO_TRAY1_ENABLE", IDC_FRO_TRAY1_ENABLE, "fax_rx_set_dlg.ui", "QRadioButton"},
    {"IDC_FRO_TRAY1_DISABLE", IDC_FRO_TRAY1_DISABLE, "fax_rx_set_dlg.ui", "QRadioButton"},
    {"IDC_FRO_TRAY2_FRAME", IDC_FRO_TRAY2_FRAME, "fax_rx_set_dlg.ui", "QGroupBox"},
    {"IDC_FRO_TRAY2_ENABLE", IDC_FRO_TRAY2_ENABLE, "fax_rx_set_dlg.ui", "QRadioButton"},
    {"IDC_FRO_TRAY2_DISABLE", IDC_FRO_TRAY2_DISABLE, "fax_rx_set_dlg.ui", "QRadioButton"},
    {"IDC_FRO_TRAY3_FRAME", IDC_FRO_TRAY3_FRAME, "fax_rx_set_dlg.ui", "QGroupBox"},
    {"IDC_FRO_TRAY3_ENABLE", IDC_FRO_TRAY3_ENABLE, "fax_rx_set_dlg.ui", "QRadioButton"},
    {"IDC_FRO_TRAY3_DISABLE", IDC_FRO_TRAY3_DISABLE, "fax_rx_set_dlg.ui", "QRadioButton"},
    {"IDC_FRO_DUPLEX_FRAME", IDC_FRO_DUPLEX_FRAME, "fax_rx_set_dlg.ui", "QGroupBox"},
    {"IDC_FRO_DUPLEX_ENABLE", IDC_FRO_DUPLEX_ENABLE, "fax_rx_set_dlg.ui", "QRadioButton"},
    {"IDC_FRO_DUPLEX_DISABLE", IDC_FRO_DUPLEX_DISABLE, "fax_rx_set_dlg.ui", "QRadioButton"},
    {"IDC_FA_REGISTER_FRAME", IDC_FA_REGISTER_FRAME, "forward_location_dlg.ui", "QGroupBox"},
    {"IDC_FA_FAX", IDC_FA_FAX, "forward_location_dlg.ui", "QRadioButton"},
    {"IDC_FA_EMAIL", IDC_FA_EMAIL, "forward_location_dlg.ui", "QRadioButton"},
    {"IDC_FA_DESTINATION_FRAME", IDC_FA_DESTINATION_FRAME, "forward_location_dlg.ui", "QGroupBox"},
    {"IDC_FA_FAX_NUMBER_LABEL", IDC_FA_FAX_NUMBER_LABEL, "forward_location_dlg.ui", "QLabel"},
    {"IDC_FA_FAX_NUMBER", IDC_FA_FAX_NUMBER, "forward_location_dlg.ui", "CMyEdit"},
    {"IDC_FA_EMAIL_ADDRESS_LABEL", IDC_FA_EMAIL_ADDRESS_LABEL, "forward_location_dlg.ui", "QLabel"},
    {"IDC_FA_EMAIL_ADDRESS", IDC_FA_EMAIL_ADDRESS, "forward_location_dlg.ui", "CMyEdit"},
    {"IDC_FA_OK", IDC_FA_OK, "forward_location_dlg.ui", "QPushButton"},
    {"IDC_FA_CANCEL", IDC_FA_CANCEL, "forward_location_dlg.ui", "QPushButton"},
    {"IDC_SOUND_FRAME", IDC_SOUND_FRAME, "sound_set.ui", "QGroupBox"},
    {"IDC_SOUND_ON", IDC_SOUND_ON, "sound_set.ui", "QRadioButton"},
    {"IDC_SOUND_OFF", IDC_SOUND_OFF, "sound_set.ui", "QRadioButton"},
    {"IDC_LCD_CONTRAST_SLIDER", IDC_LCD_CONTRAST_SLIDER, "lcd_contrast_dlg.ui", "QSlider"},
    {"IDC_KEY_SPEED_TIME_TO_START", IDC_KEY_SPEED_TIME_TO_START, "key_speed_dlg.ui", "CMyComboBox"},
    {"IDC_KEY_SPEED_INTERVAL", IDC_KEY_SPEED_INTERVAL, "key_speed_dlg.ui", "CMyComboBox"},
    {"IDC_MS_ADMIN_NAME", IDC_MS_ADMIN_NAME, "machine_set_dlg.ui", "CMyEdit"},
    {"IDC_MS_DEVICE_NAME", IDC_MS_DEVICE_NAME, "machine_set_dlg.ui", "CMyEdit"},
    {"IDC_MS_DEVICE_PLACE", IDC_MS_DEVICE_PLACE, "machine_set_dlg.ui", "CMyEdit"},
    {"IDC_MS_PANEL_RESET", IDC_MS_PANEL_RESET, "machine_set_dlg.ui", "QCheckBox"},
    {"IDC_MS_PANEL_RESET_TIME", IDC_MS_PANEL_RESET_TIME, "machine_set_dlg.ui", "CMyComboBox"},
    {"IDC_MS_PRE_HEAT", IDC_MS_PRE_HEAT, "machine_set_dlg.ui", "QSlider"},
    {"IDC_MS_PRE_HEAT_VALUE", IDC_MS_PRE_HEAT_VALUE, "machine_set_dlg.ui", "QLabel"},
    {"IDC_MS_ENERGY_SAVE", IDC_MS_ENERGY_SAVE, "machine_set_dlg.ui", "QCheckBox"},
    {"IDC_MS_ENERGY_SAVE_TIME", IDC_MS_ENERGY_SAVE_TIME, "machine_set_dlg.ui", "QSlider"},
    {"IDC_MS_ENERGY_SAVE_VALUE", IDC_MS_ENERGY_SAVE_VALUE, "machine_set_dlg.ui", "QLabel"},
    {"IDC_MS_LCD_CONTRAST", IDC_MS_LCD_CONTRAST, "machine_set_dlg.ui", "QSlider"},
    {"IDC_MS_LANGUAGE", IDC_MS_LANGUAGE, "machine_set_dlg.ui", "CMyComboBox"},
    {"IDC_MS_TONER_NEAR_EMPTY_FRAME", IDC_MS_TONER_NEAR_EMPTY_FRAME, "machine_set_dlg.ui", "QGroupBox"},
    {"IDC_MS_TONER_NEAR_EMPTY_COMBO", IDC_MS_TONER_NEAR_EMPTY_COMBO, "machine_set_dlg.ui", "CMyComboBox"},
    {"IDC_IPP_PRINT", IDC_IPP_PRINT, "ipp_set_dlg.ui", "QCheckBox"},
    {"IDC_IPP_PRINTER_NAME", IDC_IPP_PRINTER_NAME, "ipp_set_dlg.ui", "CMyEdit"},
    {"IDC_IPP_PRINTER_LOCATION", IDC_IPP_PRINTER_LOCATION, "ipp_set_dlg.ui", "CMyEdit"},
    {"IDC_IPP_PRINTER_INFO", IDC_IPP_PRINTER_INFO, "ipp_set_dlg.ui", "CMyEdit"},
    {"IDC_IPP_MORE_INFO", IDC_IPP_MORE_INFO, "ipp_set_dlg.ui", "CMyEdit"},
    {"IDC_IPP_PRINTER_URI", IDC_IPP_PRINTER_URI, "ipp_set_dlg.ui", "CMyEdit"},
    {"IDC_IPP_DRIVER_INSTALLER", IDC_IPP_DRIVER_INSTALLER, "ipp_set_dlg.ui", "CMyEdit"},
    {"IDC_IPP_MAKE_AND_MODEL", IDC_IPP_MAKE_AND_MODEL, "ipp_set_dlg.ui", "CMyEdit"},
    {"IDC_IPP_MANUFACTURER_INFO", IDC_IPP_MANUFACTURER_INFO, "ipp_set_dlg.ui", "CMyEdit"},
    {"IDC_IPP_PRINT_JOB", IDC_IPP_PRINT_JOB, "ipp_set_dlg.ui", "QCheckBox"},
    {"IDC_IPP_AUTHENTICATION", IDC_IPP_AUTHENTICATION, "ipp_set_dlg.ui", "CMyComboBox"},
    {"IDC_IPP_TEXT_PLAIN", IDC_IPP_TEXT_PLAIN, "ipp_set_dlg.ui", "QCheckBox"},
    {"IDC_IPP_USER_NAME", IDC_IPP_USER_NAME, "ipp_set_dlg.ui", "CMyEdit"},
    {"IDC_IPP_PASSWORD", IDC_IPP_PASSWORD, "ipp_set_dlg.ui", "CMyEdit"},
    {"IDC_IPP_DOCUMENT_FORMAT", IDC_IPP_DOCUMENT_FORMAT, "ipp_set_dlg.ui", "CMyComboBox"},
    {"IDC_IPP_OPERATOR_MESSAGE", IDC_IPP_OPERATOR_MESSAGE, "ipp_set_dlg.ui", "CMyEdit"},
    {"IDC_IPP_REALM", IDC_IPP_REALM, "ipp_set_dlg.ui", "CMyEdit"},
    {"IDC_IPP_JOB_SIZE_LABEL", IDC_IPP_JOB_SIZE_LABEL, "ipp_set_dlg.ui", "QLabel"},
    {"IDC_IPP_JOB_SIZE", IDC_IPP_JOB_SIZE, "ipp_set_dlg.ui", "QLabel"},
    {"IDC_IPP_OK", IDC_IPP_OK, "ipp_set_dlg.ui", "QPushButton"},
    {"IDC_IPP_CANCEL", IDC_IPP_CANCEL, "ipp_set_dlg.ui", "QPushButton"},
    {"IDC_FILTER_PERMISSION", IDC_FILTER_PERMISSION, "pa_add_filter_dlg.ui", "QCheckBox"},
    {"IDC_FILTER_PERMISSION_FIRST", IDC_FILTER_PERMISSION_FIRST, "pa_add_filter_dlg.ui", "CMyIPAddressCtrl"},
    {"IDC_FILTER_REFUSAL", IDC_FILTER_REFUSAL, "pa_add_filter_dlg.ui", "QCheckBox"},
    {"IDC_FILTER_REFUSAL_FIRST", IDC_FILTER_REFUSAL_FIRST, "pa_add_filter_dlg.ui", "CMyIPAddressCtrl"},
    {"IDC_FILTER_OK", IDC_FILTER_OK, "pa_add_filter_dlg.ui", "QPushButton"},
    {"IDC_FILTER_CANCEL", IDC_FILTER_CANCEL, "pa_add_filter_dlg.ui", "QPushButton"},
    {"IDC_RC_COMMON_NAME", qnk::wizard::IDC_RC_COMMON_NAME, "st_request_certificate.ui", "QLabel"},
    {"IDC_SSCS_COMMON_NAME", qnk::wizard::IDC_SSCS_COMMON_NAME, "st_self_signed_certificate.ui", "QLabel"},
    {"IDC_SSCS_START_DATE", qnk::wizard::IDC_SSCS_START_DATE, "st_self_signed_certificate.ui", "QLabel"},
    {"IDC_SSCS_PERIOD", qnk::wizard::IDC_SSCS_PERIOD, "st_self_signed_certificate.ui", "CMyEdit"},
    {"IDC_SSCS_STRENGTH", qnk::wizard::IDC_SSCS_STRENGTH, "st_self_signed_certificate.ui", "CMyComboBox"},
    {"IDC_ESS_STRENGTH", qnk::wizard::IDC_ESS_STRENGTH, "st_encryp_stregth_set.ui", "CMyComboBox"},
    {"IDC_MUS_MODE", qnk::wizard::IDC_MUS_MODE, "st_mode_using_ssl.ui", "CMyComboBox"},
    {"IDC_CCP_TEXT", qnk::wizard::IDC_CCP_TEXT, "st_progress.ui", "QLabel"},
    {"IDC_CR_TEXT", qnk::wizard::IDC_CR_TEXT, "st_certificate_request.ui", "QPlainTextEdit"},
    {"IDC_IC_TEXT", qnk::wizard::IDC_IC_TEXT, "st_install_certificate.ui", "QPlainTextEdit"},
    {"IDC_TCPIP_ENABLE", IDC_TCPIP_ENABLE, "tcp_ip_set_dlg.ui", "QRadioButton"},
    {"IDC_TCPIP_DISABLE", IDC_TCPIP_DISABLE, "tcp_ip_set_dlg.ui", "QRadioButton"},
    {"IDC_TCPIP_AUTO", IDC_TCPIP_AUTO, "tcp_ip_set_dlg.ui", "QRadioButton"},
    {"IDC_TCPIP_SPECIFY", IDC_TCPIP_SPECIFY, "tcp_ip_set_dlg.ui", "QRadioButton"},
    {"IDC_TCPIP_IP_ADDRESS", IDC_TCPIP_IP_ADDRESS, "tcp_ip_set_dlg.ui", "CMyIPAddressCtrl"},
    {"IDC_TCPIP_SUBNET_MASK", IDC_TCPIP_SUBNET_MASK, "tcp_ip_set_dlg.ui", "CMyIPAddressCtrl"},
    {"IDC_TCPIP_GATEWAY", IDC_TCPIP_GATEWAY, "tcp_ip_set_dlg.ui", "CMyIPAddressCtrl"},
    {"IDC_TCPIP_DNS", IDC_TCPIP_DNS, "tcp_ip_set_dlg.ui", "QCheckBox"},
    {"IDC_TCPIP_BOOTP", IDC_TCPIP_BOOTP, "tcp_ip_set_dlg.ui", "QCheckBox"},
    {"IDC_TCPIP_HTTP", IDC_TCPIP_HTTP, "tcp_ip_set_dlg.ui", "QCheckBox"},
    {"IDC_TCPIP_SNMP", IDC_TCPIP_SNMP, "tcp_ip_set_dlg.ui", "QCheckBox"},
    {"IDC_TCPIP_ADDRESS_FILTER", IDC_TCPIP_ADDRESS_FILTER, "tcp_ip_set_dlg.ui", "QPushButton"},
    {"IDC_TCPIP_APPLETALK", IDC_TCPIP_APPLETALK, "tcp_ip_set_dlg.ui", "QCheckBox"},
    {"IDC_TCPIP_DHCP", IDC_TCPIP_DHCP, "tcp_ip_set_dlg.ui", "QCheckBox"},
    {"IDC_TCPIP_ARP_PING", IDC_TCPIP_ARP_PING, "tcp_ip_set_dlg.ui", "QCheckBox"},
    {"IDC_TCPIP_FTP", IDC_TCPIP_FTP, "tcp_ip_set_dlg.ui", "QCheckBox"},
    {"IDC_TCPIP_WSD_PRINT", IDC_TCPIP_WSD_PRINT, "tcp_ip_set_dlg.ui", "QCheckBox"},
    {"IDC_TCPIP_IPV6", IDC_TCPIP_IPV6, "tcp_ip_set_dlg.ui", "QCheckBox"},
    {"IDC_TCPIP_IEEE802_1X", IDC_TCPIP_IEEE802_1X, "tcp_ip_set_dlg.ui", "QCheckBox"},
    {"IDC_TCPIP_LPD", IDC_TCPIP_LPD, "tcp_ip_set_dlg.ui", "QCheckBox"},
    {"IDC_TCPIP_IPP", IDC_TCPIP_IPP, "tcp_ip_set_dlg.ui", "QCheckBox"},
    {"IDC_TCPIP_RAW_PORT", IDC_TCPIP_RAW_PORT, "tcp_ip_set_dlg.ui", "QCheckBox"},
    {"IDC_TCPIP_SLP", IDC_TCPIP_SLP, "tcp_ip_set_dlg.ui", "QCheckBox"},
    {"IDC_TCPIP_SMB", IDC_TCPIP_SMB, "tcp_ip_set_dlg.ui", "QCheckBox"},
    {"IDC_TCPIP_BONJOUR", IDC_TCPIP_BONJOUR, "tcp_ip_set_dlg.ui", "QCheckBox"},
    {"IDC_TCPIP_IPSEC_BUTTON", IDC_TCPIP_IPSEC_BUTTON, "tcp_ip_set_dlg.ui", "QPushButton"},
    {"IDC_TCPIP_NETWARE", IDC_TCPIP_NETWARE, "tcp_ip_set_dlg.ui", "QCheckBox"},
    {"IDC_TCPIP_DYNAMIC_DNS", IDC_TCPIP_DYNAMIC_DNS, "tcp_ip_set_dlg.ui", "QCheckBox"},
    {"IDC_TCPIP_SPEED_DUPLEX", IDC_TCPIP_SPEED_DUPLEX, "tcp_ip_set_dlg.ui", "CMyComboBox"},
    {"IDC_TCPIP_TELNET", IDC_TCPIP_TELNET, "tcp_ip_set_dlg.ui", "QCheckBox"},
    {"IDC_TCPIP_SMTP", IDC_TCPIP_SMTP, "tcp_ip_set_dlg.ui", "QCheckBox"},
    {"IDC_TCPIP_RAW_PORT_BUTTON", IDC_TCPIP_RAW_PORT_BUTTON, "tcp_ip_set_dlg.ui", "QPushButton"},
    {"IDC_TCPIP_DNS_BUTTON", IDC_TCPIP_DNS_BUTTON, "tcp_ip_set_dlg.ui", "QPushButton"},
    {"IDC_TCPIP_SSL_TLS", IDC_TCPIP_SSL_TLS, "tcp_ip_set_dlg.ui", "QPushButton"},
    {"IDC_TCPIP_FTP_SERVER", IDC_TCPIP_FTP_SERVER, "tcp_ip_set_dlg.ui", "QCheckBox"},
    {"IDC_TCPIP_USER_AUTHENTICATION", IDC_TCPIP_USER_AUTHENTICATION, "tcp_ip_set_dlg.ui", "QCheckBox"},
    {"IDC_TCPIP_CA_CERTIFICATE", IDC_TCPIP_CA_CERTIFICATE, "tcp_ip_set_dlg.ui", "QPushButton"},
    {"IDC_TCPIP_AUTO_LOGOUT", IDC_TCPIP_AUTO_LOGOUT, "tcp_ip_set_dlg.ui", "QPushButton"},
    {"IDC_TCPIP_IPSEC", IDC_TCPIP_IPSEC, "tcp_ip_set_dlg.ui", "QCheckBox"},
    {"IDC_RAW_PORT_NUMBER", IDC_RAW_PORT_NUMBER, "raw_port_set_dlg.ui", "CMyEdit"},
    {"IDC_RAW_BIDIRECTION", IDC_RAW_BIDIRECTION, "raw_port_set_dlg.ui", "CMyComboBox"},
    {"IDC_RAW_OK", IDC_RAW_OK, "raw_port_set_dlg.ui", "QPushButton"},
    {"IDC_RAW_CANCEL", IDC_RAW_CANCEL, "raw_port_set_dlg.ui", "QPushButton"},
    {"IDC_SMB_USER_AUTH", IDC_SMB_USER_AUTH, "smb_set_dlg.ui", "CMyComboBox"},
    {"IDC_SMB_NTLM", IDC_SMB_NTLM, "smb_set_dlg.ui", "CMyComboBox"},
    {"IDC_SMB_OK", IDC_SMB_OK, "smb_set_dlg.ui", "QPushButton"},
    {"IDC_SMB_CANCEL", IDC_SMB_CANCEL, "smb_set_dlg.ui", "QPushButton"},
    {"IDC_IS_GS_IKE_LIFETIME", qnk::ipsec::IDC_IS_GS_IKE_LIFETIME, "ipsec_gen_set_dlg.ui", "CMyEdit"},
    {"IDC_IS_GS_SA_LIFETIME", qnk::ipsec::IDC_IS_GS_SA_LIFETIME, "ipsec_gen_set_dlg.ui", "CMyEdit"},
    {"IDC_WSD_SECURE_MODE", IDC_WSD_SECURE_MODE, "wsd_print_dlg.ui", "QCheckBox"},
    {"IDC_WSD_DEVICE_NAME", IDC_WSD_DEVICE_NAME, "wsd_print_dlg.ui", "CMyEdit"},
    {"IDC_WSD_DEVICE_PLACE", IDC_WSD_DEVICE_PLACE, "wsd_print_dlg.ui", "CMyEdit"},
    {"IDC_WSD_OK", IDC_WSD_OK, "wsd_print_dlg.ui", "QPushButton"},
    {"IDC_WSD_CANCEL", IDC_WSD_CANCEL, "wsd_print_dlg.ui", "QPushButton"},
    {"IDC_USER_AUTHN_ACCESS", IDC_USER_AUTHN_ACCESS, "user_authn_dlg.ui", "CMyComboBox"},
    {"IDC_USER_AUTHN_OK", IDC_USER_AUTHN_OK, "user_authn_dlg.ui", "QPushButton"},
    {"IDC_USER_AUTHN_CANCEL", IDC_USER_AUTHN_CANCEL, "user_authn_dlg.ui", "QPushButton"},
    {"IDC_LOGOUT_ADMIN_TIME", IDC_LOGOUT_ADMIN_TIME, "auto_logout_dlg.ui", "CMyEdit"},
    {"IDC_LOGOUT_USER_TIME", IDC_LOGOUT_USER_TIME, "auto_logout_dlg.ui", "CMyEdit"},
    {"IDC_LOGOUT_OK", IDC_LOGOUT_OK, "auto_logout_dlg.ui", "QPushButton"},
    {"IDC_LOGOUT_CANCEL", IDC_LOGOUT_CANCEL, "auto_logout_dlg.ui", "QPushButton"},
    {"IDC_STI_NOT_INSTALLED", qnk::wizard::IDC_STI_NOT_INSTALLED, "ssl_tls_info_dlg.ui", "QLabel"},
    {"IDC_STI_SSL_TLS_VALUE", qnk::wizard::IDC_STI_SSL_TLS_VALUE, "ssl_tls_info_dlg.ui", "QLabel"},
    {"IDC_STI_STRENGTH_VALUE", qnk::wizard::IDC_STI_STRENGTH_VALUE, "ssl_tls_info_dlg.ui", "QLabel"},
    {"IDC_STI_VALIDITY_VALUE", qnk::wizard::IDC_STI_VALIDITY_VALUE, "ssl_tls_info_dlg.ui", "QLabel"},
    {"IDC_STI_ORGANIZATION_VALUE", qnk::wizard::IDC_STI_ORGANIZATION_VALUE, "ssl_tls_info_dlg.ui", "QLabel"},
    {"IDC_STI_ORGANIZATION_UNIT_VALUE", qnk::wizard::IDC_STI_ORGANIZATION_UNIT_VALUE, "ssl_tls_info_dlg.ui", "QLabel"},
    {"IDC_STI_LOCALITY_VALUE", qnk::wizard::IDC_STI_LOCALITY_VALUE, "ssl_tls_info_dlg.ui", "QLabel"},
    {"IDC_STI_STATE_PROVINCE_VALUE", qnk::wizard::IDC_STI_STATE_PROVINCE_VALUE, "ssl_tls_info_dlg.ui", "QLabel"},
    {"IDC_STI_COUNTRY_VALUE", qnk::wizard::IDC_STI_COUNTRY_VALUE, "ssl_tls_info_dlg.ui", "QLabel"},
    {"IDC_STI_EMAIL_VALUE", qnk::wizard::IDC_STI_EMAIL_VALUE, "ssl_tls_info_dlg.ui", "QLabel"},
    {"IDC_ST_SAVE", qnk::wizard::IDC_ST_SAVE, "ssl_tls_info_dlg.ui", "QPushButton"},
    {"IDC_ST_SETTING", qnk::wizard::IDC_ST_SETTING, "ssl_tls_info_dlg.ui", "QPushButton"},
    {"IDC_ST_BACK", qnk::wizard::IDC_ST_BACK, "ssl_tls_info_dlg.ui", "QPushButton"},
    {"IDC_ST_NEXT", qnk::wizard::IDC_ST_NEXT, "ssl_tls_info_dlg.ui", "QPushButton"},
    {"IDC_ST_CREATE", qnk::wizard::IDC_ST_CREATE, "ssl_tls_info_dlg.ui", "QPushButton"},
    {"IDC_ST_CLEAR", qnk::wizard::IDC_ST_CLEAR, "ssl_tls_info_dlg.ui", "QPushButton"},
    {"IDC_ST_OK", qnk::wizard::IDC_ST_OK, "ssl_tls_info_dlg.ui", "QPushButton"},
    {"IDC_ST_CANCEL", qnk::wizard::IDC_ST_CANCEL, "ssl_tls_info_dlg.ui", "QPushButton"},
    {"IDC_DNS_HOST_NAME", IDC_DNS_HOST_NAME, "dns_conf_dlg.ui", "CMyEdit"},
    {"IDC_DNS_DOMAIN_NAME", IDC_DNS_DOMAIN_NAME, "dns_conf_dlg.ui", "CMyEdit"},
    {"IDC_DNS_DOMAIN_AUTO", IDC_DNS_DOMAIN_AUTO, "dns_conf_dlg.ui", "QCheckBox"},
    {"IDC_DNS_SERVER_LABEL", IDC_DNS_SERVER_LABEL, "dns_conf_dlg.ui", "QLabel"},
    {"IDC_DNS_SERVER_AUTO", IDC_DNS_SERVER_AUTO, "dns_conf_dlg.ui", "QCheckBox"},
    {"IDC_DNS_OK", IDC_DNS_OK, "dns_conf_dlg.ui", "QPushButton"},
    {"IDC_DNS_CANCEL", IDC_DNS_CANCEL, "dns_conf_dlg.ui", "QPushButton"},
    {"IDC_BONJOUR_NAME", IDC_BONJOUR_NAME, "bonjour_set_dlg.ui", "CMyEdit"},
    {"IDC_BONJOUR_PROTOCOL", IDC_BONJOUR_PROTOCOL, "bonjour_set_dlg.ui", "CMyComboBox"},
    {"IDC_BONJOUR_OK", IDC_BONJOUR_OK, "bonjour_set_dlg.ui", "QPushButton"},
    {"IDC_BONJOUR_CANCEL", IDC_BONJOUR_CANCEL, "bonjour_set_dlg.ui", "QPushButton"},
    {"IDC_SNMP_HEADING", IDC_SNMP_HEADING, "snmp_set_dlg.ui", "QLabel"},
    {"IDC_SNMP_UDP_PORT", IDC_SNMP_UDP_PORT, "snmp_set_dlg.ui", "CMyEdit"},
    {"IDC_SNMP_PORT_RANGE", IDC_SNMP_PORT_RANGE, "snmp_set_dlg.ui", "QLabel"},
    {"IDC_SNMP_READ_COMMUNITY", IDC_SNMP_READ_COMMUNITY, "snmp_set_dlg.ui", "CMyEdit"},
    {"IDC_SNMP_WRITE", IDC_SNMP_WRITE, "snmp_set_dlg.ui", "CMyComboBox"},
    {"IDC_SNMP_WRITE_COMMUNITY", IDC_SNMP_WRITE_COMMUNITY, "snmp_set_dlg.ui", "CMyEdit"},
    {"IDC_SNMP_CONTEXT_NAME", IDC_SNMP_CONTEXT_NAME, "snmp_set_dlg.ui", "CMyEdit"},
    {"IDC_SNMP_DISCOVERY_USER", IDC_SNMP_DISCOVERY_USER, "snmp_set_dlg.ui", "CMyEdit"},
    {"IDC_SNMP_READ_USER", IDC_SNMP_READ_USER, "snmp_set_dlg.ui", "CMyEdit"},
    {"IDC_SNMP_READ_AUTH_PASSWORD", IDC_SNMP_READ_AUTH_PASSWORD, "snmp_set_dlg.ui", "CMyEdit"},
    {"IDC_SNMP_READ_PRIV_PASSWORD", IDC_SNMP_READ_PRIV_PASSWORD, "snmp_set_dlg.ui", "CMyEdit"},
    {"IDC_SNMP_WRITE_USER", IDC_SNMP_WRITE_USER, "snmp_set_dlg.ui", "CMyEdit"},
    {"IDC_SNMP_WRITE_AUTH_PASSWORD", IDC_SNMP_WRITE_AUTH_PASSWORD, "snmp_set_dlg.ui", "CMyEdit"},
    {"IDC_SNMP_WRITE_PRIV_PASSWORD", IDC_SNMP_WRITE_PRIV_PASSWORD, "snmp_set_dlg.ui", "CMyEdit"},
    {"IDC_SNMP_OK", IDC_SNMP_OK, "snmp_set_dlg.ui", "QPushButton"},
    {"IDC_SNMP_CANCEL", IDC_SNMP_CANCEL, "snmp_set_dlg.ui", "QPushButton"},
    // The e-mail page.
    {"IDC_ES_FRAME", IDC_ES_FRAME, "email_set_dlg.ui", "QGroupBox"},
    {"IDC_ES_ENABLE", IDC_ES_ENABLE, "email_set_dlg.ui", "QRadioButton"},
    {"IDC_ES_DISABLE", IDC_ES_DISABLE, "email_set_dlg.ui", "QRadioButton"},
    {"IDC_ES_SCAN_SENDING", IDC_ES_SCAN_SENDING, "email_set_dlg.ui", "QCheckBox"},
    {"IDC_ES_SENDER_NAME", IDC_ES_SENDER_NAME, "email_set_dlg.ui", "CMyEdit"},
    {"IDC_ES_EMAIL_ADDRESS", IDC_ES_EMAIL_ADDRESS, "email_set_dlg.ui", "CMyEdit"},
    {"IDC_ES_SUBJECT", IDC_ES_SUBJECT, "email_set_dlg.ui", "CMyEdit"},
    {"IDC_ES_SMTP_SERVER", IDC_ES_SMTP_SERVER, "email_set_dlg.ui", "CMyEdit"},
    {"IDC_ES_SMTP_SERVER_ADDRESS", IDC_ES_SMTP_SERVER_ADDRESS, "email_set_dlg.ui", "CMyNetAddressCtrl"},
    {"IDC_ES_SMTP_PORT", IDC_ES_SMTP_PORT, "email_set_dlg.ui", "CMyEdit"},
    {"IDC_ES_SMTP_TIMEOUT", IDC_ES_SMTP_TIMEOUT, "email_set_dlg.ui", "QSlider"},
    {"IDC_ES_SMTP_TIMEOUT_VALUE", IDC_ES_SMTP_TIMEOUT_VALUE, "email_set_dlg.ui", "QLabel"},
    {"IDC_ES_TEXT_INSERT", IDC_ES_TEXT_INSERT, "email_set_dlg.ui", "QCheckBox"},
    {"IDC_ES_POP_FRAME", IDC_ES_POP_FRAME, "email_set_dlg.ui", "QGroupBox"},
    {"IDC_ES_POP_BEFORE_SMTP", IDC_ES_POP_BEFORE_SMTP, "email_set_dlg.ui", "QCheckBox"},
    {"IDC_ES_POP3_SERVER", IDC_ES_POP3_SERVER, "email_set_dlg.ui", "CMyEdit"},
    {"IDC_ES_POP3_SERVER_ADDRESS", IDC_ES_POP3_SERVER_ADDRESS, "email_set_dlg.ui", "CMyNetAddressCtrl"},
    {"IDC_ES_POP_WAIT", IDC_ES_POP_WAIT, "email_set_dlg.ui", "QSlider"},
    {"IDC_ES_POP_WAIT_VALUE", IDC_ES_POP_WAIT_VALUE, "email_set_dlg.ui", "QLabel"},
    {"IDC_ES_POP3_ACCOUNT", IDC_ES_POP3_ACCOUNT, "email_set_dlg.ui", "CMyEdit"},
    {"IDC_ES_POP3_PASSWORD", IDC_ES_POP3_PASSWORD, "email_set_dlg.ui", "CMyEdit"},
    {"IDC_ES_POP3_PORT", IDC_ES_POP3_PORT, "email_set_dlg.ui", "CMyEdit"},
    {"IDC_ES_POP3_TIMEOUT", IDC_ES_POP3_TIMEOUT, "email_set_dlg.ui", "QSlider"},
    {"IDC_ES_POP3_TIMEOUT_VALUE", IDC_ES_POP3_TIMEOUT_VALUE, "email_set_dlg.ui", "QLabel"},
    {"IDC_ES_AUTH_FRAME", IDC_ES_AUTH_FRAME, "email_set_dlg.ui", "QGroupBox"},
    {"IDC_ES_SMTP_AUTH", IDC_ES_SMTP_AUTH, "email_set_dlg.ui", "QCheckBox"},
    {"IDC_ES_SMTP_USER", IDC_ES_SMTP_USER, "email_set_dlg.ui", "CMyEdit"},
    {"IDC_ES_SMTP_PASSWORD", IDC_ES_SMTP_PASSWORD, "email_set_dlg.ui", "CMyEdit"},
    {"IDC_ES_REALM", IDC_ES_REALM, "email_set_dlg.ui", "CMyEdit"},
    {"IDC_LDAP_ENABLE", IDC_LDAP_ENABLE, "ldap_set_dlg.ui", "QRadioButton"},
    {"IDC_LDAP_DISABLE", IDC_LDAP_DISABLE, "ldap_set_dlg.ui", "QRadioButton"},
    {"IDC_LDAP_SERVER", IDC_LDAP_SERVER, "ldap_set_dlg.ui", "CMyEdit"},
    {"IDC_LDAP_SERVER_ADDRESS", IDC_LDAP_SERVER_ADDRESS, "ldap_set_dlg.ui", "CMyNetAddressCtrl"},
    {"IDC_LDAP_PORT", IDC_LDAP_PORT, "ldap_set_dlg.ui", "CMyEdit"},
    {"IDC_LDAP_SSL_PORT_LABEL", IDC_LDAP_SSL_PORT_LABEL, "ldap_set_dlg.ui", "QLabel"},
    {"IDC_LDAP_SSL_PORT", IDC_LDAP_SSL_PORT, "ldap_set_dlg.ui", "CMyEdit"},
    {"IDC_LDAP_SSL_PORT_RANGE", IDC_LDAP_SSL_PORT_RANGE, "ldap_set_dlg.ui", "QLabel"},
    {"IDC_LDAP_SEARCH_BASE", IDC_LDAP_SEARCH_BASE, "ldap_set_dlg.ui", "CMyEdit"},
    {"IDC_LDAP_ATTRIBUTE", IDC_LDAP_ATTRIBUTE, "ldap_set_dlg.ui", "CMyEdit"},
    {"IDC_LDAP_SEARCH_METHOD", IDC_LDAP_SEARCH_METHOD, "ldap_set_dlg.ui", "CMyComboBox"},
    {"IDC_LDAP_TIMEOUT", IDC_LDAP_TIMEOUT, "ldap_set_dlg.ui", "QSlider"},
    {"IDC_LDAP_TIMEOUT_VALUE", IDC_LDAP_TIMEOUT_VALUE, "ldap_set_dlg.ui", "QLabel"},
    {"IDC_LDAP_MAX_RESULTS", IDC_LDAP_MAX_RESULTS, "ldap_set_dlg.ui", "QSlider"},
    {"IDC_LDAP_MAX_RESULTS_VALUE", IDC_LDAP_MAX_RESULTS_VALUE, "ldap_set_dlg.ui", "QLabel"},
    {"IDC_LDAP_ACCOUNT", IDC_LDAP_ACCOUNT, "ldap_set_dlg.ui", "CMyEdit"},
    {"IDC_LDAP_PASSWORD", IDC_LDAP_PASSWORD, "ldap_set_dlg.ui", "CMyEdit"},
    {"IDC_LDAP_DOMAIN", IDC_LDAP_DOMAIN, "ldap_set_dlg.ui", "CMyEdit"},
    {"IDC_LDAP_SSL_FRAME", IDC_LDAP_SSL_FRAME, "ldap_set_dlg.ui", "QGroupBox"},
    {"IDC_LDAP_SSL_ENABLE", IDC_LDAP_SSL_ENABLE, "ldap_set_dlg.ui", "QRadioButton"},
    {"IDC_LDAP_SSL_DISABLE", IDC_LDAP_SSL_DISABLE, "ldap_set_dlg.ui", "QRadioButton"},
    {"IDC_LDAP_AUTH_FRAME", IDC_LDAP_AUTH_FRAME, "ldap_set_dlg.ui", "QGroupBox"},
    {"IDC_LDAP_AUTH_ANONYMOUS", IDC_LDAP_AUTH_ANONYMOUS, "ldap_set_dlg.ui", "QRadioButton"},
    {"IDC_LDAP_AUTH_SIMPLE", IDC_LDAP_AUTH_SIMPLE, "ldap_set_dlg.ui", "QRadioButton"},
    {"IDC_LDAP_AUTH_DIGEST_MD5", IDC_LDAP_AUTH_DIGEST_MD5, "ldap_set_dlg.ui", "QRadioButton"},
    {"IDC_LDAP_AUTH_GSS_SPNEGO", IDC_LDAP_AUTH_GSS_SPNEGO, "ldap_set_dlg.ui", "QRadioButton"},
    // The IPsec dialogs.
    {"IDC_IPSEC_STATE", IDC_IPSEC_STATE, "ipsec_set_dlg.ui", "QLabel"},
    {"IDC_IPSEC_IKE_LIFETIME", IDC_IPSEC_IKE_LIFETIME, "ipsec_set_dlg.ui", "QLabel"},
    {"IDC_IPSEC_DH_GROUP", IDC_IPSEC_DH_GROUP, "ipsec_set_dlg.ui", "QLabel"},
    {"IDC_IPSEC_SA_LIFETIME", IDC_IPSEC_SA_LIFETIME, "ipsec_set_dlg.ui", "QLabel"},
    {"IDC_IPSEC_GENERAL_EDIT", IDC_IPSEC_GENERAL_EDIT, "ipsec_set_dlg.ui", "QPushButton"},
    {"IDC_IPSEC_IKE_LIST", IDC_IPSEC_IKE_LIST, "ipsec_set_dlg.ui", "QTreeWidget"},
    {"IDC_IPSEC_IKE_EDIT", IDC_IPSEC_IKE_EDIT, "ipsec_set_dlg.ui", "QPushButton"},
    {"IDC_IPSEC_IKE_DELETE", IDC_IPSEC_IKE_DELETE, "ipsec_set_dlg.ui", "QPushButton"},
    {"IDC_IPSEC_SA_LIST", IDC_IPSEC_SA_LIST, "ipsec_set_dlg.ui", "QTreeWidget"},
    {"IDC_IPSEC_SA_EDIT", IDC_IPSEC_SA_EDIT, "ipsec_set_dlg.ui", "QPushButton"},
    {"IDC_IPSEC_SA_DELETE", IDC_IPSEC_SA_DELETE, "ipsec_set_dlg.ui", "QPushButton"},
    {"IDC_IPSEC_PEER_LIST", IDC_IPSEC_PEER_LIST, "ipsec_set_dlg.ui", "QTreeWidget"},
    {"IDC_IPSEC_PEER_EDIT", IDC_IPSEC_PEER_EDIT, "ipsec_set_dlg.ui", "QPushButton"},
    {"IDC_IPSEC_PEER_DELETE", IDC_IPSEC_PEER_DELETE, "ipsec_set_dlg.ui", "QPushButton"},
    {"IDC_IPSEC_OK", IDC_IPSEC_OK, "ipsec_set_dlg.ui", "QPushButton"},
    {"IDC_IPSEC_CANCEL", IDC_IPSEC_CANCEL, "ipsec_set_dlg.ui", "QPushButton"},
    {"IDC_IS_GS_IPSEC", IDC_IS_GS_IPSEC, "ipsec_gen_set_dlg.ui", "CMyComboBox"},
    {"IDC_IS_GS_DH_GROUP", IDC_IS_GS_DH_GROUP, "ipsec_gen_set_dlg.ui", "CMyComboBox"},
    {"IDC_IS_GS_OK", IDC_IS_GS_OK, "ipsec_gen_set_dlg.ui", "QPushButton"},
    {"IDC_IS_GS_CLEAR", IDC_IS_GS_CLEAR, "ipsec_gen_set_dlg.ui", "QPushButton"},
    {"IDC_IS_GS_CANCEL", IDC_IS_GS_CANCEL, "ipsec_gen_set_dlg.ui", "QPushButton"},
    {"IDC_IS_IKE_NUMBER", IDC_IS_IKE_NUMBER, "ipsec_ike_set_dlg.ui", "QLabel"},
    {"IDC_IS_IKE_ENCRYPTION", IDC_IS_IKE_ENCRYPTION, "ipsec_ike_set_dlg.ui", "CMyComboBox"},
    {"IDC_IS_IKE_AUTHENTICATION", IDC_IS_IKE_AUTHENTICATION, "ipsec_ike_set_dlg.ui", "CMyComboBox"},
    {"IDC_IS_IKE_OK", IDC_IS_IKE_OK, "ipsec_ike_set_dlg.ui", "QPushButton"},
    {"IDC_IS_IKE_CLEAR", IDC_IS_IKE_CLEAR, "ipsec_ike_set_dlg.ui", "QPushButton"},
    {"IDC_IS_IKE_CANCEL", IDC_IS_IKE_CANCEL, "ipsec_ike_set_dlg.ui", "QPushButton"},
    {"IDC_IS_SA_NUMBER", IDC_IS_SA_NUMBER, "ipsec_sa_set_dlg.ui", "QLabel"},
    {"IDC_IS_SA_PROTOCOL", IDC_IS_SA_PROTOCOL, "ipsec_sa_set_dlg.ui", "CMyComboBox"},
    {"IDC_IS_SA_ESP_ENCRYPTION", IDC_IS_SA_ESP_ENCRYPTION, "ipsec_sa_set_dlg.ui", "CMyComboBox"},
    {"IDC_IS_SA_ESP_AUTHENTICATION", IDC_IS_SA_ESP_AUTHENTICATION, "ipsec_sa_set_dlg.ui", "CMyComboBox"},
    {"IDC_IS_SA_AH_AUTHENTICATION", IDC_IS_SA_AH_AUTHENTICATION, "ipsec_sa_set_dlg.ui", "CMyComboBox"},
    {"IDC_IS_SA_OK", IDC_IS_SA_OK, "ipsec_sa_set_dlg.ui", "QPushButton"},
    {"IDC_IS_SA_CLEAR", IDC_IS_SA_CLEAR, "ipsec_sa_set_dlg.ui", "QPushButton"},
    {"IDC_IS_SA_CANCEL", IDC_IS_SA_CANCEL, "ipsec_sa_set_dlg.ui", "QPushButton"},
    {"IDC_IS_PEER_NUMBER", IDC_IS_PEER_NUMBER, "ipsec_peer_set_dlg.ui", "QLabel"},
    {"IDC_IS_PEER_PFS", IDC_IS_PEER_PFS, "ipsec_peer_set_dlg.ui", "CMyComboBox"},
    {"IDC_IS_PEER_ENCAPSULATION", IDC_IS_PEER_ENCAPSULATION, "ipsec_peer_set_dlg.ui", "CMyComboBox"},
    {"IDC_IS_PEER_OK", IDC_IS_PEER_OK, "ipsec_peer_set_dlg.ui", "QPushButton"},
    {"IDC_IS_PEER_CLEAR", IDC_IS_PEER_CLEAR, "ipsec_peer_set_dlg.ui", "QPushButton"},
    {"IDC_IS_PEER_CANCEL", IDC_IS_PEER_CANCEL, "ipsec_peer_set_dlg.ui", "QPushButton"},
    {"IDC_IS_PEER_ADDRESS", qnk::ipsec::IDC_IS_PEER_ADDRESS, "ipsec_peer_set_dlg.ui", "CMyEdit"},
    {"IDC_IS_PEER_KEY", qnk::ipsec::IDC_IS_PEER_KEY, "ipsec_peer_set_dlg.ui", "CMyEdit"},
    {"IDC_IS_DEL_NUMBER_LABEL", IDC_IS_DEL_NUMBER_LABEL, "ipsec_del_set_dlg.ui", "QLabel"},
    {"IDC_IS_DEL_NUMBER", IDC_IS_DEL_NUMBER, "ipsec_del_set_dlg.ui", "QLabel"},
    {"IDC_IS_DEL_LABEL_1", IDC_IS_DEL_LABEL_1, "ipsec_del_set_dlg.ui", "QLabel"},
    {"IDC_IS_DEL_VALUE_1", IDC_IS_DEL_VALUE_1, "ipsec_del_set_dlg.ui", "QLabel"},
    {"IDC_IS_DEL_LABEL_2", IDC_IS_DEL_LABEL_2, "ipsec_del_set_dlg.ui", "QLabel"},
    {"IDC_IS_DEL_VALUE_2", IDC_IS_DEL_VALUE_2, "ipsec_del_set_dlg.ui", "QLabel"},
    {"IDC_IS_DEL_LABEL_3", IDC_IS_DEL_LABEL_3, "ipsec_del_set_dlg.ui", "QLabel"},
    {"IDC_IS_DEL_VALUE_3", IDC_IS_DEL_VALUE_3, "ipsec_del_set_dlg.ui", "QLabel"},
    {"IDC_IS_DEL_LABEL_4", IDC_IS_DEL_LABEL_4, "ipsec_del_set_dlg.ui", "QLabel"},
    {"IDC_IS_DEL_VALUE_4", IDC_IS_DEL_VALUE_4, "ipsec_del_set_dlg.ui", "QLabel"},
    {"IDC_IS_DEL_OK", IDC_IS_DEL_OK, "ipsec_del_set_dlg.ui", "QPushButton"},
    {"IDC_IS_DEL_CANCEL", IDC_IS_DEL_CANCEL, "ipsec_del_set_dlg.ui", "QPushButton"},
};

// Folders whose headers define control ids.
const char* const kProgramFolders[] = {"platform", "core", "model", "device", "app", "mainwnd", "dial", "pages"};

// Parses every template under resources/ui and tests with no list of expected files, so a new
// template is checked for readable XML and unique ids as soon as it is added.
TEST(TemplateAudit, EveryTemplateReadsAndHasUniqueControlIds)
{
    const QStringList files = AllTemplates();
    // Guards against a wrong source root: had the search found nothing, the loop below would pass
    // without checking anything.
    EXPECT_GE(files.size(), 5);
    for (const QString& file : files) {
        // file is relative, so it is joined back onto the source root before reading.
        const TemplateIds ids = ReadTemplate(SourceDir().filePath(file));
        // EXPECT rather than ASSERT, so one broken template does not hide failures in the rest; an
        // unreadable file also has empty duplicates, so only this check fires for it.
        EXPECT_TRUE(ids.readable) << qPrintable(file) << ": " << qPrintable(ids.error);
        // One failure per repeat, so an id used by three controls is reported twice.
        for (int id : ids.duplicates)
            ADD_FAILURE() << qPrintable(file) << ": more than one control has ctrlId " << id;
    }
}

// Walks the table row by row, finding each id in its template and checking the control's class.
// Templates are parsed on first use and kept in a map keyed by file name, so a dialog with many
// rows is read once.
TEST(TemplateAudit, EveryIdTheCodeNamesIsAControlOfItsClass)
{
    std::map<QString, TemplateIds> templates;
    for (const NamedControl& named : kNamedControls) {
        // Looks in the cache first; the key is the bare file name from the row.
        auto it = templates.find(QString::fromLatin1(named.templateFile));
        if (it == templates.end())
            it = templates.emplace(QString::fromLatin1(named.templateFile), ProgramTemplate(named.templateFile)).first;
        // ASSERT ends the whole test at the first unreadable template, since every later row
        // naming it would fail the same way; the template-wide test reports the parse error
        // itself.
        ASSERT_TRUE(it->second.readable) << named.templateFile;
        // Looks up by id alone, the same key the program uses to find the control, so the check
        // sees the control the program would get.
        const auto control = it->second.controls.find(named.id);
        // A missing id is reported with the constant's name and value, and the class check is
        // skipped for that row.
        if (control == it->second.controls.end()) {
            ADD_FAILURE() << named.constant << " (" << named.id << ") is no control of " << named.templateFile;
            continue;
        }
        // The row's class as a QString, for comparison with both the written class and the
        // promoted base.
        const QString expected = QString::fromLatin1(named.className);
        // Accepts the written class or its base: with the sample's promotion, a CMyEdit control
        // passes a row expecting CMyEdit or QLineEdit, while a QLabel fails a row expecting
        // QLineEdit.
        EXPECT_TRUE(control->second.className == expected || control->second.baseClass == expected)
            << named.constant << " in " << named.templateFile << " is " << qPrintable(control->second.name) << ", a "
            << qPrintable(control->second.className) << ", not a " << named.className;
    }
}

// Scans the headers of the program folders for control id constants and requires each to have a
// row in kNamedControls with the same value, so a constant added in a header is audited against
// its template as well.
TEST(TemplateAudit, EveryControlIdConstantOfTheProgramIsAudited)
{
    // Matches only the one-line form 'constexpr int NAME = literal;', where NAME begins with IDC_
    // or starts with k and ends in Id; a constant built from an expression, an enum entry or a
    // #define is not seen. The value group allows a leading minus sign. Static, so the pattern is
    // compiled once.
    static const QRegularExpression constant(
        QStringLiteral(R"(constexpr\s+int\s+(IDC_\w+|k\w+Id)\s*=\s*(-?\d+)\s*;)"));
    // Counts every match across all headers, for the final check against the table size.
    int found = 0;
    for (const char* folder : kProgramFolders) {
        QDirIterator it(SourceDir().filePath(QString::fromLatin1(folder)), {QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            // An unreadable header ends the test, since its constants could not be checked.
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(path);
            // Reads the whole header as UTF-8 and iterates over every match in it, so several
            // constants in one file are all checked.
            auto matches = constant.globalMatch(QString::fromUtf8(f.readAll()));
            while (matches.hasNext()) {
                const QRegularExpressionMatch m = matches.next();
                ++found;
                // Group 1 is the constant's name; Latin-1 bytes let it be compared with the
                // table's const char* strings.
                const QByteArray name = m.captured(1).toLatin1();
                const NamedControl* row = nullptr;
                // A linear search of the whole table for each constant; if two rows carry the same
                // name, the last one is kept.
                for (const NamedControl& named : kNamedControls) {
                    if (name == named.constant)
                        row = &named;
                }
                // A constant with no row is reported with its header's path relative to the source
                // root, and its value is not compared.
                if (!row) {
                    ADD_FAILURE() << name.constData() << " (" << qPrintable(SourceDir().relativeFilePath(path))
                                  << ") has no row in the template audit";
                    continue;
                }
                // Group 2 is the literal as written; it must equal the value the row compiled in,
                // e.g. a header line 'constexpr int IDC_X = 12;' needs a row whose id is 12.
                EXPECT_EQ(row->id, m.captured(2).toInt()) << name.constData();
            }
        }
    }
    // Each found constant needs a row, so a count below the table size means some rows name
    // constants the scan did not find in any header.
    EXPECT_GE(found, static_cast<int>(std::size(kNamedControls)));
}

// The main window's tables name controls by id as well: the layout, the button images.
TEST(TemplateAudit, EveryControlTheWindowTablesNameIsInTheMainTemplate)
{
    // The layout and button-image tables name controls by id too, so those ids must exist in the
    // main window's template.
    const TemplateIds main = ProgramTemplate("main_dlg.ui");
    ASSERT_TRUE(main.readable) << qPrintable(main.error);
    std::vector<int> ids;
    // Layout rows whose controlId is zero or less are skipped; only positive ids are checked
    // against the template.
    for (const DialRegLayoutItem& row : DialRegLayoutRows()) {
        if (row.controlId > 0)
            ids.push_back(row.controlId);
    }
    // Every row of both button tables is checked, with no filter on the id.
    for (const ButtonBitmapItem& row : ButtonBitmapRows())
        ids.push_back(row.controlId);
    for (const ButtonImageItem& row : ButtonImageListRows())
        ids.push_back(row.controlId);
    // Guards against empty tables, which would let the loop below pass with nothing to check.
    EXPECT_GE(ids.size(), 13u);
    // count gives 0 or 1 on a std::map; only the id's presence is checked here, not the control's
    // class.
    for (int id : ids)
        EXPECT_TRUE(main.controls.count(id)) << "a window table names control " << id << ", which main_dlg.ui lacks";
}

// The reader on a made-up template: a duplicate, a promoted control, a nested one.
TEST(TemplateAudit, ReaderFindsDuplicatesAndPromotedClasses)
{
    // A temporary folder keeps the sample out of the tests folder, so the template-wide test never
    // reads it; the folder is removed when dir goes out of scope.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("sample.ui"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The sample covers each path of the reader: a root QDialog with no ctrlId, a second use of id
    // 7, a promoted CMyEdit, a label nested in a group box, and a <customwidgets> section that
    // comes after the widgets it promotes.
    f.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <widget class="QDialog" name="Sample">
  <widget class="QPushButton" name="one"><property name="ctrlId" stdset="0"><number>7</number></property></widget>
  <widget class="CMyEdit" name="edit"><property name="ctrlId" stdset="0"><number>8</number></property></widget>
  <widget class="QGroupBox" name="box">
   <widget class="QLabel" name="inner"><property name="ctrlId" stdset="0"><number>9</number></property></widget>
  </widget>
  <widget class="QLabel" name="again"><property name="ctrlId" stdset="0"><number>7</number></property></widget>
 </widget>
 <customwidgets>
  <customwidget><class>CMyEdit</class><extends>QLineEdit</extends><header>app/my_edit.h</header></customwidget>
 </customwidgets>
</ui>
)");
    // Closing flushes the write before ReadTemplate opens the same path.
    f.close();
    const TemplateIds ids = ReadTemplate(path);
    ASSERT_TRUE(ids.readable) << qPrintable(ids.error);
    // Id 7 is used by 'one' and later by 'again', so it is listed exactly once as a duplicate.
    EXPECT_EQ(ids.duplicates, std::vector<int>{7});
    // Three ids, not four: the repeat of 7 is not stored again, and the root dialog has no ctrlId.
    ASSERT_EQ(ids.controls.size(), 3u);
    // For a repeated id, the control first in document order is the one kept.
    EXPECT_EQ(ids.controls.at(7).name, QStringLiteral("one"));
    EXPECT_EQ(ids.controls.at(8).className, QStringLiteral("CMyEdit"));
    // The base comes from an <extends> read after the widget itself, which only the join after the
    // parse can pick up.
    EXPECT_EQ(ids.controls.at(8).baseClass, QStringLiteral("QLineEdit"));
    // The nested label keeps its own class, showing its id went to the innermost widget and not to
    // the group box around it.
    EXPECT_EQ(ids.controls.at(9).className, QStringLiteral("QLabel"));
}

}  // namespace
