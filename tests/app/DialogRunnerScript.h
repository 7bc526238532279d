#pragma once

#include "app/DialogRunner.h"

#include <functional>
#include <utility>

// Runs every dialog shown modally during the test with a script instead of exec: the script
// gets the shown dialog, acts on its widgets and leaves it accepted or rejected.
class TDialogScript {
public:
    explicit TDialogScript(std::function<void(QDialog &)> script)
    {
        m_previous = InstallDialogRunner([script = std::move(script)](QDialog &dialog) {
            dialog.show();
            script(dialog);
            const int result = dialog.result();
            dialog.hide();
            return result;
        });
    }
    ~TDialogScript() { InstallDialogRunner(std::move(m_previous)); }
    TDialogScript(const TDialogScript &) = delete;
    TDialogScript &operator=(const TDialogScript &) = delete;

private:
    TDialogRunner m_previous;
};
