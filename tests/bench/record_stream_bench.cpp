// A full download parsed (both replies, every record, full dial lists), apart as the link's worker
// parses it and the user-interface thread commits it, and the upload and settings-file streams
// built from it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/app.h"
#include "device/device_item_table.h"
#include "device/dial_entries.h"
#include "device/record_stream.h"
#include "model/machine_info_tables.h"
#include "model/setting_store.h"
#include "platform/widgets/message_box.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends one record: the id as four bytes, low byte first, then the data length the same way,
// then the data. For example, id 0x13000 with data {1, 5} adds 00 30 01 00, 02 00 00 00, 01 05.
void Rec(Bytes& out, std::uint32_t id, const Bytes& data)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(id >> shift));
    const auto length = static_cast<std::uint32_t>(data.size());
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(length >> shift));
    out.insert(out.end(), data.begin(), data.end());
}

// Copies only the characters and no terminating zero, so the bytes after the text keep what the
// buffer held; every caller here passes a zero-filled buffer.
void Text(Bytes& data, std::size_t offset, const char* text) { std::memcpy(&data[offset], text, std::strlen(text)); }

// Reply 1: 20 slots, 220 speed dials, 20 groups of 50 members, the 117 rows.
Bytes FirstReply()
{
    Bytes out;
    // Twenty slot records with ids 0x13000 to 0x13013, each carrying {1, slot}.
    for (int slot = 1; slot <= 20; ++slot)
        Rec(out, 0x13000 + slot - 1, {1, static_cast<std::uint8_t>(slot)});
    // Speed dials 1 to 220 get ids 0x12050 to 0x1212B (0x12050 + 219). The destinations in
    // SecondReply continue at 0x1212C.
    for (int n = 1; n <= 220; ++n) {
        Bytes d(120, 0);
        d[0] = static_cast<std::uint8_t>(n);
        d[1] = 0x80;
        // Even numbers take the address layout, with a 40-byte length at 3 and the 40-character
        // address at 32. Odd numbers take the other layout, with ten 0x21 bytes from 31 and the
        // last two bytes set.
        const bool mail = n % 2 == 0;
        d[2] = mail ? 5 : 0x16;
        d[4] = 20;
        Text(d, 5, "Name of a speed dia");
        d[26] = 0x21;
        d[27] = 0x2C;
        if (mail) {
            d[3] = 40;
            Text(d, 32, "someone.with.a.long.name@example.invalid");
        } else {
            d[3] = 20;
            std::memset(&d[31], 0x21, 10);
            d[118] = 0xA0;
            d[119] = 0x6D;
        }
        Rec(out, 0x12050 + n - 1, d);
    }
    // Twenty groups with ids 0x12000 to 0x12013. Each holds 50 member pairs at 30..129 of the form
    // (4, 1 + 2k), that is the odd speed dials 1 to 99, which all use the non-address layout.
    for (int g = 1; g <= 20; ++g) {
        Bytes d(152, 0);
        d[0] = static_cast<std::uint8_t>(g);
        d[2] = 0x80;
        d[3] = 50;
        d[5] = 10;
        Text(d, 6, "Group name");
        for (int k = 0; k < 50; ++k) {
            d[30 + 2 * k] = 4;
            d[31 + 2 * k] = static_cast<std::uint8_t>(1 + 2 * k);
        }
        Rec(out, 0x12000 + g - 1, d);
    }
    // One record per row of the device item table. 0x21000 gets a 64-byte block, text rows get 'x'
    // bytes, struct rows get zeros and every other row gets bytes of 1, each sized by the row's
    // default width.
    for (const DeviceItem& row : g_DeviceItemTable) {
        if (row.id == 0x21000) {
            Bytes block(64, 0);
            block[10] = 0x20;
            Rec(out, row.id, block);
        } else if (row.type == DEVICE_ITEM_TEXT) {
            // A text row with width 0 still gets 12 bytes, all 'x'. A row with a width gets 40 in
            // its first byte.
            Bytes d(row.defaultWidth != 0 ? row.defaultWidth : 12, 'x');
            d[0] = static_cast<std::uint8_t>(row.defaultWidth != 0 ? 40 : 'x');
            Rec(out, row.id, d);
        } else if (row.type == DEVICE_ITEM_STRUCT) {
            Rec(out, row.id, Bytes(row.defaultWidth, 0));
        } else {
            Rec(out, row.id, Bytes(row.defaultWidth, 1));
        }
    }
    return out;
}

// Reply 2: 30 destinations, the counters, the machine information, 0x20014 and 0x21002.
Bytes SecondReply()
{
    Bytes out;
    // Destinations 221 to 250 get ids 0x1212C to 0x12149, each 946 bytes long. Each text is
    // preceded by a byte equal to its length: 6 for "Server", 20 for the host at 26, 30 for the
    // folder at 91.
    for (int n = 221; n <= 250; ++n) {
        Bytes d(946, 0);
        d[0] = static_cast<std::uint8_t>(n);
        d[2] = 1;
        d[3] = 1;
        d[4] = 6;
        Text(d, 5, "Server");
        d[25] = 20;
        Text(d, 26, "ftp.example.invalid.");
        d[90] = 30;
        Text(d, 91, "/incoming/scans/of/the/office/");
        // Ten notify addresses of 16 characters sit 64 bytes apart from 304. The last ends at 896,
        // inside the 946 bytes, and its length byte is at 303.
        for (int k = 0; k < 10; ++k) {
            d[294 + k] = 16;
            Text(d, 304 + 64 * k, "notify@example.x");
        }
        Rec(out, 0x1212C + n - 221, d);
    }
    // Counter rows whose record id is 0 get no record; every other row gets the same four bytes.
    for (const CounterItem& row : g_CounterTable)
        if (row.recordId != 0)
            Rec(out, row.recordId, {0x10, 0x27, 0, 0});
    // Codes of 0 are skipped. The ranges and codes tested below get their own short payloads, and
    // every other code gets the same six-character text.
    for (std::size_t i = 0; i < g_MachineInfoCount; ++i) {
        const std::uint32_t code = g_MachineInfoTable[i].infoCode;
        if (code == 0)
            continue;
        if (code >= 0x20700 && code <= 0x20710)
            Rec(out, code, {0x55});
        else if (code == 0x1024E)
            Rec(out, code, {0, 1, 2, 3, 4, 5});
        else if (code == 0x20907 || (code >= 0x20916 && code <= 0x2091B))
            Rec(out, code, {0, 2});
        else
            Rec(out, code, {'1', '.', '0', ' ', 'V', '2'});
    }
    // Two fixed records end the reply: 0x20014 with one zero byte, and 0x21002 with 65 bytes whose
    // byte 1 is 3.
    Rec(out, 0x20014, {0});
    Bytes info(65, 0);
    info[1] = 3;
    Rec(out, 0x21002, info);
    return out;
}

// Both replies of a full download, with the setting tables at their defaults and no UI text table:
// its look-ups are recorded, not shown.
struct FullDownload {
    // Members are initialized before this body runs, so the replies are already built when the
    // tables are reset, and the reset comes before any parse.
    FullDownload() { ResetSettingTablesToDefaults(); }
    // Both replies into one staged result, as the link's worker reads them.
    bool Stage(StagedRecords& staged) const
    {
        // Both replies go into the same staged result. Because && short-circuits, the second reply
        // is not parsed when the first fails.
        return ParseSettingRecords(first.data(), first.size(), staged) == QNK_OK
               && ParseSettingRecords(second.data(), second.size(), staged) == QNK_OK;
    }
    std::int64_t Size() const { return static_cast<std::int64_t>(first.size() + second.size()); }

    // Cleared on each iteration by ParseFullDownload and CommitDownload.
    qnk::MessageBoxScript boxes;
    const Bytes first = FirstReply();
    const Bytes second = SecondReply();
};

void ParseFullDownload(benchmark::State& state)
{
    FullDownload download;
    DialLists lists;
    DeviceReport report;
    // The first reply loads the favourite, speed-dial and group lists, and the second loads the
    // server destinations. The same lists and report serve every iteration, so the counters after
    // the loop show their state after the last one.
    for (auto _ : state) {
        if (LoadSettingRecords(download.first.data(), lists, download.first.size(),
                               DIAL_LIST_FAVORITE | DIAL_LIST_SPEED_DIAL | DIAL_LIST_GROUP, report) != QNK_OK
            || LoadSettingRecords(download.second.data(), lists, download.second.size(), DIAL_LIST_SERVER_DEST, report) != QNK_OK)
            state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(lists.m_vecSpeedDial.data());
        download.boxes.clear();
    }
    // Each iteration counts the bytes of both replies.
    state.SetBytesProcessed(state.iterations() * download.Size());
    state.counters["speed_dials"] = static_cast<double>(lists.m_vecSpeedDial.size());
    state.counters["groups"] = static_cast<double>(lists.m_vecGroupDial.size());
    state.counters["destinations"] = static_cast<double>(lists.m_vecServerDest.size());
    state.counters["favorites"] = static_cast<double>(lists.m_vecFavorite.size());
}
BENCHMARK(ParseFullDownload)->Unit(benchmark::kMicrosecond);

// The two halves of a download: what the link's worker does (both replies parsed into one staged
// result) and what the user-interface thread does once the worker is over (the commit).
void ParseDownloadReplies(benchmark::State& state)
{
    const FullDownload download;
    for (auto _ : state) {
        // A fresh staged result on each iteration, so every pass parses into an empty one.
        StagedRecords staged;
        if (!download.Stage(staged))
            state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(staged.entries.m_vecSpeedDial.data());
    }
    state.SetBytesProcessed(state.iterations() * download.Size());
}
BENCHMARK(ParseDownloadReplies)->Unit(benchmark::kMicrosecond);

void CommitDownload(benchmark::State& state)
{
    FullDownload download;
    DialLists lists;
    for (auto _ : state) {
        // Clearing the boxes and staging are left out of the timing, so only the commit and
        // ApplyDeviceReport are measured.
        state.PauseTiming();
        download.boxes.clear();
        StagedRecords staged;
        if (!download.Stage(staged))
            state.SkipWithError("parse failed");
        state.ResumeTiming();
        // All lists are committed into the same lists object on every iteration.
        DeviceReport report = CommitSettingRecords(staged, lists, DIAL_LIST_ALL);
        ApplyDeviceReport(report);
        benchmark::DoNotOptimize(lists.m_vecSpeedDial.data());
    }
    state.counters["speed_dials"] = static_cast<double>(lists.m_vecSpeedDial.size());
}
BENCHMARK(CommitDownload)->Unit(benchmark::kMicrosecond);

void TimeBuilds(benchmark::State& state, const DialLists& lists, int mode)
{
    // The stream vector is reused across builds, and stream_bytes reports the size left by the
    // last build.
    std::vector<std::uint8_t> stream;
    for (auto _ : state) {
        if (BuildSettingRecords(lists, {1, 1}, mode, stream) != QNK_OK)
            state.SkipWithError("build failed");
        benchmark::DoNotOptimize(stream.data());
    }
    state.counters["stream_bytes"] = static_cast<double>(stream.size());
}

void BuildStream(benchmark::State& state, int mode)
{
    qnk::MessageBoxScript boxes;
    ResetSettingTablesToDefaults();
    // The service-man bit is set while the lists are loaded and the streams built.
    theApp.m_dwState |= STATE_SERVICE_MAN;
    const Bytes first = FirstReply();
    const Bytes second = SecondReply();
    DialLists lists;
    DeviceReport report;
    // Both loads pass DIAL_LIST_NONE, and each report is applied only when its load returned
    // QNK_OK. The second load reuses the same report object.
    if (LoadSettingRecords(first.data(), lists, first.size(), DIAL_LIST_NONE, report) == QNK_OK)
        ApplyDeviceReport(report);
    if (LoadSettingRecords(second.data(), lists, second.size(), DIAL_LIST_NONE, report) == QNK_OK)
        ApplyDeviceReport(report);
    TimeBuilds(state, lists, mode);
    // Clears the bit afterwards, so later benchmarks in this process see it unset.
    theApp.m_dwState &= ~STATE_SERVICE_MAN;
}
void BuildUploadStream(benchmark::State& state) { BuildStream(state, RECORD_STREAM_UPLOAD); }
void BuildSaveStream(benchmark::State& state) { BuildStream(state, RECORD_STREAM_SAVE); }
BENCHMARK(BuildUploadStream)->Unit(benchmark::kMicrosecond);
BENCHMARK(BuildSaveStream)->Unit(benchmark::kMicrosecond);

// Dial lists filled to percent of each list's room, every text field in use with texts of the
// lengths and characters people type (accents included), so the figures show how the upload
// grows with the lists.
DialLists ListsFilledTo(int percent)
{
    // Integer division truncates: a room of 250 at 25 percent gives 62, not 62.5.
    const auto share = [percent](int room) { return room * percent / 100; };
    const QString surnames[] = {QStringLiteral("M\u00FCller"), QStringLiteral("Garc\u00EDa"), QStringLiteral("Novak"),
                                QStringLiteral("Lef\u00E8vre"), QStringLiteral("\u00C5berg")};
    DialLists lists;
    for (int n = 1; n <= share(kSpeedDialCount); ++n) {
        CSpeedDialEntry e;
        e.m_nNumber = n;
        // Every third entry is kind 1, with speed 0 and an address. The others get a number padded
        // to four digits, so n = 7 gives "00493012340007".
        e.m_nKind = n % 3 == 0 ? 1 : 0;
        e.m_nSpeed = e.m_nKind == 1 ? 0 : 3;
        // Month 1 + n % 12 stays within 1..12 and day 1 + n % 28 within 1..28, so every date
        // exists.
        e.m_wDate = PackDate(2026, 1 + n % 12, 1 + n % 28);
        SetDialFieldText(e.m_szName, kDialNameSize, QStringLiteral("%1 office %2").arg(surnames[n % 5]).arg(n));
        SetDialFieldText(e.m_szAddress, kDialAddressSize,
                         e.m_nKind == 1 ? QStringLiteral("first.last%1@branch-office.example.invalid").arg(n)
                                        : QStringLiteral("0049301234%1").arg(n, 4, 10, QLatin1Char('0')));
        lists.m_vecSpeedDial.push_back(e);
    }
    // Numbers start at kServerDestFirstNumber. The protocol alternates with the number's parity,
    // and the port follows it: 21 for 0, 445 for 1.
    for (int n = kServerDestFirstNumber; n < kServerDestFirstNumber + share(kServerDestCount); ++n) {
        CServerDestEntry d;
        d.m_nNumber = n;
        d.m_nProtocol = n % 2;
        d.m_nPort = d.m_nProtocol == 0 ? 21 : 445;
        d.m_nAccount = 1;
        d.m_bNotify = 1;
        d.m_nDate = PackDate(2026, 6, 15);
        SetDialFieldText(d.m_szName, kDialNameSize, QStringLiteral("Scans %1 %2").arg(surnames[n % 5]).arg(n));
        d.m_strAddress = QStringLiteral("fileserver-%1.branch-office.example.invalid").arg(n);
        d.m_strDirectory = QStringLiteral("/departments/accounting/scans/%1/incoming/ch\u00E8ques").arg(n);
        d.m_strUser = QStringLiteral("scanner.user%1").arg(n);
        d.m_strPassword = QStringLiteral("S\u00E9cret-%1-pass").arg(n);
        for (int k = 0; k < kServerDestNotifyCount; ++k)
            d.m_astrNotify[k] = QStringLiteral("colleague%1.dept%2@branch-office.example.invalid").arg(k).arg(n);
        lists.m_vecServerDest.push_back(d);
    }
    for (int g = 1; g <= share(kGroupDialCount); ++g) {
        CGroupDialEntry e;
        e.m_nNumber = g;
        e.m_wDate = PackDate(2026, 3, g);
        SetDialFieldText(e.m_szName, kDialNameSize, QStringLiteral("Team %1 \u00E9quipe").arg(g));
        // Members are capped by both the speed-dial share and kGroupMaxMembers. Members 1..members
        // therefore name speed dials that were created above.
        const int members = std::min(share(kSpeedDialCount), kGroupMaxMembers);
        for (int m = 0; m < members; ++m)
            e.m_anMembers[m] = 1 + m;
        lists.m_vecGroupDial.push_back(e);
    }
    for (int slot = 1; slot <= share(kFavoriteSlotCount); ++slot)
        lists.m_vecFavorite.push_back({slot, 1, slot});
    return lists;
}

// The upload of a user (not in service-man mode): the dial records and the end record.
void BuildUploadStreamFilled(benchmark::State& state)
{
    ResetSettingTablesToDefaults();
    // The fill percent comes from the benchmark argument, one of 25, 50, 75 or 100.
    const int percent = static_cast<int>(state.range(0));
    const DialLists lists = ListsFilledTo(percent);
    TimeBuilds(state, lists, RECORD_STREAM_UPLOAD);
    state.counters["speed_dials"] = static_cast<double>(lists.m_vecSpeedDial.size());
    state.counters["destinations"] = static_cast<double>(lists.m_vecServerDest.size());
}
// One run per fill level, so the stream size and time can be compared as the lists grow.
BENCHMARK(BuildUploadStreamFilled)->Arg(25)->Arg(50)->Arg(75)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
