// The shipped English texts against every situation that shows their key: one key is shown by
// many checks and in more than one mode, so its text must be true in each of them. A row names
// a situation in which the program shows the key (the code that returns the key's result code
// for it), what the text must tell the user there, and the claims that would be false there.
// Each situation is read in the table of every variant it occurs in: those with service-man mode
// word some texts otherwise.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <vector>

#include "core/text_table.h"
#include "core/variant_wording.h"
#include "platform/widgets/message_box.h"
#include "support/gui_app.h"

namespace {

struct TextUse {
    const char* key;
    const char* situation;
    std::vector<const char*> tells;       // each must be in the text (letter case ignored)
    std::vector<const char*> falseHere;   // none may be in the text
    bool onlyDialRegistrationsSent = false;  // outside service-man mode: settings are not sent
    bool inServiceManMode = false;  // only a variant with service-man mode comes there
};

// The checks that refuse an entry name no cause of their own; the text lists every cause the
// key is shown for.
const char* const kNotCharacters = "holds characters";
const char* const kNotRange = "out of range";

const std::vector<TextUse>& Uses()
{
    static const std::vector<TextUse> uses = {
        // Refused entries of the dial editors and the print selection.
        {"STR_MSG_INVALID_RANGE_VALUE_THIS_LANG", "print selection: a number above the list's highest (1,3-5,300)", {"range"}, {kNotCharacters}},
        {"STR_MSG_INVALID_RANGE_VALUE_THIS_LANG", "print selection: not numbers and ranges (1-2-3)", {"form"}, {kNotCharacters}},
        {"STR_MSG_INVALID_RANGE_VALUE_THIS_LANG", "print selection: an empty list", {"filled in"}, {kNotCharacters, kNotRange}},
        {"STR_MSG_INVALID_RANGE_VALUE_THIS_LANG", "print selection: a letter pasted in (1,a)", {"characters"}, {}},
        {"STR_MSG_INVALID_RANGE_VALUE_THIS_LANG", "scan-to-server editor: a malformed FTP address (ftp..example)", {"form"}, {kNotCharacters}},
        {"STR_MSG_INVALID_RANGE_VALUE_THIS_LANG", "scan-to-server editor: port 0 or 65536", {"range"}, {kNotCharacters}},
        {"STR_MSG_INVALID_RANGE_VALUE_THIS_LANG", "scan-to-server editor: an empty SMB directory", {"filled in"}, {kNotCharacters, kNotRange}},
        {"STR_MSG_INVALID_RANGE_VALUE_THIS_LANG", "scan-to-server editor: an FTP directory of 128 characters", {"length"}, {kNotCharacters}},
        {"STR_MSG_INVALID_RANGE_VALUE_THIS_LANG", "scan-to-server editor: an SMB address beginning with *", {"form"}, {}},
        {"STR_MSG_INVALID_RANGE_VALUE_THIS_LANG", "scan-to-server editor: a notification address holding ;", {"characters"}, {}},
        {"STR_MSG_INVALID_RANGE_VALUE_THIS_LANG", "speed-dial and group editors: a name the machine has no characters for", {"characters"}, {}},
        // Refused entries and choices of the settings pages and their dialogs.
        {"STR_MSG_INVALID_RANGE_VALUE", "administrator number of five digits", {"length"}, {kNotCharacters}},
        {"STR_MSG_INVALID_RANGE_VALUE", "address filter: a field left blank", {"filled in"}, {kNotCharacters, kNotRange}},
        {"STR_MSG_INVALID_RANGE_VALUE", "SNMP: the port of another service", {"in use"}, {kNotCharacters, kNotRange}},
        {"STR_MSG_INVALID_RANGE_VALUE", "IPsec: an ESP choice the protocol does not allow (the choice is undone)", {"choice", "goes with"}, {kNotCharacters, kNotRange}},
        {"STR_MSG_INVALID_RANGE_VALUE", "IPsec: a lifetime outside 80-604800", {"range"}, {kNotCharacters}},
        {"STR_MSG_INVALID_RANGE_VALUE", "IPsec: a malformed peer address", {"form"}, {kNotCharacters}},
        {"STR_MSG_INVALID_RANGE_VALUE", "service-man password with a character outside its set", {"characters"}, {}},
        // What the data commands replace or send, by mode. Outside service-man mode an upload
        // sends the dial registrations alone; in it, the settings as well.
        {"STR_MSG_USE_PC_DATA", "upload outside service-man mode", {"dial registrations"}, {}, true},
        {"STR_MSG_USE_PC_DATA", "upload in service-man mode", {"dial registrations", "settings"}, {}, false, true},
        {"STR_MSG_TERMINATION_UPDATE", "quitting with data, connected, outside service-man mode", {"dial registrations"}, {}, true},
        {"STR_MSG_TERMINATION_UPDATE", "quitting with data, connected, in service-man mode", {"dial registrations", "settings"}, {}, false,
         true},
        {"STR_MSG_USE_MACHINE_DATA", "download over data, in either mode: lists and settings replaced", {"dial registrations", "settings"}, {}},
        {"STR_MSG_OPEN_USE_FILE_DATA", "opening a settings file over data: lists and settings replaced", {"dial registrations", "settings"}, {}},
        {"STR_MSG_TERMINATION_SAVE", "quitting with a settings file open: it holds lists and settings", {"dial registrations", "settings", "%s"}, {}},
        {"STR_MSG_USE_FILE_DATA", "dial import over data: only the lists are replaced", {"dial registrations"}, {"settings"}},
        {"STR_MSG_INVALID_PTT_UPLOAD_ERR", "service-man upload refused before anything is sent", {"nothing was sent"}, {"settings were not sent"}},
        // Keys one check shows for more than one kind of field.
        {"STR_MSG_SMB_USERNAME_INVALID_ERR", "named account of an FTP destination without a user name", {"user name"}, {"SMB", "FTP"}},
        {"STR_MSG_SMB_USERNAME_INVALID_ERR", "named account of an SMB destination without a user name", {"user name"}, {"SMB", "FTP"}},
        {"STR_MSG_MACHINE_E_MAIL_ADDRESS_ERR", "forwarding destination: an e-mail address without an inner @", {"e-mail address", "@"}, {"machine"}},
        {"STR_MSG_MACHINE_E_MAIL_ADDRESS_ERR", "e-mail settings page: the machine's address without an inner @", {"e-mail address", "@"}, {}},
        // Files and the link.
        {"STR_MSG_WRITE_FILE_ERROR", "dial export into a folder that is not there", {"could not be written", "left as it was"}, {}},
        {"STR_MSG_WRITE_FILE_ERROR", "settings file save that fails", {"could not be written", "left as it was"}, {}},
        {"STR_MSG_WRITE_FILE_ERROR", "new service-man password that cannot be stored", {"could not be written"}, {"dial", "settings file"}},
        {"STR_MSG_READ_FILE_ERROR", "dial import of a file whose keys are out of order", {"does not hold", "nothing was changed"}, {}},
        {"STR_MSG_READ_FILE_ERROR", "settings file with a read error", {"could not be read", "nothing was changed"}, {}},
        {"STR_MSG_CONNECT_USB", "connect: no machine on USB", {"cannot be reached", "connected by USB"}, {}},
        {"STR_MSG_CONNECT_USB", "connect: the machine is there but another program holds it", {"cannot be reached", "another program"}, {"is not connected"}},
        {"STR_MSG_CSV_ENTRY_NOT_KEPT_ERR", "dial export that wrote the file and names the entries it cannot hold", {"was written", "%s"}, {"no file"}},
        // The certificate wizard's progress page, on its way to either result.
        {"STR_DLG_CCP_TXT_CERTIF_WILL_BE_CREATED", "creating a self-signed certificate", {"certificate"}, {}},
        {"STR_DLG_CCP_TXT_CERTIF_WILL_BE_CREATED", "creating a certificate request", {"certificate request"}, {}},
    };
    return uses;
}

// The English table as a variant reads it, in a file of its own under folder.
QString VariantTable(const QTemporaryDir& folder, std::uint32_t variantMask)
{
    auto read = [](const char* name) {
        QFile f(QStringLiteral(QNK_SOURCE_DIR "/resources/text/") + QString::fromLatin1(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const VariantWordingResult worded = WordTableForVariant(read("RN-QT52QNRSTR.tbl"), read("service_man_wording.tbl"), variantMask);
    EXPECT_EQ(worded.status, VariantWordingStatus::Ok) << worded.reason.toStdString();
    const QString path = folder.filePath(QStringLiteral("table-%1.tbl").arg(variantMask, 0, 16));
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly) && out.write(worded.table) == worded.table.size());
    return path;
}

class MessageTextUses : public ::testing::Test {
protected:
    qnk::test::GuiApplicationFirst m_gui;
    qnk::MessageBoxScript m_boxes;  // a missing key would show its box here

    void TearDown() override { ClearStringTableForTest(); }
};

TEST_F(MessageTextUses, EachTextIsTrueWhereverItsKeyIsShown)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The shipped variant, without service-man mode, and one with it.
    for (const std::uint32_t variantMask : {0x800u, 0x400u}) {
        SCOPED_TRACE(testing::Message() << "variant 0x" << std::hex << variantMask);
        ClearStringTableForTest();
        ASSERT_EQ(LoadStringTableFromFileForTest(VariantTable(folder, variantMask)), 0);
        for (const TextUse& use : Uses()) {
            if (use.inServiceManMode && !VariantHasServiceManMode(variantMask))
                continue;
            SCOPED_TRACE(testing::Message() << use.key << " / " << use.situation);
            QString text;
            ASSERT_TRUE(GetStringByKey(QString::fromLatin1(use.key), text));
            for (const char* told : use.tells)
                EXPECT_TRUE(text.contains(QString::fromUtf8(told), Qt::CaseInsensitive)) << "does not tell: " << told
                                                                                          << "\n" << text.toStdString();
            for (const char* claim : use.falseHere)
                EXPECT_FALSE(text.contains(QString::fromUtf8(claim), Qt::CaseInsensitive)) << "claims: " << claim << "\n"
                                                                                            << text.toStdString();
            // Settings may be named only as what service-man mode adds.
            if (use.onlyDialRegistrationsSent && text.contains(QStringLiteral("settings"), Qt::CaseInsensitive)) {
                EXPECT_TRUE(text.contains(QStringLiteral("in service-man mode"), Qt::CaseInsensitive)) << text.toStdString();
            }
        }
    }
    EXPECT_TRUE(m_boxes.records().empty());
}

}  // namespace
