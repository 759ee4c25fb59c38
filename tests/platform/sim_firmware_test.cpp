// The simulated device's protocol: framing over any chunking, the session ops, read requests
// answered from the image, writes, and every scripted fault.
#include <gtest/gtest.h>

#include "platform/usb/sim_firmware.h"
#include "support/sim_device_fixture.h"

namespace qnk::test {
namespace {

using usb::SimFault;
using usb::SimFirmware;
using usb::SimReplyKind;
using usb::UsbStatus;

// The status reply of a ready device, byte by byte.
const SimBytes kReadyStatusReply = {0x02, 0x03, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

// Writes `bytes` in pieces of the given sizes (the last size repeats until the bytes run out).
void SendInPieces(SimFirmware& fw, const SimBytes& bytes, const std::vector<std::size_t>& sizes) {
    // `at` is the next unsent offset and `i` the piece index, clamped to the last size. On a
    // 328-byte message, sizes {3, 5, 100000} give pieces of 3, 5 and 320, and {7, 13, 5} give 7,
    // 13, then 5 until the bytes run out.
    std::size_t at = 0;
    std::size_t i = 0;
    while (at < bytes.size()) {
        const std::size_t n = std::min(sizes[std::min(i, sizes.size() - 1)], bytes.size() - at);
        std::size_t written = 0;
        // An ASSERT_* inside a void helper returns from the helper only. After a failed write the
        // caller carries on, but the test is still marked failed.
        ASSERT_EQ(fw.Write(bytes.data() + at, n, &written), UsbStatus::Ok);
        ASSERT_EQ(written, n);
        at += n;
        ++i;
    }
}

// Keeps ids in stream order, so one vector comparison checks both order and duplicates.
std::vector<std::uint32_t> Ids(const std::vector<SimRecord>& records) {
    std::vector<std::uint32_t> ids;
    for (const SimRecord& r : records) ids.push_back(r.id);
    return ids;
}

// ---- framing --------------------------------------------------------------------------------

struct Chunking {
    // Used as the test-name suffix by the instantiation below, so each value needs a distinct
    // identifier-safe name.
    const char* name;
    std::vector<std::size_t> sizes;
};

class FramingTest : public ::testing::TestWithParam<Chunking> {};

// The ready reply must come out identical however the query was cut. The message counter must stay
// at one, which shows the pieces were joined rather than each taken as a message.
TEST_P(FramingTest, StatusQueryIsAnsweredWhateverTheChunking) {
    SimFirmware fw;
    SendInPieces(fw, SessionMessage(1), GetParam().sizes);
    EXPECT_EQ(DrainReplyBytes(fw), kReadyStatusReply);
    EXPECT_EQ(fw.Counters().messages, 1u);
    EXPECT_EQ(fw.Counters().statusQueries, 1u);
}

TEST_P(FramingTest, ReadRequestIsAnsweredWhateverTheChunking) {
    SimFirmware fw;
    std::vector<std::uint32_t> ids;
    // 40 ids at eight request bytes each make 320 payload bytes after the 8-byte header. With the
    // {8, 64} chunking that is one 8-byte write followed by five 64-byte writes.
    for (std::uint32_t id = 0x12050; id < 0x12050 + 40; ++id) ids.push_back(id);  // 328-byte message
    SendInPieces(fw, ReadRequestMessage(ids), GetParam().sizes);
    SimReply reply;
    ASSERT_TRUE(ReadReply(fw, &reply));
    std::vector<SimRecord> records;
    ASSERT_TRUE(SplitRecordStream(reply.body, &records));
    EXPECT_EQ(Ids(records), ids);
    // Each request's id list is recorded once, whatever the chunking.
    EXPECT_EQ(fw.ReadRequests(), std::vector<std::vector<std::uint32_t>>{ids});
}

// "Whole" sends everything in one write and "OneByte" one byte per write. The others cut inside or
// right after the 8-byte header.
INSTANTIATE_TEST_SUITE_P(Chunkings, FramingTest,
                         ::testing::Values(Chunking{"Whole", {100000}}, Chunking{"OneByte", {1}},
                                           Chunking{"HeaderSplit", {3, 5, 100000}},
                                           Chunking{"HeaderThenPackets", {8, 64}}, Chunking{"Odd", {7, 13, 5}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Three messages share one write. The session start queues nothing, so exactly two ready replies
// are pending.
TEST(SimFirmwareFraming, SeveralMessagesInOneWriteAreEachHandled) {
    SimFirmware fw;
    SimBytes bytes = SessionMessage(2);
    const SimBytes status = SessionMessage(1);
    bytes.insert(bytes.end(), status.begin(), status.end());
    bytes.insert(bytes.end(), status.begin(), status.end());
    HostSend(fw, bytes);
    EXPECT_EQ(fw.SessionOps(), (std::vector<std::uint32_t>{2, 1, 1}));
    EXPECT_EQ(fw.PendingReplyBytes(), 2 * kReadyStatusReply.size());
}

// After an unrecognised command the firmware must still skip its payload, so the status query that
// follows is framed and answered normally.
TEST(SimFirmwareFraming, AnUnknownCommandIsCountedAndTheNextMessageStillFramed) {
    SimFirmware fw;
    HostSend(fw, LinkMessage(0x402, {1, 2, 3}));
    HostSend(fw, SessionMessage(1));
    EXPECT_EQ(fw.Counters().unknownCommands, 1u);
    EXPECT_EQ(DrainReplyBytes(fw), kReadyStatusReply);
}

// The protocol error discards the rest of that write, including the two trailing bytes. The next
// write's first bytes are therefore read as a fresh header.
TEST(SimFirmwareFraming, AnOversizedMessageIsRefusedAndTheNextWriteStartsAfresh) {
    SimFirmware fw;
    HostSend(fw, {0x02, 0x01, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x7F, 0xAA, 0xBB});
    EXPECT_EQ(fw.Counters().protocolErrors, 1u);
    HostSend(fw, SessionMessage(1));
    EXPECT_EQ(DrainReplyBytes(fw), kReadyStatusReply);
}

// Only 8 of the 12-byte ready reply are read, leaving 4. Those 4 must come out before the second
// reply, so the drain returns 4 + 12 = 16 bytes, with the new reply starting at offset 4.
TEST(SimFirmwareFraming, AReplyNotReadInFullStaysAheadOfTheNextOne) {
    SimFirmware fw;
    HostSend(fw, SessionMessage(1));
    std::uint8_t buffer[8];
    std::size_t got = 0;
    ASSERT_EQ(fw.Read(buffer, 8, &got), UsbStatus::Ok);
    ASSERT_EQ(got, 8u);
    HostSend(fw, SessionMessage(1));
    const SimBytes rest = DrainReplyBytes(fw);
    ASSERT_EQ(rest.size(), 4u + kReadyStatusReply.size());
    EXPECT_EQ(SimBytes(rest.begin() + 4, rest.end()), kReadyStatusReply);
}

// `got` starts at 99 to show it is reset to 0. An empty queue answers Timeout at once and counts
// one empty read.
TEST(SimFirmwareFraming, AReadWithNothingQueuedTimesOutAtOnce) {
    SimFirmware fw;
    std::uint8_t buffer[8];
    std::size_t got = 99;
    EXPECT_EQ(fw.Read(buffer, sizeof buffer, &got), UsbStatus::Timeout);
    EXPECT_EQ(got, 0u);
    EXPECT_EQ(fw.Counters().emptyReads, 1u);
}

// A null data pointer or a null count pointer is rejected before anything is transferred.
TEST(SimFirmwareFraming, NullBuffersAreRefused) {
    SimFirmware fw;
    std::size_t n = 0;
    EXPECT_EQ(fw.Write(nullptr, 8, &n), UsbStatus::InvalidArgument);
    EXPECT_EQ(fw.Read(nullptr, 8, &n), UsbStatus::InvalidArgument);
    std::uint8_t b[1];
    EXPECT_EQ(fw.Read(b, 1, nullptr), UsbStatus::InvalidArgument);
}

// ---- session ops ----------------------------------------------------------------------------

TEST(SimFirmwareSession, StartAndEndAreRecordedAndNotAnswered) {
    // Ops 2 and 3 switch SessionActive and are counted and recorded, but queue no reply bytes.
    SimFirmware fw;
    HostSend(fw, SessionMessage(2));
    EXPECT_TRUE(fw.SessionActive());
    EXPECT_EQ(fw.PendingReplyBytes(), 0u);
    HostSend(fw, SessionMessage(3));
    EXPECT_FALSE(fw.SessionActive());
    EXPECT_EQ(fw.PendingReplyBytes(), 0u);
    EXPECT_EQ(fw.SessionOps(), (std::vector<std::uint32_t>{2, 3}));
    EXPECT_EQ(fw.Counters().sessionStarts, 1u);
    EXPECT_EQ(fw.Counters().sessionEnds, 1u);
}

// Op 7 only bumps the unknown-op counter. Op 1 with a four-byte payload is a length error, counted
// as a protocol error rather than as an unknown op. Neither gets a reply.
TEST(SimFirmwareSession, UnknownOpAndWrongPayloadLengthGetNoReply) {
    SimFirmware fw;
    HostSend(fw, SessionMessage(7));
    HostSend(fw, LinkMessage(0x302, {1, 0, 0, 0}));  // op 1 without its second word
    EXPECT_EQ(fw.PendingReplyBytes(), 0u);
    EXPECT_EQ(fw.Counters().unknownSessionOps, 1u);
    EXPECT_EQ(fw.Counters().protocolErrors, 1u);
}

// The codes include one outside 0 to 4, to show the code is copied into the reply as given.
class StatusCodeTest : public ::testing::TestWithParam<std::uint8_t> {};

TEST_P(StatusCodeTest, TheStatusIsTheLastByteOfTheBody) {
    SimFirmware fw;
    fw.SetStatus(GetParam());
    HostSend(fw, SessionMessage(1));
    SimReply reply;
    ASSERT_TRUE(ReadReply(fw, &reply));
    EXPECT_EQ(reply.word0, 0x302u);
    ASSERT_EQ(reply.length, 4u);
    EXPECT_EQ(reply.body.back(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Codes, StatusCodeTest, ::testing::Values(0, 1, 2, 3, 4, 0x17));

// With body length 0 the reply is only the 8-byte header, so no byte is left to carry the status.
TEST(SimFirmwareSession, StatusBodyLengthIsSettable) {
    SimFirmware fw;
    fw.SetStatus(1);
    fw.SetStatusBodyLength(0);
    HostSend(fw, SessionMessage(1));
    EXPECT_EQ(DrainReplyBytes(fw), (SimBytes{0x02, 0x03, 0, 0, 0, 0, 0, 0}));

    fw.SetStatusBodyLength(100);  // longer than one 64-byte packet: byte 63 is 0, byte 99 the status
    HostSend(fw, SessionMessage(1));
    SimReply reply;
    ASSERT_TRUE(ReadReply(fw, &reply));
    ASSERT_EQ(reply.body.size(), 100u);
    // Body bytes before the last stay zero, including across the 64-byte packet boundary.
    EXPECT_EQ(reply.body[63], 0);
    EXPECT_EQ(reply.body[99], 1);
}

// ---- read requests --------------------------------------------------------------------------

TEST(SimFirmwareRead, RecordsComeInTheOrderAskedAndUnknownIdsAreLeftOut) {
    // Ids 0x99999 and 0 are not in the image and produce nothing. The repeated 0x10600 is served
    // twice, so four records are counted.
    SimFirmware fw;
    HostSend(fw, ReadRequestMessage({0x21000, 0x10600, 0x99999, 0, 0x13000, 0x10600}));
    SimReply reply;
    ASSERT_TRUE(ReadReply(fw, &reply));
    EXPECT_EQ(reply.word0, 0x202u);
    // 0x21000: 8 + 64, 0x10600: 8 + 1, 0x13000: 8 + 2, 0x10600 again: 8 + 1.
    EXPECT_EQ(reply.length, 72u + 9u + 10u + 9u);
    std::vector<SimRecord> records;
    ASSERT_TRUE(SplitRecordStream(reply.body, &records));
    EXPECT_EQ(Ids(records), (std::vector<std::uint32_t>{0x21000, 0x10600, 0x13000, 0x10600}));
    EXPECT_EQ(records[1].data, SimBytes{39});
    EXPECT_EQ(records[2].data, (SimBytes{1, 1}));
    EXPECT_EQ(fw.Counters().recordsServed, 4u);
    EXPECT_EQ(fw.PendingReplyBytes(), 0u);
}

TEST(SimFirmwareRead, AnEmptyRecordIsSentWithLengthZero) {
    SimFirmware fw;
    HostSend(fw, ReadRequestMessage({0x12050 + 3}));  // speed dial 4 is not registered
    // The header announces 8 bytes: a single record header with a zero data length and no data
    // after it.
    EXPECT_EQ(DrainReplyBytes(fw), (SimBytes{0x02, 0x02, 0, 0, 8, 0, 0, 0, 0x53, 0x20, 0x01, 0x00, 0, 0, 0, 0}));
}

TEST(SimFirmwareRead, OnlyUnknownIdsGiveAnEmptyStream) {
    SimFirmware fw;
    HostSend(fw, ReadRequestMessage({0x55555, 0}));
    // With no known id the reply is a bare header announcing an empty body, not silence.
    EXPECT_EQ(DrainReplyBytes(fw), (SimBytes{0x02, 0x02, 0, 0, 0, 0, 0, 0}));
}

// The ten payload bytes hold one whole 8-byte entry plus two leftover bytes. The whole entry is
// answered with an 8 + 1 = 9-byte record, and the leftover counts as one protocol error.
TEST(SimFirmwareRead, APartialEntryIsAProtocolErrorButTheWholeEntriesAreAnswered) {
    SimFirmware fw;
    HostSend(fw, LinkMessage(0x202, {0x00, 0x06, 0x01, 0x00, 0, 0, 0, 0, 0x01, 0x02}));
    SimReply reply;
    ASSERT_TRUE(ReadReply(fw, &reply));
    EXPECT_EQ(reply.length, 9u);
    EXPECT_EQ(fw.Counters().protocolErrors, 1u);
}

TEST(SimFirmwareRead, TheFaxCountryRequestGetsBothRecords) {
    SimFirmware fw;
    HostSend(fw, ReadRequestMessage({0x10600, 0x21002}));
    SimReply reply;
    ASSERT_TRUE(ReadReply(fw, &reply));
    std::vector<SimRecord> records;
    ASSERT_TRUE(SplitRecordStream(reply.body, &records));
    ASSERT_EQ(records.size(), 2u);
    // The second record is the 65-byte one, returned in the asked order after the 1-byte record.
    EXPECT_EQ(records[1].data.size(), 65u);
    EXPECT_EQ(records[1].data[1], 2);  // tray 2 fitted
}

// The two download requests as the program sends them, built here from the tables' order.
std::vector<std::uint32_t> DownloadRequest2() {
    // The 30 consecutive ids 0x1212C to 0x12149 come first, then the two tables, then two single
    // ids: 164 ids in all.
    std::vector<std::uint32_t> ids;
    for (std::uint32_t id = 0x1212C; id <= 0x12149; ++id) ids.push_back(id);
    // Zeros are heading rows. They are sent as asked but expect no record; this table has 10 of
    // them, leaving 75 ids.
    const std::uint32_t counters[85] = {
        0, 0, 0x20500, 0x20501, 0x20502, 0x20503, 0x20504, 0x20505, 0x20506, 0x20507, 0x20508, 0x20509, 0x2050A,
        0x20543, 0x2052F, 0x20530, 0x20531, 0x20532, 0x20533, 0x20534, 0, 0x2052B, 0x2052C, 0x2052A, 0, 0x2050B,
        0x2050C, 0, 0x2050D, 0x2050E, 0x2050E, 0x2050F, 0, 0x20510, 0x20511, 0x20512, 0, 0x20513, 0x20514,
        0x20515, 0x20516, 0x20517, 0x20518, 0, 0x20519, 0x20523, 0x2051A, 0x2051B, 0x2051C, 0x2051D, 0x2051E,
        0x20520, 0x20522, 0x2052D, 0x2052E, 0x2051F, 0x20521, 0, 0x20600, 0x20601, 0x20602, 0x20603, 0x20605,
        0x20606, 0x20604, 0x20607, 0x2060A, 0x20608, 0x20609, 0x2060B, 0, 0x20535, 0x20536, 0x20537, 0x20538,
        0x20539, 0x2053A, 0x2053B, 0x2053C, 0x2053D, 0x2053E, 0x2053F, 0x20540, 0x20541, 0x20542};
    ids.insert(ids.end(), std::begin(counters), std::end(counters));
    // The declared size of 47 sets how many ids are appended, and elements without an initializer
    // are zero. With the zeros given, this leaves 28 ids that expect a record.
    const std::uint32_t info[47] = {0, 0, 0, 0x20908, 0x20907, 0x20909, 0, 0, 0x20905, 0x20906, 0x2090B, 0x20915,
                                    0x2090C, 0x2091C, 0, 0, 0, 0, 0x1024E, 0, 0, 0, 0, 0, 0, 0, 0, 0x20916,
                                    0x20917, 0x20918, 0x20919, 0x2091A, 0x2091B, 0, 0x20700, 0x20701, 0x20702,
                                    0x20703, 0x20704, 0x20705, 0x20706, 0x20707, 0x20709, 0x2070B, 0x2070A, 0x20710};
    ids.insert(ids.end(), std::begin(info), std::end(info));
    ids.push_back(0x20014);
    ids.push_back(0x21002);
    return ids;
}

TEST(SimFirmwareRead, TheSecondDownloadRequestIsAnsweredRowForRow) {
    SimFirmware fw;
    const std::vector<std::uint32_t> asked = DownloadRequest2();
    ASSERT_EQ(asked.size(), 164u);
    const SimBytes message = ReadRequestMessage(asked);
    // 164 ids at 8 bytes each make the 1312-byte payload. It is sent as the header, then 64-byte
    // pieces.
    ASSERT_EQ(message.size(), 8u + 1312u);
    SendInPieces(fw, message, {8, 64});
    SimReply reply;
    ASSERT_TRUE(ReadReply(fw, &reply));
    std::vector<SimRecord> records;
    ASSERT_TRUE(SplitRecordStream(reply.body, &records));
    std::vector<std::uint32_t> expected;
    // The expected list is the asked list minus zeros, so duplicates stay and the order must match
    // exactly.
    for (std::uint32_t id : asked)
        if (id != 0) expected.push_back(id);
    EXPECT_EQ(Ids(records), expected);  // every row's record, 0x2050E twice, headings left out
    // The 164 asked ids less 29 zeros leave 135 records.
    EXPECT_EQ(records.size(), 30u + 75u + 28u + 2u);
}

// ---- writes ---------------------------------------------------------------------------------

TEST(SimFirmwareWrite, AWriteIsRecordedStoredAndNotAnswered) {
    // A 0x102 write carries a record stream and queues no reply. The firmware keeps the raw
    // payload and the parsed records, applies the records to its image, and counts one write of
    // three records.
    SimFirmware fw;
    const SimBytes stream = RecordStream({{0x10600, {5}}, {0x13001, {}}, {0x21001, {1, 0}}});
    HostSend(fw, LinkMessage(0x102, stream));
    EXPECT_EQ(fw.PendingReplyBytes(), 0u);
    EXPECT_EQ(fw.WritePayloads(), std::vector<SimBytes>{stream});
    EXPECT_EQ(fw.WrittenRecords(),
              (std::vector<SimRecord>{{0x10600, {5}}, {0x13001, {}}, {0x21001, {1, 0}}}));
    const usb::SimImage image = fw.ImageCopy();
    EXPECT_EQ(*image.Find(0x10600), SimBytes{5});
    EXPECT_TRUE(image.Find(0x13001)->empty());  // slot 2 cleared
    EXPECT_FALSE(image.Has(0x21001));           // the end mark is not a record the device keeps
    EXPECT_EQ(fw.Counters().writes, 1u);
    EXPECT_EQ(fw.Counters().recordsWritten, 3u);

    // Reading the record back returns the stored value 5, so later reads are served from the
    // updated image.
    HostSend(fw, ReadRequestMessage({0x10600}));
    EXPECT_EQ(DrainReplyBytes(fw), (SimBytes{0x02, 0x02, 0, 0, 9, 0, 0, 0, 0x00, 0x06, 0x01, 0x00, 1, 0, 0, 0, 5}));
}

TEST(SimFirmwareWrite, WithStoringOffTheImageStaysAsItWas) {
    SimFirmware fw;
    // With storing off the image keeps its original value 39, while the write is still recorded.
    fw.SetStoreWrites(false);
    HostSend(fw, LinkMessage(0x102, RecordStream({{0x10600, {5}}})));
    EXPECT_EQ(*fw.ImageCopy().Find(0x10600), SimBytes{39});
    EXPECT_EQ(fw.WrittenRecords().size(), 1u);
}

// The appended header announces 16 data bytes, but only 2 follow. Parsing stops there: the earlier
// record is recorded and stored, the bad one is neither, and one protocol error is counted.
TEST(SimFirmwareWrite, ARecordRunningPastTheEndIsAProtocolErrorAndTheRecordsBeforeItAreKept) {
    SimFirmware fw;
    SimBytes stream = RecordStream({{0x10600, {7}}});
    const SimBytes bad = {0x05, 0x00, 0x01, 0x00, 0x10, 0x00, 0x00, 0x00, 1, 2};  // 0x10005, 16 bytes announced
    stream.insert(stream.end(), bad.begin(), bad.end());
    HostSend(fw, LinkMessage(0x102, stream));
    EXPECT_EQ(fw.Counters().protocolErrors, 1u);
    EXPECT_EQ(fw.WrittenRecords(), (std::vector<SimRecord>{{0x10600, {7}}}));
    EXPECT_EQ(*fw.ImageCopy().Find(0x10005), SimBytes{1});  // untouched
}

// 220 empty 8-byte records plus one 10-byte record make a 1770-byte stream. The header goes out as
// its own 8-byte write and the stream in 64-byte pieces, yet the firmware frames it all as one
// message and keeps every record in order.
TEST(SimFirmwareWrite, AnUploadInPacketSizedChunksIsOneMessage) {
    SimFirmware fw;
    std::vector<SimRecord> records;
    for (std::uint32_t n = 0; n < 220; ++n) records.push_back({0x12050 + n, {}});
    records.push_back({0x21001, {1, 0}});
    const SimBytes stream = RecordStream(records);
    const SimBytes message = LinkMessage(0x102, stream);
    SendInPieces(fw, SimBytes(message.begin(), message.begin() + 8), {8});
    SendInPieces(fw, SimBytes(message.begin() + 8, message.end()), {64});
    EXPECT_EQ(fw.Counters().messages, 1u);
    EXPECT_EQ(fw.WrittenRecords(), records);
    // Adding 63 before dividing rounds up, so a final partial piece counts: 1770 bytes give 28
    // pieces, plus the header write, 29 transfers.
    EXPECT_EQ(fw.Counters().writeTransfers, 1u + (stream.size() + 63) / 64);
}

// The program's simulated device reads none of the recordings: without them a hundred
// download-upload cycles keep nothing that grows, and the device still answers and stores.
TEST(SimFirmwareWrite, WithoutRecordingsCyclesKeepNothingAndTheDeviceStillWorks) {
    // With recording off, the recordings stay empty while the counters and the image still change,
    // reaching 100 writes, 200 records and the stored value 5.
    SimFirmware fw;
    // The global default is checked to be on in test programs before this firmware turns recording
    // off.
    EXPECT_TRUE(usb::g_simKeepsRecordings) << "a test program keeps them";
    fw.SetKeepRecordings(false);
    const SimBytes upload = RecordStream({{0x10600, {5}}, {0x21001, {1, 0}}});
    for (int cycle = 0; cycle < 100; ++cycle) {
        HostSend(fw, SessionMessage(2));
        HostSend(fw, ReadRequestMessage({0x10600}));
        // Draining each reply keeps the reply queue from growing across the cycles.
        DrainReplyBytes(fw);
        HostSend(fw, LinkMessage(0x102, upload));
        HostSend(fw, SessionMessage(3));
    }
    EXPECT_TRUE(fw.SessionOps().empty());
    EXPECT_TRUE(fw.ReadRequests().empty());
    EXPECT_TRUE(fw.WritePayloads().empty());
    EXPECT_TRUE(fw.WrittenRecords().empty());
    EXPECT_EQ(fw.Counters().writes, 100u);
    EXPECT_EQ(fw.Counters().recordsWritten, 200u);
    EXPECT_EQ(*fw.ImageCopy().Find(0x10600), SimBytes{5});
}

// ---- vendor request -------------------------------------------------------------------------

TEST(SimFirmwareVendor, TheAnswerIs1024BytesAndSaysWhetherTheDeviceIsBusy) {
    SimFirmware fw;
    // Filling with 0xEE first means an all-zero answer proves all 1024 bytes were written.
    // Busy-at-open sets byte 0 to 1, and SetVendorAnswer sets bytes 0 and 1 directly.
    std::vector<std::uint8_t> answer(1024, 0xEE);
    EXPECT_EQ(fw.VendorRequest(0xC1, 0x0C, 0, 0, answer.data(), answer.size()), 1024);
    EXPECT_EQ(std::count(answer.begin(), answer.end(), 0), 1024);

    fw.SetBusyAtOpen(true);
    EXPECT_EQ(fw.VendorRequest(0xC1, 0x0C, 0, 0, answer.data(), answer.size()), 1024);
    EXPECT_EQ(answer[0], 1);
    EXPECT_EQ(answer[1], 0);

    fw.SetVendorAnswer(0, 1);
    fw.VendorRequest(0xC1, 0x0C, 0, 0, answer.data(), answer.size());
    EXPECT_EQ(answer[0], 0);
    EXPECT_EQ(answer[1], 1);
    // All three requests are counted, including the one whose return value is not checked.
    EXPECT_EQ(fw.Counters().vendorRequests, 3u);
}

TEST(SimFirmwareVendor, NoDataStallAndWrongRequest) {
    // Request type 0x41 or request 0x0D is refused with -1. NoData mode answers 0 bytes, and Fail
    // mode answers -1.
    SimFirmware fw;
    std::uint8_t answer[1024];
    EXPECT_EQ(fw.VendorRequest(0x41, 0x0C, 0, 0, answer, sizeof answer), -1);
    EXPECT_EQ(fw.VendorRequest(0xC1, 0x0D, 0, 0, answer, sizeof answer), -1);
    fw.SetVendorMode(usb::SimVendorMode::NoData);
    EXPECT_EQ(fw.VendorRequest(0xC1, 0x0C, 0, 0, answer, sizeof answer), 0);
    fw.SetVendorMode(usb::SimVendorMode::Fail);
    EXPECT_EQ(fw.VendorRequest(0xC1, 0x0C, 0, 0, answer, sizeof answer), -1);
}

// ---- scripted faults ------------------------------------------------------------------------

TEST(SimFirmwareFaults, RepliesAreHandedOutInPiecesOfTheSetSize) {
    // With piece size 5, the 12-byte ready reply comes out as 5, 5 and 2 even though the buffer
    // holds 64. The loop ends at the Timeout after the last piece.
    SimFirmware fw;
    fw.SetReadPieceSize(5);
    HostSend(fw, SessionMessage(1));
    std::uint8_t buffer[64];
    std::vector<std::size_t> pieces;
    std::size_t got = 0;
    while (fw.Read(buffer, sizeof buffer, &got) == UsbStatus::Ok) pieces.push_back(got);
    EXPECT_EQ(pieces, (std::vector<std::size_t>{5, 5, 2}));
}

TEST(SimFirmwareFaults, ATruncatedReplyEndsEarlyAndTheNextReadTimesOut) {
    // The read reply of 8 + 72 bytes is cut to 12, so ReadReply fails. The rest never arrives, so
    // the next read times out.
    SimFirmware fw;
    fw.QueueFault(SimReplyKind::Read, {SimFault::Truncate, 12, {}});
    HostSend(fw, ReadRequestMessage({0x21000}));
    SimReply reply;
    EXPECT_FALSE(ReadReply(fw, &reply));
    EXPECT_EQ(reply.length, 72u);  // the header still announces the whole body
    std::uint8_t b[4];
    std::size_t got = 0;
    EXPECT_EQ(fw.Read(b, sizeof b, &got), UsbStatus::Timeout);
}

TEST(SimFirmwareFaults, AnOversizedLengthIsAnnouncedOverTheNormalBody) {
    SimFirmware fw;
    // Only the header's length is replaced. The 9-byte record body follows unchanged, so a reader
    // trusting the length would wait for bytes that never come.
    fw.QueueFault(SimReplyKind::Read, {SimFault::AnnounceLength, 0xFFFFFFF0u, {}});
    HostSend(fw, ReadRequestMessage({0x10600}));
    EXPECT_EQ(DrainReplyBytes(fw), (SimBytes{0x02, 0x02, 0, 0, 0xF0, 0xFF, 0xFF, 0xFF, 0x00, 0x06, 0x01, 0x00, 1, 0, 0, 0, 39}));
}

TEST(SimFirmwareFaults, SilenceDropsOneReply) {
    // A Silence fault takes exactly one status reply. The next query finds the fault queue empty
    // and is answered normally.
    SimFirmware fw;
    fw.QueueFault(SimReplyKind::Status, {SimFault::Silence, 0, {}});
    HostSend(fw, SessionMessage(1));
    std::uint8_t b[8];
    std::size_t got = 0;
    EXPECT_EQ(fw.Read(b, sizeof b, &got), UsbStatus::Timeout);
    HostSend(fw, SessionMessage(1));
    EXPECT_EQ(DrainReplyBytes(fw), kReadyStatusReply);
}

TEST(SimFirmwareFaults, ASilentDeviceAnswersNothingUntilItSpeaksAgain) {
    // While silent, messages are still processed and counted but no reply is queued. Withheld
    // replies are not sent later.
    SimFirmware fw;
    fw.SetSilent(true);
    HostSend(fw, SessionMessage(1));
    HostSend(fw, ReadRequestMessage({0x10600}));
    EXPECT_EQ(fw.PendingReplyBytes(), 0u);
    EXPECT_EQ(fw.Counters().statusQueries, 1u);
    fw.SetSilent(false);
    HostSend(fw, SessionMessage(1));
    EXPECT_EQ(DrainReplyBytes(fw), kReadyStatusReply);
}

TEST(SimFirmwareFaults, ZeroLengthReadsCompleteWithNothingInsteadOfTimingOut) {
    // The status reply is cut to 10 of its 12 bytes. With zero-length reads on, the now-empty
    // queue gives Ok with 0 bytes instead of Timeout, and ClearFaults switches that mode off.
    SimFirmware fw;
    fw.SetZeroLengthReads(true);
    fw.QueueFault(SimReplyKind::Status, {SimFault::Truncate, 10, {}});
    HostSend(fw, SessionMessage(1));
    std::uint8_t b[12];
    std::size_t got = 0;
    ASSERT_EQ(fw.Read(b, sizeof b, &got), UsbStatus::Ok);
    EXPECT_EQ(got, 10u);
    EXPECT_EQ(fw.Read(b, 2, &got), UsbStatus::Ok);
    EXPECT_EQ(got, 0u);
    fw.ClearFaults();
    EXPECT_EQ(fw.Read(b, 2, &got), UsbStatus::Timeout);
}

TEST(SimFirmwareFaults, GarbageAndReplacedReplies) {
    // Faults of one kind are used in queue order, one per reply. The first status reply becomes 20
    // bytes unlike the ready reply, and the second is replaced by the given 8 bytes.
    SimFirmware fw;
    fw.QueueFault(SimReplyKind::Status, {SimFault::Garbage, 20, {}});
    fw.QueueFault(SimReplyKind::Status, {SimFault::Replace, 0, {0x02, 0x03, 0, 0, 0x40, 0, 0, 0}});
    HostSend(fw, SessionMessage(1));
    const SimBytes garbage = DrainReplyBytes(fw);
    EXPECT_EQ(garbage.size(), 20u);
    EXPECT_NE(SimBytes(garbage.begin(), garbage.begin() + 12), kReadyStatusReply);
    HostSend(fw, SessionMessage(1));
    EXPECT_EQ(DrainReplyBytes(fw), (SimBytes{0x02, 0x03, 0, 0, 0x40, 0, 0, 0}));
}

TEST(SimFirmwareFaults, FaultsOfOneKindLeaveTheOtherKindAlone) {
    // Faults are queued per reply kind. The status reply is untouched; Pass takes the first read
    // reply without change (8 + 9 = 17 bytes); Silence takes the second; both read faults are then
    // used up.
    SimFirmware fw;
    fw.QueueFault(SimReplyKind::Read, {SimFault::Pass, 0, {}});
    fw.QueueFault(SimReplyKind::Read, {SimFault::Silence, 0, {}});
    HostSend(fw, SessionMessage(1));  // status replies take no read fault
    EXPECT_EQ(DrainReplyBytes(fw), kReadyStatusReply);
    HostSend(fw, ReadRequestMessage({0x10600}));  // first read reply passes
    EXPECT_EQ(DrainReplyBytes(fw).size(), 17u);
    HostSend(fw, ReadRequestMessage({0x10600}));  // second one is silenced
    EXPECT_EQ(fw.PendingReplyBytes(), 0u);
    EXPECT_EQ(fw.QueuedFaults(SimReplyKind::Read), 0u);
}

// Runs each test with each status the dropped connection reports.
class DropTest : public ::testing::TestWithParam<UsbStatus> {};

TEST_P(DropTest, AfterTheDropEveryTransferFailsUntilReconnect) {
    // DropConnectionAfter(2) lets the status write and the 8-byte read through. After that every
    // read and write reports the chosen status with zero bytes, and the vendor request returns -1.
    SimFirmware fw;
    fw.DropConnectionAfter(2, GetParam());
    HostSend(fw, SessionMessage(1));  // transfer 1
    std::uint8_t b[16];
    std::size_t got = 0;
    EXPECT_EQ(fw.Read(b, 8, &got), UsbStatus::Ok);  // transfer 2
    EXPECT_EQ(fw.Read(b, 4, &got), GetParam());
    EXPECT_EQ(got, 0u);
    const SimBytes status = SessionMessage(1);
    std::size_t written = 99;
    EXPECT_EQ(fw.Write(status.data(), status.size(), &written), GetParam());
    EXPECT_EQ(written, 0u);
    EXPECT_EQ(fw.VendorRequest(0xC1, 0x0C, 0, 0, b, sizeof b), -1);
    EXPECT_FALSE(fw.Connected());
    EXPECT_EQ(fw.Counters().failedTransfers, 2u);

    // Reconnect also empties the reply queue, dropping the 4 unread bytes of the first reply.
    fw.Reconnect();
    EXPECT_TRUE(fw.Connected());
    EXPECT_EQ(fw.PendingReplyBytes(), 0u);  // what was in flight is gone with the connection
    HostSend(fw, status);
    EXPECT_EQ(DrainReplyBytes(fw), kReadyStatusReply);
}

INSTANTIATE_TEST_SUITE_P(Failures, DropTest, ::testing::Values(UsbStatus::NoDevice, UsbStatus::IoError));

TEST(SimFirmwareFaults, DropAtOnceFailsTheVeryNextTransfer) {
    // A count of 0 fails the very first transfer, and with no status given it reports NoDevice.
    // The message never reaches the firmware, so no status query is counted.
    SimFirmware fw;
    fw.DropConnectionAfter(0);
    const SimBytes status = SessionMessage(1);
    std::size_t written = 0;
    EXPECT_EQ(fw.Write(status.data(), status.size(), &written), UsbStatus::NoDevice);
    EXPECT_EQ(fw.Counters().statusQueries, 0u);
}

TEST(SimFirmwareFaults, ClearFaultsGivesAWellBehavedDeviceAndKeepsTheImage) {
    // After ClearFaults the device answers a status query with the ready reply and reports not
    // busy. The record set with SetRecord survives.
    SimFirmware fw;
    fw.SetRecord(0x10600, {12});
    fw.SetStatus(3);
    fw.SetSilent(true);
    fw.SetReadPieceSize(1);
    fw.SetBusyAtOpen(true);
    fw.QueueFault(SimReplyKind::Status, {SimFault::Garbage, 3, {}});
    fw.DropConnectionAfter(5);
    fw.ClearFaults();
    HostSend(fw, SessionMessage(1));
    EXPECT_EQ(DrainReplyBytes(fw), kReadyStatusReply);
    std::uint8_t answer[4];
    // The vendor answer is cut to the 4-byte buffer size.
    EXPECT_EQ(fw.VendorRequest(0xC1, 0x0C, 0, 0, answer, sizeof answer), 4);
    EXPECT_EQ(answer[0], 0);
    EXPECT_EQ(*fw.ImageCopy().Find(0x10600), SimBytes{12});
}

TEST(SimFirmwareCounters, ClearRecordingsResetsCountersAndRecordings) {
    // Three messages go out as three write transfers. Only the read request is answered, so one
    // reply of 8 + 9 = 17 bytes is read. ClearRecordings also zeroes the counters.
    SimFirmware fw;
    HostSend(fw, SessionMessage(2));
    HostSend(fw, ReadRequestMessage({0x10600}));
    HostSend(fw, LinkMessage(0x102, RecordStream({{0x10600, {39}}})));
    DrainReplyBytes(fw);
    const usb::SimCounters c = fw.Counters();
    EXPECT_EQ(c.messages, 3u);
    EXPECT_EQ(c.writeTransfers, 3u);
    EXPECT_EQ(c.bytesRead, 17u);
    EXPECT_EQ(c.replies, 1u);
    fw.ClearRecordings();
    EXPECT_EQ(fw.Counters().messages, 0u);
    EXPECT_TRUE(fw.SessionOps().empty());
    EXPECT_TRUE(fw.ReadRequests().empty());
    EXPECT_TRUE(fw.WritePayloads().empty());
    EXPECT_TRUE(fw.WrittenRecords().empty());
}

}  // namespace
}  // namespace qnk::test
