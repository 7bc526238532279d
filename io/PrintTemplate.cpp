#include "io/PrintTemplate.h"

#include "document/FrameKuVectorBox.h"
#include "foundation/Brevix.h"
#include "io/PrintPreview.h"
#include "platform/DrawingScene.h"
#include "platform/IniFile.h"
#include "platform/TextFileSaving.h"
#include "platform/Translation.h"
#include "platform/VersionResource.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QPainter>

#include <cmath>
#include <exception>
#include <stdexcept>

namespace PrintTemplate {

namespace {

// The command fills sections Object000 to Object099; the preview draws from Object001 on.
constexpr int FirstFilledObject = 0;
constexpr int LastFilledObject = 99;

// The long time format without its time-zone field, as the date text of a printed page shows
// the time only.
QString LongTimeFormatWithoutZone(const QLocale &locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString result;
    bool quoted = false;
    for (QChar c : format) {
        if (c == '\'')
            quoted = !quoted;
        if (!quoted && c == 't')
            continue;
        result += c;
    }
    return result.trimmed();
}

// An empty file stands in for a copy that could not be made, so the preview shows a white page.
void EnsureFileExists(const QString &fileName)
{
    if (!QFileInfo::exists(fileName)) {
        QFile file(fileName);
        file.open(QIODevice::WriteOnly);
    }
}

QString TemporaryName(const QString &prefix, const QString &extension)
{
    const QString fileName = GetUniqueTempFileName(prefix, extension);
    if (fileName.isEmpty())
        throw std::runtime_error("No temporary file can be created.");
    return fileName;
}

void ThrowOnFailure(bool ok, const QString &errorText)
{
    if (!ok)
        throw std::runtime_error(errorText.toStdString());
}

void RunPrintSteps(const TFrameKuVectorBox &frame, TFormPrintPreview &preview,
                   const QString &templateFileName,
                   const std::function<void(TFormPrintPreview &preview)> &showModal)
{
    const QString copyFileName = TemporaryName("VeltisPrn", "def");
    QFile::remove(copyFileName);
    QFile::copy(templateFileName, copyFileName);
    EnsureFileExists(copyFileName);

    const QString screenshotFileName = TemporaryName("Veltis", "jpg");
    QString errorText;
    ThrowOnFailure(SaveDrawingScreenshot(frame, screenshotFileName, &errorText), errorText);
    ThrowOnFailure(FillCopy(copyFileName, screenshotFileName,
                            DateTimeText(QDateTime::currentDateTime()), &errorText),
                   errorText);

    QCoreApplication::processEvents();
    preview.FillPrinterList();
    QCoreApplication::processEvents();
    preview.SetScreenshotFileName(screenshotFileName);
    const QString failure = preview.LoadReport(copyFileName, true);
    ThrowOnFailure(failure.isEmpty(), failure);
    QCoreApplication::processEvents();
    if (showModal)
        showModal(preview);
    else
        preview.exec();
}

} // namespace

QString ObjectSection(int number)
{
    return QString("Object%1").arg(number, 3, 10, QChar('0'));
}

std::optional<int> ParseInteger(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith('$'))
        return trimmed.size() > 1 && trimmed.at(1) != '+' && trimmed.at(1) != '-'
                   ? IniFile::ParseInteger("0x" + trimmed.mid(1))
                   : std::nullopt;
    return IniFile::ParseInteger(trimmed);
}

int ReadInteger(const IniFile &ini, const QString &section, const QString &key, int defaultValue)
{
    const auto text = ini.Value(section, key);
    return text ? ParseInteger(*text).value_or(defaultValue) : defaultValue;
}

quint32 ReadColor(const IniFile &ini, const QString &section, const QString &key,
                  quint32 defaultValue)
{
    return static_cast<quint32>(ReadInteger(ini, section, key, static_cast<int>(defaultValue)));
}

QString DefaultTemplateFileName()
{
    const QDir programFolder = QFileInfo(VersionResource::ProgramFilePath()).absoluteDir();
    const QString beside = programFolder.filePath(TemplateFileName);
    const QString shared =
        QDir::cleanPath(programFolder.filePath("../share/veltis/") + "/" + TemplateFileName);
    if (!QFileInfo(beside).isFile() && QFileInfo(shared).isFile())
        return shared;
    return beside;
}

QString DateTimeText(const QDateTime &moment)
{
    const QLocale locale;
    return locale.toString(moment.date(), QLocale::ShortFormat) + " " +
           locale.toString(moment.time(), LongTimeFormatWithoutZone(locale));
}

bool FillCopy(const QString &copyFileName, const QString &screenshotFileName,
              const QString &dateText, QString *errorText)
{
    IniFile ini(copyFileName);
    bool ok = ini.IsReadable();
    for (int number = FirstFilledObject; ok && number <= LastFilledObject; ++number) {
        const QString section = ObjectSection(number);
        const QString name = ini.ReadString(section, "Name", QString()).toLower();
        if (name == "imageveltis")
            ok = ini.WriteString(section, "FileName", screenshotFileName);
        else if (name == "date")
            ok = ini.WriteString(section, "Value", dateText);
    }
    if (!ok && errorText)
        *errorText = ini.ErrorText();
    return ok;
}

bool SaveDrawingScreenshot(const TFrameKuVectorBox &frame, const QString &fileName,
                           QString *errorText)
{
    const QImage &picture = frame.BackgroundBitmap();
    const double zoom = frame.Zoom();
    const QSize size(static_cast<int>(std::ceil(zoom * picture.width())),
                     static_cast<int>(std::ceil(zoom * picture.height())));
    QImage shot(size, QImage::Format_RGB32);
    QByteArray encoded;
    bool ok = !shot.isNull();
    if (ok) {
        shot.fill(Qt::white);
        QPainter painter(&shot);
        painter.scale(zoom, zoom);
        painter.drawImage(QPointF(0, 0), picture);
        const QRectF pictureRect(0, 0, picture.width(), picture.height());
        if (frame.ScrollBoxDraw())
            frame.ScrollBoxDraw()->render(&painter, pictureRect, pictureRect);
        painter.end();
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        ok = shot.save(&buffer, "JPG");
    }
    if (!ok) {
        if (errorText)
            *errorText = QString("Cannot save the picture %1 (%2 x %3 pixels)")
                             .arg(fileName)
                             .arg(size.width())
                             .arg(size.height());
        return false;
    }
    // Written by the one writer that tells the system's reason for a file it cannot write.
    return TextFileSaving::SaveBytes(fileName, encoded, errorText);
}

void ExecutePrintCommand(const TFrameKuVectorBox &frame, TFormPrintPreview &preview,
                         const QString &templateFileName,
                         const std::function<void(TFormPrintPreview &preview)> &showModal)
{
    if (!QFileInfo(templateFileName).isFile()) {
        ReportError("#787", _("Internal error"), _("Report template file not found."),
                    templateFileName);
        return;
    }
    try {
        RunPrintSteps(frame, preview, templateFileName, showModal);
    } catch (const std::exception &error) {
        ReportError("#807", _("Internal error"), _("Print error"), QString::fromUtf8(error.what()));
    } catch (...) {
        ReportError("#811", _("Internal error"), _("Print error"), QString());
    }
}

} // namespace PrintTemplate
