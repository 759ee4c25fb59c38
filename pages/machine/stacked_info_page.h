#pragma once
// The base of the two read-only information pages (configuration and counters): label-value
// lines in sections, read from an information table. Set-up gives the labels their texts, scales
// the page, reads the controls into layout rows (pages/machine/info_page_layout.h) and lays them
// out; every relayout shows the groups that apply, stacks them without gaps for the hidden ones,
// puts the values into the value controls and sets the scroll range to the new height.
//
// The page has no tab stops of its own: Tab from the main window gives the focus to the page
// itself (so that Ctrl+keys and the wheel scroll it), and Tab on the page goes back to the main
// window's order. A click on the page takes the focus too.
#include <QLatin1String>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "mainwnd/tree_page.h"
#include "pages/machine/info_page_layout.h"

class QMouseEvent;
class QPaintEvent;

class CStackedInfoPage : public CTreePage {
    Q_OBJECT

public:
    explicit CStackedInfoPage(QWidget* parent = nullptr);
    ~CStackedInfoPage() override;

    // Shows the groups that apply now, stacks them, fills the values, new scroll range.
    void Relayout() override;
    bool PreTranslatePageKey(QObject* target, QKeyEvent* key) override;

    // The layout rows in template order (after set-up).
    const std::vector<qnk::info::LayoutRow>& LayoutRows() const { return m_rows; }
    // The label's group is shown after the last relayout.
    bool IsLineShown(int labelId) const;
    // The content extent of the last relayout.
    QSize ContentExtent() const { return m_content; }

protected:
    using InfoLabel = qnk::info::InfoLabel;
    // The page's labels, from its information table.
    virtual std::vector<InfoLabel> Labels() const = 0;
    // Visibility that depends on the device (tray 3) or on other rows (section headings); runs
    // first in every relayout.
    virtual void ApplyRowVisibility(std::vector<qnk::info::LayoutRow>& rows) = 0;
    // The most value controls a label has (id + 1, id + 2, ...).
    virtual int MaxValueControls() const { return 1; }
    // The texts of a shown label's value controls.
    virtual QStringList ValueTexts(int labelId, int valueCount) const = 0;

    // The layout rows, for the pages' own visibility steps.
    std::vector<qnk::info::LayoutRow>& Rows() { return m_rows; }

    bool OnInitDialog() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void ApplyLabelTexts();
    void ReadLayout();

    std::vector<qnk::info::LayoutRow> m_rows;
    std::vector<QWidget*> m_rowControls;  // parallel to m_rows
    std::vector<InfoLabel> m_labels;
    QSize m_content;
    int m_contentWidth = 0;
};
