#pragma once
// What a screen reader hears of the keyboard focus: while one of these lives, Qt's accessibility
// is switched on for the test process (as the desktop's accessibility bridge switches it on when a
// screen reader runs) and every focus report the widgets send is recorded, with whether the widget
// it names was on screen when it was sent. One at a time.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <vector>

class QAccessibleEvent;

namespace qnk::test {

class AccessibleFocusReports {
public:
    struct Report {
        QString what;  // "<class> <objectName>", and the row's name for a row of a list
        bool shown = false;
    };

    AccessibleFocusReports();
    ~AccessibleFocusReports();
    AccessibleFocusReports(const AccessibleFocusReports&) = delete;
    AccessibleFocusReports& operator=(const AccessibleFocusReports&) = delete;

    const std::vector<Report>& Reports() const { return m_reports; }
    // The reports on a widget that was not on screen when they were sent.
    QStringList Hidden() const;
    void Clear() { m_reports.clear(); }

private:
    static void Record(QAccessibleEvent* event);

    std::vector<Report> m_reports;
};

}  // namespace qnk::test
