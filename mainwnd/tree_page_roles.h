#pragma once
// What only some tree pages do beyond the contract of CTreePage. The page host asks a page for a
// role with a cast (dynamic_cast from CTreePage*) and leaves a page without it alone.
class QWidget;

// A page that takes note once StoreAllPages has stored it (not after StorePage): the machine page
// remembers the energy-save time it stored.
class StoredByStoreAllListener {
public:
    virtual void OnStoredByStoreAll() = 0;

protected:
    ~StoredByStoreAllListener() = default;
};

// A page whose failing control may be an address control of several fields (the TCP/IP page):
// the field that failed, -1 none, and how that field takes the focus.
class AddressFieldFocus {
public:
    virtual int FailingField() const = 0;
    virtual void FocusAddressField(QWidget* addressControl, int field) = 0;

protected:
    ~AddressFieldFocus() = default;
};
