// TFormMain: the control file named on the command line, and the result output it asks for:
// the picture with its objects and the measured data, written in one step.
#include "app/Main.h"

#include "app/ReportedCommand.h"

#include "app/AutoForms.h"

#include "document/FrameKuVectorBox.h"
#include "document/KuVectorDraw.h"
#include "foundation/Brevix.h"
#include "io/ExportData.h"
#include "platform/DateTimeFormat.h"
#include "platform/IniFile.h"
#include "platform/JpegFileNames.h"
#include "platform/ModalInteraction.h"
#include "platform/Translation.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTimer>
#include <QToolBar>

namespace {

const QString ControlSection = QStringLiteral("Control");
const QString DefaultImagePattern = QStringLiteral("veltis_yyyymmdd_hhMMss_nnn.jpg");
const QString DefaultDataPattern = QStringLiteral("veltis_yyyymmdd_hhMMss_nnn.csv");
constexpr qsizetype MaxExtensionLength = 250;

bool IsBlankOrControl(QChar c)
{
    return c.isSpace() || c.category() == QChar::Other_Control;
}

QString TrimmedOfControls(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && IsBlankOrControl(text.at(first)))
        ++first;
    while (last > first && IsBlankOrControl(text.at(last - 1)))
        --last;
    return text.mid(first, last - first);
}

} // namespace

void TFormMain::ReadControlFile()
{
    RunReportedCommand([this] { ReadControlFile(ControlFileArgument); });
}

void TFormMain::ReadControlFile(const QString &argument)
{
    if (TrimmedOfControls(argument).isEmpty())
        return;
    const QString name = QFileInfo(argument).absoluteFilePath();
    if (!QFileInfo(name).isFile()) {
        ReportError(QStringLiteral("#369"), _("Error"), _("External control file name not found."),
                    name);
    } else {
        bool maximized = false;
        {
            const IniFile ini(name);
            if (!ini.IsReadable()) {
                ReportError(QStringLiteral("#369"), _("Error"),
                            _("External control file cannot be read."), ini.ErrorText());
                TimerFitImage->start();
                return;
            }
            ImageFile = ini.ReadString(ControlSection, QStringLiteral("ImageFile"), QString());
            SavePath = ini.ReadString(ControlSection, QStringLiteral("SavePath"), QString());
            OutputImageFilenameFormat = ini.ReadString(
                ControlSection, QStringLiteral("OutputImageFilenameFormat"), DefaultImagePattern);
            OutputDataFilenameFormat = ini.ReadString(
                ControlSection, QStringLiteral("OutputDataFilenameFormat"), DefaultDataPattern);
            ShowSaveButton = ini.ReadBool(ControlSection, QStringLiteral("ShowSaveButton"), false);
            maximized = ini.ReadBool(ControlSection, QStringLiteral("Maximized"), false);
        }
        ToolBarSave->setVisible(ShowSaveButton);
        if (!ImageFile.isEmpty() && QFileInfo(ImageFile).isFile()) {
            LeaveMultiInsertAndShowObjects();
            const TExistingObjects existing = ConfirmDeleteObjects();
            if (existing != TExistingObjects::Cancel && LoadImage(ImageFile, existing))
                EnableTools(true);
            EditResultImageFileName->setText(OutputImageFilenameFormat);
            EditResultDataFileName->setText(OutputDataFilenameFormat);
        }
        if (maximized)
            setWindowState(windowState() | Qt::WindowMaximized);
    }
    TimerFitImage->start();
}

// ---- result names -------------------------------------------------------------------------------

QString TFormMain::ExpandOutputFileName(const QString &pattern, const QString &source) const
{
    return ExpandOutputFileName(pattern, source, QDateTime::currentDateTime());
}

QString TFormMain::ExpandOutputFileName(const QString &pattern, const QString &source,
                                        const QDateTime &now)
{
    QString result = pattern;
    const qsizetype open = pattern.indexOf(QLatin1Char('['));
    const qsizetype close = pattern.indexOf(QLatin1Char(']'));
    if (open >= 0 && open < close) {
        const QString format = pattern.mid(open + 1, close - open - 1);
        const QString stamp = DateTimeFormat::Format(format, now);
        if (!stamp.isEmpty())
            result.replace(QLatin1Char('[') + format + QLatin1Char(']'), stamp);
    }
    const QFileInfo sourceInfo(source);
    const QString namePart = sourceInfo.fileName();
    const qsizetype dot = namePart.lastIndexOf(QLatin1Char('.'));
    const QString baseName = dot >= 0 ? namePart.left(dot) : namePart;
    const QString extension = dot >= 0 ? namePart.mid(dot + 1, MaxExtensionLength) : QString();
    result.replace(QStringLiteral("{N}"), baseName);
    result.replace(QStringLiteral("{E}"), extension);
    return result;
}

QString TFormMain::SafeOutputFileName(const QString &name)
{
    QString safe;
    safe.reserve(name.size());
    for (const QChar c : name) {
        const bool delimiter = c == QLatin1Char('/') || c == QLatin1Char('\\');
        safe +=
            delimiter || c.category() == QChar::Other_Control || c.isNull() ? QLatin1Char('_') : c;
    }
    if (safe.isEmpty() || safe == QLatin1String(".") || safe == QLatin1String(".."))
        safe = QString(std::max<qsizetype>(1, safe.size()), QLatin1Char('_'));
    return safe;
}

// ---- saving the results -------------------------------------------------------------------------

void TFormMain::ButtonSaveImageAndResultClick()
{
    RunReportedCommand([&] {
        if (VectorDraw == nullptr || FormExportData == nullptr)
            return;
        TWaitCursorGuard busy;
        QString folder = SavePath;
        if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QDir::separator()))
            folder += QLatin1Char('/');
        const auto fail = [](const QString &reason) {
            Modal().ShowMessage(QGuiApplication::applicationDisplayName(), reason,
                                TModalIcon::Error);
        };
        if (!QDir().mkpath(folder)) {
            fail(_("The folder cannot be created.") + "\n" + folder);
            return;
        }
        const QString source = QFileInfo(ImageFile).fileName();
        const QString imageName =
            folder + SafeOutputFileName(ExpandOutputFileName(OutputImageFilenameFormat, source));
        const QString dataName =
            folder + SafeOutputFileName(ExpandOutputFileName(OutputDataFilenameFormat, source));

        const QString suffix = QFileInfo(imageName).suffix().toLower();
        QByteArray format;
        if (JpegFileNames::HasJpegSuffix(imageName))
            format = "jpg";
        else if (suffix == QLatin1String("png") || suffix == QLatin1String("bmp"))
            format = suffix.toLatin1();
        if (format.isEmpty()) {
            fail(_("Pictures can be saved as JPG, BMP or PNG only.") + "\n" + imageName);
            return;
        }
        QString errorText;
        if (!SaveDrawingImage(imageName, format, errorText)) {
            fail(errorText);
            return;
        }
        if (!FormExportData->ExportToFile(VectorDraw, m_frame->PixelsPerUnit(), m_frame->UnitText(),
                                          dataName, &errorText)) {
            fail(errorText);
            return;
        }
        EditResultImageFileName->setText(QFileInfo(imageName).fileName());
        EditResultDataFileName->setText(QFileInfo(dataName).fileName());
    });
}
