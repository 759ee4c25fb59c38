#pragma once
// The handler tables of one dialog or page: what runs for a command (BN_CLICKED or a menu
// command), an edit change (EN_CHANGE), an edit losing the focus (EN_KILLFOCUS), a selection
// change (CBN_SELCHANGE), a slider move and a posted or sent user message. Each id or message has at most one handler; the first registration
// stands, as the first matching row of a message map does.
#include <QtGlobal>
#include <functional>
#include <map>

namespace qnk {

enum class Notification {
    Command,    // BN_CLICKED of a button (user click, or SendCommand), or a command without control
    Change,     // EN_CHANGE: every text change of an edit, and every SetDlgItemText, equal or not
    KillFocus,  // EN_KILLFOCUS: an edit lost the keyboard focus (see DialogCore::OnKillFocus)
    SelChange,  // CBN_SELCHANGE: the user chose an item (never a program-set selection)
    Scroll,     // a slider moved by the user (drag, keys, clicks on the groove)
};

class MessageMap {
public:
    using Handler = std::function<void()>;
    using ScrollHandler = std::function<void(int position)>;
    using MessageHandler = std::function<qintptr(quintptr wParam, qintptr lParam)>;

    // False when a handler for (kind, id) is already there (the new one is dropped).
    bool Add(Notification kind, int id, Handler handler);
    bool AddScroll(int id, ScrollHandler handler);
    bool AddMessage(int msg, MessageHandler handler);

    // True when a handler ran.
    bool Dispatch(Notification kind, int id) const;
    bool DispatchScroll(int id, int position) const;
    bool DispatchMessage(int msg, quintptr wParam, qintptr lParam, qintptr& result) const;

    bool Has(Notification kind, int id) const;

private:
    std::map<std::pair<Notification, int>, Handler> m_handlers;
    std::map<int, ScrollHandler> m_scrollHandlers;
    std::map<int, MessageHandler> m_messageHandlers;
};

}  // namespace qnk
