#pragma once
// For change handlers that set their control's text back: the edit's change notification fires
// again while the handler runs, so the handler returns early while its guard is active.
//
//   void CFooDlg::OnChangeName() {
//       if (m_nameGuard.Active()) return;
//       qnk::ReentryGuard::Scope scope(m_nameGuard);
//       SetDlgItemText(IDC_NAME, cleaned);   // fires OnChangeName again, which returns at once
//   }

namespace qnk {

class ReentryGuard {
public:
    bool Active() const { return m_depth > 0; }

    class Scope {
    public:
        explicit Scope(ReentryGuard& guard) : m_guard(guard) { ++m_guard.m_depth; }
        ~Scope() { --m_guard.m_depth; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ReentryGuard& m_guard;
    };

private:
    int m_depth = 0;
};

}  // namespace qnk
