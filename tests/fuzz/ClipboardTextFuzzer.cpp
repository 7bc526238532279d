// Object texts on the clipboard: any text is pasted into a fresh document without fault.
#include "common/DrawingSurface.h"
#include "document/Scale.h"
#include "fuzz/FuzzSupport.h"

#include <QClipboard>
#include <QGuiApplication>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static TFormScale form;
    FormScale = &form;
    DrawingSurface surface;
    QGuiApplication::clipboard()->setText(QString::fromUtf8(FuzzSupport::Bytes(data, size)));
    surface.draw->PasteFromClipBoard();
    return 0;
}
