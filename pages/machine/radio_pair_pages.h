#pragma once
// The four pages that hold one setting as a label and a pair of radios: remote monitor, memory
// direct, camera direct and the USB setting. Each is its template and its tables; loading checks
// one radio of the pair from the item, storing writes the item back and never fails.
#include <QString>
#include <cstdint>
#include <memory>

#include "pages/binding/bound_page.h"

namespace Ui {
class RemoteMonitorDlg;
class MemoryDirectDlg;
class CameraDirectDlg;
class USBSetDlg;
}  // namespace Ui

// What tells one radio-pair page from another.
struct RadioPairPageTables {
    const qnk::BindingTable& (*bindings)();
    const DlgTextItem* texts;
    const char* scaleKey;
    std::uint32_t scaleVariants;  // the scale factor applies only in these variants
    bool noMaskColumn;            // the text table applies every row
};

class CRadioPairBoundPage : public CBoundPage {
    Q_OBJECT

public:
    const qnk::BindingTable& Bindings() const override { return m_tables.bindings(); }
    qnk::TextPolicy PageTextPolicy() const override { return {.noMaskColumn = m_tables.noMaskColumn}; }

protected:
    explicit CRadioPairBoundPage(const RadioPairPageTables& tables, QWidget* parent = nullptr);

    const DlgTextItem* TextItems() const override { return m_tables.texts; }
    QString ScaleFactorKey() const override;

private:
    const RadioPairPageTables& m_tables;
};

class CRemoteMonitorDlg : public CRadioPairBoundPage {
    Q_OBJECT

public:
    explicit CRemoteMonitorDlg(QWidget* parent = nullptr);
    ~CRemoteMonitorDlg() override;

private:
    std::unique_ptr<Ui::RemoteMonitorDlg> m_ui;
};

class CMemoryDirectDlg : public CRadioPairBoundPage {
    Q_OBJECT

public:
    explicit CMemoryDirectDlg(QWidget* parent = nullptr);
    ~CMemoryDirectDlg() override;

private:
    std::unique_ptr<Ui::MemoryDirectDlg> m_ui;
};

class CCameraDirectDlg : public CRadioPairBoundPage {
    Q_OBJECT

public:
    explicit CCameraDirectDlg(QWidget* parent = nullptr);
    ~CCameraDirectDlg() override;

private:
    std::unique_ptr<Ui::CameraDirectDlg> m_ui;
};

class CUSBSetDlg : public CRadioPairBoundPage {
    Q_OBJECT

public:
    explicit CUSBSetDlg(QWidget* parent = nullptr);
    ~CUSBSetDlg() override;

private:
    std::unique_ptr<Ui::USBSetDlg> m_ui;
};
