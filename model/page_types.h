#pragma once
// Page types: the tree's node data and theApp.m_nCurPageType. The high byte names the group
// (dial registration, machine settings, machine information), the low 24 bits the page.
inline constexpr int PAGE_TYPE_NONE = 0;
inline constexpr int PAGE_TYPE_NO_PAGE = -1;  // a node without a page, and the page table's end row

inline constexpr int PAGE_GROUP_MASK = 0x7000000;
inline constexpr int PAGE_GROUP_DIAL = 0x1000000;
inline constexpr int PAGE_GROUP_SETTINGS = 0x2000000;
inline constexpr int PAGE_GROUP_INFO = 0x4000000;
inline constexpr int PAGE_BITS_MASK = 0xFFFFFF;  // the page's own bits below the group byte

// Dial registration: the dial panel shows these (the host has no page for them).
inline constexpr int PAGE_TYPE_ADDRESS_BOOK = 0x1000001;
inline constexpr int PAGE_TYPE_SPEED_DIAL = 0x1000002;
inline constexpr int PAGE_TYPE_FAX_EMAIL = 0x1000004;
inline constexpr int PAGE_TYPE_SCAN_TO_SERVER = 0x1000008;
inline constexpr int PAGE_TYPE_GROUP_DIAL = 0x1000010;

// Machine settings.
inline constexpr int PAGE_TYPE_ACCESSIBILITY = 0x2100000;
inline constexpr int PAGE_TYPE_SOUND = 0x2200000;
inline constexpr int PAGE_TYPE_LCD_CONTRAST = 0x2400000;
inline constexpr int PAGE_TYPE_KEY_SPEED = 0x2800000;
inline constexpr int PAGE_TYPE_MACHINE = 0x2000001;
inline constexpr int PAGE_TYPE_PAPER = 0x2000002;
inline constexpr int PAGE_TYPE_ADMIN_GROUP = 0x2000004;
inline constexpr int PAGE_TYPE_ADMIN_NUMBER = 0x2000008;
inline constexpr int PAGE_TYPE_REMOTE_MONITOR = 0x2000010;
inline constexpr int PAGE_TYPE_TCPIP = 0x2000020;
inline constexpr int PAGE_TYPE_EMAIL = 0x2000040;
inline constexpr int PAGE_TYPE_LDAP = 0x2000080;
inline constexpr int PAGE_TYPE_MEMORY_DIRECT = 0x2000100;
inline constexpr int PAGE_TYPE_CAMERA_DIRECT = 0x2000200;
inline constexpr int PAGE_TYPE_COMMUNICATION = 0x2000400;
inline constexpr int PAGE_TYPE_USER = 0x2000800;
inline constexpr int PAGE_TYPE_AUTO_REDIAL = 0x2001000;
inline constexpr int PAGE_TYPE_COPY = 0x2002000;
inline constexpr int PAGE_TYPE_FAX_TX = 0x2004000;
inline constexpr int PAGE_TYPE_FAX_RX = 0x2008000;
inline constexpr int PAGE_TYPE_REPORT = 0x2010000;
inline constexpr int PAGE_TYPE_SCAN = 0x2020000;
inline constexpr int PAGE_TYPE_CAMERA_DIRECT_PRINT = 0x2040000;
inline constexpr int PAGE_TYPE_USB = 0x2080000;

// Machine information.
inline constexpr int PAGE_TYPE_COUNTER = 0x4000001;
inline constexpr int PAGE_TYPE_MACHINE_CONFIG = 0x4000002;
