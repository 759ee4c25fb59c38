#pragma once
// The IPv4 address control: four fields of 0-255 that cannot be pasted into and have no context
// menu. A field may be blank; GetAddress counts the fields that are not (4: the address is
// complete) and reads a blank field as 0.
//
// Typing: digits only; a third digit or a "." (or space) in a filled field moves on to the next
// field; a value above 255 becomes 255; Backspace in an empty field and Left/Right at a field's
// edge move to the neighbouring field. The control is one tab stop: Tab and Shift+Tab leave it.
// Every key goes to the control itself first (so the dialog's PreTranslateKey sees it with the
// control as target), then to the field.
//
// Templates use it by promotion: <class>CMyIPAddressCtrl</class><extends>QWidget</extends>
// <header>app/ip_address_ctrl.h</header>. The focus widget while the user types is one of the
// fields, whose parent is the control (ControlOf finds the control).
#include <QWidget>
#include <array>
#include <cstdint>

class QLineEdit;

class CMyIPAddressCtrl : public QWidget {
    Q_OBJECT

public:
    static constexpr int kFields = 4;

    explicit CMyIPAddressCtrl(QWidget* parent = nullptr);

    // IPM_GETADDRESS: the fields (blank as 0) and the number of fields that are not blank.
    int GetAddress(std::uint8_t& f0, std::uint8_t& f1, std::uint8_t& f2, std::uint8_t& f3) const;
    int GetAddress(std::uint32_t& address) const;  // f0 in the top byte
    // IPM_SETADDRESS: every field filled.
    void SetAddress(std::uint8_t f0, std::uint8_t f1, std::uint8_t f2, std::uint8_t f3);
    void SetAddress(std::uint32_t address);
    // IPM_ISBLANK: every field blank. IPM_CLEARADDRESS: every field made blank.
    bool IsBlank() const;
    void ClearAddress();
    bool IsFieldBlank(int field) const;
    // IPM_SETFOCUS: the focus on field 0-3; a larger field: the first blank field, or field 0
    // when none is blank.
    void SetFieldFocus(int field);
    // The field widgets (for tests and focus checks).
    QLineEdit* Field(int field) const;
    // The address control that widget is, or is a field of; nullptr otherwise.
    static CMyIPAddressCtrl* ControlOf(QWidget* widget);

Q_SIGNALS:
    // EN_CHANGE: a field's text changed (typed or set by the program).
    void changed();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    int FieldIndex(const QObject* object) const;
    bool OnFieldKey(int field, QKeyEvent* key);
    void OnFieldEdited(int field);
    void FocusField(int field, bool selectAll);
    void LayoutFields();
    void LeaveControl(bool previous);

    std::array<QLineEdit*, kFields> m_fields{};
    std::array<QWidget*, kFields - 1> m_dots{};
    bool m_forwarding = false;
    bool m_reachedSelf = false;
};
