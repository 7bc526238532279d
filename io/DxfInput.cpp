#include "io/DxfInput.h"

#include "foundation/Brevix.h"
#include "io/KUDxfObject.h"
#include "platform/ModalInteraction.h"
#include "platform/Translation.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

TFormDxfInput *FormDxfInput = nullptr;

namespace {

constexpr int clientWidth = 475;
constexpr int clientHeight = 135;
constexpr int topHeight = 89;
constexpr int bottomHeight = 50;
constexpr int centerWidth = 223;
constexpr int editMarginSide = 16;
constexpr int editMarginTopBottom = 30;
constexpr int fileButtonWidth = 27;
constexpr int buttonWidth = 80;
constexpr int buttonHeight = 22;

const char *const errorCode = "#8747";
const char *const noDrawingCode = "#8748";

} // namespace

TFormDxfInput::TFormDxfInput(QWidget *parent) : QDialog(parent)
{
    setObjectName("FormDxfInput");
    setWindowTitle("Dxf Input");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(clientWidth, clientHeight);
    CreateComponents();
}

void TFormDxfInput::CreateComponents()
{
    CreateTopLayout();
    CreateBottomLayout();
    m_aniIndicatorProgress = new QProgressBar(this);
    m_aniIndicatorProgress->setObjectName("AniIndicatorProgress");
    m_aniIndicatorProgress->setRange(0, 0);
    m_aniIndicatorProgress->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_aniIndicatorProgress->hide();
}

void TFormDxfInput::CreateTopLayout()
{
    m_layoutTop = new QWidget(this);
    m_layoutTop->setObjectName("LayoutTop");
    m_layoutTop->setGeometry(0, 0, clientWidth, topHeight);

    m_editFileName = new QLineEdit(m_layoutTop);
    m_editFileName->setObjectName("EditFileName");
    m_editFileName->setGeometry(editMarginSide, editMarginTopBottom,
                                clientWidth - 2 * editMarginSide,
                                topHeight - 2 * editMarginTopBottom);

    m_labelFileName = new QLabel("DXF Filename", m_layoutTop);
    m_labelFileName->setObjectName("LabelFileName");
    m_labelFileName->setBuddy(m_editFileName);
    m_labelFileName->move(editMarginSide,
                          editMarginTopBottom - m_labelFileName->sizeHint().height());

    const int editHeight = m_editFileName->height();
    m_buttonFileName = new QPushButton("...", m_editFileName);
    m_buttonFileName->setObjectName("ButtonFileName");
    m_buttonFileName->setAutoDefault(false);
    m_buttonFileName->setGeometry(m_editFileName->width() - fileButtonWidth, 0, fileButtonWidth,
                                  editHeight);
    m_editFileName->setTextMargins(0, 0, fileButtonWidth, 0);
    connect(m_buttonFileName, &QPushButton::clicked, this, &TFormDxfInput::ButtonFileNameClick);
}

void TFormDxfInput::CreateBottomLayout()
{
    m_layoutBottom = new QWidget(this);
    m_layoutBottom->setObjectName("LayoutBottom");
    m_layoutBottom->setGeometry(0, clientHeight - bottomHeight, clientWidth, bottomHeight);

    m_layoutBottomCenter = new QWidget(m_layoutBottom);
    m_layoutBottomCenter->setObjectName("LayoutBottomCenter");
    m_layoutBottomCenter->setGeometry((clientWidth - centerWidth) / 2, 0, centerWidth,
                                      bottomHeight);

    const int buttonTop = (bottomHeight - buttonHeight) / 2;
    m_buttonCancel = new QPushButton("Cancel", m_layoutBottomCenter);
    m_buttonCancel->setObjectName("ButtonCancel");
    m_buttonCancel->setAutoDefault(false);
    m_buttonCancel->setGeometry(editMarginSide, buttonTop, buttonWidth, buttonHeight);
    connect(m_buttonCancel, &QPushButton::clicked, this, &TFormDxfInput::ButtonCancelClick);

    m_buttonOk = new QPushButton("Ok", m_layoutBottomCenter);
    m_buttonOk->setObjectName("ButtonOk");
    m_buttonOk->setDefault(true);
    m_buttonOk->setGeometry(centerWidth - editMarginSide - buttonWidth, buttonTop, buttonWidth,
                            buttonHeight);
    connect(m_buttonOk, &QPushButton::clicked, this, &TFormDxfInput::ButtonOkClick);
}

void TFormDxfInput::SetRulerScale(const QString &unitName, double pixelsPerUnit)
{
    m_unitName = unitName;
    m_pixelsPerUnit = pixelsPerUnit;
}

void TFormDxfInput::ButtonFileNameClick()
{
    TFileDialogRequest request;
    request.Filters = QStringList{"*.dxf (*.dxf)"};
    request.DefaultSuffix = "dxf";
    const std::optional<TFileDialogResult> chosen = Modal().AskOpenFileName(request);
    if (!chosen)
        return;
    ImportFile(chosen->FileName);
}

bool TFormDxfInput::ImportFile(const QString &fileName)
{
    m_lastImportName = fileName;
    QString errorText;
    try {
        TWaitCursorGuard busy;
        m_editFileName->setText(fileName);
        TKUDxfObject dxf;
        dxf.ScalePixel = m_pixelsPerUnit;
        dxf.ScaleValue = 1.0;
        dxf.ScaleUnit = m_unitName;
        if (dxf.ReadFile(fileName))
            m_pathData = dxf.PathText;
        else
            errorText = dxf.ErrorText;
    } catch (...) {
        // The import answers for the file itself; what is left is running out of memory
        // around it, which must not look like a successful import either.
        errorText = TKUDxfObject::UnreadableText(fileName, TKUDxfObject::OutOfMemoryReason);
    }
    // Reported after the busy cursor is gone, so the box shows the normal cursor.
    if (errorText.isEmpty())
        return true;
    ReportError(errorCode, _("Error"), errorText, QString());
    return false;
}

void TFormDxfInput::ButtonOkClick()
{
    const QString named = m_editFileName->text();
    if (!named.trimmed().isEmpty() && named != m_lastImportName && !ImportFile(named))
        return;
    if (m_pathData.isEmpty()) {
        ReportError(noDrawingCode, _("Error"),
                    QStringLiteral("Error %1: There is no drawing to place. Choose a DXF file with "
                                   "lines, arcs, circles or polylines.")
                        .arg(QLatin1String(noDrawingCode)),
                    QString());
        return;
    }
    accept();
}

void TFormDxfInput::ButtonCancelClick()
{
    reject();
}
