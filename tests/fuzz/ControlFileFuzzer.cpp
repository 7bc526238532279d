// The control file named on the command line: any file is read by the main window without
// fault.
#include "app/AutoForms.h"
#include "app/DialogRunner.h"
#include "app/Main.h"
#include "app/TextInput.h"
#include "document/Scale.h"
#include "fuzz/FuzzSupport.h"

#include <QDialog>

#include <memory>

namespace {

// The main window as the program makes it, every dialog it would run rejected. It ends before
// the application does.
struct TMainWindow {
    TMainWindow()
    {
        InstallDialogRunner([](QDialog &) { return int(QDialog::Rejected); });
        FormScale = scale.get();
        FormTextInput = textInput.get();
        form = std::make_unique<TFormMain>();
    }
    std::unique_ptr<TFormScale> scale = std::make_unique<TFormScale>();
    std::unique_ptr<TFormTextInput> textInput = std::make_unique<TFormTextInput>();
    std::unique_ptr<TFormMain> form;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static TMainWindow window;
    TFormMain &form = *window.form;
    form.ReadControlFile(FuzzSupport::InputFile(data, size, QStringLiteral("control.ini")));
    return 0;
}
