#pragma once
// A child page built from a template (a tree page in the page host, a wizard page): a plain
// QWidget, so that Enter and Esc never close anything. Its template's top-level class is QWidget.
//
//   class CSoundSet : public qnk::PageBase {
//   public:
//       CSoundSet() { SetupTemplate(m_ui); }
//   protected:
//       void DeclareHandlers() override { ... }
//       bool OnInitDialog() override { ... }
//   private:
//       Ui::SoundSet m_ui;
//   };
//   ... page.Create(frame);
#include <QWidget>

#include "platform/widgets/dialog_core.h"

namespace qnk {

class PageBase : public QWidget, public DialogCore {
    Q_OBJECT

public:
    explicit PageBase(QWidget* parent = nullptr);
    ~PageBase() override;

    // Makes the page a child of parent (hidden until the host shows it) and initialises it once
    // (message map, OnInitDialog); the result of OnInitDialog. A second call only re-parents.
    bool Create(QWidget* parent);

protected:
    template <class Ui>
    void SetupTemplate(Ui& ui)
    {
        ui.setupUi(this);
        AdoptTemplate();
    }

    bool event(QEvent* e) override;
    // Enter and Esc stop at the page: they never reach the window around it.
    void keyPressEvent(QKeyEvent* key) override;
};

}  // namespace qnk
