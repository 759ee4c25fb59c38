#pragma once
// The IPsec registrations of the network pages: IKE proposals, security associations and peers,
// as plain entries. They sit below both the link, which keeps them for the window's lifetime, and
// the network pages, which edit them; neither the transport nor the pages own their shape.
#include <vector>

struct IpsecIkeEntry {
    int number = 0;          // 1-4
    int encryption = 0;      // 0 DES-CBC, 1 3DES-CBC
    int authentication = 0;  // 0 MD5, 1 SHA-1
};

struct IpsecSaEntry {
    int number = 0;             // 1-8
    int protocol = 0;           // 0 AH, 1 ESP, 2 ESP and AH
    int espEncryption = 0;      // 0 none, 1 DES-CBC, 2 3DES-CBC, 3 AES-CBC, 4 AES-CTR
    int espAuthentication = 0;  // 0 none, 1 MD5, 2 SHA-1
    int ahAuthentication = 0;   // 0 MD5, 1 SHA-1
};

struct IpsecPeerEntry {
    int number = 0;         // 1-10
    int pfs = 0;            // 0 not used, 1 used
    int encapsulation = 0;  // 0 none, 1 tunnel, 2 transport
    char address[40] = {};       // ANSI code page, NUL-ended, at most 39 characters
    char preSharedKey[65] = {};  // ANSI code page, NUL-ended, at most 64 characters
};

struct IpsecLists {
    std::vector<IpsecIkeEntry> m_vecIpsecIke;
    std::vector<IpsecSaEntry> m_vecIpsecSa;
    std::vector<IpsecPeerEntry> m_vecIpsecPeer;
};
