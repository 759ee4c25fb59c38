#pragma once
// The records a simulated device holds: record id -> raw record bytes, exactly as the device
// sends them inside a read reply. The sample image is written by hand, byte by byte, so that what
// the program decodes from it is checked against the device's layouts rather than against the
// program's own encoder.
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace qnk::usb {

using SimBytes = std::vector<std::uint8_t>;

class SimImage {
public:
    void Set(std::uint32_t id, SimBytes data) { m_records[id] = std::move(data); }
    void Erase(std::uint32_t id) { m_records.erase(id); }
    bool Has(std::uint32_t id) const { return m_records.count(id) != 0; }
    // nullptr when the device holds no record with this id.
    const SimBytes* Find(std::uint32_t id) const {
        auto it = m_records.find(id);
        return it == m_records.end() ? nullptr : &it->second;
    }
    std::size_t Size() const { return m_records.size(); }
    const std::map<std::uint32_t, SimBytes>& Records() const { return m_records; }

private:
    std::map<std::uint32_t, SimBytes> m_records;
};

// The sample device: a colour multifunction printer with tray 2 fitted, a few speed dials,
// groups, favourites and scan-to-server destinations, every device setting, the machine
// information and the counters. Every call builds a fresh copy.
SimImage SampleDeviceImage();

// A device with nothing registered: every dial record is present but empty; settings, blocks,
// machine information and counters as in the sample.
SimImage EmptyDialsDeviceImage();

// Record ids of the sample image's registered dial entries, for tests that look for them.
namespace sample {
inline constexpr int kSpeedDialNumbers[] = {1, 2, 3, 5, 6, 7, 12, 220};
inline constexpr int kGroupNumbers[] = {1, 2};
inline constexpr int kFavoriteSlots[] = {1, 2, 3, 4, 5};
inline constexpr int kServerDestNumbers[] = {221, 222};
}  // namespace sample

}  // namespace qnk::usb
