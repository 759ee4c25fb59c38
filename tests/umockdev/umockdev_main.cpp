// The libusb tests need umockdev's preload to redirect /sys and /dev to the mock bed; without it
// they would talk to the real bus, so they are skipped (exit code 77).
#include <gtest/gtest.h>

#include <cstdio>

#include "support/umockdev/mock_usb_bed.h"

int main(int argc, char** argv)
{
    if (!qnk::test::MockUsbBed::InMockEnvironment()) {
        std::fprintf(stderr, "not under the umockdev preload; run through umockdev-wrapper\n");
        return 77;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
